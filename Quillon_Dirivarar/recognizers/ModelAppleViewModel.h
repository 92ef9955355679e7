// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/PocketsphinxModels.h"

#include <QObject>
#include <QStringList>

struct PipelineServices;

// The system recognizer's locale models, one catalogue for the process: the
// locales it knows and the installed ones, for the model list and the locale
// pickers. Models are installed by the system's package manager, so a
// download only says which package to install. Main thread.
class ModelAppleViewModel : public QObject {
    Q_OBJECT
public:
    // The state of the locale fetch.
    enum class RemoteState { inited, fetching, error, finished };

    explicit ModelAppleViewModel(PocketsphinxModels models = PocketsphinxModels(), QObject* parent = nullptr);

    // --- Published (a change emits changed()) ---
    QStringList availableModels; // supported locale identifiers, sorted
    QStringList localModels;     // installed locale identifiers, sorted
    RemoteState remoteState = RemoteState::inited;
    QString currentTestingModel;
    QString currentDownloadingModel;
    double currentDownloadingProgress = 0;

    // Reads the locales again and publishes them.
    void fetchModels();
    // Marks the lists as being fetched and fetches them on the next turn of the
    // event loop.
    void reloadModels();

    // The installed Chinese, Cantonese, Korean and Japanese locales, in order:
    // the second languages of two-language live recognition.
    QStringList cjkLocalModels() const;
    // The language of a locale in the interface language ("German" for de_DE
    // in English, "Deutsch" in German); its
    // language code when that has no name; "Unknown" for a locale the
    // catalogue does not list.
    QString displayName(const QString& identifier) const;
    // A locale's name as a language menu gives it before its identifier: its
    // language and, when it names one, its region, both in the interface
    // language ("Englisch (Vereinigte Staaten)" for en_US in German); as
    // displayName for a locale the catalogue does not list.
    QString menuName(const QString& identifier) const;
    // Models come from packages, so this only answers: throws DomainError with
    // the text to show (another download runs, the locale is unknown, or the
    // package that installs it); a locale installed meanwhile reloads the lists.
    void downloadModel(const QString& identifier);
    // Transcribes the built-in test project with the locale through the
    // pipeline and reports the result; one test at a time
    // (currentTestingModel). False when it did not start.
    bool testModel(const QString& identifier, PipelineServices& services);

    const PocketsphinxModels& models() const { return m_models; }

signals:
    void changed();

private:
    PocketsphinxModels m_models;
};
