// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// Character sets to draw random texts from. The codes are stored, so they never change.
enum class NanoIDAlphabet {
    urlSafe = 0,
    uppercasedLatinLetters = 1,
    uppercasedAFLatinLetters = 2,
    lowercasedLatinLetters = 3,
    lowercasedAFLatinLetters = 4,
    numbers = 5,
};

// Random texts drawn from a chosen character set. Instances are not guarded:
// changing size or alphabet while another thread calls next() needs the caller's lock.
class NanoID {
public:
    static constexpr qint64 defaultSize = 21;

    explicit NanoID(const std::vector<NanoIDAlphabet>& alphabets = {NanoIDAlphabet::urlSafe},
                    qint64 size = defaultSize);
    virtual ~NanoID() = default;

    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
    const QString& alphabet() const { return m_alphabet; }
    void setAlphabet(const QString& alphabet) { m_alphabet = alphabet; }

    // size() characters drawn from alphabet().
    virtual QString next() const;

    static QString make();
    static QString make(qint64 size);
    static QString make(const std::vector<NanoIDAlphabet>& alphabets, qint64 size);

    // The characters of one set, in their fixed order.
    static QString characters(NanoIDAlphabet alphabet);
    // The sets' characters one after the other, duplicates kept.
    static QString joinAlphabets(const std::vector<NanoIDAlphabet>& alphabets);
    // length independent uniform draws of one user-perceived character each;
    // the empty text for a length of 0 or less or an empty set.
    static QString generate(const QString& alphabet, qint64 length);

private:
    qint64 m_size;
    QString m_alphabet;
};
