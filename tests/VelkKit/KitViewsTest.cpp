// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/KitViews.h"
#include "velkkit/Collections.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MViewModel.h"
#include "velkkit/SysContainerViews.h"
#include "velkkit/VelkIcons.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace kitviews_test {
class ProjectViewModel {
public:
    // The virtual destructor makes the class polymorphic; without it, typeid on a reference would
    // report the static type and the derived name could not be found.
    virtual ~ProjectViewModel() = default;
};
class LiveProjectViewModel : public ProjectViewModel {};
template <class T> struct Box {};
} // namespace kitviews_test

namespace {

TEST(FocusFlagTest, FollowsTheWatchedInputsOnly) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    auto* unwatched = new QLineEdit;
    for (QLineEdit* edit : {unwatched, first, second})
        layout->addWidget(edit);
    MViewModel model;
    // Both inputs feed the one flag of the same model, so the flag has to mean that either of them
    // has the focus.
    focusMonitorX(first, model);
    focusMonitorX(second, model);
    window.show();
    window.activateWindow();
    // Qt gives a widget the keyboard focus only while its window is active, so the steps below
    // would fail before this point.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    unwatched->setFocus();
    EXPECT_FALSE(model.isTextFieldFocused()); // watching gives no focus

    struct Step {
        QLineEdit* focus;
        bool expected;
    };
    // The last step moves directly from one watched input to the other: the first one's loss of
    // focus must not leave the flag false.
    for (const Step& step : {Step{first, true}, Step{unwatched, false}, Step{second, true}, Step{first, true}}) {
        step.focus->setFocus();
        // Lets updates that were queued by the focus change arrive before the flag is read.
        QApplication::processEvents();
        EXPECT_EQ(model.isTextFieldFocused(), step.expected);
    }
    second->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(model.isTextFieldFocused());
    second->hide(); // leaves with the focus, which moves on to an unwatched input
    QApplication::processEvents();
    EXPECT_FALSE(model.isTextFieldFocused());

    first->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(model.isTextFieldFocused());
    // Deleting the widget also removes it from the layout and from the window, so it is not
    // deleted a second time when the window goes.
    delete first; // goes away with the focus
    QApplication::processEvents();
    EXPECT_FALSE(model.isTextFieldFocused());
}

TEST(ThemeModeTest, IndexGivesDesktopLightOrDark) {
    struct Case {
        qint64 index;
        ThemeMode::Scheme scheme;
    };
    // Any index other than 0 and 1 means dark, negative and unknown ones included.
    for (const Case& c :
         {Case{0, ThemeMode::Scheme::system}, Case{1, ThemeMode::Scheme::light}, Case{2, ThemeMode::Scheme::dark},
          Case{-1, ThemeMode::Scheme::dark}, Case{99, ThemeMode::Scheme::dark}}) {
        EXPECT_EQ(ThemeMode::schemeFor(c.index), c.scheme) << c.index;
        // The system scheme has no palette of its own; an empty optional tells the caller to keep
        // the desktop's.
        EXPECT_EQ(ThemeMode::paletteFor(c.index).has_value(), c.scheme != ThemeMode::Scheme::system) << c.index;
    }
    EXPECT_GT(ThemeMode::lightPalette().color(QPalette::Window).lightness(), 128);
    EXPECT_LT(ThemeMode::darkPalette().color(QPalette::Window).lightness(), 128);
}

TEST(ThemeModeTest, ViewFollowsTheStoredChoiceAsItChanges) {
    // A choice stored earlier would hide the behaviour for an absent key.
    UserDefaults::standard().removeObject(SettingsKey::setting_themeIndex.name());
    QWidget parent;
    auto* view = new QWidget(&parent);
    ThemeMode::apply(view);
    // Read from the parent, which apply() was not called on, so it stays the reference for the
    // desktop's look.
    const QColor desktop = parent.palette().color(QPalette::Window);
    EXPECT_EQ(view->palette().color(QPalette::Window), desktop); // key absent: the desktop's look

    // Writing the setting is the trigger: apply() is not called again, and the events processed
    // next let the view take up the change.
    SettingsStore::write(SettingsKey::setting_themeIndex, qint64(2));
    QApplication::processEvents();
    EXPECT_EQ(view->palette().color(QPalette::Window), ThemeMode::darkPalette().color(QPalette::Window));
    SettingsStore::write(SettingsKey::setting_themeIndex, qint64(1));
    QApplication::processEvents();
    EXPECT_EQ(view->palette().color(QPalette::Window), ThemeMode::lightPalette().color(QPalette::Window));
    // Index 0 must undo the earlier palettes, so that the view shows the same colour as its parent
    // again.
    SettingsStore::write(SettingsKey::setting_themeIndex, qint64(0));
    QApplication::processEvents();
    EXPECT_EQ(view->palette().color(QPalette::Window), desktop);
    UserDefaults::standard().removeObject(SettingsKey::setting_themeIndex.name());
}

TEST(TypeNameTest, UnqualifiedDynamicTypeOrTheTypeItself) {
    kitviews_test::LiveProjectViewModel live;
    // The static type is the base and the object is the derived class, so the expected name can
    // come only from the dynamic type.
    const kitviews_test::ProjectViewModel& asBase = live;
    EXPECT_EQ(typeName(asBase), QStringLiteral("LiveProjectViewModel"));
    EXPECT_EQ(typeName<kitviews_test::ProjectViewModel>(), QStringLiteral("ProjectViewModel"));
    // Only the outer namespace is dropped; a template argument keeps its own.
    EXPECT_EQ(typeName(kitviews_test::Box<kitviews_test::ProjectViewModel>()),
              QStringLiteral("Box<kitviews_test::ProjectViewModel>"));
    EXPECT_EQ(typeName(42), QStringLiteral("int"));
}

TEST(RepushTest, MovesTheFirstMatchToTheEnd) {
    struct Case {
        QStringList items;
        QString item;
        QStringList expected;
    };
    // With b, the first of two matches moves: a b c b becomes a c b b. An item that is not in the
    // list is not appended, so d changes nothing.
    for (const Case& c :
         {Case{{"a", "b", "c", "b"}, "b", {"a", "c", "b", "b"}}, Case{{"a", "b", "c", "b"}, "d", {"a", "b", "c", "b"}},
          Case{{}, "a", {}}, Case{{"a"}, "a", {"a"}}}) {
        QStringList items = c.items;
        Array::repush(items, c.item);
        EXPECT_EQ(items, c.expected) << c.item.toStdString();
    }
}

TEST(IncrementTest, ReadsAndWritesTheSameStore) {
    QTemporaryDir folder;
    // This store has its own file in the temporary folder, apart from the standard one.
    UserDefaults store(folder.filePath(QStringLiteral("other.ini")));
    const QString key = QStringLiteral("kit-test-counter");
    UserDefaults::standard().setObject(key, qint64(40)); // another store's count does not leak in
    // A missing count is taken as 0, so the first call returns 1.
    EXPECT_EQ(increment(store, key), 1);
    EXPECT_EQ(increment(store, key), 2);
    EXPECT_EQ(store.object(key)->toLongLong(), 2);
    EXPECT_EQ(UserDefaults::standard().object(key)->toLongLong(), 40);
    UserDefaults::standard().removeObject(key);

    // The count stays at the largest qint64; adding one would be signed overflow, which is
    // undefined in C++.
    store.setObject(key, std::numeric_limits<qint64>::max());
    EXPECT_EQ(increment(store, key), std::numeric_limits<qint64>::max());
    // Text that is not a number counts as 0, so counting starts again at 1.
    store.setObject(key, QStringLiteral("not a number"));
    EXPECT_EQ(increment(store, key), 1);
}

TEST(EdgeBorderTest, OneStripPerListedEdge) {
    const QRectF rect(0, 0, 100, 40);
    // The strips lie inside the rectangle in the order of the list: top at y = 0, bottom at 40 - 1
    // = 39.
    const QPainterPath path = edgeBorderPath(rect, 1, {RectEdge::top, RectEdge::bottom});
    EXPECT_EQ(path.toFillPolygons().size(), 2);
    EXPECT_EQ(path.toFillPolygons().value(0).boundingRect(), QRectF(0, 0, 100, 1));
    EXPECT_EQ(path.toFillPolygons().value(1).boundingRect(), QRectF(0, 39, 100, 1));
    // Two wide strips: leading at x = 0, trailing at 100 - 2 = 98, both over the full height.
    const QPainterPath sides = edgeBorderPath(rect, 2, {RectEdge::leading, RectEdge::trailing});
    EXPECT_EQ(sides.toFillPolygons().value(0).boundingRect(), QRectF(0, 0, 2, 40));
    EXPECT_EQ(sides.toFillPolygons().value(1).boundingRect(), QRectF(98, 0, 2, 40));
    EXPECT_TRUE(edgeBorderPath(rect, 1, {}).isEmpty());
}

TEST(KeyViewTest, TakesTheFocusInAWindowAndSwallowsKeys) {
    // Qt passes a key event that a widget ignores on to its parent. This window counts what
    // reaches it, so 0 proves that the child accepted the keys.
    struct KeyCounter : QWidget {
        int presses = 0;
        void keyPressEvent(QKeyEvent*) override { ++presses; }
    } window;
    window.resize(100, 100);
    auto* keys = new KeyEventHandlingView(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    // The view takes the focus by itself, possibly after the window became active, hence the wait
    // instead of a direct check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys->hasFocus(); }));
    QTest::keyClick(keys, Qt::Key_Space);
    QTest::keyClick(keys, Qt::Key_A);
    EXPECT_EQ(window.presses, 0);

    KeyEventHandlingView alone; // in no window: takes nothing
    QApplication::processEvents();
    EXPECT_FALSE(alone.hasFocus());
}

TEST(DocumentPickerTest, CancelAndChoiceReachTheirCallbacks) {
    int cancels = 0;
    QList<QUrl> picked;
    DocumentPicker picker(
        folderUTITypes(), [&] { ++cancels; }, [&](const QList<QUrl>& urls) { picked = urls; });
    QStringList typesSeen;
    // What the replacement panel returns: no value stands for a cancel, a list for a choice.
    std::optional<QList<QUrl>> answer;
    // Stands in for the real panel, so no window opens. It also checks that the picker counts as
    // presented while the panel runs.
    picker.setPanel([&](const QStringList& types) {
        typesSeen = types;
        EXPECT_TRUE(picker.isPresented());
        return answer;
    });
    picker.setPresented(false); // nothing open: nothing happens
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(typesSeen.isEmpty());

    // The panel runs within this call: when it returns, the callback has been made and the picker
    // is no longer presented.
    picker.setPresented(true);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_FALSE(picker.isPresented());
    EXPECT_EQ(typesSeen, QStringList{QStringLiteral("inode/directory")});

    answer = QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/folder"))};
    picker.setPresented(true);
    // Still 1 from the first run: a choice reaches its own callback and not the cancel one.
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(picked, *answer);
    EXPECT_FALSE(picker.isPresented());
}

TEST(ViewHelpersTest, AppearOnceAndSizeReportsOnlyChanges) {
    QWidget view;
    int appeared = 0;
    QList<QSize> sizes;
    onAppearOnce(&view, [&] { ++appeared; });
    readSize(&view, [&](QSize size) { sizes << size; });
    // Qt holds back the resize event of a widget not yet shown, so this size is reported at the
    // latest with show().
    view.resize(120, 80);
    view.show();
    view.hide();
    view.show();
    // The same size again adds no entry, and neither does the second show(); 200 x 80 is the
    // second and last one.
    view.resize(120, 80);
    view.resize(200, 80);
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(sizes, (QList<QSize>{QSize(120, 80), QSize(200, 80)}));
}

TEST(LineSpacingTest, ZeroLinesMeansTenAndFixedWidthTakesTheWidth) {
    QLabel tenLines(QStringLiteral("x"));
    sysMultiLines(&tenLines, 0, 4);
    QLabel oneLine(QStringLiteral("x"));
    sysMultiLines(&oneLine, 1, 4);
    // Zero lines stands for ten, so the limit is about ten times that of one line. The tolerance
    // of 10 pixels leaves room for the spacing between lines.
    EXPECT_NEAR(tenLines.maximumHeight(), oneLine.maximumHeight() * 10, 10);

    QLabel word(QStringLiteral("word"));
    sysMultiLinesFixedWidth(&word, 300, 4);
    // Would shrink the label to its short text if its width were not fixed.
    word.adjustSize();
    EXPECT_EQ(word.width(), 300);
}

TEST(RoundedContainerTest, BorderFollowsTheKitLook) {
    // The colour is worked out from the stored setting at each call, so the change below shows at
    // once: black at 10 % for the light look, white at 10 % for the dark one.
    SettingsStore::write(SettingsKey::color_scheme_light, true);
    EXPECT_EQ(MSysRoundedContainerView::borderColor(), QColor::fromRgbF(0, 0, 0, 0.1f));
    SettingsStore::write(SettingsKey::color_scheme_light, false);
    EXPECT_EQ(MSysRoundedContainerView::borderColor(), QColor::fromRgbF(1, 1, 1, 0.1f));
}

TEST(KitFontsTest, FontAwesomeRegistersAndTwiceIsHarmless) {
    const QString family = VelkKit::registerFontAwesome();
    EXPECT_FALSE(family.isEmpty());
    // A repeated call returns the same family name, so callers need not track whether the font is
    // registered.
    EXPECT_EQ(VelkKit::registerFontAwesome(), family);
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    // A font file that can't be loaded gives an empty optional, not an empty name.
    EXPECT_FALSE(VelkKit::registerFontFile(QStringLiteral("/nonexistent/font.ttf")).has_value());
}

TEST(KitIconsTest, TwelvePointsHigh) {
    // The labels come without a parent, so the caller owns them; here the smart pointers delete
    // them.
    std::unique_ptr<QLabel> info(VelkIcons::info12());
    std::unique_ptr<QLabel> error(VelkIcons::error12());
    EXPECT_EQ(info->height(), 12);
    EXPECT_EQ(error->maximumHeight(), 12);
    EXPECT_FALSE(VelkIcons::infoIcon().isNull());
}

} // namespace
