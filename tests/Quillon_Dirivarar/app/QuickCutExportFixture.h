// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's exports as the launch wires them, clicked in the window: the
// fixture of the tests that run them onto small disks, held processors and
// media made for them.
#pragma once

#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "app/AppPipeline.h"
#include "app/AppQuickCut.h"
#include "app/AppSession.h"
#include "data/RProject.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "quickcut/QCChunkExport.h"
#include "quickcut/QCSessionFolder.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "support/ChangedVariable.h"
#include "support/HeldToProcessors.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkAlert.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <optional>
#include <sched.h>
#include <set>
#include <sys/statvfs.h>

struct MergeShownAlert {
    QString text;
    AlertStyle style = AlertStyle::informational;
};

inline qint64 bytesFreeUnder(const QString& path) {
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

// Fills the disk until about `room` bytes are left.
inline void leaveOnlyRoom(const SmallDisk& disk, qint64 room) {
    QFile::remove(disk.path(QStringLiteral("filler")));
    QFile filler(disk.path(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (bytesFreeUnder(disk.path(QString())) - room >= block.size() && filler.write(block) == block.size()) {
    }
}

// Closes every QuickCut tab of the session and gives its windows their own dialogs again.
inline void closeQuickCutTabs(AppSession* session) {
    EditorTabHost* host = session->mainWindow().tabHost();
    for (const QString& key : host->pageKeys())
        if (key.startsWith(QLatin1String("quickcut-")))
            host->closePage(key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    session->quickCut().setDialogs(QuickCutWin::Dialogs::standard());
}

class QuickCutMergeLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        QuickCutWin::Dialogs dialogs = QuickCutWin::Dialogs::standard();
        dialogs.chooseMedia = [this](QWidget*) { return chosenMedia; };
        dialogs.chooseFolder = [](QWidget*) -> std::optional<QString> { return std::nullopt; };
        dialogs.reveal = [](const QString&) {};
        dialogs.showFolder = [](const QString&) {};
        dialogs.openAddress = [](const QString&) {};
        session().quickCut().setDialogs(dialogs);
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request, const QStringList& arguments) {
            shown << arguments;
            return true;
        });
        // Alerts are noted and closed as a person would; the replace
        // question is noted and answered Replace.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* alert = qobject_cast<VelkAlert*>(widget);
                // Marked once answered: a later alert may take a closed one's address.
                if (!alert || !alert->isVisible() || alert->buttons().isEmpty() || alert->property("noted").toBool())
                    continue;
                alert->setProperty("noted", true);
                const QString text = (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                if (alert->buttons().size() == 1) {
                    alerts << MergeShownAlert{text, alert->alertStyle()};
                    alert->buttons().first()->click();
                    continue;
                }
                questions << text;
                for (QAbstractButton* button : alert->buttons())
                    if (button->text() == Texts::textReplace()) {
                        button->click();
                        break;
                    }
            }
        });
        m_poll.start(20);
    }
    void TearDown() override {
        m_poll.stop();
        DesktopGate::setHandlerForTesting({});
        closeQuickCutTabs(&session());
    }

    // QuickCut on the media with its cache folder on the disk, from the
    // toolbar, cut at the seconds.
    QuickCutWin* open(const QString& mediaPath, const QString& cacheFolder, const QList<double>& cuts) {
        SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cacheFolder)));
        SettingsStore::write(SettingsKey::quickcut_welcome_page, false);
        chosenMedia = {mediaPath};
        session().quickCut().openFromToolbar();
        SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
        auto* win = qobject_cast<QuickCutWin*>(session().mainWindow().tabHost()->currentWidget());
        if (!win) {
            ADD_FAILURE() << "no QuickCut tab";
            return nullptr;
        }
        QuickCutViewModel& cut = win->session();
        if (!QTest::qWaitFor([&cut] { return cut.wavState() == CutMediaWavState::wavDone; }, 60000)) {
            ADD_FAILURE() << "the media's audio was not prepared; state " << int(cut.wavState());
            return nullptr;
        }
        for (double second : cuts)
            cut.editor().addCutPoint(second);
        return win;
    }

    // QuickCut on a copy of the source at mediaPath, with its cache folder
    // made, cut at the seconds.
    QuickCutWin* openCopy(const QString& source, const QString& mediaPath, const QString& cacheFolder,
                          const QList<double>& cuts) {
        if (!QDir().mkpath(cacheFolder) || !QFile::copy(source, mediaPath)) {
            ADD_FAILURE() << "could not copy " << source.toStdString() << " to " << mediaPath.toStdString();
            return nullptr;
        }
        return open(mediaPath, cacheFolder, cuts);
    }

    // Clicks the batch action's button and waits until the job has ended and
    // what it tells has been shown.
    void run(QuickCutWin& win, const char* button, bool expectAlert) {
        alerts.clear();
        questions.clear();
        shown.clear();
        auto* clicked = win.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_TRUE(clicked) << button;
        clicked->click();
        QuickCutViewModel& cut = win.session();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // A failure ends in the normal state and shows its alert; a success ends finished.
                return cut.actionState() != ActionState::running &&
                       (!expectAlert || !alerts.isEmpty() || cut.actionState() == ActionState::finished);
            },
            180000))
            << "waited for the job to end" << (expectAlert ? " and an alert" : "") << "; state "
            << int(cut.actionState()) << ", alerts " << alerts.size();
        // Anything more it had to say.
        QTest::qWait(300);
    }

    // Output Chunks & Merge with room for it: the merged file alone is added
    // to the session folder, with no question and no warning. Its path, or
    // the empty text after a failure.
    QString mergeWithRoom(QuickCutWin& win, const QString& folder, const QStringList& before) {
        run(win, "outputChunksMerge", false);
        EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
        for (const MergeShownAlert& alert : std::as_const(alerts))
            EXPECT_NE(alert.style, AlertStyle::warning) << alert.text.toStdString();
        QStringList made = entries(folder);
        for (const QString& name : before)
            made.removeOne(name);
        if (made.size() != 1 || !made.first().contains(QStringLiteral("-merge-"))) {
            ADD_FAILURE() << "made: " << made.join(u' ').toStdString();
            return {};
        }
        return QDir(folder).filePath(made.first());
    }

    // Eight seconds of a 1080p HEVC video with sound, which the program
    // encodes whole: some seconds of work on one processor.
    static QString hevc1080p(MediaFixtures& fixtures, const QString& name) {
        return fixtures.make(name, {"-f",      "lavfi",     "-i",           "testsrc2=size=1920x1080:rate=30",
                                    "-f",      "lavfi",     "-i",           "sine=f=440:sample_rate=48000",
                                    "-t",      "8",         "-c:v",         "libx265",
                                    "-preset", "ultrafast", "-x265-params", "log-level=error",
                                    "-tag:v",  "hvc1",      "-c:a",         "aac",
                                    "-ac",     "2",         "-ar",          "48000"});
    }

    static QStringList entries(const QString& folder) {
        QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        return names;
    }

    MediaFixtures media;
    QStringList chosenMedia;
    QList<MergeShownAlert> alerts;
    QStringList questions;
    QStringList shown;

private:
    QTimer m_poll;
};

// "The merged video “<path>” could not be made.", then "Chunk N, T0 to T1:"
// (not when the join of the whole failed) and the reason on the next line:
// the file named once, the reason in words.
inline void expectMergeFailure(const MergeShownAlert& alert, const QString& reason, bool namesChunk) {
    EXPECT_EQ(alert.style, AlertStyle::critical) << alert.text.toStdString(); // the error icon
    static const QString title =
        QStringLiteral("^The merged video “[^”]+-merge-\\d{14}\\.mp4” could not be made\\.\\n");
    static const QRegularExpression chunk(
        title + QStringLiteral("Chunk \\d, \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d to \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d:\\n"));
    static const QRegularExpression whole(title + QStringLiteral("[^\\n]+$"));
    EXPECT_TRUE((namesChunk ? chunk : whole).match(alert.text).hasMatch()) << alert.text.toStdString();
    EXPECT_TRUE(alert.text.endsWith(reason)) << alert.text.toStdString();
    EXPECT_EQ(alert.text.count(QStringLiteral("-merge-")), 1) << alert.text.toStdString();
    EXPECT_FALSE(alert.text.contains(MText::sysCouldNotWrite12().section(u'%', 0, 0))) << alert.text.toStdString();
    EXPECT_FALSE(alert.text.contains(QStringLiteral(".partial-"))) << alert.text.toStdString();
    EXPECT_FALSE(alert.text.contains(QStringLiteral(".merge-parts"))) << alert.text.toStdString();
    EXPECT_FALSE(alert.text.contains(Texts::textMergeAudioFilesFail())) << alert.text.toStdString();
}
