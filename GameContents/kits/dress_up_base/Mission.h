#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::DressUpBase {

class AnimationPersons;
class CursorHit;
class SorvikEndMission;

// The mission's voices, and the numbered clip chain that a scene may run instead.
class GameAudio : public engine::Behaviour {
public:
    engine::Ref<SorvikEndMission> endMission;
    engine::Ref<CursorHit> cursorHit;
    std::vector<engine::AudioClipPtr> _clip;
    engine::AudioClipPtr inroSound, taskSound, endSound, putOnClothesSound;
    int _numberSound = 0;
    bool _tasks = false;

    template <class V>
    void Fields(V& v)
    {
        v("endMission", endMission)("cursorHit", cursorHit)("_clip", _clip)("inroSound", inroSound)("taskSound", taskSound)(
            "endSound", endSound)("putOnClothesSound", putOnClothesSound)("_numberSound", _numberSound)("_tasks", _tasks);
    }

    void RepetitionButtonHandler();
    virtual void PlayTask();
    void TaskPlayHandler();
    void WaitForSound(const engine::AudioClipPtr& clip, std::function<void()> callback);

protected:
    void Start() override;
    void OnDestroy() override;
    // A level's start: the end mission flies, the idle hand starts its count again and the
    // first task is due.
    void LevelStartActions();

private:
    CountingKit::RepeatSubscription _repeat{this, &GameAudio::RepetitionButtonHandler};
};

// Grows a turn's items in on the shelf, one after another.
class FlightAnimation : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> _item;
    int _itemCount = 1;
    float _time = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_item", _item)("_itemCount", _itemCount)("_time", _time);
    }

    virtual void StartAnim(int number);
    void StartFlight(int number, std::function<void()> doOnFinish);
    // Arms the idle hint on the first item still shown; only the batches' form has one.
    virtual void InitHint() {}

private:
    engine::Routine StartAnimCrtn(int number);
};

// The speech bubble: pulses while it lives and fades its pictures in with each turn.
class BubbleAnim : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> _images;
    std::vector<engine::Vector3> _fixScale;

    template <class V>
    void Fields(V& v)
    {
        v("_images", _images)("_fixScale", _fixScale);
    }

    void ActiveImage();
    void DisImage();
    void NextImage(std::shared_ptr<engine::Sprite> sprite);
    void FixScale(int id);

protected:
    void Start() override;

private:
    engine::Routine PulseCrtn();
};

// The mission's state: the pieces put on, the turns, the end.
class SorvikEndMission : public LessonTemplate::SceneSingleton<SorvikEndMission> {
public:
    int Score = 0;
    int _purpose = 0;
    int _iteration = 0;
    int _time = 1000; // milliseconds
    engine::Ref<FlightAnimation> _flightAnimation;
    engine::Ref<AnimationPersons> _animationPersons;
    engine::Ref<GameAudio> _gameAudio;
    engine::Ref<CursorHit> cursorHit;
    engine::Ref<engine::Transform> _polka, _startpolka;
    engine::Ref<BubbleAnim> _bubbleAnim;

    template <class V>
    void Fields(V& v)
    {
        v("Score", Score)("_purpose", _purpose)("_iteration", _iteration)("_time", _time)(
            "_flightAnimation", _flightAnimation)("_animationPersons", _animationPersons)("_gameAudio", _gameAudio)(
            "cursorHit", cursorHit)("_polka", _polka)("_startpolka", _startpolka)("_bubbleAnim", _bubbleAnim);
    }

    virtual void Add();
    virtual void Fly();
    void ToggleGraphicRaycaster(bool isTrue);
    engine::Routine StartGameCrtn();

protected:
    void Start() override;
    // The persons' end after `_time`, then the end voice and the finish.
    engine::Routine EndCrtn();
};

} // namespace GameContents::DressUpBase
