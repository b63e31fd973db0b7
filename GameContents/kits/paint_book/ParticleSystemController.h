#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace GameContents::PaintBook {

class ToolsManager;

// Tints a particle system of the drawing screen like the paint in use.
class ParticleSystemController : public engine::Behaviour {
public:
    std::vector<engine::Color> shineParticleColors;
    std::vector<engine::Color> patternParticleColors;
    engine::Ref<ToolsManager> toolsManager;
    // The colouring book's scrolling-list family reads its own tools manager.
    engine::Ref<ToolsManager> toolsManagerLong;
    engine::Ref<engine::ParticleSystem> particles;
    bool Long = false;

    template <class V>
    void Fields(V& v)
    {
        v("shineParticleColors", shineParticleColors)("patternParticleColors", patternParticleColors)(
            "toolsManager", toolsManager)("toolsManagerLong", toolsManagerLong)("particles", particles)("Long", Long);
    }

    void ChangeParticleColor();

protected:
    void Start() override;
};

// On the drawing surface: a press asks for the paint's tint; a stroke ending on the surface plays
// a sound and leaves a short effect where the finger lifted.
class DisplayParticles : public engine::Behaviour {
public:
    static constexpr float kEffectSeconds = 1.0f;

    const PaintBookProfile* profile = &OnePictureBook();

    engine::Vector3 mousePos;
    engine::Ref<engine::SceneObject> scriptedParticle;
    engine::Ref<engine::SceneObject> particle;
    engine::Ref<engine::Camera> cam;
    engine::AudioClipPtr particleSound;

    template <class V>
    void Fields(V& v)
    {
        v("scriptedParticle", scriptedParticle)("particle", particle)("cam", cam)("particleSound", particleSound);
    }

    void ButtonUp();

protected:
    void Start() override;
    void Update() override;

private:
    const engine::Camera* View() const;
    engine::Vector3 PointerInWorld() const;
};

} // namespace GameContents::PaintBook
