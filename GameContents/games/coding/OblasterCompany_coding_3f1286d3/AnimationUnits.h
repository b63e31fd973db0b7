/*
 * Declares the animation units a drop controller can await in place of its built-in tweens. Each
 * unit derives from AnimationUnit, hands its tunable values to a visitor through a Fields template
 * that visits the base's fields first, and overrides the argument-free GetAnimation, which returns
 * a task to await. The skeleton unit also carries a RigboneState, and a table pairs the values of
 * that enum with their text names.
 */
#pragma once
#include "GameContents/kits/game_controller_base/AnimationUnit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

#include <any>
#include <span>
#include <vector>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

enum class RigboneState { idle, pose2_idle, idle_to_pose2, final };

// The parameter only selects the overload by type and its value is ignored. Sitting in the enum's
// own namespace, the function can be found by argument-dependent lookup.
inline std::span<const engine::EnumName> EnumNames(RigboneState)
{
    // Static storage keeps the returned span valid after the call. Nothing ties the table to the
    // enum, so a new state needs its own row here.
    static constexpr engine::EnumName names[] = {{RigboneState::idle, "idle"},
                                                 {RigboneState::pose2_idle, "pose2_idle"},
                                                 {RigboneState::idle_to_pose2, "idle_to_pose2"},
                                                 {RigboneState::final, "final"}};
    return names;
}
const char* StateName(RigboneState state);

using GameControllerKit::AnimationUnit;
using GameControllerKit::IAnimationUnit;

// Shows and hides its object by turns: 3 units down into view, then back up.
class MoveAnimationUnit : public AnimationUnit {
public:
    engine::Ref<engine::Transform> moveTransform;
    float duration = 1.0f;
    engine::Ease ease = engine::Ease::InOutBack;
    // Left out of Fields, so a visitor neither reads nor writes it, and a new unit starts with
    // false.
    bool _show = false;

    template <class V>
    void Fields(V& v)
    {
        AnimationUnit::Fields(v);
        v("moveTransform", moveTransform)("duration", duration)("ease", ease);
    }

    using AnimationUnit::GetAnimation;
    // Declaring this overload alone would hide the base's others; the using line above keeps them
    // callable on this type, including the one that takes a vector of arguments.
    engine::Task<> GetAnimation() override;

protected:
    void Awake() override;
};

// Blinks a sprite between two fades and lets it vanish.
class PulseWithFadeAnimationUnit : public AnimationUnit {
public:
    engine::Ref<engine::SpriteRenderer> hideSpriteRenderer;
    int pulseCount = 6;
    float duration = 3.0f;
    float minFade = 0.2f;
    float maxFade = 0.8f;

    template <class V>
    void Fields(V& v)
    {
        AnimationUnit::Fields(v);
        v("hideSpriteRenderer", hideSpriteRenderer)("pulseCount", pulseCount)("duration", duration)("minFade", minFade)(
            "maxFade", maxFade);
    }

    // Taken by value and moved into the inherited animationAudio, so a caller that passes a copy
    // keeps its own handle.
    void SetAudioClip(engine::AudioClipPtr clip) { animationAudio = std::move(clip); }
    using AnimationUnit::GetAnimation;
    engine::Task<> GetAnimation() override;
};

// Grows its object in from nothing.
class ScaleInAnimationUnit : public AnimationUnit {
public:
    engine::Ref<engine::Transform> scaleTransform;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::OutBack;

    template <class V>
    void Fields(V& v)
    {
        AnimationUnit::Fields(v);
        v("scaleTransform", scaleTransform)("duration", duration)("ease", ease);
    }

    using AnimationUnit::GetAnimation;
    engine::Task<> GetAnimation() override;

protected:
    void Awake() override;
};

// A skeleton that drives in along the first waypoints of its path and idles (pose2_idle), or
// turns and drives off along the rest of it (idle_to_pose2); the state names its animation.
class RigboneAnimationUnit : public AnimationUnit {
public:
    RigboneState state = RigboneState::idle;
    engine::AudioClipPtr appearSound, moveSound;
    engine::Ref<engine::SkeletonAnimation> rigbone;
    engine::Ref<engine::TweenPath> rigbonePath;

    template <class V>
    void Fields(V& v)
    {
        AnimationUnit::Fields(v);
        // The state is visited like the sounds and references, so one class can serve for either
        // drive, depending on the data it is given.
        v("state", state)("appearSound", appearSound)("moveSound", moveSound)("rigbone", rigbone)("rigbonePath",
                                                                                                  rigbonePath);
    }

    using AnimationUnit::GetAnimation;
    engine::Task<> GetAnimation() override;

private:
    void Play(bool loop);
    engine::Task<> DriveOff();
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
