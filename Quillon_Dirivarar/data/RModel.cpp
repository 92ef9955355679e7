// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RModel.h"

#include "data/EnumDisplayTexts.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "velkkit/URLExt.h"

#include <QStringList>

#include <algorithm>

namespace {

// The whisper.cpp model files on the Hugging Face hub, and our own mirror.
const char* const huggingFaceModelBase = "https://huggingface.co/ggerganov/whisper.cpp/resolve/main";
const char* const ownModelServerBase = "https://models.quillon.app/whisper";

bool isAllNumbers(const QString& piece) {
    return std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.isNumber(); });
}

QString lowerUnlessNumber(const QString& piece) {
    return isAllNumbers(piece) ? piece : piece.toLower();
}

// Ignores case and strips at most one occurrence, only at the start.
QString removingPrefixOnce(const QString& text, const QString& prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive) ? text.mid(prefix.size()) : text;
}

} // namespace

// Shortens a model key or name for display. For example, "ggml-large-v3-turbo_q5" is cut at the
// underscore, loses "ggml-" and then "large-", and comes out as "v3-turbo". Blank input is
// returned untouched, not trimmed.
QString formatModelDisplayName(const QString& input) {
    const QString trimmed = input.trimmed();
    if (trimmed.isEmpty())
        return input;

    const QStringList underscorePieces = trimmed.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    QString text = underscorePieces.isEmpty() ? QString() : underscorePieces.first();
    if (text.startsWith(QLatin1String("ggml-")))
        text.remove(QLatin1String("ggml-"));

    const QStringList dotPieces = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (dotPieces.isEmpty())
        return text;

    // Only the part before the first dot is split at hyphens, and empty pieces vanish, so
    // "Base--X.EN" becomes "base-x.en".
    QStringList head = dotPieces.first().split(QLatin1Char('-'), Qt::SkipEmptyParts);
    std::transform(head.begin(), head.end(), head.begin(), lowerUnlessNumber);
    QString result = head.join(QLatin1Char('-'));
    if (dotPieces.size() > 1) {
        QStringList rest = dotPieces.mid(1);
        std::transform(rest.begin(), rest.end(), rest.begin(), lowerUnlessNumber);
        result += QLatin1Char('.') + rest.join(QLatin1Char('.'));
    }

    // "large-" goes from anywhere in the text and goes first, so that a "k-" behind it reaches the
    // start, where the prefix test can see it.
    result.remove(QLatin1String("large-"), Qt::CaseInsensitive);
    result = removingPrefixOnce(result, QStringLiteral("k-"));
    return removingPrefixOnce(result, QStringLiteral("parakeet-tdt-"));
}

// The setting is read on each call, so a changed choice applies to the next URL built. Any value
// other than huggingface selects our own server.
QUrl modelDownloadBase() {
    // The server menu's choice decides, so what the user picks is what downloads use.
    const bool huggingFace = SettingsStore::read(SettingsKey::whisper_bin_host) == WhisperBinHost::huggingface;
    return QUrl(QString::fromLatin1(huggingFace ? huggingFaceModelBase : ownModelServerBase));
}

const RModel& RecordOps<RModel>::self() const {
    return static_cast<const RModel&>(*this);
}

QString RecordOps<RModel>::langText() const {
    return label(self().lang);
}

// The language mark may end the key, as in "base.en", or stand before an underscore suffix, as in
// "base.en_q5".
bool RecordOps<RModel>::isEnglishOnly() const {
    const QString& key = self().modelKey;
    return key.endsWith(QLatin1String(".en")) || key.contains(QLatin1String(".en_"));
}

QString RecordOps<RModel>::displayName() const {
    const RModel& m = self();
    switch (m.type) {
    case ModelType::sys:
    case ModelType::tuned:
        return formatModelDisplayName(m.modelKey);
    case ModelType::local:
        return formatModelDisplayName(m.langName.isEmpty() ? keyWithoutLastPart() : m.langName);
    case ModelType::cloud:
        if (!m.langName.isEmpty())
            return formatModelDisplayName(m.langName);
        // The removal edits in place, so it works on a copy and leaves the record's key intact.
        return formatModelDisplayName(QString(m.modelKey).remove(QLatin1String("-ggml")));
    }
    return {};
}

// The pieces are joined without underscores because formatModelDisplayName would cut at the first
// one: "my_model_123" gives "mymodel". A key with no underscore gives an empty text.
QString RecordOps<RModel>::keyWithoutLastPart() const {
    const QStringList pieces = self().modelKey.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (pieces.size() <= 1)
        return {};
    return pieces.mid(0, pieces.size() - 1).join(QString());
}

// The name is built once and kept, so modelKey must have its final value before the first call.
QString RecordOps<RModel>::coreMLFileName() const {
    if (!m_coreMLFileName)
        m_coreMLFileName = self().modelKey + QStringLiteral("-encoder.mlmodelc");
    return *m_coreMLFileName;
}

QUrl RecordOps<RModel>::binDownloadURL() const {
    return URL::appendingPathComponent(modelDownloadBase(), self().fileName);
}

// The archive is named after the unpacked folder: key "base" gives "base-encoder.mlmodelc.zip".
QUrl RecordOps<RModel>::coreMLZipDownloadURL() const {
    return URL::appendingPathComponent(modelDownloadBase(), coreMLFileName() + QStringLiteral(".zip"));
}
