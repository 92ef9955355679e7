// SPDX-License-Identifier: GPL-3.0-or-later
// The batch model change over a database built in the test: the copy of the
// first project's settings, the classification of the selection, the format
// and subtitle-language choice by keyword and the download of the selection
// through a fake downloader.
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "batch/BatchSetModelVM.h"
#include "batch/BatchSettingsFields.h"
#include "data/RMediaFormat.h"
#include "data/RModel.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"

#include <QSet>

#include <string_view>
#include <type_traits>

namespace {

// Primary template answers false; the partial specialization below answers true for std::optional,
// so perturb can choose its optional branch at compile time.
template <class T> struct IsOptionalValue : std::false_type {};
template <class T> struct IsOptionalValue<std::optional<T>> : std::true_type {};

// A value of the field's type that differs for k = 1 and k = 2 (and from the
// defaults); links and lists of links are left to the test.
template <class T> void perturb(T& value, int k) {
    // bool has to be tested before the integral branch, because it is an integral type itself:
    // 1001 and 1002 would both become true and the two values would not differ. The chain has no
    // final else, so a type without a branch compiles and keeps its value. A new field type needs
    // a branch here, or the copy test cannot see a wrong copy of it.
    if constexpr (std::is_same_v<T, bool>)
        value = k % 2 == 1;
    else if constexpr (std::is_integral_v<T>)
        value = T(1000 + k);
    else if constexpr (std::is_floating_point_v<T>)
        value = T(0.5 + k);
    else if constexpr (std::is_same_v<T, QString>)
        value = QStringLiteral("value-%1").arg(k);
    else if constexpr (std::is_same_v<T, QDateTime>)
        value = QDateTime(QDate(2025, 1, k), QTime(8, 0));
    else if constexpr (PersistedEnum<T>) {
        // The modulo keeps the index in range and still separates the two values: with two cases k
        // = 1 takes index 1 and k = 2 wraps to index 0, with three cases they take 1 and 2.
        const auto cases = allCases<T>();
        value = cases[std::size_t(k) % cases.size()];
    } else if constexpr (IsOptionalValue<T>::value) {
        // The contained value goes through the same chain, so an optional number or enum needs no
        // branch of its own. The assignment also makes an empty optional hold a value.
        typename T::value_type inner{};
        perturb(inner, k);
        value = inner;
    } else if constexpr (std::is_same_v<T, QList<double>>)
        value = {double(k)};
}

// Every field but the key and the links takes the k-th different value.
void perturbAll(RProject& p, int k) {
    // The visitor hands over a name and a member pointer whose type changes from field to field,
    // hence the auto parameter. A field added to the record is perturbed without a change here.
    // The key is skipped because the tests find the stored record by it afterwards.
    RProject::visitFields([&](const char* name, auto member) {
        if (std::string_view(name) != "projectId")
            perturb(p.*member, k);
    });
}

// Tells which side of the copy a field is on: a listed one must end up with the template's value,
// any other must keep the project's own.
bool listed(const char* name) {
    // The set is built on the first call and then reused, since the copy test asks for nearly
    // every field of every target.
    static const QSet<QString> names = [] {
        const QStringList all = BatchSettingsFields::names();
        return QSet<QString>(all.begin(), all.end());
    }();
    return names.contains(QString::fromLatin1(name));
}

// Fixture for the tests that need stored records. Its helpers write straight to the object store,
// and a test builds its view model from the copies that addProject or stored() return, then reads
// the store again to see the effect.
class BatchSetModelTest : public EditorTest {
protected:
    // The models and presets must be stored before a test links to them: the copy takes a target's
    // size class from the linked model's record, so "m-medium" has to lead to ModelSize::medium.
    BatchSetModelTest() {
        ObjectStore::write([&](WriteTxn& t) {
            const std::pair<const char*, ModelSize> models[] = {{"m-medium", ModelSize::medium},
                                                                {"m-small", ModelSize::small}};
            for (const auto& [key, size] : models) {
                RModel m;
                m.modelKey = QString::fromLatin1(key);
                m.mSize = size;
                t.add(m);
            }
            // Only the key is set; two presets exist so that template and targets can start with
            // different links.
            for (const char* id : {"preset-a", "preset-b"}) {
                RProjectPreset preset;
                preset.presetId = QString::fromLatin1(id);
                t.add(preset);
            }
        });
    }

    // Returns a copy, so a record kept from before an action can be compared with the one after
    // it. The id must be stored, because the lookup result is dereferenced unchecked.
    static RProject stored(const QString& id) { return *ObjectStore::object<RProject>(id); }

    // A project of the kind, with a latest task when asked.
    RProject addProject(const QString& id, ProjectFileKind kind = ProjectFileKind::file, bool withTask = false,
                        URLProjectState urlState = URLProjectState::inited) {
        RProject p;
        p.projectId = id;
        p.fileKind = kind;
        p.urlState = urlState;
        // The task and the project that links to it are added in one transaction. The project is
        // captured by reference, so the link set here is in the stored record and in the returned
        // one alike.
        ObjectStore::write([&](WriteTxn& t) {
            if (withTask) {
                RTask task;
                // Tests rely on this naming: project "a" gets the task "a-task", which they read
                // back by that id.
                task.taskId = id + QStringLiteral("-task");
                task.project = Link<RProject>(id);
                // Recognizable old values, so a test can tell whether the copy rewrote the task's
                // model and language.
                task.modelKey = QStringLiteral("old-model");
                task.lang = QStringLiteral("old-lang");
                p.latestTask = Link<RTask>(task.taskId);
                t.add(task);
            }
            t.add(p);
        });
        return p;
    }

    void addFormat(const QString& projectId, const QString& downId, const QString& note, const QString& ext,
                   YTFormatType type = YTFormatType::videoWithAudio) {
        RMediaFormat f;
        // The key joins project and download id, as in "u1---137", so two projects can each hold a
        // format with the same download id.
        f.id = projectId + QStringLiteral("---") + downId;
        f.projectId = projectId;
        f.downId = downId;
        f.formatNote = note;
        f.ext = ext;
        f.formatType = type;
        // Each format is added in a transaction of its own, so the order of the calls is the order
        // of insertion, on which the first-match test depends.
        ObjectStore::write([&](WriteTxn& t) { t.add(f); });
    }

    // Changes the stored record only. A copy taken earlier goes stale, so tests call stored()
    // again before they build a view model from it.
    static void edit(const QString& id, const std::function<void(RProject&)>& change) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, change); });
    }
};

TEST(BatchSettingsFields, TheListNamesEachCopiedFieldOnceInWritingOrder) {
    const QStringList names = BatchSettingsFields::names();
    // The fixed count makes the test fail as soon as a field joins or leaves the list, so what is
    // copied cannot change unnoticed.
    EXPECT_EQ(names.size(), 83);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.mid(0, 4), QStringList({"model", "modelWK", "lang", "mSize"}));
    EXPECT_EQ(names.last(), "preset");
    // Fields that remain each project's own, among them its state, its kind, its group and the
    // link to its latest task. Copying latestTask, for one, would make a target point at the
    // template's task.
    for (const char* kept : {"cjkRemoveTrailingComma",
                             "cjkRemoveTrailingPeriod",
                             "cjkMoreBreaks",
                             "wkAudioEncoder",
                             "wkTextDecoder",
                             "wkPromptPrefill",
                             "wkCachePrefill",
                             "wkWorkers",
                             "wkStartTemperature",
                             "wkMaxFallbackCount",
                             "wkCompressionCheckTokens",
                             "wkMaxTokensPerLoop",
                             "preprocessVAD",
                             "preprocessDenoise",
                             "pyannote",
                             "priority",
                             "chunkT0",
                             "chunkT1",
                             "state",
                             "urlState",
                             "fileKind",
                             "group",
                             "latestTask"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(kept))) << kept;
}

// Every field of the targets is either the template's (listed) or its own
// (not listed); mSize follows the template's model; the template is not written.
TEST_F(BatchSetModelTest, TheCopyWritesTheListedFieldsAndNothingElse) {
    // "t" and "a" have a task and "b" has none, so the copy is tried both with a task to update
    // and without one.
    RProject templ = addProject(QStringLiteral("t"), ProjectFileKind::file, true);
    addProject(QStringLiteral("a"), ProjectFileKind::file, true);
    addProject(QStringLiteral("b"));
    edit(QStringLiteral("t"), [](RProject& p) {
        // The task link is saved and put back around the perturbation, so the project still leads
        // to its own task whatever perturb does to a link.
        const Link<RTask> task = p.latestTask;
        perturbAll(p, 1);
        p.latestTask = task;
        // Links have no branch in perturb, so the model and the preset are set by hand to records
        // the fixture stored.
        p.model = Link<RModel>(QStringLiteral("m-medium"));
        p.preset = Link<RProjectPreset>(QStringLiteral("preset-a"));
        p.mSize = 1; // its own size class never reaches the others
    });
    // The targets take the second set of values and the other model and preset, so template and
    // target disagree before the copy.
    for (const char* id : {"a", "b"})
        edit(QString::fromLatin1(id), [](RProject& p) {
            const Link<RTask> task = p.latestTask;
            perturbAll(p, 2);
            p.latestTask = task;
            p.model = Link<RModel>(QStringLiteral("m-small"));
            p.preset = Link<RProjectPreset>(QStringLiteral("preset-b"));
        });
    // Read again after the edits: the copy from addProject still has the values from before them,
    // and the view model works from the records it is given.
    templ = stored(QStringLiteral("t"));
    const RTask templateTask = *ObjectStore::object<RTask>(QStringLiteral("t-task"));
    const RProject beforeA = stored(QStringLiteral("a"));
    const RProject beforeB = stored(QStringLiteral("b"));
    const RTask taskBefore = *ObjectStore::object<RTask>(QStringLiteral("a-task"));

    // The values differ before the copy, so a field copied or left wrongly shows.
    ASSERT_NE(templ.prompt, beforeA.prompt);
    // cjkMoreBreaks is one of the fields left off the list, so the precondition covers the side
    // that must stay unchanged too. ASSERT ends the test here, since the comparisons below prove
    // nothing between equal values.
    ASSERT_NE(templ.cjkMoreBreaks, beforeA.cjkMoreBreaks);
    ASSERT_NE(templ.recordAccuracy, beforeA.recordAccuracy);

    // The position in the list decides the roles: the first project is the template, those after
    // it are the targets.
    BatchSetModelVM vm({templ, beforeA, beforeB});
    vm.applyToOthers();

    EXPECT_EQ(stored(QStringLiteral("t")), templ);
    EXPECT_EQ(*ObjectStore::object<RTask>(QStringLiteral("t-task")), templateTask);
    for (const RProject& before : {beforeA, beforeB}) {
        const RProject after = stored(before.projectId);
        RProject::visitFields([&](const char* name, auto member) {
            // mSize is on the list, yet it has to be tested before the general rule. The template
            // stores 1 itself while its model is medium, and the targets must get the code of
            // medium.
            if (std::string_view(name) == "mSize")
                EXPECT_EQ(after.mSize, storedCode(ModelSize::medium)) << before.projectId.toStdString();
            else if (listed(name))
                EXPECT_TRUE(after.*member == templ.*member) << name << " of " << before.projectId.toStdString();
            else
                EXPECT_TRUE(after.*member == before.*member) << name << " of " << before.projectId.toStdString();
        });
    }
    // The expectation starts from the task as it was and changes two fields, so comparing whole
    // records also shows that the copy touched nothing else in the task.
    RTask expected = taskBefore;
    expected.modelKey = QStringLiteral("m-medium");
    expected.lang = templ.lang;
    EXPECT_EQ(*ObjectStore::object<RTask>(QStringLiteral("a-task")), expected);

    // A second application changes nothing more.
    const RProject onceA = stored(QStringLiteral("a"));
    // The targets already hold the template's values by now, so a second pass has to leave the
    // record equal in every field.
    vm.applyToOthers();
    EXPECT_EQ(stored(QStringLiteral("a")), onceA);
}

// The null model link is copied like any other value and clears the target's "m-small". Without a
// model to read a size from, the result is tiny, neither the template's 3 nor the target's 2. The
// task's "old-model" gives way to an empty key, while the language "de" is still copied.
TEST_F(BatchSetModelTest, ATemplateWithoutAModelGivesNoModelSizeTinyAndAnEmptyTaskModel) {
    addProject(QStringLiteral("t"));
    addProject(QStringLiteral("a"), ProjectFileKind::file, true);
    edit(QStringLiteral("t"), [](RProject& p) {
        p.lang = QStringLiteral("de");
        p.mSize = 3;
    });
    edit(QStringLiteral("a"), [](RProject& p) {
        p.model = Link<RModel>(QStringLiteral("m-small"));
        p.mSize = 2;
    });
    BatchSetModelVM vm({stored(QStringLiteral("t")), stored(QStringLiteral("a"))});
    vm.applyToOthers();
    const RProject a = stored(QStringLiteral("a"));
    EXPECT_TRUE(a.model.isNull());
    EXPECT_EQ(a.mSize, storedCode(ModelSize::tiny));
    const RTask task = *ObjectStore::object<RTask>(QStringLiteral("a-task"));
    EXPECT_EQ(task.modelKey, QString());
    EXPECT_EQ(task.lang, "de");
}

TEST_F(BatchSetModelTest, OneProjectOrNoneChangesNothing) {
    addProject(QStringLiteral("t"));
    const RProject before = stored(QStringLiteral("t"));
    // With one project there is a template but no target, so its record must come out unchanged.
    BatchSetModelVM(QList<RProject>{before}).applyToOthers();
    EXPECT_EQ(stored(QStringLiteral("t")), before);
    BatchSetModelVM empty(QList<RProject>{});
    EXPECT_FALSE(empty.projectFirst());
    // There is nothing to compare after this call; the test only needs it to return with no first
    // project present.
    empty.applyToOthers();
}

TEST_F(BatchSetModelTest, TheFourFlagsFollowTheKindsOfTheSelection) {
    using K = ProjectFileKind;
    using U = URLProjectState;
    const RProject file = addProject(QStringLiteral("file"));
    const RProject url = addProject(QStringLiteral("url"), K::url);
    const RProject urlDone = addProject(QStringLiteral("url-done"), K::url, false, U::downloaded);
    const RProject stream = addProject(QStringLiteral("stream"), K::stream);
    // A subtitle project without an import task, the counterpart to the ones that importing()
    // builds.
    const RProject srtNoTask = addProject(QStringLiteral("srt-none"), K::srt);
    // Adds a project and then, in a second transaction, an import task with the given engine. The
    // link is set on p before the update, so the returned copy carries it as well, and that copy
    // is what the classification receives.
    const auto importing = [&](const QString& id, K kind, TranscribeEngine engine) {
        RProject p = addProject(id, kind);
        ObjectStore::write([&](WriteTxn& t) {
            RTask task;
            task.taskId = id + QStringLiteral("-import");
            task.engine = engine;
            t.add(task);
            p.latestImportedSubTask = Link<RTask>(task.taskId);
            t.update(p);
        });
        return p;
    };
    const RProject srt = importing(QStringLiteral("srt"), K::srt, TranscribeEngine::importFromMedia);
    const RProject fcp = importing(QStringLiteral("fcp"), K::fcpxml, TranscribeEngine::importFromMedia);
    const RProject srtOther = importing(QStringLiteral("srt-other"), K::srt, TranscribeEngine::localWhisper);

    // For an empty selection the three "all" flags are true, as no project contradicts them, while
    // the undownloaded flag needs an actual project and is false. In the mixed row one url is not
    // downloaded, but the flag stays false because the selection is not all urls. The last two
    // rows show that an import flag needs a task, and one made by importFromMedia.
    const struct {
        const char* name;
        QList<RProject> projects;
        bool importMedia, urls, undownloaded, streams;
    } cases[] = {
        {"empty", {}, true, true, false, true},
        {"mixed", {stream, file, url}, false, false, false, false},
        {"all url, one not downloaded", {urlDone, url}, false, true, true, false},
        {"all url, downloaded", {urlDone, urlDone}, false, true, false, false},
        {"all stream", {stream, stream}, false, false, false, true},
        {"imported subtitles", {srt, fcp}, true, false, false, false},
        {"one without its import task", {srt, srtNoTask}, false, false, false, false},
        {"one imported by another engine", {srt, srtOther}, false, false, false, false},
    };
    for (const auto& c : cases) {
        const BatchSelectionKind kind = BatchSelectionKind::of(c.projects);
        EXPECT_EQ(kind.isAllImportMedia, c.importMedia) << c.name;
        EXPECT_EQ(kind.isAllUrls, c.urls) << c.name;
        EXPECT_EQ(kind.isAllUrlsHasUnDownladed, c.undownloaded) << c.name;
        EXPECT_EQ(kind.isAllStreamProject, c.streams) << c.name;
    }
}

TEST_F(BatchSetModelTest, TheKeywordPicksTheFirstFormatWhoseLabelHoldsIt) {
    // "720p" occurs in two labels, and 247 is added before 22, so the result shows which of
    // several matches wins.
    const RProject p = addProject(QStringLiteral("u"), ProjectFileKind::url);
    addFormat(p.projectId, QStringLiteral("137"), QStringLiteral("1080p"), QStringLiteral("mp4"));
    addFormat(p.projectId, QStringLiteral("247"), QStringLiteral("720p"), QStringLiteral("webm"));
    addFormat(p.projectId, QStringLiteral("22"), QStringLiteral("720p"), QStringLiteral("mp4"));
    addFormat(p.projectId, QStringLiteral("140"), QStringLiteral("medium"), QStringLiteral("m4a"), YTFormatType::audio);
    // The search is for a case-sensitive substring of the whole label: "720P" finds nothing, and
    // "0p m" matches across the space in "1080p mp4". An empty keyword finds nothing either,
    // although an empty string is contained in every string, so that case needs its own rule.
    const struct {
        const char* keyword;
        const char* downId; // "" for no match
    } cases[] = {
        {"720p", "247"}, {"720P", ""}, {"0p m", "137"}, {"m4a", "140"}, {"", ""}, {"480p", ""},
    };
    for (const auto& c : cases) {
        // No match comes back as an empty result, which is turned into an empty string here to
        // compare with the table.
        const auto found = BatchSetModelVM::matchingFormat(p, QString::fromUtf8(c.keyword));
        EXPECT_EQ(found ? found->downId : QString(), QString::fromUtf8(c.downId)) << c.keyword;
    }
}

TEST_F(BatchSetModelTest, SetUpStoresTheFormatAndTheSubtitleLanguages) {
    // The three projects cover the outcomes: u1 has a video match and two wanted languages, u2 an
    // audio match and no wanted language, and u3 neither formats nor languages.
    addProject(QStringLiteral("u1"), ProjectFileKind::url);
    addProject(QStringLiteral("u2"), ProjectFileKind::url);
    addProject(QStringLiteral("u3"), ProjectFileKind::url);
    addFormat(QStringLiteral("u1"), QStringLiteral("137"), QStringLiteral("1080p"), QStringLiteral("mp4"));
    addFormat(QStringLiteral("u1"), QStringLiteral("247"), QStringLiteral("720p"), QStringLiteral("webm"));
    addFormat(QStringLiteral("u2"), QStringLiteral("140"), QStringLiteral("720p"), QStringLiteral("m4a"),
              YTFormatType::audio);
    edit(QStringLiteral("u1"), [](RProject& p) { p.urlSubLangs = QStringLiteral("ko,ja,en"); });
    edit(QStringLiteral("u2"), [](RProject& p) {
        p.urlSubLangs = QStringLiteral("ja,fr");
        p.urlDownSubLang = QStringLiteral("ja");
    });
    edit(QStringLiteral("u3"), [](RProject& p) {
        p.urlStreamDownId = QStringLiteral("18");
        p.urlStreamDownFormat = QStringLiteral("kept");
    });
    BatchSetModelVM vm({stored(QStringLiteral("u1")), stored(QStringLiteral("u2")), stored(QStringLiteral("u3"))});
    vm.setupURLProjects(); // the defaults: "720p" and "en,ko"

    const RProject u1 = stored(QStringLiteral("u1"));
    // "720p" passes over the 1080p format and stops at 247. The stored description begins with
    // that format's note and extension.
    EXPECT_EQ(u1.urlStreamDownId, "247");
    EXPECT_EQ(u1.urlStreamDownFormat, "720p webm Unknown");
    EXPECT_FALSE(u1.urlAudioOnly);
    // The languages keep the order in which the project offers them: "ko,ja,en" filtered by
    // "en,ko" gives "ko,en", not "en,ko".
    EXPECT_EQ(u1.urlDownSubLang, "ko,en");
    const RProject u2 = stored(QStringLiteral("u2"));
    EXPECT_EQ(u2.urlStreamDownId, "140");
    // Follows from the type of the chosen format, which was added as audio, and not from the
    // keyword.
    EXPECT_TRUE(u2.urlAudioOnly);
    EXPECT_EQ(u2.urlDownSubLang, "ja"); // nothing wanted is offered
    const RProject u3 = stored(QStringLiteral("u3"));
    EXPECT_EQ(u3.urlStreamDownId, "18"); // no formats: its choice stays
    EXPECT_EQ(u3.urlStreamDownFormat, "kept");
    EXPECT_EQ(u3.urlDownSubLang, QString());

    // An empty keyword leaves the formats; the languages still apply.
    SettingsStore::write(SettingsKey::url_prefix_select, QString());
    SettingsStore::write(SettingsKey::sublang_prefix_select, QStringLiteral("ja"));
    // Moves u1 away from the format that "720p" would pick. If the old keyword were still applied,
    // the id would return to 247.
    edit(QStringLiteral("u1"), [](RProject& p) { p.urlStreamDownId = QStringLiteral("137"); });
    vm.setupURLProjects();
    EXPECT_EQ(stored(QStringLiteral("u1")).urlStreamDownId, "137");
    EXPECT_EQ(stored(QStringLiteral("u1")).urlDownSubLang, "ja");
}

TEST(BatchSubtitleLanguages, OfferedEntriesEqualToAWantedOneAreKeptInOfferedOrder) {
    // The comparison is exact: entries are neither trimmed nor matched without regard to case. A
    // wanted language named twice is kept once, because the result is drawn from the offered
    // entries.
    const struct {
        const char* offered;
        const char* wanted;
        QStringList kept;
    } cases[] = {
        {"ko,ja,en", "en,ko", {"ko", "en"}},
        {"en,ko,ja", "en, ko", {"en"}}, // " ko" matches nothing
        {"ja,fr", "en,ko", {}},
        {"EN,ko", "en", {}},
        {"en", "en,en", {"en"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchSetModelVM::keptSubtitleLanguages(QString::fromUtf8(c.offered), QString::fromUtf8(c.wanted)),
                  c.kept)
            << c.offered << " / " << c.wanted;
}

// A downloader that notes what it was asked; a start runs until the test ends.
struct FakeDownloader {
    // Shared by two callbacks of the port: a successful start sets it, and the next question
    // whether a download runs reads it.
    bool running = false;
    // Ids of projects whose start is to be turned down.
    QStringList refuse;
    // Holds every attempt, refused ones included, in the order they were made.
    QStringList started;
    QStringList queued;

    // The callbacks capture this, so the fake has to live as long as the port is in use.
    BatchDownloadPort port() {
        BatchDownloadPort p;
        p.isDownloadRunning = [this] { return running; };
        p.startDownload = [this](const RProject& project) {
            // Noted before the refusal check, so a test can see that a refused project was tried.
            started << project.projectId;
            if (refuse.contains(project.projectId))
                return false;
            // From here on the fake reports a running download, which makes the view model queue
            // the projects that follow.
            running = true;
            return true;
        };
        // Writes through the transaction it is handed instead of opening another, and really
        // changes the stored state, so tests can check the record as well as the list.
        p.markQueued = [this](WriteTxn& t, const QString& projectId) {
            queued << projectId;
            t.modify<RProject>(projectId, [](RProject& stored) { stored.urlState = URLProjectState::queued; });
        };
        return p;
    }
};

TEST_F(BatchSetModelTest, DownloadSkipsWhatIsDownloadedStartsTheFirstAndQueuesTheRest) {
    using U = URLProjectState;
    // One project for each of four states. Only the downloaded one is skipped; an error or a pause
    // does not keep a project from being downloaded again.
    QList<RProject> projects{addProject(QStringLiteral("done"), ProjectFileKind::url, false, U::downloaded),
                             addProject(QStringLiteral("one"), ProjectFileKind::url, false, U::inited),
                             addProject(QStringLiteral("two"), ProjectFileKind::url, false, U::error),
                             addProject(QStringLiteral("three"), ProjectFileKind::url, false, U::pause)};
    // All three runs below use this one view model. The first run leaves "two" and "three" queued
    // in the store, yet the later runs handle them again.
    BatchSetModelVM vm(projects);

    FakeDownloader idle;
    vm.downloadSelected(idle.port());
    // "one" starts and sets the running flag, so "two" and "three" are queued without an attempt.
    EXPECT_EQ(idle.started, QStringList({"one"}));
    EXPECT_EQ(idle.queued, QStringList({"two", "three"}));
    EXPECT_EQ(stored(QStringLiteral("done")).urlState, U::downloaded);
    EXPECT_EQ(stored(QStringLiteral("three")).urlState, U::queued);

    // A refused start leaves the next project to start.
    FakeDownloader refusing;
    refusing.refuse = {QStringLiteral("one")};
    vm.downloadSelected(refusing.port());
    // The refusal of "one" leaves the flag false, so "two" is tried and starts, and only "three"
    // is left to queue. The refused project itself is not queued.
    EXPECT_EQ(refusing.started, QStringList({"one", "two"}));
    EXPECT_EQ(refusing.queued, QStringList({"three"}));

    // While a download runs, every project not downloaded is queued.
    FakeDownloader busy;
    // Set before the call, so the very first project already meets a running download and no start
    // is attempted.
    busy.running = true;
    vm.downloadSelected(busy.port());
    EXPECT_TRUE(busy.started.isEmpty());
    EXPECT_EQ(busy.queued, QStringList({"one", "two", "three"}));
}

} // namespace
