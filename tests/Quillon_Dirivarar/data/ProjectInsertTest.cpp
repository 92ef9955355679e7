// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBServiceFixture.h"

#include "data/ProjectDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QUrl>

#include <array>
#include <functional>

namespace {

// Checks what a project record holds once it has been inserted through ProjectDBHelper, and which
// stored records the project lists return. The tests write settings, presets or groups first,
// insert a project, then compare either the returned record or the one read back from the store.
// Settings seed a new project, a preset is applied over that, and the settings of a source project
// come last. The order matters because settings and stored records are shared by all the inserts
// within one test. The last tests cover the text rules for save folders and for file names built
// from project names.
enum Kind { file, stream, url };

// Inserts with an empty services argument, so no preset, group or copy callback is supplied and
// the result shows only what settings and arguments put there. The file path is made up, so a file
// project can be inserted without the media being on disk.
RProject insert(Kind kind) {
    switch (kind) {
    case file:
        return ProjectDBHelper::insertFileProject({}, QUrl::fromLocalFile(QStringLiteral("/nowhere/talk.mp4")));
    case stream:
        return ProjectDBHelper::insertStreamProject({}, QStringLiteral("Live"));
    case url:
        return ProjectDBHelper::insertURLProject({}, QUrl(QStringLiteral("https://www.example.com/watch?v=1")));
    }
    return {};
}

// One setting written with a value other than its default, the project field
// it seeds, and the kinds of project that copy it.
struct SeedCase {
    // Printed when a check fails, because the table loop gives every row the same source line.
    const char* name;
    // Runs after the settings have been cleared, so this is the one setting that differs from its
    // default while the row is checked.
    std::function<void()> set;
    // Reads the field as a QVariant so that text, numbers, flags and enums fit one table. Enums go
    // through storedCode, and the optional model names fall back to an empty string, which makes
    // an unset name and an empty one compare equal here.
    std::function<QVariant(const RProject&)> field;
    // Holds the value in the form that field returns, not in the form the setting was written: the
    // temperature row writes the double 0.7 and expects 0.7f, and enum rows expect the stored
    // code.
    QVariant seeded;
    // Indexed directly by Kind, so the order of the enumerators and the order of these flags must
    // stay the same.
    std::array<bool, 3> copiedBy; // file, stream, url
};

} // namespace

// Each row is tried with all three kinds, so it proves both that the right kinds copy a setting
// and that the others ignore it.
TEST_F(DBServiceTest, NewProjectsCopyTheLatestChoicesTheirKindUses) {
    using namespace SettingsKey;
    // Two settings may seed the same field for different kinds. For example latest_engine feeds
    // engine for file and url, while latest_engine_stream feeds it for stream; with only the
    // latter set to apple, a stream project gets apple and the other two keep the default engine.
    const SeedCase cases[] = {
        {"parakeet model",
         [] { SettingsStore::write(latest_use_model_parakeet, std::optional<QString>("pk")); },
         [](const RProject& p) { return QVariant(p.modelParakeet.value_or(QString())); },
         "pk",
         {true, false, true}},
        {"second Apple language",
         [] { SettingsStore::write(latest_use_model_appleLang2, std::optional<QString>("fr")); },
         [](const RProject& p) { return QVariant(p.modelAppleLang2.value_or(QString())); },
         "fr",
         {true, false, false}},
        {"Core ML workers",
         [] { SettingsStore::write(wk_works, qint64(7)); },
         [](const RProject& p) { return QVariant(p.wkWorkers); },
         qint64(7),
         {true, true, false}},
        {"language",
         [] { SettingsStore::write(latest_use_lang, QStringLiteral("de")); },
         [](const RProject& p) { return QVariant(p.lang); },
         "de",
         {true, true, true}},
        {"file engine",
         [] { SettingsStore::write(latest_engine, TranscribeEngine::deepgram); },
         [](const RProject& p) { return QVariant(storedCode(p.engine)); },
         storedCode(TranscribeEngine::deepgram),
         {true, false, true}},
        {"live engine",
         [] { SettingsStore::write(latest_engine_stream, TranscribeEngine::apple); },
         [](const RProject& p) { return QVariant(storedCode(p.engine)); },
         storedCode(TranscribeEngine::apple),
         {false, true, false}},
        {"live cloud tier",
         [] { SettingsStore::write(latest_dg_tier_stream, DeepGramTier::nova3); },
         [](const RProject& p) { return QVariant(storedCode(p.dgTier)); },
         storedCode(DeepGramTier::nova3),
         {false, true, false}},
        {"cloud diarization",
         [] { SettingsStore::write(latest_dg_diarize, true); },
         [](const RProject& p) { return QVariant(p.dgDiarize); },
         true,
         {true, false, true}},
        {"automatic diarization",
         [] { SettingsStore::write(latest_auto_diarization, true); },
         [](const RProject& p) { return QVariant(p.autoDiarization); },
         true,
         {true, false, false}},
        {"translation target",
         [] { SettingsStore::write(latest_auto_trans_to, QStringLiteral("ja")); },
         [](const RProject& p) { return QVariant(p.autoTransTo); },
         "ja",
         {true, true, true}},
        {"mail",
         [] { SettingsStore::write(latest_auto_email_to, QStringLiteral("a@b.c")); },
         [](const RProject& p) { return QVariant(p.autoEmailToBox); },
         "a@b.c",
         {true, false, true}},
        {"dictionary translation",
         [] { SettingsStore::write(dict_editor_translate_enable, true); },
         [](const RProject& p) { return QVariant(p.dictTranslateEnable); },
         true,
         {true, false, false}},
        {"recorded application",
         [] { SettingsStore::write(latest_record_app_id, QStringLiteral("org.app")); },
         [](const RProject& p) { return QVariant(p.recordAppId); },
         "org.app",
         {false, true, false}},
        {"recording quality",
         [] { SettingsStore::write(latest_record_quality, RRecordVideoQuality::medium); },
         [](const RProject& p) { return QVariant(storedCode(p.recordVideoQuality)); },
         storedCode(RRecordVideoQuality::medium),
         {false, true, false}},
        {"decoding temperature step",
         [] { SettingsStore::write(whisper_temperature_inc, 0.7); },
         [](const RProject& p) { return QVariant(p.temperatureInc); },
         0.7f,
         {true, false, true}},
        {"line wrap",
         [] { SettingsStore::write(whisper_wrap, RWrap::inlineBreak); },
         [](const RProject& p) { return QVariant(storedCode(p.wrap)); },
         storedCode(RWrap::inlineBreak),
         {true, false, true}},
    };
    // An untouched record gives the expected value for kinds that do not copy the setting, so a
    // changed field default needs no edit in the table.
    const RProject defaults;
    for (const auto& c : cases) {
        // Without this, values from earlier rows would leak into later ones: deepgram left over
        // from the "file engine" row would reach file and url projects in the "live engine" row,
        // where they must keep the default.
        UserDefaults::standard().removePersistentDomain();
        c.set();
        for (Kind kind : {file, stream, url}) {
            // Takes only the id from the insert and reads the record back, so the check covers
            // what was stored and not just the object that was returned. The dereference needs the
            // record to exist under that id.
            const RProject stored = *ObjectStore::object<RProject>(insert(kind).projectId);
            // For "second Apple language" the flags are true, false, false: file expects "fr",
            // while stream and url expect the field of a default record, here an empty string.
            const QVariant expected = c.copiedBy[kind] ? c.seeded : c.field(defaults);
            EXPECT_EQ(c.field(stored), expected) << c.name << ", kind " << int(kind);
        }
    }
}

// The chosen model is linked only if a record with that key exists and is downloaded. The size
// normally comes from that model, but a Core ML choice can replace it for a file project.
TEST_F(DBServiceTest, ModelChoiceTakesOnlyADownloadedModelAndTheCoreMLSizeWins) {
    RModel base;
    base.modelKey = QStringLiteral("ggml-base");
    base.state = QNModelState::downloaded;
    base.mSize = ModelSize::base;
    add(base);
    // Copied from base, so it is downloaded too and differs only in key and size.
    RModel large = base;
    large.modelKey = QStringLiteral("ggml-large");
    large.mSize = ModelSize::large;
    add(large);
    // Keeps the base size on purpose of the copy, so picking this unfinished model by mistake
    // would show up as a size other than 0 as well as an unexpected link.
    RModel loading = base;
    loading.modelKey = QStringLiteral("ggml-small");
    loading.state = QNModelState::downloading;
    add(loading);

    struct Case {
        const char* model;
        // No value means that no Core ML model is chosen. It is written for each row, so a choice
        // made by one row does not carry over to the next.
        std::optional<QString> coreML;
        Kind kind;
        std::optional<QString> expectedModel;
        qint64 expectedSize;
    };
    // The last two rows differ only in kind. With "ggml-large" and "openai_whisper-small", the
    // file project links the large model but stores the small size, while the stream project
    // stores the large size. An unfinished or unknown key leaves the link empty and the size at 0.
    const Case cases[] = {
        {"ggml-base", std::nullopt, file, QStringLiteral("ggml-base"), storedCode(ModelSize::base)},
        {"ggml-small", std::nullopt, file, std::nullopt, 0},
        {"ggml-missing", std::nullopt, url, std::nullopt, 0},
        {"ggml-large", QStringLiteral("openai_whisper-small"), file, QStringLiteral("ggml-large"),
         storedCode(ModelSize::small)},
        {"ggml-large", QStringLiteral("openai_whisper-small"), stream, QStringLiteral("ggml-large"),
         storedCode(ModelSize::large)},
    };
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>(QString::fromLatin1(c.model)));
        SettingsStore::write(SettingsKey::latest_use_model_wk, c.coreML);
        const RProject p = insert(c.kind);
        EXPECT_EQ(p.model.key<RModel>(), c.expectedModel) << c.model;
        EXPECT_EQ(p.mSize, c.expectedSize) << c.model;
    }
}

// Covers the fields that describe where the media comes from, which differ by kind: a file has a
// location and a size, a stream has only a name, and a url project keeps the address in url and
// leaves fileUrl empty.
TEST_F(DBServiceTest, SourceFieldsPerKind) {
    // A real file is needed here because the insert takes the size from disk; the 1234 bytes
    // written below are the fileSize expected later. It is closed before the insert so that
    // buffered bytes have been written out.
    QFile media(m_dir.filePath(QStringLiteral("talk.wav")));
    ASSERT_TRUE(media.open(QIODevice::WriteOnly));
    media.write(QByteArray(1234, 'x'));
    media.close();

    RProjectApppendParam params;
    params.fromSid = 42;
    params.fromPid = QStringLiteral("rec-project");
    params.isFromMonitor = true;
    const RProject f = ProjectDBHelper::insertFileProject({}, QUrl::fromLocalFile(media.fileName()), params);
    EXPECT_EQ(f.fileName, QStringLiteral("talk.wav"));
    // The location is stored as a fully encoded URL string, not as a plain path, so characters
    // that need escaping are kept in percent form.
    EXPECT_EQ(f.fileUrl, QUrl::fromLocalFile(media.fileName()).toString(QUrl::FullyEncoded));
    EXPECT_EQ(f.fileSize, 1234);
    EXPECT_EQ(f.fromSid, 42);
    EXPECT_EQ(f.fromPid, QStringLiteral("rec-project"));
    EXPECT_TRUE(f.fromMonitor);
    EXPECT_EQ(f.fileKind, ProjectFileKind::file);
    EXPECT_EQ(f.state, ProjectState::inited);
    EXPECT_EQ(f.type, ProjectType::user);
    // The id begins with the local date in eight digits, for example 20260307 for 7 March 2026.
    EXPECT_TRUE(f.projectId.startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));

    // An empty name is replaced by a generated one; the check asks only that it is not empty, so
    // the wording may change.
    const RProject s = ProjectDBHelper::insertStreamProject({}, QString());
    EXPECT_FALSE(s.fileName.isEmpty());
    EXPECT_EQ(s.fileKind, ProjectFileKind::stream);
    EXPECT_TRUE(s.fileUrl.isEmpty());
    EXPECT_EQ(s.fileSize, 0);

    const RProject u = ProjectDBHelper::insertURLProject({}, QUrl(QStringLiteral("https://www.example.com/watch?v=1")),
                                                         std::nullopt, QString());
    EXPECT_EQ(u.fileName, QStringLiteral("example.com/watch?v=1"));
    EXPECT_EQ(u.url, QStringLiteral("https://www.example.com/watch?v=1"));
    EXPECT_TRUE(u.fileUrl.isEmpty());
    EXPECT_EQ(u.fileKind, ProjectFileKind::url);
    // The empty string passed as the last argument is stored as no selection, so readers can test
    // for the absence of a value alone.
    EXPECT_EQ(u.urlPrefixSelect, std::nullopt);
    const RProject named = ProjectDBHelper::insertURLProject({}, QUrl(QStringLiteral("https://example.com/v")),
                                                             QStringLiteral("A talk"), QStringLiteral("720p"));
    EXPECT_EQ(named.fileName, QStringLiteral("A talk"));
    EXPECT_EQ(named.urlPrefixSelect, QStringLiteral("720p"));
}

// The same stored language gives two results: a stream project turns "autoDetect" into "auto",
// while a file project keeps it as written.
TEST_F(DBServiceTest, LiveProjectNeverKeepsAutoDetect) {
    SettingsStore::write(SettingsKey::latest_use_lang, QStringLiteral("autoDetect"));
    EXPECT_EQ(ProjectDBHelper::insertStreamProject({}, QStringLiteral("x")).lang, QStringLiteral("auto"));
    EXPECT_EQ(ProjectDBHelper::insertFileProject({}, QUrl::fromLocalFile(QStringLiteral("/a.wav"))).lang,
              QStringLiteral("autoDetect"));
}

// Runs several inserts against one set of services and changes the selected group between them, so
// the order of the steps is part of the test. The applied list records which preset each insert
// picked.
TEST_F(DBServiceTest, PresetPrecedenceGroupAndSourceSettings) {
    RProjectPreset own;
    own.presetId = QStringLiteral("own");
    add(own);
    RProjectPreset groupPreset;
    groupPreset.presetId = QStringLiteral("group");
    add(groupPreset);
    RProjectPreset latest;
    latest.presetId = QStringLiteral("latest");
    add(latest);
    // The fallback preset is stored by id, so its record must have been added for the insert to
    // find it.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QStringLiteral("latest"));
    RProjectGroup group;
    group.groupId = QStringLiteral("g1");
    group.preset = Link<RProjectPreset>::to(groupPreset);
    group.saveToFolder = QStringLiteral("/downloads/group");
    group.subFolderType = RSaveToSubFolderType::yyyy_mm;
    add(group);

    QStringList applied;
    ProjectDBHelper::NewProjectServices services;
    // Leaves a trace in two places: the list shows which preset was picked, and the language shows
    // whether a later step overwrote it. It changes the stored record by id in its own write, so
    // the project must already be in the store when this is called.
    services.applyPreset = [&](const RProjectPreset& preset, const QString& projectId) {
        applied.append(preset.presetId);
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { p.lang = preset.presetId; }); });
    };
    // Copies only the language, which is the same field the preset callback writes, so the final
    // value tells which of the two ran last.
    services.copySettings = [](const RProject& from, RProject& to) { to.lang = from.lang; };
    std::optional<RProjectGroup> selected;
    // Captures the variable by reference, so assigning or resetting selected below takes effect at
    // the next insert without building new services.
    services.selectedGroup = [&] { return selected; };
    QStringList noted;
    services.noteProjectAdded = [&](const QString&, const QString& groupId) { noted.append(groupId); };

    // No group: the latest preset.
    ProjectDBHelper::insertStreamProject(services, QStringLiteral("live"));
    // A group: its preset, its download folder; the project joins it.
    selected = group;
    // Inserted while the group is selected, so the result can be checked for the link, the group's
    // preset and its dated download folder together.
    const RProject web = ProjectDBHelper::insertURLProject(services, QUrl(QStringLiteral("https://example.com/v")));
    EXPECT_EQ(web.group.key<RProjectGroup>(), QStringLiteral("g1"));
    EXPECT_TRUE(noted.isEmpty()); // the group's bookkeeping runs after the insert has returned
    // Runs the queued bookkeeping. The list then holds exactly one entry, so the earlier insert
    // without a group has reported nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(noted, QStringList{"g1"});
    EXPECT_EQ(web.urlSaveFolder, ProjectDBHelper::datedSaveFolder(QStringLiteral("/downloads/group"),
                                                                  RSaveToSubFolderType::yyyy_mm, QDate::currentDate()));
    // The file's own preset wins over the group's; the source project's settings win over both.
    RProjectApppendParam params;
    // Both the group and the latest preset are still available at this point, which makes this a
    // test of precedence and not merely of the preset being used.
    params.preset = own;
    RProject source;
    source.projectId = QStringLiteral("source");
    source.fileName = QStringLiteral("source.mp4");
    source.lang = QStringLiteral("source-lang");
    const RProject copy =
        ProjectDBHelper::insertFileProject(services, QUrl::fromLocalFile(QStringLiteral("/a.wav")), params, source);
    // One entry per insert: "latest" without a group, "group" with one, "own" when the file brings
    // its preset. Lower choices are skipped, not applied first and then overwritten.
    EXPECT_EQ(applied, (QStringList{"latest", "group", "own"}));
    // The callback for the "own" preset had set the language to "own", so this value shows that
    // the source settings are copied after the preset. The source's file name likewise replaces
    // "a.wav".
    EXPECT_EQ(copy.lang, QStringLiteral("source-lang"));
    EXPECT_EQ(copy.fileName, QStringLiteral("source.mp4"));

    // No group and no stored preset: nothing is applied.
    selected.reset();
    // Both sources must be cleared, since with only the group reset the insert would fall back to
    // the latest preset again.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QString());
    applied.clear();
    ProjectDBHelper::insertFileProject(services, QUrl::fromLocalFile(QStringLiteral("/b.wav")));
    EXPECT_TRUE(applied.isEmpty());
}

TEST_F(DBServiceTest, DatedSaveFolderPerSubFolderType) {
    // A month and a day below ten show the zero padding: 3 becomes "03" and 7 becomes "07".
    const QDate day(2026, 3, 7);
    // An underscore in the type name starts a new folder level, while parts written together are
    // joined by hyphens: yyyyMMdd gives the single folder "2026-03-07" and yyyyMM_dd gives
    // "2026-03" with "07" inside it.
    const std::pair<RSaveToSubFolderType, const char*> cases[] = {
        {RSaveToSubFolderType::none, "/d"},
        {RSaveToSubFolderType::mm, "/d/03"},
        {RSaveToSubFolderType::mm_dd, "/d/03/07"},
        {RSaveToSubFolderType::yyyyMMdd, "/d/2026-03-07"},
        {RSaveToSubFolderType::yyyyMM_dd, "/d/2026-03/07"},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(ProjectDBHelper::datedSaveFolder(QStringLiteral("/d"), type, day), QString::fromUtf8(expected));
}

// The system locale is read once per process, so the check runs again in a
// child process whose locale writes Arabic-Indic digits.
TEST_F(DBServiceTest, DatedSaveFolderKeepsAsciiDigitsInEverySystemLocale) {
    // The variable is set only for the child started below, so its presence tells the two roles of
    // this test apart.
    if (qEnvironmentVariableIsSet("QUILLON_ARABIC_LOCALE_CHILD")) {
        // Proves that the child really runs with Arabic-Indic digits; under another locale the
        // folder check would pass without testing anything.
        ASSERT_EQ(QLocale::system().zeroDigit(), QStringLiteral("\u0660"));
        EXPECT_EQ(
            ProjectDBHelper::datedSaveFolder(QStringLiteral("/d"), RSaveToSubFolderType::yyyy_mm_dd, QDate(2026, 3, 7)),
            QStringLiteral("/d/2026/03/07"));
        // Ends the child's role here, so that it does not start a child of its own.
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the other LC_ variables, so the locale of the machine
    // running the test does not matter.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ar_EG.UTF-8"));
    environment.insert(QStringLiteral("QUILLON_ARABIC_LOCALE_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Joins standard error to standard output, so the failure messages below show everything the
    // child printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again, limited to this one test. The filter repeats the test's
    // name as text and must be changed along with it.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DBServiceTest.DatedSaveFolderKeepsAsciiDigitsInEverySystemLocale")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough: a filter that matches no test also ends with 0, so the
    // output must say that one test passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(DBServiceTest, ProjectListsLeaveOutDeletedSystemAndTemporaryProjects) {
    RProjectGroup g;
    g.groupId = QStringLiteral("g");
    add(g);
    struct Seed {
        const char* id;
        ProjectState state;
        ProjectType type;
        ProjectFileKind kind;
        bool marked;
        bool grouped;
    };
    // Each hidden row has one reason to be left out: the deleted state, the system type or the tmp
    // type. "g-live-deleted" is also marked and live, so it would appear in both stream lists if
    // they ignored the state.
    const Seed seeds[] = {
        {"a-user", ProjectState::finished, ProjectType::user, ProjectFileKind::file, false, false},
        {"b-grouped", ProjectState::inited, ProjectType::user, ProjectFileKind::file, false, true},
        {"c-deleted", ProjectState::deleted, ProjectType::user, ProjectFileKind::file, false, false},
        {"sys.compile", ProjectState::inited, ProjectType::system, ProjectFileKind::file, false, false},
        {"d-tmp", ProjectState::inited, ProjectType::tmp, ProjectFileKind::url, false, false},
        {"e-live", ProjectState::inited, ProjectType::user, ProjectFileKind::stream, true, false},
        {"f-live", ProjectState::inited, ProjectType::user, ProjectFileKind::stream, false, false},
        {"g-live-deleted", ProjectState::deleted, ProjectType::user, ProjectFileKind::stream, true, false},
    };
    QDateTime created = QDateTime::currentDateTime().addDays(-1);
    for (const Seed& s : seeds) {
        RProject p;
        p.projectId = QString::fromLatin1(s.id);
        p.state = s.state;
        p.type = s.type;
        p.fileKind = s.kind;
        p.marked = s.marked;
        // Moves the shared time on by a minute for each row, so no two projects have the same
        // creation time. The visible ids are also in alphabetical order.
        p.createTime = created = created.addSecs(60);
        if (s.grouped)
            p.group = Link<RProjectGroup>::to(g);
        add(p);
    }
    auto ids = [](const QList<RProject>& list) {
        QStringList out;
        for (const auto& p : list)
            out.append(p.projectId);
        return out;
    };
    EXPECT_EQ(ids(ProjectDBHelper::allProjects()), (QStringList{"a-user", "b-grouped", "e-live", "f-live"}));
    EXPECT_EQ(ids(ProjectDBHelper::projects(g)), (QStringList{"b-grouped"}));
    // No group means the projects that belong to none, not all projects, so "b-grouped" is missing
    // here although allProjects returns it.
    EXPECT_EQ(ids(ProjectDBHelper::projects(std::nullopt)), (QStringList{"a-user", "e-live", "f-live"}));
    EXPECT_EQ(ids(ProjectDBHelper::streamProjects()), (QStringList{"e-live", "f-live"}));
    EXPECT_EQ(ids(ProjectDBHelper::markedStreamProjects()), (QStringList{"e-live"}));
}

// The result must be usable as a single folder or file name, so path separators and control
// characters become underscores and outer spaces are trimmed.
TEST(ProjectNameFileComponent, CleansANameIntoOnePathComponent) {
    // Dots are harmless inside a longer name and stay, as in ".._.._etc_passwd", but a name that
    // is only "." or ".." would point to a directory and becomes "project", as does an empty one.
    // Other characters such as "?" and the long dash are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"example.com/watch?v=1", "example.com_watch?v=1"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b", "a_b"},
        {"tab\there", "tab_here"},
        {"  Meeting  ", "Meeting"},
        {"..", "project"},
        {".", "project"},
        {"", "project"},
        {"Zoom — Call", "Zoom — Call"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(projectNameFileComponent(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
    // Long names are cut to 200 QChar units, so 300 letters come back as 200.
    EXPECT_EQ(projectNameFileComponent(QString(300, u'x')).size(), 200);
}
