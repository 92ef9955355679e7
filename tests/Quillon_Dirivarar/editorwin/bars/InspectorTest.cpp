// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "editorwin/bars/EditorBottomBarView.h"
#include "editorwin/bars/EditorTopSpeakerView.h"
#include "editorwin/bars/EditorTopThumbnailView.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/bars/ProjectInspectorView.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Kind = InspectorTabs::MenuEntry::Kind;
using enum InspectorViewObject;

// Checks the inspector's tabs, its menus, the panel under them, and pictures of the bars drawn
// offscreen. The switches in the settings decide which tabs get a cell, and vm->inspectorView
// holds the current tab. Where a test sets that field directly it usually emits vm->changed(), so
// that panels already built follow. Rebuilding cells and panels leaves old widgets to be deleted
// later, so the tests run the pending events before they look for widgets again. Eight tabs have a
// switch here; base and files have none.
const Setting<bool>* const switches[] = {&SettingsKey::inspector_tab_edit,     &SettingsKey::inspector_tab_chapters,
                                         &SettingsKey::inspector_tab_subtitle, &SettingsKey::inspector_tab_export,
                                         &SettingsKey::inspector_tab_memo,     &SettingsKey::inspector_tab_chat,
                                         &SettingsKey::inspector_tab_llmrole,  &SettingsKey::inspector_tab_kits};

// Writes every switch in the list, so that a test does not depend on the defaults.
void setAllSwitches(bool on) {
    for (const auto* key : switches)
        SettingsStore::write(*key, on);
}

// Takes the tabs that the project kind offers and keeps those that isVisible() lets through. The
// order is kept, so comparing the result checks the order of the cells as well.
QList<InspectorViewObject> visibleTabs(bool stream) {
    QList<InspectorViewObject> out;
    for (const TabItem& tab : InspectorTabs::tabs(stream))
        if (InspectorTabs::isVisible(tab, stream))
            out << tab.tabObj;
    return out;
}

// Picks the entries of one kind in menu order. An empty result means that the menu has no such
// entry, which is how the default-tab button is looked for.
QList<InspectorViewObject> menuTabs(const QList<InspectorTabs::MenuEntry>& entries, Kind kind) {
    QList<InspectorViewObject> out;
    for (const auto& e : entries)
        if (e.kind == kind)
            out << e.tab;
    return out;
}

class InspectorTest : public EditorTest {
protected:
    // Shows the window, keeps its picture for a person to look at (in
    // $QUILLON_SCREENSHOT_DIR when set) and returns it.
    QImage shoot(QWidget& window, const QString& name) {
        window.show();
        // Lets pending layout and paint events run, so that the picture shows the window in its
        // final arrangement.
        QCoreApplication::processEvents();
        // One fixed format without transparency, so that pixels can be compared by colour alone.
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = qEnvironmentVariableIsSet("QUILLON_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("QUILLON_SCREENSHOT_DIR")
                                   : m_dir.path();
        // The outcome of saving is not checked; the tests measure the returned image, not the
        // file.
        image.save(folder + u'/' + name);
        return image;
    }
};

// The part of a window's picture that a widget inside it covers.
QImage regionOf(const QImage& picture, const QWidget& window, const QWidget& widget) {
    // The widget must be inside the window, as mapTo() needs an ancestor. The rectangle is in
    // widget coordinates and is applied to the picture's pixels, so the two agree at a scale of
    // one.
    return picture.copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

// Distinct colours in a picture: a drawn text or icon gives several, an empty area one.
int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Pixels within a small distance of a colour.
int pixelsNear(const QImage& image, const QColor& colour, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the differences in red, green and blue. With a tolerance
            // of 90, the colour (235, 120, 30) is 20 + 29 + 30 = 79 away from (255, 149, 0) and
            // counts.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    return count;
}

} // namespace

TEST_F(InspectorTest, InspectorTabsFollowTheProjectKindAndTheSwitches) {
    struct Case {
        bool stream;
        bool switchesOn;
        // The visible list depends on the switches, the toggles do not: a hidden tab must stay in
        // the menu, or it could not be turned on again. Base and files are never among the
        // toggles, and with the switches off they are what is left. A stream has no default-tab
        // button.
        QList<InspectorViewObject> visible;
        QList<InspectorViewObject> toggles;
        bool defaultButton;
    } cases[] = {
        {false,
         true,
         {base, quickEditor, chapters, subtitleStyle, export_, memo, llmchat, llmRole, kits},
         {quickEditor, chapters, subtitleStyle, export_, memo, llmchat, llmRole, kits},
         true},
        {false, false, {base}, {quickEditor, chapters, subtitleStyle, export_, memo, llmchat, llmRole, kits}, true},
        {true, true, {base, files, memo, llmchat, llmRole, kits}, {memo, llmchat, llmRole, kits}, false},
        {true, false, {base, files}, {memo, llmchat, llmRole, kits}, false},
    };
    for (const Case& c : cases) {
        // Written before the tabs are asked for, since visibility is read from the settings.
        setAllSwitches(c.switchesOn);
        EXPECT_EQ(visibleTabs(c.stream), c.visible) << c.stream << c.switchesOn;
        const auto menu = InspectorTabs::tabBarMenu(c.stream, base);
        EXPECT_EQ(menuTabs(menu, Kind::toggle), c.toggles) << c.stream << c.switchesOn;
        EXPECT_EQ(!menuTabs(menu, Kind::setDefault).isEmpty(), c.defaultButton);
    }
    // The base tab comes first for both kinds of project but carries a different icon.
    EXPECT_EQ(InspectorTabs::tabs(true).first().iconName, QStringLiteral("record.circle"));
    EXPECT_EQ(InspectorTabs::tabs(false).first().iconName, QStringLiteral("play.rectangle"));
}

TEST_F(InspectorTest, InspectorMenuJumpsToVisibleTabsButNotTheCurrentOne) {
    setAllSwitches(false);
    SettingsStore::write(SettingsKey::inspector_tab_chapters, true);
    SettingsStore::write(SettingsKey::inspector_tab_memo, true);
    const auto menu = InspectorTabs::inspectorMenu(false, chapters);
    // An ASSERT, because the entries are read by index below. Base has no switch and is offered
    // although everything but chapters and memo is off.
    ASSERT_EQ(menuTabs(menu, Kind::jump), QList<InspectorViewObject>({base, chapters, memo}));
    EXPECT_TRUE(menu[0].enabled);
    EXPECT_FALSE(menu[1].enabled); // the current tab
    EXPECT_TRUE(menu[2].enabled);
}

TEST_F(InspectorTest, DefaultTabIsStoredAndReportedOnlyWithAnalytics) {
    open();
    vm->inspectorView = chapters;
    for (bool analytics : {false, true}) {
        port.events.clear();
        SettingsStore::write(SettingsKey::enable_analytics, analytics);
        // Put back in each round; otherwise the second round would find chapters already stored by
        // the first and prove nothing.
        SettingsStore::write(SettingsKey::inspector_default_tab, base);
        InspectorTabs::setCurrentAsDefault(*vm);
        EXPECT_EQ(SettingsStore::read(SettingsKey::inspector_default_tab), chapters);
        EXPECT_EQ(port.events,
                  analytics ? QStringList({"Set DefTab - " + InspectorTabs::title(chapters)}) : QStringList());
    }
    // The current tab and the stored default are both chapters here, and the last entry of the
    // menu ends with that title.
    const auto menu = InspectorTabs::tabBarMenu(false, chapters);
    EXPECT_TRUE(menu.last().text.endsWith(QStringLiteral(" --> ") + InspectorTabs::title(chapters)));
}

TEST_F(InspectorTest, AMemoRequestSelectsTheMemoTabAndIsClearedOnShow) {
    SettingsStore::write(SettingsKey::inspector_tab_memo, false);
    open();
    // Without a request the call reports false and leaves the tab alone.
    EXPECT_FALSE(InspectorTabs::revealMemoIfAsked(*vm, true));
    updateProject([](RProject& p) { p.showMemo = true; });
    InspectorTabView bar(*vm, false);
    // Showing the bar answers the request: it selects the memo, turns the memo's switch on so that
    // the tab has a cell, and clears showMemo in the store.
    bar.show();
    EXPECT_EQ(vm->inspectorView, memo);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::inspector_tab_memo));
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->showMemo);
    // The number in a cell's object name is the tab's enum value, 6 for the memo.
    EXPECT_TRUE(bar.findChild<QToolButton*>(QStringLiteral("tab:6")));

    // A request made while the bar is shown selects the memo once and stays
    // set; a later change of the project does not select it again.
    vm->inspectorView = chapters;
    // Turned off again, so that the switch found on below was turned on by the new request.
    SettingsStore::write(SettingsKey::inspector_tab_memo, false);
    updateProject([](RProject& p) { p.showMemo = true; });
    // The change of the record reaches the bar through pending events, so nothing may be expected
    // before this.
    settle();
    EXPECT_EQ(vm->inspectorView, memo);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::inspector_tab_memo));
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->showMemo);
    vm->inspectorView = chapters;
    updateProject([](RProject& p) { p.memo = QStringLiteral("later"); });
    settle();
    // showMemo is still true in the store at this point; if the flag alone were asked, each edit
    // of the project would pull the user back to the memo.
    EXPECT_EQ(vm->inspectorView, chapters);

    // A click rebuilds the bar from inside the clicked cell's own signal.
    setAllSwitches(true);
    bar.reload();
    QCoreApplication::processEvents();
    bar.findChild<QToolButton*>(QStringLiteral("tab:6"))->click();
    EXPECT_EQ(vm->inspectorView, memo);
    QCoreApplication::processEvents();
    // Base and the eight switched tabs. Cells left over from before the rebuild would raise this
    // number.
    EXPECT_EQ(bar.findChildren<QToolButton*>().size(), 9);
}

TEST_F(InspectorTest, InspectorPanelFollowsTheCurrentTab) {
    setAllSwitches(true);
    open();
    QList<InspectorViewObject> built;
    // The callback notes the tabs it is asked for and returns a label, or null for the files tab,
    // so the column must cope with having no panel.
    ProjectInspectorView column(*vm, nullptr, nullptr, [&](InspectorViewObject tab, QWidget* parent) -> QWidget* {
        built << tab;
        return tab == files ? nullptr : new QLabel(InspectorTabs::title(tab), parent);
    });
    vm->inspectorView = kits;
    emit vm->changed();
    vm->inspectorView = files;
    emit vm->changed();
    // Base is built with the column itself, the others on changed(), and none of them twice.
    EXPECT_EQ(built, QList<InspectorViewObject>({base, kits, files}));
    EXPECT_EQ(column.panel(), nullptr); // the files tab has no panel in a project editor

    // A second column on the same editor, this time with the standard panels in place of labels.
    ProjectInspectorView standard(*vm, nullptr, nullptr, standardPanels(project.projectId));
    vm->inspectorView = memo;
    emit vm->changed();
    ASSERT_TRUE(standard.panel());
    EXPECT_EQ(standard.panel()->objectName(), QStringLiteral("memoPanel"));
    // This column holds a bare label, so the width is expected from the column and not from what
    // the panel contains.
    EXPECT_GE(column.minimumSizeHint().width(), 350);
}

namespace {

// The bar and the panel built together by makeInspectorColumn(). The holder owns the widgets; bar
// and view are borrowed from it and end with it, so leaving the scope takes the whole column down.
struct InspectorColumn {
    std::unique_ptr<QWidget> holder;
    InspectorTabView* bar = nullptr;
    ProjectInspectorView* view = nullptr;

    explicit InspectorColumn(TaskEditorViewModel& editor) : holder(makeInspectorColumn(editor, nullptr, nullptr)) {
        // Null if the column lacks the widget, so a test should check both pointers before using
        // them.
        bar = holder->findChild<InspectorTabView*>();
        view = holder->findChild<ProjectInspectorView*>();
        holder->resize(420, 500);
        holder->show();
    }
    // Looks the cell up anew on each call and gives null for a tab without one. The bar replaces
    // its cells when it is rebuilt, so a pointer must not be kept across a click or a change of a
    // switch.
    QToolButton* cell(InspectorViewObject tab) const {
        return bar->findChild<QToolButton*>(QStringLiteral("tab:") + QString::number(int(tab)));
    }
    // Null while another tab is shown, because the memo's editor exists only together with its
    // panel.
    ProjectMemoEditorView* memoEditor() const { return view->findChild<ProjectMemoEditorView*>(); }
};

// The start of the text is enough, since an entry may go on after its title, as the default-tab
// button does with an arrow and the tab's name. The first match wins; null means there is none.
QAction* actionNamed(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text || action->text().startsWith(text))
            return action;
    return nullptr;
}

// Deferred deletes need their own step: processEvents() alone can leave them waiting when no event
// loop is running. It goes first, because the events it delivers may ask for further deletions.
void settleDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The column the editor window shows: every cell leads to its tab (the panels
// of other areas come from the launch; here only the memo's); the cell, the
// column's menu and the bar's menu each do their job.
TEST_F(InspectorTest, TheEditorsInspectorColumnSwitchesTabsFromItsBarAndMenus) {
    setAllSwitches(true);
    SettingsStore::write(SettingsKey::inspector_default_tab, base);
    open();
    InspectorColumn column(*vm);
    ASSERT_TRUE(column.bar && column.view);
    // The memo is left out, as it has a panel here and is checked on its own below.
    for (InspectorViewObject tab : {base, quickEditor, chapters, subtitleStyle, export_, llmchat, llmRole, kits}) {
        ASSERT_TRUE(column.cell(tab)) << int(tab);
        EXPECT_TRUE(column.cell(tab)->isEnabled()) << int(tab);
    }
    EXPECT_EQ(column.view->panel(), nullptr) << "no panel of another area lent here";

    // The memo cell.
    ASSERT_TRUE(column.cell(memo)->isEnabled());
    column.cell(memo)->click();
    // The click may replace both the cells and the panel, so the old widgets go before the new
    // ones are looked up.
    settleDeletes();
    EXPECT_EQ(vm->inspectorView, memo);
    EXPECT_EQ(column.view->panel()->objectName(), QStringLiteral("memoPanel"));

    // The column's menu: the current tab is off and says so, the others jump.
    {
        QMenu menu;
        column.view->fillInspectorMenu(menu);
        // One entry for each visible tab: base and the eight with a switch.
        EXPECT_EQ(menu.actions().size(), 9);
        EXPECT_FALSE(actionNamed(menu, MText::sysMemo())->isEnabled());
        EXPECT_EQ(actionNamed(menu, MText::sysMemo())->toolTip(), Texts::textThisTabIsShownNow());
        EXPECT_TRUE(actionNamed(menu, Texts::textChapters())->isEnabled());
    }
    vm->inspectorView = chapters;
    // The field was set directly, so the test sends the signal that makes the panel follow.
    emit vm->changed();
    settleDeletes();
    EXPECT_EQ(column.view->panel(), nullptr);
    {
        QMenu menu;
        column.view->fillInspectorMenu(menu);
        // The memo's entry was disabled in the menu before; this menu is filled after the change
        // of tab, so the entry can be used.
        QAction* toMemo = actionNamed(menu, MText::sysMemo());
        ASSERT_TRUE(toMemo && toMemo->isEnabled());
        toMemo->trigger();
        settleDeletes();
        EXPECT_EQ(vm->inspectorView, memo);
        EXPECT_EQ(column.view->panel()->objectName(), QStringLiteral("memoPanel"));
    }

    // The bar's menu: the default-tab button stores the current tab; turning
    // the current tab's switch off removes its cell but keeps its panel.
    {
        QMenu menu;
        column.bar->fillContextMenu(menu);
        QAction* setDefault = actionNamed(menu, Texts::textSetCurrentAsDefault());
        ASSERT_TRUE(setDefault && setDefault->isEnabled());
        setDefault->trigger();
        // The memo is the current tab since the jump, and base was stored at the start, so the
        // value can only come from the button.
        EXPECT_EQ(SettingsStore::read(SettingsKey::inspector_default_tab), memo);
        QAction* memoSwitch = actionNamed(menu, MText::sysMemo());
        ASSERT_TRUE(memoSwitch && memoSwitch->isCheckable() && memoSwitch->isChecked());
        // Triggering a checked entry unchecks it, which writes false to the memo's switch.
        memoSwitch->trigger();
    }
    settleDeletes();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::inspector_tab_memo));
    EXPECT_FALSE(column.cell(memo));
    // The memo stays current although it no longer has a cell; hiding a tab does not move the user
    // to another one.
    EXPECT_EQ(vm->inspectorView, memo);
    EXPECT_EQ(column.view->panel()->objectName(), QStringLiteral("memoPanel"));
    // A switch turned elsewhere (another editor window) shows at once.
    SettingsStore::write(SettingsKey::inspector_tab_memo, true);
    // Written straight to the settings, past this column's menus, so the bar has to notice the
    // change by itself.
    settleDeletes();
    EXPECT_TRUE(column.cell(memo));
}

TEST_F(InspectorTest, AMemoTypedInTheInspectorIsStoredAndShownAgain) {
    SettingsStore::write(SettingsKey::inspector_tab_memo, true);
    open();
    {
        InspectorColumn column(*vm);
        column.cell(memo)->click();
        settleDeletes();
        ProjectMemoEditorView* memoEditor = column.memoEditor();
        ASSERT_TRUE(memoEditor);
        memoEditor->editor()->setFocus();
        memoEditor->editor()->insertPlainText(QStringLiteral("Call Anna about the intro."));
        // Leaving the tab keeps what was typed.
        vm->inspectorView = base;
        // Moving to base removes the memo's panel. The text is never saved by hand here, so it
        // must reach the store on this way.
        emit vm->changed();
        settleDeletes();
        EXPECT_FALSE(column.memoEditor());
        EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo, QStringLiteral("Call Anna about the intro."));
        vm->inspectorView = memo;
        emit vm->changed();
        settleDeletes();
        ASSERT_TRUE(column.memoEditor());
        // The editor was built again with the stored text; without this the new line could land in
        // front of it.
        column.memoEditor()->editor()->moveCursor(QTextCursor::End);
        column.memoEditor()->editor()->insertPlainText(QStringLiteral("\nAnd the outro."));
    } // the editor window closes
    // The second text was typed just before the column was destroyed, with no change of tab, so
    // closing has to store it as well.
    settleDeletes();
    const QString stored = QStringLiteral("Call Anna about the intro.\nAnd the outro.");
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo, stored);
    // The memo tab is chosen before the new column is built, so the panel comes up without a click
    // or a signal and must read its text from the store.
    reopen();
    vm->inspectorView = memo;
    InspectorColumn again(*vm);
    ASSERT_TRUE(again.memoEditor());
    EXPECT_EQ(again.memoEditor()->editor()->toPlainText(), stored);
}

// The inspector column with its tab bar and the bottom bar, offscreen: the
// video area is black, the memo tab's cell alone carries the accent, and the
// memo and the bottom bar are drawn.
TEST_F(InspectorTest, InspectorAndBottomBarPicture) {
    setAllSwitches(true);
    // One cell fewer, which also puts a bar with a hidden tab into the picture.
    SettingsStore::write(SettingsKey::inspector_tab_chat, false);
    // The accent looked for below belongs to the dark appearance, so the scheme is fixed before
    // anything is drawn.
    SettingsStore::write(SettingsKey::color_scheme_light, false);
    const auto rows = addRows({{1, 0, 1000, "Hello there"}, {2, 1000, 2000, "General Kenobi"}, {3, 2000, 3000, "x"}});
    addTask(QStringLiteral("task-2"), clock.current);
    // Together with the second task and the selected rows, this gives the bottom bar something to
    // show.
    updateTask([](RTask& t) { t.mergeGroupFirstCount = 2; });
    updateProject([](RProject& p) { p.memo = QStringLiteral("Ask about the budget."); });
    open();
    vm->refreshSnapshots();
    vm->setStSelection({rows[0].id, rows[1].id});
    vm->inspectorView = memo;

    QWidget window;
    window.resize(900, 600);
    auto* column = new QVBoxLayout(&window);
    auto* video = new QLabel(QStringLiteral("video"));
    video->setAlignment(Qt::AlignCenter);
    video->setMinimumHeight(220);
    video->setStyleSheet(QStringLiteral("background: black; color: white;"));
    // The label is handed to the inspector, which places it; it has to end up inside the window
    // for regionOf() to find its area.
    auto* inspector = new ProjectInspectorView(*vm, nullptr, video, standardPanels(project.projectId));
    auto* bar = new InspectorTabView(*vm, false);
    auto* bottom = new EditorBottomBarView(*vm);
    column->addWidget(inspector, 1);
    column->addWidget(bar);
    column->addWidget(bottom);
    // Taken once; the checks below cut their parts out of this one picture.
    const QImage picture = shoot(window, QStringLiteral("editor-inspector-bottombar.png"));

    const QImage videoArea = regionOf(picture, window, *video);
    // Nine tenths leaves room for the white word in the middle. An area of 800 by 220 has 176000
    // pixels, so more than 158400 must be near black.
    EXPECT_GT(pixelsNear(videoArea, Qt::black), videoArea.width() * videoArea.height() * 9 / 10);
    const QColor accent(255, 149, 0); // the current tab in the dark appearance
    for (QToolButton* cell : bar->findChildren<QToolButton*>()) {
        const bool current = cell->objectName() == QStringLiteral("tab:6");
        // Compares two truths, so it fails both when the current cell lacks the accent and when
        // another cell has it. The wide tolerance takes in blended pixels.
        EXPECT_EQ(pixelsNear(regionOf(picture, window, *cell), accent, 90) > 0, current)
            << cell->objectName().toStdString();
    }
    auto* memoEditor = inspector->findChild<ProjectMemoEditorView*>();
    ASSERT_TRUE(memoEditor);
    // An empty field would have hardly more than its background; the smoothed edges of drawn text
    // bring in further shades.
    EXPECT_GT(colourCount(regionOf(picture, window, *memoEditor->editor()->viewport())), 4) << "the memo's text";
    EXPECT_GT(colourCount(regionOf(picture, window, *bottom)), 4);
}

// The speaker and thumbnail bars as they stand above the rows, offscreen: a
// button for each speaker, with its name drawn.
TEST_F(InspectorTest, TopBarsPicture) {
    // The names are stored in one string, separated by a semicolon, and must be there before the
    // speakers are loaded.
    SettingsStore::write(SettingsKey::latest_speakers, QStringLiteral("Anna;Bob"));
    open();
    vm->reloadProjectSpeakers();
    QWidget window;
    window.resize(1000, 140);
    auto* column = new QVBoxLayout(&window);
    // The layout gives the bars to the window, which deletes them at the end of the test.
    column->addWidget(new EditorTopSpeakerView(*vm, task));
    column->addWidget(new EditorTopThumbnailView(*vm));
    const QImage picture = shoot(window, QStringLiteral("editor-top-bars.png"));
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Bob")}) {
        // Found by the speaker's name in the object name, so a missing button is told apart from
        // one that is there but not drawn.
        auto* button = window.findChild<QToolButton*>(QStringLiteral("speaker:") + name);
        ASSERT_TRUE(button) << name.toStdString();
        // A hidden button would still have a rectangle, and the count below would then measure
        // what lies in its place.
        ASSERT_TRUE(button->isVisible());
        EXPECT_GT(colourCount(regionOf(picture, window, *button)), 3) << name.toStdString();
    }
}
