/*
 * Declares the three components of the sort game and how they refer to one another. The scenario
 * passes itself to its spawners, they pass it on to each picture through Init, and a picture
 * reports back by raising the scenario's onPut. Members listed in a Fields method are open to its
 * visitor; the others are filled in while the game runs.
 */
#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <functional>
#include <vector>

namespace GameContents::LantorixManagement_tap_baa046fe {

using HelperTap6 = LantorixKit::HelperTap6;
// Pictures and spawners hold a Ref to the scenario, which in turn holds its spawners, so the name
// has to be known before its definition.
class SortGameScenario;

// One falling picture of one of two kinds: tapped, it says its name and drops into its kind's
// container; untapped, it falls out and is removed.
class SortElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;
    // Runs parallel to `audioclips`: `id` indexes both lists. Sprites of the first kind must stand
    // at the front, because the kind is told from the index alone.
    std::vector<std::shared_ptr<engine::Sprite>> groupSprites;
    // The number of leading sprites that belong to the first kind. At 4, ids 0 to 3 go left and
    // the rest go right; at 0 every picture goes right.
    int determinate = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> audioclips;
    engine::AudioClipPtr popSound;
    engine::Ref<engine::Transform> target, leftSideUp, rightSideUp, parentBehind;
    // Plain positions, since the spawner works out a separate resting place for each picture.
    engine::Vector3 leftSideDown, rightSideDown;
    bool isFirstGroupElmnt = false;
    int id = 0;
    // Seconds for the whole fall whatever its height, so a higher spawn point means a faster
    // picture.
    float duration = 4.0f;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<SortGameScenario> sortGameScenario;

    template <class V>
    void Fields(V& v)
    {
        v("img", img)("groupSprites", groupSprites)("determinate", determinate)("_audioSource", _audioSource)(
            "audioclips", audioclips)("popSound", popSound)("duration", duration)("_canvasGroup", _canvasGroup);
    }

    void Init(engine::Transform* fallTarget, engine::Transform* behind, engine::Transform* leftUp,
              engine::Transform* rightUp, engine::Vector3 leftDown, engine::Vector3 rightDown, SortGameScenario* scenario);
    void MoveTo();
    // The tap.
    void PressObject();
    bool Tapped() const { return _tapped; }

private:
    // Kept so that a tap can stop the fall.
    engine::Tween _fall;
    // Set by the first tap and never cleared, so a picture scores at most once.
    bool _tapped = false;
};

// Makes pictures at random spawn points, one every `delay` seconds while it may.
class SortSpawner : public engine::Behaviour, public LantorixKit::ILastSpawned {
public:
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    engine::Ref<SortElmnt> spawnerElmnt;
    // Falling pictures are made with the first parent, which StopSpawn fades and hides; a tapped
    // picture moves under the second before it drops.
    engine::Ref<engine::Transform> elmntsParent, elmntsParentBehind;
    float delay = 1.5f;
    engine::Ref<engine::Transform> targetPos;
    // The lower places are read when a picture is made and the upper ones when it is tapped, so
    // moving a container in between affects only the upper place.
    engine::Ref<engine::Transform> bagTransformDown, boxTransformDown, bagTransformUp, boxTransformUp;
    bool canSpawn = false;
    engine::Ref<SortGameScenario> scenario;
    // LastSpawned reads this through the Ref, as the picture may have been removed since it was
    // made.
    engine::Ref<engine::Transform> lastPos;

    template <class V>
    void Fields(V& v)
    {
        v("spawnPoints", spawnPoints)("spawnerElmnt", spawnerElmnt)("elmntsParent", elmntsParent)(
            "elmntsParentBehind", elmntsParentBehind)("delay", delay)("targetPos", targetPos)(
            "bagTransformDown", bagTransformDown)("boxTransformDown", boxTransformDown)("bagTransformUp", bagTransformUp)(
            "boxTransformUp", boxTransformUp);
    }

    engine::Transform* LastSpawned() const override { return lastPos.Get(); }

    void StartSpawn(SortGameScenario* sortGameScenario);
    engine::Routine StartSpawnElmnts();
    void StopSpawn();
    int Spawned() const { return _spawned; }

private:
    void Spawn();
    int _spawned = 0;
};

// The sort game: the intro, two spawners of falling pictures, a bar that every picture put into
// its container fills by 0.05, and the outro once it is full.
class SortGameScenario : public engine::Behaviour {
public:
    // A bar that runs from 0 to 1 is full after twenty pictures, as 20 * 0.05 = 1.
    static constexpr float kStep = 0.05f;

    // In order: intro and outro, the repeated instruction, and the picture names. Cutting off a
    // name therefore leaves the other two voices alone.
    engine::Ref<engine::AudioSource> _audioSource, _audioSource1, fruitSource;
    engine::AudioClipPtr _introAudio, _outroAudio, repAudio;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<SortSpawner> _sortSpawner, _sortSpawner1;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Transform> sliderUp, sliderDown;
    // Stays true once the ending begins; it keeps FinishGame from running again and tells the
    // replay that the game is over.
    bool isFinish = false;
    engine::Ref<HelperTap6> _helper;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("_audioSource1", _audioSource1)("fruitSource", fruitSource)(
            "_introAudio", _introAudio)("_outroAudio", _outroAudio)("repAudio", repAudio)(
            "_graphicRaycaster", _graphicRaycaster)("_sortSpawner", _sortSpawner)("_sortSpawner1", _sortSpawner1)(
            "_slider", _slider)("sliderUp", sliderUp)("sliderDown", sliderDown)("_helper", _helper);
    }

    // Raised by a picture that has reached its container.
    engine::Event<> onPut;

    engine::Routine PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> callback);
    engine::Routine StartSpawn();
    void PlayRep();
    void AddPoints();
    void FinishGame();
    engine::Routine FinishGameInvoke();
    void PlayFruit(engine::AudioClipPtr clip);
    bool Listening() const { return _press.Subscribed(); }
    int Counted() const { return _counted; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on) { _press.Listen(on); }
    void Arm();
    // Bound to PlayRep on construction; Start switches the listening on.
    CountingKit::RepeatSubscription _press{this, &SortGameScenario::PlayRep};
    int _counted = 0;
};

} // namespace GameContents::LantorixManagement_tap_baa046fe
