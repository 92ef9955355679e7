#include "data/DBStartup.h"

#include "data/AppSafeKit.h"
#include "data/FileDBHelper.h"
#include "data/LangDBHelper.h"
#include "data/MDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "velkkit/VelkApp.h"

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

// The database is taken only as proof that its configuration is installed.
bool prepareDatabase(const MDBHelper&, const Contributions& contributions, qint64 runningBuild) {
    if (!AppSafeKit::checkDatabaseBuildVersion(runningBuild))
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
