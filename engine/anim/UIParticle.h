#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// Particle effects shown by the user interface: the particle systems on this object and below
// it, driven together. It is a graphic of its canvas: the renderer draws the systems at its
// place in hierarchy order (not with the world's cameras), clipped by the masks above, faded
// by canvas groups and tinted by its colour, with particle positions (relative to it) and
// sizes times Scale() in canvas units. Not a ray-cast target unless asked.
class UIParticle : public Graphic {
public:
    UIParticle() { _raycastTarget = false; }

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
        Graphic::Fields(v);
        v("scale", _scale);
    }

private:
    float _scale = 1;
};

} // namespace engine
