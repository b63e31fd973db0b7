#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <vector>

// The bee and flowers toy: a tapped flower draws the bee to it and vanishes with a sound; a drag
// on the play area makes the bee trail the finger; clouds drift by.
namespace GameContents::QuenCompany_tap_86df2bc6::Endless20 {

class Bee : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> bee;
    float time = 0.5f;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr beeAttack;

    template <class V>
    void Fields(V& v)
    {
        v("bee", bee)("time", time)("_audioSource", _audioSource)("beeAttack", beeAttack);
    }

    // Turns toward the point (left, right, up, down) and flies there in `time`.
    void BeeAttack(engine::Vector3 input);
    void DelayedMove(engine::Vector2 pos);
    // 0.1 s later the bee stands at the point at once.
    engine::Routine DelayedMoveCotask(engine::Vector2 pos);

protected:
    void Start() override;
};

// Receives the drags on the play area.
class TracerMove : public engine::Behaviour, public engine::IDragHandler {
public:
    engine::Ref<Bee> _bee;

    template <class V>
    void Fields(V& v)
    {
        v("_bee", _bee);
    }

    void OnDrag(engine::PointerEventData& eventData) override;
};

// Drifts along its own x axis at 0.8 units a second.
class Cloud : public engine::Behaviour {
protected:
    void Update() override;
};

// A cloud that drifts into it starts over on the left.
class CloudBoulder : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    static constexpr float kStartOver = -13.2f;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A kind of flower; nothing reads it.
struct FlowerType {
    std::shared_ptr<engine::Sprite> sprite;
    template <class V>
    void Fields(V& v)
    {
        v("sprite", sprite);
    }
};

} // namespace GameContents::QuenCompany_tap_86df2bc6::Endless20

namespace GameContents::QuenCompany_tap_86df2bc6::VoiceOverRelated {

// A flower the bee flies to when it is pressed; it vanishes 0.18 s later.
class Flower : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    // Flowers below this world height take one press only.
    static constexpr float kLowLine = -4.43f;

    engine::Ref<Endless20::Bee> dee;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> dinkSounds;
    float time = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("dinkSounds", dinkSounds)("time", time)("spriteRenderer", spriteRenderer);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace GameContents::QuenCompany_tap_86df2bc6::VoiceOverRelated
