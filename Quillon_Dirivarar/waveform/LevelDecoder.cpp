// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/LevelDecoder.h"

#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <cstring>

#include <sys/prctl.h>
#include <unistd.h>

namespace LevelDecoder {

QString denoiseFilters() {
    // The band is 1800 Hz wide around 1000 Hz, so roughly 100 to 1900 Hz passes before the gate
    // turns down what is below -50 dB.
    return QStringLiteral("bandpass=f=1000:width_type=h:w=1800,agate=threshold=-50dB:ratio=10");
}

QStringList arguments(const QString& audioPath, bool denoise) {
    QString filters = QStringLiteral("aresample=%1").arg(sampleRate);
    if (denoise)
        filters = denoiseFilters() + u',' + filters;
    // Standard output carries nothing but samples. Progress and error lines share standard error,
    // where ReportReader tells them apart.
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-nostats"),
            QStringLiteral("-loglevel"),    QStringLiteral("error"),    QStringLiteral("-progress"),
            QStringLiteral("pipe:2"),       QStringLiteral("-i"),       QStringLiteral("file:") + audioPath,
            QStringLiteral("-vn"),          QStringLiteral("-af"),      filters,
            QStringLiteral("-ac"),          QStringLiteral("1"),        QStringLiteral("-f"),
            QStringLiteral("f32le"),        QStringLiteral("pipe:1")};
}

// The open block is carried over between calls, so the sizes of the reads do not matter: 100
// samples and then another 100 give one value and leave 40 in the open block.
void RmsBlocks::add(const float* samples, qsizetype count) {
    double sum = m_sum;
    int inBlock = m_inBlock;
    for (qsizetype i = 0; i < count; ++i) {
        const double s = samples[i];
        sum += s * s;
        if (++inBlock == blockSamples) {
            // For a block of samples all at 0.5 the sum is 40, the mean square 0.25 and the value
            // 0.5.
            m_values.append(float(std::sqrt(sum / blockSamples)));
            sum = 0;
            inBlock = 0;
        }
    }
    m_sum = sum;
    m_inBlock = inBlock;
}

QList<float> RmsBlocks::finish() {
    // Divided by the full block size, not by the samples present, which is what pads with silence:
    // 40 samples at 0.5 sum to 10 and give 0.25.
    if (m_inBlock > 0)
        m_values.append(float(std::sqrt(m_sum / blockSamples)));
    m_sum = 0;
    m_inBlock = 0;
    return std::move(m_values);
}

namespace {

// The child gets SIGKILL when the thread that started it ends, so no ffmpeg
// outlives the program, even one killed without a chance to clean up. Only
// async-signal-safe calls here.
void dieWithParent(pid_t parent) {
    // The parent may have ended before the signal was requested, and then it would never come. A
    // changed parent id reveals this, and the child exits at once.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(127);
}

constexpr int terminateGraceMs = 2000;

// ffmpeg's standard error: "key=value" lines of the progress report, and the
// error lines that "-loglevel error" lets through.
class ReportReader {
public:
    ReportReader(double durationSeconds, const Progress& progress)
        : m_durationUs(durationSeconds * 1e6), m_progress(progress) {}

    void add(const QByteArray& chunk) {
        m_pending += chunk;
        qsizetype end;
        // A chunk can end in the middle of a line; the rest stays in m_pending until its line
        // break arrives.
        while ((end = m_pending.indexOf('\n')) >= 0) {
            line(m_pending.left(end).trimmed());
            m_pending.remove(0, end + 1);
        }
    }
    QString errors() {
        // Takes in a last line that came without a line break, so this is for after the process
        // has ended.
        if (!m_pending.trimmed().isEmpty())
            line(m_pending.trimmed());
        m_pending.clear();
        return QString::fromUtf8(m_errors).trimmed();
    }

private:
    void line(const QByteArray& text) {
        static const QByteArray time("out_time_us=");
        if (text.startsWith(time)) {
            bool ok = false;
            const qint64 us = text.mid(time.size()).toLongLong(&ok);
            // A time that is not a number, or an unknown duration, reports nothing. With a
            // duration of 10 s, 2500000 gives 0.25; a time beyond the duration is held at 1.
            if (ok && us >= 0 && m_durationUs > 0 && m_progress)
                m_progress(std::min(1.0, double(us) / m_durationUs));
            return;
        }
        const qsizetype equals = text.indexOf('=');
        // A key has no space before the equals sign, so "speed=2x" is dropped while "Invalid
        // option a=b" is kept as an error.
        const bool progressKey = equals > 0 && !text.left(equals).contains(' ');
        if (!progressKey && !text.isEmpty() && m_errors.size() < 4096)
            m_errors += text + '\n';
    }

    double m_durationUs;
    // Held by reference, so the caller's function must outlive the reader.
    const Progress& m_progress;
    QByteArray m_pending;
    QByteArray m_errors;
};

} // namespace

QList<float> decode(const QString& audioPath, bool denoise, double durationSeconds, const Progress& progress,
                    const CancelToken& cancel) {
    if (cancel.isCancelled())
        throw DomainError::text(Texts::textTheWaveformWasCancelled());
    QProcess process;
    process.setProgram(QStringLiteral("ffmpeg"));
    process.setArguments(arguments(audioPath, denoise));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier([parent = ::getpid()] { dieWithParent(parent); });

    RmsBlocks blocks;
    QByteArray partial; // bytes of a sample split between two reads
    ReportReader report(durationSeconds, progress);
    const auto readSamples = [&] {
        QByteArray chunk = process.readAllStandardOutput();
        if (!partial.isEmpty()) {
            chunk.prepend(partial);
            partial.clear();
        }
        // Only whole samples are used: a read of 10 bytes gives two, and the 2 bytes left over are
        // put in front of the next read.
        const qsizetype whole = chunk.size() / qsizetype(sizeof(float));
        // The byte array's storage is not aligned for floats in general.
        constexpr qsizetype batch = 4096;
        float samples[batch];
        for (qsizetype at = 0; at < whole; at += batch) {
            const qsizetype n = std::min(batch, whole - at);
            std::memcpy(samples, chunk.constData() + at * qsizetype(sizeof(float)), size_t(n) * sizeof(float));
            blocks.add(samples, n);
        }
        partial = chunk.mid(whole * qsizetype(sizeof(float)));
    };

    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, readSamples);
    QObject::connect(&process, &QProcess::readyReadStandardError, [&] { report.add(process.readAllStandardError()); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted(-1))
        throw DomainError::text(Texts::textFfmpegCouldNotBeStarted1().arg(process.errorString()));

    // A cancel arrives on another thread; the process is told on this one.
    QTimer grace;
    grace.setSingleShot(true);
    grace.setInterval(terminateGraceMs);
    QObject::connect(&grace, &QTimer::timeout, &process, &QProcess::kill);
    const CancelCallback stop = cancel.onCancel([&process, &grace] {
        QMetaObject::invokeMethod(
            &process,
            [&process, &grace] {
                // ffmpeg is first asked to end; if it is still running when the grace time is
                // over, the timer kills it.
                process.terminate();
                grace.start();
            },
            Qt::QueuedConnection);
    });
    // The process may already have finished while its start was awaited. The quit signal would
    // then be past, and the loop would never return.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // Picks up output still buffered when the loop ended, before the last block is closed.
    readSamples();
    report.add(process.readAllStandardError());

    // Checked before the exit status, since an ffmpeg ended by a cancel would otherwise be
    // reported as a decoding failure.
    if (cancel.isCancelled())
        throw DomainError::text(Texts::textTheWaveformWasCancelled());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // ffmpeg's English lines go to the log; the person reads their kind.
        const QString errors = report.errors();
        if (!errors.isEmpty())
            LogMan::app().error(QStringLiteral("waveform levels: ") + errors);
        throw DomainError::text(
            Texts::textFfmpegCouldNotDecodeTheAudioForTheWaveformCo().arg(process.exitCode()) +
            (errors.isEmpty() ? QString() : QStringLiteral(": ") + mediaReasonInWords(MediaKit::lastLogLine(errors))));
    }
    return blocks.finish();
}

} // namespace LevelDecoder
