#pragma once

namespace engine {

// Registers the audio clip (a WAV or OGG file, catalog type "AudioClip", resources
// "<path>.wav" or "<path>.ogg") with AssetDecoders, so bundles, packed resources and asset
// delivery load clips. Safe to call again.
void RegisterAudioAssets();

} // namespace engine
