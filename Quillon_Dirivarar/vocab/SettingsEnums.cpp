/*
 * Gives enum values their display text through overloads of one function, so the argument's type
 * selects the wording. Each result depends on the argument alone, with no shared state. The
 * overloads built on a switch return an empty string for a value that matches no case; the other
 * two always produce text.
 */
#include "vocab/SettingsEnums.h"

// The localised labels use the English text until the string tables cover them.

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
    // Both cases share one label, so the text alone cannot tell them apart or be mapped back to a
    // single case.
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        return QStringLiteral("Apple");
    }
    // Reached only by a value outside the cases above. With no default branch, compilers can warn
    // when a new enum case lacks a label.
    return {};
}

QString label(DiarizationMethod e) {
    // Anything other than pyannote reads as "Embedded", so a further method would need its own
    // branch here.
    return e == DiarizationMethod::pyannote ? QStringLiteral("Pyannote") : QStringLiteral("Embedded");
}

QString label(RecordSource e) {
    switch (e) {
    case RecordSource::app:
        return QStringLiteral("App");
    case RecordSource::mic:
        return QStringLiteral("Microphone");
    case RecordSource::pureAudioApp:
        return QStringLiteral("Audio Only");
    }
    return {};
}

QString label(ExportEmbedTrack e) {
    switch (e) {
    case ExportEmbedTrack::original:
        return QStringLiteral("Original");
    case ExportEmbedTrack::translation:
        return QStringLiteral("Translation");
    case ExportEmbedTrack::originalAndTranslation:
        return QStringLiteral("Original + Translation");
    case ExportEmbedTrack::multilingualTranslation:
        return QStringLiteral("Multilingual Translation");
    }
    return {};
}

QString label(ThumbnailViewSize e) {
    switch (e) {
    case ThumbnailViewSize::mini:
        return QStringLiteral("Mini");
    case ThumbnailViewSize::small:
        return QStringLiteral("Small");
    case ThumbnailViewSize::medium:
        return QStringLiteral("Medium");
    case ThumbnailViewSize::large:
        return QStringLiteral("Large");
    case ThumbnailViewSize::extra:
        return QStringLiteral("Extra");
    case ThumbnailViewSize::ultra:
        return QStringLiteral("Ultra");
    }
    return {};
}

QString label(ThumbnailExtractSize e) {
    if (e == ThumbnailExtractSize::sAsSrc)
        return QStringLiteral("Original Video Resolution");
    // The label is the stored code in decimal, so changing a case's code also changes the text
    // shown.
    return QString::number(StoredEnum<ThumbnailExtractSize>::code(e));
}
