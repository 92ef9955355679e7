// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/FragmentedRecording.h"
#include "velkkit/FileWrite.h"

#include "media/MediaInput.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace FragmentedRecording {

namespace {

struct Input {
    AVFormatContext* format = nullptr;
    ~Input() { avformat_close_input(&format); }
};

struct Output {
    AVFormatContext* format = nullptr;
    ~Output() {
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

std::optional<QString> openInput(const QString& path, Input& input) {
    const QByteArray utf8 = QFile::encodeName(path);
    int status = avformat_open_input(&input.format, utf8.constData(), nullptr, nullptr);
    if (status >= 0)
        status = avformat_find_stream_info(input.format, nullptr);
    if (status < 0)
        return libavErrorText(status);
    return std::nullopt;
}

// The packets that can be read: a fragment cut short ends the reading as the
// end of the file does.
bool readPacket(AVFormatContext* format, AVPacket* packet) {
    return av_read_frame(format, packet) >= 0;
}

} // namespace

void addMuxerOptions(AVDictionary** options) {
    // Each fragment starts anew at a key frame or after a second, whichever
    // comes first; its offsets count from its own start so that a fragment
    // read alone is whole.
    av_dict_set(options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    av_dict_set_int(options, "frag_duration", kFragmentMicroseconds, 0);
}

qint64 wholeFragmentsEnd(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    qint64 at = 0;
    qint64 end = 0;
    bool fragmentOpen = false;
    while (at + 8 <= size) {
        file.seek(at);
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            break;
        const auto byte = [&head](int i) { return quint64(quint8(head.at(i))); };
        quint64 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const QByteArray type = head.mid(4, 4);
        if (length == 1) {
            if (head.size() < 16)
                break;
            length = 0;
            for (int i = 8; i < 16; ++i)
                length = length << 8 | byte(i);
        }
        // A box of no length runs to the end of the file only in a finished
        // one; in a recording it is one the writer never closed.
        if (length < 8 || at + qint64(length) > size)
            break;
        at += qint64(length);
        if (type == "moof") {
            fragmentOpen = true;
        } else if (type == "mdat" && fragmentOpen) {
            fragmentOpen = false;
            end = at;
        } else if (!fragmentOpen) {
            end = at;
        }
    }
    return end;
}

namespace {

// A box's length and type at the file's offset; none where no box can start
// (a length shorter than its header, or past the file's end).
struct Box {
    qint64 length = 0;
    QByteArray type;
};
std::optional<Box> boxAt(QFile& file, qint64 at, qint64 size) {
    if (at + 8 > size || !file.seek(at))
        return std::nullopt;
    const QByteArray head = file.read(16);
    if (head.size() < 8)
        return std::nullopt;
    const auto byte = [&head](int i) { return quint64(quint8(head.at(i))); };
    quint64 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length == 1) {
        if (head.size() < 16)
            return std::nullopt;
        length = 0;
        for (int i = 8; i < 16; ++i)
            length = length << 8 | byte(i);
    }
    if (length < 8 || at + qint64(length) > size)
        return std::nullopt;
    return Box{qint64(length), head.mid(4, 4)};
}

// Where the file's first hole at or after `at` begins (a stretch the system
// holds no bytes of: what was taken away before the writer wrote on past
// it); the file's size when there is none.
qint64 holeAfter(int fd, qint64 at, qint64 size) {
    const off_t hole = fd >= 0 ? ::lseek(fd, off_t(at), SEEK_HOLE) : off_t(-1);
    return hole < 0 ? size : qint64(hole);
}

// From `at`, the end of the whole fragments that follow one another: each
// an index box and its media box, with all of its bytes on the disk.
qint64 fragmentsEnd(QFile& file, qint64 at, qint64 size) {
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    qint64 end = at;
    while (const auto moof = boxAt(file, at, size)) {
        const auto mdat = moof->type == "moof" ? boxAt(file, at + moof->length, size) : std::nullopt;
        if (!mdat || mdat->type != "mdat" || holeAfter(fd, at, size) < at + moof->length + mdat->length)
            break;
        at += moof->length + mdat->length;
        end = at;
    }
    if (fd >= 0)
        ::close(fd);
    return end;
}

// The first whole fragment (its index box and its media box) at or after
// `from`: where the writing went on after the bytes before were taken away.
std::optional<qint64> nextFragment(QFile& file, qint64 from, qint64 size) {
    constexpr qint64 chunk = 1 << 20;
    for (qint64 at = from; at < size; at += chunk - 8) {
        if (!file.seek(at))
            return std::nullopt;
        const QByteArray bytes = file.read(chunk);
        for (qsizetype i = bytes.indexOf("moof"); i >= 0; i = bytes.indexOf("moof", i + 1)) {
            const qint64 start = at + i - 4;
            if (start >= from && fragmentsEnd(file, start, size) > start)
                return start;
        }
        if (bytes.size() < chunk)
            break;
    }
    return std::nullopt;
}

// A file the writer wrote on into after it was emptied or cut from outside:
// its bytes start with a stretch of nothing (or of what was left of the
// start), and its later fragments are whole where the writer put them. The
// file becomes the header the writer wrote at its start followed by those
// fragments, so that what was recorded after the change plays. Nothing is
// done to a file whose fragments follow its header unbroken.
void keepFragmentsAfterCut(const QString& path, const QByteArray& header) {
    QFile file(path);
    if (header.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    // Where the bytes stop following the header: right at the start when the
    // header itself was taken away.
    const bool headerKept = file.read(header.size()) == header;
    const qint64 broken = headerKept ? fragmentsEnd(file, header.size(), size) : 0;
    const std::optional<qint64> start = nextFragment(file, broken, size);
    if (!start)
        return;
    const qint64 end = fragmentsEnd(file, *start, size);
    const QFileInfo info(path);
    const QString kept = info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".kept"));
    QFile out(kept);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const auto copy = [&](qint64 from, qint64 to) {
        if (!file.seek(from))
            return false;
        for (qint64 left = to - from; left > 0;) {
            const QByteArray bytes = file.read(std::min<qint64>(left, 1 << 20));
            if (bytes.isEmpty() || out.write(bytes) != bytes.size())
                return false;
            left -= bytes.size();
        }
        return true;
    };
    // The header, the whole fragments before the change, those after it.
    bool ok = out.write(header) == header.size() && (!headerKept || copy(header.size(), broken)) &&
              copy(*start, end) && out.flush();
    out.close();
    file.close();
    if (!ok || std::rename(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData()) != 0) {
        LogMan::app().error(QStringLiteral("the fragments recorded after a cut could not be kept: ") + path);
        QFile::remove(kept);
        return;
    }
    LogMan::app().info(QStringLiteral("recording emptied or cut from outside: the %1 bytes written after it kept in %2")
                           .arg(end - *start)
                           .arg(path));
}

} // namespace

std::optional<QString> makeWhole(const QString& path, const QByteArray& header) {
    // What the writer wrote after the file was emptied or cut from outside
    // follows its header again.
    keepFragmentsAfterCut(path, header);
    // A fragment cut off by a full disk or a kill makes the demuxer refuse
    // the whole file: the file ends after its last whole fragment first.
    if (const qint64 end = wholeFragmentsEnd(path); end > 0 && end < QFileInfo(path).size()) {
        LogMan::app().info(QStringLiteral("recording cut after its last whole fragment: %1 (%2 of %3 bytes)")
                               .arg(path)
                               .arg(end)
                               .arg(QFileInfo(path).size()));
        QFile::resize(path, end);
    }
    Input input;
    if (auto error = openInput(path, input))
        return error;
    if (input.format->nb_streams == 0)
        return Texts::textTheFileHoldsNoTrack();
    const QFileInfo info(path);
    const QString partial = info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".part"));
    const QByteArray partialName = QFile::encodeName(partial);
    // The muxer of the file's own kind: ".m4a" stays MPEG-4 audio.
    const AVOutputFormat* muxer = av_guess_format(nullptr, QFile::encodeName(path).constData(), nullptr);
    Output output;
    int status = avformat_alloc_output_context2(&output.format, muxer, nullptr, partialName.constData());
    if (status < 0 || !output.format)
        return libavErrorText(status);
    for (unsigned i = 0; i < input.format->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(output.format, nullptr);
        if (!stream)
            return Texts::textNoMemoryForATrack();
        status = avcodec_parameters_copy(stream->codecpar, input.format->streams[i]->codecpar);
        if (status < 0)
            return libavErrorText(status);
        // The muxer names the codec its own way.
        stream->codecpar->codec_tag = 0;
        stream->time_base = input.format->streams[i]->time_base;
    }
    status = avio_open(&output.format->pb, partialName.constData(), AVIO_FLAG_WRITE);
    if (status < 0)
        return libavErrorText(status);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    status = avformat_write_header(output.format, &options);
    av_dict_free(&options);
    std::optional<QString> error;
    if (status < 0)
        error = libavErrorText(status);
    AVPacket* packet = av_packet_alloc();
    qint64 copied = 0;
    while (!error && packet && readPacket(input.format, packet)) {
        const AVStream* from = input.format->streams[packet->stream_index];
        const AVStream* to = output.format->streams[packet->stream_index];
        av_packet_rescale_ts(packet, from->time_base, to->time_base);
        packet->pos = -1;
        status = av_interleaved_write_frame(output.format, packet);
        av_packet_unref(packet);
        if (status < 0)
            error = libavErrorText(status);
        ++copied;
    }
    av_packet_free(&packet);
    if (!error && copied == 0)
        error = Texts::textTheFileHoldsNoMedia();
    if (!error) {
        status = av_write_trailer(output.format);
        if (status < 0)
            error = libavErrorText(status);
    }
    if (output.format->pb) {
        status = avio_closep(&output.format->pb);
        if (status < 0 && !error)
            error = libavErrorText(status);
    }
    if (!error && std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0)
        error = FileWrite::systemReasonInWords(errno);
    if (error) {
        QFile::remove(partial);
        LogMan::app().warning(QStringLiteral("the recording stays fragmented, it could not be rewritten: ") + *error);
    }
    return error;
}

double readableSeconds(const QString& path) {
    Input input;
    if (openInput(path, input))
        return 0;
    double start = std::numeric_limits<double>::max();
    double end = 0;
    AVPacket* packet = av_packet_alloc();
    while (packet && readPacket(input.format, packet)) {
        const AVStream* stream = input.format->streams[packet->stream_index];
        const qint64 pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (pts != AV_NOPTS_VALUE) {
            const double from = double(pts) * av_q2d(stream->time_base);
            start = std::min(start, from);
            end = std::max(end, from + double(packet->duration) * av_q2d(stream->time_base));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return start == std::numeric_limits<double>::max() ? 0 : std::max(0.0, end - start);
}

} // namespace FragmentedRecording
