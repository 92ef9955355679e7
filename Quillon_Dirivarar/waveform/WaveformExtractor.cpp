// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformExtractor.h"

#include "media/LibavProbe.h"
#include "media/MediaAnalysis.h"
#include "media/MediaKit.h"
#include "media/WavFile.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "waveform/LevelDecoder.h"
#include "waveform/WaveformTrace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

namespace WaveformExtractor {

QString levelFilePath(const RProject& project, bool denoise) {
    return QDir(project.projectFolder())
        .filePath(denoise ? QStringLiteral("waveform_denoise.bin") : QStringLiteral("waveform.bin"));
}

quint8 levelByte(float value) {
    // NaN compares false both ways and lands on 0.
    const float clamped = value >= 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
    return quint8(clamped * 255.0f);
}

QList<float> readLevelFile(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw DomainError::text(Texts::textTheWaveformLevelFileCannotBeRead1().arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DomainError::text(Texts::textTheWaveformLevelFileCannotBeRead1().arg(path));
    QList<float> values;
    values.resize(bytes.size());
    const auto* in = reinterpret_cast<const quint8*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        values[i] = float(in[i]) / 255.0f;
    return values;
}

void writeLevelFile(const QList<float>& values, const QString& path) {
    QByteArray bytes;
    bytes.resize(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        bytes[i] = char(levelByte(values[i]));
    FileWrite::writeOrThrow(path, bytes);
}

QList<float> readLevelLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(waveformTrace) << "⚠️ 无法读取 log 文件";
        return {};
    }
    return MediaKit::waveformAmplitudes(QString::fromUtf8(file.readAll()));
}

void logLoadDuration(double seconds) {
    const QString text = QString::asprintf("%.3f", seconds);
    qCDebug(waveformTrace).noquote() << QStringLiteral("📊 波形数据加载耗时: ") + text + QStringLiteral(" 秒");
    LogMan::app().info(QStringLiteral("waveform data loading completed in ") + text + QStringLiteral(" seconds"));
}

namespace {

// Seconds of audio in a WAV file that the decoder can read; throws for a file
// that is not a WAV or whose data chunk claims more bytes than the file holds
// (an extraction cut short would otherwise show as a shorter waveform).
double checkedWavSeconds(const QString& wavPath) {
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly))
        throw DomainError::text(Texts::textTheAudioOfTheWaveformCannotBeRead1().arg(wavPath));
    const std::optional<WavLayout> layout = readWavLayout(file);
    if (!layout || layout->sampleRate <= 0)
        throw DomainError::text(Texts::textTheAudioOfTheWaveformIsNotAReadableWAVFile1().arg(wavPath));
    // The size as the header states it; readWavLayout takes an overlong one to the end of the file.
    if (!file.seek(layout->dataOffset - 4))
        throw DomainError::text(Texts::textTheAudioOfTheWaveformCannotBeRead1().arg(wavPath));
    const QByteArray sizeField = file.read(4);
    const quint32 stated = sizeField.size() == 4 ? qFromLittleEndian<quint32>(sizeField.constData()) : 0;
    // Programs that write to a pipe leave 0 or the largest size behind: no claim.
    const bool claims = stated != 0 && stated != 0xFFFFFFFFu;
    if (claims && layout->dataOffset + qint64(stated) > file.size())
        throw DomainError::text(Texts::textTheAudioOfTheWaveformIsCutShort1().arg(wavPath));
    return layout->frames() > 0 ? double(layout->frames()) / double(layout->sampleRate) : 0.0;
}

// Whether the level file can be used for this audio: made after it. One in
// the earlier text form (the astats log of former versions) is made again.
bool isCurrent(const QFileInfo& level, const std::optional<QString>& wavPath) {
    if (level.isDir())
        return true; // reading it fails the load with a clear message
    if (wavPath) {
        const QFileInfo wav(*wavPath);
        if (wav.exists() && level.lastModified() < wav.lastModified())
            return false;
    }
    QFile file(level.filePath());
    if (file.open(QIODevice::ReadOnly) && file.peek(6) == QByteArrayLiteral("frame:"))
        return false;
    return true;
}

} // namespace

bool mediaHasNoSound(const RProject& project, const CancelToken& cancel) {
    const QString path = project.fileUrl.startsWith(u'/') ? project.fileUrl : QUrl(project.fileUrl).toLocalFile();
    if (path.isEmpty())
        return false;
    const LibavProbe::Result probed = LibavProbe::probe(path, cancel);
    if (!probed.media)
        return false;
    for (const auto& stream : probed.media->streams)
        if (stream.codecType == u"audio")
            return false;
    return true;
}

std::optional<QList<float>> loadWaveform(const RProject& project, bool denoise, const StatusWriter& status,
                                         const CancelToken& cancel) {
    const QString levelPath = levelFilePath(project, denoise);
    const std::optional<QString> wavPath = project.audioWavPath();
    const QFileInfo level(levelPath);
    if (level.exists() && isCurrent(level, wavPath))
        return readLevelFile(levelPath);
    // The waveform is read from the sound the transcription decodes.
    if (!wavPath || !QFileInfo(*wavPath).isFile()) {
        LogMan::app().info(QStringLiteral("the project has no extracted audio for its waveform: ") +
                           wavPath.value_or(QStringLiteral("(none)")));
        throw DomainError::text(Texts::textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN());
    }
    const double seconds = checkedWavSeconds(*wavPath);

    LogMan::app().trace(QStringLiteral("ffmpeg ") + LevelDecoder::arguments(*wavPath, denoise).join(u' '));
    QElapsedTimer timer;
    timer.start();
    const auto progress = [&status](double fraction) {
        if (status)
            status(u'(' + MediaKit::percentText(fraction) + u')');
    };
    QList<float> values;
    try {
        values = LevelDecoder::decode(*wavPath, denoise, seconds, progress, cancel);
    } catch (...) {
        if (status)
            status(std::nullopt);
        throw;
    }
    if (status)
        status(std::nullopt);
    logLoadDuration(double(timer.nsecsElapsed()) / 1e9);

    if (!values.isEmpty()) {
        try {
            writeLevelFile(values, levelPath);
        } catch (const DomainError& error) {
            // The values still serve; the next load runs ffmpeg again.
            LogMan::app().error(error.localizedDescription());
        }
    }
    return values;
}

} // namespace WaveformExtractor
