#pragma once

#include <QString>

#include <functional>
#include <memory>

struct AVFormatContext;
struct AVStream;

// Decodes one audio stream of an opened media file with libavcodec and
// converts every frame with libswresample into the output format the caller
// names. Throws DomainError (domain "libav", libav's error code) when the
// stream cannot be decoded.
class AudioDecoder {
public:
    struct Output {
        int sampleFormat = 0; // an AVSampleFormat
        int sampleRate = 0;   // 0 keeps the stream's rate
        int channels = 0;     // 0 keeps the stream's channels; 1 mixes down to mono
    };
    // data holds one plane per channel for planar formats, else one; count is
    // the number of samples per channel.
    using Sink = std::function<void(const uint8_t* const* data, int count, int channels, int sampleRate)>;

    AudioDecoder(AVFormatContext* format, AVStream* stream, Output output, Sink sink);
    ~AudioDecoder();

    // Reads the whole file, handing converted samples to the sink as they come.
    void run();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// An opened media file, closed with the value.
struct AVFormatContextCloser {
    void operator()(AVFormatContext* context) const;
};
using MediaInput = std::unique_ptr<AVFormatContext, AVFormatContextCloser>;
// Opens the file and reads its stream information; throws like AudioDecoder.
MediaInput openMediaInput(const QString& path);
[[noreturn]] void throwLibavError(int code, const char* what);
