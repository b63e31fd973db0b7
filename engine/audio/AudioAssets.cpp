/*
 * Gives AssetDecoders a function that turns WAV or OGG bytes into an AudioClip named after the
 * asset's base name, and that fills in the error text when decoding yields null.
 */
#include "engine/audio/AudioAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDecoders.h"

namespace engine {

void RegisterAudioAssets()
{
    AssetDecoders::Register<AudioClip>(
        "AudioClip", {".wav", ".ogg"},
        [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            auto clip = AudioClip::LoadFromMemory(source.BaseName(), bytes);
            if (!clip) error = "\"" + source.name + "\" is no WAV or OGG sound";
            return clip;
        });
}

} // namespace engine
