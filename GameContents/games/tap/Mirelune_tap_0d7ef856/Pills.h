/*
 * Declares a game in which pills of two shapes fall and are tapped into matching jars. The factory
 * pairs a pill with a jar by comparing their PillType, passes the jar's position and waypoint
 * through SetJar, and sets the pill falling. The pill reports back through its events: OnPillFree
 * returns it to the factory's queue, OnPillTap resets the hint cursor.
 */
#pragma once
#include "GameContents/kits/tappable_kit/TappableFactory.h"
#include "GameContents/kits/tappable_kit/Tappable.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <deque>
#include <span>
#include <vector>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_57 {

enum class PillType { Round, Long };
// Kept by hand beside the enum: a new shape needs an entry here too.
inline std::span<const engine::EnumName> EnumNames(PillType)
{
    static constexpr engine::EnumName names[] = {{PillType::Round, "Round"}, {PillType::Long, "Long"}};
    return names;
}

// A jar that takes the pills of one shape.
class Jar : public engine::Behaviour {
public:
    PillType pillType = PillType::Round;

    template <class V>
    void Fields(V& v)
    {
        v("pillType", pillType);
    }
    PillType GetPillType() const { return pillType; }
};

// A falling pill: a tap shrinks it, hops it over its jar's waypoint and drops it in.
class Pill : public TappableKit::Tappable {
public:
    static constexpr float kHopSpeed = 1500.0f;
    static constexpr float kHopHeight = 10.0f;
    static constexpr float kDropTime = 0.5f;
    static constexpr float kHideWait = 0.5f;

    // Raised once a showing is over, after the drop into the jar or the wait that follows hiding.
    engine::Event<Pill*> OnPillFree;
    engine::Event<> OnPillTap;

    PillType pillType = PillType::Round;
    engine::Ref<engine::Animation> anim;
    engine::AnimationClipPtr showClip;
    engine::AnimationClipPtr hideClip;
    engine::AnimationClipPtr smallerClip;
    engine::AudioClipPtr jumpSound;
    // Read from 0 to about 1 over the hop; its value times kHopHeight and the canvas scale lifts
    // the pill.
    TappableKit::EditorCurve curve;
    // Units per second before the canvas scale is applied.
    float speed = 0;
    // This and the waypoint are world positions, set through SetJar at each drop and not listed in
    // Fields.
    engine::Vector2 jarPos;
    engine::Vector2 waypoint;
    engine::Ref<engine::RectTransform> rect;
    // Separate from isActive: a hiding pill no longer takes taps but still moves.
    bool moving = false;
    engine::Ref<engine::Canvas> canvas;

    template <class V>
    void Fields(V& v)
    {
        Tappable::Fields(v);
        v("pillType", pillType)("anim", anim)("showClip", showClip)("hideClip", hideClip)("smallerClip", smallerClip)(
            "jumpSound", jumpSound)("curve", curve)("speed", speed);
    }

    PillType GetPillType() const { return pillType; }
    void SetJar(engine::Vector2 jar, engine::Vector2 point)
    {
        jarPos = jar;
        waypoint = point;
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    engine::Routine Show() override;
    engine::Routine Pop() override;
    engine::Routine Hide() override;

protected:
    void Update() override;

private:
    float Scale() const;
};

// Drops a pill from a random place along the top of the play area every second; a pill that is
// done is reused only while six or more wait.
class PillsFactory : public TappableKit::TappableFactory {
public:
    static constexpr size_t kReuseFrom = 6;
    static constexpr float kSpawnEvery = 1.0f;

    std::vector<engine::Ref<engine::SceneObject>> pillsBlueprint;
    std::vector<engine::Ref<Jar>> jars;
    // Matched to jars by index: waypoints[2] belongs to jars[2], and a missing one counts as (0,
    // 0).
    std::vector<engine::Ref<engine::Transform>> waypoints;
    float pillTimer = 15.0f;
    engine::Ref<engine::Transform> hintPos;
    // Oldest at the front, so pills come back in the order they were freed.
    std::deque<engine::Ref<Pill>> freePills;

    template <class V>
    void Fields(V& v)
    {
        TappableFactory::Fields(v);
        v("pillsBlueprint", pillsBlueprint)("jars", jars)("waypoints", waypoints)("pillTimer", pillTimer)("hintPos", hintPos);
    }

    engine::Routine Spawn() override;
    void AddPill(Pill* pill) { freePills.push_back(pill); }

    // Every pill made so far.
    const std::vector<engine::Ref<Pill>>& Made() const { return _made; }

protected:
    void Start() override;

private:
    Pill* NextPill();
    std::vector<engine::Ref<Pill>> _made;
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_57
