/*
 * Makes a clip by opening a decoder over its bytes and keeping what that found out, under limits
 * held in one value for the whole process.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Log.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

VideoLimits& CurrentLimits()
{
    static VideoLimits limits;
    return limits;
}

} // namespace

VideoLimits VideoClip::Limits() { return CurrentLimits(); }
void VideoClip::SetLimits(const VideoLimits& limits) { CurrentLimits() = limits; }

std::shared_ptr<VideoClip> VideoClip::FromMemory(std::string name, std::vector<uint8_t> bytes, std::string& error)
{
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    // Opened only to check the clip and read its details: the decoder goes at return, the shared
    // bytes stay.
    auto decoder = VideoDecoder::Open(shared, CurrentLimits(), error);
    if (!decoder) {
        Log::Warning("[Video] \"" + name + "\" is refused: " + error);
        return nullptr;
    }
    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->_name = std::move(name);
    clip->_bytes = std::move(shared);
    clip->_info = decoder->GetInfo();
    return clip;
}

} // namespace engine
