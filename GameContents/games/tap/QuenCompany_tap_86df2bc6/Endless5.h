#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace engine {
class TrackEntry;
struct SkeletonEvent;
} // namespace engine

// The chameleon and bees toy: bees hover around the chameleon; a tapped bee is eaten, the
// chameleon takes its colour and a voice names it, and the bee comes back in a new colour.
namespace GameContents::QuenCompany_tap_86df2bc6::Endless5 {

class BeeAnimation;
class Chameleon;

// The bees' entry and return, and the choice of the bee whose hand hints next.
class FlyDropIn : public engine::Behaviour, public LantorixKit::IHintRetarget {
public:
    std::vector<engine::Ref<engine::SceneObject>> bees;
    std::vector<engine::Ref<engine::Transform>> slot;
    std::vector<std::string> animName;
    float time = 1;

    template <class V>
    void Fields(V& v)
    {
        v("bees", bees)("slot", slot)("animName", animName)("time", time);
    }

    // The last one made in this scene.
    static engine::Ref<FlyDropIn>& Instance();

    void PlayRandomHelper() override;
    void ResetHelper() override;
    // Bee number `index` (its place in `bees` plus 1) flies back to its slot in a new colour.
    void DropBee(int index);
    // The bees the scene's lists can carry: as many as have a slot and a colour name.
    int BeeCount() const { return _count; }
    bool Entered() const { return _entered; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Entry();
    BeeAnimation* BeeAt(int i) const;
    int _count = 0;
    bool _entered = false;
};

// One bee: its tracks, its buzz, and its tap.
class BeeAnimation : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<Chameleon> chameleon;
    engine::Ref<engine::SkeletonGraphic> bee;
    engine::Ref<engine::AudioSource> source;
    std::vector<engine::AudioClipPtr> audioClip;
    engine::Ref<engine::Transform> spawnPoint;
    int index = 0;
    std::string nameAnimation;
    bool isQuicked = false;
    engine::Ref<LantorixKit::BeeEndlessHelper> EndlessHelper;
    engine::Ref<FlyDropIn> _flyDropIn;

    template <class V>
    void Fields(V& v)
    {
        v("chameleon", chameleon)("bee", bee)("source", source)("audioClip", audioClip)("spawnPoint", spawnPoint)(
            "index", index)("EndlessHelper", EndlessHelper)("_flyDropIn", _flyDropIn);
    }

    void PlayEventTrack(int track, const std::string& animationName, bool loop);
    void Play(int clip, bool loop);
    // The bee's 2D collider, which lets presses reach it.
    void SetTappable(bool on);
    bool Tappable() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::Routine Caught();
};

// The chameleon: attacks the tapped bee, and at its animation's "end" event takes the bee's
// colour and names it.
class Chameleon : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> chameleon;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _audioClip;
    std::vector<std::string> beeColours, chamColours;
    engine::Ref<engine::SceneObject> player;
    std::vector<engine::AudioClipPtr> sayColors;
    engine::Ref<FlyDropIn> _flyDropIn;
    std::string nameAnimation;
    int _index = 0;
    bool tutorialIsPlaying = false;
    float timer = 0;

    template <class V>
    void Fields(V& v)
    {
        v("chameleon", chameleon)("_audioSource", _audioSource)("_audioClip", _audioClip)("beeColours", beeColours)(
            "chamColours", chamColours)("player", player)("sayColors", sayColors)("_flyDropIn", _flyDropIn);
    }

    void ChameleonAttack(int index, const std::string& name);
    void PlaySound(engine::TrackEntry* entry, const engine::SkeletonEvent& e);
    void AnimationColor(const std::string& name);
    void ShowHint() {}
    void HideHint() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

// The task voice at the start and on the repetition press.
class MenuManager : public engine::Behaviour {
public:
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("clip", clip);
    }

    void RepetitionButtonHandler();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CountingKit::RepeatSubscription _repeat{this, &MenuManager::RepetitionButtonHandler};
};

} // namespace GameContents::QuenCompany_tap_86df2bc6::Endless5
