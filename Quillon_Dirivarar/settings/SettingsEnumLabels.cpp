// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsEnumLabels.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

// Turns stored choices into the text a picker shows. The overloads share one name, so the enum
// type of the argument selects the function, and a new enum needs its own overload. Product names
// are literals, while translatable words are fetched from Texts or MText. The switches carry no
// default branch, which lets a compiler with switch warnings enabled point out an enumerator that
// was added without a label.
QString label(TransEngine e) {
    switch (e) {
    case TransEngine::deepl:
        return QStringLiteral("DeepL");
    case TransEngine::google:
        return QStringLiteral("Google");
    case TransEngine::microsoft:
        return QStringLiteral("Microsoft");
    case TransEngine::libreTranslate:
        return QStringLiteral("Libre");
    case TransEngine::googleWeb:
        return QStringLiteral("Google Web");
    case TransEngine::gpt:
        return QStringLiteral("chatGPT");
    case TransEngine::gpt2:
        return QStringLiteral("chatGPT-2");
    case TransEngine::gpt3:
        return QStringLiteral("chatGPT-3");
    // Both Apple engines read the same, so a label cannot be turned back into its engine; keep the
    // enum value beside the text.
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        return QStringLiteral("Apple");
    }
    // Reached when the value matches no case, such as a number cast to the enum; the caller then
    // gets a null QString.
    return {};
}

QString label(DiarizationMethod e) {
    // Every value except pyannote takes the embedded text, so a third method would be mislabelled
    // without any compiler warning.
    return e == DiarizationMethod::pyannote ? QStringLiteral("Pyannote") : MText::sysEmbed();
}

QString label(RecordSource e) {
    switch (e) {
    case RecordSource::app:
        return Texts::textApp();
    case RecordSource::mic:
        return Texts::textMic();
    case RecordSource::pureAudioApp:
        return Texts::textAudioOnly();
    }
    return {};
}

QString label(ExportEmbedTrack e) {
    switch (e) {
    case ExportEmbedTrack::original:
        return MText::sysOriginal();
    case ExportEmbedTrack::translation:
        return Texts::textTranslation();
    case ExportEmbedTrack::originalAndTranslation:
        return Texts::textOriginalTranslation();
    case ExportEmbedTrack::multilingualTranslation:
        return Texts::textMultilingualTranslation();
    }
    return {};
}

QString label(ThumbnailViewSize e) {
    switch (e) {
    case ThumbnailViewSize::mini:
        return Texts::textMini();
    case ThumbnailViewSize::small:
        return MText::sysSmall();
    case ThumbnailViewSize::medium:
        return MText::sysMedium();
    case ThumbnailViewSize::large:
        return MText::sysLarge();
    case ThumbnailViewSize::extra:
        return MText::sysExtra();
    case ThumbnailViewSize::ultra:
        return MText::sysUltra();
    }
    return {};
}

QString label(ThumbnailExtractSize e) {
    // Tested before the numeric path, which would otherwise show this choice's stored code as if
    // it were a size.
    if (e == ThumbnailExtractSize::sAsSrc)
        return Texts::textOriginalVideoResolution();
    // The stored code doubles as the visible text, so changing a code changes the label as well.
    return QString::number(StoredEnum<ThumbnailExtractSize>::code(e));
}
