// SPDX-License-Identifier: GPL-3.0-or-later
// The global search as the launch wires it: the search command shows the bar
// over the project list, a search lists the hits of two transcribed projects
// in the panel over the project table, a double-click opens the hit's editor
// as a tab at its row, and a saved key's button searches it again; the bar's
// menu opens the one search window, which searches, sorts and opens a hit; an
// editor's search menu opens the window of its frequent search keys, whose
// Apply brings a new key into that menu.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppSearch.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchActionView.h"
#include "search/views/SearchBarResultView.h"
#include "search/views/SearchBarView.h"
#include "search/views/SearchConfigWin.h"
#include "search/views/SearchHitTableModel.h"
#include "search/views/SearchWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

class SearchLaunchTest : public AppSessionTest {
protected:
    static QAction* searchCommand() {
        for (QAction* top : session().mainWindow().menuBar()->actions())
            if (QMenu* menu = top->menu())
                for (QAction* action : menu->actions())
                    if (action->text() == MText::sysSearch())
                        return action;
        return nullptr;
    }
    static AppSearch& search() { return session().search(); }
    // A row of the project's latest task, under a key of its own.
    static void addRowWithKeys(const QString& projectId, const QString& text) {
        const auto project = ObjectStore::object<RProject>(projectId);
        ASSERT_TRUE(project);
        RSubtitle row;
        row.projectId = projectId;
        row.taskId = *project->latestTask.key<RTask>();
        row.oid = 5;
        row.t0 = 2000;
        row.t1 = 2900;
        row.text = text;
        ObjectStore::write([&](WriteTxn& t) { t.add(row); });
    }
    // The cell of the hit's play button as a screen reader finds it in the
    // table's accessibility tree.
    static QAccessibleInterface* playCell(QAbstractItemView* table, int row) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        if (!view || !view->tableInterface())
            return nullptr;
        const auto* model = static_cast<const SearchHitTableModel*>(table->model());
        int column = model->columnOf(SearchHitTableModel::Cell::play);
        if (column < 0)
            column = model->columnOf(SearchHitTableModel::Cell::marksAndPlay);
        // The view lays its rows out once the events of the search are handled.
        if (!QTest::qWaitFor([&] { return view->childCount() > (row + 1) * model->columnCount(); }, 10000))
            return nullptr;
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface* child = view->child(i);
            QAccessibleTableCellInterface* cell = child ? child->tableCellInterface() : nullptr;
            if (cell && (child->role() == QAccessible::Cell || child->role() == QAccessible::TreeItem) &&
                cell->rowIndex() == row && cell->columnIndex() == column)
                return child;
        }
        return nullptr;
    }
};

TEST_F(SearchLaunchTest, TheSearchCommandShowsTheBarWithItsFieldReady) {
    SettingsStore::write(SettingsKey::search_bar, false);
    QApplication::processEvents();
    QAction* command = searchCommand();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->shortcut(), QKeySequence(QKeySequence::Find));
    command->trigger();
    SearchBarView* bar = search().bar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->keywordField()->isEnabled(); }, 15000));
    // The bar lies above the project table.
    QTableView* table = session().projectArea()->listView()->table();
    EXPECT_LT(bar->mapTo(&session().mainWindow(), QPoint(0, 0)).y(),
              table->mapTo(&session().mainWindow(), QPoint(0, 0)).y());
    command->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 15000));
}

TEST_F(SearchLaunchTest, AHitOpensItsProjectsEditorAtTheRowAndASavedKeySearchesAgain) {
    for (const QString& project : {QStringLiteral("searchone"), QStringLiteral("searchtwo")})
        addRowWithKeys(addTranscribedProject(project), QStringLiteral("Obi-Wan Kenobi of ") + project);
    SettingsStore::write(SettingsKey::search_bar, true);
    SearchBarView* bar = search().bar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->keywordField()->isEnabled(); }, 15000));
    session().mainWindow().tabHost()->setCurrentIndex(0);

    QLineEdit* field = bar->keywordField();
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("KENOBI"));
    QTest::keyClick(field, Qt::Key_Return);

    SearchBarResultView* panel = search().resultPanel();
    // Return searched, and did not also open the project chosen in the list.
    EXPECT_EQ(session().mainWindow().tabHost()->currentIndex(), 0);
    ASSERT_TRUE(panel->isVisible());
    // Over the list's table, as its sibling: in the accessibility tree, where
    // a table's own children are its cells only.
    QWidget* listTable = session().projectArea()->listView()->table();
    EXPECT_EQ(panel->parentWidget(), listTable->parentWidget());
    EXPECT_EQ(panel->geometry(), listTable->geometry());
    QSet<QString> projects;
    for (const RSubtitle& row : search().model().sortedSubtitles())
        projects.insert(row.projectId);
    EXPECT_TRUE(projects.contains(QStringLiteral("searchone")));
    EXPECT_TRUE(projects.contains(QStringLiteral("searchtwo")));

    // The line of searchtwo's hit, double-clicked.
    QTreeView* table = panel->table();
    int line = -1;
    for (int i = 0; i < table->model()->rowCount(); ++i)
        if (panel->model()->rowAt(i)->projectId == QStringLiteral("searchtwo"))
            line = i;
    ASSERT_GE(line, 0);
    const RSubtitle hit = *panel->model()->rowAt(line);
    const QPoint at = table->visualRect(panel->model()->index(line, SearchHitTableModel::textColumn)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);

    EditorTabHost* tabs = session().mainWindow().tabHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->page(QStringLiteral("searchtwo")) != nullptr; }, 30000));
    EXPECT_EQ(tabs->currentKey(), QStringLiteral("searchtwo"));
    auto* editorWin = qobject_cast<ProjectEditorWin*>(tabs->page(QStringLiteral("searchtwo")));
    ASSERT_TRUE(editorWin);
    TaskEditorViewModel* editor = editorWin->session().taskEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->isSelected(hit); }, 15000));

    // Back in the project list: the margin closes the panel, the saved key
    // searches again.
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel->isVisible());
    search().model().setTextKeyword(QString());
    QAbstractButton* key = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<QAbstractButton*> keys = bar->keyButtons();
            key = keys.isEmpty() ? nullptr : keys.first();
            return key && key->text() == QStringLiteral("KENOBI");
        },
        15000));
    key->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(search().model().matching(), QStringLiteral("KENOBI"));
    EXPECT_GE(search().model().hitCount(), 2);
    tabs->closePage(QStringLiteral("searchtwo"));
}

// The play button of a hit whose project has no media says why, on screen.
TEST_F(SearchLaunchTest, APlayButtonThatCannotPlaySaysWhy) {
    const QString id = addTranscribedProject(QStringLiteral("search-no-media"));
    addRowWithKeys(id, QStringLiteral("Grievous of the project without media"));
    QDir(ObjectStore::object<RProject>(id)->projectFolder()).removeRecursively();
    // The bar over the project list, whichever tab an earlier test left in
    // front, its field free of the results an earlier search left open.
    session().mainWindow().tabHost()->setCurrentIndex(0);
    if (search().resultPanel()->isVisible())
        search().resultPanel()->closeButton()->click();
    SettingsStore::write(SettingsKey::search_bar, true);
    SearchBarView* bar = search().bar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->keywordField()->isEnabled(); }, 15000))
        << "waited for the search bar over the project list; shown " << bar->isVisible() << ", field enabled "
        << bar->keywordField()->isEnabled() << ", tab " << session().mainWindow().tabHost()->currentIndex()
        << ", window shown " << session().mainWindow().isVisible();
    QLineEdit* field = bar->keywordField();
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("grievous"));
    QTest::keyClick(field, Qt::Key_Return);
    SearchBarResultView* panel = search().resultPanel();
    ASSERT_TRUE(panel->isVisible());
    std::optional<RSubtitle> hit;
    for (int i = 0; i < panel->table()->model()->rowCount(); ++i)
        if (panel->model()->rowAt(i)->projectId == id)
            hit = *panel->model()->rowAt(i);
    ASSERT_TRUE(hit) << "the hit of the project without media";

    ModalCloser closer(true);
    // Pressed as a screen reader presses it: its cell's press action plays
    // the row, as a click on the button does.
    int hitRow = -1;
    for (int i = 0; i < panel->model()->rowCount(); ++i)
        if (panel->model()->rowAt(i)->id == hit->id)
            hitRow = i;
    QAccessibleInterface* cell = playCell(panel->table(), hitRow);
    ASSERT_TRUE(cell && cell->actionInterface()) << "the play cell of row " << hitRow;
    EXPECT_EQ(cell->text(QAccessible::Name), Texts::textPlaySegment());
    ASSERT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const QString told = Texts::textTheProject1HasNoMediaToPlayThisRowFrom().arg(QStringLiteral("search-no-media.m4a"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(told); }, 15000))
        << "waited for: " << told.toStdString() << "; seen: " << closer.alertTexts().join(" | ").toStdString();
    EXPECT_EQ(panel->actionCells()->state(hit->id), PlayClipState::error);
    EXPECT_EQ(panel->actionCells()->content(*hit), SearchActionView::Content::warningButton);
    search().model().setTextKeyword(QString());
}

// A hit's play button whose clip makes no sound says why in an alert, not
// only by the row's warning mark: on a machine where no sound output opens,
// and for a clip file that does not read. Escape then closes the result
// panel, from its table and from its field, as its close icon does.
TEST_F(SearchLaunchTest, APlayedHitThatMakesNoSoundSaysWhyAndEscapeClosesThePanel) {
    const QString id = addTranscribedProject(QStringLiteral("Zoë's silent search"));
    addRowWithKeys(id, QStringLiteral("Dooku of the silent machine"));
    // The project's extracted audio, where a clip is cut from.
    const QString folder = ObjectStore::object<RProject>(id)->projectFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("silent-search.wav"), 4.0), QDir(folder).filePath("audio.wav")));
    session().mainWindow().tabHost()->setCurrentIndex(0);
    SearchBarResultView* panel = search().resultPanel();
    if (panel->isVisible())
        panel->closeButton()->click();
    SettingsStore::write(SettingsKey::search_bar, true);
    SearchBarView* bar = search().bar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->keywordField()->isEnabled(); }, 15000));
    const auto searchDooku = [&] {
        QLineEdit* field = bar->keywordField();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, QStringLiteral("dooku"));
        QTest::keyClick(field, Qt::Key_Return);
        return QTest::qWaitFor([&] { return panel->isVisible() && panel->model()->rowCount() > 0; }, 15000);
    };
    ASSERT_TRUE(searchDooku());
    int hitRow = -1;
    for (int i = 0; i < panel->model()->rowCount(); ++i)
        if (panel->model()->rowAt(i)->projectId == id)
            hitRow = i;
    ASSERT_GE(hitRow, 0);
    const RSubtitle hit = *panel->model()->rowAt(hitRow);
    ASSERT_TRUE(hit.clipAudioPath());

    const struct {
        const char* what;
        QString output;  // the clip player's sound output
        QByteArray clip; // the clip file's bytes; empty: cut from the project's audio
        QString told;
    } cases[] = {
        {"no sound output opens", QStringLiteral("nosuchoutput"), QByteArray(),
         Texts::textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp()},
        {"the clip does not read", QStringLiteral("null"), QByteArray("RIFF, but no sound at all"),
         Texts::textTheSoundOfThisRowCouldNotBePlayedItsAudioFil()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(*hit.clipAudioPath());
        if (!c.clip.isEmpty()) {
            QFile clip(*hit.clipAudioPath());
            ASSERT_TRUE(QDir().mkpath(QFileInfo(clip).absolutePath()) && clip.open(QIODevice::WriteOnly));
            clip.write(c.clip);
        }
        session().shell().setClipAudioOutput(c.output);
        ModalCloser closer(true);
        QAccessibleInterface* cell = playCell(panel->table(), hitRow);
        ASSERT_TRUE(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(c.told); }, 20000))
            << "seen: " << closer.alertTexts().join(" | ").toStdString();
        EXPECT_EQ(panel->actionCells()->state(hit.id), PlayClipState::error);
    }
    session().shell().setClipAudioOutput(QString());

    // Escape in the table, then in the panel's own field.
    panel->table()->setFocus();
    QTest::keyClick(panel->table(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 5000));
    ASSERT_TRUE(searchDooku());
    panel->keywordField()->setFocus();
    QTest::keyClick(panel->keywordField(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 5000));
    search().model().setTextKeyword(QString());
}

// An accented word typed in the bar finds the rows that store it composed
// ("é") and those that store it as a letter and its mark (an imported file's
// form), both ways round.
TEST_F(SearchLaunchTest, AnAccentedWordFindsItsComposedAndDecomposedForms) {
    const QString id = addTranscribedProject(QStringLiteral("Zoë's café search"));
    const QString composed = QStringLiteral("Un café crème, composé");
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    ASSERT_NE(composed, decomposed);
    addRowWithKeys(id, composed);
    addRowWithKeys(id, decomposed);
    for (const QString& typed :
         {QStringLiteral("café crème"), QStringLiteral("café crème").normalized(QString::NormalizationForm_D)}) {
        SCOPED_TRACE(typed.toStdString());
        search().model().setTextKeyword(typed);
        search().model().search(false);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                int found = 0;
                for (int i = 0; i < search().model().hitCount(); ++i)
                    found += search().model().subtitles().at(i).projectId == id ? 1 : 0;
                return found == 2;
            },
            10000));
    }
    search().model().setTextKeyword(QString());
}

TEST_F(SearchLaunchTest, TheBarsMenuOpensOneSearchWindowThatSearchesSortsAndOpensAHit) {
    addRowWithKeys(addTranscribedProject(QStringLiteral("searchwin")), QStringLiteral("Padme of searchwin"));
    SettingsStore::write(SettingsKey::search_bar, true);
    SearchBarView* bar = search().bar();
    QAction* open = bar->scopeMenu()->findChild<QAction*>(QStringLiteral("searchOpenWindow"));
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    auto* window = qobject_cast<SearchWin*>(session().desktop().windows().kept(MWinKit::Window::search));
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWindowWaitMs));
    // Asked again: the same window comes forward.
    window->close();
    open->trigger();
    EXPECT_EQ(session().desktop().windows().kept(MWinKit::Window::search), window);
    EXPECT_TRUE(window->isVisible());

    SearchView* view = window->view();
    QLineEdit* field = view->keywordField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("padme"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(view->model()->rowAt(0)->projectId, QStringLiteral("searchwin"));
    // The hit's play cell, pressed by a screen reader, plays it as a click does.
    {
        QAccessibleInterface* cell = playCell(view->table(), 0);
        ASSERT_TRUE(cell && cell->actionInterface());
        ASSERT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const qint64 hit = view->model()->rowAt(0)->id;
        EXPECT_EQ(view->actionCells()->state(hit), PlayClipState::inited);
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->actionCells()->state(hit) != PlayClipState::inited; }, 15000));
    }
    // The bar's panel shows the same hits.
    EXPECT_EQ(search().model().matching(), QStringLiteral("padme"));
    view->table()->header()->sectionClicked(view->model()->columnOf(SearchHitTableModel::Cell::project));
    EXPECT_EQ(search().model().stSortOrder().first().field, SearchSortKey::Field::projectId);

    const QPoint at =
        view->table()
            ->visualRect(view->model()->index(0, view->model()->columnOf(SearchHitTableModel::Cell::text)))
            .center();
    QTest::mouseClick(view->table()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->table()->viewport(), Qt::LeftButton, {}, at);
    EditorTabHost* tabs = session().mainWindow().tabHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->page(QStringLiteral("searchwin")) != nullptr; }, 30000));
    EXPECT_EQ(tabs->currentKey(), QStringLiteral("searchwin"));
    window->close();
    tabs->closePage(QStringLiteral("searchwin"));
}

TEST_F(SearchLaunchTest, TheEditorsSearchConfigWindowBringsAnAppliedKeyIntoItsSearchMenu) {
    const QString projectId = addTranscribedProject(QStringLiteral("searchconf"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    EditorTabHost* tabs = session().mainWindow().tabHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->page(projectId) != nullptr; }, 30000));
    auto* editorWin = qobject_cast<ProjectEditorWin*>(tabs->page(projectId));
    ASSERT_TRUE(editorWin);
    TaskEditorViewModel* editor = editorWin->session().taskEditor();
    ASSERT_TRUE(editor);
    auto* menuButton = editorWin->findChild<QToolButton*>(QStringLiteral("searchMenu"));
    ASSERT_TRUE(menuButton && menuButton->menu());
    const auto entry = [&](const QString& text) -> QAction* {
        emit menuButton->menu()->aboutToShow();
        for (QAction* action : menuButton->menu()->actions())
            if (QString(action->text()).remove(u'&').trimmed() == text)
                return action;
        return nullptr;
    };
    // The entry as the menu names it in the interface language.
    QAction* config = entry(QString(Texts::textConfigSearchReplace()).remove(u'&').trimmed());
    ASSERT_TRUE(config) << [&] {
        QStringList all;
        for (QAction* a : menuButton->menu()->actions())
            all << a->text();
        return all.join(QStringLiteral("|")).toStdString();
    }();
    EXPECT_TRUE(config->isEnabled());
    config->trigger();
    SearchConfigWin* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<SearchConfigWin*>(widget); found && found->isVisible())
                    window = found;
            return window != nullptr;
        },
        15000));
    QPlainTextEdit* text = window->view()->textEditor();
    // Typed as a person types: into the window in front, its text field focused.
    QApplication::setActiveWindow(window);
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("Kenobi-->Ben"));
    EXPECT_EQ(entry(QStringLiteral("Kenobi --> Ben")), nullptr);
    QTest::mouseClick(window->view()->applyButton(), Qt::LeftButton);
    EXPECT_TRUE(entry(QStringLiteral("Kenobi --> Ben")))
        << SettingsStore::read(SettingsKey::search_replace_conf).toStdString() << " / " << [&] {
               QStringList all;
               for (QAction* a : menuButton->menu()->actions())
                   all << a->text();
               return all.join(QStringLiteral("|")).toStdString();
           }();
    window->close();
    tabs->closePage(projectId);
    SettingsStore::write(SettingsKey::search_replace_conf, SettingsKey::search_replace_conf.defaultValue());
}

} // namespace
