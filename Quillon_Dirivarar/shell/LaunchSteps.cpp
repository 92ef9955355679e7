// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LaunchSteps.h"

#include "data/AppSafeKit.h"
#include "data/MDBHelper.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Templates.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileInfo>

namespace LaunchSteps {

// These launch steps run without a window and communicate mostly through the stored settings,
// above all the firstTimeStart flag. keepDataOfLostSettings clears that flag when a database
// outlived its settings, applyFirstRunSettings acts on it, prepareDatabase sets it again for an
// emptied database file, and finishFirstRun clears it. The order therefore matters: a step that
// reads the flag sees what the earlier ones left. Problems with the database come back as a
// DatabaseOutcome with a text for the user, while the remaining steps bring single settings into
// line and return nothing.
bool keepDataOfLostSettings(const QString& databasePath) {
    if (SettingsFile::found(UserDefaults::standard().filePath()) == SettingsFile::Found::read)
        return false;
    // A missing or 0-byte database holds no data to protect, so the flag stays untouched and the
    // launch may still count as a first one.
    const QFileInfo database(databasePath);
    if (!database.isFile() || database.size() == 0)
        return false;
    LogMan::app().warn(QStringLiteral("the settings file was gone or unreadable; the database is kept: ") +
                       UserDefaults::standard().filePath());
    // Stored explicitly, because applyFirstRunSettings and isFirstRun look only at this setting
    // and know nothing of the database that was found.
    SettingsStore::write(SettingsKey::firstTimeStart, false);
    return true;
}

QString unreadableFilesNotice(const QList<UnreadableFiles::SetAside>& files, bool settingsLost) {
    const QString settingsFile = UserDefaults::standard().filePath();
    QStringList lines;
    bool settingsAmong = false;
    for (const UnreadableFiles::SetAside& file : files) {
        // The paths are compared as plain strings in Qt's own form; toNativeSeparators is applied
        // only to the text shown, as converted paths would no longer match on Windows.
        settingsAmong = settingsAmong || file.original == settingsFile;
        // An empty aside path means the move failed, so the line names only the place where the
        // file still lies. The two-argument arg fills both places in one pass, so a path that
        // itself contains "%2" is not filled in again.
        lines << (file.aside.isEmpty()
                      ? Texts::text1ItCouldNotBeMovedAsideAndWasLeftAsItIs().arg(QDir::toNativeSeparators(file.original))
                      : QStringLiteral("%1 → %2").arg(QDir::toNativeSeparators(file.original),
                                                     QDir::toNativeSeparators(file.aside)));
    }
    QStringList parts;
    if (!lines.isEmpty()) {
        parts << Texts::textQuillonCouldNotReadTheseFilesAndKeptEachOfTh() + QLatin1Char('\n') +
                     lines.join(QLatin1Char('\n'));
        if (settingsAmong)
            parts << Texts::textQuillonStartsWithItsStandardSettingsYourProj();
    } else if (settingsLost) {
        parts << Texts::textQuillonsSettingsFileWasNotFoundSoQuillonStar().arg(
            QDir::toNativeSeparators(settingsFile));
    }
    // With no parts the join gives an empty string, which callers take as nothing to tell.
    return parts.join(QStringLiteral("\n\n"));
}

void applyFirstRunSettings(bool isArm64) {
    if (!SettingsStore::read(SettingsKey::firstTimeStart)) {
        LogMan::app().info(QStringLiteral("😃 not first time init"));
        return;
    }
    LogMan::app().info(QStringLiteral("🚗 first time init"));
    // Written on a first run only, so a user who later turns the GPU on keeps that choice at the
    // next launch.
    if (!isArm64)
        SettingsStore::write(SettingsKey::is_use_gpu, false);
}

// Works in three stages: the build guard, the check for an emptied file, then
// DBStartup::prepareDatabase, whose refusals and ObjectStoreError exceptions are both turned into
// an outcome. Other exception types pass through to the caller.
DatabaseOutcome prepareDatabase(const MDBHelper& database, const DBStartup::Contributions& contributions,
                                qint64 runningBuild) {
    const QString where = QDir::toNativeSeparators(database.path());
    // The guard writes only when it accepts, so asking it first changes nothing.
    // The mark of the newest build that used the data is kept in the settings
    // file: the alert names that file (moving it aside lets this build start;
    // the database's own schema still guards the database).
    if (!AppSafeKit::checkDatabaseBuildVersion(runningBuild))
        return {DatabaseOutcome::Kind::newerBuild,
                Texts::textTheseSettingsWereLastUsedByANewerVersionOfQu()
                    .arg(SettingsStore::read(SettingsKey::app_data_build_version))
                    .arg(runningBuild)
                    .arg(QDir::toNativeSeparators(UserDefaults::standard().filePath()))};
    // An empty file holds nothing to keep: the database is made anew in it,
    // with what a first start makes (the groups, the samples).
    const QFileInfo file(database.path());
    // All three conditions count: a missing file, or an empty one on a true first run, is an
    // ordinary start and needs no notice. A 0-byte file with firstTimeStart already false is the
    // case where earlier projects have gone.
    const bool emptied = file.exists() && file.size() == 0 && !isFirstRun();
    if (emptied) {
        LogMan::app().warn(QStringLiteral("the database file is empty; starting as a first start: ") + where);
        // Must come before DBStartup::prepareDatabase, so that the flag already says first run
        // while the database is built. The local emptied remembers the case, since isFirstRun can
        // no longer tell it apart afterwards.
        SettingsStore::write(SettingsKey::firstTimeStart, true);
    }
    try {
        if (!DBStartup::prepareDatabase(database, contributions, runningBuild))
            // Damaged inside: the file is left as it was.
            return {DatabaseOutcome::Kind::damaged,
                    Texts::textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res().arg(where)};
    } catch (const ObjectStoreError& error) {
        // The store's and the database engine's words go to the log; the
        // person reads the program's own sentence with the file's path.
        LogMan::app().error(error.message());
        // Damage and a newer file have their own outcome kinds and return at once; the other kinds
        // go on below as unopenable, with a reason worked out for the text.
        switch (error.kind()) {
        case ObjectStoreError::Kind::damaged:
            return {DatabaseOutcome::Kind::damaged,
                    Texts::textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res().arg(where)};
        case ObjectStoreError::Kind::newerFile:
            return {DatabaseOutcome::Kind::newerBuild, Texts::textThisDataWasLastUsedByANewer().arg(where)};
        default:
            break;
        }
        // This reason stands when the error has a named cause; only Cause::other replaces it with
        // the result of the write test.
        QString why = StoreFailure::reason(error);
        if (error.cause() == ObjectStoreError::Cause::other) {
            // A refusal the engine did not name as such is still the folder's
            // or the file's when they take no writes.
            const bool writable = StoreFailure::folderTakesWrites(file.absolutePath()) &&
                                  (!file.exists() || QFileInfo(database.path()).isWritable());
            // If folder and file both take writes, access is not the obstacle and the text blames
            // the content; otherwise it blames the folder. A file that did not exist cannot fail
            // the test, so then the folder alone decides.
            why = writable ? Texts::textItIsNotADatabaseThisVersionOfQuillonCanRead()
                           : Texts::textQuillonsDataFolderCannotBeWritten();
        }
        return {DatabaseOutcome::Kind::unopenable, Texts::textTheDatabaseFileCannotBeOpen().arg(where, why)};
    }
    // The kind is ready although a message is set: here the message is a notice for a launch that
    // goes on, so callers must not take a non-empty message for a failure.
    if (emptied)
        return {DatabaseOutcome::Kind::ready, Texts::textTheDatabaseFileWasEmptySoTheEarlierProjectsW().arg(where),
                true};
    return {};
}

void reconcileLaunchSettings(bool isArm64, bool trayAvailable) {
    // Without a tray the stored icon setting is left alone, so the choice survives a session on a
    // desktop that has none.
    if (trayAvailable && SettingsStore::read(SettingsKey::keeprunning_on_mainwin_close) &&
        !SettingsStore::read(SettingsKey::show_statusbar_icon))
        SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    // Unlike the GPU setting of the first run, this one is switched off at every launch on such a
    // machine, so turning it on lasts no longer than the session.
    if (!isArm64)
        SettingsStore::write(SettingsKey::latest_flash_attention, false);
}

// Empty counts as unset, so a value the user cleared is filled again at the next launch. With
// localeLanguage "de" an empty target becomes "de"; with an empty localeLanguage it becomes "en".
void seedLaunchDefaults(const QString& localeLanguage) {
    if (SettingsStore::read(SettingsKey::latest_big_text_editor_template).isEmpty())
        SettingsStore::write(SettingsKey::latest_big_text_editor_template,
                             QStringLiteral("{% for st in subtitles %}{{ st.text }}\n{% endfor %}"));
    if (SettingsStore::read(SettingsKey::latest_auto_trans_to).isEmpty())
        SettingsStore::write(SettingsKey::latest_auto_trans_to,
                             localeLanguage.isEmpty() ? QStringLiteral("en") : localeLanguage);
}

// "Ann\nBob" becomes "Ann;Bob". The result has no line break, so running this at every launch
// changes nothing further; empty entries are kept, as "Ann\n" gives "Ann;".
void migrateSpeakerSeparator() {
    const QString speakers = SettingsStore::read(SettingsKey::latest_speakers);
    if (speakers.contains(QLatin1Char('\n')))
        SettingsStore::write(SettingsKey::latest_speakers, speakers.split(QLatin1Char('\n')).join(QLatin1Char(';')));
}

bool isFirstRun() {
    return SettingsStore::read(SettingsKey::firstTimeStart);
}

// Whoever still needs the answer of isFirstRun must ask before this call, since both use the same
// setting.
void finishFirstRun() {
    SettingsStore::write(SettingsKey::firstTimeStart, false);
}

} // namespace LaunchSteps
