// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"
#include "shared/ui/AlertToastModifier.h"
#include "shared/ui/SavedFileToast.h"
#include "shared/ui/ToastParts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/VelkAlert.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Drives toasts through a bound flag: raising it puts a view over the window, and a timer, a tap,
// an action button or the host lowers it again. The fixture keeps a shown window with a host
// inside, and attach() ties the flag, title, type and completion count to a modifier. Tests check
// the flag at once but wait for the removed signal before they judge the removal, since the view
// may outlast the flag. Other tests cover saved-file messages, layouts, placement, drawn marks and
// the activity indicator.
class ToastTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.resize(600, 400);
        // The host is created before show(), so it becomes visible together with the window; a
        // child added to a window already shown stays hidden until it is shown itself.
        host = new QWidget(&window);
        host->setGeometry(100, 200, 400, 200);
        window.show();
    }

    // Puts a toast on the fixture's host. The builder reads shownType and title from the fixture
    // each time it runs, so a test can change either member later and see it in the next toast, or
    // after refresh(), without attaching again. The duration is in seconds, and 0 means no timed
    // dismissal.
    AlertToastModifier* attach(double duration, bool tapToDismiss, AlertToast::AlertType type = {},
                               std::function<void()> onTap = {}) {
        shownType = type;
        return toastOverlay(
            host, flag, duration, tapToDismiss, 0,
            [this] { return AlertToast(AlertToast::DisplayMode::alert(), shownType, title); }, std::move(onTap),
            [this] { ++completions; });
    }

    // Needs a toast that is showing, as toastView() is null otherwise and is dereferenced here.
    static QStringList shownTexts(const AlertToastModifier* modifier) {
        QStringList texts;
        for (const QLabel* label : modifier->toastView()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    QWidget window;
    QWidget* host = nullptr;
    // Shared with the modifier in both directions: a test raises or lowers the toast through it,
    // and a dismissal shows up here as false.
    ValueBinding<bool> flag = ValueBinding<bool>::stored(false);
    QString title = QStringLiteral("Saved");
    AlertToast::AlertType shownType;
    // Goes up once per removal, whichever way the toast was lowered.
    int completions = 0;
};

TEST_F(ToastTest, DismissesItselfAfterDurationAndRunsCompletion) {
    auto* toast = attach(0.05, true);
    QSignalSpy removed(toast, &AlertToastModifier::removed);
    QElapsedTimer clock;
    // Started before the toast is raised, so the measured time covers the full 0.05 seconds, which
    // is the 50 ms checked below.
    clock.start();
    flag.setValue(true);
    ASSERT_NE(toast->toastView(), nullptr);
    EXPECT_TRUE(toast->hasPendingDismissal());
    ASSERT_TRUE(removed.wait(3000));
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(toast->toastView(), nullptr);
}

TEST_F(ToastTest, ZeroDurationStaysUntilTappedOrLowered) {
    auto* toast = attach(0, true);
    QSignalSpy removed(toast, &AlertToastModifier::removed);
    flag.setValue(true);
    EXPECT_FALSE(toast->hasPendingDismissal());
    toast->tap();
    EXPECT_FALSE(flag.value());
    // wait() counts only signals that arrive while it runs, so the removal has to come after tap()
    // has returned and the flag is already down.
    ASSERT_TRUE(removed.wait(3000));

    flag.setValue(true);
    flag.setValue(false); // the host lowers it
    ASSERT_TRUE(removed.wait(3000));
    EXPECT_EQ(completions, 2) << "completion runs after every removal";
}

TEST_F(ToastTest, TapWithoutDismissRunsOnTapAndKeepsToast) {
    int taps = 0;
    auto* toast = attach(0, false, {}, [&taps] { ++taps; });
    flag.setValue(true);
    // A real mouse click on the view, where other tests call tap() directly, so this also covers
    // the way from the mouse event to the callback.
    QTest::mouseClick(toast->toastView(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(flag.value());
    EXPECT_NE(toast->toastView(), nullptr);
}

TEST_F(ToastTest, LoadingToastNeverDismissesItselfButLaterToastsStillDo) {
    auto* toast = attach(0.05, true, AlertToast::AlertType::loading());
    QSignalSpy removed(toast, &AlertToastModifier::removed);
    flag.setValue(true);
    // The duration of 0.05 is set but not used while the type is loading.
    EXPECT_FALSE(toast->hasPendingDismissal());
    toast->tap();
    EXPECT_TRUE(flag.value()) << "a tap does not dismiss a loading toast";
    flag.setValue(false);
    ASSERT_TRUE(removed.wait(3000));

    // The host's next toasts keep the duration and the tap it asked for.
    shownType = AlertToast::AlertType::regular();
    // The same modifier builds a regular toast this time, because the builder reads the changed
    // type.
    flag.setValue(true);
    EXPECT_TRUE(toast->hasPendingDismissal());
    ASSERT_TRUE(removed.wait(3000));
    EXPECT_FALSE(flag.value());
    flag.setValue(true);
    toast->tap();
    EXPECT_FALSE(flag.value());
    // Loading holds back the dismissal for that one toast only; the modifier's own settings must
    // not have been overwritten by it.
    EXPECT_EQ(toast->duration(), 0.05);
    EXPECT_TRUE(toast->tapToDismiss());
}

TEST_F(ToastTest, NewTitleShowsAtOnceAndRaisingAgainKeepsTheDismissalTime) {
    auto* toast = attach(0.3, true);
    QSignalSpy removed(toast, &AlertToastModifier::removed);
    flag.setValue(true);
    const int remaining = toast->pendingDismissalMs();
    title = QStringLiteral("Exported");
    // Changing the title member alone reaches no view, as it is a plain string; refresh() runs the
    // builder again while the toast stays up.
    toast->refresh();
    EXPECT_TRUE(shownTexts(toast).contains(QStringLiteral("Exported")));
    flag.setValue(true); // already shown: nothing new is scheduled
    EXPECT_LE(toast->pendingDismissalMs(), remaining);
    ASSERT_TRUE(removed.wait(3000));
}

TEST_F(ToastTest, AToastRaisedAgainByTheHostGetsItsOwnDismissalTime) {
    auto* toast = attach(1.5, true);
    QSignalSpy removed(toast, &AlertToastModifier::removed);
    flag.setValue(true);
    flag.setValue(false); // the host lowers it early: its dismissal goes with it
    ASSERT_TRUE(removed.wait(3000));
    EXPECT_FALSE(toast->hasPendingDismissal());
    flag.setValue(true);
    // Of the 1500 ms asked for, 100 ms are left as slack for the time between raising the toast
    // and reading its timer.
    EXPECT_GT(toast->pendingDismissalMs(), 1400) << "the full duration, not what was left of the old one";
    ASSERT_TRUE(removed.wait(4000));
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(completions, 2);
}

TEST_F(ToastTest, HostsAreIndependent) {
    auto* otherHost = new QWidget(&window);
    auto otherFlag = ValueBinding<bool>::stored(false);
    auto* first = attach(0, true);
    auto* second = toastOverlay(otherHost, otherFlag, 0, true, 0, [] {
        return AlertToast(AlertToast::DisplayMode::hud(), AlertToast::AlertType::regular(), QStringLiteral("b"));
    });
    flag.setValue(true);
    EXPECT_NE(first->toastView(), nullptr);
    EXPECT_EQ(second->toastView(), nullptr);
    // The second toast is not showing, so a tap on it must neither dismiss the first nor lower the
    // first one's flag.
    second->tap();
    EXPECT_TRUE(flag.value());
}

// The button runs its action and takes the toast away, in every layout; a
// tap beside the button still only dismisses.
TEST_F(ToastTest, AnActionButtonRunsItsActionAndDismisses) {
    for (const AlertToast::DisplayMode mode : {AlertToast::DisplayMode::alert(), AlertToast::DisplayMode::hud(),
                                               AlertToast::DisplayMode::banner(AlertToast::BannerAnimation::slide)}) {
        int runs = 0;
        auto presenting = ValueBinding<bool>::stored(false);
        // The modifier is attached anew for each layout and deleted at the end of the turn, so no
        // earlier toast is left on the host when the next layout is tried.
        auto* toast = toastOverlay(host, presenting, 0, true, 0, [mode, &runs] {
            AlertToast made(mode, AlertToast::AlertType::regular(), QStringLiteral("done.srt"));
            made.action = AlertToast::Action{QStringLiteral("Open Folder"), [&runs] { ++runs; }};
            return made;
        });
        QSignalSpy removed(toast, &AlertToastModifier::removed);
        presenting.setValue(true);
        ASSERT_NE(toast->toastView(), nullptr);
        QPushButton* button = toast->toastView()->actionButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("Open Folder"));
        EXPECT_TRUE(button->isVisibleTo(toast->toastView()));
        // Once the toast has come in, a click where the button shows reaches it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window.childAt(button->mapTo(&window, button->rect().center())) == button; }, 15000));
        // QTest delivers the click straight to the button wherever it lies, so the wait above is
        // what proves that a user's click at that spot would reach it, with the toast inside the
        // window and nothing on top.
        QTest::mouseClick(button, Qt::LeftButton);
        // One click gives one run and also lowers the flag; if the click were taken as a tap on
        // the toast as well, the action would still have to run only once.
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(presenting.value());
        ASSERT_TRUE(removed.wait(3000));

        presenting.setValue(true);
        toast->tap();
        EXPECT_EQ(runs, 1) << "a tap on the toast is not a click on its button";
        EXPECT_FALSE(presenting.value());
        ASSERT_TRUE(removed.wait(3000));
        delete toast;
    }
    // Without an action in the toast no button is made, so callers have to allow for a null
    // actionButton().
    auto* plain = attach(0, true);
    flag.setValue(true);
    EXPECT_EQ(plain->toastView()->actionButton(), nullptr);
}

// Files written into one folder (a batch export): the toast counts them and
// names the folder, nothing is opened unasked, the button asks for the
// folder; nothing answers, and the toast has said where they went.
TEST_F(ToastTest, SavedFilesInOneFolderAreCountedAndTheirFolderNamed) {
    QList<QPair<DesktopGate::Request, QStringList>> asked;
    // Records each request and returns false, which stands for a desktop where nobody answered;
    // this is what leads to the alert below.
    DesktopGate::setHandlerForTesting([&asked](DesktopGate::Request request, const QStringList& arguments) {
        asked.append({request, arguments});
        return false;
    });
    // announceInFolder() is given no host and has to find a window itself, so the fixture's window
    // is made active first.
    window.activateWindow();
    const QString folder = QStringLiteral("/tmp/exports of today");
    SavedFileToast::announceInFolder(folder, {folder + QStringLiteral("/a.srt"), folder + QStringLiteral("/b.srt")});
    AlertToastModifier* toast = SavedFileToast::toastOf(SavedFileToast::hostWindow());
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->toastView(), nullptr);
    EXPECT_EQ(shownTexts(toast), (QStringList{QStringLiteral("✅ Saved: 2"), folder}));
    EXPECT_TRUE(asked.isEmpty()) << "nothing opens before the button is clicked";
    // No file manager answers: the user is told so; the alert may wait for its answer inside the click.
    QStringList alerts;
    // The click below may not return until the alert has been answered, so the answer has to come
    // from a timer, which keeps firing inside the alert's own event loop. It has to be started
    // before the click. Every 20 ms it looks for a visible alert, notes its text and presses its
    // first button.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&alerts] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* alert = qobject_cast<VelkAlert*>(widget);
                alert && alert->isVisible() && !alert->buttons().isEmpty()) {
                alerts << alert->messageText() + alert->informativeText();
                alert->buttons().first()->click();
            }
    });
    closer.start(20);
    QTest::mouseClick(toast->toastView()->actionButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&alerts] { return !alerts.isEmpty(); }, 5000));
    closer.stop();
    // Comparing the whole list also proves that the alert came up only once.
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Could not open the folder \"") + folder +
                                  QStringLiteral("\": no file manager answered.")});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first, DesktopGate::Request::openUrl);
    // The folder goes out as an encoded file URL, so the spaces in its name arrive as %20.
    EXPECT_EQ(asked.first().second, QStringList{QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)});
    // The handler refers to a local list, so it has to be taken out before that list goes away.
    DesktopGate::setHandlerForTesting({});
}

TEST_F(ToastTest, AlertShowsTitleAsWrittenWhileHudAndBannerLookItUp) {
    const QString key = QStringLiteral("textCopyDone");
    struct Case {
        AlertToast::DisplayMode mode;
        QString expected;
    };
    for (const Case& c :
         {Case{AlertToast::DisplayMode::alert(), key}, Case{AlertToast::DisplayMode::hud(), "Copy done"},
          Case{AlertToast::DisplayMode::banner(AlertToast::BannerAnimation::pop), "Copy done"}}) {
        EXPECT_EQ(AlertToast::shownText(key, c.mode), c.expected);
    }
    // A text without an entry comes back unchanged, so titles such as file names can be passed
    // through the same lookup.
    EXPECT_EQ(AlertToast::shownText(QStringLiteral("no such key"), AlertToast::DisplayMode::hud()),
              QStringLiteral("no such key"));
}

TEST_F(ToastTest, LayoutsKeepTheirShapeRules) {
    const auto regular = AlertToast::AlertType::regular();
    // A missing title and a regular type leave nothing to show, so the sizes below come from the
    // minimum height and the padding.
    auto* hud = toastOverlay(host, flag, 0, true, 0,
                             [regular] { return AlertToast(AlertToast::DisplayMode::hud(), regular, std::nullopt); });
    flag.setValue(true);
    EXPECT_GE(hud->toastView()->height(), 50);
    EXPECT_GE(hud->toastView()->width(), 48) << "an empty capsule of padding alone";

    // makeView() is used here without a modifier, so the view has no owner and the unique_ptr has
    // to delete it.
    std::unique_ptr<QFrame> banner(
        AlertToast(AlertToast::DisplayMode::banner(AlertToast::BannerAnimation::slide), regular).makeView());
    EXPECT_EQ(banner->findChildren<QLabel*>().size(), 1) << "the title row stays with an empty title";

    std::unique_ptr<QFrame> complete(
        AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::complete(Qt::green),
                   QStringLiteral("A very long title that would otherwise make the box wide"))
            .makeView());
    // The cap holds whatever the length of the title, so a long one cannot stretch the box.
    EXPECT_LE(complete->maximumWidth(), 175);
    EXPECT_EQ(complete->findChildren<AnimatedCheckmark*>().size(), 1);
}

TEST_F(ToastTest, PlacementPerDisplayMode) {
    // This local rectangle hides the fixture's host widget; placement() works on plain geometry
    // and needs no toast on screen.
    const QRect host(100, 200, 400, 200);
    const QSize size(100, 40);
    EXPECT_EQ(AlertToastModifier::placement(AlertToast::DisplayMode::alert(), host, size, 0).center(), host.center());
    // A HUD's centre lies one toast height below the top of the window, wherever the host is.
    EXPECT_EQ(AlertToastModifier::placement(AlertToast::DisplayMode::hud(), host, size, 0).center().y(), 40);
    // The offset is added to the centre: one toast height of 40 plus 10 gives 50.
    EXPECT_EQ(AlertToastModifier::placement(AlertToast::DisplayMode::hud(), host, size, 10).center().y(), 50);
    const QRect banner =
        AlertToastModifier::placement(AlertToast::DisplayMode::banner(AlertToast::BannerAnimation::pop), host, size, 0);
    // A banner ends on the host's last row: QRect::bottom() is 200 + 200 - 1 = 399 for both
    // rectangles.
    EXPECT_EQ(banner.bottom(), host.bottom());
}

TEST_F(ToastTest, MarksDrawThemselvesWithIntegerLineWidth) {
    struct Case {
        int size;
        int lineWidth;
    };
    // The expected widths are the size divided by 8 with the remainder dropped: 50 gives 6, 16
    // gives 2, and 7 gives 0.
    for (const Case& c : {Case{50, 6}, Case{7, 0}, Case{8, 1}, Case{16, 2}})
        EXPECT_EQ(AnimatedMark::lineWidth(c.size), c.lineWidth) << c.size;
    // Two strokes in a box of 50: from the middle of the left side down to (20, 50) on the bottom
    // edge, then up to the top right corner.
    const QList<QLineF> check = AnimatedMark::path(AnimatedMark::Kind::checkmark, 50);
    ASSERT_EQ(check.size(), 2);
    EXPECT_EQ(check.first().p1(), QPointF(0, 25));
    EXPECT_EQ(check.first().p2(), QPointF(20, 50));
    EXPECT_EQ(check.last().p2(), QPointF(50, 0));

    AnimatedXmark mark(Qt::red, 50);
    EXPECT_EQ(mark.size(), QSize(50, 50));
    // Drawing has not begun while the mark is hidden; showing it starts the progress, which has to
    // end at exactly 1.0.
    EXPECT_EQ(mark.percentage(), 0);
    QSignalSpy progress(&mark, &AnimatedMark::percentageChanged);
    mark.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark.percentage() == 1.0; }, 15000));
}

TEST_F(ToastTest, ConditionalModifiers) {
    QLabel big(QStringLiteral("x"));
    big.setMinimumSize(300, 300);
    WithFrameModifier{false, 20, 20}.apply(&big);
    EXPECT_EQ(big.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The frame is set as a maximum even though the label's minimum of 300 is larger; with the
    // condition false the maximum stays at Qt's unlimited default.
    WithFrameModifier{true, 20, 30}.apply(&big);
    EXPECT_EQ(big.maximumSize(), QSize(20, 30));

    QLabel plain(QStringLiteral("text"));
    plain.resize(60, 20);
    BackgroundModifier{}.apply(&plain);
    // The bottom right pixel of the 60 by 20 label, away from the text. Without a backing it would
    // show the white background, with a lightness of 255.
    const QColor backing = render(&plain, Qt::white).pixelColor(59, 19);
    EXPECT_LT(backing.lightness(), 60) << "the dark theme's HUD backing lies behind the content";
    const QColor before = plain.palette().color(QPalette::WindowText);
    // Without a colour the modifier leaves the palette alone, so the text keeps what the theme or
    // an earlier modifier gave it.
    TextForegroundModifier{}.apply(&plain);
    EXPECT_EQ(plain.palette().color(QPalette::WindowText), before);
    TextForegroundModifier{QColor(Qt::red)}.apply(&plain);
    EXPECT_EQ(plain.palette().color(QPalette::WindowText), QColor(Qt::red));
}

} // namespace

// An indicator ticks only while on screen: one made in a hidden place (a
// section header with nothing loading) never wakes the main thread, and one
// that was shown stops when it or a parent is hidden, and goes on when shown.
TEST_F(ToastTest, AnActivityIndicatorTicksOnlyWhileShown) {
    auto* section = new QWidget(&window);
    auto* indicator = new ActivityIndicator(ActivityIndicator::ControlSize::small, section);
    // A child hidden explicitly is not shown along with its parent, so section->show() below
    // leaves the indicator hidden.
    indicator->hide();
    section->show();
    EXPECT_FALSE(indicator->isAnimating()) << "hidden from the start";
    indicator->show();
    EXPECT_TRUE(indicator->isAnimating());
    section->hide();
    EXPECT_FALSE(indicator->isAnimating()) << "its parent hidden";
    // The indicator was hidden only through its parent, so Qt shows it again together with the
    // section, and it resumes without a call of its own.
    section->show();
    EXPECT_TRUE(indicator->isAnimating());
    window.hide();
    EXPECT_FALSE(indicator->isAnimating()) << "its window hidden";
}
