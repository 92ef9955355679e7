// SPDX-License-Identifier: GPL-3.0-or-later
#include "../PlayerTestSupport.h"

#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/views/FilePreviewWin.h"
#include "player/views/MPlayerView.h"
#include "player/views/QuickLookPreview.h"

#include "shared/Utility.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "support/WindowWait.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

using Kind = FilePreviewWin::Kind;

// Drives the preview through files made on the spot and checks the page that the window builds for
// each. A test writes a file into the media folder, hands its URL to QuickLookPreview and reads
// the resulting FilePreviewWin through its accessors, where a null widget means that the page has
// no such part. Text and binary pages are checked at once, while anything that depends on a player
// core is polled with waitFor, since the core reports later. The tests with media need the
// fixture's pool; a preview made without one treats media as an ordinary file.
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::text:
        return "text";
    case Kind::image:
        return "image";
    case Kind::media:
        return "media";
    case Kind::other:
        return "other";
    case Kind::missing:
        return "missing";
    }
    return "?";
}

// The resident memory of this process, from /proc.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm counts resident pages, taken here as 4096 bytes each: 2500 pages
    // give 10240000 bytes. A file that can't be opened or split gives 0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// The helpers report a failed write with EXPECT, so the test goes on and still gets a path back.
class FilePreviewTest : public PlayerTest {
protected:
    // The file is closed, and so flushed, when the local QFile goes out of scope on return. The
    // preview therefore finds all the bytes on disk.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(media.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString picture(const QString& name, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(media.path(name)));
        return media.path(name);
    }
    static QUrl url(const QString& path) { return QUrl::fromLocalFile(path); }
};

const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,500\nhello there\n\n2\n00:00:03,000 --> 00:00:04,000\nbye\n";

// One window for every file, each shown by its type; the preview's source is
// always the file shown.
TEST_F(FilePreviewTest, OneWindowShowsEachFileTheWayItsTypeAsks) {
    // The files are written while this table is initialised, so they exist before the first
    // preview; gone.srt is only named, never written. The explicit lengths keep the NUL bytes, at
    // which a plain C string would end. The extension alone doesn't decide: binary.srt is expected
    // as other because of its content, while utf16.txt also holds NULs but starts with a
    // byte-order mark and counts as text. An empty .srt is text too.
    const struct {
        QString path;
        Kind kind;
    } files[] = {
        {write("subs.srt", srt), Kind::text},
        {write("captions.vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\nhello\n"), Kind::text},
        {write("style.ass", "[Script Info]\nTitle: x\n"), Kind::text},
        {write("rows.json", "{\"rows\": [1, 2]}\n"), Kind::text},
        {write("notes.txt", "plain words\n"), Kind::text},
        {write("empty.srt", ""), Kind::text},
        {write("utf16.txt", QByteArray("\xff\xfeh\0i\0", 6)), Kind::text},
        {picture("picture.png", 300, 150), Kind::image},
        {media.tone("tone.wav", 2), Kind::media},
        {media.silentVideo("clip.mp4"), Kind::media},
        {write("blob.bin", QByteArray("\x7f"
                                      "ELF\0\0\x01\x02",
                                      8)
                               .repeated(100)),
         Kind::other},
        {write("binary.srt", QByteArray("1\n\0\0\0\x01garbage", 14)), Kind::other},
        {media.path("gone.srt"), Kind::missing},
    };
    QuickLookPreview preview(pool.get());
    EXPECT_FALSE(preview.window()) << "made on the first preview";
    FilePreviewWin* window = nullptr;
    for (const auto& f : files) {
        const QString name = QFileInfo(f.path).fileName();
        SCOPED_TRACE(name.toStdString());
        preview.showQuickLookPreview(url(f.path));
        if (!window)
            window = preview.window();
        ASSERT_EQ(preview.window(), window) << "the window is reused";
        ASSERT_TRUE(preview.controller());
        EXPECT_EQ(preview.controller()->fileURL(), url(f.path));
        EXPECT_EQ(window->dataSource(), preview.controller());
        // Compared as names so that a failure prints words instead of enum numbers. One side is a
        // std::string, which makes this a comparison of characters and not of pointers.
        EXPECT_EQ(kindName(window->kind()), std::string(kindName(f.kind)));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), name);
        EXPECT_EQ(window->textView() != nullptr, f.kind == Kind::text);
        EXPECT_EQ(window->imageView() != nullptr, f.kind == Kind::image);
        EXPECT_EQ(window->player() != nullptr, f.kind == Kind::media);
        EXPECT_EQ(window->openButton() != nullptr, f.kind == Kind::other);
    }
    // Checked after the whole run, so no page along the way may have left the window at another
    // size.
    EXPECT_EQ(window->size(), QSize(QuickLookPreview::kWidth, QuickLookPreview::kHeight));

    // Without a player, media is a file like any other.
    EXPECT_EQ(FilePreviewWin::kindOf(media.path("tone.wav"), false), Kind::other);
    EXPECT_EQ(FilePreviewWin::kindOf(media.path("clip.mp4"), true), Kind::media);
    EXPECT_EQ(FilePreviewWin::kindOf(media.path("clip.mp4"), false), Kind::other);
    EXPECT_EQ(FilePreviewWin::kindOf(media.path(""), true), Kind::other) << "a folder";
}

TEST_F(FilePreviewTest, TextIsReadOnlyAndALongFileIsCutAndSaysSo) {
    QuickLookPreview preview(pool.get());
    preview.showQuickLookPreview(url(write("subs.srt", srt)));
    // The reference stays good for the later files because the preview reuses its one window.
    FilePreviewWin& window = *preview.window();
    ASSERT_TRUE(window.textView());
    EXPECT_EQ(window.textView()->toPlainText(), QString::fromUtf8(srt));
    EXPECT_TRUE(window.textView()->isReadOnly());
    EXPECT_EQ(window.textView()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(window.isTextCut());
    EXPECT_FALSE(window.messageText());

    // A line of "é" (two bytes each) cut in the middle of a character.
    QByteArray longText = QByteArray("\xc3\xa9").repeated(int(FilePreviewWin::kTextLimit / 2)) + "x";
    // The one-byte "a" moves every "é" to an odd offset, so an even limit falls between its two
    // bytes. With a limit of 10 the file would be "a", five "é" and "x", 12 bytes; the first 10
    // hold "a", four whole "é" and half of the fifth. That shows 1 + 9 / 2 = 5 characters, while
    // the held bytes still count the half one.
    longText.prepend("a");
    preview.showQuickLookPreview(url(write("long.txt", longText)));
    EXPECT_TRUE(window.isTextCut());
    EXPECT_EQ(window.heldBytes(), FilePreviewWin::kTextLimit);
    ASSERT_TRUE(window.messageText());
    EXPECT_EQ(window.messageText()->text(),
              Texts::textOnlyTheFirst1OfTheFileAreShown().arg(Int64::fileSizeText(FilePreviewWin::kTextLimit)));
    const QString shown = window.textView()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("aéé")));
    EXPECT_EQ(shown.size(), 1 + (FilePreviewWin::kTextLimit - 1) / 2) << "the cut character is left out";
    EXPECT_EQ(window.textView()->lineWrapMode(), QPlainTextEdit::NoWrap) << "one line of millions is not wrapped";

    // Not UTF-8: read as Latin-1.
    preview.showQuickLookPreview(url(write("latin.txt", "caf\xe9\n")));
    // In UTF-8 the byte 0xE9 opens a three-byte sequence, which a newline can't continue, so
    // decoding fails. In Latin-1 the same byte is "é".
    EXPECT_EQ(window.textView()->toPlainText(), QStringLiteral("café\n"));
}

// A 2 GB file that takes no disk: shown by its name, size and kind only.
TEST_F(FilePreviewTest, AHugeBinaryIsShownByItsNameAndSizeWithoutBeingRead) {
    QFile huge(media.path("huge.bin"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // The LL suffix matters: the product is 2147483648, one more than a 32-bit int can hold.
    constexpr qint64 size = 2LL * 1024 * 1024 * 1024;
    ASSERT_TRUE(huge.resize(size));
    huge.close();
    QString opened;
    // Keeps the address that the button asks to open, and answers true to every request. Other
    // kinds of request leave the string empty.
    DesktopGate::setHandlerForTesting([&](DesktopGate::Request request, const QStringList& arguments) {
        if (request == DesktopGate::Request::openUrl)
            opened = arguments.value(0);
        return true;
    });

    const qint64 before = residentBytes();
    QuickLookPreview preview(pool.get());
    preview.showQuickLookPreview(url(huge.fileName()));
    FilePreviewWin& window = *preview.window();
    EXPECT_EQ(window.kind(), Kind::other);
    EXPECT_EQ(window.heldBytes(), 0);
    // The starting figure was taken before the window existed, so its own widgets count in the
    // difference. 200 MiB leaves room for them and is still far below the 2048 MiB of the file.
    EXPECT_LT(residentBytes() - before, 200LL * 1024 * 1024) << "the file was read into memory";
    ASSERT_TRUE(window.nameText() && window.detailText() && window.openButton());
    EXPECT_EQ(window.nameText()->text(), QStringLiteral("huge.bin"));
    EXPECT_TRUE(window.detailText()->text().contains(Int64::fileSizeText(size)));
    EXPECT_TRUE(window.detailText()->text().contains(MText::sysType()));
    EXPECT_EQ(window.openButton()->text(), Texts::textOpenWithDefaultApplication());

    window.openButton()->click();
    EXPECT_EQ(QUrl(opened), url(huge.fileName()));
    // The handler refers to the local string, so it is taken out before that string goes away.
    DesktopGate::setHandlerForTesting({});
}

// The three failures are told apart by kind and message. A path with no file and an address that
// isn't a local file both count as missing, each with its own text, while a file that exists but
// can't be read keeps its name on the page for other files.
TEST_F(FilePreviewTest, MissingUnreadableAndNonFileAddressesSaySo) {
    QuickLookPreview preview(pool.get());
    preview.showQuickLookPreview(url(media.path("gone.mp4")));
    FilePreviewWin& window = *preview.window();
    EXPECT_EQ(window.kind(), Kind::missing);
    ASSERT_TRUE(window.messageText());
    EXPECT_EQ(window.messageText()->text(), MText::sysFileNotExist());
    EXPECT_FALSE(window.openButton());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("gone.mp4"));

    preview.showQuickLookPreview(QUrl(QStringLiteral("https://example.org/a.srt")));
    EXPECT_EQ(window.kind(), Kind::missing);
    EXPECT_EQ(window.messageText()->text(), MText::sysCantAccessFile());

    const QString locked = write("locked.srt", srt);
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    {
        // Empty permissions don't stop root from reading, hence the guard. It is held for this one
        // call and gone before the checks.
        const WithoutPermissionOverride asOthers;
        preview.showQuickLookPreview(url(locked));
    }
    EXPECT_EQ(window.kind(), Kind::other);
    ASSERT_TRUE(window.messageText() && window.nameText());
    EXPECT_EQ(window.messageText()->text(), MText::sysCantReadContentOfFile());
    EXPECT_EQ(window.nameText()->text(), QStringLiteral("locked.srt"));
    EXPECT_EQ(window.heldBytes(), 0);
}

TEST_F(FilePreviewTest, APictureFitsTheWindowInItsProportions) {
    QuickLookPreview preview(pool.get());
    preview.showQuickLookPreview(url(picture("wide.png", 1600, 800)));
    FilePreviewWin& window = *preview.window();
    ASSERT_TRUE(window.imageView());
    // A resize reaches the label and its picture through events, so these are handled before the
    // size is read.
    const auto shownSize = [&] {
        QCoreApplication::processEvents();
        return window.imageView()->pixmap().size();
    };
    // The picture is 2:1, and the sizes make first the width and then the height the limit. If the
    // label filled the window, 400x500 would give 400x200, and 1000x300 would give 600x300.
    for (const QSize& windowSize : {QSize(720, 520), QSize(400, 500), QSize(1000, 300)}) {
        window.resize(windowSize);
        const QSize shown = shownSize();
        const QSize room = window.imageView()->size();
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(windowSize.width()).arg(windowSize.height()).toStdString());
        // The small tolerance allows for sides rounded to whole pixels.
        EXPECT_NEAR(double(shown.width()) / shown.height(), 2.0, 0.02);
        EXPECT_LE(shown.width(), room.width());
        EXPECT_LE(shown.height(), room.height());
        EXPECT_TRUE(shown.width() == room.width() || shown.height() == room.height()) << "as large as it fits";
    }
    // A small picture is not blown up.
    preview.showQuickLookPreview(url(picture("small.png", 40, 30)));
    EXPECT_EQ(shownSize(), QSize(40, 30));
}

// Media plays on a core of the pool, with play/pause and a slider that seeks;
// Escape closes the window and stops it, Space closes it from the text too.
TEST_F(FilePreviewTest, MediaPlaysOnAPooledCoreUntilTheWindowCloses) {
    QuickLookPreview preview(pool.get());
    const QString wav = media.tone("tone.wav", 4);
    preview.showQuickLookPreview(url(wav));
    FilePreviewWin& window = *preview.window();
    ASSERT_TRUE(window.player() && window.playButton() && window.positionSlider());
    // The core belongs to the pool and not to the window, so this reference can still be used
    // below, after the window has dropped its player.
    PlayerCore& core = window.player()->player();
    EXPECT_TRUE(pool->playerCores().contains(&core));
    ASSERT_TRUE(waitFor([&] {
        return !core.info().fileLoading && window.player()->playState() == MPlayState::playing;
    })) << "it plays by itself";
    EXPECT_EQ(core.lastPlayerUrl, url(wav));
    window.playButton()->click();
    ASSERT_TRUE(waitFor([&] { return window.player()->playState() == MPlayState::paused; }));
    EXPECT_EQ(window.playButton()->toolTip(), MText::sysPlay());
    // Half of the steps on a four-second tone is 2.0 s. The player is paused by now, so the
    // position doesn't run on while it is polled.
    window.positionSlider()->setValue(FilePreviewWin::kSliderSteps / 2);
    ASSERT_TRUE(waitFor([&] { return std::abs(core.mpv().getDouble(MpvName::timePos) - 2.0) < 0.3; }));

    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs)) << "brought to the front";
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.player()) << "nothing plays in a closed preview";
    // The window drops its player at once, but the core stops in its own time, so the idle state
    // is waited for.
    ASSERT_TRUE(waitFor([&] { return core.info().isIdle; })) << "the core is free for the next player";

    // Reopened on a text file, the window closes again with Space, typed in the text.
    preview.showQuickLookPreview(url(write("subs.srt", srt)));
    ASSERT_TRUE(window.isVisible() && window.textView());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    // The key goes to the text widget, not the window: a focused text view gets Space first and
    // could keep it to itself.
    QTest::keyClick(window.textView(), Qt::Key_Space);
    EXPECT_FALSE(window.isVisible());

    // A video shows the next file's page in place of its own and lets its core go.
    preview.showQuickLookPreview(url(media.silentVideo("clip.mp4")));
    ASSERT_TRUE(window.player());
    PlayerCore& videoCore = window.player()->player();
    // Loading has to end first; otherwise the idle state checked below might be the one from
    // before the video was opened.
    ASSERT_TRUE(waitFor([&] { return !videoCore.info().fileLoading; }));
    preview.showQuickLookPreview(url(media.path("subs.srt")));
    EXPECT_FALSE(window.player());
    EXPECT_TRUE(window.textView());
    EXPECT_TRUE(waitFor([&] { return videoCore.info().isIdle; }));
}

// The core stretches the picture over its view, so the window keeps the view
// in the video's proportions (4:3 here), centred, at every window size.
TEST_F(FilePreviewTest, VideoKeepsItsProportions) {
    QuickLookPreview preview(pool.get());
    preview.showQuickLookPreview(url(media.silentVideo("clip.mp4")));
    FilePreviewWin& window = *preview.window();
    // Without video support the page has no host widget at all, which is checked before the rest
    // is skipped.
    if (!MPlayerView::canShowVideo()) {
        EXPECT_FALSE(window.videoHost());
        GTEST_SKIP() << "needs OpenGL (an X server) to show video";
    }
    ASSERT_TRUE(window.videoHost());
    // The host's geometry is in its parent's coordinates, so it compares directly with the
    // parent's rect. It has to lie inside, touch the limits in at least one direction and be
    // centred to within a pixel, which odd leftovers need. In a room of 400x600 a 4:3 picture is
    // 400x300 with 150 pixels above and below.
    const auto fitted = [&] {
        const QRect shown = window.videoHost()->geometry();
        const QRect room = window.videoHost()->parentWidget()->rect();
        return std::abs(double(shown.width()) / shown.height() - 4.0 / 3.0) < 0.02 && room.contains(shown) &&
               (shown.width() == room.width() || shown.height() == room.height()) &&
               std::abs(shown.center().x() - room.center().x()) <= 1 &&
               std::abs(shown.center().y() - room.center().y()) <= 1;
    };
    EXPECT_TRUE(waitFor(fitted)) << "once the core knows the video's size";
    // The first size is limited by its width and the second by its height, so both ways of fitting
    // are tried. Each is polled, as the new geometry may come after the resize.
    for (const QSize& size : {QSize(400, 600), QSize(1000, 300)}) {
        window.resize(size);
        EXPECT_TRUE(waitFor(fitted)) << size.width() << "x" << size.height();
    }
}

// The .wav name is enough to choose the media page; the bad content shows only once the core tries
// to load it. The kind therefore stays media, and the failure arrives later as a message.
TEST_F(FilePreviewTest, MediaThatCannotBeOpenedSaysSo) {
    QuickLookPreview preview(pool.get());
    preview.showQuickLookPreview(url(write("broken.wav", QByteArray("RIFF....WAVEnot really").repeated(64))));
    FilePreviewWin& window = *preview.window();
    ASSERT_EQ(window.kind(), Kind::media);
    ASSERT_TRUE(window.messageText());
    // The label already exists at this point, so its becoming visible is the sign of failure, not
    // its presence.
    ASSERT_TRUE(waitFor([&] { return window.messageText()->isVisible(); }));
    // Only the beginning is fixed, so further detail may follow it.
    EXPECT_TRUE(window.messageText()->text().startsWith(MText::sysCantReadContentOfFile()));
}

// The preview gets no pool here, so even a playable tone falls back to the page with name, size
// and an open button.
TEST_F(FilePreviewTest, WithoutAPlayerMediaOffersTheDesktopsApplication) {
    QuickLookPreview preview;
    preview.showQuickLookPreview(url(media.tone("tone.wav", 1)));
    FilePreviewWin& window = *preview.window();
    EXPECT_EQ(window.kind(), Kind::other);
    EXPECT_FALSE(window.player());
    ASSERT_TRUE(window.openButton());
    ASSERT_TRUE(window.detailText());
    EXPECT_TRUE(window.detailText()->text().contains(Int64::fileSizeText(QFileInfo(media.path("tone.wav")).size())));
}

} // namespace
