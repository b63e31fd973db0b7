/*
 * Decodes a clip held in memory into pictures and interleaved float sound with FFmpeg. Open checks
 * the bytes, container, codec, length and size against the limits and returns null with a reason
 * when one is refused; trouble with the sound costs only the sound. DecodeTo pulls packets through
 * ReadOne, which hands them to ReceiveVideo and ReceiveAudio. These fill a picture queue, which
 * DecodeTo empties as time moves on, and a sample buffer, which DropAudioBefore trims. Seek clears
 * both and restarts at or before the wanted place. The long-lived FFmpeg objects sit in State,
 * whose destructor frees them.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/core/Log.h"
#include "engine/video/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>

namespace engine {

namespace {

using detail::AvError;

constexpr int kIoBufferSize = 32 * 1024;
constexpr unsigned kMaxStreams = 16;
// Bounds the memory held in decoded pictures: at 24 pictures a second, 96 of them are 4 seconds.
constexpr size_t kMaxQueuedFrames = 96;
constexpr int kMaxPacketErrors = 64;

// The demuxers taken: FFmpeg names them so.
constexpr const char* kMovDemuxer = "mov,mp4,m4a,3gp,3g2,mj2";
// Open compares these names whole, commas included, while its format_whitelist option lists single
// parts of them.
constexpr const char* kMatroskaDemuxer = "matroska,webm";

bool VideoCodecTaken(AVCodecID id)
{
    return id == AV_CODEC_ID_MPEG4 || id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9;
}

bool AudioCodecTaken(AVCodecID id)
{
    return id == AV_CODEC_ID_AAC || id == AV_CODEC_ID_MP3 || id == AV_CODEC_ID_OPUS || id == AV_CODEC_ID_VORBIS;
}

struct MemoryInput {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int64_t position = 0;
};

// Read callback for the AVIOContext. It gives what is left, up to `size`, and reports the end as
// AVERROR_EOF, since FFmpeg does not take 0 as the end. With 100 bytes and position 90, a request
// for 32 returns 10 and the next one the end.
int ReadMemory(void* opaque, uint8_t* buffer, int size)
{
    auto* in = static_cast<MemoryInput*>(opaque);
    const auto total = int64_t(in->bytes->size());
    const int64_t left = total - in->position;
    if (left <= 0 || size <= 0) return AVERROR_EOF;
    const auto n = int(std::min<int64_t>(left, size));
    std::memcpy(buffer, in->bytes->data() + in->position, size_t(n));
    in->position += n;
    return n;
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence)
{
    auto* in = static_cast<MemoryInput*>(opaque);
    // The bytes are fixed, so mayGrow is false: a seek to exactly the end is allowed and the next
    // read reports the end, while one beyond it is an error.
    return detail::SeekInMemory(in->position, int64_t(in->bytes->size()), offset, whence, false);
}

// A clip is the bytes it came in: references to other files or addresses are never followed.
int RefuseOpen(AVFormatContext*, AVIOContext**, const char* url, int, AVDictionary**)
{
    Log::Warning(std::string("[Video] a clip asked to open \"") + (url ? url : "") + "\": refused");
    return AVERROR(EPERM);
}

// FFmpeg's log level is global to the process, so it is set once and not again for each clip.
// Errors reach the engine's log through return codes and AvError instead.
void QuietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Turns a stream timestamp into seconds: 500 in a time base of 1/1000 is 0.5.
double Seconds(int64_t value, AVRational base) { return double(value) * av_q2d(base); }

} // namespace

// Owns the FFmpeg side of a decoder. Pointers start null and the free calls accept null, so Open
// can return at any point and leave the cleanup to the destructor. Times of -1 mean that nothing
// has been decoded yet, at the start or after a seek. `scratch` receives each decoded frame,
// `current` is the picture shown, and `queued` owns the frames still to come.
struct VideoDecoder::State {
    MemoryInput input;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    AVRational videoBase{1, 1};
    AVRational audioBase{1, 1};
    double videoStart = 0;
    double audioStart = 0;
    AVPacket* packet = nullptr;
    AVFrame* scratch = nullptr;
    AVFrame* current = nullptr;
    std::deque<std::pair<double, AVFrame*>> queued;
    double lastFrameTime = -1;
    // Mutable because CopyFrame is const but has to create or replace the cached converter.
    mutable SwsContext* scale = nullptr;
    SwrContext* resample = nullptr;
    bool demuxDone = false;
    double audioDecodedTo = -1;
    int packetErrors = 0;

    ~State()
    {
        for (auto& q : queued) av_frame_free(&q.second);
        av_frame_free(&current);
        av_frame_free(&scratch);
        av_packet_free(&packet);
        sws_freeContext(scale);
        swr_free(&resample);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        // The format context goes before `io`, which it reads through. Closing it leaves a custom
        // AVIOContext alone, so that one is freed here.
        avformat_close_input(&format);
        if (io) {
            // Freed through the context and not through the pointer Open allocated, because FFmpeg
            // may have replaced the buffer in the meantime.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

VideoDecoder::VideoDecoder() : _s(std::make_unique<State>()) {}
// Stands after the definition of State, where the compiler knows how to delete one.
VideoDecoder::~VideoDecoder() = default;

// The checks run from cheap to costly, so a clip over a limit is refused before its codecs are
// opened. On each refusal `error` is set and the half-built decoder cleans up after itself.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                 const VideoLimits& limits, std::string& error)
{
    QuietLibraries();
    if (!bytes || bytes->empty()) {
        error = "no bytes";
        return nullptr;
    }
    if (bytes->size() > limits.maxBytes) {
        error = std::to_string(bytes->size()) + " bytes, more than the " + std::to_string(limits.maxBytes) + " taken";
        return nullptr;
    }
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    State& s = *decoder->_s;
    s.input.bytes = std::move(bytes);

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer) {
        error = "out of memory";
        return nullptr;
    }
    // FFmpeg keeps the address of s.input for its callbacks. It stays valid because State lives on
    // the heap for as long as the decoder does. The 0 makes the context read-only, hence no write
    // callback.
    s.io = avio_alloc_context(buffer, kIoBufferSize, 0, &s.input, &ReadMemory, nullptr, &SeekMemory);
    if (!s.io) {
        // Without a context nobody has taken over the buffer yet.
        av_free(buffer);
        error = "out of memory";
        return nullptr;
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format) {
        error = "out of memory";
        return nullptr;
    }
    format->pb = s.io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = &RefuseOpen;
    format->max_streams = int(kMaxStreams);
    // These options narrow what the demuxer may do: only the listed formats and codecs, no file
    // references, and no more than 1 MiB read for probing. The input comes through `pb`, so no
    // protocol is needed.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    av_dict_set(&options, "codec_whitelist", "mpeg4,h264,vp8,vp9,aac,mp3,mp3float,opus,libopus,vorbis,libvorbis", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);
    av_dict_set(&options, "use_absolute_path", "0", 0);
    av_dict_set(&options, "probesize", "1048576", 0);
    // No address and no format are given: the data comes from `pb` and the format is found from
    // the bytes.
    int result = avformat_open_input(&format, nullptr, nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
        // avformat_open_input frees the context on failure; the custom input stays ours.
        error = "not an MP4 or Matroska clip (" + AvError(result) + ")";
        return nullptr;
    }
    // From here on State closes the context, also on the early returns below.
    s.format = format;
    const char* demuxer = format->iformat ? format->iformat->name : "";
    if (std::strcmp(demuxer, kMovDemuxer) == 0) {
        decoder->_info.container = "mp4";
    } else if (std::strcmp(demuxer, kMatroskaDemuxer) == 0) {
        decoder->_info.container = "matroska";
    } else {
        error = std::string("container \"") + demuxer + "\" is not taken";
        return nullptr;
    }
    if (format->nb_streams == 0 || format->nb_streams > kMaxStreams) {
        error = std::to_string(format->nb_streams) + " streams";
        return nullptr;
    }

    s.videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.videoIndex < 0) {
        error = "no picture stream";
        return nullptr;
    }
    AVStream* videoStream = format->streams[s.videoIndex];
    const AVCodecParameters* vp = videoStream->codecpar;
    if (!VideoCodecTaken(vp->codec_id)) {
        error = std::string("picture codec \"") + avcodec_get_name(vp->codec_id) + "\" is not taken";
        return nullptr;
    }
    s.videoBase = videoStream->time_base;
    // Seek divides by this time base and timestamps are multiplied by it, so zero or negative
    // parts are refused.
    if (s.videoBase.num <= 0 || s.videoBase.den <= 0) {
        error = "no time base";
        return nullptr;
    }
    double length = 0;
    // The picture stream's own duration goes first; the container's, counted in AV_TIME_BASE units
    // (microseconds), is the fallback. If neither is known, the length stays 0 and the clip is
    // refused below.
    if (videoStream->duration > 0 && videoStream->duration != AV_NOPTS_VALUE) length = Seconds(videoStream->duration, s.videoBase);
    else if (format->duration > 0 && format->duration != AV_NOPTS_VALUE) length = double(format->duration) / AV_TIME_BASE;
    if (!std::isfinite(length) || length <= 0 || length > limits.maxSeconds) {
        error = "length of " + std::to_string(length) + " s is not taken";
        return nullptr;
    }
    // Reads the size through `vp` at each call, so the same check works again after probing has
    // filled it in.
    auto sizeTaken = [&] {
        return vp->width > 0 && vp->height > 0 && vp->width <= limits.maxWidth && vp->height <= limits.maxHeight;
    };
    // A size the container gives is checked at once.
    if ((vp->width != 0 || vp->height != 0) && !sizeTaken()) {
        error = "picture of " + std::to_string(vp->width) + " x " + std::to_string(vp->height) + " is not taken";
        return nullptr;
    }
    if (vp->width == 0 || vp->height == 0) {
        // Some codecs carry their size in their own header only: the demuxer looks at the first
        // packets, through decoders that refuse pictures over the cap.
        std::vector<AVDictionary*> probeOptions(format->nb_streams, nullptr);
        for (auto& o : probeOptions) {
            av_dict_set_int(&o, "max_pixels", int64_t(limits.maxWidth) * limits.maxHeight, 0);
            av_dict_set(&o, "threads", "1", 0);
        }
        // Lets the probe look at no more than about one second of the clip.
        format->max_analyze_duration = AV_TIME_BASE;
        const int found = avformat_find_stream_info(format, probeOptions.data());
        for (auto& o : probeOptions) av_dict_free(&o);
        if (found < 0) {
            error = "the picture stream cannot be read (" + AvError(found) + ")";
            return nullptr;
        }
        // max_pixels bounds only the product, so each side is checked again. Under caps of 1920 x
        // 1080, a picture of 4000 x 500 has fewer pixels than allowed but is too wide.
        if (!sizeTaken()) {
            error = "picture of " + std::to_string(vp->width) + " x " + std::to_string(vp->height) + " is not taken";
            return nullptr;
        }
    }
    AVRational rate = videoStream->avg_frame_rate.num > 0 && videoStream->avg_frame_rate.den > 0 ? videoStream->avg_frame_rate
                                                                                                 : videoStream->r_frame_rate;
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    // An absent or implausible rate becomes 25, so later divisions by the frame rate have a
    // positive number.
    if (!std::isfinite(fps) || fps <= 0 || fps > 240) fps = 25;
    if (videoStream->start_time != AV_NOPTS_VALUE) s.videoStart = Seconds(videoStream->start_time, s.videoBase);
    // An offset longer than the longest clip allowed is taken as nonsense and ignored.
    if (!std::isfinite(s.videoStart) || std::fabs(s.videoStart) > limits.maxSeconds) s.videoStart = 0;

    decoder->_info.width = vp->width;
    decoder->_info.height = vp->height;
    decoder->_info.length = length;
    decoder->_info.frameRate = fps;
    // The container's count is used only when it is plausible for the length: a 10 second clip may
    // claim up to 2401 pictures. Otherwise the count is length times rate, so 10 s at 25 gives
    // 250.
    decoder->_info.frameCount =
        videoStream->nb_frames > 0 && double(videoStream->nb_frames) <= length * 240 + 1 ? long(videoStream->nb_frames)
                                                                                       : long(std::lround(length * fps));

    // Opens a decoder with one thread and the pixel cap. On failure `ctx` may already be
    // allocated; the caller or State has to free it.
    auto openCodec = [&](const AVCodecParameters* par, AVCodecContext*& ctx) -> bool {
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        if (!codec) return false;
        ctx = avcodec_alloc_context3(codec);
        if (!ctx || avcodec_parameters_to_context(ctx, par) < 0) return false;
        ctx->thread_count = 1;
        ctx->max_pixels = int64_t(limits.maxWidth) * limits.maxHeight;
        return avcodec_open2(ctx, codec, nullptr) >= 0;
    };
    if (!openCodec(vp, s.video)) {
        error = std::string("no decoder for \"") + avcodec_get_name(vp->codec_id) + "\"";
        return nullptr;
    }

    // A clip without usable sound is still taken: each problem below logs a warning and leaves
    // audioIndex at -1, so the stream is discarded like any other unused one.
    const int audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, s.videoIndex, nullptr, 0);
    if (audioIndex >= 0) {
        AVStream* audioStream = format->streams[audioIndex];
        const AVCodecParameters* ap = audioStream->codecpar;
        const int channels = ap->ch_layout.nb_channels;
        if (!AudioCodecTaken(ap->codec_id)) {
            Log::Warning(std::string("[Video] sound codec \"") + avcodec_get_name(ap->codec_id) + "\" is not played");
        } else if (channels <= 0 || channels > limits.maxAudioChannels || ap->sample_rate <= 0 ||
                   ap->sample_rate > limits.maxSampleRate || audioStream->time_base.num <= 0 ||
                   audioStream->time_base.den <= 0) {
            Log::Warning("[Video] sound of " + std::to_string(channels) + " channels at " + std::to_string(ap->sample_rate) +
                         " Hz is not played");
        } else if (!openCodec(ap, s.audio)) {
            Log::Warning(std::string("[Video] no decoder for the sound \"") + avcodec_get_name(ap->codec_id) + "\"");
            // The other methods test s.audio to learn whether there is sound, so a context that
            // failed to open must not stay behind.
            avcodec_free_context(&s.audio);
        } else {
            // The converter needs to know what each channel is. If the codec gives no valid
            // layout, the default one for the channel count is used.
            AVChannelLayout in{};
            if (s.audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&s.audio->ch_layout) == 0)
                av_channel_layout_default(&in, channels);
            else
                av_channel_layout_copy(&in, &s.audio->ch_layout);
            AVChannelLayout out{};
            av_channel_layout_default(&out, kAudioChannels);
            // Whatever the codec delivers is converted to packed floats at kAudioRate with
            // kAudioChannels channels, the form _audio is kept in.
            const int made = swr_alloc_set_opts2(&s.resample, &out, AV_SAMPLE_FMT_FLT, kAudioRate, &in, s.audio->sample_fmt,
                                                 s.audio->sample_rate, 0, nullptr);
            av_channel_layout_uninit(&in);
            av_channel_layout_uninit(&out);
            if (made < 0 || swr_init(s.resample) < 0) {
                Log::Warning("[Video] the sound cannot be converted for the mixer");
                swr_free(&s.resample);
                avcodec_free_context(&s.audio);
            } else {
                s.audioIndex = audioIndex;
                s.audioBase = audioStream->time_base;
                if (audioStream->start_time != AV_NOPTS_VALUE) s.audioStart = Seconds(audioStream->start_time, s.audioBase);
                if (!std::isfinite(s.audioStart) || std::fabs(s.audioStart) > limits.maxSeconds) s.audioStart = 0;
                decoder->_info.hasAudio = true;
            }
        }
    }
    // Packets of other streams are never read.
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (int(i) != s.videoIndex && int(i) != s.audioIndex) format->streams[i]->discard = AVDISCARD_ALL;

    s.packet = av_packet_alloc();
    s.scratch = av_frame_alloc();
    s.current = av_frame_alloc();
    if (!s.packet || !s.scratch || !s.current) {
        error = "out of memory";
        return nullptr;
    }
    return decoder;
}

// Rounds to the nearest number, because a time such as 0.0799999 at 25 pictures a second still
// means picture 2. Gives -1 until a picture has been shown.
long VideoDecoder::FrameIndex() const
{
    return _hasFrame ? long(std::lround(_frameTime * _info.frameRate)) : -1;
}

// Counts a decoding error and lets decoding go on. Only the first one is logged, so a damaged clip
// does not flood the log. At 64 the clip is stopped, and setting demuxDone ends the loop in
// DecodeTo. Neither good packets nor Seek reset the count.
void VideoDecoder::Fail(const std::string& what, int code)
{
    if (++_s->packetErrors == 1)
        Log::Warning("[Video] " + what + " (" + AvError(code) + "), going on with the next packets");
    if (_s->packetErrors >= kMaxPacketErrors) {
        if (!_failed) Log::Warning("[Video] too many broken packets: the clip stops here");
        _failed = true;
        _finished = true;
        _s->demuxDone = true;
    }
}

// Takes out every picture the decoder has ready. EAGAIN means that it wants another packet, so it
// is the normal way out and no error. Emptying it each time leaves room for the next packet
// ReadOne sends.
void VideoDecoder::ReceiveVideo()
{
    State& s = *_s;
    while (true) {
        const int r = avcodec_receive_frame(s.video, s.scratch);
        if (r < 0) {
            if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) Fail("a picture cannot be decoded", r);
            return;
        }
        // The size in _info is fixed when the clip is opened, and CopyFrame writes exactly that
        // many texels, so a picture of another size is dropped and counted as an error.
        if (s.scratch->width != _info.width || s.scratch->height != _info.height) {
            Fail("a picture changed its size", AVERROR_INVALIDDATA);
            av_frame_unref(s.scratch);
            continue;
        }
        const int64_t stamp = s.scratch->best_effort_timestamp;
        // Times count from the stream's start, so a stream whose stamps begin at 0.5 s still
        // starts at 0. A picture without a stamp follows the last one by one frame, 0.04 s at 25 a
        // second, or gets 0 if it is the first.
        double time = stamp != AV_NOPTS_VALUE ? Seconds(stamp, s.videoBase) - s.videoStart
                                              : (s.lastFrameTime < 0 ? 0.0 : s.lastFrameTime + 1.0 / _info.frameRate);
        if (!std::isfinite(time)) time = s.lastFrameTime < 0 ? 0.0 : s.lastFrameTime;
        s.lastFrameTime = time;
        // DecodeTo stops reading ahead for sound at this size; pictures that still come on top,
        // for instance while the decoder is drained, are dropped.
        if (s.queued.size() >= kMaxQueuedFrames) {
            av_frame_unref(s.scratch);
            continue;
        }
        // The scratch frame is used again for the next picture, so the data moves into a frame the
        // queue owns.
        AVFrame* kept = av_frame_alloc();
        if (!kept) {
            av_frame_unref(s.scratch);
            continue;
        }
        av_frame_move_ref(kept, s.scratch);
        // Decoders give pictures in presentation order; keep the queue sorted all the same.
        auto at = std::upper_bound(s.queued.begin(), s.queued.end(), time,
                                   [](double t, const std::pair<double, AVFrame*>& q) { return t < q.first; });
        s.queued.insert(at, {time, kept});
    }
}

// Converts each decoded sound frame and appends it to _audio. Positions count samples per channel
// at kAudioRate, so indexes into _audio are multiplied by kAudioChannels.
void VideoDecoder::ReceiveAudio()
{
    State& s = *_s;
    while (true) {
        const int r = avcodec_receive_frame(s.audio, s.scratch);
        if (r < 0) {
            if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) Fail("a sound frame cannot be decoded", r);
            return;
        }
        const int64_t stamp = s.scratch->best_effort_timestamp;
        // Only the first frame after opening or seeking takes its position from its timestamp.
        // Later ones follow by the number of samples made, which leaves no gaps or overlaps from
        // rounded stamps.
        if (_audioNext < 0) {
            double time = stamp != AV_NOPTS_VALUE ? Seconds(stamp, s.audioBase) - s.audioStart : 0.0;
            if (!std::isfinite(time) || time < 0) time = 0;
            _audioNext = int64_t(std::llround(time * kAudioRate));
        }
        // An upper bound that includes samples still held in the converter. More than ten seconds
        // from one frame is not converted.
        const int room = swr_get_out_samples(s.resample, s.scratch->nb_samples);
        if (room > 0 && room <= kAudioRate * 10) {
            std::vector<float> out(size_t(room) * kAudioChannels);
            uint8_t* outData[1] = {reinterpret_cast<uint8_t*>(out.data())};
            const int made = swr_convert(s.resample, outData, room, const_cast<const uint8_t**>(s.scratch->extended_data),
                                         s.scratch->nb_samples);
            if (made > 0) {
                int64_t first = _audioNext;
                size_t skip = 0;
                // After a seek, decoding starts before the wanted place, and samples ahead of it
                // are cut. With _audioFrom 1000, a block of 500 starting at 800 loses 200: the
                // buffer starts at 1000 with 300 samples, and _audioNext becomes 1300.
                if (first < _audioFrom) skip = size_t(std::min<int64_t>(_audioFrom - first, made));
                if (_audio.empty()) _audioStart = first + int64_t(skip);
                _audio.insert(_audio.end(), out.begin() + std::ptrdiff_t(skip * kAudioChannels),
                              out.begin() + std::ptrdiff_t(size_t(made) * kAudioChannels));
                _audioNext += made;
            } else if (made < 0) {
                Fail("the sound cannot be converted", made);
            }
        }
        s.audioDecodedTo = double(_audioNext) / kAudioRate;
        av_frame_unref(s.scratch);
    }
}

// Reads one packet and passes it to its decoder. Returns false only when the end had been reached
// before the call; the call that meets the end still returns true, because draining may have added
// pictures or sound.
bool VideoDecoder::ReadOne()
{
    State& s = *_s;
    if (s.demuxDone) {
        _finished = true;
        return false;
    }
    const int r = av_read_frame(s.format, s.packet);
    if (r < 0) {
        if (r != AVERROR_EOF) Log::Warning("[Video] the clip cannot be read on (" + AvError(r) + "): it ends here");
        s.demuxDone = true;
        // A null packet tells the decoder that no more will come, so it gives out the pictures it
        // held back for reordering. The sound decoder is drained the same way.
        avcodec_send_packet(s.video, nullptr);
        ReceiveVideo();
        if (s.audio) {
            avcodec_send_packet(s.audio, nullptr);
            ReceiveAudio();
        }
        _finished = true;
        return true;
    }
    if (s.packet->stream_index == s.videoIndex) {
        const int sent = avcodec_send_packet(s.video, s.packet);
        // EAGAIN only says that the decoder wants its output taken first, so it does not count as
        // a broken packet.
        if (sent < 0 && sent != AVERROR(EAGAIN)) Fail("a picture packet is broken", sent);
        ReceiveVideo();
    } else if (s.audio && s.packet->stream_index == s.audioIndex) {
        const int sent = avcodec_send_packet(s.audio, s.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) Fail("a sound packet is broken", sent);
        ReceiveAudio();
    }
    av_packet_unref(s.packet);
    return true;
}

// Moves the shown picture to the last one due at `seconds` and decodes sound up to `audioLead`
// seconds beyond it. Returns whether the picture changed. With pictures at 0, 0.04, 0.08 and 0.12,
// DecodeTo(0.1) passes the first two, shows 0.08 and leaves 0.12 queued. Times are expected to
// grow from call to call; going back takes a Seek.
bool VideoDecoder::DecodeTo(double seconds, double audioLead)
{
    State& s = *_s;
    _target = seconds;
    // Absorbs rounding, so that a picture computed at 0.0400000001 is shown when 0.04 is asked
    // for.
    constexpr double kSlack = 1e-6;
    bool changed = false;
    while (true) {
        while (!s.queued.empty() && s.queued.front().first <= seconds + kSlack) {
            // av_frame_move_ref does not release what the target holds, so the old picture is let
            // go first to avoid a leak.
            av_frame_unref(s.current);
            av_frame_move_ref(s.current, s.queued.front().second);
            av_frame_free(&s.queued.front().second);
            _frameTime = s.queued.front().first;
            s.queued.pop_front();
            _hasFrame = true;
            changed = true;
        }
        // Before the first picture (a clip starting late) the first one is shown.
        if (!_hasFrame && !s.queued.empty() && s.demuxDone) {
            // Nothing has been shown yet, so `current` is blank and needs no release before the
            // move.
            av_frame_move_ref(s.current, s.queued.front().second);
            av_frame_free(&s.queued.front().second);
            _frameTime = s.queued.front().first;
            s.queued.pop_front();
            _hasFrame = changed = true;
        }
        // An empty queue means that the next picture is unknown and might be due as well. Reading
        // goes on until one later than `seconds` waits in the queue, which proves that the shown
        // one is right.
        const bool needPicture = s.queued.empty();
        const bool needSound = s.audio && s.audioDecodedTo < seconds + audioLead && s.queued.size() < kMaxQueuedFrames;
        if ((!needPicture && !needSound) || s.demuxDone) break;
        if (!ReadOne()) break;
    }
    if (s.demuxDone && s.queued.empty()) _finished = true;
    return changed;
}

// Places the demuxer at or before `seconds` and forgets what was decoded. The next DecodeTo then
// works forward from there, passing over earlier pictures. If the seek fails, it returns false
// before any decoder state is touched.
bool VideoDecoder::Seek(double seconds)
{
    State& s = *_s;
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, 0.0, _info.length);
    const double base = av_q2d(s.videoBase);
    // Stream stamps include the start offset that shown times leave out, so it is added back. With
    // a start of 0.5 s and a base of 1/1000, second 2 becomes stamp 2500.
    const auto stamp = int64_t(std::floor((seconds + s.videoStart) / base));
    int r = av_seek_frame(s.format, s.videoIndex, stamp, AVSEEK_FLAG_BACKWARD);
    if (r < 0) {
        const auto micro = int64_t((seconds + s.videoStart) * AV_TIME_BASE);
        // Second try, without tying the seek to the picture stream: -1 means times in AV_TIME_BASE
        // units, and the upper bound keeps the result from landing after the wanted place.
        r = avformat_seek_file(s.format, -1, INT64_MIN, micro, micro, 0);
    }
    if (r < 0) {
        Log::Warning("[Video] cannot seek to " + std::to_string(seconds) + " s (" + AvError(r) + ")");
        return false;
    }
    // The decoders still hold frames from the old place, which must not mix with packets from the
    // new one. Closing and reopening the converter drops its leftover samples for the same reason.
    avcodec_flush_buffers(s.video);
    if (s.audio) {
        avcodec_flush_buffers(s.audio);
        swr_close(s.resample);
        swr_init(s.resample);
    }
    for (auto& q : s.queued) av_frame_free(&q.second);
    s.queued.clear();
    s.lastFrameTime = -1;
    s.demuxDone = false;
    s.audioDecodedTo = -1;
    _finished = false;
    _audio.clear();
    // Makes ReceiveAudio take its position from the next frame's timestamp again.
    _audioNext = -1;
    _audioFrom = int64_t(std::llround(seconds * kAudioRate));
    _audioStart = _audioFrom;
    _target = seconds;
    // The picture shown stays until one at the new place is decoded.
    return true;
}

// Writes the shown picture as RGBA into `texels`, which must have room for width times height.
// Returns false, for a null target too, when there is nothing to copy.
bool VideoDecoder::CopyFrame(Color32* texels) const
{
    const State& s = *_s;
    if (!_hasFrame || !texels || s.current->width != _info.width || s.current->height != _info.height) return false;
    const int w = _info.width;
    const int h = _info.height;
    // Makes a new converter only when the size or pixel format differs from the last call.
    s.scale = sws_getCachedContext(s.scale, w, h, AVPixelFormat(s.current->format), w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr);
    if (!s.scale) return false;
    // Texture rows go bottom up: write from the last row with a negative stride.
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(texels + size_t(h - 1) * size_t(w)), nullptr, nullptr, nullptr};
    // For a picture 4 wide and 3 high, writing starts at texel 8 and goes back 16 bytes a row, so
    // the top row ends up last in memory.
    int dstStride[4] = {-w * 4, 0, 0, 0};
    return sws_scale(s.scale, s.current->data, s.current->linesize, 0, h, dst, dstStride) == h;
}

// Throws away sound before the position `sample`, counted like _audioStart. With 300 samples held
// from 1000 on, dropping before 1100 leaves 200 starting at 1100. Dropping before 2000 empties the
// buffer and moves the start to 2000, past the 1300 where the data ended. An earlier position
// changes nothing.
void VideoDecoder::DropAudioBefore(int64_t sample)
{
    if (sample <= _audioStart) return;
    const int64_t drop = std::min<int64_t>(sample - _audioStart, int64_t(_audio.size() / kAudioChannels));
    _audio.erase(_audio.begin(), _audio.begin() + std::ptrdiff_t(drop * kAudioChannels));
    _audioStart += drop;
    if (_audio.empty()) _audioStart = std::max(_audioStart, sample);
}

} // namespace engine
