// SPDX-License-Identifier: GPL-3.0-or-later
// The translation controls on the offscreen platform, over a temporary
// database: the chooser's label, rows and writes, the quick settings on the
// settings project, the progress texts and stop, the column options, and the
// editor's bar starting runs through the real translation model.
#include "../TranslationFixture.h"

#include "LibreStub.h"
#include "data/RModel.h"
#include "pipeline/SystemProjectTest.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "translation/ProjectTranslation.h"
#include "translation/views/QuickTranslationSettingsView.h"
#include "translation/views/TranslateColumnOptionsView.h"
#include "translation/views/TranslateControlView.h"
#include "translation/views/TranslateEngineNewView.h"
#include "translation/views/TranslateProgressView.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Expected labels take their flags from languageFlagEmoji instead of spelling the emoji out, so
// the tests check which flags appear and in what order, whatever the helper draws for a code.
QString flag(const char* code) {
    return languageFlagEmoji(QString::fromLatin1(code), false);
}

// The menu's action with the text, or null.
QAction* actionNamed(QMenu* menu, const QString& text) {
    // The text must match exactly, the first match wins, and submenus are not searched. A language
    // listed under both pickers therefore yields the upper, source entry. Callers that trigger the
    // result directly rely on the row being present.
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Texts come back in menu order, with plain actions skipped by the isCheckable test. An empty list
// means that no row carries a mark.
QStringList checkedTexts(QMenu* menu) {
    QStringList out;
    for (QAction* action : menu->actions())
        if (action->isCheckable() && action->isChecked())
            out << action->text();
    return out;
}

// Rows are numbered from 1 and spaced 1000 apart with a gap of 100 before the next: the second row
// is 2.0, from 1000 to 1900, with the text "row 2".
QList<RowSpec> numberedRows(int count) {
    QList<RowSpec> specs;
    for (int i = 0; i < count; ++i)
        specs.append({double(i + 1), i * 1000, i * 1000 + 900, QStringLiteral("row %1").arg(i + 1)});
    return specs;
}

// Adds a small language list to the translation fixture, plus readers that fetch the stored
// project and task afresh on each call. Expectations thus see what a view really wrote, not a copy
// held from before the action.
class TranslationViewsTest : public TranslationTest {
protected:
    TranslationViewsTest() {
        // French is stored with translate off so that tests can prove it is left out: the pickers
        // must not list it, and it must not be taken as a source language. English and German are
        // the pair the tests choose from.
        ObjectStore::write([](WriteTxn& txn) {
            for (const auto& [code, translate] : QList<std::pair<QString, bool>>{
                     {QStringLiteral("en"), true}, {QStringLiteral("de"), true}, {QStringLiteral("fr"), false}}) {
                RLang lang;
                lang.code = code;
                lang.translate = translate;
                txn.add(lang);
            }
        });
    }

    // The lookup is dereferenced without a check, so the object must already be stored. The result
    // is a copy: a later write does not show in it, and changing it changes nothing in the store.
    RProject storedProject(const QString& id = QStringLiteral("project-1")) const {
        return *ObjectStore::object<RProject>(id);
    }
    RTask storedTask() const { return *ObjectStore::object<RTask>(task.taskId); }

    // The callback captures the fixture, so a view given these hooks must not outlive the test.
    // Opening preferences is recorded in place of showing a window.
    TranslateViewHooks hooks() {
        TranslateViewHooks h;
        h.openPreferences = [this](const QString& pane) { panes << pane; };
        return h;
    }

    // Pane names in the order they were requested, so a test can compare the whole sequence at
    // once.
    QStringList panes;
};

// ---- Chooser -----------------------------------------------------------------------------------

TEST_F(TranslationViewsTest, ChooserLabelShowsThePairOrTheSlot) {
    // The two names cover both outcomes for a slot: an empty name falls back to the slot's own
    // "GPT2", while a filled one replaces it, giving "Ollama" for the third.
    SettingsStore::write(SettingsKey::gpt_name_2, QString());
    SettingsStore::write(SettingsKey::gpt_name_3, QStringLiteral("Ollama"));
    struct Case {
        TransEngine engine;
        QString from, to;
        bool dict;
        bool dictOption;
        QString label;
    };
    // DeepL and Google Web show the target alone even with a source stored, while Libre shows the
    // pair and keeps the arrow when the source is empty. The book after the flag needs both the
    // project's dictionary switch and the option: the last two cases differ in the option alone.
    const QList<Case> cases{
        {TransEngine::google, "en", "de", false, false, flag("en") + " → " + flag("de")},
        {TransEngine::libreTranslate, "en", "de", false, false, flag("en") + " → " + flag("de")},
        {TransEngine::libreTranslate, "", "de", false, false, "→ " + flag("de")},
        {TransEngine::deepl, "en", "de", false, false, flag("de")},
        {TransEngine::googleWeb, "en", "de", false, false, flag("de")},
        {TransEngine::gpt2, "en", "de", false, false, "📖 GPT2"},
        {TransEngine::gpt3, "en", "de", false, false, "📖 Ollama"},
        {TransEngine::deepl, "en", "de", true, true, flag("de") + " 📖"},
        {TransEngine::deepl, "en", "de", true, false, flag("de")},
    };
    for (const Case& c : cases) {
        RProject p;
        p.autoTransEngine = c.engine;
        p.autoTransFrom = c.from;
        p.autoTransTo = c.to;
        p.dictTranslateEnable = c.dict;
        TranslateEngineNewView::Options options;
        options.isShowDictOption = c.dictOption;
        EXPECT_EQ(TranslateEngineNewView::labelText(p, options), c.label) << int(c.engine);
    }
}

TEST_F(TranslationViewsTest, PickerRowsFollowTheEnableSwitches) {
    const auto labels = [](bool onDevice) {
        QStringList out;
        for (const auto& row : TranslateEngineNewView::engineRows(onDevice))
            out << row.label;
        return out;
    };
    // Nothing has been written yet, so these two rows are what the default switches give.
    EXPECT_EQ(labels(false), (QStringList{"DeepL", "Google Web"}));
    // The on-device engines are off until switched on, even where they could run.
    EXPECT_EQ(labels(true), (QStringList{"DeepL", "Google Web"}));
    SettingsStore::write(SettingsKey::translate_engine_enable_apple26, true);
    EXPECT_EQ(labels(true), (QStringList{"Apple 26", "DeepL", "Google Web"}));
    SettingsStore::write(SettingsKey::translate_engine_enable_deepl, false);
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt2, true);
    SettingsStore::write(SettingsKey::gpt_name, QString());
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Gemini"));
    // The Apple 26 switch is still on from above, yet its row is gone because the argument is now
    // false. DeepL drops out through its own switch, the empty gpt_name falls back to "GPT", and
    // the second slot shows its stored name.
    EXPECT_EQ(labels(false), (QStringList{"Google Web", "Libre", "GPT", "Gemini"}));
}

TEST_F(TranslationViewsTest, EveryChoiceIsWrittenAndMirrored) {
    SettingsStore::write(SettingsKey::translate_engine_enable_libre, true);
    // Both options are needed for the dictionary rows and the settings rows further down. The menu
    // is rebuilt by hand before lookups that depend on a changed project or setting, since the
    // test does not open it.
    TranslateEngineNewView::Options options;
    options.isShowDictOption = true;
    options.isShowInstantOption = true;
    TranslateEngineNewView chooser(project.projectId, options, hooks());
    chooser.rebuildMenu();
    QMenu* menu = chooser.menu();

    actionNamed(menu, "Libre")->trigger();
    EXPECT_EQ(storedProject().autoTransEngine, TransEngine::libreTranslate);
    // Each choice has two destinations: the project itself and a "latest" setting shared beyond
    // it. Both are checked, as a write to just one would leave them apart.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_engine), TransEngine::libreTranslate);

    // Libre takes a source: both pickers list the languages offered for translation.
    chooser.rebuildMenu();
    // With a source and a target picker in one menu, the same language name appears twice. The
    // list is in menu order, so index 0 is the source entry and the last one the target entry; the
    // size check guards that assumption.
    QList<QAction*> english;
    for (QAction* action : menu->actions())
        if (action->text() == languageDisplayName("en", true, false))
            english << action;
    ASSERT_EQ(english.size(), 2);
    EXPECT_FALSE(actionNamed(menu, languageDisplayName("fr", true, false)));
    english[0]->trigger();
    chooser.rebuildMenu();
    // The entries are collected again after the rebuild instead of reusing earlier pointers, which
    // belong to the menu as it was before.
    QList<QAction*> german;
    for (QAction* action : menu->actions())
        if (action->text() == languageDisplayName("de", true, false))
            german << action;
    ASSERT_EQ(german.size(), 2);
    german.last()->trigger(); // the target picker's
    EXPECT_EQ(storedProject().autoTransFrom, "en");
    EXPECT_EQ(storedProject().autoTransTo, "de");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_from), "en");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_to), "de");
    // No rebuild stands between the last trigger and this line: the button's text has to follow
    // the choice by itself.
    EXPECT_EQ(chooser.button()->text(), flag("en") + " → " + flag("de"));

    // The dictionary: the project, the setting and the latest task.
    chooser.rebuildMenu();
    actionNamed(menu, "📖 " + Texts::textEnableDictionary())->trigger();
    EXPECT_TRUE(storedProject().dictTranslateEnable);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::dict_editor_translate_enable));
    EXPECT_TRUE(storedTask().dictTranslateEnable);
    chooser.rebuildMenu();
    // The group's row is found by its name, so the name has to be written before the rebuild that
    // follows. What gets stored is the group's number, 3, and it must reach the project, the
    // setting and the latest task alike.
    SettingsStore::write(SettingsKey::dict_group_3, QStringLiteral("Names"));
    chooser.rebuildMenu();
    actionNamed(menu, "Names")->trigger();
    EXPECT_EQ(storedProject().dictTranslateGroup, 3);
    EXPECT_EQ(SettingsStore::read(SettingsKey::dict_editor_transalte_group), 3);
    EXPECT_EQ(storedTask().dictTranslateGroup, 3);
    chooser.rebuildMenu();
    actionNamed(menu, "📚 " + Texts::textDictionarySettings())->trigger();
    actionNamed(menu, "⚙️ " + Texts::textTranslationSettings())->trigger();
    EXPECT_EQ(panes, (QStringList{"prefDict", "prefTranslate"}));

    // A change made elsewhere is mirrored too.
    updateProject([](RProject& p) { p.autoTransTo = QStringLiteral("fr"); });
    // This write bypasses the chooser, which learns of it through the store's notification, so the
    // setting is polled instead of read at once. French is mirrored as it stands, although the
    // pickers do not offer it.
    EXPECT_TRUE(QTest::qWaitFor([] { return SettingsStore::read(SettingsKey::latest_auto_trans_to) == "fr"; }, 15000));
}

TEST_F(TranslationViewsTest, DisableTranslationClearsTheKindsSwitchAndHidesTheColumn) {
    for (const ProjectFileKind kind : {ProjectFileKind::file, ProjectFileKind::stream}) {
        // Both switches are turned on in each round, so the one that stays on proves that the
        // other was cleared by choice. The second round also needs this reset, because the first
        // has already turned one off.
        updateProject([kind](RProject& p) {
            p.fileKind = kind;
            p.autoTranslate = true;
            p.recordAutoTranslate = true;
        });
        updateTask([](RTask& t) {
            t.showTransBox = true;
            t.showText1 = true;
        });
        TranslateEngineNewView::Options options;
        options.isShowDisableTransltionOption = true;
        TranslateEngineNewView chooser(project.projectId, options, hooks());
        chooser.rebuildMenu();
        EXPECT_EQ(chooser.menu()->actions().first()->text(), Texts::textDisableTranslation());
        chooser.menu()->actions().first()->trigger();
        // For a file, live is false: autoTranslate must end false and recordAutoTranslate stay
        // true. For a stream the two results swap. The box and the translation column go in both
        // cases.
        const bool live = kind == ProjectFileKind::stream;
        EXPECT_EQ(storedProject().autoTranslate, live);
        EXPECT_EQ(storedProject().recordAutoTranslate, !live);
        EXPECT_FALSE(storedTask().showTransBox);
        EXPECT_FALSE(storedTask().showText1);
    }
}

TEST_F(TranslationViewsTest, SwitchedOffEnginesAreHonest) {
    updateProject([](RProject& p) { p.autoTransEngine = TransEngine::microsoft; });
    TranslateEngineNewView chooser(project.projectId, {}, hooks());
    chooser.rebuildMenu();
    // Microsoft is switched off: kept on the project, no row marked.
    EXPECT_TRUE(checkedTexts(chooser.menu()).isEmpty());
    // Building the menu must not write: a project whose engine has no row keeps that engine
    // instead of being moved to one that is listed.
    EXPECT_EQ(storedProject().autoTransEngine, TransEngine::microsoft);
    for (const char* engine : {"DeepL", "Google Web"}) {
        QAction* row = actionNamed(chooser.menu(), engine);
        ASSERT_TRUE(row) << engine;
        EXPECT_TRUE(row->isEnabled()) << engine;
    }
    // Microsoft takes a source: the pickers are there, the target's last.
    EXPECT_TRUE(actionNamed(chooser.menu(), languageDisplayName("en", true, false)));
}

TEST_F(TranslationViewsTest, QuickSettingsWriteTheSettingsProjectOnly) {
    // The settings project has to be in the store before the sheet is built, and storedProject
    // relies on it further down.
    RProject settingsProject;
    settingsProject.projectId = SystemProjectTest::projectKey;
    ObjectStore::write([&](WriteTxn& txn) { txn.add(settingsProject); });
    QuickTranslationSettingsView sheet(hooks());
    TranslateEngineNewView* chooser = sheet.chooser();
    chooser->rebuildMenu();
    QStringList texts;
    for (QAction* action : chooser->menu()->actions())
        texts << action->text();
    // The sheet shows the same chooser with the project-bound rows left out; the link to the
    // translation settings stays.
    EXPECT_FALSE(texts.contains(Texts::textDisableTranslation()));
    EXPECT_FALSE(texts.contains("📖 " + Texts::textEnableDictionary()));
    EXPECT_TRUE(texts.contains("⚙️ " + Texts::textTranslationSettings()));
    // Google Web: the target picker alone.
    actionNamed(chooser->menu(), languageDisplayName("de", true, false))->trigger();
    EXPECT_EQ(storedProject(SystemProjectTest::projectKey).autoTransTo, "de");
    // The fixture's own project must keep its empty target, which shows that the sheet is bound to
    // the settings project. The shared "latest" setting is still updated, just as with a choice
    // made in the editor.
    EXPECT_EQ(storedProject().autoTransTo, QString());
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_auto_trans_to), "de");
}

// ---- Progress ----------------------------------------------------------------------------------

TEST(TranslateProgressLook, TextsByState) {
    using S = TranslateState;
    using K = ProjectFileKind;
    struct Case {
        S state;
        bool silent;
        qint64 total, finished;
        float percent;
        bool partial;
        K kind;
        TranslateProgressView::Look look;
    };
    const QString translating = Texts::textTranslating();
    // Percentages are rounded to one decimal, so 7 of 9 gives "77.8%". A total of 0 shows the
    // translating text with no percentage. A silent run of one row gives the empty look, while one
    // of two rows is shown; a partial run is hidden for a stream but shown for a file. An empty
    // brace pair is the default look, expected whenever there is nothing to show.
    const QList<Case> cases{
        {S::translating, false, 10, 3, 0.3f, false, K::file, {true, "[3/10]", "30.0%", false, true}},
        {S::translating, false, 9, 7, 7.0f / 9, false, K::file, {true, "[7/9]", "77.8%", false, true}},
        {S::translating, false, 0, 0, 0, false, K::file, {true, translating, "", false, false}},
        {S::interrupting, false, 4, 1, 0.25f, false, K::file, {true, "[1/4]", "25.0%", true, true}},
        {S::translating, true, 1, 0, 0, false, K::file, {}},
        {S::translating, true, 2, 1, 0.5f, false, K::file, {true, "[1/2]", "50.0%", false, true}},
        {S::translating, false, 5, 1, 0.2f, true, K::stream, {}},
        {S::translating, false, 5, 1, 0.2f, true, K::file, {true, "[1/5]", "20.0%", false, true}},
        {S::finished, false, 5, 5, 1, false, K::file, {}},
        {S::waitting, false, 0, 0, 0, false, K::file, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateProgressView::look(c.state, c.silent, c.total, c.finished, c.percent, c.partial, c.kind),
                  c.look)
            << int(c.state) << " " << c.total << " " << c.finished;
}

TEST_F(TranslationViewsTest, StopActsOnlyWhileTranslating) {
    const QList<RSubtitle> rows = addRows(numberedRows(3));
    // This engine replies when answerNext is called, so the run stands still between steps and the
    // counts can be read without waiting.
    FakeEngine engine;
    otherEngine = EngineSetup{engine.translator(), 1, 0};
    TaskEditorViewModel& editor = open();
    settle();
    const auto model = hub.taskViewModel(project.projectId, &editor);
    TranslateProgressView view(model, project.projectId);
    // A stop with no run must leave the state alone; an interrupting state here would have no run
    // to end it.
    view.stop(); // nothing runs
    EXPECT_EQ(model->state(), TranslateState::waitting);

    RProject p = storedProject();
    model->startTranslate(p, storedTask(), "en", "de", false);
    EXPECT_EQ(model->state(), TranslateState::translating);
    EXPECT_EQ(view.countsLabel()->text(), "[0/3]");
    EXPECT_FALSE(view.stopButton()->isHidden());
    engine.answerNext();
    EXPECT_EQ(view.countsLabel()->text(), "[1/3]");
    EXPECT_EQ(view.percentLabel()->text(), "33.3%");
    view.stopButton()->click();
    // The second row's request is still unanswered at this point, so the check asks no more than
    // that translating has ended, not which state follows.
    EXPECT_NE(model->state(), TranslateState::translating);
    // Answering the first row sent the second, which makes two requests. The third row is neither
    // sent nor filled, so the stop took effect before it.
    EXPECT_EQ(engine.requests, 2);
    EXPECT_EQ(stored(rows[2].id).text1, QString());
}

// ---- Column options ----------------------------------------------------------------------------

TEST(TranslateColumnLabel, SymbolAndColour) {
    using L = TranslateColumnOptionsView;
    EXPECT_EQ(L::label(true, true, false).symbol, "eyeglasses");
    // An invalid colour means the symbol has none of its own. The coloured cases are compared with
    // each other, which fixes which states share a colour without tying the test to exact shades.
    EXPECT_FALSE(L::label(true, true, false).colour.isValid());
    EXPECT_EQ(L::label(true, true, true).colour, L::label(true, false, false).colour); // purple
    EXPECT_EQ(L::label(true, false, false).symbol, "eye.slash");
    EXPECT_EQ(L::label(false, false, true).symbol, "eye.slash");
    EXPECT_NE(L::label(true, false, true).colour, L::label(true, false, false).colour); // pink
}

TEST_F(TranslationViewsTest, ColumnOptionsWriteTheTaskAndFilterRows) {
    // The three rows are what the filter has to tell apart: one translated, one whose translation
    // is an error text, and one with no translation. The last two count as still to be done.
    addRows({{1, 0, 900, "one", {}, "eins"}, {2, 1000, 1900, "two", {}, "!!!ERR"}, {3, 2000, 2900, "three"}});
    TaskEditorViewModel& editor = open();
    settle();
    TranslateColumnOptionsView options(editor);
    QMenu* menu = options.displayMenuButton()->menu();
    // The menu is not shown on screen, so the signal an opening would send is emitted by hand, and
    // again before each later lookup.
    emit menu->aboutToShow();
    // The marks are counters that may already have moved while the editor opened, so the test
    // keeps their values and expects a rise of exactly one from the single change.
    const qint64 srt = editor.exportSubSRTMark;
    const qint64 bigText = editor.exportSubBigTextMark;
    actionNamed(menu, Texts::textOriginalField())->trigger();
    EXPECT_FALSE(storedTask().showText);
    EXPECT_EQ(editor.exportSubSRTMark, srt + 1);
    EXPECT_EQ(editor.exportSubBigTextMark, bigText + 1);
    emit menu->aboutToShow();
    actionNamed(menu, Texts::textTranslateField())->trigger();
    EXPECT_TRUE(storedTask().showText1);
    emit menu->aboutToShow();
    actionNamed(menu, Texts::textFlipSourceTranslation())->trigger();
    // The flip is a setting, not a field of the task, unlike the two column switches above.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::preview_srt_translate_first));

    options.filterButton()->click();
    settle();
    QStringList shown;
    for (const RSubtitle& row : editor.subtitles())
        shown << row.text;
    EXPECT_EQ(shown, (QStringList{"two", "three"}));
    options.filterButton()->click();
    settle();
    EXPECT_EQ(editor.subtitles().size(), 3);

    // The text view shows neither control.
    updateTask([](RTask& t) { t.taskViewStyle = RTaskViewStyle::texteditor; });
    // The order matters: the editor takes up the stored style first, then the view is asked to
    // look at the editor again.
    editor.reloadRecords();
    options.refresh();
    EXPECT_TRUE(options.displayMenuButton()->isHidden());
    EXPECT_TRUE(options.filterButton()->isHidden());
}

// ---- The bar -----------------------------------------------------------------------------------

class TranslationBarTest : public TranslationViewsTest {
protected:
    // Points the Libre engine at a local stub server and prepares a project translating from
    // English to German. The server has to be listening before its address is written to the
    // settings.
    TranslationBarTest() {
        // The delay keeps a run going long enough for a test to see its first counts or to stop it
        // midway.
        stub.delayMs = 30;
        EXPECT_TRUE(stub.listen());
        SettingsStore::write(SettingsKey::libretranslate_host, stub.address());
        // One thread and no pause send the rows one after another, so the stub's counters tell how
        // far a run has come.
        SettingsStore::write(SettingsKey::libretranslate_threads, qint64(1));
        SettingsStore::write(SettingsKey::libretranslate_threads_sleep, 0.0);
        SettingsStore::write(SettingsKey::translate_engine_enable_libre, true);
        updateProject([](RProject& p) {
            p.autoTransEngine = TransEngine::libreTranslate;
            p.autoTransFrom = QStringLiteral("en");
            p.autoTransTo = QStringLiteral("de");
        });
        // The bar hides itself while this is off.
        updateTask([](RTask& t) { t.showTransBox = true; });
    }

    // Puts the bar in a real, active window, since key presses depend on focus, with a table
    // beside it as a place outside the bar. The window owns both through Qt's parent link, so a
    // second call destroys the earlier bar and makes its reference invalid.
    TranslateControlView& bar(TaskEditorViewModel& editor) {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        TranslateViewHooks h = hooks();
        // The bar gets the address of the fixture's flag and clears it on the first start, so a
        // test sets hint2 before calling this and reads it back afterwards.
        h.translationHint2 = &hint2;
        m_bar = new TranslateControlView(editor, projects.editorModel(editor), h, m_window.get());
        m_table = new QTableWidget(3, 2, m_window.get());
        layout->addWidget(m_bar);
        layout->addWidget(m_table);
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get(), kWindowWaitMs));
        return *m_bar;
    }

    LibreStubServer stub;
    // Hands out the editor's translation model both to the bar and to the tests, which is how a
    // test can follow a run that the bar started.
    ProjectTranslation projects{hub};
    bool hint2 = false;
    // Declared after the server, the projects and the hint flag, so it is destroyed before them,
    // and the bar goes while what it uses is still there.
    std::unique_ptr<QWidget> m_window;
    TranslateControlView* m_bar = nullptr;
    QTableWidget* m_table = nullptr;
};

TEST_F(TranslationBarTest, AllRowsFillsTheColumnWithProgressAndStop) {
    const QList<RSubtitle> rows = addRows(numberedRows(4));
    TaskEditorViewModel& editor = open();
    settle();
    hint2 = true;
    TranslateControlView& view = bar(editor);
    EXPECT_FALSE(view.isHidden());
    EXPECT_FALSE(view.findChild<QLabel*>("translateHintBubble")->isHidden());
    // Nothing has been clicked yet: building the bar already gave the task the project's target
    // language.
    EXPECT_EQ(storedTask().langTranslate, std::optional<QString>("de"));
    view.translateAllButton()->click();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::firsttime_editor_translate_do_btn));
    EXPECT_FALSE(hint2);
    EXPECT_TRUE(view.findChild<QLabel*>("translateHintBubble")->isHidden());
    // The stub waits before its first answer, so directly after the click no row can be finished.
    EXPECT_TRUE(view.progress()->countsLabel()->text().startsWith("[0/4]"));
    ASSERT_TRUE(waitFor([&] { return projects.editorModel(editor)->state() == TranslateState::finished; }));
    for (const RSubtitle& row : rows)
        EXPECT_EQ(stored(row.id).text1, "[de] " + row.text);
    EXPECT_TRUE(storedTask().showText1);

    // A second run, stopped after its first row.
    for (const RSubtitle& row : rows)
        writeRow(row.id, [](RSubtitle& r) { r.text1.clear(); });
    view.translateAllButton()->click();
    // The counter runs on across both runs: the first one accounts for four answers, so the fifth
    // belongs to the first row of the second run.
    ASSERT_TRUE(waitFor([&] { return stub.answered >= 5; }));
    view.progress()->stopButton()->click();
    ASSERT_TRUE(waitFor([&] { return !projects.editorModel(editor)->isRunning(); }));
    // Three rows at 30 ms each would take about 90 ms, so had the run gone on, their answers would
    // be in by now. A full second run would bring the counter to 8.
    QTest::qWait(100);
    EXPECT_LT(stub.answered, 8);
}

TEST_F(TranslationBarTest, ReturnStartsARunOnlyFromInsideTheBar) {
    addRows(numberedRows(2));
    TaskEditorViewModel& editor = open();
    settle();
    TranslateControlView& view = bar(editor);
    m_table->setFocus();
    QTest::keyClick(m_table, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(stub.requests.size(), 0);
    // The first-time setting is what arms Return in the bar. A key pressed in the table must
    // neither start a run nor use it up.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::firsttime_editor_translate_do_btn));

    view.translateSelectedButton()->setFocus();
    QTest::keyClick(view.translateSelectedButton(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return stub.requests.size() == 2; }));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::firsttime_editor_translate_do_btn));
    // Waiting for the end matters for the next key press: during a run, a missing request could be
    // put down to the run itself.
    ASSERT_TRUE(waitFor([&] { return projects.editorModel(editor)->state() == TranslateState::finished; }));
    // Once used, Return does nothing in the bar either.
    QTest::keyClick(view.translateSelectedButton(), Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(stub.requests.size(), 2);
}

TEST_F(TranslationBarTest, StartsThatSendNothing) {
    const QList<RSubtitle> rows = addRows(numberedRows(2));
    TaskEditorViewModel& editor = open();
    settle();
    TranslateControlView& view = bar(editor);
    // Selected rows with nothing selected: asked first; cancelled sends nothing.
    port.answer = false;
    view.translateSelectedButton()->click();
    EXPECT_EQ(port.confirmations, QStringList{Texts::textCurrentDotNotSelectAnyS()});
    // No target language: the start's alert.
    updateProject([](RProject& p) { p.autoTransTo.clear(); });
    view.translateAllButton()->click();
    EXPECT_EQ(port.alerts, QStringList{Texts::textPleaseSelectLanguage()});
    // Every row erased: the toast.
    updateProject([](RProject& p) { p.autoTransTo = QStringLiteral("de"); });
    for (const RSubtitle& row : rows)
        writeRow(row.id, [](RSubtitle& r) { r.erased = true; });
    // The editor has to take up the erased rows before the click, or it would still find rows to
    // translate.
    settle();
    view.translateAllButton()->click();
    EXPECT_EQ(editor.showToastString, Texts::textNoRowsToTranslate());
    QTest::qWait(50);
    // One check covers all the starts above: none of them reached the server, and the model did
    // not leave its waiting state.
    EXPECT_EQ(stub.requests.size(), 0);
    EXPECT_EQ(projects.editorModel(editor)->state(), TranslateState::waitting);
}

// With nothing chosen under Translate From, the start takes the language the
// project is transcribed in (the recognizer's locale "en_US" as "en") and
// keeps it as the choice; no "Please select language." for a language known.
TEST_F(TranslationBarTest, NoSourceChosenTakesTheProjectsLanguage) {
    addRows(numberedRows(2));
    // Clears the source that the fixture's constructor had set, so the start has to work the
    // language out.
    updateProject([](RProject& p) {
        p.autoTransFrom.clear();
        p.engine = TranscribeEngine::apple;
        p.modelApple = QStringLiteral("en_US");
    });
    TaskEditorViewModel& editor = open();
    settle();
    TranslateControlView& view = bar(editor);
    view.translateAllButton()->click();
    ASSERT_TRUE(waitFor([&] { return stub.requests.size() == 2; }));
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'|').toStdString();
    EXPECT_EQ(storedProject().autoTransFrom, QStringLiteral("en"));
    // Both requests have gone out but may still be unanswered, so the run is allowed to end before
    // the fixture is taken down.
    ASSERT_TRUE(waitFor([&] { return projects.editorModel(editor)->state() == TranslateState::finished; }));
}

TEST_F(TranslationViewsTest, TheSourceLanguageWhenNoneIsChosen) {
    struct Case {
        TranscribeEngine engine;
        QString lang;
        std::optional<QString> modelApple;
        std::optional<QString> detected;
        QString chosen;
        QString taken;
    } cases[] = {
        {TranscribeEngine::apple, "auto", QStringLiteral("en_US"), std::nullopt, "", "en"},
        {TranscribeEngine::localWhisper, "de", std::nullopt, std::nullopt, "", "de"},
        {TranscribeEngine::localWhisper, "autoDetect", std::nullopt, QStringLiteral("en"), "", "en"},
        {TranscribeEngine::localWhisper, "auto", std::nullopt, std::nullopt, "", ""},
        // A language the translation list does not offer is not taken.
        {TranscribeEngine::localWhisper, "fr", std::nullopt, std::nullopt, "", ""},
        // A choice made stays.
        {TranscribeEngine::apple, "auto", QStringLiteral("en_US"), std::nullopt, "de", "de"},
    };
    // Each round writes every field that the lookup could use. Without that, a source stored by
    // one case would count as a choice made in the next.
    for (const Case& c : cases) {
        updateProject([&](RProject& p) {
            p.engine = c.engine;
            p.lang = c.lang;
            p.modelApple = c.modelApple;
            p.langDetected = c.detected;
            p.autoTransFrom = c.chosen;
        });
        // The call both returns the language and stores it. For Apple the model's locale decides,
        // "en_US" giving "en"; for Whisper it is the set language, or the detected one under
        // "autoDetect". With nothing detected, the result and the stored source are both empty.
        EXPECT_EQ(TranslateTaskViewModel::takeSourceLanguage(storedProject().projectId), c.taken) << c.lang.toStdString();
        EXPECT_EQ(storedProject().autoTransFrom, c.taken) << c.lang.toStdString();
    }
}

TEST_F(TranslationBarTest, DefaultTargetAtConstruction) {
    struct Case {
        std::optional<QString> taskLang;
        QString projectTarget;
        QString latest;
        std::optional<QString> after;
    };
    // A task with no language yet takes the project's target, or the latest one used if that is
    // empty. An empty string is not the same as unset: it counts as a value already there and
    // stays.
    const QList<Case> cases{
        {std::nullopt, "de", "ja", QString("de")},
        {std::nullopt, "", "ja", QString("ja")},
        {QString(""), "de", "ja", QString("")},
    };
    TaskEditorViewModel& editor = open();
    settle();
    for (const Case& c : cases) {
        updateTask([&](RTask& t) { t.langTranslate = c.taskLang; });
        updateProject([&](RProject& p) { p.autoTransTo = c.projectTarget; });
        SettingsStore::write(SettingsKey::latest_auto_trans_to, c.latest);
        editor.reloadRecords();
        // Construction alone does the writing, so the view lives for just one round. The editor
        // was reloaded first so that it sees this round's task.
        TranslateControlView view(editor, projects.editorModel(editor), hooks());
        EXPECT_EQ(storedTask().langTranslate, c.after);
    }
}

TEST_F(TranslationBarTest, BarFollowsTheBoxTheNoticeAndTheEngine) {
    addRows(numberedRows(1));
    TaskEditorViewModel& editor = open();
    settle();
    TranslateControlView& view = bar(editor);
    EXPECT_TRUE(view.noticeMenuButton()->isHidden());
    // The field is set directly, which notifies nobody, so the test emits the change itself. The
    // menu action below needs no such help: the notice has to disappear by itself.
    editor.gpt_instruction_once_need_disable = true;
    emit editor.changed();
    EXPECT_FALSE(view.noticeMenuButton()->isHidden());
    QMenu* notice = view.noticeMenuButton()->menu();
    actionNamed(notice, Texts::textAllowOnceAgain())->trigger();
    EXPECT_FALSE(editor.gpt_instruction_once_need_disable);
    EXPECT_TRUE(view.noticeMenuButton()->isHidden());

    // The preview's order changed anywhere: the preview subtitles once per change.
    const qint64 srt = editor.exportSubSRTMark;
    SettingsStore::write(SettingsKey::preview_srt_translate_first, true);
    // The bar hears of the setting through the event loop. The exact rise of one also catches a
    // change handled twice.
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.exportSubSRTMark, srt + 1);

    // An on-device engine on a system without one: a text instead of the buttons.
    updateProject([](RProject& p) { p.autoTransEngine = TransEngine::appleTranslate; });
    ASSERT_TRUE(waitFor([&] { return view.translateAllButton()->isHidden(); }));
    EXPECT_FALSE(view.onDeviceNotice()->isHidden());
    EXPECT_TRUE(view.translateSelectedButton()->isHidden());

    // The translate button's box off: the bar goes.
    updateTask([](RTask& t) { t.showTransBox = false; });
    editor.reloadRecords();
    emit editor.changed();
    EXPECT_TRUE(view.isHidden());
}

TEST_F(TranslationBarTest, OnDeviceRequestsEachEndWithTheirMessage) {
    const QList<RSubtitle> rows = addRows(numberedRows(2));
    updateProject([](RProject& p) { p.autoTransEngine = TransEngine::appleTranslate; });
    TaskEditorViewModel& editor = open();
    settle();
    // Each request covers one row and is refused. The second gets its own alert only if the first
    // has fully ended, so a request left pending would show up as a missing message or a state
    // other than waiting.
    editor.setStSelection({rows[0].id});
    projects.translateSelection(editor);
    editor.setStSelection({rows[1].id});
    projects.translateSelection(editor);
    EXPECT_EQ(port.alerts, (QStringList{Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu(),
                                        Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu()}));
    EXPECT_EQ(projects.editorModel(editor)->state(), TranslateState::waitting);
}

} // namespace
