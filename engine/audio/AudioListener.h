#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Where positioned sounds are heard from (the last enabled listener), and the global volume
// and pause of everything that plays.
class AudioListener : public Behaviour {
public:
    ~AudioListener() override;

    static float Volume();
    static void SetVolume(float volume);
    // While paused, sources do not advance (except those that ignore the listener's pause).
    static bool Pause();
    static void SetPause(bool paused);
    // The listener in use, or null.
    static AudioListener* Active();

    const char* TypeName() const override { return "AudioListener"; }
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
