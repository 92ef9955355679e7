// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/PocketsphinxModels.h"

#include "texts/LanguageNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

namespace {

// Finds speech models on disk by locale. A lookup turns the locale into a folder name, tries it
// under each root in the order given, and takes the first folder where modelIn finds both an
// acoustic model and a dictionary. Listing the installed locales goes the other way, from folder
// names to locales, with the same modelIn test. No result is kept, so each call reads the folders
// again.
struct KnownModel {
    // Compared as it stands with the result of canonicalLocaleId, so an entry has to use that
    // spelling.
    const char* localeId;
    const char* package;
};
// The models the distribution packages.
constexpr KnownModel kKnownModels[] = {{"en_US", "pocketsphinx-en-us"}};

} // namespace

QString PocketsphinxModels::systemRoot() {
    return QStringLiteral("/usr/share/pocketsphinx/model");
}

PocketsphinxModels::PocketsphinxModels(QStringList roots) : m_roots(std::move(roots)) {}

// Takes exactly two non-empty parts: "en-us" gives "en_US", while "en" or "a-b-c" gives an empty
// string, which installedLocales skips.
QString PocketsphinxModels::localeOfFolder(const QString& folderName) {
    const QStringList parts = folderName.split(QLatin1Char('-'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        return {};
    return parts.at(0).toLower() + QLatin1Char('_') + parts.at(1).toUpper();
}

QString PocketsphinxModels::folderOfLocale(const QString& localeId) {
    return QString(localeId).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

QString PocketsphinxModels::packageFor(const QString& localeId) {
    const QString wanted = canonicalLocaleId(localeId);
    for (const KnownModel& known : kKnownModels)
        if (wanted == QLatin1String(known.localeId))
            return QString::fromLatin1(known.package);
    return {};
}

QString PocketsphinxModels::languageDescription(const QString& localeId) {
    const QLocale locale(canonicalLocaleId(localeId));
    // QLocale falls back to the C locale for a name it cannot place.
    if (locale.language() == QLocale::C || localeId.isEmpty())
        return localeId;
    return QLocale::languageToString(locale.language());
}

// Goes by file names alone and opens none of the files; damagedAcousticModelFile is what looks
// inside them.
std::optional<PocketsphinxModel> PocketsphinxModels::modelIn(const QString& folder, const QString& localeId) const {
    const QDir dir(folder);
    if (!dir.exists())
        return std::nullopt;
    PocketsphinxModel model;
    model.localeId = localeId;
    if (QFileInfo(dir.filePath(QStringLiteral("mdef"))).isFile())
        model.acousticModel = dir.absolutePath();
    // An "mdef" in the folder itself wins; otherwise the first subfolder by name that has one is
    // taken.
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (model.acousticModel.isEmpty() && QFileInfo(QDir(sub.filePath()).filePath(QStringLiteral("mdef"))).isFile())
            model.acousticModel = sub.absoluteFilePath();
    }
    const auto files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (model.dictionary.isEmpty() && name.endsWith(QLatin1String(".dict")))
            model.dictionary = file.absoluteFilePath();
        // The phone-loop model ("-phone.lm.bin") recognises phones, not words.
        const bool wordModel = !name.contains(QLatin1String("phone")) &&
                               (name.endsWith(QLatin1String(".lm.bin")) || name.endsWith(QLatin1String(".lm")) ||
                                name.endsWith(QLatin1String(".DMP"), Qt::CaseInsensitive));
        // Of "en-us-phone.lm.bin" and "en-us.lm.bin" only the second gets here as a word model.
        if (model.languageModel.isEmpty() && wordModel)
            model.languageModel = file.absoluteFilePath();
    }
    // A missing language model is no reason to refuse, since a decoder given a grammar searches
    // that instead.
    if (model.acousticModel.isEmpty() || model.dictionary.isEmpty())
        return std::nullopt;
    return model;
}

std::optional<PocketsphinxModel> PocketsphinxModels::model(const QString& localeId) const {
    const QString wanted = canonicalLocaleId(localeId);
    if (wanted.isEmpty())
        return std::nullopt;
    const QString folderName = folderOfLocale(wanted);
    // An incomplete folder in one root does not end the search; the next root may hold a whole
    // one.
    for (const QString& root : m_roots)
        if (auto found = modelIn(QDir(root).filePath(folderName), wanted))
            return found;
    return std::nullopt;
}

QStringList PocketsphinxModels::installedLocales() const {
    QStringList locales;
    for (const QString& root : m_roots) {
        for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString locale = localeOfFolder(folder.fileName());
            // A locale found under two roots is listed once.
            if (!locale.isEmpty() && !locales.contains(locale) && modelIn(folder.absoluteFilePath(), locale))
                locales.append(locale);
        }
    }
    locales.sort();
    return locales;
}

QStringList PocketsphinxModels::supportedLocales() const {
    QStringList locales = installedLocales();
    for (const KnownModel& known : kKnownModels)
        if (!locales.contains(QLatin1String(known.localeId)))
            locales.append(QString::fromLatin1(known.localeId));
    // Sorted again because the known locales were appended at the end.
    locales.sort();
    return locales;
}
