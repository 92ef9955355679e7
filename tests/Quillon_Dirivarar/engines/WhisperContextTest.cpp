// SPDX-License-Identifier: GPL-3.0-or-later
#include "WhisperTestSupport.h"

#include "data/RChunk.h"
#include "engines/whisper/WhisperContext.h"
#include "engines/whisper/WhisperError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/TinyWhisperModel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include <functional>
#include <thread>

namespace {

// Replaces the whole file, since the expected messages below quote exact file sizes. A failed
// ASSERT here leaves only this helper, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated. Leaving the array
// uninitialised is fine because the loop writes each byte.
QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(17);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// The temporary folder and the file in it vanish on return, so the model is handed back as bytes.
// Tests then patch copies of it in memory.
QByteArray tinyModel() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.bin"));
    TinyWhisperModel::write(path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The tests share one context, so the model is loaded once for the suite. What a test may leave
// behind, the voice-activity resource and the setting, is put back by SetUp, so that the tests do
// not depend on their order.
class WhisperContextRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_files = new WhisperFiles;
        // The static pointer takes over ownership, and TearDownTestSuite deletes it. If loading
        // throws, the pointer stays null and the ASSERT in SetUp fails each test before its body
        // can use it.
        s_context = WhisperContext::createContext(s_files->model(), true, true).release();
    }
    static void TearDownTestSuite() {
        // The context goes before the files it was loaded from.
        delete s_context;
        delete s_files;
    }
    void SetUp() override {
        ASSERT_NE(s_context, nullptr);
        s_files->removeSilero();
        SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    }

    static inline WhisperFiles* s_files = nullptr;
    static inline WhisperContext* s_context = nullptr;
};

const QString kReasonNil =
    QStringLiteral("whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)");

// The checks run in stages, and each bad file has to stop at its own: a missing file, an empty
// one, one that is too small, and at last one that whisper.cpp itself turns down. The caller gets
// a DomainError with the stage's reason and the path in each case.
TEST(WhisperContextLoad, ModelFilesThatCannotBeLoadedGiveTheReasonNeverACrash) {
    const QTemporaryDir dir;
    const QByteArray model = tinyModel();
    // The replacement is as long as the bytes it covers, so the fields after it keep their offsets
    // and only this one value is wrong.
    QByteArray hugeState = model;
    hugeState.replace(12, 4, QByteArray("\xff\xff\xff\x7f", 4)); // n_audio_state
    // ftype 5 names no weight type: ggml would stop the process on it.
    QByteArray retiredType = model;
    // The explicit length 4 is needed because the literal contains zero bytes and would otherwise
    // end after the first. This model gets no padding below, so the size check refuses it before
    // whisper.cpp reads the type.
    retiredType.replace(44, 4, QByteArray("\x05\0\0\0", 4));
    QByteArray tensorPastEnd = model;
    // A tensor header (1 dimension, 5-byte name, F32) whose data runs past the end.
    tensorPastEnd += QByteArray::fromHex("01000000"
                                         "05000000"
                                         "00000000"
                                         "00000001") +
                     "x.wtf";
    // The contents are functions so that each large buffer is built only when its case runs. The
    // cases that should reach whisper.cpp are made large enough to pass the size check, two of
    // them by 1048576 zero bytes added at the end.
    const struct {
        const char* name;
        std::function<QByteArray()> bytes; // none: the file does not exist
        QString reason;
    } cases[] = {
        {"missing", nullptr, QStringLiteral("model file not found")},
        {"empty", [] { return QByteArray(); }, QStringLiteral("model file is empty (0 bytes)")},
        {"truncated", [&] { return model.left(500000); },
         QStringLiteral("model file too small (500000 bytes), possibly corrupted")},
        {"random small", [] { return randomBytes(500000); },
         QStringLiteral("model file too small (500000 bytes), possibly corrupted")},
        {"random large", [] { return randomBytes(2 * 1048576); }, kReasonNil},
        {"impossible header", [&] { return hugeState + QByteArray(1048576, '\0'); }, kReasonNil},
        {"tensor past the end", [&] { return tensorPastEnd + QByteArray(1048576, '\0'); }, kReasonNil},
        {"weight type without a ggml type", [&] { return retiredType; },
         QStringLiteral("model file too small (%1 bytes), possibly corrupted").arg(retiredType.size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (c.bytes)
            writeBytes(path, c.bytes());
        // The outcome has to be the same with and without the GPU: same error code, same text.
        for (const bool gpu : {true, false}) {
            try {
                WhisperContext::createContext(path, gpu, true);
                // Reached only when no exception came. It records a failure without throwing, so
                // the handler below does not hide it.
                ADD_FAILURE() << "loaded";
            } catch (const DomainError& error) {
                EXPECT_TRUE(error.is(WhisperError::kDomain, WhisperError::kCouldNotInitializeContext)) << error;
                EXPECT_EQ(error.localizedDescription(), QStringLiteral("Could not initialize Whisper context: ") +
                                                            c.reason + QStringLiteral(", path: ") + path);
            }
        }
    }
}

TEST_F(WhisperContextRun, ReportsProgressWithinRangeTheLanguageAndNoCoreML) {
    RecordingTarget target;
    RChunk chunk;
    // The chunk spans 2000 ms, matching the 2 s of silence passed in, and lies a minute into the
    // recording. The progress is still expected within 1 to 100.
    chunk.start = 60000;
    chunk.end = 62000;
    target.run(*s_context, silence(2), QStringLiteral("auto"), chunk);

    EXPECT_EQ(target.coreMLWrites, 1);
    EXPECT_FALSE(target.coreML);
    ASSERT_EQ(target.languages.size(), 1u);
    EXPECT_FALSE(target.languages.front().isEmpty());
    // whisper.cpp reports far beyond 100 once the last window runs past short audio.
    ASSERT_FALSE(target.progress.empty());
    for (const int percent : target.progress) {
        EXPECT_GE(percent, 1);
        EXPECT_LE(percent, 100);
    }
    EXPECT_EQ(target.progress.back(), 100);
    EXPECT_GE(target.encoderStarts, 1);
    EXPECT_EQ(target.interruptions, 0);
    // A model without weights recognises nothing.
    EXPECT_TRUE(target.rows.empty());
    EXPECT_TRUE(s_context->lastSegments().empty());
    EXPECT_TRUE(s_context->segmentTexts().isEmpty());
}

// An empty chunk returns before any encoding, so neither an encoder pass nor a progress value is
// recorded. It must not throw, or one empty chunk would end a whole transcription.
TEST_F(WhisperContextRun, EmptySamplesAreSkippedWithoutAnError) {
    RecordingTarget target;
    EXPECT_NO_THROW(target.run(*s_context, {}, QStringLiteral("en")));
    EXPECT_EQ(target.encoderStarts, 0);
    EXPECT_TRUE(target.progress.empty());
}

// A cancelled run returns normally and reports one interruption; it is not an error. The number of
// encoder starts shows how far the run got. The 35 s matter, since the 5 s beyond the first window
// would need a second pass, which must not begin.
TEST_F(WhisperContextRun, ACancelledTaskStopsTheRunWithoutAnError) {
    using At = RecordingTarget::CancelAt;
    // 35 s are two windows of 30 s.
    const std::vector<float> audio = silence(35);
    const struct {
        const char* name;
        At at;
        int encoderStarts;
    } cases[] = {
        // Asked before the first pass: whisper.cpp encodes nothing.
        {"before the run", At::start, 0},
        // Cancelled while the first pass computes: ggml stops the graph.
        {"during the first pass", At::firstEncoderPass, 1},
        // Cancelled after the first window: the next pass never begins.
        {"after the first window", At::firstProgress, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget target;
        target.cancelAt = c.at;
        EXPECT_NO_THROW(target.run(*s_context, audio, QStringLiteral("en")));
        EXPECT_EQ(target.interruptions, 1);
        EXPECT_EQ(target.encoderStarts, c.encoderStarts);
        // Only the first window can have reported progress before the run stopped.
        EXPECT_LE(target.progress.size(), 1u);
    }
}

TEST_F(WhisperContextRun, VoiceActivityUsesTheSileroResourceAndAFailedRunIsAnError) {
    // whisper.cpp keeps the first voice-activity model a context loads: a context of its own.
    const auto context = WhisperContext::createContext(s_files->model(), false, false);
    // The valid resource has to come last. The context keeps the first voice-activity model it
    // manages to load, so in an earlier place it would still be in use when the broken resource is
    // tried, and that case would no longer fail. With no resource the run goes on without voice
    // activity.
    const struct {
        const char* name;
        bool vad;
        int silero; // 0 none, 1 valid, 2 not a model
        bool fails;
    } cases[] = {
        {"broken resource, VAD off", false, 2, false},
        // whisper.cpp cannot load it, so whisper_full fails.
        {"broken resource", true, 2, true},
        {"no resource", true, 0, false},
        {"valid resource", true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing comes first, so 0 really means no resource and nothing stays from the case
        // before.
        s_files->removeSilero();
        if (c.silero)
            s_files->putSilero(c.silero == 1);
        RecordingTarget target;
        target.options.whisperVAD = c.vad;
        if (!c.fails) {
            EXPECT_NO_THROW(target.run(*context, silence(2), QStringLiteral("en")));
            continue;
        }
        try {
            target.run(*context, silence(2), QStringLiteral("en"));
            ADD_FAILURE() << "no error";
        } catch (const DomainError& error) {
            EXPECT_TRUE(error.is(WhisperError::kDomain, WhisperError::kTranscriptionFailed)) << error;
            EXPECT_EQ(error.localizedDescription(), QStringLiteral("Whisper transcription failed"));
        }
        // A failure must not be counted as a cancellation, since the two are told apart only by
        // this count and the exception.
        EXPECT_EQ(target.interruptions, 0);
    }
}

// Two threads use the same context at once, each with its own target, so the recordings do not
// mix. Either thread may go first; what counts is that the calls of one run have all ended before
// the other's begin.
TEST_F(WhisperContextRun, CallsFromTwoThreadsRunOneAfterTheOther) {
    RecordingTarget first, second;
    std::thread a([&] { first.run(*s_context, silence(2), QStringLiteral("en")); });
    std::thread b([&] { second.run(*s_context, silence(2), QStringLiteral("en")); });
    a.join();
    b.join();
    // Both runs must have made calls, or the first and last call times compared below would mean
    // nothing.
    ASSERT_GE(first.encoderStarts, 1);
    ASSERT_GE(second.encoderStarts, 1);
    // If the first run's calls span 100 to 200 and the second's 250 to 300, the first ended before
    // and the check holds. Spans of 100 to 200 and 150 to 300 overlap, so both comparisons are
    // false.
    const bool firstEndedBefore = first.lastCallNs() < second.firstCallNs();
    const bool secondEndedBefore = second.lastCallNs() < first.firstCallNs();
    EXPECT_TRUE(firstEndedBefore || secondEndedBefore);
}

} // namespace
