// SPDX-License-Identifier: GPL-3.0-or-later
// The recognizer library ends the program (exit() from its fatal errors) on
// many damaged model files, and reads past the end of a short binary model
// definition. Each file it would read is looked at here first: its header
// must parse, and the file must be as long as the header says.
#include "recognizers/PocketsphinxModels.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cstdint>
#include <cstring>

namespace {

// More than any model has; a count past it is taken for garbage.
constexpr qint64 kMostCount = qint64(1) << 32;

class Reader {
public:
    explicit Reader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    qint64 position() const { return m_pos; }
    void skip(qint64 count) { m_pos += count; }
    void setSwapped(bool swapped) { m_swapped = swapped; }

    bool int32(qint64& value) {
        if (m_pos < 0 || m_pos + 4 > m_bytes.size())
            return false;
        uint32_t raw = 0;
        std::memcpy(&raw, m_bytes.constData() + m_pos, 4);
        if (m_swapped)
            raw = __builtin_bswap32(raw);
        m_pos += 4;
        value = qint64(int32_t(raw));
        return true;
    }

    bool count(qint64& value) { return int32(value) && value >= 0 && value < kMostCount; }

    // A string ending with a null byte.
    bool string(QByteArray& text) {
        if (m_pos < 0 || m_pos >= m_bytes.size())
            return false;
        const qsizetype end = m_bytes.indexOf('\0', m_pos);
        if (end < 0)
            return false;
        text = m_bytes.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }

    const QByteArray& bytes() const { return m_bytes; }
    bool bytesAhead(qint64 count) const { return m_pos >= 0 && m_pos + count <= m_bytes.size(); }

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
    bool m_swapped = false;
};

QByteArray head(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(size);
}

// The header of a file of sphinx arrays ("s3", key-value lines, "endhdr",
// the byte-order mark): the reader stands after it; `checksum` tells whether
// four bytes of checksum follow the data.
bool arrayHeader(Reader& reader, bool& checksum) {
    const QByteArray& bytes = reader.bytes();
    if (!bytes.startsWith("s3\n"))
        return false;
    const qsizetype end = bytes.indexOf("endhdr\n");
    if (end < 0)
        return false;
    checksum = false;
    for (const QByteArray& line : bytes.left(end).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && fields.at(0) == "chksum0")
            checksum = true;
    }
    reader.skip(end + 7);
    qint64 mark = 0;
    if (!reader.int32(mark))
        return false;
    if (uint32_t(mark) == 0x11223344u)
        return true;
    if (uint32_t(mark) != 0x44332211u)
        return false;
    reader.setSwapped(true);
    return true;
}

// The array's values are all in the file: n of four bytes, and the checksum.
bool holdsValues(const Reader& reader, qint64 n, bool checksum, qint64 fileSize) {
    return fileSize >= reader.position() + 4 * n + (checksum ? 4 : 0);
}

// Means and variances: per codebook, feature and density a vector.
bool soundGaussians(const QString& path) {
    Reader reader(head(path, 8192));
    bool checksum = false;
    qint64 codebooks = 0, features = 0, densities = 0;
    if (!arrayHeader(reader, checksum) || !reader.count(codebooks) || !reader.count(features) ||
        !reader.count(densities) || features < 1 || features > 64)
        return false;
    qint64 width = 0;
    for (qint64 i = 0; i < features; ++i) {
        qint64 length = 0;
        if (!reader.count(length) || length < 1)
            return false;
        width += length;
    }
    qint64 n = 0;
    return reader.count(n) && n == codebooks * densities * width &&
           holdsValues(reader, n, checksum, QFileInfo(path).size());
}

// Transition matrices, mixture weights and the feature transform: three
// sizes, then their product of values.
bool soundCube(const QString& path) {
    Reader reader(head(path, 8192));
    bool checksum = false;
    qint64 a = 0, b = 0, c = 0, n = 0;
    return arrayHeader(reader, checksum) && reader.count(a) && reader.count(b) && reader.count(c) && reader.count(n) &&
           n == a * b * c && holdsValues(reader, n, checksum, QFileInfo(path).size());
}

bool soundArrayHeader(const QString& path) {
    Reader reader(head(path, 8192));
    bool checksum = false;
    return arrayHeader(reader, checksum);
}

// The compressed mixture weights: length-prefixed header strings ending with
// an empty one, the codeword and senone counts, then a byte per feature,
// codeword and senone.
bool soundSendump(const QString& path) {
    Reader reader(head(path, 65536));
    qint64 length = 0;
    if (!reader.int32(length))
        return false;
    if (length < 1 || length > 999) {
        reader = Reader(reader.bytes());
        reader.setSwapped(true);
        if (!reader.int32(length) || length < 1 || length > 999)
            return false;
    }
    qint64 features = 1;
    qint64 clusters = 0;
    for (int strings = 0; length != 0; ++strings) {
        if (length < 1 || length > 999 || strings > 200)
            return false;
        // Most end with a null byte, not all: the length is what counts.
        if (!reader.bytesAhead(length))
            return false;
        QByteArray text = reader.bytes().mid(reader.position(), length);
        reader.skip(length);
        if (text.endsWith('\0'))
            text.chop(1);
        const QList<QByteArray> fields = text.split(' ');
        if (fields.size() == 2 && fields.at(0) == "feature_count")
            features = fields.at(1).toLongLong();
        if (fields.size() == 2 && fields.at(0) == "cluster_count")
            clusters = fields.at(1).toLongLong();
        if (!reader.int32(length))
            return false;
    }
    qint64 codewords = 0, senones = 0;
    if (!reader.count(codewords) || !reader.count(senones) || features < 1 || features > 64)
        return false;
    // Clustered weights are laid out otherwise; their header is all that is read here.
    if (clusters != 0)
        return true;
    return QFileInfo(path).size() >= reader.position() + features * codewords * senones;
}

// The model definition, binary ("BMDF": counts, the phone names, then its
// tables) or text ("0.3", the counts, a line per phone).
bool soundMdef(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    QByteArray bytes = head(path, 1 << 20);
    if (bytes.startsWith("0.3")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        qint64 base = -1, tri = -1, rows = 0;
        file.readLine();
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.isEmpty() || fields.at(0).isEmpty() || fields.at(0).startsWith('#'))
                continue;
            if (fields.size() == 2 && fields.at(1) == "n_base")
                base = fields.at(0).toLongLong();
            else if (fields.size() == 2 && fields.at(1) == "n_tri")
                tri = fields.at(0).toLongLong();
            else if (fields.size() == 2 && fields.at(1).startsWith("n_"))
                continue;
            else
                ++rows;
        }
        return base > 0 && tri >= 0 && rows >= base + tri;
    }
    Reader reader(bytes);
    if (bytes.startsWith("FDMB"))
        reader.setSwapped(true);
    else if (!bytes.startsWith("BMDF"))
        return false;
    reader.skip(4);
    qint64 version = 0, description = 0;
    if (!reader.int32(version) || version < 1 || !reader.count(description))
        return false;
    reader.skip(description);
    qint64 ciphones = 0, phones = 0, emitStates = 0, ciSenones = 0, senones = 0, matrices = 0, sequences = 0,
           contexts = 0, treeNodes = 0, silence = 0;
    for (qint64* value : {&ciphones, &phones, &emitStates, &ciSenones, &senones, &matrices, &sequences, &contexts,
                          &treeNodes, &silence})
        if (!reader.count(*value))
            return false;
    if (ciphones < 1 || phones < ciphones || silence >= ciphones)
        return false;
    // The phone names fit in the part read, as they do in any real model.
    for (qint64 i = 0; i < ciphones; ++i) {
        QByteArray name;
        if (!reader.string(name) || name.isEmpty())
            return false;
    }
    // The tables: the context tree's nodes, the phones, the senone sequences.
    return size >= reader.position() + 8 * treeNodes + 12 * phones + 2 * sequences * emitStates;
}

// A text file of lines, every line that is not empty checked.
bool soundLines(const QString& path, bool (*line)(const QList<QByteArray>& fields)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return false;
    bool any = false;
    for (const QByteArray& text : bytes.split('\n')) {
        const QByteArray simple = text.simplified();
        if (simple.isEmpty())
            continue;
        if (!line(simple.split(' ')))
            return false;
        any = true;
    }
    return any;
}

bool featureParameter(const QList<QByteArray>& fields) {
    return fields.size() == 2 && fields.at(0).size() > 1 && fields.at(0).startsWith('-');
}

bool noiseWord(const QList<QByteArray>& fields) {
    return fields.size() >= 2;
}

} // namespace

std::optional<QString> damagedAcousticModelFile(const QString& folder) {
    const QDir dir(folder);
    const auto present = [&dir](const char* name) { return QFileInfo(dir.filePath(QLatin1String(name))).isFile(); };
    struct Check {
        const char* name;
        bool required;
        bool (*sound)(const QString& path);
    };
    // The weights come either compressed (sendump) or whole; one of them is needed.
    const bool compressed = present("sendump");
    const Check checks[] = {
        {"mdef", true, soundMdef},
        {"means", true, soundGaussians},
        {"variances", true, soundGaussians},
        {"transition_matrices", true, soundCube},
        {"sendump", compressed || !present("mixture_weights"), soundSendump},
        {"mixture_weights", false, soundCube},
        {"feat.params", true, [](const QString& path) { return soundLines(path, featureParameter); }},
        {"noisedict", true, [](const QString& path) { return soundLines(path, noiseWord); }},
        // Files the library picks up when they lie in the folder.
        {"feature_transform", false, soundCube},
        {"senmgau", false, soundArrayHeader},
    };
    for (const Check& check : checks) {
        const QString path = dir.filePath(QLatin1String(check.name));
        if (!QFileInfo(path).isFile()) {
            if (check.required)
                return QLatin1String(check.name);
            continue;
        }
        // With a compressed one the library never opens the whole weights.
        if (compressed && qstrcmp(check.name, "mixture_weights") == 0)
            continue;
        if (!check.sound(path))
            return QLatin1String(check.name);
    }
    return std::nullopt;
}
