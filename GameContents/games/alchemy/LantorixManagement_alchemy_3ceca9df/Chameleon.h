/*
 * Declares the chameleon, its bugs, their spawner and the scene controller, and how they reach one
 * another. The spawner sits in the middle: bugs report taps to it, and it passes them to the
 * chameleon and the controller. Flyer, FlyerSpawner and TapBar hold the shared parts, and the
 * overrides here fill in this scene's steps. Two numbers run through the classes and must not be
 * mixed up: the colour id and the slot index.
 */
#pragma once
#include "GameContents/kits/lantorix_kit/CatchParts.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

namespace engine {
// Only pointers to it appear here, so the declaration is enough.
class TrackEntry;
}

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

// BugObject's base takes BugSpawner as a template argument, while BugSpawner's base takes
// BugObject; declaring the spawner first breaks that circle.
class BugSpawner;
class GameScController;

// The chameleon: strikes toward a slot, takes the eaten bug's colour and names it.
class ChamObject : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string idleAnimationName = "idle";
    // `colors` and `bugColor` are indexed by colour id and must keep the same order as
    // colorsAudio; `atackAnimations` is indexed by slot, one strike per place.
    std::vector<std::string> atackAnimations, colors, bugColor;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> colorsAudio;
    // True from Eat until the next completed animation, which brings the idle back.
    bool isEating = false;
    // The colour the chameleon wears now; it changes one second after a strike begins, not at the
    // tap.
    int lastEatId = 0;

    template <class V>
    void Fields(V& v)
    {
        // The visitor gets the fields under these exact strings, odd spelling included, so a
        // renamed member should keep its string. The running state, isEating and lastEatId, is
        // left out.
        v("_rigVisual", _rigVisual)("idleAnimationName", idleAnimationName)("atackAnimations", atackAnimations)(
            "colors", colors)("bugColor", bugColor)("_audioSource", _audioSource)("colorsAudio", colorsAudio);
    }

    void Eat(int id, int bugId);
    void SwitchToIdle(int id);
    engine::Routine ChangeColor(int id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntryComplete(engine::TrackEntry* entry);
    void Play(int track, const std::string& name, bool loop);
    // Holds the address of this object, so it has to be stopped before the object goes; OnDestroy
    // does that.
    LantorixKit::CatchParts::RigCompletions<ChamObject> _completions{this, &ChamObject::OnEntryComplete};
};

// One bug: flies to its waiting place, is tapped, flies out, and a new one comes to its slot.
class BugObject : public LantorixKit::CatchParts::Flyer<BugSpawner> {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string idleFlyAnimationName = "fly", idlewingsAnimationName = "wings", outAnimationName = "out";
    // One animation per colour id, looped on a track of its own beside the flight and the wings.
    std::vector<std::string> colors;
    // Seconds the tapped bug stays in place before it flies out.
    float delay = 0.3f;
    engine::AudioClipPtr bzzSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<BugSpawner> parent;
    // The colour id, set by Spawn; the slot is kept apart from it because refilled bugs get random
    // colours.
    int id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("idleFlyAnimationName", idleFlyAnimationName)(
            "idlewingsAnimationName", idlewingsAnimationName)("outAnimationName", outAnimationName)("colors", colors)(
            "delay", delay)("bzzSound", bzzSound)("audioSource", audioSource);
    }

    void Spawn(engine::GraphicRaycaster* raycaster, int colour, BugSpawner* spawner, engine::Transform* target,
               engine::Transform* end, int slot);
    engine::Routine MoveToEnd() override;

protected:
    void Tapped() override;
    void Arrived() override;
    void Refill() override;
    void Silence() override;

private:
    void Play(int track, const std::string& name, bool loop);
};

// Makes the bugs: the first one per slot in the slot's colour, every later one in a random colour.
class BugSpawner : public LantorixKit::CatchParts::FlyerSpawner<GameScController, BugObject> {
public:
    engine::Ref<ChamObject> _chamObject;
    engine::Ref<BugObject> bugBlueprint;
    // Waiting places by slot, to be kept in step with spawnPoints, whose length sets the number of
    // slots.
    std::vector<engine::Ref<engine::Transform>> bugsTarget;
    engine::Ref<engine::Transform> bugsParent;
    engine::AudioClipPtr eatSound;
    engine::Ref<engine::AudioSource> audioSource;
    // Not among the visited fields, so it keeps these five entries unless code changes it; a
    // random colour is then drawn with Range(0, 5).
    std::vector<int> colorsTemp{1, 2, 3, 4, 5};

    template <class V>
    void Fields(V& v)
    {
        // The base's fields are listed here by name as well, since no Fields of the base is
        // called.
        v("_chamObject", _chamObject)("_gameScController", _gameScController)("bugBlueprint", bugBlueprint)(
            "bugsTarget", bugsTarget)("spawnPoints", spawnPoints)("bugsParent", bugsParent)("delay", delay)(
            "eatSound", eatSound)("audioSource", audioSource)("_graphicRaycaster", _graphicRaycaster);
    }

    engine::Routine StartSpawn();
    // `i` is the slot, and with `randomize` false it is the first bug's colour too.
    void SpawnById(int i, bool randomize);
    void OnTap(int id, int bugId);
};

// The chameleon scene's controller: the task voice, the bar that twenty taps fill, the end.
class GameScController : public LantorixKit::CatchParts::TapBar {
public:
    // Twenty steps of 0.05 make 1, so ten taps stand at 0.5. Another value changes how many bugs
    // the game takes.
    static constexpr float kStep = 0.05f;

    engine::Ref<BugSpawner> _bugSpawner;
    engine::Ref<ChamObject> _chamObject;
    // The intro and end voices use the first source and the repeated task the second, so PlayRep's
    // playing test sees only an earlier repeat.
    engine::Ref<engine::AudioSource> _audioSource, _audioSource1;
    engine::AudioClipPtr introAudio, endAudio, repAudio;
    engine::Ref<LantorixKit::PointingHand> helper7;

    template <class V>
    void Fields(V& v)
    {
        v("_bugSpawner", _bugSpawner)("_chamObject", _chamObject)("_audioSource", _audioSource)(
            "_audioSource1", _audioSource1)("introAudio", introAudio)("endAudio", endAudio)("repAudio", repAudio)(
            "_slider", _slider)("sliderPoses", sliderPoses)("helper7", helper7);
    }

    void Eated();
    void PlayRep();
    int Eaten() const { return _eaten; }

protected:
    void Start() override;
    void OnDestroy() override;
    LantorixKit::PointingHand* Hand() const override { return helper7.Get(); }
    void StartSpawning() override;
    void Finish() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip, bool thenSlider, bool isNeedRep);
    engine::Routine PlayRepAudio();
    engine::Routine FinishGame();
    void Listen(bool on) { _repeat.Listen(on); }
    // Ties the repeat press to PlayRep for this object; it listens from Start until the end of the
    // game or the destruction.
    CountingKit::RepeatSubscription _repeat{this, &GameScController::PlayRep};
    // A plain tally for Eaten(); the code here doesn't use it to decide the end, which comes
    // through Finish.
    int _eaten = 0;
};

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
