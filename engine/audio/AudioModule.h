#pragma once

namespace engine {

class Registry;

// Names the audio component types for scene documents ("AudioSource", "AudioListener").
void RegisterAudio(Registry& registry);

} // namespace engine
