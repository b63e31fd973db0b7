#pragma once
#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "GameContents/kits/tappable_kit/RepeatVoice.h"
#include "GameContents/kits/tappable_kit/RoutineEvent.h"
#include "GameContents/kits/tappable_kit/TappableFactory.h"
#include "GameContents/kits/tappable_kit/Tappable.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_30 {

class Pumpkin;

// A candy on its place: a tap sends it hopping to the pumpkin's mouth and on to where the
// pumpkin puts it.
class Candy : public TappableKit::Tappable {
public:
    static constexpr float kHopSpeed = 1000.0f;
    static constexpr float kArrival = 0.5f;

    engine::Event<Candy*> OnCandyFree;                 // arrived where it was sent
    TappableKit::RoutineEvent<Candy*> OnAddCandy;      // hands the tapped candy to a pumpkin
    engine::Event<> OnCandyTap;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animation> anim;
    engine::AnimationClipPtr showClip;
    engine::AudioClipPtr showSound;
    engine::AnimationClipPtr hideClip; // held, never played
    engine::AudioClipPtr jumpSound;
    TappableKit::EditorCurve curve;
    engine::Ref<engine::Canvas> canvas;
    int id = 0;

    template <class V>
    void Fields(V& v)
    {
        Tappable::Fields(v);
        v("image", image)("anim", anim)("showClip", showClip)("showSound", showSound)("hideClip", hideClip)(
            "jumpSound", jumpSound)("curve", curve);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    engine::Routine Show() override;
    engine::Routine Pop() override;
    engine::Routine Hide() override;
    engine::Routine GoTo(engine::Vector3 jarPos, engine::Vector3 finalPos);
    engine::Routine Explode(engine::Vector2 direction);

private:
    float Scale();
};

// A pumpkin that eats sixteen candies: it grows at the 5th and the 10th, keeps the 13th to 16th
// on top, and bursts at the 16th.
class Pumpkin : public engine::Behaviour {
public:
    static constexpr int kGrowMid = 5;
    static constexpr int kGrowBig = 10;
    static constexpr int kFirstOnTop = 13;
    static constexpr int kFull = 16;

    TappableKit::RoutineEvent<> OnPumpkinExplode;
    engine::Event<> isFull;
    engine::Ref<engine::Animation> anim, animHat;
    engine::AnimationClipPtr appearAnim, disappearAnim, explodeAnim;
    engine::Ref<engine::SkeletonGraphic> hat, body;
    engine::AudioClipPtr appear, grow, blow;
    std::vector<engine::AudioClipPtr> count;
    engine::Ref<engine::Transform> jar;
    std::vector<engine::Ref<engine::Transform>> candysPos;
    engine::Ref<TappableKit::HintCursor> cursor;
    bool busy = false;
    int currentState = 0;
    int currentCandys = 0;

    template <class V>
    void Fields(V& v)
    {
        v("anim", anim)("animHat", animHat)("appearAnim", appearAnim)("disappearAnim", disappearAnim)("explodeAnim", explodeAnim)(
            "hat", hat)("body", body)("appear", appear)("grow", grow)("blow", blow)("count", count)("jar", jar)(
            "candysPos", candysPos)("cursor", cursor);
    }

    engine::Routine AddCandy(Candy* candy);
    engine::Routine Appear();
    engine::Routine GrowMid();
    engine::Routine GrowBig();
    engine::Routine Explode();

protected:
    void Start() override;

private:
    // The candy's flight and what follows its arrival: hidden inside, or kept on a top place.
    engine::Routine Feed(engine::Ref<Candy> candy, int n);
    void SetBoth(const std::string& animation, bool loop);
    engine::Routine Grow(const char* animation, const char* idle, int state);
};

// The pumpkins, taking turns.
class PumpkinFactory : public engine::Behaviour {
public:
    engine::Event<> OnPumpkinBusy;                 // nothing listens
    TappableKit::RoutineEvent<> OnPumpkinRelease;
    std::vector<engine::Ref<Pumpkin>> pumpkins;
    int currentPumpkin = 0;

    template <class V>
    void Fields(V& v)
    {
        v("pumpkins", pumpkins);
    }

    Pumpkin* GetPumpkin() const;
    engine::Routine StartPumpking();
    engine::Routine PumpkinExplode();
    void Pause() { OnPumpkinBusy.Raise(); }

protected:
    void Start() override;
    void OnDestroy() override;
};

// Lays the candies of a cycle out on their places, one per template, and fills a freed place
// with the next.
class CandysFactory : public TappableKit::TappableFactory {
public:
    static constexpr float kLayOutEvery = 0.2f;

    std::vector<engine::Ref<engine::SceneObject>> candysBlueprints;
    std::vector<engine::Ref<engine::Transform>> positions;
    engine::Ref<PumpkinFactory> pumpkinFactory;
    engine::Ref<engine::Transform> target; // held, never used
    std::vector<engine::Ref<Candy>> usedCandys;
    std::vector<engine::Ref<Candy>> screenCandys;
    int currentCandy = 0;

    template <class V>
    void Fields(V& v)
    {
        TappableFactory::Fields(v);
        v("candysBlueprints", candysBlueprints)("positions", positions)("pumpkinFactory", pumpkinFactory)("target", target);
    }

    engine::Routine Spawn() override;
    void AddCandy(Candy* candy);

protected:
    void Start() override;

private:
    // The candy for template `currentCandy`: reused once every template has been eaten, else new.
    Candy* TakeCandy();
    void PutOnPlace(Candy* candy, int place, Pumpkin* pumpkin);
    void PointAtLast();
    // How many places a cycle can fill: every place while there are templates for them.
    size_t Places() const;
};

// The candies game: pumpkins come in turn and are fed until `maxPumpkins` have burst.
class GameMng : public engine::Behaviour, public TappableKit::RepeatVoiced {
public:
    engine::AudioClipPtr intro;
    engine::Ref<PumpkinFactory> pumpkinFactory;
    engine::Ref<CandysFactory> candysFactory;
    int maxPumpkins = 0;
    int currPumpkin = 0;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("pumpkinFactory", pumpkinFactory)("candysFactory", candysFactory)("maxPumpkins", maxPumpkins)(
            "currPumpkin", currPumpkin);
    }

    GameMng();
    engine::Routine PumpkinDone();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_30
