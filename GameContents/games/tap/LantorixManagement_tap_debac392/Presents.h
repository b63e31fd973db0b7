#pragma once
// The presents and balloons game: balloons fly one by one into the grid's slots, each with the
// picture and voice of its id; a voice asks for an id and the child pops every balloon that
// carries it; once every task is done the presents open, the outro plays and the play finishes.
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_tap_debac392 {

class PresentGameScenario;

// The idle hand: put on a balloon of the asked id; after a showing the scenario puts it on a
// fresh one, and a popped target is swapped for a balloon still standing.
class HelperPointer : public LantorixKit::PointingHand {
public:
    engine::Ref<PresentGameScenario> _presentGameScenario;

    HelperPointer();

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual)("_presentGameScenario", _presentGameScenario);
    }
};

// One grid row: its slots, in order.
class GridElmnt : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> childs;

    template <class V>
    void Fields(V& v) { v("childs", childs); }
};

// One balloon: its colour body, the picture and voice of its id; popped, it speaks, grows and bursts.
class BaloonObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> currentSymbol;
    engine::AudioClipPtr _currentAudioClips;
    std::string currentID;
    std::vector<std::shared_ptr<engine::Sprite>> balloonImages;
    std::vector<std::shared_ptr<engine::Sprite>> balloonColor;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::AudioSource> _audioPop;
    std::vector<engine::AudioClipPtr> audioClips;
    engine::AudioClipPtr wrongAudio;
    std::vector<std::string> idsArray;
    // Raised when the balloon is popped: its id and the source its voice plays on.
    engine::Event<std::string, engine::AudioSource*> sendCurrectID;
    bool isBusy = false;
    engine::Ref<PresentGameScenario> parent;

    // The number of body colours a balloon draws from.
    static constexpr int kColours = 8;

    template <class V>
    void Fields(V& v)
    {
        v("currentImage", currentImage)("currentSymbol", currentSymbol)("balloonImages", balloonImages)(
            "balloonColor", balloonColor)("_audio", _audio)("_audioPop", _audioPop)("audioClips", audioClips)(
            "wrongAudio", wrongAudio)("idsArray", idsArray);
    }

    void Spawn(const std::string& id, engine::Transform* tr, PresentGameScenario* scenario);
    void Go(engine::Transform* tr);
    void TryPressObject();

protected:
    void OnEnable() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, bool isWrong);
};

// The tap catcher over the balloons: finds the balloons under the pointer and decides right or wrong.
class Raycaster : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr wrongAudio;
    engine::Ref<PresentGameScenario> _presentGameScenario;

    template <class V>
    void Fields(V& v) { v("_audioSource", _audioSource)("wrongAudio", wrongAudio)("_presentGameScenario", _presentGameScenario); }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RaycastT(engine::PointerEventData& eventData);
};

// One piece of a present: at the opening it grows and shrinks back, or flies off to its target.
class GiftComponent : public engine::Behaviour {
public:
    engine::Ref<PresentGameScenario> _presentGameScenario;
    bool isNeedToScale = false;
    engine::Ref<engine::Transform> target;
    float durationSpeed = 0;
    float scaleFactor = 0;
    float durationMax = 0;
    float durationMin = 0;
    float delay = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_presentGameScenario", _presentGameScenario)("isNeedToScale", isNeedToScale)("target", target)(
            "durationSpeed", durationSpeed)("scaleFactor", scaleFactor)("durationMax", durationMax)(
            "durationMin", durationMin)("delay", delay);
    }

    void DoAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayedAction();
    bool _listening = false;
};

class PresentGameScenario : public engine::Behaviour {
public:
    engine::AudioClipPtr introAudio;
    engine::AudioClipPtr outroAudio;
    engine::AudioClipPtr lastTaskAudio;
    std::vector<engine::AudioClipPtr> tasksAudios;
    std::vector<engine::AudioClipPtr> subTasksAudios;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::AudioSource> openGiftAudio;
    engine::Ref<engine::Canvas> _canvas;
    std::vector<std::string> randomArray;
    int currentTargetId = 0;
    engine::Ref<engine::Transform> parentObject;
    int _currentElmnt = 0;
    int SpawnObjectsCount = 0;
    engine::Ref<engine::SceneObject> _spawnObject;
    std::vector<engine::Ref<engine::Transform>> _spawnPoint;
    int _currentSpawnPointId = 0;
    int _iteration = 0;
    std::vector<engine::Ref<BaloonObject>> currentBallons;
    std::vector<std::string> tasks;
    std::string needID;
    std::vector<engine::Ref<GridElmnt>> grids;
    std::vector<engine::Ref<engine::Transform>> needSpawnPoints;
    // Raised when the presents open; every piece listens.
    engine::Event<> presentTime;
    std::map<std::string, int> idsDictionary;
    std::vector<engine::Ref<BaloonObject>> activaBaloons;
    engine::Ref<HelperPointer> _helperPointer;
    std::map<std::string, int> objectsCountDic;

    template <class V>
    void Fields(V& v)
    {
        v("introAudio", introAudio)("outroAudio", outroAudio)("tasksAudios", tasksAudios)("subTasksAudios", subTasksAudios)(
            "openGiftAudio", openGiftAudio)("_canvas", _canvas)("randomArray", randomArray)("parentObject", parentObject)(
            "_spawnObject", _spawnObject)("_spawnPoint", _spawnPoint)("tasks", tasks)("grids", grids)(
            "_helperPointer", _helperPointer);
    }

    void PrepareScene();
    std::string SetId();
    void Shuffle();
    void CheckCount(std::string id, engine::AudioSource* audioSource);
    void PlayLastTaskAudio();
    void StartHelp();
    void StopHelp();
    BaloonObject* GetActiveBall() const;
    void HideButtonAndShowMegafone();
    void HideMegafoneAndShowButton();
    // Tapping on or off for the whole game: the canvas's UI ray caster.
    void SetTapping(bool on);
    bool Tapping() const;
    bool Listening() const { return _press.Subscribed(); }
    // Whether `id` is one the balloons can carry (the template knows it).
    bool KnowsId(const std::string& id) const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine StartScenario();
    engine::Routine PlayAudio(bool isIntro, bool isSubtask, bool isLast);
    engine::Routine DelayedCheck(std::string id, engine::Ref<engine::AudioSource> audioSource);
    void CreateBalloon();
    void CheckSceneData();
    static engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& clips, int i);
    CountingKit::RepeatSubscription _press{this, &PresentGameScenario::PlayLastTaskAudio};
};

} // namespace GameContents::LantorixManagement_tap_debac392
