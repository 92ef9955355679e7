// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The files of one installed recognizer model.
struct PocketsphinxModel {
    QString localeId;      // en_US
    QString acousticModel; // folder holding "mdef"
    QString dictionary;    // pronunciation dictionary
    QString languageModel; // empty when the folder has none
};

// The first file of the acoustic model folder that the recognizer library
// would read and finds missing or damaged: a header that does not parse, or
// less data than the header announces. None when every one is sound. The
// library ends the program on such files instead of answering an error, so
// they are looked at before it opens them; a cheap look at headers and sizes.
std::optional<QString> damagedAcousticModelFile(const QString& folder);

// The recognizer's locale models: a locale is installed when its model folder
// (named like "en-us") lies in one of the roots with an acoustic model and a
// dictionary in it. Models come from the system's packages; none is
// downloaded.
class PocketsphinxModels {
public:
    // The folder the distribution's packages install models into.
    static QString systemRoot();

    explicit PocketsphinxModels(QStringList roots = {systemRoot()});

    // The locales the program knows a package for, and every installed one;
    // sorted, each spelt as canonicalLocaleId() spells it. Every lookup below
    // takes either spelling ("en_US" or "en-US").
    QStringList supportedLocales() const;
    QStringList installedLocales() const;
    std::optional<PocketsphinxModel> model(const QString& localeId) const;

    // The package that installs a locale's model; empty when none is known.
    static QString packageFor(const QString& localeId);
    // "en_US" of the folder name "en-us" and back.
    static QString localeOfFolder(const QString& folderName);
    static QString folderOfLocale(const QString& localeId);
    // The name of a locale's language in English ("English"); the identifier
    // itself when the language is unknown.
    static QString languageDescription(const QString& localeId);

private:
    std::optional<PocketsphinxModel> modelIn(const QString& folder, const QString& localeId) const;

    QStringList m_roots;
};
