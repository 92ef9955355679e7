// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-process figure of the editor waveform's first loading: makes the
// level file of a WAV file as a new project's editor would, as a command that
// a timer can run beside other tools.
//
//   waveform_levels IN.wav [--denoise]
//
// The project lives in a home of its own made for the run (its "audio.wav" a
// link to IN), so every run finds no level file and decodes the audio. For
// example, beside ffmpeg drawing the same file:
// /usr/bin/time -v waveform_levels hour.wav
// /usr/bin/time -v ffmpeg -i hour.wav -filter_complex showwavespic=s=1600x200 -frames:v 1 -y wave.png
#include "SideBySide.h"

#include "data/RProject.h"
#include "velkkit/DomainError.h"
#include "waveform/WaveformExtractor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && QByteArray(argv[2]) != "--denoise")) {
        std::fprintf(stderr, "usage: waveform_levels IN.wav [--denoise]\n");
        return 2;
    }
    const QString wav = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const bool denoise = argc == 3;
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    QCoreApplication app(argc, argv);
    RProject project;
    project.projectId = QStringLiteral("levels");
    project.fileKind = ProjectFileKind::file;
    project.projectFolder(); // made on first use
    if (!QFile::link(wav, *project.audioWavPath())) {
        std::fprintf(stderr, "cannot link the audio into the project folder\n");
        return 1;
    }
    try {
        const auto values = WaveformExtractor::loadWaveform(project, denoise, {}, {});
        if (!values || !QFileInfo::exists(WaveformExtractor::levelFilePath(project, denoise))) {
            std::fprintf(stderr, "no level file was made\n");
            return 1;
        }
        std::printf("%lld values\n", static_cast<long long>(values->size()));
    } catch (const DomainError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.localizedDescription()));
        return 1;
    }
    return 0;
}
