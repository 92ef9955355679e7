// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubtitleFuzzCheck.h"

#include "subtitles/SubtitlesCoder.h"

#include <QDir>
#include <QFile>

#include <nlohmann/json.hpp>

namespace SubtitleFuzz {
namespace {

// Arbitrary bytes are read as a subtitle document, and whatever is accepted must keep a set of
// rules and survive being written and read again. The entry point tries each encoding, treats a
// refusal of the expected kind as a good outcome, and passes an accepted document on to the rule
// checks, which end in the comparison of both versions. A broken rule comes back as text and stops
// the check; an empty optional means that none was found. The remaining functions load inputs from
// disk and print bytes for a report.
const QString kJson = QStringLiteral("json-subtitles");

std::string describe(const QString& extension, const std::string& what) {
    return extension.toStdString() + ": " + what;
}

// Compares the parts as well as the total: 0 s 1000 ms and 1 s 0 ms both total 1000 ms but are not
// the same here.
bool sameTime(const Subtitles::Time& a, const Subtitles::Time& b) {
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond &&
           a.timeInMillisecond == b.timeInMillisecond;
}

// What survives a write and a read in each format: SBV numbers its cues
// itself, WebVTT keeps no position, SRT and SBV no identifier.
std::optional<std::string> compareReadBack(const QString& extension, const Subtitles& written, const Subtitles& read) {
    // The loop below uses one index for both lists, so their lengths must agree first.
    if (read.cues.size() != written.cues.size())
        return "read back " + std::to_string(read.cues.size()) + " cues of " + std::to_string(written.cues.size());
    const bool keepsIdentifier = extension == QLatin1String("vtt") || extension == kJson;
    const bool keepsPosition = extension == QLatin1String("srt") || extension == kJson;
    for (size_t i = 0; i < read.cues.size(); ++i) {
        const Subtitles::Cue& a = written.cues[i];
        const Subtitles::Cue& b = read.cues[i];
        const std::string at = " of cue " + std::to_string(i);
        // A cue that ends before it starts is written ending where it starts.
        // (The model's own JSON keeps the times as they are.)
        const bool backwards = extension != kJson && a.endTime.timeInSeconds < a.startTime.timeInSeconds;
        // A cue from 5 s to 3 s is expected back as 5 s to 5 s, but in JSON it must still end at 3
        // s.
        const Subtitles::Time& end = backwards ? a.startTime : a.endTime;
        if (!sameTime(a.startTime, b.startTime) || !sameTime(end, b.endTime))
            return "times changed" + at + ": " + a.startTime.text().toStdString() + " became " +
                   b.startTime.text().toStdString();
        if (a.text != b.text)
            return "text changed" + at + ": \"" + a.text.toStdString() + "\" became \"" + b.text.toStdString() + '"';
        if (keepsIdentifier && a.identifier != b.identifier)
            return "identifier changed" + at;
        if (keepsPosition && a.position != b.position)
            return "position changed" + at;
    }
    // JSON must lose nothing, so the whole document is compared too, which covers what the loop
    // does not look at. It comes last so that the more exact messages win.
    if (extension == kJson && !(read == written))
        return "document changed";
    return std::nullopt;
}

std::optional<std::string> checkDocument(const QString& extension, const Subtitles& doc) {
    // Cues with equal start times are in order. JSON keeps the order it was given and is exempt.
    if (extension != kJson) {
        for (size_t i = 1; i < doc.cues.size(); ++i) {
            if (doc.cues[i].startTime.timeInSeconds < doc.cues[i - 1].startTime.timeInSeconds)
                return "cues out of start-time order at " + std::to_string(i);
        }
    }
    // This comes after the order check, so that rule still holds for the format that cannot be
    // written.
    if (extension == QLatin1String("sub"))
        return std::nullopt; // read only
    // SRT reads a cue without text (files often hold one) and keeps it empty.
    for (const Subtitles::Cue& cue : doc.cues) {
        // One empty cue ends the check of a whole SRT document, so it is not written and read
        // back. In the other formats reaching this point it is a failure.
        if (cue.text.isEmpty())
            return extension == QLatin1String("srt") ? std::nullopt
                                                     : std::optional<std::string>("a cue without text was read");
    }
    if (extension == QLatin1String("sbv")) {
        for (const Subtitles::Cue& cue : doc.cues) {
            // The end must be strictly later, so a cue of zero length fails as well.
            if (!(cue.endTime.timeInSeconds > cue.startTime.timeInSeconds))
                return std::string("a cue that ends before it starts was read");
        }
    }
    // Declared outside both try blocks so that the second handler can quote it. Two blocks let the
    // report tell a failed write from a failed read.
    QString written;
    try {
        written = Subtitles::Coder::encode(doc, extension);
    } catch (const std::exception& error) {
        return std::string("a document that was read cannot be written: ") + error.what();
    }
    try {
        return compareReadBack(extension, doc, Subtitles::Coder::fromContent(written, extension));
    } catch (const std::exception& error) {
        return "what was written cannot be read back: " + std::string(error.what()) + " in " +
               printable(written.toUtf8());
    }
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<QString>& extensions() {
    static const std::vector<QString> list{QStringLiteral("srt"), QStringLiteral("vtt"), QStringLiteral("sbv"),
                                           QStringLiteral("sub"), kJson};
    return list;
}

std::optional<std::string> check(const QString& extension, const QByteArray& bytes, int* documents) {
    // JSON is tried as UTF-8 only. For the other formats Latin-1 gives every byte a character, so
    // input that is not valid UTF-8 is tried as text too.
    std::vector<TextEncoding> encodings{TextEncoding::utf8};
    if (extension != kJson)
        encodings.push_back(TextEncoding::latin1);
    for (TextEncoding encoding : encodings) {
        Subtitles doc;
        try {
            doc = Subtitles::Coder::fromData(bytes, extension, encoding);
        } catch (const DomainError& error) {
            // A subtitle error means the input was refused, which is allowed, and the next
            // encoding is tried. The handler for std::exception stays last, or it would also catch
            // the JSON errors.
            if (!SubTitlesError::isSubtitlesError(error))
                return describe(extension, std::string("an error of another kind: ") + error.what());
            continue;
        } catch (const nlohmann::json::exception& error) {
            if (extension != kJson)
                return describe(extension, std::string("a JSON error: ") + error.what());
            continue;
        } catch (const std::exception& error) {
            return describe(extension, std::string("an unexpected exception: ") + error.what());
        }
        // The counter is optional and adds one for each encoding that was accepted, including a
        // document that fails the checks below.
        if (documents)
            ++*documents;
        if (auto broken = checkDocument(extension, doc))
            return describe(extension, *broken);
    }
    return std::nullopt;
}

std::vector<QByteArray> readCorpus(const QString& folder) {
    std::vector<QByteArray> files;
    // Sorting by name gives the same order on every run. Subfolders are not entered, and a file
    // that cannot be opened is skipped.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.push_back(file.readAll());
    }
    return files;
}

std::vector<QByteArray> readDictionary(const QString& path) {
    std::vector<QByteArray> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        // An entry runs from the first quote to the one ending the line, and anything before it,
        // such as a name, is ignored. So kw="\x41b" gives the two bytes "Ab".
        const qsizetype open = line.indexOf('"');
        // The length test drops a line whose only quote is its last character; a pair of quotes
        // with nothing inside gives an empty entry.
        if (line.startsWith('#') || open < 0 || !line.endsWith('"') || line.size() - open < 2)
            continue;
        QByteArray entry;
        for (qsizetype i = open + 1; i < line.size() - 1; ++i) {
            // A backslash right before the closing quote has nothing to escape and is kept as it
            // is.
            if (line[i] != '\\' || i + 1 >= line.size() - 1) {
                entry += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < line.size() - 1) {
                // Both digits are known to lie inside the quotes. If they are not hexadecimal, the
                // conversion gives 0 and the entry gets a zero byte.
                entry += char(line.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                // Any other escape stands for the character after the backslash, so \n gives the
                // letter n, and a cut-off \x4 gives x and then 4.
                entry += line[++i];
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

// The result can be pasted into C++ source as a string literal. A hex escape takes in all hex
// digits after it, so the literal is closed and reopened behind each one: byte 1 followed by "b"
// becomes "\x01""b".
std::string printable(const QByteArray& bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        // A plain char may be signed, and bytes from 0x80 up would then be negative and print as
        // the wrong number.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else if (u >= 0x20 && u < 0x7F)
            out += c;
        else
            out += QByteArray::number(u, 16).rightJustified(2, '0').prepend("\\x").toStdString() + "\"\"";
    }
    return out + '"';
}

} // namespace SubtitleFuzz
