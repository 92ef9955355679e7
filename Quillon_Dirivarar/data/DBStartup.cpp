// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DBStartup.h"

#include "data/AppSafeKit.h"
#include "data/FileDBHelper.h"
#include "data/LangDBHelper.h"
#include "data/MDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "velkkit/DomainError.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QHash>

#include <utility>

namespace DBStartup {

namespace {

// A step the list runs itself, or the name of one another subsystem contributes
// (the model catalogue, templates and scripts, dictionaries).
struct ListedStep {
    const char* name;
    Step own;
};

const QList<ListedStep>& steps() {
    static const QList<ListedStep> list = {
        {"seedSpeechModelCatalogue", {}},
        {"seedSpeechModelCatalogueV66", {}},
        {"initSystemCompileProject", ProjectDBHelper::initSystemCompileProject},
        {"initPresetProject", ProjectDBHelper::initPresetProject},
        {"initLangs", [] { LangDBHelper::initLangs(); }},
        {"initLangsV53", LangDBHelper::initLangsV53},
        {"initLangsV601", LangDBHelper::initLangsV601},
        {"initLangsV605", LangDBHelper::initLangsV605},
        {"initBuiltInTemplates", {}},
        {"initBuiltInProcessors", {}},
        {"resetModelFlags", {}},
        {"fixProjectStates", ProjectDBHelper::fixProjectStates},
        {"fixTaskStates", ProjectDBHelper::fixTaskStates},
        {"insertDemoDicts", {}},
        {"initVirtualSubtitles", MDBHelper::initVirtualSubtitles},
        {"recoverInterruptedRecordings", {}},
        {"deleteUnfinishedFiles", FileDBHelper::deleteUnfinishedFiles},
        {"fixPlayingFiles", FileDBHelper::fixPlayingFiles},
        {"purgeDeletedRecords", ProjectDBHelper::purgeDeletedRecords},
    };
    return list;
}

} // namespace

QStringList stepNames() {
    QStringList names;
    for (const auto& step : steps())
        names.append(QString::fromLatin1(step.name));
    return names;
}

void runUpgrades(const QHash<QString, Step>& contributedSteps) {
    LogMan::app().info(QStringLiteral("db warmup"));
    if (VelkApp::isRunningForPreviews())
        return;
    for (const ListedStep& step : steps()) {
        if (step.own) {
            step.own();
            continue;
        }
        const QString name = QString::fromLatin1(step.name);
        const Step contributed = contributedSteps.value(name);
        if (!contributed) {
            LogMan::app().debug(QStringLiteral("upgrade step not available: ") + name);
            continue;
        }
        contributed();
    }
    LogMan::app().info(QStringLiteral("all database upgrade scripts finished"));
}

namespace {

// Opens the file before any step runs. A file damaged inside is refused
// untouched and the user learns where it lies: it may hold the only copy of
// their work, for them to restore or move aside.
bool openDatabase(const MDBHelper& database) {
    if (ObjectStore::isOpen())
        return true;
    try {
        ObjectStore::open();
    } catch (const ObjectStoreError& error) {
        if (error.kind() != ObjectStoreError::Kind::damaged)
            throw;
        LogMan::app().error(error.message());
        // Logged and reported here; the launch tells the person in its own
        // window, as it ends (an alert queued now would come after the quit).
        MErr::report(DomainError(QStringLiteral("MDBHelper"), damagedDatabaseErrorCode,
                                 QStringLiteral("The database file is damaged and was left as it is: %1")
                                     .arg(QDir::toNativeSeparators(database.path()))),
                     std::nullopt, false);
        return false;
    }
    return true;
}

} // namespace

bool prepareDatabase(const MDBHelper& database, const Contributions& contributions, qint64 runningBuild) {
    if (!AppSafeKit::checkDatabaseBuildVersion(runningBuild))
        return false;
    if (!openDatabase(database))
        return false;
    runUpgrades(contributions.steps);
    if (SettingsStore::read(SettingsKey::firstTimeStart))
        ProjectDBHelper::addDemoProjects(contributions.prepareDemoProjects);
    return true;
}

bool prepareDatabase(const MDBHelper& database, const Contributions& contributions) {
    return prepareDatabase(database, contributions, VelkApp::buildNumber());
}

} // namespace DBStartup
