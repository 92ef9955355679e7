// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu of a project: what it holds, the rows it offers, and what
// a choice writes.
#include "../../pipeline/PipelineFixture.h"

#include "data/RModel.h"
#include "media/WavFile.h"
#include "models/LanguageSelection.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "pipeline/AutoLangDetect.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace {

// Fixture for tests that need languages and projects with a task. The constructor stores four
// languages, so they exist before SetUp and the test body run; addProjectWithTask then adds a
// project whose latestTask is linked, and tags turns menu rows into strings that can be compared
// in one step.
class LangSelectorTest : public PipelineTest {
protected:
    LangSelectorTest() {
        ObjectStore::write([](WriteTxn& t) {
            // Counts up in list order, so auto gets 0, en 1, de 2 and zh 3.
            qint64 order = 0;
            for (const char* code : {"auto", "en", "de", "zh"}) {
                RLang lang;
                lang.code = code;
                lang.whisper = true;
                lang.mOrder = order++;
                t.put(lang);
            }
        });
    }
    // A project with a latest task, on the engine given.
    RProject addProjectWithTask(const QString& id, TranscribeEngine engine,
                                const std::function<void(RProject&)>& adjust = {}) {
        // The engine is set first and adjust runs after it, so a test may override any field. An
        // empty adjust is allowed, as it is tested before the call.
        addReadyProject(id, [&](RProject& p) {
            p.engine = engine;
            if (adjust)
                adjust(p);
        });
        // The task id is derived from the project's, so project "p" has the task "p-task", and the
        // tests look it up by that name. Its lang is not set here, which is why an untouched task
        // reads as "".
        RTask t;
        t.taskId = id + "-task";
        t.project = Link<RProject>(id);
        // Task and link go into one transaction, with the task first, so nobody reading the store
        // finds a latestTask that points to a missing record.
        ObjectStore::write([&](WriteTxn& txn) {
            txn.put(t);
            txn.modify<RProject>(id, [&](RProject& p) { p.latestTask = Link<RTask>(t.taskId); });
        });
        // Read back from the store, because the link was added to the stored record and not to a
        // local copy.
        return project(id);
    }
    // Flattens rows to their tags and appends "|" where a divider follows. A row "autoDetect" with
    // a divider after it becomes "autoDetect|", so one list comparison covers order, content and
    // dividers.
    static QStringList tags(const QList<LanguageSelection::Row>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.tag + (r.dividerAfter ? "|" : "");
        return out;
    }
};

TEST_F(LangSelectorTest, TheControlHoldsItsFlagsAndShowsTheProjectsValueOnceShown) {
    const RProject p = addProjectWithTask("p", TranscribeEngine::localWhisper, [](RProject& r) { r.lang = "de"; });
    const LanguageSelection::Flags flags{true, false, true, false};
    ModelLangSelectorNewView view(p.projectId, flags);
    EXPECT_EQ(view.selectedLang(), "auto") << "before its first showing";
    EXPECT_EQ(view.flags(), flags);
    EXPECT_EQ(view.projectId(), "p");
    // Only showing loads the project's "de"; until then the control answers "auto". The task's
    // empty lang afterwards proves that loading is not treated as a choice.
    view.show();
    EXPECT_EQ(view.selectedLang(), "de");
    EXPECT_EQ(task("p-task").lang, "") << "showing writes nothing";

    // The record is changed behind the open control, which follows when the event loop delivers
    // the change, hence the wait instead of a direct check.
    update("p", [](RProject& r) { r.lang = "zh"; });
    ASSERT_TRUE(waitFor([&] { return view.selectedLang() == "zh"; }));
    EXPECT_TRUE(view.labelText().contains("zh"));
}

TEST_F(LangSelectorTest, TheListFollowsTheEngineTheKindAndTheFlags) {
    // One row of the table: the inputs that decide the list, and the tags expected from it in the
    // notation of tags().
    struct Case {
        const char* name;
        TranscribeEngine engine;
        ProjectFileKind kind;
        LanguageSelection::Flags flags;
        QStringList tags;
    };
    const LanguageSelection::Flags plain;
    // Detection is offered for localWhisper and whisperkit with a file or address. Subtitles, live
    // streams and parakeet get no such row, so the divider moves up to "auto". With default flags
    // the apple engine lists the recognizer's locales instead, and the flags can drop the
    // automatic rows or leave "auto" alone.
    const QList<Case> cases{
        {"whisper file",
         TranscribeEngine::localWhisper,
         ProjectFileKind::file,
         plain,
         {"auto", "autoDetect|", "en", "de", "zh"}},
        {"variant address",
         TranscribeEngine::whisperkit,
         ProjectFileKind::url,
         plain,
         {"auto", "autoDetect|", "en", "de", "zh"}},
        {"whisper subtitles", TranscribeEngine::localWhisper, ProjectFileKind::srt, plain, {"auto|", "en", "de", "zh"}},
        {"whisper live", TranscribeEngine::localWhisper, ProjectFileKind::stream, plain, {"auto|", "en", "de", "zh"}},
        {"parakeet file", TranscribeEngine::parakeet, ProjectFileKind::file, plain, {"auto|", "en", "de", "zh"}},
        {"auto hidden",
         TranscribeEngine::localWhisper,
         ProjectFileKind::file,
         {true, true, true, false},
         {"en", "de", "zh"}},
        {"auto only", TranscribeEngine::apple, ProjectFileKind::file, {false, true, true, true}, {"auto"}},
        {"recognizer", TranscribeEngine::apple, ProjectFileKind::file, plain, {"de_DE", "en_US"}},
    };
    // Both lists, languages and locales, are passed for every case, so it is the engine and the
    // flags that pick between them. The project is only a local value here and is not put into the
    // store.
    for (const Case& c : cases) {
        RProject p;
        p.engine = c.engine;
        p.fileKind = c.kind;
        EXPECT_EQ(tags(LanguageSelection::rows(p, c.flags, {"auto", "en", "de", "zh"}, {"de_DE", "en_US"})), c.tags)
            << c.name;
    }
}

TEST_F(LangSelectorTest, AChoiceWritesTheProjectItsTaskAndTheLatestSetting) {
    // Starts at "en" so that "de" is a real change; a choice equal to the stored value would write
    // nothing and the checks below would fail.
    const RProject p = addProjectWithTask("p", TranscribeEngine::localWhisper, [](RProject& r) { r.lang = "en"; });
    QStringList detected;
    ModelLangSelectorNewView::Hooks hooks;
    // Stands in for real detection and only notes which project was asked for, so this test needs
    // no audio and no model.
    hooks.detectLanguage = [&](const RProject& r) { detected << r.projectId; };
    ModelLangSelectorNewView view(p.projectId, {}, hooks);
    view.show();
    // The results are read straight after the call, without waiting: a choice must be written to
    // project, task and setting before choose returns.
    view.choose("de");
    EXPECT_EQ(project("p").lang, "de");
    EXPECT_EQ(task("p-task").lang, "de");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_lang), "de");

    view.choose("autoDetect");
    // Unlike the writes above, the detection request may arrive after choose has returned, so the
    // test waits for it.
    ASSERT_TRUE(waitFor([&] { return !detected.isEmpty(); }));
    EXPECT_EQ(detected, QStringList{"p"});

    // The menu's rows choose the same way.
    QMenu* menu = view.rebuildMenu();
    // Rows are found by the tag in the action's data, which does not depend on how the label is
    // worded. The loop walks a copy of the action list, so a trigger that changes the menu does
    // not disturb it.
    for (QAction* action : menu->actions())
        if (action->data().toString() == "zh")
            action->trigger();
    EXPECT_EQ(project("p").lang, "zh");
    // Runs only when the variable names a file. For "menu.png" the menu is saved there and the
    // control as "menu-button.png"; the path needs ".png" in it, or both images would get the same
    // name.
    if (const QByteArray out = qgetenv("QUILLON_LANGMENU_SHOT"); !out.isEmpty()) {
        QMenu* shown = view.rebuildMenu();
        shown->adjustSize();
        shown->grab().save(QString::fromLocal8Bit(out));
        view.grab().save(QString::fromLocal8Bit(out).replace(".png", "-button.png"));
    }
}

TEST_F(LangSelectorTest, TheRecognizersLocaleSwapsTheTranslationLanguages) {
    // Translation runs from zh to en, so the locale chosen below has the language of the target,
    // not of the source.
    addProjectWithTask("r", TranscribeEngine::apple, [](RProject& p) {
        p.autoTransEngine = TransEngine::appleTranslate;
        p.autoTransFrom = "zh";
        p.autoTransTo = "en";
    });
    // For the apple engine the tag is taken as a locale. It goes to the project's modelApple, the
    // task's modelKeyApple and the remembered setting for the recognizer.
    LanguageSelection::choose("r", "en_US");
    const RProject p = project("r");
    EXPECT_EQ(p.modelApple, "en_US");
    EXPECT_EQ(task("r-task").modelKeyApple, "en_US");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_apple), "en_US");
    // Choosing en_US makes en the spoken language. Keeping the target would mean translating en to
    // en, so the pair is swapped: from zh to en becomes from en to zh.
    EXPECT_EQ(p.autoTransFrom, "en");
    EXPECT_EQ(p.autoTransTo, "zh");
}

TEST_F(LangSelectorTest, TheTranslationSourceFollowsOnlyEnginesThatTakeOne) {
    // The engine and the choice are the inputs; from is the translation source expected
    // afterwards, where every project starts with "fr".
    struct Case {
        TransEngine engine;
        QString chosen;
        QString from;
    };
    // With google a real language replaces the source, so "de" turns "fr" into "de". The tags
    // "auto" and "autoDetect" name no language and leave "fr" alone. With deepl and gpt the source
    // stays at "fr" even for "de".
    const QList<Case> cases{{TransEngine::google, "de", "de"},
                            {TransEngine::google, "auto", "fr"},
                            {TransEngine::google, "autoDetect", "fr"},
                            {TransEngine::deepl, "de", "fr"},
                            {TransEngine::gpt, "de", "fr"}};
    // Gives each case a project of its own, t0 to t4, so that no case sees what an earlier one
    // wrote.
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString("t%1").arg(n++);
        addProjectWithTask(id, TranscribeEngine::localWhisper, [&](RProject& p) {
            p.autoTransEngine = c.engine;
            p.autoTransFrom = "fr";
        });
        LanguageSelection::choose(id, c.chosen);
        EXPECT_EQ(project(id).autoTransFrom, c.from) << int(c.engine) << " " << c.chosen.toStdString();
    }
}

// A choice equal to the project's value writes nothing; a project without a
// task gets only its own field.
TEST_F(LangSelectorTest, OnlyWhatChangesIsWritten) {
    addProjectWithTask("p", TranscribeEngine::localWhisper, [](RProject& r) { r.lang = "en"; });
    // The remembered language is set to a value other than the project's "en". If the choice below
    // wrote anything, "zh" would be overwritten and the last check would show it.
    SettingsStore::write(SettingsKey::latest_use_lang, QStringLiteral("zh"));
    LanguageSelection::choose("p", "en");
    EXPECT_EQ(task("p-task").lang, "");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_lang), "zh");

    // Made without the task that addProjectWithTask would add, so the choice has to cope with an
    // empty latestTask and still store the language.
    addReadyProject("bare", [](RProject& r) { r.lang = "en"; });
    LanguageSelection::choose("bare", "de");
    EXPECT_EQ(project("bare").lang, "de");
}

TEST_F(LangSelectorTest, ASecondLocaleGoesToTheLatestTaskAndIsRemembered) {
    addProjectWithTask("r", TranscribeEngine::apple);
    // Called directly, without a menu or a view, so the writes checked next come from this
    // function alone.
    LanguageSelection::secondLocaleChanged("r", QStringLiteral("zh_CN"));
    EXPECT_EQ(task("r-task").modelKeyAppleLang2, "zh_CN");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_appleLang2), "zh_CN");
    // An empty value is passed on like any other: it clears zh_CN from both the task and the
    // remembered setting instead of leaving the old locale in place.
    LanguageSelection::secondLocaleChanged("r", std::nullopt);
    EXPECT_EQ(task("r-task").modelKeyAppleLang2, std::nullopt);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_appleLang2), std::nullopt);
}

// Changes made elsewhere (a preset, another view) reach every open menu: the
// language for the engines that take one, the locale for the system
// recognizer, whose menu never turns a written language into its locale.
TEST_F(LangSelectorTest, TheMenuFollowsChangesMadeElsewhere) {
    // Each case applies one change to the stored project while a menu is open, then states what
    // the menu shows and what the project and the remembered locale hold.
    struct Case {
        const char* name;
        TranscribeEngine engine;
        std::function<void(RProject&)> change;
        QString shown;
        std::optional<QString> modelApple;
        std::optional<QString> rememberedLocale; // latest_use_model_apple afterwards
        QString autoTransFrom;
    };
    // A marker that is no locale. It is written to the setting before each case, so finding it
    // afterwards proves that nothing wrote there, while an empty setting proves that the clearing
    // was passed on.
    const std::optional<QString> untouched = QStringLiteral("untouched");
    const QList<Case> cases{
        {"whisper: a new language is shown and only the translation source follows", TranscribeEngine::localWhisper,
         [](RProject& p) { p.lang = "zh"; }, "zh", "de_DE", untouched, "zh"},
        {"whisper: a new locale changes nothing", TranscribeEngine::localWhisper,
         [](RProject& p) { p.modelApple = "fr_FR"; }, "en", "fr_FR", untouched, "en"},
        {"recognizer: a new language never becomes the locale", TranscribeEngine::apple,
         [](RProject& p) { p.lang = "zh"; }, "de_DE", "de_DE", untouched, "de"},
        {"recognizer: a new locale is shown and remembered", TranscribeEngine::apple,
         [](RProject& p) { p.modelApple = "fr_FR"; }, "fr_FR", "fr_FR", QString("fr_FR"), "fr"},
        {"recognizer: a cleared locale shows none and stays none", TranscribeEngine::apple,
         [](RProject& p) { p.modelApple = std::nullopt; }, "", std::nullopt, std::nullopt, "de"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString("f%1").arg(n++);
        // All cases start alike: language "en", locale "de_DE". A case can therefore tell which of
        // the two fields the menu followed.
        addProjectWithTask(id, c.engine, [](RProject& p) {
            p.lang = "en";
            p.modelApple = "de_DE";
            p.autoTransEngine = TransEngine::google;
            // No case expects "xx" to survive, so the menu itself must bring the source in line
            // with what it shows: "en" for whisper, "de" from de_DE for the recognizer. In the
            // last case that "de" stays after the locale is cleared.
            p.autoTransFrom = "xx";
            // Matches none of the languages used in the cases, so the swap of source and target
            // cannot come into play here.
            p.autoTransTo = "ja";
        });
        SettingsStore::write(SettingsKey::latest_use_model_apple, untouched);
        ModelLangSelectorNewView view(id, {});
        view.show();
        // Lets work queued by the first showing finish, so that the task's language noted next and
        // the change after it start from a settled state.
        QCoreApplication::processEvents();
        // Noted after showing and before the change, so the comparison at the end covers only what
        // following the change did.
        const QString taskLang = task(id + "-task").lang;
        update(id, c.change);
        // Where the shown value stays the same, as "en" does when only the locale of a whisper
        // project changes, this is true at once and proves little by itself.
        ASSERT_TRUE(waitFor([&] { return view.selectedLang() == c.shown; })) << c.name;
        // Gives the change time to arrive even if the wait above ended immediately; without it the
        // checks that nothing was written could pass too early.
        QCoreApplication::processEvents();
        const RProject p = project(id);
        EXPECT_EQ(p.modelApple, c.modelApple) << c.name;
        EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_apple), c.rememberedLocale) << c.name;
        EXPECT_EQ(p.autoTransFrom, c.autoTransFrom) << c.name;
        EXPECT_EQ(task(id + "-task").lang, taskLang) << c.name << ": following writes no task";
    }
}

TEST_F(LangSelectorTest, ASecondLocaleSetElsewhereReachesTheTaskThroughAnOpenMenu) {
    addProjectWithTask("r", TranscribeEngine::apple, [](RProject& p) { p.modelApple = "en_US"; });
    ModelLangSelectorNewView view("r", {});
    view.show();
    // Only the project record is changed. The open view has to notice it and carry the locale on
    // to the task and the remembered setting.
    update("r", [](RProject& p) { p.modelAppleLang2 = "ja_JP"; });
    ASSERT_TRUE(waitFor([&] { return task("r-task").modelKeyAppleLang2 == std::optional<QString>("ja_JP"); }));
    // Read without another wait, so the setting must be written by the time the task shows the new
    // locale.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_appleLang2), "ja_JP");
    // Clearing takes the same path as setting: the empty value has to reach both places, not be
    // skipped as if nothing had been chosen.
    update("r", [](RProject& p) { p.modelAppleLang2 = std::nullopt; });
    ASSERT_TRUE(waitFor([&] { return !task("r-task").modelKeyAppleLang2; }));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_appleLang2), std::nullopt);
}

TEST_F(LangSelectorTest, ARecognizerProjectWithoutLocaleIsShownWithoutAWrite) {
    // No modelApple is set, while a translation source is. An empty locale must not be copied over
    // "de".
    addProjectWithTask("r", TranscribeEngine::apple, [](RProject& p) {
        p.autoTransEngine = TransEngine::google;
        p.autoTransFrom = "de";
    });
    ModelLangSelectorNewView view("r", {});
    view.show();
    // Any write queued by showing gets its chance to run here, so the unchanged fields below
    // really mean that none was made.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.selectedLang(), "");
    EXPECT_EQ(project("r").modelApple, std::nullopt);
    EXPECT_EQ(project("r").autoTransFrom, "de");
    EXPECT_EQ(view.labelText(), MText::sysUnset());

    // The label is red; the menu keeps its own colours.
    const auto redPixels = [](QWidget& widget) {
        // The widget is rendered into an image and its pixels are counted, which tests the colour
        // as drawn and not just as set.
        const QImage image = widget.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds one for a strong red. Pure red (255, 0, 0) counts, while a light grey such
                // as (200, 200, 200) fails on green and blue, so neutral text and backgrounds are
                // left out.
                red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return red;
    };
    EXPECT_GT(redPixels(view), 0);
    QMenu* menu = view.menu();
    // popup returns at once, where exec would block the test. The menu is then waited for, so that
    // it is really on screen before its pixels are counted.
    menu->popup(view.mapToGlobal(QPoint(0, view.height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, kWindowWaitMs));
    EXPECT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(redPixels(*menu), 0);
    // Checked as well as the pixels, because a red text colour in the palette could go unseen in
    // the rows that happen to be drawn.
    EXPECT_NE(menu->palette().color(QPalette::Text), QColor(Qt::red));
    menu->hide();
}

// A live English recognizer project may listen for an installed Chinese,
// Cantonese, Korean or Japanese locale too; file projects never offer it.
TEST_F(LangSelectorTest, ALiveEnglishRecognizerOffersASecondLocale) {
    // Collects the texts in menu order, so a position in this list can be used to say which rows
    // follow which.
    const auto entries = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << a->text();
        return out;
    };
    const QString enableText = QStringLiteral("2️⃣ ") + Texts::textEnableSecondaryLanguage();
    // The second locale must be enabled in the settings as well; it is switched off again at the
    // end of the test.
    SettingsStore::write(SettingsKey::enable_apple_realtime_lang2, true);
    // With the inner loop this makes four combinations of project kind and availability. Only the
    // live project with the feature available is expected to offer the second locale.
    for (const ProjectFileKind kind : {ProjectFileKind::file, ProjectFileKind::stream}) {
        const QString id = kind == ProjectFileKind::file ? "file" : "live";
        addProjectWithTask(id, TranscribeEngine::apple, [&](RProject& p) {
            p.fileKind = kind;
            p.modelApple = "en_US";
        });
        for (const bool available : {false, true}) {
            ModelLangSelectorNewView::Hooks hooks;
            // Four installed locales, of which only ja_JP and yue_CN qualify as a second one.
            // de_DE and en_US are there to prove that the list is filtered.
            hooks.installedLocales = [] { return QStringList{"de_DE", "en_US", "ja_JP", "yue_CN"}; };
            hooks.secondLocaleAvailable = available;
            ModelLangSelectorNewView view(id, {}, hooks);
            view.show();
            QMenu* menu = view.rebuildMenu();
            const QStringList shown = entries(menu);
            // A file project must show neither entry, whether or not the feature is available, so
            // there is nothing more to try and the loop goes on.
            if (kind == ProjectFileKind::file) {
                EXPECT_FALSE(shown.contains(enableText));
                EXPECT_FALSE(shown.contains(MText::sysNone()));
                continue;
            }
            EXPECT_EQ(shown.contains(enableText), available) << "offered only with live two-locale recognition";
            EXPECT_EQ(shown.contains(MText::sysNone()), available);
            if (!available)
                continue;
            // The second locales are the CJK ones, after "none".
            const qsizetype none = shown.indexOf(MText::sysNone());
            // Takes the two rows right after "none". They must be exactly ja_JP and yue_CN in that
            // order, so a de_DE row in between would fail.
            EXPECT_EQ(shown.mid(none + 1, 2), (QStringList{"ja_JP", "yue_CN"}));
            // The primary rows name the same locales: the second one follows "none".
            QAction* japanese = nullptr;
            // Turns true at the "none" row and stays true, so a ja_JP row among the primary
            // locales above it is passed over.
            bool afterNone = false;
            for (QAction* a : menu->actions()) {
                afterNone = afterNone || a->text() == MText::sysNone();
                if (afterNone && a->text() == "ja_JP")
                    japanese = a;
            }
            ASSERT_NE(japanese, nullptr);
            japanese->trigger();
            // The second locale must not replace the first: en_US stays selected, and the choice
            // goes into modelAppleLang2.
            EXPECT_EQ(view.selectedLang(), "en_US");
            EXPECT_EQ(project(id).modelAppleLang2, "ja_JP");
            // The project is written at once, but the task may be updated later, so only the task
            // is waited for.
            ASSERT_TRUE(
                waitFor([&] { return task(id + "-task").modelKeyAppleLang2 == std::optional<QString>("ja_JP"); }));
            // The menu is rebuilt, so the rows reflect the second locale just stored, and "none"
            // is then triggered to take it back.
            for (QAction* a : view.rebuildMenu()->actions())
                if (a->text() == MText::sysNone())
                    a->trigger();
            EXPECT_EQ(project(id).modelAppleLang2, std::nullopt) << "none is stored as none";
            ASSERT_TRUE(waitFor([&] { return !task(id + "-task").modelKeyAppleLang2; }));
        }
    }
    SettingsStore::write(SettingsKey::enable_apple_realtime_lang2, false);
}

// A downloaded multilingual whisper.cpp model, which detection needs.
class DetectionTest : public LangSelectorTest {
protected:
    // addModel hands back a copy, so the changed language only counts once the model is put into
    // the store again.
    DetectionTest() {
        RModel model = addModel();
        model.lang = ModelLang::multiLang;
        ObjectStore::write([&](WriteTxn& t) { t.put(model); });
    }
};

// A whisper.cpp project whose extracted audio lies in its folder, as the
// extraction leaves it.
RProject addExtractedWhisperProject(const QString& id, ProjectState state) {
    // The project is put together by hand so that each caller can choose its state, including busy
    // ones.
    RProject p;
    p.projectId = id;
    p.fileName = id + ".mp4";
    p.engine = TranscribeEngine::localWhisper;
    p.lang = "en";
    p.state = state;
    p.autoTransEngine = TransEngine::google;
    p.autoTransFrom = "en";
    // Links whichever model is stored first. Without a stored model the project simply stays
    // unlinked, so tests that need detection run on DetectionTest, which adds one.
    if (const auto model = ObjectStore::first<RModel>(Query()))
        p.model = Link<RModel>::to(*model);
    ObjectStore::write([&](WriteTxn& t) { t.put(p); });
    // The optional is read unchecked, so the project must have an audio path by now. Its folder is
    // created next, because the writer needs a place for the file.
    const QString wav = *p.audioWavPath();
    QDir().mkpath(QFileInfo(wav).absolutePath());
    WavWriter writer(wav, 16000, 1);
    // Five seconds at 16000 samples a second, 80000 in all, one channel. The length matters, as a
    // test compares it with what the detector was given.
    const std::vector<int16_t> samples(16000 * 5, 1000);
    writer.append(samples.data(), samples.size());
    writer.finish();
    return p;
}

TEST_F(DetectionTest, ChoosingDetectionDetectsTheExtractedAudioAndShowsWhatWasFound) {
    addExtractedWhisperProject("p", ProjectState::waitExec);
    // Sets the answer the fake detector gives, so the result depends on no real model.
    whisper.guesses = {LanguageGuess{"fr", 0.95f}};
    QList<ProjectState> states;
    // Serves as the context object of the observation below. It is declared after states and is
    // therefore destroyed before the list the callback writes to.
    QObject watcher;
    // Notes the state at each project change. The detecting state is passed through only briefly
    // and would be gone by the time the final result can be read.
    ObjectStore::observe<RProject>(&watcher, [&](const RecordChange&) { states << project("p").state; });

    // The selector as the project's options show it, with the pipeline's detection.
    ModelEngineSelectorView panel("p", *global, {});
    panel.show();
    ASSERT_NE(panel.languageSelector(), nullptr);
    panel.languageSelector()->choose("autoDetect");
    // Detection ends in the background, so the test waits for its result and then reads the record
    // once, for all the checks that follow.
    ASSERT_TRUE(waitFor([&] { return project("p").langDetected.has_value(); }));
    const RProject p = project("p");
    EXPECT_EQ(p.langDetected, "fr");
    // The choice and the finding are kept apart: lang stays "autoDetect" while langDetected holds
    // "fr". The translation source takes the language found, so "en" becomes "fr".
    EXPECT_EQ(p.lang, "autoDetect");
    EXPECT_EQ(p.autoTransFrom, "fr");
    EXPECT_EQ(p.state, ProjectState::waitExec);
    EXPECT_TRUE(states.contains(ProjectState::audioLangDetecting)) << "marked as detecting meanwhile";
    // A single entry of 80000 shows that the detector ran once and was given the whole five
    // seconds.
    EXPECT_EQ(whisper.detectedSamples(), QList<qsizetype>{16000 * 5});

    // The selector is fetched anew at each try and tested for null, so the wait does not rest on a
    // pointer taken before the detection.
    ASSERT_TRUE(
        waitFor([&] { return panel.languageSelector() && panel.languageSelector()->labelText().contains("fr"); }));
    EXPECT_TRUE(panel.languageSelector()->showsDetectionMark());
    EXPECT_FALSE(panel.languageSelector()->icon().isNull());

    // "Detect now" runs it again from the menu.
    whisper.guesses.append(LanguageGuess{"de", 0.97f}); // the detector answers in turn
    QAction* now = nullptr;
    // Compares only the end of the label, so anything put in front of the text does not matter.
    for (QAction* a : panel.languageSelector()->rebuildMenu()->actions())
        if (a->text().endsWith(Texts::textDetectNow()))
            now = a;
    ASSERT_NE(now, nullptr);
    now->trigger();
    // Waits for the new value itself. langDetected still holds "fr" from the first run, so asking
    // only whether it is set would succeed too soon.
    ASSERT_TRUE(waitFor([&] { return project("p").langDetected == "de"; }));
    EXPECT_EQ(project("p").state, ProjectState::waitExec);
}

TEST_F(DetectionTest, DetectionWaitsForTheAudioAndLeavesBusyProjectsAlone) {
    // detects is the expected return value and also tells whether a language should be found;
    // after is the state the project must end in.
    struct Case {
        const char* name;
        ProjectState state;
        bool withAudio;
        bool detects;
        ProjectState after;
    };
    // Among these cases detection starts only when the audio file is there and the project is
    // waiting or finished. It returns to the state it came from, so a finished project is not
    // queued again. Extracting, running and queued projects keep their state and get no language.
    const QList<Case> cases{
        {"waiting with audio", ProjectState::waitExec, true, true, ProjectState::waitExec},
        {"finished stays finished", ProjectState::finished, true, true, ProjectState::finished},
        {"audio still extracting", ProjectState::audioExtracting, false, false, ProjectState::audioExtracting},
        {"waiting, audio gone", ProjectState::waitExec, false, false, ProjectState::waitExec},
        {"running", ProjectState::running, true, false, ProjectState::running},
        {"queued", ProjectState::queued, true, false, ProjectState::queued},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QString("d%1").arg(n++);
        const RProject p = addExtractedWhisperProject(id, c.state);
        // The helper always writes the audio, so the cases without it have to remove the file
        // again.
        if (!c.withAudio)
            QFile::remove(*p.audioWavPath());
        whisper.guesses.append(LanguageGuess{"it", 0.99f}); // the detector answers in turn
        // The return value says whether detection was started, not whether it has finished; the
        // language arrives later.
        EXPECT_EQ(AutoLangDetect::detectLanguage(id, services), c.detects);
        if (c.detects) {
            // Checked before any events are processed, so the project must be marked as detecting
            // within the call itself.
            EXPECT_EQ(project(id).state, ProjectState::audioLangDetecting);
            ASSERT_TRUE(waitFor([&] { return project(id).langDetected == "it"; }));
        }
        // No extra wait is made, so the old state has to be back by the time the language is
        // visible.
        EXPECT_EQ(project(id).state, c.after);
        EXPECT_EQ(project(id).langDetected.has_value(), c.detects);
    }
}

TEST_F(LangSelectorTest, SwitchesAndButtonsOfAreasNotLentAreLeftOut) {
    addProjectWithTask("p", TranscribeEngine::localWhisper, [](RProject& r) { r.lang = "en"; });
    // Searches by part of the label, so an added symbol does no harm, and returns null when there
    // is no such entry, which the first half of the test expects.
    const auto entry = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text().contains(text))
                return a;
        return nullptr;
    };
    // The three entries that depend on hooks: one for translation, one for the dictionary and one
    // that opens the preferences.
    const QStringList waiting{Texts::textEnableTranslation(), Texts::textEnableDictionary(),
                              Texts::textLanguageSettings()};
    {
        // Without hooks nothing can handle these entries, so they must be absent and not just
        // disabled. The block ends this view before the second one is made.
        ModelLangSelectorNewView view("p", {});
        QMenu* menu = view.rebuildMenu();
        for (const QString& text : waiting)
            EXPECT_EQ(entry(menu, text), nullptr) << text.toStdString();
    }
    // Each entry has its own condition: the two flags bring the switches, and the openPreferences
    // callback brings the settings button.
    ModelLangSelectorNewView::Hooks hooks;
    hooks.translationAvailable = true;
    hooks.dictionaryAvailable = true;
    QStringList opened;
    hooks.openPreferences = [&](const QString& tab) { opened << tab; };
    ModelLangSelectorNewView view("p", {}, hooks);
    QMenu* menu = view.rebuildMenu();
    for (const QString& text : waiting) {
        ASSERT_NE(entry(menu, text), nullptr) << text.toStdString();
        EXPECT_TRUE(entry(menu, text)->isEnabled()) << text.toStdString();
    }
    // The entries have to work as well as appear: this one must store autoTranslate in the
    // project, and the next must ask for the "prefLangs" tab.
    entry(menu, Texts::textEnableTranslation())->trigger();
    EXPECT_TRUE(project("p").autoTranslate);
    entry(menu, Texts::textLanguageSettings())->trigger();
    EXPECT_EQ(opened, QStringList{"prefLangs"});
}

} // namespace
