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

QHash<QString, Step>& registeredSteps() {
    static QHash<QString, Step> steps;
    return steps;
}

// A step of another subsystem: the model catalogue, templates and scripts, dictionaries.
Step registered(const char* name) {
    return [key = QString::fromLatin1(name)] {
        const auto found = registeredSteps().constFind(key);
        if (found == registeredSteps().constEnd() || !*found) {
            LogMan::app().debug(QStringLiteral("upgrade step not available: ") + key);
            return;
        }
        (*found)();
    };
}

const QList<std::pair<const char*, Step>>& steps() {
    static const QList<std::pair<const char*, Step>> list = {
        {"seedSpeechModelCatalogue", registered("seedSpeechModelCatalogue")},
        {"seedSpeechModelCatalogueV66", registered("seedSpeechModelCatalogueV66")},
        {"initSystemCompileProject", ProjectDBHelper::initSystemCompileProject},
        {"initPresetProject", ProjectDBHelper::initPresetProject},
        {"initLangs", [] { LangDBHelper::initLangs(); }},
        {"initLangsV53", LangDBHelper::initLangsV53},
        {"initLangsV601", LangDBHelper::initLangsV601},
        {"initLangsV605", LangDBHelper::initLangsV605},
        {"initBuiltInTemplates", registered("initBuiltInTemplates")},
        {"initBuiltInProcessors", registered("initBuiltInProcessors")},
        {"resetModelFlags", registered("resetModelFlags")},
        {"fixProjectStates", ProjectDBHelper::fixProjectStates},
        {"fixTaskStates", ProjectDBHelper::fixTaskStates},
        {"insertDemoDicts", registered("insertDemoDicts")},
        {"initVirtualSubtitles", MDBHelper::initVirtualSubtitles},
        {"deleteUnfinishedFiles", FileDBHelper::deleteUnfinishedFiles},
        {"fixPlayingFiles", FileDBHelper::fixPlayingFiles},
        {"purgeDeletedRecords", ProjectDBHelper::purgeDeletedRecords},
    };
    return list;
}

} // namespace

void registerStep(const QString& name, Step step) {
    registeredSteps().insert(name, std::move(step));
}

void clearRegisteredSteps() {
    registeredSteps().clear();
}

QStringList stepNames() {
    QStringList names;
    for (const auto& step : steps())
        names.append(QString::fromLatin1(step.first));
    return names;
}

void runUpgrades() {
    LogMan::app().info(QStringLiteral("db warmup"));
    if (VelkApp::isRunningForPreviews())
        return;
    for (const auto& step : steps())
        step.second();
    LogMan::app().info(QStringLiteral("all database upgrade scripts finished"));
}

bool prepareDatabase(qint64 runningBuild) {
    if (!AppSafeKit::checkDatabaseBuildVersion(runningBuild))
        return false;
    MDBHelper::shared();
    runUpgrades();
    if (SettingsStore::read(SettingsKey::firstTimeStart))
        ProjectDBHelper::addDemoProjects();
    return true;
}

bool prepareDatabase() {
    return prepareDatabase(VelkApp::buildNumber());
}

} // namespace DBStartup
