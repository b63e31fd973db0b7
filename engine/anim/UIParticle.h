#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

// Particle effects shown by the user interface: the particle systems on this object and below
// it, driven together, with a scale for drawing them in canvas units.
class UIParticle : public MonoBehaviour {
public:
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const;
    bool IsAlive() const;
    int ParticleCount() const;
    std::vector<ParticleSystem*> Systems() const;

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    const char* TypeName() const override { return "UIParticle"; }
    template <class V>
    void Fields(V& v)
    {
        v("scale", _scale);
    }

private:
    float _scale = 1;
};

} // namespace engine
