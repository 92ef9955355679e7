// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

// A project folder of its own for a test, gone with it.
class WaveformProject {
public:
    WaveformProject() {
        project.projectId = QStringLiteral("wf-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        project.fileKind = ProjectFileKind::file;
    }
    ~WaveformProject() { QDir(project.projectFolder()).removeRecursively(); }
    QString file(const QString& name) const { return QDir(project.projectFolder()).filePath(name); }
    QString wav() const { return file(QStringLiteral("audio.wav")); }

    RProject project;
};

// Writes a 16 kHz mono 16-bit WAV of the audio source (an ffmpeg lavfi graph)
// cut to the seconds given.
inline void makeWav(const QString& path, const QString& source, double seconds) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i", source, "-t", QString::number(seconds), "-ac",
                  "1", "-ar", "16000", "-c:a", "pcm_s16le", path});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
}

// One second of digital silence, then a tone at half of full scale.
inline QString silenceThenTone() {
    return QStringLiteral("aevalsrc=if(lt(t\\,1)\\,0\\,0.5*sin(2*PI*440*t)):s=16000");
}

// The search path for programs, changed for the lifetime of the object.
class SearchPath {
public:
    explicit SearchPath(const QString& path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~SearchPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};
