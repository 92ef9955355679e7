// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitlesCoder.h"

#include "texts/Texts.h"

#include "shared/TextFileDecoding.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

using Factory = std::unique_ptr<SubtitlesCodable> (*)();

struct Entry {
    QString extension;
    Factory make;
};

const std::vector<Entry>& coders() {
    static const std::vector<Entry> list{
        {Subtitles::Coder::SRT::extension(),
         [] { return std::unique_ptr<SubtitlesCodable>(new Subtitles::Coder::SRT); }},
        {Subtitles::Coder::VTT::extension(),
         [] { return std::unique_ptr<SubtitlesCodable>(new Subtitles::Coder::VTT); }},
        {Subtitles::Coder::SBV::extension(),
         [] { return std::unique_ptr<SubtitlesCodable>(new Subtitles::Coder::SBV); }},
        {Subtitles::Coder::JSON::extension(),
         [] { return std::unique_ptr<SubtitlesCodable>(new Subtitles::Coder::JSON); }},
        {Subtitles::Coder::SUB::extension(),
         [] { return std::unique_ptr<SubtitlesCodable>(new Subtitles::Coder::SUB); }},
    };
    return list;
}

std::unique_ptr<SubtitlesCodable> requireCoder(const QString& extension) {
    auto coder = Subtitles::Coder::coder(extension);
    if (!coder)
        throw SubTitlesError::unsupportedFileType(extension);
    return coder;
}

const SubtitlesTextCodable& requireTextForm(const SubtitlesCodable& coder) {
    const auto* text = dynamic_cast<const SubtitlesTextCodable*>(&coder);
    if (!text)
        throw SubTitlesError::coderGeneratesBinaryContent();
    return *text;
}

// The file's whole content; a read failure is the platform's own error.
QByteArray readAll(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(Texts::textCannotRead12().arg(filePath, file.errorString()).toStdString());
    return file.readAll();
}

} // namespace

std::unique_ptr<SubtitlesCodable> Subtitles::Coder::coder(const QString& fileExtension) {
    const QString wanted = fileExtension.toLower();
    for (const Entry& entry : coders()) {
        if (entry.extension == wanted)
            return entry.make();
    }
    return nullptr;
}

const QStringList& Subtitles::Coder::fileExtensions() {
    static const QStringList list = [] {
        QStringList names;
        for (const Entry& entry : coders())
            names << entry.extension;
        return names;
    }();
    return list;
}

Subtitles Subtitles::Coder::decode(const QString& filePath, TextEncoding encoding, const SubtitlesCodable& coder) {
    if (QFileInfo(filePath).suffix().toLower() != coder.fileExtension())
        std::puts("Mismatched extensions?");
    const QByteArray bytes = readAll(filePath);
    // The text formats' byte form is this same reading as text, and lets a
    // format look at the bytes first (the SUB coder tells picture files apart).
    if (dynamic_cast<const SubtitlesTextFormat*>(&coder))
        return coder.decode(bytes, encoding);
    if (const auto* textForm = dynamic_cast<const SubtitlesTextCodable*>(&coder)) {
        const auto text = TextEncodingKit::decode(bytes, encoding);
        if (!text)
            throw SubTitlesError::invalidEncoding();
        return textForm->decode(*text);
    }
    return coder.decode(bytes, encoding);
}

Subtitles Subtitles::Coder::readFile(const QString& filePath, TextEncoding encoding) {
    const auto coder = requireCoder(QFileInfo(filePath).suffix());
    if (const auto* textForm = dynamic_cast<const SubtitlesTextCodable*>(coder.get())) {
        // First with the encoding the file itself announces; only when that
        // fails is the caller's encoding tried, and its error reported.
        try {
            const QByteArray bytes = readAll(filePath);
            // A text format reads its bytes in the detected encoding itself
            // (the same text; the SRT coder reads UTF-8 a piece at a time).
            if (const auto* format = dynamic_cast<const SubtitlesTextFormat*>(coder.get()))
                return format->decode(bytes, TextEncodingKit::detectedForDecoding(bytes));
            if (const auto text = TextEncodingKit::decodeDetected(bytes))
                return textForm->decode(*text);
        } catch (const std::exception&) {
        }
        // Neither a mark nor valid UTF-8: UTF-16 without a mark or a legacy
        // code page, as every file a person brings is read.
        if (const auto decoded = TextFileDecoding::decode(readAll(filePath)); decoded && decoded->form.guessed)
            return textForm->decode(decoded->text);
    }
    return decode(filePath, encoding, *coder);
}

Subtitles Subtitles::Coder::fromContent(const QString& content, const QString& expectedExtension) {
    const auto coder = requireCoder(expectedExtension);
    return requireTextForm(*coder).decode(content);
}

Subtitles Subtitles::Coder::fromData(const QByteArray& bytes, const QString& expectedExtension, TextEncoding encoding) {
    return requireCoder(expectedExtension)->decode(bytes, encoding);
}

QString Subtitles::Coder::encode(const Subtitles& subtitles, const QString& fileExtension) {
    const auto coder = requireCoder(fileExtension);
    return requireTextForm(*coder).encode(subtitles);
}

QByteArray Subtitles::Coder::data(const Subtitles& subtitles, const QString& fileExtension, TextEncoding encoding) {
    return requireCoder(fileExtension)->encode(subtitles, encoding);
}
