// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/WhisperKitModels.h"

#include "data/RModel.h"
#include "engines/coreml/OnDeviceModelNames.h"
#include "shared/AppPaths.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>

namespace WhisperKitModels {

// Built on the first call and kept for the life of the program, so the reference stays valid.
// modelFolderPath looks names up here by exact, case-sensitive match.
const QStringList& builtInModels() {
    static const QStringList names = {
        QStringLiteral("quillon-hub_whisper-large-v3-russian"),
        QStringLiteral("quillon-hub_whisper-large-v3-turbo_Malaysian"),
        QStringLiteral("quillon-hub_whisper-large-v3-german"),
        QStringLiteral("quillon-hub_whisper-large-v3-turbo-german"),
        QStringLiteral("NbAiLab_nb-whisper-large-verbatim"),
        QStringLiteral("quillon-hub_whisper-large-v3-french"),
        QStringLiteral("quillon-hub_whisper-large-v3-turbo-russian"),
        QStringLiteral("quillon-hub_whisper-large-v3-turbo-turkish"),
        QStringLiteral("quillon-hub_whisper-large-v3-finnish"),
        QStringLiteral("quillon-hub_whisper-large-v3"),
        QStringLiteral("quillon-hub_whisper-large-v3-turbo-zh"),
        QStringLiteral("quillon-hub_whisper-large-v3-turbo-swiss-german"),
    };
    return names;
}

std::optional<QString> modelFolderPath(const QString& name) {
    // A name in the built-in list is looked for under the own-repo folder, and any other name
    // under the hub folder. A new built-in model must therefore be added to the list, or its
    // folder is sought in the wrong place.
    const QString& root =
        builtInModels().contains(name) ? AppPaths::coreMLWhisperOwnRepoPath() : AppPaths::coreMLWhisperHubPath();
    return OnDeviceModelNames::folderUnder(root, name);
}

// Only joins the path; whether the file exists is not checked.
QString modelFilePath(const QString& folder) {
    return QDir(folder).filePath(kModelFileName);
}

QString modelDisplayName(const QString& name) {
    QString text = name;
    // Each prefix is removed wherever it occurs, not just at the front: "openai_whisper-base
    // 142MB" becomes "base 142MB", and the cut at the first space leaves "base".
    text.remove(QStringLiteral("whisper-")).remove(QStringLiteral("whisper_")).remove(QStringLiteral("openai_"));
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space >= 0)
        text.truncate(space);
    return formatModelDisplayName(text);
}

// Looks for a size with its leading hyphen, so "openai_whisper-tiny.en" is tiny. A name with no
// match counts as large, which covers the large models and unknown names alike.
ModelSize modelSize(const QString& name) {
    if (name.contains(QLatin1String("-tiny")))
        return ModelSize::tiny;
    if (name.contains(QLatin1String("-base")))
        return ModelSize::base;
    if (name.contains(QLatin1String("-small")))
        return ModelSize::small;
    if (name.contains(QLatin1String("-medium")))
        return ModelSize::medium;
    return ModelSize::large;
}

QString modelLanguageName(const QString& name) {
    struct Marker {
        const char* marker;
        const char* language;
    };
    // The dot markers are searched before the second table, so a name holding markers from both
    // takes its language from this one.
    static const Marker first[] = {{".en", "English"},  {".zh", "Chinese"},  {".de", "German"},    {".ko", "Korean"},
                                   {".ja", "Japanese"}, {".jp", "Japanese"}, {".yue", "Cantonese"}};
    static const Marker second[] = {{"-zh", "Chinese"},          {"-cantonese", "Cantonese"}, {"-russian", "Russian"},
                                    {"_Malaysian", "Malay"},     {"KBLab_kb", "Swedish"},     {"german", "German"},
                                    {"NbAiLab_nb", "Norwegian"}, {"-hindi", "Hindi"},         {"-french", "French"},
                                    {"-es", "Spanish"},          {"-turkish", "Turkish"},     {"-finnish", "Finnish"},
                                    {"-ja", "Japanese"}};
    // The first marker in table order wins, wherever it stands in the name; matching is
    // case-sensitive. "NbAiLab_nb-whisper-large-verbatim" passes the first table and matches
    // "NbAiLab_nb", giving Norwegian.
    for (const auto& table : {std::span<const Marker>(first), std::span<const Marker>(second)})
        for (const Marker& m : table)
            if (name.contains(QLatin1String(m.marker)))
                return MText::languageName(QString::fromLatin1(m.language));
    // No marker found, as with "quillon-hub_whisper-large-v3".
    return Texts::textMulti();
}

} // namespace WhisperKitModels
