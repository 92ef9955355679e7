// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of media QuickCut opens (any audio or video file: a camera's
// 1080p, a phone's 29.97 fps, a variable frame rate, a picture without sound,
// sound alone in its usual containers), cut and merged as the launch wires
// it, clicked in the window: each export ends told, no warning, and its files
// hold exactly the source's frames and sound of the checked chunks, the merged
// file exactly what its chunks hold one after another.
#include "Quillon_Dirivarar/app/QuickCutExportFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The showing times (seconds) of the file's picture, in showing order.
QList<double> pictureTimes(const QString& path) {
    QList<double> times;
    const QStringList lines = MediaFixtures::ffprobe(path, {"-select_streams", "v:0", "-show_entries",
                                                            "packet=pts_time", "-of", "csv=p=0"})
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        bool number = false;
        const double t = line.trimmed().toDouble(&number);
        if (number)
            times << t;
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The gaps between one frame and the next: what a picture shows, wherever it starts.
QList<qint64> pictureSteps(const QList<double>& times) {
    QList<qint64> steps;
    for (qsizetype i = 1; i < times.size(); ++i)
        steps << std::llround((times[i] - times[i - 1]) * 1000);
    return steps;
}

struct MediaKind {
    const char* what;
    const char* name;
    // ffmpeg's arguments that make it (the output added).
    QStringList arguments;
    bool picture = true;
    bool sound = true;
};

class QuickCutEveryMediaLaunchTest : public QuickCutMergeLaunchTest {
protected:
    static QList<MediaKind> kinds() {
        const QStringList sound{"-f", "lavfi", "-i", "sine=f=440:sample_rate=48000:duration=9"};
        const QStringList aac{"-c:a", "aac", "-ar", "48000", "-ac", "2"};
        return {
            {"a camera's 1080p H.264 with B-frames, AAC 48 kHz",
             "Zoë's camera.mp4",
             QStringList{"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=9"} + sound +
                 QStringList{"-c:v", "libx264", "-preset", "medium", "-bf", "3", "-g", "60"} + aac},
            {"a phone's 29.97 fps MOV",
             "Zoë's phone.mov",
             QStringList{"-f", "lavfi", "-i", "testsrc=size=640x360:rate=30000/1001:duration=9"} + sound +
                 QStringList{"-c:v", "libx264", "-g", "30"} + aac},
            // 30 fps for three seconds, then 10 fps, as a phone drops its rate in the dark.
            {"a variable frame rate",
             "Zoë's variable rate.mp4",
             QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=9"} + sound +
                 QStringList{"-vf", "select='lt(t\\,3)+not(mod(n\\,3))'", "-fps_mode", "vfr", "-c:v", "libx264",
                             "-bf", "2", "-g", "30"} +
                 aac},
            {"a picture without sound",
             "Zoë's silent film.mp4",
             {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=9", "-c:v", "libx264", "-g", "25"},
             true,
             false},
            {"AAC sound alone", "Zoë's voice.m4a", sound + aac, false},
            {"WAV sound", "Zoë's voice.wav", sound, false},
            {"MP3 sound", "Zoë's voice.mp3", sound + QStringList{"-c:a", "libmp3lame"}, false},
        };
    }

    // Where each button of the window shown now stands on the screen, by name.
    static QMap<QString, QRect> buttonPlaces(QWidget& win) {
        QMap<QString, QRect> places;
        for (QAbstractButton* button : win.findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->objectName().isEmpty())
                places.insert(button->objectName(), QRect(button->mapToGlobal(QPoint()), button->size()));
        return places;
    }
    // Runs the export by its button and checks that no button shown before
    // moved while it ran or when its notice came.
    void runInPlace(QuickCutWin& win, const char* button) {
        // The window has taken its place: the player's view is open and the inspector beside it.
        auto* inspector = win.findChild<QWidget*>(QStringLiteral("quickCutInspector"));
        ASSERT_TRUE(inspector);
        ASSERT_TRUE(QTest::qWaitFor([inspector] { return inspector->isVisible(); }, 60000));
        QCoreApplication::processEvents();
        const QMap<QString, QRect> before = buttonPlaces(win);
        QStringList moved;
        const auto check = [&] {
            const QMap<QString, QRect> now = buttonPlaces(win);
            for (auto it = before.begin(); it != before.end(); ++it)
                if (now.contains(it.key()) && now.value(it.key()) != it.value() && !moved.contains(it.key()))
                    moved << it.key();
        };
        const QMetaObject::Connection watch =
            QObject::connect(&win.session(), &QuickCutViewModel::actionStateChanged, &win, [&] {
                // Once the layout has taken what changed.
                QTimer::singleShot(0, &win, check);
            });
        run(win, button, false);
        QObject::disconnect(watch);
        check();
        EXPECT_TRUE(moved.isEmpty()) << "moved: " << moved.join(u' ').toStdString();
    }

    // The source's picture times in [from, to).
    static QList<double> sourceTimes(const QList<double>& all, double from, double to) {
        QList<double> in;
        for (double t : all)
            if (t >= from - 0.0001 && t < to - 0.0001)
                in << t;
        return in;
    }
};

// Cut at 3 and 6 s with the middle chunk left out: Output Chunks writes the
// two checked chunks, Output Chunks & Merge one file of both, each told in
// the notice and nothing warned, and no button of the window moves while
// they run or when their notice comes.
TEST_F(QuickCutEveryMediaLaunchTest, EveryKindIsCutAndMergedExactly) {
    for (const MediaKind& kind : kinds()) [&] {
        SCOPED_TRACE(kind.what);
        // The kind's tab goes with the case, the test's dialogs stay.
        const std::unique_ptr<AppSession, void (*)(AppSession*)> closing(&session(), [](AppSession* app) {
            EditorTabHost* host = app->mainWindow().tabHost();
            for (const QString& key : host->pageKeys())
                if (key.startsWith(QLatin1String("quickcut-")))
                    host->closePage(key);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        MediaFixtures local;
        const QString source = local.make(QString::fromUtf8(kind.name), kind.arguments);
        ASSERT_TRUE(QFileInfo(source).isFile());
        const QString cacheFolder = local.path(QStringLiteral("cache"));
        ASSERT_TRUE(QDir().mkpath(cacheFolder));
        QuickCutWin* win = open(source, cacheFolder, {3, 6});
        if (!win)
            return;
        QuickCutViewModel& cut = win->session();
        ASSERT_EQ(cut.chunks().size(), 3);
        cut.editor().setChunkProcess(1, false);
        const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(source));
        const QList<double> all = kind.picture ? pictureTimes(source) : QList<double>();
        const QList<QList<double>> kept{sourceTimes(all, 0, 3), sourceTimes(all, 6, 9)};
        auto* notice = win->findChild<QLabel*>(QStringLiteral("quickCutResultNotice"));
        ASSERT_TRUE(notice);

        QStringList before = entries(folder);
        runInPlace(*win, "outputChunks");
        for (const MergeShownAlert& alert : std::as_const(alerts))
            ADD_FAILURE() << "told at Output Chunks: " << alert.text.toStdString();
        EXPECT_EQ(cut.actionState(), ActionState::finished);
        EXPECT_TRUE(notice->isVisible() && notice->text().startsWith(QStringLiteral("2 chunks were written")))
            << notice->text().toStdString();
        QStringList chunks;
        for (const QString& name : entries(folder))
            if (!before.contains(name))
                chunks << QDir(folder).filePath(name);
        chunks.sort();
        ASSERT_EQ(chunks.size(), 2) << chunks.join(u' ').toStdString();
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(chunks[i].toStdString());
            if (kind.picture) {
                const QList<double> times = pictureTimes(chunks[i]);
                EXPECT_EQ(times.size(), kept[i].size());
                EXPECT_EQ(pictureSteps(times), pictureSteps(kept[i]));
            }
            if (kind.sound)
                EXPECT_NEAR(streamDuration(chunks[i], "a:0"), 3, 0.05);
            else
                EXPECT_LT(streamDuration(chunks[i], "a:0"), 0);
        }

        before = entries(folder);
        runInPlace(*win, "outputChunksMerge");
        for (const MergeShownAlert& alert : std::as_const(alerts))
            ADD_FAILURE() << "told at Output Chunks & Merge: " << alert.text.toStdString();
        EXPECT_EQ(cut.actionState(), ActionState::finished);
        EXPECT_TRUE(notice->isVisible() && notice->text().startsWith(QStringLiteral("The merged file “")))
            << notice->text().toStdString();
        QStringList made;
        for (const QString& name : entries(folder))
            if (!before.contains(name))
                made << QDir(folder).filePath(name);
        ASSERT_EQ(made.size(), 1) << made.join(u' ').toStdString();
        if (kind.picture) {
            // Every frame of both chunks, once, each shown as long as in its chunk.
            const QList<double> times = pictureTimes(made[0]);
            EXPECT_EQ(times.size(), kept[0].size() + kept[1].size());
            const QList<qint64> steps = pictureSteps(times);
            EXPECT_EQ(steps.mid(0, kept[0].size() - 1), pictureSteps(kept[0]));
            EXPECT_EQ(steps.mid(kept[0].size()), pictureSteps(kept[1]));
            EXPECT_EQ(decodingComplaints(made[0]), QString());
        }
        if (kind.sound)
            EXPECT_NEAR(streamDuration(made[0], "a:0"), 6, 0.1);
        else
            EXPECT_LT(streamDuration(made[0], "a:0"), 0);
    }();
}

} // namespace

namespace {

// The subtitle file of the media's first subtitle stream, as SRT text.
QString cuesOf(MediaFixtures& fixtures, const QString& path) {
    const QString srt = fixtures.path(QFileInfo(path).completeBaseName() + QStringLiteral(".cues.srt"));
    QFile::remove(srt);
    fixtures.make(QFileInfo(srt).fileName(), {"-i", path, "-map", "0:s:0"});
    QFile file(srt);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).remove(u'\r') : QString();
}

// "start title" of each chapter, start in whole seconds.
QStringList chaptersOf(const QString& path) {
    QStringList chapters;
    const QStringList lines = MediaFixtures::ffprobe(path, {"-show_entries", "chapter=start_time:chapter_tags=title",
                                                            "-of", "csv=p=0"})
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.trimmed().split(u',');
        if (fields.size() == 2)
            chapters << QString::number(std::llround(fields[0].toDouble())) + u' ' + fields[1];
    }
    return chapters;
}

// A camera's video with a subtitle cue and a chapter in each third (and a
// cue over the first cut), merged without its middle: the merged file holds
// the cues and chapters of the kept thirds, placed where their picture now
// is and ending with their range, and nothing of the middle.
TEST_F(QuickCutEveryMediaLaunchTest, AMergeKeepsTheCuesAndChaptersOfItsRangesShifted) {
    MediaFixtures local;
    QFile cues(local.path(QStringLiteral("cues.srt")));
    ASSERT_TRUE(cues.open(QIODevice::WriteOnly));
    cues.write("1\n00:00:01,000 --> 00:00:02,000\nFirst kept\n\n2\n00:00:02,500 --> 00:00:03,500\nCut short\n\n"
               "3\n00:00:04,000 --> 00:00:05,000\nRemoved\n\n4\n00:00:07,000 --> 00:00:08,000\nSecond kept\n");
    cues.close();
    QFile chapters(local.path(QStringLiteral("chapters.txt")));
    ASSERT_TRUE(chapters.open(QIODevice::WriteOnly));
    chapters.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=3000\ntitle=Intro\n[CHAPTER]\n"
                   "TIMEBASE=1/1000\nSTART=3000\nEND=6000\ntitle=Middle\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=6000\n"
                   "END=9000\ntitle=End\n");
    chapters.close();
    const QString source = local.make(
        QStringLiteral("Zoë's chaptered talk.mp4"),
        {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=9", "-f", "lavfi", "-i",
         "sine=f=440:sample_rate=48000:duration=9", "-i", cues.fileName(), "-i", chapters.fileName(), "-map", "0:v",
         "-map", "1:a", "-map", "2:s", "-map_chapters", "3", "-c:v", "libx264", "-g", "30", "-c:a", "aac", "-c:s",
         "mov_text"});
    ASSERT_EQ(chaptersOf(source), (QStringList{"0 Intro", "3 Middle", "6 End"}));
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cacheFolder));
    QuickCutWin* win = open(source, cacheFolder, {3, 6});
    ASSERT_TRUE(win);
    win->session().editor().setChunkProcess(1, false);
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(source));
    const QStringList before = entries(folder);
    run(*win, "outputChunksMerge", false);
    for (const MergeShownAlert& alert : std::as_const(alerts))
        ADD_FAILURE() << "told: " << alert.text.toStdString();
    QStringList made = entries(folder);
    for (const QString& name : before)
        made.removeOne(name);
    ASSERT_EQ(made.size(), 1);
    const QString merged = QDir(folder).filePath(made.first());
    // (A cue over the cut ends with its range.)
    const QString kept = cuesOf(local, merged);
    EXPECT_EQ(kept, QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nFirst kept\n\n"
                                   "2\n00:00:02,500 --> 00:00:03,000\nCut short\n\n"
                                   "3\n00:00:04,000 --> 00:00:05,000\nSecond kept\n\n"))
        << kept.toStdString();
    EXPECT_EQ(chaptersOf(merged), (QStringList{"0 Intro", "3 End"})) << chaptersOf(merged).join(u'|').toStdString();
}

} // namespace
