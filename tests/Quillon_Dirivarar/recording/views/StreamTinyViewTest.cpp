// SPDX-License-Identifier: GPL-3.0-or-later
// The tiny panel's captions on the offscreen platform, over a real session:
// the rows' colours, sizes, bookmark and in-place editing; the panel's scroll
// rule, order, filler rows, context menu and font size; the colour styles it
// applies and the colour window it opens.
#include "../RecordSessionFixture.h"

#include "data/MDBHelper.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "recording/views/CustomFloatWin.h"
#include "recording/views/StreamTinyView.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MErr.h"
#include "shared/TypedSave.h"
#include "shared/ui/UiColors.h"
#include "shell/SubtitleSizes.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Hidden windows are left out, so a colour window that was closed but not yet deleted does not
// count as open. The result is a separate list, which lets a caller delete the windows while
// looping over it.
QList<CustomFloatWin*> colourWindows() {
    QList<CustomFloatWin*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<CustomFloatWin*>(w); win && !win->isHidden())
            out << win;
    return out;
}

// Names in menu order. Actions without an object name are skipped, and submenus are not entered,
// so only the menu's own entries can be found here.
QStringList actionNames(QMenu& menu) {
    QStringList names;
    for (QAction* a : menu.actions())
        if (!a->objectName().isEmpty())
            names << a->objectName();
    return names;
}

} // namespace

// Tests of the panel and its rows over a real session and object store. The helpers write straight
// to the store and hand back copies, so a test reads a record again through `stored()` or
// `project()` to see what the views have written since.
class StreamTinyViewTest : public RecordSessionTest {
protected:
    // The settings are shared by the whole process: a font size or colour style left by one test
    // would otherwise change what the next one starts with.
    StreamTinyViewTest() { UserDefaults::standard().removePersistentDomain(); }
    ~StreamTinyViewTest() override {
        // A colour window is a top-level widget of its own, so one left open would be counted by
        // `colourWindows()` in the next test.
        for (CustomFloatWin* w : colourWindows())
            delete w;
    }

    // A row of the project's task as the live engine stores it.
    RSubtitle addRow(const RProject& p, const QString& text, const std::function<void(RSubtitle&)>& adjust = {}) {
        RSubtitle row;
        row.projectId = p.projectId;
        row.taskId = p.latestTask.key().value_or(QString());
        row.text = text;
        // Numbers start at 1 and rise with each call, so rows added later sort later. `adjust`
        // runs after this and before the write, and can therefore override any field set here.
        row.oid = ++oid;
        if (adjust)
            adjust(row);
        // The id is known only once the store has added the row. The returned copy carries it but
        // does not follow later changes to the record.
        row.id = ObjectStore::write([&](WriteTxn& t) { return t.add(row); });
        return row;
    }
    static void modifyProject(const QString& id, const std::function<void(RProject&)>& change) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, change); });
    }
    // The row must exist, since the value is taken without a check; a test that expects a deleted
    // row asks `ObjectStore::object` directly.
    static RSubtitle stored(qint64 id) { return ObjectStore::object<RSubtitle>(id).value(); }
    // The placeholder rows the database carries for the live views.
    static void addPlaceholderRows(int count) {
        // All the rows go in with one transaction, so observers see the full set at once and not a
        // growing one.
        ObjectStore::write([&](WriteTxn& t) {
            for (int i = 0; i < count; ++i) {
                RSubtitle v;
                v.virtual_ = true;
                v.projectId = MDBHelper::virtualProjectId;
                v.taskId = MDBHelper::virtualTaskId;
                v.oid = i;
                t.add(v);
            }
        });
    }
    // Shows the panel at a fixed size and runs the pending events, so that the first layout is
    // done before a test measures anything. The panel takes the session by reference, so the
    // callers declare the session, and the editor if there is one, before the view and have them
    // destroyed after it.
    std::unique_ptr<StreamTinyView> tinyView(RecordViewModel& vm, TaskEditorViewModel* editor = nullptr) {
        auto view = std::make_unique<StreamTinyView>(vm, editor, &recordPort);
        view->resize(500, 220);
        view->show();
        QApplication::processEvents();
        return view;
    }

    RefusingEditorPort editorPort;
    EditorNeighbours editorNeighbours;
    double oid = 0;
};

TEST_F(StreamTinyViewTest, RowColoursAndSizesFollowTheSettings) {
    const QColor custom(200, 30, 40, 180);
    // The cases give the order of precedence for the source text. An option other than 0 means the
    // custom colour, then translation makes the text secondary, and only then does the id decide:
    // row 6 is primary without translation and secondary with it, while row 7 is secondary without
    // it.
    struct Case {
        const char* what;
        qint64 option;
        bool translate;
        qint64 id;
        QColor expected;
    } cases[] = {
        {"custom colour whatever the row", 1, false, 7, custom},
        {"any option but 0 is custom", 5, true, 6, custom},
        {"translation on: secondary", 0, true, 6, UiColors::secondaryLabel()},
        {"even id: primary", 0, false, 6, UiColors::primaryLabel()},
        {"odd id: secondary", 0, false, 7, UiColors::secondaryLabel()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TinyWinRowView::sourceTextColor(c.option, custom, c.translate, c.id), c.expected) << c.what;
    EXPECT_EQ(TinyWinRowView::translationTextColor(0, custom), UiColors::primaryLabel());
    EXPECT_EQ(TinyWinRowView::translationTextColor(1, custom), custom);

    const RProject p = addLiveProject("sizes", [](RProject& p) {
        p.tinyStFontSize = 16;
        p.recordAutoTranslate = true;
    });
    // The two sizes have different bases. The translation takes the project's 16 plus these 4
    // points, which gives 20; the source text takes its size from the setting below, 22, and not
    // from the project.
    SettingsStore::write(SettingsKey::float_realtime_win_bigger_trans_fontsize, qint64(4));
    SettingsStore::write(SettingsKey::st_font_size_tiny, qint64(22));
    const RSubtitle first = addRow(p, "Good morning everyone", [](RSubtitle& r) {
        r.text1 = "Buenos días a todos";
        r.mergeGroupFirst = true;
        // The length is cut to whole seconds and not rounded: 12999 shows as "12s", where rounding
        // would give 13.
        r.mergeGroupLen = 12999;
    });
    const RSubtitle later = addRow(p, "and welcome", [](RSubtitle& r) { r.mergeGroupLen = 12999; });
    TypedSave save;
    TinyWinRowView row(first, project("sizes"), save);
    row.follow();
    EXPECT_EQ(row.translationFontSize(), 20);
    EXPECT_EQ(row.translationLabel()->font().pointSize(), 20);
    EXPECT_EQ(row.sourceLabel()->font().pointSize(), 22);
    EXPECT_EQ(row.mergeLabel()->text(), "12s");
    EXPECT_FALSE(row.mergeLabel()->isHidden());
    TinyWinRowView other(later, project("sizes"), save);
    EXPECT_TRUE(other.mergeLabel()->isHidden()) << "only the group's first row shows its length";

    // A colour chosen in the colour window shows at once.
    SettingsStore::write(SettingsKey::float_realtime_win_tranfontcolor, custom);
    SettingsStore::write(SettingsKey::float_realtime_win_tranfontcolor_option, qint64(1));
    QApplication::processEvents();
    EXPECT_EQ(row.translationLabel()->palette().color(QPalette::WindowText), custom);

    // Translate-only without translation: the bookmark column alone.
    modifyProject("sizes", [](RProject& p) {
        p.tinyRecordShowTranslateOnly = true;
        p.recordAutoTranslate = false;
    });
    QApplication::processEvents();
    EXPECT_TRUE(row.sourceLabel()->isHidden());
    EXPECT_TRUE(row.mergeLabel()->isHidden());
    EXPECT_TRUE(row.translationLabel()->isHidden());
}

TEST_F(StreamTinyViewTest, BookmarkAndInPlaceEditingWriteTheRecord) {
    const RProject p = addLiveProject("edit");
    const RSubtitle st = addRow(p, "the quarterly numbers are in");
    TypedSave save;
    TinyWinRowView row(st, p, save);
    row.follow();
    row.resize(400, 80);
    row.show();
    QApplication::processEvents();

    // The empty mark shows under the pointer only; a click stores 1, another 0.
    QTest::mouseMove(&row, QPoint(300, 30));
    // Enter and Leave are sent to the column by hand, so the result does not depend on where the
    // platform believes the pointer is.
    QEvent away(QEvent::Leave);
    QApplication::sendEvent(row.bookmarkColumn(), &away);
    EXPECT_TRUE(row.markButton()->isHidden());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row.bookmarkColumn(), &enter);
    ASSERT_FALSE(row.markButton()->isHidden());
    row.markButton()->click();
    EXPECT_EQ(stored(st.id).marked, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row.bookmarkColumn(), &leave);
    EXPECT_FALSE(row.markButton()->isHidden()) << "a marked row keeps its mark in sight";
    row.markButton()->click();
    EXPECT_EQ(stored(st.id).marked, 0);

    // A double-click opens the editor; every keystroke is stored.
    QTest::mouseDClick(row.sourceLabel(), Qt::LeftButton);
    ASSERT_FALSE(row.sourceEditor()->isHidden());
    EXPECT_TRUE(row.sourceLabel()->isHidden());
    // Runs the event loop between opening the editor and typing. The caret is not moved by the
    // test, so the expected text also shows that editing starts at the end of the caption.
    QTest::qWait(20);
    QTest::keyClicks(row.sourceEditor(), " today");
    EXPECT_EQ(stored(st.id).text, "the quarterly numbers are in today");
    // Return ends the edit and adds no line break: the label shows the text exactly as it was last
    // stored.
    QTest::keyClick(row.sourceEditor(), Qt::Key_Return);
    EXPECT_TRUE(row.sourceEditor()->isHidden());
    EXPECT_EQ(row.sourceLabel()->text(), "the quarterly numbers are in today");

    // The engine rewrites the row during an edit: no crash, the last write stays.
    QTest::mouseDClick(row.sourceLabel(), Qt::LeftButton);
    ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(st.id, [](RSubtitle& r) { r.text = "engine text"; }); });
    QApplication::processEvents();
    // The open editor keeps its own text when the record changes underneath it. Each key stores
    // the whole text of the editor, so this one replaces "engine text" and does not append to it.
    QTest::keyClicks(row.sourceEditor(), "!");
    EXPECT_EQ(stored(st.id).text, "the quarterly numbers are in today!");
    // Escape closes the editor like Return does. It is no undo, since each keystroke has already
    // been stored.
    QTest::keyClick(row.sourceEditor(), Qt::Key_Escape);
    EXPECT_EQ(row.sourceLabel()->text(), "the quarterly numbers are in today!");

    // Focus elsewhere also ends the edit.
    QTest::mouseDClick(row.sourceLabel(), Qt::LeftButton);
    QTest::qWait(20);
    // A second top-level window takes the focus, so the editor closes through losing it, with no
    // key pressed.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    elsewhere.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(row.sourceEditor()->isHidden());

    // A row deleted meanwhile: the bookmark and the edit change nothing and end nothing.
    ObjectStore::write([&](WriteTxn& t) { t.remove<RSubtitle>(st.id); });
    row.toggleMark();
    // Toggling the mark must not bring the record back, and the row's own copy must not claim a
    // mark that was not stored.
    EXPECT_FALSE(ObjectStore::object<RSubtitle>(st.id));
    EXPECT_EQ(row.row().marked, 0);
}

// The room is measured from the top of the mark to the bottom of the container, and 24 points are
// just enough. In a container 200 high, a mark at 176 leaves 24 and nothing scrolls; at 176.5 it
// leaves 23.5 and the panel scrolls. Whenever one of the two positions is unknown, the answer is
// to scroll.
TEST_F(StreamTinyViewTest, TheScrollRule) {
    const QRectF container(0, 0, 500, 200);
    const auto markAt = [](double top) { return std::optional<QRectF>(QRectF(0, top, 400, 1)); };
    EXPECT_FALSE(StreamTinyView::shouldScroll(markAt(176), container)) << "24 points of room";
    EXPECT_TRUE(StreamTinyView::shouldScroll(markAt(176.5), container)) << "23.5 points";
    EXPECT_TRUE(StreamTinyView::shouldScroll(markAt(260), container)) << "below the panel";
    EXPECT_TRUE(StreamTinyView::shouldScroll(std::nullopt, container)) << "the mark not measured yet";
    EXPECT_TRUE(StreamTinyView::shouldScroll(markAt(10), std::nullopt));
    // Every ordered comparison with NaN is false, so a plain "less than 24" would answer no here.
    // The expected result is the same as for a mark that has not been measured.
    EXPECT_TRUE(StreamTinyView::shouldScroll(markAt(std::nan("")), container));
}

// Follows one panel through its scroll modes in sequence: keep the end mark in sight, centre it,
// put the last row at the top, and finally the reversed order. The row counts and indexes build on
// each other, so a line added early on shifts the numbers in all the later steps.
TEST_F(StreamTinyViewTest, ANewRowIsBroughtIntoSightAndTheOrderReverses) {
    const RProject p = addLiveProject("scroll", [](RProject& p) {
        p.recordAutoScroll = true;
        p.recordTranscribe = true;
    });
    addPlaceholderRows(25);
    const auto vm = session(project("scroll"));
    vm->setWinMode(RecordWinMode::tiny);
    vm->projectRecordAutoScroll = true;
    TaskEditorViewModel editor(EditorServices{editorPort, clock, editorNeighbours}, project("scroll"), vm->task);
    vm->taskEditorViewModel = &editor;
    for (int i = 0; i < 3; ++i)
        vm->tinyViewSessionRows.append(addRow(p, QStringLiteral("seeded line %1").arg(i)));
    // As a start does: the engine's lines go after the task's rows.
    vm->maxStreamSubtitleOid();
    const auto view = tinyView(*vm, &editor);
    EXPECT_EQ(view->rowsColumn()->rowCount(), 3);
    EXPECT_EQ(view->scrollValue(), 0);

    // The engine's rows arrive through the session and keep the end mark in sight.
    const auto markInSight = [&] {
        const int top = view->scrollValue();
        return view->endMark()->y() >= top && view->endMark()->y() <= top + view->scrollArea()->viewport()->height();
    };
    for (int i = 0; i < 12; ++i) {
        vm->saveStreamSubtitle(i, QStringLiteral("a sentence the speaker said, number %1").arg(i), i * 2.0,
                               i * 2.0 + 1.5, true, true, std::nullopt, false);
        // Three seeded rows and i + 1 lines from the engine make 4 + i. The row and the scrolling
        // are awaited together, because the new row may be in the column before the panel has
        // moved, and the next line is sent only when both are done.
        ASSERT_TRUE(waitFor([&] { return view->rowsColumn()->rowCount() == 4 + i && markInSight(); }, 3000))
            << "row " << i << ": mark at " << view->endMark()->y() << ", scrolled to " << view->scrollValue();
    }
    EXPECT_GT(view->scrollValue(), 0);
    // Only rows near the screen are built.
    EXPECT_LT(view->rowsColumn()->builtRows().size(), 15);
    // There are 15 rows by now, so index 14 is the newest. It has to be among the built ones, or
    // the check on their number could pass with the wrong rows built.
    EXPECT_TRUE(view->rowsColumn()->builtRows().contains(view->rowsColumn()->rowId(14)));

    // A request with the mark out of sight centres it.
    view->scrollArea()->verticalScrollBar()->setValue(0);
    vm->saveStreamSubtitle(12, "the next thing said", 30, 31, true, true, std::nullopt, false);
    ASSERT_TRUE(waitFor([&] { return view->rowsColumn()->rowCount() == 16 && view->scrollValue() > 0; }, 3000));
    // Half the height is an integer division, and the scroll value is whole as well, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(view->endMark()->y(), view->scrollValue() + view->scrollArea()->viewport()->height() / 2, 1);

    // Scrolling to the top puts the last row at the top.
    SettingsStore::write(SettingsKey::tiny_float_auto_scroll_top, true);
    view->scrollArea()->verticalScrollBar()->setValue(0);
    vm->saveStreamSubtitle(13, "the last thing said", 32, 33, true, true, std::nullopt, false);
    ASSERT_TRUE(waitFor(
        [&] {
            const TinyRowsColumn* rows = view->rowsColumn();
            // Row 16 is the last of 17. Its place in the scrolled content is the column's own
            // offset plus the row's top within the column, and that sum is the scroll value that
            // puts it at the viewport's upper edge.
            return rows->rowCount() == 17 && view->scrollValue() == rows->y() + rows->rowTop(16);
        },
        3000));

    // Reversed: the rows alone, newest first, and the view goes to the top.
    SettingsStore::write(SettingsKey::tiny_stream_win_reversed, true);
    // The panel stood at the last row before this, so reaching 0 shows that the reversal itself
    // moved it.
    ASSERT_TRUE(waitFor([&] { return view->scrollValue() == 0; }, 3000));
    EXPECT_EQ(stored(view->rowsColumn()->rowId(0)).text, "the last thing said");
    EXPECT_TRUE(view->endMark()->isHidden());
    EXPECT_TRUE(view->loadingLine()->isHidden());
    EXPECT_TRUE(view->audioOnlyLine()->isHidden());
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("tinyFillers"))->isHidden());
    SettingsStore::write(SettingsKey::tiny_stream_win_reversed, false);
    // The newest line back at index 16 is the sign that the normal order has been restored; only
    // then is the end mark looked at.
    ASSERT_TRUE(waitFor([&] { return stored(view->rowsColumn()->rowId(16)).text == "the last thing said"; }, 3000));
    EXPECT_FALSE(view->endMark()->isHidden());
}

TEST_F(StreamTinyViewTest, FillerRowsHiddenRowsAndTheFirstFontSize) {
    // A size of 0 stands for one not chosen yet. Opening the panel replaces it in the project with
    // 14, as checked below.
    const RProject p = addLiveProject("fill", [](RProject& p) { p.tinyStFontSize = 0; });
    // Enough placeholders for the panel to reach its limit of filler rows.
    addPlaceholderRows(25);
    const auto vm = session(project("fill"));
    TaskEditorViewModel editor(EditorServices{editorPort, clock, editorNeighbours}, project("fill"), vm->task);
    vm->tinyViewSessionRows.append(addRow(p, "shown"));
    vm->tinyViewSessionRows.append(addRow(p, "merged away", [](RSubtitle& r) { r.state = SubtitleState::deleted; }));
    const auto view = tinyView(*vm, &editor);
    EXPECT_EQ(view->fillerRows(), StreamTinyView::kMaxFillerRows);
    EXPECT_EQ(view->rowsColumn()->rowCount(), 1) << "a row not in the normal state is not shown";
    EXPECT_EQ(project("fill").tinyStFontSize, 14);
    EXPECT_FALSE(view->audioOnlyLine()->isHidden()) << "the project records without transcribing";

    // The font-size keys change the setting; the project follows.
    SettingsStore::write(SettingsKey::st_font_size_tiny, qint64(18));
    ASSERT_TRUE(waitFor([&] { return project("fill").tinyStFontSize == 18; }, 2000));
    // A second panel on the same project must leave a size that is already set alone: the 0 above
    // was replaced, the 18 is kept.
    const auto again = tinyView(*vm, &editor);
    EXPECT_EQ(project("fill").tinyStFontSize, 18);
}

TEST_F(StreamTinyViewTest, TheContextMenuOffersWhatTheProjectHas) {
    // The setting depends on the engine first, then on the languages. An engine other than Apple's
    // has none, and neither has a project without a first language, even when the second is
    // Japanese. With both Japanese and Korean present, Korean wins although it is the second. The
    // expected setting is compared by address, so `nullptr` means that the menu has nothing to
    // offer.
    struct Case {
        const char* what;
        TranscribeEngine engine;
        std::optional<QString> lang, lang2;
        const Setting<bool>* expected;
    } cases[] = {
        {"Chinese", TranscribeEngine::apple, "zh_CN", std::nullopt, &SettingsKey::apple_zh_morebreaks},
        {"second language Japanese", TranscribeEngine::apple, "en_US", "ja_JP", &SettingsKey::apple_ja_morebreaks},
        {"Korean before Japanese", TranscribeEngine::apple, "ja_JP", "ko_KR", &SettingsKey::apple_ko_morebreaks},
        {"English only", TranscribeEngine::apple, "en_US", std::nullopt, nullptr},
        {"no first language", TranscribeEngine::apple, std::nullopt, "ja_JP", nullptr},
        {"another engine", TranscribeEngine::localWhisper, "zh_CN", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        RProject p;
        p.fileKind = ProjectFileKind::stream;
        p.engine = c.engine;
        p.modelApple = c.lang;
        p.modelAppleLang2 = c.lang2;
        EXPECT_EQ(StreamTinyView::moreBreaksSetting(p), c.expected) << c.what;
    }

    addLiveProject("menu", [](RProject& p) {
        p.engine = TranscribeEngine::apple;
        p.modelApple = "ja_JP";
        p.recordAutoScroll = false;
    });
    const auto vm = session(project("menu"));
    const auto view = tinyView(*vm);
    EXPECT_FALSE(view->autoScrollButton()->isHidden());
    // The menu is made without a parent, so no widget will delete it and the test has to own it.
    std::unique_ptr<QMenu> menu(view->makeContextMenu(nullptr));
    QStringList names = actionNames(*menu);
    EXPECT_TRUE(names.contains("tinyMenuMoreBreaks"));
    EXPECT_FALSE(names.contains("tinyMenuAutoScrollTop")) << "offered only while auto scroll is on";
    EXPECT_FALSE(names.contains("tinyMenuTranslateOnly"));
    // The pattern asks for digits at the end, which keeps out `tinyMenuStyles`, an action whose
    // name starts the same way but which is not a style.
    EXPECT_EQ(names.filter(QRegularExpression("^tinyMenuStyle\\d+$")).size(), 16) << "none has no entry";
    // The project's language is Japanese, so the one general entry has to switch the Japanese
    // setting.
    menu->findChild<QAction*>("tinyMenuMoreBreaks")->toggle();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::apple_ja_morebreaks));

    // The hand symbol turns auto scroll on again.
    view->autoScrollButton()->click();
    EXPECT_TRUE(project("menu").recordAutoScroll);
    QApplication::processEvents();
    EXPECT_TRUE(view->autoScrollButton()->isHidden());
    // A new menu is built from the changed project; `reset` deletes the earlier one.
    menu.reset(view->makeContextMenu(nullptr));
    EXPECT_TRUE(actionNames(*menu).contains("tinyMenuAutoScrollTop"));
}

TEST_F(StreamTinyViewTest, StylesFromTheMenuAndTheColourWindow) {
    addLiveProject("style");
    const auto vm = session(project("style"));
    const auto view = tinyView(*vm);
    std::unique_ptr<QMenu> menu(view->makeContextMenu(nullptr));
    menu->findChild<QAction*>("tinyMenuStyle3")->trigger(); // golden night
    QApplication::processEvents();
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_stream_win_color_style), FloatWinPredefinedStyle::goldenNight);
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bgcolor).name().toUpper(), "#26211C");
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bgcolor_option), 1);
    // A predefined style has its overlay colour softened to 0.6 even for `true`. With the system
    // colours `true` gives the colour unchanged, as the test of the session states checks.
    EXPECT_EQ(StreamTinyView::overlayColor(true).name().toUpper(), "#AB916D");
    EXPECT_NEAR(StreamTinyView::overlayColor(true).alphaF(), 0.6, 0.01);
    EXPECT_TRUE(colourWindows().isEmpty());

    // Custom opens the colour window, which makes the style none: the options
    // stay on and the stored colours stay in force.
    menu->findChild<QAction*>("tinyMenuStyle99")->trigger();
    // The window is awaited and not expected at once, so it may open from a later turn of the
    // event loop.
    ASSERT_TRUE(waitFor([] { return colourWindows().size() == 1; }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_stream_win_color_style), FloatWinPredefinedStyle::none);
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_fontcolor_option), 1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bgcolor).name().toUpper(), "#26211C");
    CustomFloatWinView* form = colourWindows().first()->view();
    // With the style at none no preset matches, so the picker shows an empty text and not the name
    // of the style chosen before.
    EXPECT_EQ(form->presetPicker()->currentText(), QString());
    // `isVisibleTo` asks whether the well would show if the form did, so the answer depends on the
    // form's own rules and not on the window being on screen.
    EXPECT_TRUE(form->backgroundWell()->isVisibleTo(form));

    // A colour picked in the window is the panel's colour.
    form->backgroundWell()->choose(QColor(10, 80, 40, 200));
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bgcolor), QColor(10, 80, 40, 200));
    // A well shows only while its option is exactly 1.
    SettingsStore::write(SettingsKey::float_realtime_win_bgcolor_option, qint64(2));
    QApplication::processEvents();
    EXPECT_FALSE(form->backgroundWell()->isVisibleTo(form));
    // The ids in these button groups are the values that get stored: button 0 writes 0, and button
    // 10 of the size choice writes 10.
    form->backgroundChoice()->button(0)->click();
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bgcolor_option), 0);
    form->translationSizeChoice()->button(10)->click();
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bigger_trans_fontsize), 10);
    form->translationSizeChoice()->button(0)->click();
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bigger_trans_fontsize), 0);
    // The preset menu: system turns the options off.
    form->presetPicker()->setCurrentIndex(1);
    emit form->presetPicker()->activated(1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_fontcolor_option), 0);
    EXPECT_EQ(colourWindows().first()->autosaveName(), Texts::textCustomBackground() + " Window 7");

    // Each choice of custom is a new window.
    menu->findChild<QAction*>("tinyMenuStyle99")->trigger();
    // The first window is still open, so two in the list means that it was neither reused nor
    // replaced.
    ASSERT_TRUE(waitFor([] { return colourWindows().size() == 2; }, 2000));
}

TEST_F(StreamTinyViewTest, TheControlsFollowTheSessionState) {
    addLiveProject("state", [](RProject& p) { p.recordTranscribe = true; });
    const auto vm = session(project("state"));
    const auto view = tinyView(*vm);
    // Changing the state is followed by an explicit `changed()` and a run of the event loop, so
    // each check below reads the controls after they have taken the new state in.
    const auto set = [&](StreamState state) {
        vm->setStreamState(state);
        emit vm->changed();
        QApplication::processEvents();
    };
    EXPECT_TRUE(view->timeLabel()->isHidden()) << "nothing recorded yet";
    // This project transcribes, so the line about recording audio only stays away.
    EXPECT_TRUE(view->audioOnlyLine()->isHidden());

    set(StreamState::modelLoading);
    EXPECT_FALSE(view->recordButton()->isHidden());
    // While the model loads, the button keeps its place but can't be pressed and shows no icon;
    // the loading line gives the reason in words.
    EXPECT_FALSE(view->recordButton()->isEnabled());
    EXPECT_TRUE(view->recordButton()->icon().isNull());
    EXPECT_FALSE(view->loadingLine()->isHidden());
    EXPECT_TRUE(view->loadingLine()->text().contains(Texts::textInitializingModel()));

    // While the service is reached, the button is there to give it up.
    set(StreamState::realtimeAPIConnecting);
    EXPECT_FALSE(view->recordButton()->isHidden());
    EXPECT_TRUE(view->recordButton()->isEnabled());
    EXPECT_FALSE(view->recordButton()->icon().isNull());
    EXPECT_TRUE(view->recordPlaceholder()->isHidden());
    EXPECT_TRUE(view->loadingLine()->isHidden());

    set(StreamState::stopping);
    // The placeholder stands in for the button while the recording is being stopped; in the
    // connecting state above it is the other way round.
    EXPECT_TRUE(view->recordButton()->isHidden());
    EXPECT_FALSE(view->recordPlaceholder()->isHidden());

    // The sign is dropped for display: 3725 seconds are one hour (3600), two minutes (120) and
    // five seconds, shown as "1:02:05".
    vm->recordedTime = -3725;
    set(StreamState::capturing);
    EXPECT_EQ(view->timeLabel()->text(), "1:02:05");
    EXPECT_TRUE(view->recordButton()->isEnabled());
    EXPECT_FALSE(view->recordButton()->icon().isNull());

    // System colours: the buttons at full strength, the time at 0.6.
    EXPECT_EQ(StreamTinyView::overlayColor(true), UiColors::secondaryLabel());
    // The 0.6 multiplies the alpha that the system colour already has and does not replace it; the
    // tolerance covers the rounding of the stored alpha.
    EXPECT_NEAR(StreamTinyView::overlayColor(false).alphaF(), UiColors::secondaryLabel().alphaF() * 0.6, 0.01);
    EXPECT_EQ(view->timeLabel()->palette().color(QPalette::WindowText), StreamTinyView::overlayColor(false));

    // The close button asks the window to close; the tray button docks it.
    const bool closeMark = vm->winCloseMark();
    view->closeButton()->click();
    EXPECT_NE(vm->winCloseMark(), closeMark);
}

// The column computes heights and positions for its rows, while each row knows the height it needs
// at a given width. The test holds the two against each other for captions of different shapes,
// then opens an editor in the middle row and checks that the row below makes way for it.
TEST_F(StreamTinyViewTest, RowsOfDifferentShapesGetTheirOwnHeights) {
    const RProject p = addLiveProject("shapes");
    const auto vm = session(project("shapes"));
    vm->tinyViewSessionRows.append(addRow(p, "Second item: the new office opens in March."));
    vm->tinyViewSessionRows.append(addRow(p, "We still need two volunteers for the move.", [](RSubtitle& r) {
        r.mergeGroupFirst = true;
        r.mergeGroupLen = 12999;
    }));
    vm->tinyViewSessionRows.append(
        addRow(p, "Any questions before we wrap up? There is time for two or three, and then we close for the week."));
    const auto view = tinyView(*vm);
    const TinyRowsColumn* rows = view->rowsColumn();
    ASSERT_EQ(rows->rowCount(), 3);
    for (int i = 0; i < rows->rowCount(); ++i) {
        TypedSave save;
        // A row built on its own, outside the column, serves as the reference: at the column's
        // width it must ask for exactly the height the column has reserved.
        TinyWinRowView alone(stored(rows->rowId(i)), project("shapes"), save);
        EXPECT_EQ(rows->rowHeight(i), alone.heightAt(rows->width())) << "row " << i;
        TinyWinRowView* built = rows->builtRows().value(rows->rowId(i));
        // `value()` gives a null pointer for a row that is not built, so this has to hold before
        // the height is read.
        ASSERT_TRUE(built);
        EXPECT_EQ(built->height(), built->heightAt(built->width())) << "row " << i << " is cut";
        if (i > 0) {
            // Each row starts where the one above ends, plus the fixed spacing, so the rows
            // neither overlap nor drift apart.
            EXPECT_EQ(rows->rowTop(i), rows->rowTop(i - 1) + rows->rowHeight(i - 1) + TinyRowsColumn::kSpacing);
        }
    }
    EXPECT_GT(rows->rowHeight(1), rows->rowHeight(0)) << "the merge group's length takes a line";

    // The row being edited keeps its place, its editor in sight.
    TinyWinRowView* edited = rows->builtRows().value(rows->rowId(1));
    edited->beginEditingText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited->sourceEditor()->isVisible(); }, kWindowWaitMs));
    // The column lays the rows out again once the editor has its height.
    EXPECT_TRUE(QTest::qWaitFor([&] { return edited->height() == rows->rowHeight(1); }, kWindowWaitMs));
    EXPECT_GT(edited->sourceEditor()->height(), 10);
    EXPECT_EQ(edited->height(), rows->rowHeight(1));
    EXPECT_GE(rows->rowHeight(1), edited->sourceEditor()->height());
    // The row below must start after the height the editor needs, or the two would overlap.
    EXPECT_EQ(rows->rowTop(2), rows->rowTop(1) + rows->rowHeight(1) + TinyRowsColumn::kSpacing);
}

// A caption edited in place while the store refuses writes (a full disk):
// the typing stays in its box, the panel says why in words, above its status
// line, with no alert; the next key once writes are taken stores it all and
// the notice goes.
TEST_F(StreamTinyViewTest, AnEditTheStoreRefusesStaysInItsBoxAndThePanelSaysWhy) {
    const RProject p = addLiveProject("refused");
    const auto vm = session(project("refused"));
    vm->tinyViewSessionRows.append(addRow(p, "Le café d'été"));
    const auto view = tinyView(*vm);
    TinyWinRowView* row = view->rowsColumn()->builtRows().value(view->rowsColumn()->rowId(0));
    ASSERT_TRUE(row);
    auto* notice = view->findChild<QLabel*>(QStringLiteral("typedSaveNotice"));
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isVisible());
    row->beginEditingText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->sourceEditor()->isVisible(); }, 5000));
    // Puts the caret at the end, so the typed characters are added to the caption.
    row->sourceEditor()->moveCursor(QTextCursor::End);
    QStringList shown;
    // Catches the alerts in a list. Together with the ones recorded by the port, it shows further
    // down that the refusal was reported in the panel alone.
    MErr::setAlertPresenter([&shown](const QString& message) { shown << message; });
    ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
    QTest::keyClicks(row->sourceEditor(), " ok");
    // The refusal covers just the three keystrokes of " ok". Lifting it stores nothing by itself:
    // the record keeps its old text until another key is typed.
    ObjectStore::refuseCommits(std::nullopt);
    EXPECT_EQ(row->sourceEditor()->toPlainText(), "Le café d'été ok");
    EXPECT_EQ(stored(row->rowId()).text, "Le café d'été");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("⚠️ ") + Texts::textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI().arg(
                                                              Texts::textTheDiskHoldingQuillonsDataIsFull()));
    // Gives an alert that was queued, and not shown at once, the chance to arrive before the list
    // is checked.
    QApplication::processEvents();
    EXPECT_TRUE(recordPort.alerts.isEmpty() && shown.isEmpty()) << shown.join(u'|').toStdString();
    // The presenter refers to the local list, so it must be taken away before that list goes out
    // of scope.
    MErr::setAlertPresenter({});
    // A single key is enough to catch up, because the whole text of the box is written and with it
    // the " ok" that was refused.
    QTest::keyClicks(row->sourceEditor(), "!");
    EXPECT_EQ(stored(row->rowId()).text, "Le café d'été ok!");
    EXPECT_FALSE(notice->isVisible());
}

// The panel opens on the last three rows of a meeting at the tiny window's
// first size; the newest caption must be whole on screen, every caption drawn
// to the end of its wrapped text, also after the font-size keys and a
// narrower window.
TEST_F(StreamTinyViewTest, TheNewestCaptionIsWholeOnOpeningAndAfterFontOrWidthChanges) {
    const RProject p = addLiveProject("whole", [](RProject& p) {
        p.recordAutoScroll = true;
        p.recordTranscribe = true;
    });
    const QStringList said = {
        "Thanks everyone for joining, let's get started with the budget review.",
        "The first item is the travel budget, which went over by about twelve percent in the third quarter, mostly "
        "because of the two conferences in Lisbon and the extra trip to the client in Oslo.",
        "So for next year we propose a hard cap per team and a shared calendar for trips."};
    // The filler rows under the end mark, as the live window has them.
    addPlaceholderRows(25);
    // Two cases enlarge the captions after opening and the last one shrinks them, since rows that
    // grow and rows that shrink shift the content in opposite directions.
    struct Case {
        qint64 opening;
        qint64 after;
    } cases[] = {{14, 17}, {17, 20}, {22, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("font %1 then %2").arg(c.opening).arg(c.after).toStdString());
        SettingsStore::write(SettingsKey::st_font_size_tiny, c.opening);
        const auto vm = session(project("whole"));
        // Each round starts from an empty list and adds its own three rows. The records of earlier
        // rounds are still in the store, but they must not appear in the panel.
        vm->tinyViewSessionRows.clear();
        for (const QString& text : said)
            vm->tinyViewSessionRows.append(addRow(p, text));
        TaskEditorViewModel editor(EditorServices{editorPort, clock, editorNeighbours}, project("whole"), vm->task);
        const auto view = tinyView(*vm, &editor);
        ASSERT_EQ(view->fillerRows(), StreamTinyView::kMaxFillerRows);
        const TinyRowsColumn* rows = view->rowsColumn();
        QWidget* viewport = view->scrollArea()->viewport();
        const qint64 newest = vm->tinyViewSessionRows.last().id;

        // Where it fails: what the panel shows of each built caption.
        const auto shown = [&] {
            QString out;
            for (TinyWinRowView* row : rows->builtRows()) {
                const QLabel* text = row->sourceLabel();
                out += QStringLiteral("\n  row %1 at %2 in the panel, %3 high of %4; text %5 high of %6")
                           .arg(row->rowId())
                           .arg(row->mapTo(viewport, QPoint()).y())
                           .arg(row->visibleRegion().boundingRect().height())
                           .arg(row->heightAt(row->width()))
                           .arg(text->height())
                           .arg(text->heightForWidth(text->width()));
            }
            return out.toStdString();
        };
        // True when the newest row is built, lies completely inside the viewport and is not
        // covered or clipped, and when no built row is lower than its content needs. A row that is
        // not built yet counts as a failure, so the function can be polled while the panel is
        // still settling.
        const auto whole = [&] {
            TinyWinRowView* last = rows->builtRows().value(newest);
            if (!last || !last->isVisible())
                return false;
            const QRect onScreen(last->mapTo(viewport, QPoint()), last->size());
            // Lying inside the viewport is not enough: the visible region must equal the whole
            // row, or a parent could still be clipping it.
            if (!viewport->rect().contains(onScreen) || last->visibleRegion().boundingRect() != last->rect())
                return false;
            for (TinyWinRowView* row : rows->builtRows()) {
                const QLabel* text = row->sourceLabel();
                // `heightForWidth` is the height the text needs once wrapped at the label's
                // present width; a lower label would lose its last line.
                if (row->height() < row->heightAt(row->width()) || text->height() < text->heightForWidth(text->width()))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(waitFor(whole, 3000)) << "on opening:" << shown();

        // The font-size keys pass through the captions on their way to the window.
        QTest::keyClick(view->scrollArea(), Qt::Key_Equal, Qt::ControlModifier);
        // The new size is written directly, so the rest of the round does not depend on what
        // became of the key press.
        SettingsStore::write(SettingsKey::st_font_size_tiny, c.after);
        EXPECT_TRUE(waitFor(whole, 3000)) << "after the font size:" << shown();

        view->resize(420, 200);
        EXPECT_TRUE(waitFor(whole, 3000)) << "in a narrower window:" << shown();

        // Smaller, one step at a time as the keys go: the rows shrink above the fillers.
        for (qint64 size = c.after + 3; size >= c.after - 3; --size) {
            SettingsStore::write(SettingsKey::st_font_size_tiny, size);
            QTest::qWait(30);
        }
        EXPECT_TRUE(waitFor(whole, 3000)) << "after stepping the size down:" << shown();
    }
}

// Every caption in sight shows whole at every size of the font ladder, in a
// panel of its own size and in one that covers a screen: the top of the
// captions never cuts a row, and a row taller than the panel shows from its
// first line.
TEST_F(StreamTinyViewTest, EveryCaptionInSightIsWholeAtEveryFontSizeInItsFrameAndFullScreen) {
    const RProject p = addLiveProject("ladder", [](RProject& p) {
        p.recordAutoScroll = true;
        p.recordTranscribe = true;
    });
    const auto vm = session(project("ladder"));
    vm->tinyViewSessionRows.clear();
    for (int i = 1; i <= 3; ++i)
        vm->tinyViewSessionRows.append(addRow(
            p, QStringLiteral("Line %1 of the weekly call, where we go over the plans for the next quarter").arg(i)));
    const auto view = tinyView(*vm);
    const TinyRowsColumn* rows = view->rowsColumn();
    QWidget* viewport = view->scrollArea()->viewport();
    const qint64 newest = vm->tinyViewSessionRows.last().id;
    // The rows in sight that are cut, as "id top..bottom"; settled once the
    // rows have the size's font and the newest is in sight.
    const auto cutRows = [&](qint64 size, bool& settled) {
        QStringList cut;
        settled = rows->builtRows().contains(newest);
        for (TinyWinRowView* row : rows->builtRows()) {
            // The bottom margin is left out of the frame, so losing some of the blank space under
            // a caption does not count as cutting it.
            const QRect frame(row->mapTo(viewport, QPoint()),
                              row->size() - QSize(0, row->layout()->contentsMargins().bottom()));
            const bool inSight = row->isVisible() && frame.intersects(viewport->rect());
            if (row->sourceLabel()->font().pointSize() != size || (row->rowId() == newest && !inSight))
                settled = false;
            // A row that can't fit is accepted as long as its first line is in sight. In a
            // viewport 150 high, a frame of 180 passes with its top at 0 and counts as cut with
            // its top at -10.
            const bool tallFromItsTop = frame.height() > viewport->height() && frame.top() >= 0;
            if (inSight && !viewport->rect().contains(frame) && !tallFromItsTop)
                cut << QStringLiteral("%1 %2..%3").arg(row->rowId()).arg(frame.top()).arg(frame.bottom());
        }
        return cut.join(QStringLiteral(", "));
    };
    for (const QSize panel : {QSize(500, 220), QSize(1600, 1000)}) {
        view->resize(panel);
        for (const qint64 size : SubtitleSizes::fontSizes) {
            SCOPED_TRACE(QStringLiteral("%1x%2 at %3").arg(panel.width()).arg(panel.height()).arg(size).toStdString());
            SettingsStore::write(SettingsKey::st_font_size_tiny, size);
            // Both variables live outside the polled lambda, so a failure message describes the
            // last attempt.
            bool settled = false;
            QString cut;
            EXPECT_TRUE(waitFor(
                [&] {
                    cut = cutRows(size, settled);
                    // Both are needed: right after a change of size no row may be cut yet, simply
                    // because the new font has not been applied.
                    return settled && cut.isEmpty();
                },
                3000))
                << (settled ? "cut: " : "the newest row is not in sight; cut: ") << cut.toStdString() << " in "
                << viewport->height();
        }
    }
}

// The styles the context menu offers: the named ones, the stored one checked;
// none (what the colour window leaves) checks nothing and shows no blank line.
TEST_F(StreamTinyViewTest, TheStylesMenuChecksTheStoredStyle) {
    addLiveProject("checked");
    const auto vm = session(project("checked"));
    // The values are stored as plain text under the setting's key, which makes it possible to
    // store "16", a number that belongs to no style and has to be read as the system style. The 0
    // is different: it is a valid value that leaves every entry unchecked.
    struct Case {
        const char* stored;
        QString checked;
    } cases[] = {
        {"0", QString()},
        {"3", Texts::textGoldenNightDark()},
        {"99", MText::sysCustom()},
        {"16", MText::sysSystem()}, // no such style: the default
    };
    for (const Case& c : cases) {
        // Stored before the panel opens: it reacts to changes only.
        UserDefaults::standard().setObject(QStringLiteral("float_stream_win_color_style"),
                                           QString::fromLatin1(c.stored));
        const auto view = tinyView(*vm);
        std::unique_ptr<QMenu> menu(view->makeContextMenu(nullptr));
        QStringList entries;
        QStringList checked;
        for (QAction* a : menu->actions()) {
            // `tinyMenuStyles` shares the prefix but is not a style entry, and counting it would
            // make 17.
            if (!a->objectName().startsWith("tinyMenuStyle") || a->objectName() == "tinyMenuStyles")
                continue;
            entries << a->text();
            if (a->isChecked())
                checked << a->text();
        }
        EXPECT_EQ(entries.size(), 16) << c.stored;
        EXPECT_FALSE(entries.contains(QString())) << c.stored << ": a blank entry";
        EXPECT_EQ(entries.first().toStdString(), MText::sysSystem().toStdString());
        EXPECT_EQ(entries.last().toStdString(), MText::sysCustom().toStdString());
        // The checked entries are joined into one text, so a second checked style would show up as
        // a mismatch and not go unnoticed.
        EXPECT_EQ(checked.join(" | ").toStdString(), c.checked.toStdString()) << "stored " << c.stored;
    }
}
