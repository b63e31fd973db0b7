#pragma once
#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "GameContents/kits/tappable_kit/HintCursor.h"
#include "GameContents/kits/tappable_kit/RoutineEvent.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace GameContents::TappableKit {

// What a fishing game with a score hears from its fisher.
class IFishingGame {
public:
    virtual ~IFishingGame() = default;
    // A catch has begun: the idle hint goes.
    virtual void CatchBegins() = 0;
    // A fish has landed in the bucket.
    virtual void AddPoints() = 0;
};

// How one pond differs from the endless one: where the fish turn and what they aim at, how fast
// they swim, and who hears the taps and the catches. The default is the endless pond.
struct FishingForm {
    // The turning lines are the x of the factory's `maxTransform` and `minTransform` (else the
    // edges of its rectangle).
    bool boundsFromTransforms = false;
    // A fish aims this far past the line it heads for.
    float aimPast = 0;
    // With a range, a fish draws a whole speed from minSpeed to maxSpeed - 1 when it is made and at
    // every turn.
    int minSpeed = 0, maxSpeed = 0;
    // The factory's `hintChecker` is the game's idle hand, a component of another kit: every fish
    // tap restarts its idle time through `resetHand`, and the factory keeps it on one of the
    // scene's fish every frame.
    bool handFollowsFish = false;
    std::function<void(engine::Behaviour* hand)> resetHand;
    // The fisher tells its `_gameMng` (an IFishingGame) when a catch begins and when it has landed.
    bool tellsGame = false;

    bool DrawsSpeed() const { return maxSpeed > minSpeed; }

    // The endless pond.
    static FishingForm Pond() { return {}; }
    // The pond with a score bar: lines from two transforms, aims 1000 past them, speeds 100 to
    // 169, the hand on a fish and the game told of every catch.
    static FishingForm Bar();
};

// The play area's hint: a touch on it (outside the fish) or a tap on a fish counts afresh.
class HintChecker : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<HintCursor> cursor;

    template <class V>
    void Fields(V& v)
    {
        v("cursor", cursor);
    }

    void OnPointerDown(engine::PointerEventData&) override { ResetCursor(); }
    // The hint points at the checker and starts counting.
    void StartHintCheck();
    void ResetCursor();
};

// A fish that swims to and fro between two turning lines until it is tapped and caught.
class Fish : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    FishingForm form;
    RoutineEvent<Fish*> OnHooked; // tapped: catch it
    engine::Event<> OnFishTap;

    engine::Ref<engine::SkeletonGraphic> skeleton;
    EditorCurve curve;
    engine::Ref<engine::Animation> anim;
    engine::AnimationClipPtr appear, disappear;
    engine::Ref<engine::Transform> jump;
    bool moving = true;
    float speed = 166.0f;
    float jumpTime = 0.4f;
    float maxX = 0, minX = 0, maxY = 0;
    engine::Vector3 dir;
    engine::Vector2 bucket;

    template <class V>
    void Fields(V& v)
    {
        v("skeleton", skeleton)("curve", curve)("anim", anim)("appear", appear)("disappear", disappear)("jump", jump)(
            "moving", moving)("speed", speed)("jumpTime", jumpTime)("maxX", maxX)("minX", minX)("maxY", maxY);
    }

    void Reset();
    void SetBounds(float max, float min)
    {
        maxX = max;
        minX = min;
    }
    void SetBucket(engine::Vector2 point) { bucket = point; }
    // Faces right (0° about the vertical axis) when `left` is set, else turns to 180°; a form with
    // a speed range draws a new speed.
    void FlipLeft(bool left);
    bool Turned() const;
    engine::Routine Catch();
    engine::Routine JumpBuscket();

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DrawSpeed();
};

// The fisher: a tapped fish is aimed at, the line shoots out and pulls it in, and it jumps into
// the bucket; one catch at a time.
class Fisher : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float kAimEpsilon = 0.00001f;

    FishingForm form;
    RoutineEvent<Fish*> OnCatched;
    engine::Ref<engine::SkeletonGraphic> skeleton;
    engine::Ref<engine::RectTransform> rod;
    engine::Ref<engine::RectTransform> hook;
    engine::AudioClipPtr tapSound, catchSound;
    engine::Ref<engine::ParticleSystem> splashParticles;
    engine::Vector3 rodAngle, hookAngle, rodSize, hookPos;
    float moveDur = 0.7f;
    engine::Ref<engine::RectTransform> canvas;
    bool busy = true;
    bool animated = false;
    engine::Ref<engine::Behaviour> _gameMng; // an IFishingGame, in the forms that tell it

    template <class V>
    void Fields(V& v)
    {
        v("skeleton", skeleton)("rod", rod)("hook", hook)("tapSound", tapSound)("catchSound", catchSound)(
            "splashParticles", splashParticles)("moveDur", moveDur);
        if (form.tellsGame) v("canvas", canvas)("_gameMng", _gameMng);
    }

    void StartFishing() { busy = false; }
    engine::Routine CatchFish(Fish* fish);
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    IFishingGame* Game() const;
    // Plays `animation` once on the fisher and waits for its end (at once without it).
    engine::Routine PlayOnce(const std::string& animation);
    void Loop(const std::string& animation);
};

// The fish of the pond: the ones in the scene at start are also the templates of new fish; each
// catch brings one fish in at a spawn area.
class FishFactory : public engine::Behaviour {
public:
    FishingForm form;
    engine::Ref<Fisher> rod;
    engine::Ref<HintChecker> hintChecker;
    engine::Ref<engine::Transform> bucket;
    std::vector<engine::Ref<Fish>> fishes;
    std::vector<engine::Ref<engine::RectTransform>> spawns;
    std::vector<engine::Ref<Fish>> freefishes;
    engine::Ref<engine::RectTransform> rect;
    // The forms with lines from two transforms, and with the hand on a fish.
    engine::Ref<engine::Transform> maxTransform, minTransform;
    engine::Ref<engine::Behaviour> hand;
    engine::Ref<Fish> currentHelperFish;

    template <class V>
    void Fields(V& v)
    {
        v("rod", rod);
        if (form.handFollowsFish) v("hintChecker", hand);
        else v("hintChecker", hintChecker);
        v("bucket", bucket)("fishes", fishes)("spawns", spawns);
        if (form.boundsFromTransforms) v("maxTransform", maxTransform)("minTransform", minTransform);
        v("rect", rect);
    }

    engine::Routine ReplaceFish(Fish* fish);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Prepare(Fish* fish);
    void HandTapped();
    // The fish the hand follows: one of the scene's own, at even chance.
    void PickHelperFish();
};

} // namespace GameContents::TappableKit
