// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/SubtitlesCodable.h"

#include <memory>

// The registry of subtitle formats, chosen by file extension, and the five
// coders. Coders hold no state between calls; any thread may use them.
class Subtitles::Coder {
public:
    class SRT;
    class VTT;
    class SBV;
    class JSON;
    class SUB;

    // A new coder for the extension (compared lowercased, no dot); none when
    // no format serves it.
    static std::unique_ptr<SubtitlesCodable> coder(const QString& fileExtension);
    // The extensions of the registered formats, in lookup order.
    static const QStringList& fileExtensions();

    // Reads the file with the given coder: as text in the given encoding when
    // the coder has a text form, else as bytes.
    static Subtitles decode(const QString& filePath, TextEncoding encoding, const SubtitlesCodable& coder);

    // Document operations by extension; unsupportedFileType carries the
    // extension exactly as given. readFile reads a text format in the
    // encoding its mark announces, else UTF-8, else the guess of
    // TextFileDecoding, and only then in the given encoding.
    static Subtitles readFile(const QString& filePath, TextEncoding encoding = TextEncoding::utf8);
    static Subtitles fromContent(const QString& content, const QString& expectedExtension);
    static Subtitles fromData(const QByteArray& data, const QString& expectedExtension, TextEncoding encoding);
    static QString encode(const Subtitles& subtitles, const QString& fileExtension);
    static QByteArray data(const Subtitles& subtitles, const QString& fileExtension, TextEncoding encoding);
};

class Subtitles::Coder::SRT final : public SubtitlesTextFormat {
public:
    static QString extension() { return QStringLiteral("srt"); }
    QString fileExtension() const override { return extension(); }
    // UTF-8 bytes are read a piece at a time (see SubtitleLines::readUtf8Pieces).
    Subtitles decode(const QByteArray& data, TextEncoding encoding) const override;
    Subtitles decode(const QString& text) const override;
    QString encode(const Subtitles& subtitles) const override;
    QByteArray encode(const Subtitles& subtitles, TextEncoding encoding) const override;
};

class Subtitles::Coder::VTT final : public SubtitlesTextFormat {
public:
    static QString extension() { return QStringLiteral("vtt"); }
    QString fileExtension() const override { return extension(); }
    using SubtitlesTextFormat::decode;
    using SubtitlesTextFormat::encode;
    // A cue whose timing line is no timing line at all (an identifier or a
    // region setting with an arrow in it, a second arrowhead) is left out
    // with its lines, and the others are read; the log says which. A time
    // glued to more digits or out of range in a timing line still fails.
    Subtitles decode(const QString& text) const override;
    // The same, telling the caller the 0-based index of each left-out cue's
    // timing line, in file order, and, when asked, of each timing line that
    // carries cue settings (the cue keeps them in Cue::settings).
    Subtitles decode(const QString& text, std::vector<qint64>& skippedTimingLines,
                     std::vector<qint64>* settingsTimingLines = nullptr) const;
    QString encode(const Subtitles& subtitles) const override;

    // The log line of left-out cues, their lines counted from 1.
    static QString skippedCuesLogLine(const std::vector<qint64>& skippedTimingLines);
};

class Subtitles::Coder::SBV final : public SubtitlesTextFormat {
public:
    static QString extension() { return QStringLiteral("sbv"); }
    QString fileExtension() const override { return extension(); }
    using SubtitlesTextFormat::decode;
    using SubtitlesTextFormat::encode;
    Subtitles decode(const QString& text) const override;
    // Fails with missingText carrying the index of the first cue without text.
    QString encode(const Subtitles& subtitles) const override;
};

// Frame-based lines such as {25}{50}Hello|World; read only. A first line such
// as {1}{1}23.976 states the file's frame rate, which then takes the place of
// framerate. The other kind of .sub file, the pictures of a VobSub pair, is
// refused with an error that says so.
class Subtitles::Coder::SUB final : public SubtitlesTextFormat {
public:
    static QString extension() { return QStringLiteral("sub"); }
    QString fileExtension() const override { return extension(); }
    Subtitles decode(const QByteArray& data, TextEncoding encoding) const override;
    Subtitles decode(const QString& text) const override;
    QString encode(const Subtitles& subtitles) const override;
    QByteArray encode(const Subtitles& subtitles, TextEncoding encoding) const override;

    double framerate = 24;
};

// The whole document in the model's own JSON keys; keeps the file's cue order.
class Subtitles::Coder::JSON final : public SubtitlesCodable, public SubtitlesTextCodable {
public:
    static QString extension() { return QStringLiteral("json-subtitles"); }
    QString fileExtension() const override { return extension(); }
    Subtitles decode(const QByteArray& data, TextEncoding encoding) const override;
    QByteArray encode(const Subtitles& subtitles, TextEncoding encoding) const override;
    Subtitles decode(const QString& text) const override;
    QString encode(const Subtitles& subtitles) const override;
};
