// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

// The byte-pair ranks of the cl100k_base encoding, as the rank file of the
// tiktoken package holds them ("bpe_ranks": "! 0" and the tokens in base64,
// one rank after the other). Looked up by the bytes of a token.
class BPERanks {
public:
    static constexpr std::uint32_t kNoRank = 0xffffffffu;

    // Reads the rank file; false (and nothing kept) when it cannot be read.
    bool load(const QString& path, QString* problem = nullptr);
    bool isEmpty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    std::uint32_t rank(const char* bytes, std::size_t length) const;

private:
    void insert(const char* bytes, std::size_t length, std::uint32_t rank);

    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t rank = kNoRank; // kNoRank: an empty slot
        std::uint16_t length = 0;
    };
    std::string m_bytes; // every token's bytes, one after the other
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
};

// Counts the tokens a text makes for GPT-style models: the text is cut into
// pieces as cl100k_base's pattern cuts it (contractions, letter runs with one
// leading mark, up to three digits, punctuation runs, white space), and each
// piece is merged pair by pair by rank. Special tokens are counted as the
// plain text they are. The ranks are read on the first count, not before;
// until they can be read a count is an estimate (a token per four bytes),
// and the reason is logged once. Any thread may count.
class BPETokenCounter {
public:
    // An empty path reads the rank file installed with the program.
    explicit BPETokenCounter(QString ranksPath = {});

    qint64 count(const QString& text) const;
    qint64 count(std::string_view utf8) const;
    // True once the ranks were read (reads them when not yet tried).
    bool isReady() const;

    // The installed rank file's path, empty when it is not there.
    static QString installedRanksPath();

private:
    const BPERanks* ranks() const;
    qint64 countPiece(const BPERanks& ranks, const char* piece, std::size_t length) const;

    QString m_path;
    mutable std::once_flag m_loadOnce;
    mutable std::unique_ptr<BPERanks> m_ranks;
};
