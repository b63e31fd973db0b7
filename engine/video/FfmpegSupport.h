#pragma once
// What the decoder and the writer share on FFmpeg: error texts and seeks within bytes in memory.
extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine::detail {

inline std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// An AVIOContext seek over `total` bytes held in memory: the new position, the size for
// AVSEEK_SIZE, or an error for a place before the start (or past the end unless `mayGrow`).
inline int64_t SeekInMemory(int64_t& position, int64_t total, int64_t offset, int whence, bool mayGrow)
{
    if (whence & AVSEEK_SIZE) return total;
    whence &= ~AVSEEK_FORCE;
    int64_t base = 0;
    if (whence == SEEK_CUR) base = position;
    else if (whence == SEEK_END) base = total;
    else if (whence != SEEK_SET) return AVERROR(EINVAL);
    if (offset > INT64_MAX / 4 || offset < -(INT64_MAX / 4)) return AVERROR(EINVAL);
    const int64_t target = base + offset;
    if (target < 0 || (!mayGrow && target > total)) return AVERROR(EINVAL);
    position = target;
    return target;
}

} // namespace engine::detail
