// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// What was done to a file from outside while the program wrote it.
struct WrittenFileChange {
    enum class Kind {
        // Moved to another name (the trash aside): the writing went on into it.
        renamed,
        // Removed, or moved to the trash: its bytes were put back.
        removed,
        // Emptied or cut short: the bytes written before are gone.
        cut,
    };
    Kind kind = Kind::renamed;
    // Where the file's bytes are now: its new name, or where they were put
    // back (its own name, or a free name beside it when another file has
    // taken that one).
    QString path;
    // Why the bytes of a removed file could not be put back, in words.
    std::optional<QString> failure;
    // Removed into a trash folder: taken out of it again (its entry in the
    // trash goes with it), not copied, so that no second copy stays there.
    bool fromTrash = false;
};

// A file the program writes (a recording, the extracted audio) held by a
// descriptor of its own from the moment its writer made it. A file removed while its writer holds it open stays
// writable through the writer's descriptor, and a rename keeps that
// descriptor: once the writer has closed the file, the hold finds it under
// its new name, or puts its bytes back under its name from the hold's
// descriptor, and tells a file emptied or cut short (a hole where its first
// bytes were). Used on one thread at a time.
class WrittenFileHold {
public:
    WrittenFileHold() = default;
    WrittenFileHold(const WrittenFileHold&) = delete;
    WrittenFileHold& operator=(const WrittenFileHold&) = delete;
    ~WrittenFileHold();

    // Holds the file now at `path`; a file that cannot be opened is not held.
    void hold(const QString& path);
    bool holds() const { return m_fd >= 0; }
    // Notes a file shorter than the bytes its writer has handed to the
    // system so far (`written`, when known), or than it was at an earlier
    // look: cut from outside since. Cheap enough for every buffer.
    void observe(qint64 written = 0);
    // Once the writer has closed the file: what became of it, none when it is
    // under its name as it was written, was not held, or holds nothing
    // (`written` false: the writer wrote no bytes into it). Ends the hold.
    std::optional<WrittenFileChange> settle(bool written);

    // Whether the path lies in a trash folder (the desktop's own, or a
    // drive's ".Trash-<uid>").
    static bool isInTrash(const QString& path);

private:
    void release();
    std::optional<WrittenFileChange> putBack(const QString& now);

    int m_fd = -1;
    QString m_path;
    bool m_cut = false;
    qint64 m_largest = 0;
};
