/*
 * Holds one global volume and pause and tells the mixer which listener is in use. Enabling a
 * listener registers it with AudioSystem, while disabling or destroying it withdraws it. The mixer
 * reads both globals every frame, and its destructor resets them.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Maths.h"

namespace engine {

namespace {
float g_volume = 1.0f;
bool g_pause = false;
} // namespace

namespace detail {
void ResetAudioListenerGlobals()
{
    g_volume = 1.0f;
    g_pause = false;
}
} // namespace detail

AudioListener::~AudioListener()
{
    if (!Engine::HasCurrent()) return;
    // The system holds a plain pointer, so it must let go here; SetListener ignores the call when
    // another listener is in use.
    if (auto* system = AudioSystem::Find()) system->SetListener(this, false);
}

float AudioListener::Volume() { return g_volume; }
void AudioListener::SetVolume(float volume) { g_volume = Maths::Clamp01(volume); }
bool AudioListener::Pause() { return g_pause; }
void AudioListener::SetPause(bool paused) { g_pause = paused; }

AudioListener* AudioListener::Active()
{
    if (!Engine::HasCurrent()) return nullptr;
    auto* system = AudioSystem::Find();
    return system ? system->Listener() : nullptr;
}

void AudioListener::OnEnable() { AudioSystem::Get().SetListener(this, true); }

void AudioListener::OnDisable()
{
    if (auto* system = AudioSystem::Find()) system->SetListener(this, false);
}

} // namespace engine
