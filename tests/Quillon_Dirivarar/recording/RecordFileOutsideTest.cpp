// SPDX-License-Identifier: GPL-3.0-or-later
// Every recording writer the program makes, with its file removed, renamed,
// moved to the trash, emptied or cut from outside while it writes: the
// writer tells what became of the file, and what was recorded is where it
// says, whole when only the file's name was touched, and from the change on
// when its bytes were taken away.
#include "../media/MediaFixtures.h"
#include "RecordSessionFixture.h"
#include "recording/FragmentedRecording.h"
#include "recording/MediaRecordWriter.h"
#include "recording/RecordWriter.h"
#include "velkkit/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <future>
#include <ostream>

namespace record_file_outside {

CapturedVideo frame(double at) {
    auto image = std::make_shared<QImage>(QSize(320, 180), QImage::Format_RGB32);
    image->fill(Qt::darkCyan);
    return CapturedVideo{image, at};
}

// One writer as the program makes it, and the name of its kind.
struct Made {
    QString what;
    CaptureRequest request;
    bool wav = false;
};

// Named by its kind in the test's name.
void PrintTo(const Made& made, std::ostream* out) {
    *out << made.what.toStdString();
}

// Every writer: the launch's factory for each source (the screen's with and
// without video), and the WAV writer the sources without a file format of
// their own get.
QList<Made> everyWriter() {
    QList<Made> made;
    for (const auto& entry : StoredEnumTables::RecordSource::entries)
        for (const bool video : {false, true}) {
            if (video && entry.value != RecordSource::app)
                continue;
            CaptureRequest request;
            request.source = entry.value;
            request.video = video;
            request.microphone = true;
            request.videoWidth = 320;
            request.videoHeight = 180;
            made.append({QString::fromLatin1(entry.name) + (video ? " with video" : ""), request});
        }
    CaptureRequest wav;
    wav.source = RecordSource::mic;
    made.append({"wav", wav, true});
    return made;
}

class RecordFileOutsideTest : public testing::TestWithParam<Made> {
protected:
    MediaFixtures media;
    // A folder of its own, named as people name theirs.
    QString folder = media.path(QStringLiteral("Léa's recordings"));
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }

    // Records 4 s into a new writer of the kind, doing `outside` once the
    // first 2.5 s reached the disk; whether the writer finished.
    bool record(const Made& made, const QString& path, std::unique_ptr<RecordWriter>& writer,
                const std::function<void()>& outside) {
        MediaRecordWriterFactory factory;
        WavRecordWriterFactory wavs;
        writer = made.wav ? wavs.makeWriter(made.request) : factory.makeWriter(made.request);
        if (writer->startWriting(path))
            return false;
        const auto feed = [&](int from, int to) {
            for (int tick = from; tick < to; ++tick) {
                const double t = tick / 100.0;
                writer->append(toneBuffer(CaptureOrigin::application, t, 480, 48000, 2));
                writer->append(toneBuffer(CaptureOrigin::microphone, t, 480, 48000, 1));
                if (made.request.video && tick % 3 == 0)
                    writer->appendVideo(frame(t));
            }
        };
        const qint64 header = QFileInfo(path).size();
        // A second to fill the muxer's queue, a second until the next flush.
        feed(0, 250);
        for (int wait = 0; wait < 500 && QFileInfo(path).size() <= header + 1024; ++wait)
            QThread::msleep(20);
        outside();
        feed(250, 400);
        writer->markInputsFinished();
        std::promise<bool> done;
        writer->finishWriting([&](bool ok) { done.set_value(ok); });
        done.get_future().get();
        return true;
    }
};

} // namespace record_file_outside

using record_file_outside::RecordFileOutsideTest;

TEST_P(RecordFileOutsideTest, KeepsItsRecordingWhateverIsDoneToItsFileFromOutside) {
    using Kind = WrittenFileChange::Kind;
    const QString trash = media.path("home/.local/share/Trash/files");
    const QString elsewhere = media.path("Somewhere else");
    ASSERT_TRUE(QDir().mkpath(trash) && QDir().mkpath(elsewhere));
    struct Case {
        const char* what;
        // Done to the file at `path`; the path the recording should end at.
        std::function<QString(const QString& path)> outside;
        std::optional<Kind> kind;
        bool whole; // all 4 s can be played from where it ended
    };
    const auto movedTo = [](const QString& into) {
        return [into](const QString& path) {
            const QString target = QDir(into).filePath("Täglich " + QFileInfo(path).fileName());
            return QFile::rename(path, target) ? target : QString();
        };
    };
    const Case cases[] = {
        {"left alone", [](const QString& path) { return path; }, std::nullopt, true},
        {"removed", [](const QString& path) { return QFile::remove(path) ? path : QString(); }, Kind::removed, true},
        {"removed, and another file put in its place",
         [](const QString& path) {
             QFile::remove(path);
             QFile other(path);
             if (!other.open(QIODevice::WriteOnly) || other.write("someone else's") < 0)
                 return QString();
             const QFileInfo info(path);
             return QDir(info.absolutePath()).filePath(info.completeBaseName() + " (2)." + info.suffix());
         },
         Kind::removed, true},
        {"renamed into another folder", movedTo(elsewhere), Kind::renamed, true},
        // As a file manager does: the file in the trash's files, its note in its info.
        {"moved to the trash",
         [&](const QString& path) {
             const QString trashed = movedTo(trash)(path);
             QFile note(QDir(trash + "/../info").filePath(QFileInfo(trashed).fileName() + ".trashinfo"));
             if (trashed.isEmpty() || !QDir().mkpath(trash + "/../info") || !note.open(QIODevice::WriteOnly) ||
                 note.write("[Trash Info]\nPath=" + QUrl::fromLocalFile(path).toEncoded() + "\n") <= 0)
                 return QString();
             return path;
         },
         Kind::removed, true},
        {"emptied", [](const QString& path) { return QFile::resize(path, 0) ? path : QString(); }, Kind::cut, false},
        {"cut to its first kilobyte", [](const QString& path) { return QFile::resize(path, 1024) ? path : QString(); },
         Kind::cut, false},
    };
    const record_file_outside::Made& made = GetParam();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MediaRecordWriterFactory factory;
        const QString extension =
            made.wav ? WavRecordWriterFactory().extension(made.request) : factory.extension(made.request);
        const QString path = QDir(folder).filePath(QStringLiteral("stream_%1").arg(++n) + extension);
        std::unique_ptr<RecordWriter> writer;
        QString expected;
        ASSERT_TRUE(record(made, path, writer, [&] { expected = c.outside(path); }));
        ASSERT_FALSE(expected.isEmpty()) << "the change from outside could not be made";
        const std::optional<WrittenFileChange>& change = writer->fileChange();
        ASSERT_EQ(change.has_value(), c.kind.has_value());
        if (change) {
            EXPECT_EQ(change->kind, *c.kind);
            EXPECT_EQ(change->path, expected);
            EXPECT_EQ(change->failure, std::nullopt);
        }
        if (c.whole) {
            EXPECT_NEAR(FragmentedRecording::readableSeconds(expected), 4.0, 0.2);
        } else {
            // What was recorded after the change plays: the last 1.5 s at
            // least, and nothing kept is what the change took away.
            EXPECT_GE(FragmentedRecording::readableSeconds(expected), 1.4);
            EXPECT_EQ(decodingComplaints(expected), QString());
        }
        if (c.kind == Kind::renamed) {
            EXPECT_FALSE(QFileInfo::exists(path)) << "a second copy was made";
        }
        if (QString(c.what).contains("trash")) {
            // Taken out of the trash, not copied: nothing of it is left there.
            EXPECT_TRUE(change && change->fromTrash);
            EXPECT_EQ(QDir(trash).entryList(QDir::Files), QStringList()) << "a second copy stays in the trash";
            EXPECT_EQ(QDir(trash + "/../info").entryList(QDir::Files), QStringList());
        }
        if (QString(c.what).contains("another file")) {
            QFile other(path);
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            EXPECT_EQ(other.readAll(), "someone else's") << "the file in its place was written over";
        }
    }
}

// Each writer the program makes, as its own test.
INSTANTIATE_TEST_SUITE_P(EveryWriter, RecordFileOutsideTest, testing::ValuesIn(record_file_outside::everyWriter()),
                         [](const testing::TestParamInfo<record_file_outside::Made>& info) {
                             return QString(info.param.what).replace(' ', '_').toStdString();
                         });

// A recording removed from outside on a disk without room for a second copy
// of it: the writer says why its bytes could not be put back, in the
// system's words and naming the file, and leaves nothing half-written there.
TEST(RecordFileOutsideDiskTest, ARemovedRecordingWithoutRoomToPutItBackSaysWhy) {
    SmallDisk disk(QStringLiteral("48k"));
    SKIP_UNLESS_MOUNTED(disk);
    AacRecordWriter writer(CaptureOrigin::microphone);
    const QString path = disk.path(QStringLiteral("Zoë's take.m4a"));
    ASSERT_EQ(writer.startWriting(path), std::nullopt);
    for (int tick = 0; tick < 250; ++tick)
        writer.append(toneBuffer(CaptureOrigin::microphone, tick / 100.0, 480, 48000, 1));
    for (int wait = 0; wait < 500 && QFileInfo(path).size() < 4096; ++wait)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::remove(path));
    for (int tick = 250; tick < 400; ++tick)
        writer.append(toneBuffer(CaptureOrigin::microphone, tick / 100.0, 480, 48000, 1));
    writer.markInputsFinished();
    std::promise<bool> done;
    writer.finishWriting([&](bool ok) { done.set_value(ok); });
    done.get_future().get();
    const std::optional<WrittenFileChange>& change = writer.fileChange();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->kind, WrittenFileChange::Kind::removed);
    ASSERT_TRUE(change->failure);
    EXPECT_TRUE(change->failure->contains(QDir::toNativeSeparators(path))) << change->failure->toStdString();
    EXPECT_TRUE(change->failure->contains(FileWrite::reasonInWords(FileWrite::reasonOfErrno(ENOSPC))))
        << change->failure->toStdString();
    EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(", ").toStdString();
}
