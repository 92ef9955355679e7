// SPDX-License-Identifier: GPL-3.0-or-later
// A program for the tests to kill while it extracts a WAV: it runs one
// extraction of the media into the folder with the given program standing in
// for ffmpeg, and waits for it.
//
//   media_extract_child <ffmpeg stand-in> <media> <project folder>
#include "FakeWavTarget.h"

#include "media/FFmpegSession.h"
#include "media/MediaKit.h"
#include "media/WavExtraction.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: media_extract_child <ffmpeg stand-in> <media> <project folder>\n", stderr);
        return 2;
    }
    TestEnvironment::isolate();
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    FFmpegSession::setProgramPaths(arguments[1], QStringLiteral("ffprobe"));
    FakeTarget target(arguments[2], arguments[3]);
    try {
        MediaKit::extractWav(target);
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}
