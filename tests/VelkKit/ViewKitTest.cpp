// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ViewKit.h"
#include "velkkit/BindingKit.h"

#include "support/TestWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// These tests drive the widget and binding helpers through real Qt objects and compare the
// geometry, images, text or call order that results. They build their own widgets and need a
// running QApplication. Layout direction is application-wide, so the small guard class switches it
// for one scope and puts it back at the end. The last two tests also depend on the event loop,
// because the callbacks they expect come in a later turn and must be waited for.
class RightToLeft {
public:
    RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
    // Left to right is set outright, so the tests that follow start from it even when an
    // expectation in this one failed.
    ~RightToLeft() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

TEST(ViewKitTest, MirroringFlipsHorizontalPositionsOnlyRightToLeft) {
    QWidget container;
    container.resize(300, 100);
    auto* moved = new QWidget(&container);
    auto* kept = new QWidget(&container);
    moved->setGeometry(10, 5, 50, 20);
    kept->setGeometry(10, 40, 50, 20);

    NSView::mirrorLayoutForRightToLeft(&container);
    EXPECT_EQ(moved->x(), 10); // left to right: nothing changes

    // The guard lives to the end of the test, so every mirroring call below runs right to left.
    RightToLeft direction;
    NSView::mirrorLayoutForRightToLeft(&container, {kept});
    // The distance to the left edge becomes the distance to the right edge: 300 - 10 - 50 = 240.
    // The widget in the braces is left out of the flip.
    EXPECT_EQ(moved->geometry(), QRect(240, 5, 50, 20));
    EXPECT_EQ(kept->x(), 10);
    // Mirroring is its own inverse: 300 - 240 - 50 = 10.
    NSView::mirrorLayout(&container, moved);
    EXPECT_EQ(moved->x(), 10);

    QWidget stranger;
    auto* notMine = new QWidget(&stranger);
    notMine->setGeometry(10, 0, 5, 5);
    // Mirrored within the container it would land at 300 - 10 - 5 = 285, so staying at 10 shows
    // that a child of another parent is not moved.
    NSView::mirrorLayout(&container, notMine); // reported, left alone
    EXPECT_EQ(notMine->x(), 10);
}

TEST(ViewKitTest, SnapshotsColourImagesSelectionAndLineHeight) {
    QLabel label(QStringLiteral("Snapshot"));
    // The label is never shown or resized, so the image has to take its size from the hint.
    const QImage fitting = NSView::snapshotFittingImage(&label);
    EXPECT_EQ(fitting.size(), label.sizeHint());
    EXPECT_TRUE(NSView::snapshotImage(nullptr).isNull());

    const QImage swatch = NSImage::withColor(Qt::red, QSizeF(7, 3));
    EXPECT_EQ(swatch.size(), QSize(7, 3));
    // Pixels count from zero, so (6, 2) is the far corner of a 7 by 3 image and shows that the
    // fill reaches it.
    EXPECT_EQ(QColor(swatch.pixel(6, 2)), QColor(Qt::red));

    QTextEdit edit;
    edit.setPlainText(QStringLiteral("first line\nsecond line"));
    QTextCursor cursor = edit.textCursor();
    // Position 6 is the "l" of "line" and 17 lies just after "second", with the line break counted
    // as one position. KeepAnchor holds the start while the end moves.
    cursor.setPosition(6);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the selection takes effect only once it is set back.
    edit.setTextCursor(cursor);
    // QTextCursor itself separates paragraphs with U+2029, while callers of this helper get a
    // plain newline.
    EXPECT_EQ(NSTextView::selectedText(&edit), QStringLiteral("line\nsecond"));

    QFont font;
    font.setPointSizeF(20);
    EXPECT_GT(NSFont::lineHeight(font), NSFont::lineHeight(QFont()));
}

TEST(ViewKitTest, FittedTextShrinksToTheLineLimitAndContainer) {
    const QString text = QStringLiteral("A long caption that cannot possibly fit one line at five hundred points");
    const FitSystemFont oneLine{1, 200};
    const double size = oneLine.fittedPointSize(text, QFont(), 400);
    EXPECT_LT(size, FitSystemFont::startPointSize);
    QFont font;
    font.setPointSizeF(size);
    // Measured again without the helper: the whole caption fits in 400 on a single line.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), 400);
    const FitSystemFont roomy{3, 5000};
    // Text with room to spare keeps exactly the start size; it is not enlarged to fill the space.
    EXPECT_EQ(roomy.fittedPointSize(QStringLiteral("Hi"), QFont(), 5000), FitSystemFont::startPointSize);

    QLabel label(text);
    // The height starts at 10, so the 60 expected below can only come from the call.
    label.resize(400, 10);
    View::fitSystemFont(&label, 1, 60);
    EXPECT_EQ(label.height(), 60);
    EXPECT_LT(label.font().pointSizeF(), FitSystemFont::startPointSize);
}

TEST(ViewKitTest, MarkdownBecomesStyledText) {
    EXPECT_EQ(String::markdownAttributedText(QStringLiteral("plain words")).toPlainText(),
              QStringLiteral("plain words"));
    const QTextDocumentFragment styled = String::markdownAttributedText(QStringLiteral("some *emphasis* here"));
    EXPECT_EQ(styled.toPlainText(), QStringLiteral("some emphasis here"));
    // The asterisks are gone from the plain text, so the emphasis shows only in the HTML, where Qt
    // writes it as an italic font style.
    EXPECT_TRUE(styled.toHtml().contains(QStringLiteral("italic")));
}

TEST(ViewKitTest, ImageLayoutsFitFillAndMirror) {
    QPixmap wide(200, 100);
    wide.fill(Qt::blue);
    KitImageView* icon = Image::iconSized(wide, 50);
    EXPECT_EQ(icon->size(), QSize(50, 50));
    // The picture is twice as wide as high, so the width limits it: 50 by 25, with (50 - 25) / 2 =
    // 12.5 left above and below.
    EXPECT_EQ(icon->imageRect(), QRectF(0, 12.5, 50, 25));
    KitImageView* fill = Image::filling(wide);
    fill->resize(50, 50);
    // Filling scales by the height instead: 100 by 50, which overhangs the 50 wide view by 25 on
    // each side.
    EXPECT_EQ(fill->imageRect(), QRectF(-25, 0, 100, 50));
    KitImageView* mirrored = Image::mirroredHorizontally(wide);
    EXPECT_TRUE(mirrored->isMirroredHorizontally());
    EXPECT_TRUE(Image::flippedVertically(wide)->isFlippedVertically());
    for (QWidget* view : {static_cast<QWidget*>(icon), static_cast<QWidget*>(fill), static_cast<QWidget*>(mirrored)})
        delete view;
}

TEST(BindingKitTest, DerivedBindings) {
    int stored = 0;
    Binding<int> source{[&] { return stored; }, [&](const int& value) { stored = value; }};
    QList<int> handled;
    const Binding<int> watched = source.onChange([&](const int& value) { handled << value; });
    watched.setValue(5);
    // Writing an equal value still calls the handler; writes are not compared with what is stored.
    watched.setValue(5);
    EXPECT_EQ(watched.value(), 5);
    EXPECT_EQ(handled, QList<int>({5, 5}));

    std::optional<int> maybe;
    Binding<std::optional<int>> optional{[&] { return maybe; },
                                         [&](const std::optional<int>& value) { maybe = value; }};
    const Binding<int> plain = Binding<int>::fromOptional(optional, 10);
    // Reading through an empty optional gives the default, while a write below stores a real value
    // in it.
    EXPECT_EQ(plain.value(), 10);
    plain.setValue(3);
    EXPECT_EQ(maybe, std::optional<int>(3));
}

TEST(BindingKitTest, LockAndBackgroundWork) {
    std::mutex lock;
    EXPECT_EQ(NSLock::synchronized(lock, [] { return 7; }), 7);
    EXPECT_THROW(NSLock::synchronized(lock, []() -> int { throw std::runtime_error("body"); }), std::runtime_error);
    // This succeeds only if both calls above released the mutex, the throwing one included.
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();

    QThread* workThread = nullptr;
    QThread* completionThread = nullptr;
    QElapsedTimer timer;
    timer.start();
    qint64 completedAfter = 0;
    TestWork work;
    DispatchQueue::runInBackground(
        work.runner(), 0.2,
        [&] {
            workThread = QThread::currentThread();
            QThread::msleep(100);
        },
        [&] {
            // Both variables are set in one callback on the main thread, where the wait below also
            // tests its condition, so it cannot see one without the other.
            completionThread = QThread::currentThread();
            completedAfter = timer.elapsed();
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(completionThread); }));
    EXPECT_NE(workThread, qApp->thread());
    EXPECT_EQ(completionThread, qApp->thread());
    // The work sleeps 100 ms and the delay adds 200, so about 300 is expected and 290 leaves some
    // slack. A delay counted from the start would end near 200.
    EXPECT_GE(completedAfter, 290); // the delay counts from the end of the work
}

TEST(BindingKitTest, MainRunLoopDeliveryAndScrolling) {
    QLabel sender;
    QStringList received;
    onMainRunLoop(&sender, &QLabel::linkActivated, [&](const QString& link) { received << link; });
    emit sender.linkActivated(QStringLiteral("a"));
    emit sender.linkActivated(QStringLiteral("b"));
    EXPECT_TRUE(received.isEmpty()); // a later turn of the loop
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == QStringList({"a", "b"}); }));
    EXPECT_EQ(received, QStringList({"a", "b"}));

    QScrollArea area;
    area.resize(100, 100);
    NSScrollView::scrollToDocumentEnd(&area); // no document: nothing
    auto* document = new QWidget;
    document->resize(80, 1000);
    // The scroll area takes ownership of the document, so it is not deleted here.
    area.setWidget(document);
    area.show();
    // The scroll bar gets its range when the shown area is laid out, which needs the pending
    // events to run first.
    QApplication::processEvents();
    NSScrollView::scrollToDocumentEnd(&area);
    EXPECT_EQ(area.verticalScrollBar()->value(), area.verticalScrollBar()->maximum());
    // Without this, the check above would also pass with a maximum of 0, where nothing scrolls.
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    NSScrollView::scrollToDocumentOrigin(&area);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

} // namespace
