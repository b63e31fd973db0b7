/*
 * Encodes pictures asked from a callback, and optional mono sound, into one clip in memory with
 * FFmpeg's MPEG-4 and AAC encoders. Write sets up the muxer, the encoders and the memory output,
 * writes the header, then alternates between sound and pictures. Packets go through Writer::Encode
 * to the muxer, which calls WriteMemory and SeekOutput to fill the caller's vector. The header
 * must precede the first packet, and both encoders are drained before the trailer.
 */
#include "engine/video/VideoWriter.h"

#include "engine/video/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

struct MemoryOutput {
    std::vector<uint8_t>* bytes = nullptr;
    int64_t position = 0;
};

// Writes over stored bytes or grows the vector, because a muxer may seek back to patch sizes. With
// 100 bytes stored, 20 bytes at position 90 grow it to 110; at position 40 they replace bytes 40
// to 59.
int WriteMemory(void* opaque, uint8_t* data, int size)
{
    auto* out = static_cast<MemoryOutput*>(opaque);
    if (size <= 0) return 0;
    const auto end = size_t(out->position) + size_t(size);
    if (out->bytes->size() < end) out->bytes->resize(end);
    std::memcpy(out->bytes->data() + out->position, data, size_t(size));
    out->position += size;
    return size;
}

int64_t SeekOutput(void* opaque, int64_t offset, int whence)
{
    auto* out = static_cast<MemoryOutput*>(opaque);
    return detail::SeekInMemory(out->position, int64_t(out->bytes->size()), offset, whence, true);
}

// Owns the FFmpeg objects Write allocates, so its early returns need no cleanup. It must not move
// once `io` exists, because `io` keeps the address of `output`.
struct Writer {
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    MemoryOutput output;

    ~Writer()
    {
        sws_freeContext(scale);
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) avformat_free_context(format);
        if (io) {
            // Neither the format nor avio_context_free releases the custom buffer. It is freed
            // through `io` because FFmpeg may have replaced the one first handed over.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Sends a frame (or null to drain) and writes every packet that comes out.
    int Encode(AVCodecContext* ctx, AVStream* stream, AVFrame* frame)
    {
        int r = avcodec_send_frame(ctx, frame);
        if (r < 0) return r;
        while (true) {
            r = avcodec_receive_packet(ctx, packet);
            // EAGAIN means the encoder wants more input and EOF that it is drained; neither is an
            // error.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
            if (r < 0) return r;
            // The muxer can change the stream's time base when the header is written, so
            // timestamps are converted: 3 at 1/30 becomes 100 at 1/1000.
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            r = av_interleaved_write_frame(format, packet);
            if (r < 0) return r;
        }
    }
};

} // namespace

// A failure can leave part of a clip in `out`, so its bytes count only when the result is true.
bool VideoWriter::Write(const Settings& settings, int frameCount, const FrameSource& frame, std::span<const float> sound,
                        std::vector<uint8_t>& out, std::string& error)
{
    out.clear();
    av_log_set_level(AV_LOG_QUIET);
    // Width and height must be even because YUV 4:2:0 keeps one colour sample for each 2 x 2
    // pixels.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2 ||
        settings.framesPerSecond <= 0 || frameCount <= 0 || settings.sampleRate <= 0) {
        error = "bad settings";
        return false;
    }
    Writer w;
    w.output.bytes = &out;
    int r = avformat_alloc_output_context2(&w.format, nullptr, settings.container.c_str(), nullptr);
    if (r < 0 || !w.format) {
        error = "no muxer \"" + settings.container + "\"";
        return false;
    }
    w.format->flags |= AVFMT_FLAG_BITEXACT;
    // Containers such as MP4 keep the codec's setup data in the file header, so the encoders must
    // be told before they open to provide it separately.
    const bool globalHeader = (w.format->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!videoCodec) {
        error = "no MPEG-4 encoder";
        return false;
    }
    w.video = avcodec_alloc_context3(videoCodec);
    w.video->width = settings.width;
    w.video->height = settings.height;
    // One tick is one picture, so a picture's index serves as its timestamp.
    w.video->time_base = AVRational{1, settings.framesPerSecond};
    w.video->framerate = AVRational{settings.framesPerSecond, 1};
    w.video->pix_fmt = AV_PIX_FMT_YUV420P;
    w.video->gop_size = std::max(1, settings.keyFrameInterval);
    w.video->max_b_frames = 0;
    w.video->bit_rate = settings.bitRate;
    w.video->thread_count = 1;
    w.video->flags |= AV_CODEC_FLAG_BITEXACT;
    if (globalHeader) w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((r = avcodec_open2(w.video, videoCodec, nullptr)) < 0) {
        error = "the picture encoder does not open (" + detail::AvError(r) + ")";
        return false;
    }
    // Made after the encoder has opened, since the parameters copied below include setup data
    // produced by opening.
    w.videoStream = avformat_new_stream(w.format, nullptr);
    w.videoStream->time_base = w.video->time_base;
    w.videoStream->avg_frame_rate = w.video->framerate;
    avcodec_parameters_from_context(w.videoStream->codecpar, w.video);

    if (!sound.empty()) {
        const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!audioCodec) {
            error = "no AAC encoder";
            return false;
        }
        w.audio = avcodec_alloc_context3(audioCodec);
        w.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        w.audio->sample_rate = settings.sampleRate;
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        av_channel_layout_copy(&w.audio->ch_layout, &mono);
        w.audio->bit_rate = 64000;
        w.audio->time_base = AVRational{1, settings.sampleRate};
        w.audio->thread_count = 1;
        w.audio->flags |= AV_CODEC_FLAG_BITEXACT;
        if (globalHeader) w.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((r = avcodec_open2(w.audio, audioCodec, nullptr)) < 0) {
            error = "the sound encoder does not open (" + detail::AvError(r) + ")";
            return false;
        }
        w.audioStream = avformat_new_stream(w.format, nullptr);
        w.audioStream->time_base = w.audio->time_base;
        avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
    }

    auto* buffer = static_cast<unsigned char*>(av_malloc(64 * 1024));
    w.io = avio_alloc_context(buffer, 64 * 1024, 1, &w.output, nullptr, &WriteMemory, &SeekOutput);
    if (!w.io) {
        // With no `io` the destructor cannot reach the buffer, so it is freed here.
        av_free(buffer);
        error = "out of memory";
        return false;
    }
    w.format->pb = w.io;
    w.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if ((r = avformat_write_header(w.format, nullptr)) < 0) {
        error = "the header cannot be written (" + detail::AvError(r) + ")";
        return false;
    }

    w.packet = av_packet_alloc();
    w.picture = av_frame_alloc();
    w.picture->format = AV_PIX_FMT_YUV420P;
    w.picture->width = settings.width;
    w.picture->height = settings.height;
    if (av_frame_get_buffer(w.picture, 0) < 0) {
        error = "out of memory";
        return false;
    }
    w.scale = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                             AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!w.scale) {
        error = "no picture converter";
        return false;
    }
    if (w.audio) {
        w.sound = av_frame_alloc();
        w.sound->format = AV_SAMPLE_FMT_FLTP;
        w.sound->sample_rate = settings.sampleRate;
        av_channel_layout_copy(&w.sound->ch_layout, &w.audio->ch_layout);
        w.sound->nb_samples = w.audio->frame_size > 0 ? w.audio->frame_size : 1024;
        if (av_frame_get_buffer(w.sound, 0) < 0) {
            error = "out of memory";
            return false;
        }
    }

    std::vector<uint8_t> rgba(size_t(settings.width) * size_t(settings.height) * 4);
    size_t soundAt = 0;
    // Encodes whole sound frames until `soundAt` reaches `sample`, so it may run past it. At 44100
    // Hz, 30 pictures a second and 1024-sample frames, the first picture asks for 1470 and two
    // frames reach 2048; the second asks for 2940 and one more reaches 3072.
    auto encodeSoundUntil = [&](size_t sample) -> int {
        if (!w.audio) return 0;
        while (soundAt < sound.size() && soundAt < sample) {
            // The encoder may still hold a reference to the last buffer; in that case the frame
            // gets one of its own before it is overwritten.
            if (int m = av_frame_make_writable(w.sound); m < 0) return m;
            auto* dst = reinterpret_cast<float*>(w.sound->data[0]);
            const size_t n = std::min(size_t(w.sound->nb_samples), sound.size() - soundAt);
            std::copy_n(sound.data() + soundAt, n, dst);
            // The last frame is filled up with silence: of 2500 samples in 1024-sample frames, the
            // third takes 452 and adds 572 zeros.
            std::fill(dst + n, dst + w.sound->nb_samples, 0.0f);
            w.sound->pts = int64_t(soundAt);
            if (int e = w.Encode(w.audio, w.audioStream, w.sound); e < 0) return e;
            soundAt += size_t(w.sound->nb_samples);
        }
        return 0;
    };
    for (int i = 0; i < frameCount; ++i) {
        // Computed from the picture index rather than added up, so rounding never builds into
        // drift; the product is 64-bit.
        const auto until = size_t((int64_t(i) + 1) * settings.sampleRate / settings.framesPerSecond);
        if ((r = encodeSoundUntil(until)) < 0) {
            error = "the sound cannot be encoded (" + detail::AvError(r) + ")";
            return false;
        }
        // Where the callback paints nothing, the picture is zero instead of showing the previous
        // one.
        std::fill(rgba.begin(), rgba.end(), uint8_t(0));
        frame(i, rgba);
        if ((r = av_frame_make_writable(w.picture)) < 0) {
            error = "out of memory";
            return false;
        }
        const uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
        const int srcStride[4] = {settings.width * 4, 0, 0, 0};
        sws_scale(w.scale, src, srcStride, 0, settings.height, w.picture->data, w.picture->linesize);
        w.picture->pts = i;
        if ((r = w.Encode(w.video, w.videoStream, w.picture)) < 0) {
            error = "a picture cannot be encoded (" + detail::AvError(r) + ")";
            return false;
        }
    }
    // Sound lasting beyond the pictures goes in first, since a drained encoder accepts no more
    // frames.
    if ((r = encodeSoundUntil(sound.size())) < 0 || (w.audio && (r = w.Encode(w.audio, w.audioStream, nullptr)) < 0) ||
        (r = w.Encode(w.video, w.videoStream, nullptr)) < 0) {
        error = "the encoders cannot be drained (" + detail::AvError(r) + ")";
        return false;
    }
    if ((r = av_write_trailer(w.format)) < 0) {
        error = "the trailer cannot be written (" + detail::AvError(r) + ")";
        return false;
    }
    // Hands any bytes left in the I/O buffer to WriteMemory before `out` is checked.
    avio_flush(w.io);
    return !out.empty();
}

} // namespace engine
