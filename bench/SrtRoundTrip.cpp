// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-process figure of the SRT reader and writer: reads an SRT file and
// writes it again, as a command that a timer can run beside other tools.
//
//   srt_roundtrip --sample OUT [CUES]   writes the benchmarks' sample file
//   srt_roundtrip IN OUT                reads IN and writes it to OUT
//
// For example: srt_roundtrip --sample big.srt, then
// /usr/bin/time -v srt_roundtrip big.srt out.srt beside
// /usr/bin/time -v python3 srt_roundtrip.py big.srt out.srt.
#include "SrtSample.h"

#include "subtitles/SubtitlesCoder.h"

#include <QFile>

#include <cstdio>
#include <exception>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc >= 3 && first == QLatin1String("--sample")) {
        const qint64 cues = argc > 3 ? QByteArray(argv[3]).toLongLong() : 50000;
        return writeFile(QString::fromLocal8Bit(argv[2]), largeSrtText(cues).toUtf8()) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: srt_roundtrip IN OUT | srt_roundtrip --sample OUT [CUES]\n");
        return 2;
    }
    try {
        const Subtitles document = Subtitles::Coder::readFile(first);
        const QByteArray bytes = Subtitles::Coder::data(document, QStringLiteral("srt"), TextEncoding::utf8);
        return writeFile(QString::fromLocal8Bit(argv[2]), bytes) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
