// SPDX-License-Identifier: GPL-3.0-or-later
// The QuickCut window over a real session and a pooled player (no picture, no
// sound), offscreen: its toolbar, the introduction, the bars by the state of
// "audio.wav", the preview's sizing, and the key map reached through real key
// presses, also past the application's own shortcuts.
#include "../../player/PlayerTestSupport.h"
#include "support/TestWork.h"
#include "support/WholeTexts.h"

#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutBottomView.h"
#include "quickcutwin/views/QuickCutControlBox.h"
#include "quickcutwin/views/QuickCutIntroView.h"
#include "quickcutwin/views/QuickCutKeys.h"
#include "quickcutwin/views/QuickCutPreviewView.h"
#include "quickcutwin/views/QuickCutTipsView.h"
#include "quickcutwin/views/QuickCutTopBarView.h"
#include "quickcutwin/views/QuickCutView.h"
#include "quickcutwin/views/QuickCutWaveformView.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"
#include "waveform/views/WaveformView.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

using O = QCKeyMap::Operation;

// What the window asked of the desktop.
struct Asked {
    QStringList alerts;
    QStringList revealed;
    QStringList shownFolders;
    QStringList addresses;
    // Counts the times the panel was asked for, also when nothing was chosen in it.
    int mediaPanels = 0;
    int folderPanels = 0;
};

// Fixture for tests on a real window. The desktop is replaced by dialogs(), which answers from
// chosenMedia and chosenFolder and notes each request in asked, so a test sets the answer, acts,
// then reads what was asked. The player comes from the pool of the base class, which the window
// refers to and must not outlive.
class QuickCutWinTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        QDir().mkpath(cache());
        // The folder must exist and be stored before a window opens, or adding media would stop to
        // ask for one. Tests about a missing folder clear the setting again themselves.
        SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
        SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
    }
    void TearDown() override {
        // The window goes first, since it holds a reference to the pool and the base class tears
        // down after it. Clearing the cache folder keeps this test's path from reaching the next
        // one.
        window.reset();
        SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>());
        PlayerTest::TearDown();
    }

    QString cache() const { return media.path(QStringLiteral("cache")); }
    // Four seconds of a test picture at ten frames a second with a tone, encoded as H.264 and AAC.
    // One frame lasts 0.1 seconds, which is why positions below are compared with 0.05 to spare.
    QString video() const {
        return media.make(QStringLiteral("talk.mp4"), {"-f", "lavfi", "-i", "testsrc=s=160x90:r=10:d=4", "-f", "lavfi",
                                                       "-i", "sine=d=4", "-c:v", "libx264", "-c:a", "aac"});
    }

    // Hands the window answers in place of real panels, which would wait for a user. The functions
    // capture the fixture and read its fields when called, so a test may set chosenMedia or
    // chosenFolder after the window is open.
    QuickCutWin::Dialogs dialogs() {
        QuickCutWin::Dialogs d;
        d.chooseMedia = [this](QWidget*) {
            ++asked.mediaPanels;
            return chosenMedia;
        };
        // An empty chosenFolder acts as a panel closed without a choice.
        d.chooseFolder = [this](QWidget*) -> std::optional<QString> {
            ++asked.folderPanels;
            return chosenFolder;
        };
        // Runs what follows the alert at once, as if the user had dismissed it. So when the
        // window's call returns, a panel that comes after the alert has already been asked for
        // too.
        d.alert = [this](QWidget*, const QString& text, std::function<void()> then) {
            asked.alerts << text;
            if (then)
                then();
        };
        d.reveal = [this](const QString& path) { asked.revealed << path; };
        d.showFolder = [this](const QString& path) { asked.shownFolders << path; };
        d.openAddress = [this](const QString& address) { asked.addresses << address; };
        return d;
    }

    // Makes a new window on a session without a project and waits until it is on the screen, since
    // the tests read visibility and send real events to it.
    QuickCutWin& open() {
        window = std::make_unique<QuickCutWin>(std::make_unique<QuickCutViewModel>(work.runner()), *pool,
                                               QuickCutWin::titleFor(std::nullopt), dialogs());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWindowWaitMs));
        return *window;
    }
    // Opens the window with the video taken in and its "audio.wav" ready.
    QuickCutWin& openWithMedia() {
        open();
        // Set before the file is added, because doQuickAddFile asks the media panel within the
        // call.
        chosenMedia = {video()};
        window->doQuickAddFile();
        EXPECT_TRUE(waitFor([this] { return window->session().wavState() == CutMediaWavState::wavDone; }));
        // The audio being ready isn't enough: the bar may not exist yet or may still be hidden, so
        // the pointer is tested first. The values printed on failure tell how far the player had
        // come.
        EXPECT_TRUE(waitFor([this] { return window->view().bottomBar() && window->view().bottomBar()->isVisible(); }))
            << int(window->playerViewModel().initState()) << " cover " << int(window->playerViewModel().cover())
            << " loading " << window->playerViewModel().player().info().fileLoading;
        return *window;
    }
    // Sends the key to the widget that has the focus, as a keyboard would, and to the key catcher
    // only when none has it. A test can thus show that a field keeps its keys, which a key sent
    // straight to the catcher would not.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window->view().keyCatcher();
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    // Number of cut points, not of chunks: one cut already makes two chunks.
    qsizetype cuts() const { return window->session().editor().cutPoints().size(); }

    Asked asked;
    // What the media panel returns next. Left empty, the panel is still counted but gives no file.
    QStringList chosenMedia;
    std::optional<QString> chosenFolder;
    TestWork work;
    std::unique_ptr<QuickCutWin> window;
};

TEST(QuickCutKeysTest, PositionsComeFromTheScanCodeUnderX11AndFromTheKeyElsewhere) {
    // Under X11 a scan code other than 0 decides by itself and the key's letter is ignored, so the
    // cuts stay on the same physical keys in any layout. Otherwise the Qt key decides. -1 means a
    // key QuickCut has no position for.
    const struct {
        quint32 scanCode;
        int qtKey;
        bool x11;
        int position;
    } cases[] = {
        {54, Qt::Key_C, true, QCKeyMap::Key::c},
        {54, 0x0421, true, QCKeyMap::Key::c},    // Cyrillic Es on the same key
        {54, Qt::Key_J, true, QCKeyMap::Key::c}, // another layout's letter there
        {44, Qt::Key_C, true, -1},               // C moved elsewhere: not the cut key
        {0, Qt::Key_C, true, QCKeyMap::Key::c},  // no scan code (synthesised): the key
        {54, Qt::Key_J, false, -1},              // elsewhere only the key counts
        {0, Qt::Key_E, false, QCKeyMap::Key::e},
        {0, Qt::Key_Greater, false, QCKeyMap::Key::period},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickCutKeys::virtualKey(c.scanCode, c.qtKey, c.x11), c.position)
            << c.scanCode << " " << c.qtKey << " " << c.x11;
    // Ctrl plays the part of command and Alt that of option, the names the key map uses.
    const QCKeyMap::Modifiers held = QuickCutKeys::modifiers(Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(held.command);
    EXPECT_FALSE(held.shift);
    EXPECT_TRUE(held.option);
}

TEST(QuickCutWinNames, TitleAndFrameNameFollowTheProject) {
    // The extension is dropped from a project's file name. Without a project the window takes the
    // general QuickCut title.
    EXPECT_EQ(QuickCutWin::titleFor(QStringLiteral("talk.mp4")), QStringLiteral("talk"));
    EXPECT_EQ(QuickCutWin::frameAutosaveName(QStringLiteral("talk")), QStringLiteral("talk Window 9"));
    EXPECT_EQ(QuickCutWin::titleFor(std::nullopt), Texts::textQuickCut());
}

TEST(QuickCutBottomViewText, ExtractionProgressAsAPercentage) {
    const QString lead = Texts::textExtractingMediaAudio() + QStringLiteral(" ... ");
    EXPECT_EQ(QuickCutBottomView::progressText(0), lead + QStringLiteral("0.0%"));
    EXPECT_EQ(QuickCutBottomView::progressText(0.42), lead + QStringLiteral("42.0%"));
    // At most two decimals and at least one: 0.12346 is 12.346 percent and reads 12.35%, while 42
    // keeps a single zero.
    EXPECT_EQ(QuickCutBottomView::progressText(0.12346), lead + QStringLiteral("12.35%"));
    EXPECT_EQ(QuickCutBottomView::progressText(1), lead + QStringLiteral("100.0%"));
}

TEST_F(QuickCutWinTest, ToolbarHoldsItsThreeItemsInOrder) {
    QuickCutWin& win = open();
    // The object names are fixed identifiers and the labels follow the interface language, so the
    // two are collected and compared apart.
    QStringList ids, labels;
    for (QAction* action : win.toolbar()->actions()) {
        ids << action->objectName();
        labels << action->text();
    }
    EXPECT_EQ(win.toolbar()->objectName(), QStringLiteral("cutToolbar"));
    EXPECT_EQ(ids, (QStringList{"openNewMediaFile", "cutterTips", "cutterOutputFolder"}));
    EXPECT_EQ(labels, (QStringList{MText::sysOpen(), MText::sysManual(), MText::sysOutput()}));

    // The introduction is already showing when the window opens, so the first call hides it and
    // the second brings it back.
    win.doQuickCutManual();
    EXPECT_FALSE(win.session().isShowManual());
    win.doQuickCutManual();
    EXPECT_TRUE(win.session().isShowManual());

    win.doQuickCutOutput();
    EXPECT_EQ(asked.shownFolders, QStringList{cache()});
    // Without a cache folder: the alert, then the folder panel, whose choice is kept.
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>());
    // Set only now: the first output call had a stored folder and must not have asked for one.
    chosenFolder = cache();
    win.doQuickCutOutput();
    EXPECT_EQ(asked.alerts, QStringList{Texts::textYouDoNotSetupAnOutputFolder()});
    EXPECT_EQ(asked.folderPanels, 1);
    // Read from the setting and not from the window, so it shows that the choice in the panel was
    // stored.
    EXPECT_EQ(QuickCutViewModel::cacheFolder(), cache());
}

TEST_F(QuickCutWinTest, OpeningMediaAsksForTheCacheFolderFirst) {
    QuickCutWin& win = open();
    // Cleared after the window has opened, so the folder has to be looked up when media is added,
    // not only at the start.
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>());
    chosenMedia = {video()};
    win.doQuickAddFile();
    // No open panel before there is a folder to work in.
    EXPECT_EQ(asked.alerts, QStringList{Texts::textPleaseSetupTheQuickCutCache()});
    EXPECT_EQ(asked.folderPanels, 1);
    // chosenFolder is still empty, so the folder panel ended without a choice and adding stopped
    // there. The media waiting in chosenMedia was never asked for.
    EXPECT_EQ(asked.mediaPanels, 0);
    EXPECT_FALSE(win.session().mediaPath());

    chosenFolder = cache();
    // Choosing from the introduction's own button is enough, and the same call that stopped before
    // now reaches the media panel.
    win.view().introView()->folderButton()->click();
    win.doQuickAddFile();
    EXPECT_EQ(asked.mediaPanels, 1);
    EXPECT_EQ(win.session().mediaPath(), QFileInfo(chosenMedia.first()).absoluteFilePath());
    EXPECT_TRUE(win.view().isEditing());
}

TEST_F(QuickCutWinTest, IntroductionFollowsTheFolderAndItsErrorForm) {
    // Cleared before the window is made, so the introduction has to start in its unset form.
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>());
    QuickCutWin& win = open();
    QuickCutIntroView* intro = win.view().introView();
    EXPECT_EQ(intro->folderText()->text(), MText::sysUnset());
    EXPECT_EQ(intro->folderButton()->text(), MText::sysSetup());
    // Until a folder is chosen both buttons stand out as default. Afterwards only the media button
    // does, since it is the step that remains.
    EXPECT_EQ(intro->defaultButtons(), (QList<QPushButton*>{intro->folderButton(), intro->mediaButton()}));

    // Made under the home folder and not in the fixture's own, so the test removes it itself at
    // the end. The name has a space to show that the path is displayed whole.
    const QString inHome = QDir::home().filePath(QStringLiteral("qc cache"));
    QDir().mkpath(inHome);
    chosenFolder = inHome;
    intro->folderButton()->click();
    EXPECT_EQ(intro->folderText()->text(), URL::displayPath(inHome));
    EXPECT_EQ(intro->folderButton()->text(), MText::sysChange());
    EXPECT_EQ(intro->defaultButtons(), QList<QPushButton*>{intro->mediaButton()});

    // Resetting puts the introduction in its error form: the media button is hidden, since media
    // can't be added without a folder, and the folder button is the default again.
    win.session().resetCacheFolder();
    EXPECT_TRUE(intro->mediaButton()->isHidden());
    EXPECT_EQ(intro->folderButton()->text(), MText::sysSetup());
    EXPECT_EQ(intro->defaultButtons(), QList<QPushButton*>{intro->folderButton()});
    // Return presses the default button.
    asked.folderPanels = 0;
    // The key goes to the key catcher, not to the button, so the window itself has to pass Return
    // on to the default button. The count was set to 0 just before, so the earlier click doesn't
    // add to it.
    QTest::keyClick(win.view().keyCatcher(), Qt::Key_Return);
    EXPECT_EQ(asked.folderPanels, 1);

    intro->showPageCheck()->click();
    // SetUp stored the page as shown, so one click on the box must store the opposite at once.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::quickcut_welcome_page));
    QTest::mouseClick(intro->contactLine(), Qt::LeftButton);
    EXPECT_EQ(asked.addresses, QStringList{QStringLiteral("mailto:support@quillon.app")});
    QDir(inHome).removeRecursively();
}

TEST_F(QuickCutWinTest, KeysChangeTheCutPointsAndTakePrecedenceOverShortcuts) {
    // A shortcut of the main window on a key QuickCut uses.
    QMainWindow main;
    // Belongs to the main window and uses Ctrl+Z, the key of QuickCut's own undo. Its runs are
    // counted, and the count must stay 0 while QuickCut has the keyboard.
    auto* undoProjects = new QAction(&main);
    undoProjects->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    main.addAction(undoProjects);
    int shortcutRuns = 0;
    QObject::connect(undoProjects, &QAction::triggered, [&] { ++shortcutRuns; });
    openWithMedia();
    // The window becomes a child of the main window, which takes ownership. The fixture lets go of
    // it first and then takes the same pointer back, so that press() and cuts() still reach it.
    main.setCentralWidget(window.release());
    window.reset(static_cast<QuickCutWin*>(main.centralWidget()));
    main.show();
    // Shortcuts and the focus work only in an active window. Without this wait the count of
    // shortcut runs could stay 0 for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, kWindowWaitMs));
    window->view().focusKeyCatcher();

    press(Qt::Key_C);
    EXPECT_EQ(cuts(), 1);
    press(Qt::Key_C, Qt::ControlModifier); // Command+C cuts like C
    EXPECT_EQ(cuts(), 2);
    press(Qt::Key_E);
    EXPECT_EQ(cuts(), 0);
    press(Qt::Key_Z, Qt::ControlModifier);
    // Erasing removed both cuts in one step, so a single undo brings both back.
    EXPECT_EQ(cuts(), 2);
    EXPECT_EQ(shortcutRuns, 0);
    press(Qt::Key_Z); // without Command nothing
    EXPECT_EQ(cuts(), 2);
    // Greater is what Shift makes of the period key. The key map has to know it as that key, and
    // the speed goes from 1 to 2.
    press(Qt::Key_Greater, Qt::ShiftModifier);
    EXPECT_EQ(window->session().currentSpeed(), 2);

    // While the position field has the focus, keys are its own.
    QuickCutControlBox* row = window->view().bottomBar()->controlBox();
    // The field shows only while the player is paused, a state that may arrive late, so its
    // appearance is waited for before it is given the focus.
    EXPECT_TRUE(waitFor([row] { return row->positionField()->isVisible(); }));
    row->positionField()->setFocus();
    ASSERT_TRUE(row->positionField()->hasFocus());
    press(Qt::Key_C);
    EXPECT_EQ(cuts(), 2);
    // The letter arrived in the field as text, which shows that the key was delivered and not just
    // lost.
    EXPECT_EQ(row->positionField()->text().right(1), QStringLiteral("c"));
    // Spaces around the time and a comma before the milliseconds are both accepted: this is 2.5
    // seconds.
    row->positionField()->setText(QStringLiteral("  00:00:02,500 "));
    QTest::keyClick(row->positionField(), Qt::Key_Return);
    // The seek gives the keyboard back to the key catcher.
    EXPECT_TRUE(window->view().keyCatcher()->hasFocus());
    // The seek runs in the player and ends later than the Return key, so the position is waited
    // for. The cut after it then falls at the new place.
    EXPECT_TRUE(waitFor([this] { return std::abs(window->playerViewModel().current().second() - 2.5) < 0.05; }));
    press(Qt::Key_C);
    EXPECT_EQ(cuts(), 3);
    // Takes the window back from the main window before that one is destroyed at the end of the
    // test. Otherwise it would delete its central widget and the fixture would delete it a second
    // time.
    main.takeCentralWidget();
}

TEST_F(QuickCutWinTest, EditingKeysWaitForTheMedia) {
    QuickCutWin& win = open();
    // Sent straight to the key catcher, so the key does arrive. It makes no cut because no media
    // has been taken in.
    QTest::keyClick(win.view().keyCatcher(), Qt::Key_C);
    EXPECT_EQ(cuts(), 0);
    // O opens the media panel on the introduction too.
    QTest::keyClick(win.view().keyCatcher(), Qt::Key_O);
    // chosenMedia is empty, so the panel is counted and nothing is opened.
    EXPECT_EQ(asked.mediaPanels, 1);
}

TEST_F(QuickCutWinTest, BarsShowTheMediaAndTheStateOfItsAudio) {
    QuickCutWin& win = openWithMedia();
    QuickCutTopBarView* top = win.view().topBar();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->findChild<QLabel*>(QStringLiteral("quickCutMediaFileName"))->text(), QStringLiteral("talk.mp4"));
    // Clicking the name reveals the media file, the folder button after it reveals the extracted
    // audio, so the two paths are expected in that order. value() gives an empty string when
    // nothing was revealed, where an index would abort the run.
    QTest::mouseClick(top->mediaName(), Qt::LeftButton);
    EXPECT_EQ(asked.revealed.value(0), win.session().mediaPath().value());
    top->folderButton()->click();
    ASSERT_TRUE(win.session().mediaWavPath());
    EXPECT_EQ(asked.revealed.value(1), *win.session().mediaWavPath());
    top->toggleInfo();
    EXPECT_TRUE(top->isInfoShown());
    ASSERT_TRUE(top->infoView());
    ASSERT_FALSE(top->infoView()->mediaProbeInfos().isEmpty());
    EXPECT_EQ(top->infoView()->mediaProbeInfos().first().name, Texts::textDuration());
    top->toggleInfo();
    EXPECT_FALSE(top->isInfoShown());
    // Page 3 holds the control box and the strip once the audio is ready. Page 2, expected further
    // down, holds the reason of a failure and the retry button.
    EXPECT_EQ(win.view().bottomBar()->shownPage(), 3);

    // Audio that cannot be made, from a file of captions alone (a picture
    // without sound gets a silent track): the reason and a retry, which
    // tries again.
    QFile captions(media.path(QStringLiteral("captions only.srt")));
    ASSERT_TRUE(captions.open(QIODevice::WriteOnly));
    // The smallest usable caption file: one entry from 0 to 2 seconds, with neither sound nor
    // picture to make audio from.
    captions.write("1\n00:00:00,000 --> 00:00:02,000\nHello\n");
    captions.close();
    chosenMedia = {captions.fileName()};
    // The media is replaced in the same window, so the bar has to leave the page of the ready
    // audio for the failure page.
    win.doQuickAddFile();
    EXPECT_TRUE(waitFor([&] { return win.session().wavState() == CutMediaWavState::failed; }));
    EXPECT_EQ(win.view().bottomBar()->shownPage(), 2);
    EXPECT_FALSE(win.view().bottomBar()->failureLabel()->text().isEmpty());
    win.view().bottomBar()->retryButton()->click();
    EXPECT_TRUE(waitFor([&] { return win.session().wavState() == CutMediaWavState::failed; }));
    EXPECT_EQ(win.view().bottomBar()->shownPage(), 2);
}

TEST_F(QuickCutWinTest, ATruncatedMp4ShowsItsReasonAndARetryAndLeavesNoWav) {
    QuickCutWin& win = open();
    QFile whole(video());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(media.path(QStringLiteral("truncated.mp4")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // ffmpeg writes an MP4's index at the end of the file unless told otherwise, so the first
    // third has media data but no index to read it by.
    cut.write(whole.read(whole.size() / 3));
    cut.close();
    chosenMedia = {cut.fileName()};
    win.doQuickAddFile();
    ASSERT_TRUE(waitFor([&] { return win.session().wavState() == CutMediaWavState::failed; }));
    EXPECT_EQ(win.session().wavErrorCode(), 4030);
    // Shown even though the player cannot open the file either.
    ASSERT_TRUE(win.view().bottomBar());
    EXPECT_TRUE(win.view().bottomBar()->isVisible());
    EXPECT_EQ(win.view().bottomBar()->shownPage(), 2);
    EXPECT_TRUE(win.view().bottomBar()->retryButton()->isVisible());
    const auto folder = win.session().sessionFolder();
    ASSERT_TRUE(folder);
    // Hidden files are listed as well, so a half-written audio file under a hidden name would be
    // found too.
    EXPECT_TRUE(QDir(*folder).entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(QuickCutWinTest, PreviewSizesTheVideoAreaFromItsHeight) {
    QuickCutWin& win = openWithMedia();
    QuickCutPreviewView* preview = win.view().preview();
    ASSERT_TRUE(preview);
    preview->setFixedSize(800, 600);
    // The new size reaches the preview through a resize event, so it is waited for. The player's
    // view height is derived from it and is read only after.
    EXPECT_TRUE(waitFor([&] { return preview->previewSize() == QSize(800, 600); }));
    // The video area gets less than the preview's own height: 512 out of 600.
    EXPECT_EQ(win.playerViewModel().viewHeight(), 512);
    // The argument chooses between a light grey and a near black.
    EXPECT_EQ(QuickCutPreviewView::backgroundColor(true), QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(QuickCutPreviewView::backgroundColor(false), QColor(0x16, 0x16, 0x16));
}

TEST_F(QuickCutWinTest, ClosingWritesTheCutList) {
    QuickCutWin& win = openWithMedia();
    win.view().focusKeyCatcher();
    press(Qt::Key_C);
    ASSERT_EQ(cuts(), 1);
    const QString chunks = QDir(*win.session().sessionFolder()).filePath(QStringLiteral("chunks.txt"));
    // Removed in case the cut had already been saved, so that the file found afterwards can only
    // come from closing.
    QFile::remove(chunks);
    win.close();
    ASSERT_TRUE(QFile::exists(chunks));
    QFile file(chunks);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The window is closed but still owned by the fixture, so its session can be asked for the
    // text that should be on disk.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), win.session().editor().cutPointsText());
}

TEST_F(QuickCutWinTest, TheStripShowsFlagsAndSegmentsAndTheBoxFollowsTheLock) {
    QuickCutWin& win = openWithMedia();
    QuickCutControlBox* box = win.view().bottomBar()->controlBox();
    QuickCutWaveformView* strip = win.view().bottomBar()->waveformStrip();
    ASSERT_TRUE(box && strip);
    ASSERT_NE(box->detectionButton(), nullptr);
    // The image is made, or given up on, and the indicator goes.
    EXPECT_TRUE(waitFor([strip] { return strip->isDrawDone(); }));
    EXPECT_FALSE(strip->indicator()->isVisible());

    QCCutPointEditor& editor = win.session().editor();
    // The real length of the encoded file, which may differ a little from 4 seconds. The expected
    // places below are worked out from it rather than from 4, and it must exceed 3 for the three
    // cuts to fit.
    const double end = editor.mediaDuration();
    ASSERT_GT(end, 3);
    for (const double s : {0.5, 1.5, 2.5})
        editor.addCutPoint(s);
    ASSERT_EQ(editor.chunks().size(), 4);
    const double c = strip->contentWidth();
    ASSERT_GT(c, 0);
    // Places are shares of the content width. With a width of 800 and a length of 4 the cut at 0.5
    // would stand at 100, and the segment from 0.5 to 1.5, one second long, would be 200 wide.
    // Half a pixel is allowed for rounding.
    EXPECT_NEAR(strip->flagLineX(0), c * 0.5 / end, 0.5);
    EXPECT_NEAR(strip->segmentRect(1).width(), c * 1.0 / end, 0.5);
    EXPECT_NEAR(strip->segmentRect(3).right(), c, 0.5);

    // A click on the second segment selects its cut and seeks there.
    QWidget* overlay = strip->content()->findChild<QWidget*>(QStringLiteral("quickCutStripOverlay"));
    ASSERT_TRUE(overlay);
    const QRectF second = strip->segmentRect(1);
    // The centre of the segment stands for 1.0 second, but the click goes to the cut that ends the
    // segment, at 1.5. Selecting and seeking both follow the cut, not the pointer.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, second.center().toPoint());
    EXPECT_TRUE(editor.chunks().at(1).endCutPoint->isSelected);
    EXPECT_TRUE(waitFor([this] { return std::abs(window->playerViewModel().current().second() - 1.5) < 0.05; }));

    // Dragging the first flag moves the player and then the cut there.
    const int from = int(strip->flagLineX(0)) - 6;
    // Like the press, the target is 6 left of the line, the middle of the 12 wide label. The strip
    // adds the 6 back, so the drop means 1.0 second.
    const int to = int(c * 1.0 / end) - 6;
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(from, 6));
    // Built by hand so that it states the left button as held during the move, which makes it a
    // drag and not a mere hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(to, 6), overlay->mapToGlobal(QPointF(to, 6)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(to, 6));
    // The player is moved first and the cut follows it, so the new place comes after the release.
    // A tenth of a second, one frame of this video, is allowed.
    EXPECT_TRUE(waitFor([&editor] { return std::abs(editor.cutPoints().at(0)->cutOnSecond - 1.0) < 0.1; }))
        << editor.cutPoints().at(0)->cutOnSecond;
    // A single undo returns the cut to its old place, so the whole drag counts as one change.
    editor.undoCutPoints();
    EXPECT_DOUBLE_EQ(editor.cutPoints().at(0)->cutOnSecond, 0.5);

    // Locked: the editing controls go, and a drag moves nothing.
    editor.setChunksLocked(true);
    // Asked relative to the box, so the answer depends on what the lock hides inside it and not on
    // the state of the window around.
    EXPECT_FALSE(box->cutButton()->isVisibleTo(box));
    EXPECT_FALSE(box->detectionButton()->isVisibleTo(box));
    EXPECT_FALSE(box->clearButton()->isVisibleTo(box));
    EXPECT_TRUE(box->zoomButton()->isVisibleTo(box));
    EXPECT_TRUE(box->tipsButton()->isVisibleTo(box));
    // The same drag as before, with the same move event. sendEvent doesn't take the event over, so
    // it can be sent again.
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(from, 6));
    QApplication::sendEvent(overlay, &move);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(to, 6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.cutPoints().at(0)->cutOnSecond == 0.5; }, kWindowWaitMs));
    EXPECT_DOUBLE_EQ(editor.cutPoints().at(0)->cutOnSecond, 0.5);
    EXPECT_NEAR(strip->flagLineX(0), c * 0.5 / end, 0.5);
    // Unlocked again for the zoom and tips checks below.
    editor.setChunksLocked(false);

    // Zoom 4 makes the content four strips wide.
    win.session().setWaveformZoomLevel(4);
    EXPECT_NEAR(strip->contentWidth(), strip->visibleWidth() * 4, 1);
    // The width worked out may have a fraction while a widget's is whole, so the content takes the
    // nearest integer.
    EXPECT_EQ(strip->content()->width(), int(std::lround(strip->contentWidth())));
    EXPECT_EQ(box->zoomButton()->text(), Texts::textWave() + QStringLiteral(" 4X"));
    // Back to 1, so that the level set here doesn't carry over.
    win.session().setWaveformZoomLevel(1);

    // The tips open from the keyboard icon and close again.
    box->tipsButton()->click();
    // The editor's flag governs the popup: the button sets it and clearing it closes the popup.
    // The popup goes a little later than the flag, hence the wait for its pointer to become null.
    EXPECT_TRUE(editor.isShowPopKBHelp());
    ASSERT_TRUE(box->tipsPopup());
    EXPECT_TRUE(box->tipsPopup()->isVisible());
    editor.setShowPopKBHelp(false);
    EXPECT_TRUE(waitFor([box] { return box->tipsPopup() == nullptr; }));
}

// The play, cut and time group sits centred in the bar, and where the video
// area is too narrow for that it moves beside the trailing buttons instead of
// under them: the media's length was hidden under the detection button.
// The typed position shows its whole time ("00:00:01.000"), its first digit
// in sight, in the field's own font.
TEST_F(QuickCutWinTest, ThePositionFieldShowsItsWholeTime) {
    QuickCutWin& win = openWithMedia();
    QLineEdit* field = nullptr;
    // The field is looked up anew on each try, since it may not exist at first. A colon in its
    // text tells that a time has been filled in, as an empty field would fit any width.
    ASSERT_TRUE(waitFor([&] {
        field = win.findChild<QLineEdit*>(QStringLiteral("quickCutPositionField"));
        return field && field->isVisible() && field->text().contains(u':');
    }));
    // Measured with the field's own font against the room for its text, so the check holds for
    // whatever font and size the desktop gives.
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), textRoom(field))
        << field->text().toStdString() << " in " << field->width() << " pixels";
    EXPECT_FALSE(textOverflows(field));
}

TEST_F(QuickCutWinTest, TheTimesStayClearOfTheBarsOtherButtons) {
    QuickCutWin& win = openWithMedia();
    QuickCutControlBox* box = win.view().bottomBar()->controlBox();
    ASSERT_TRUE(box);
    // Gives a widget's place in the coordinates of the box, so that widgets with different parents
    // can be compared. One that is missing or hidden gives an empty rectangle, for which isValid
    // is false.
    const auto rectOf = [box](const char* name) {
        const auto* widget = box->findChild<QWidget*>(QLatin1String(name));
        return widget && widget->isVisibleTo(box) ? QRect(widget->mapTo(box, QPoint(0, 0)), widget->size()) : QRect();
    };
    ASSERT_TRUE(waitFor([&] { return rectOf("quickCutDurationText").isValid(); }));
    // The group settles once the player has told its length and state (the
    // typed time field shows while paused, the running time while playing,
    // each of its own width): measured after half a second without a change.
    const auto layoutNow = [&] {
        return QList<QRect>{rectOf("quickCutDurationText"), rectOf("quickCutDetectionButton"),
                            rectOf("quickCutNextEdge"), rectOf("quickCutPlayButton")};
    };
    // First the media's length, which the player tells once it has loaded.
    const auto* length = box->findChild<QLabel*>(QStringLiteral("quickCutDurationText"));
    ASSERT_TRUE(length);
    // Before the media has loaded the length reads as zeros only, so a digit from 1 to 9 tells
    // that the real one has arrived.
    ASSERT_TRUE(waitFor([&] { return length->text().contains(QRegularExpression(QStringLiteral("[1-9]"))); }))
        << "the length shows " << length->text().toStdString();
    QList<QRect> settled = layoutNow();
    QElapsedTimer still;
    still.start();
    // Each change of the four places stores the new layout and starts the clock again, so the wait
    // ends only after 500 milliseconds with nothing moving.
    ASSERT_TRUE(waitFor([&] {
        if (const QList<QRect> now = layoutNow(); now != settled) {
            settled = now;
            still.restart();
        }
        return still.elapsed() >= 500;
    }));
    // What the three groups need side by side, with room to spare or just so.
    // Measured again at each width: a late report of the player's (its state
    // on a loaded machine, seconds after the opening) changes the group's
    // width, and the width asked follows it.
    const auto needed = [&] {
        const QRect duration = rectOf("quickCutDurationText");
        const QRect detection = rectOf("quickCutDetectionButton");
        const QRect nextEdge = rectOf("quickCutNextEdge");
        const QRect play = rectOf("quickCutPlayButton");
        EXPECT_TRUE(duration.isValid() && detection.isValid() && nextEdge.isValid() && play.isValid());
        // The leading buttons reach from 0 to the right edge of the next edge button, the middle
        // group from play to the length, the trailing buttons from detection to the end of the
        // box; 40 is the gap left over. Groups of 200, 300 and 150 would need 690.
        return nextEdge.right() + (duration.right() - play.left()) + (box->width() - detection.left()) + 40;
    };
    // From ample room down to just enough. In the narrow cases true centring may no longer fit,
    // and the group must move aside without touching either neighbour.
    for (const int spare : {600, 40, 0}) {
        SCOPED_TRACE(spare);
        // Resizing runs events that may change the group's width and so the width needed. The box
        // is sized again until the two agree, at most five times, so that a restless layout can't
        // hang the test.
        for (int tries = 0; tries < 5; ++tries) {
            const int width = needed() + spare;
            box->resize(width, box->height());
            QApplication::processEvents();
            if (needed() + spare == width)
                break;
        }
        const QRect times = rectOf("quickCutDurationText");
        const QRect start = rectOf("quickCutPlayButton");
        EXPECT_LT(times.right(), rectOf("quickCutDetectionButton").left()) << "the length under the trailing buttons";
        EXPECT_GT(start.left(), rectOf("quickCutNextEdge").right()) << "the play button under the leading buttons";
    }
    // With room, the group is centred.
    box->resize(needed() + 600, box->height());
    QApplication::processEvents();
    // The parent of the play button is the container of the whole middle group, and its centre is
    // compared with that of the box. Two pixels are allowed for whole-number rounding.
    const QWidget* centre = box->findChild<QWidget*>(QStringLiteral("quickCutPlayButton"))->parentWidget();
    EXPECT_NEAR(centre->geometry().center().x(), box->width() / 2, 2);
}

TEST_F(QuickCutWinTest, TheStripDrawsOverAnUnreadableWavAndAnOddStoredZoom) {
    // Stored before the window opens, so it is read as a user's old setting would be. 2.5 is not
    // one of the levels in the menu and must still be used as it is.
    SettingsStore::write(SettingsKey::waveformZoomLevel, 2.5);
    QuickCutWin& win = openWithMedia();
    QuickCutWaveformView* strip = win.view().bottomBar()->waveformStrip();
    ASSERT_TRUE(strip);
    EXPECT_NEAR(strip->contentWidth(), strip->visibleWidth() * 2.5, 1);
    EXPECT_TRUE(waitFor([strip] { return strip->isDrawDone(); }));

    // The WAV turns into something no decoder reads: the image goes on as it
    // was, the indicator stops, and cuts still draw.
    QFile wav(*win.session().mediaWavPath());
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly | QIODevice::Truncate));
    wav.write("not a wave file");
    wav.close();
    ASSERT_TRUE(strip->waveformView());
    // A copy of a QImage shares its data and its cache key until one of them changes. An equal key
    // later therefore means that the strip still holds this very image and drew no new one.
    const QImage before = strip->waveformView()->waveformImage();
    // isDrawDone is already true from the first drawing, so waiting for it alone would end before
    // the redraw has begun. This records that a drawing was really under way, and is connected
    // before the redraw is asked for.
    bool sawDrawing = false;
    QObject::connect(strip->waveformView(), &WaveformView::waveformStateChanged, strip,
                     [&sawDrawing](bool done) { sawDrawing = sawDrawing || !done; });
    emit win.session().zoomRedrawRequested();
    EXPECT_TRUE(waitFor([&] { return sawDrawing && strip->isDrawDone() && !strip->waveformView()->isRendering(); }));
    EXPECT_EQ(strip->waveformView()->waveformImage().cacheKey(), before.cacheKey());
    EXPECT_FALSE(strip->indicator()->isVisible());
    win.session().editor().addCutPoint(1.0);
    EXPECT_EQ(win.session().editor().chunks().size(), 2);
    // The cut is at 1.0 second, so its line stands at the width of one second: the content width
    // divided by the length.
    EXPECT_NEAR(strip->flagLineX(0), strip->contentWidth() / win.session().editor().mediaDuration(), 0.5);
    // Restores the level for the tests that follow, since TearDown doesn't reset this setting.
    SettingsStore::write(SettingsKey::waveformZoomLevel, 1.0);
}

} // namespace
