/*
 * Ties the asset kind "VideoClip" and its two extensions to VideoClip::FromMemory, so that bytes
 * it refuses give a null clip and an error naming the source.
 */
#include "engine/video/VideoAssets.h"

#include "engine/core/AssetDecoders.h"
#include "engine/video/VideoClip.h"

namespace engine {

void RegisterVideoAssets()
{
    AssetDecoders::Register<VideoClip>(
        "VideoClip", {".mp4", ".mkv"},
        [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            std::string why;
            auto clip = VideoClip::FromMemory(source.BaseName(), bytes, why);
            if (!clip) error = "\"" + source.name + "\" is no video clip: " + why;
            return clip;
        });
}

} // namespace engine
