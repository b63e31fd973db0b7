/*
 * Holds the lesson's tuning values as plain data: one class for the pauses, one for a fruit's
 * movement, and a scene singleton that points to both and to the hold settings. Each Fields passes
 * members to a visitor together with their names, so a renamed member needs its string and the
 * stored data kept in step.
 */
#pragma once
#include "GameContents/kits/washing_kit/affect/LongAffectorSettings.h"

#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// The game's pauses.
class GameSettings {
public:
    // Waited before a task voice, including the first one after the introduction, when no fruit
    // has dropped yet.
    float _delayAfterFruitDrop = 0;
    float _delayAfterBoxDrop = 0;
    // Waited after a fruit has landed, before the rest take taps again. It runs beside the wait
    // for the task voice, so taps may return first.
    float _delayAfterWash = 0;
    float _normalHintTimeout = 4;

    template <class V>
    void Fields(V& v)
    {
        v("_delayAfterFruitDrop", _delayAfterFruitDrop)("_delayAfterBoxDrop", _delayAfterBoxDrop)(
            "_delayAfterWash", _delayAfterWash)("_normalHintTimeout", _normalHintTimeout);
    }

    float DelayAfterFruitDrop() const { return _delayAfterFruitDrop; }
    float DelayAfterBoxDrop() const { return _delayAfterBoxDrop; }
    float DelayAfterWash() const { return _delayAfterWash; }
    float NormalHintTimeout() const { return _normalHintTimeout; }
};

// How a fruit flies into the sink and jumps out of it.
class FruitSettings {
public:
    float _initialGoTime = 0;
    engine::Ease _intialGoEase = engine::Ease::Linear;
    float _jumpPower = 0;
    int _jumpNums = 1;
    float _jumpDuration = 0;
    bool _snapping = false;
    float _shadowFadeTime = 0;
    float _dropDelay = 0;
    // A factor, not a percentage: 1.5 brings a fruit of scale 1 to 1.5 in the sink, and 1 keeps
    // its size.
    float _zoomForSinkPerc = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_initialGoTime", _initialGoTime)("_intialGoEase", _intialGoEase)("_jumpPower", _jumpPower)(
            "_jumpNums", _jumpNums)("_jumpDuration", _jumpDuration)("_snapping", _snapping)(
            "_shadowFadeTime", _shadowFadeTime)("_dropDelay", _dropDelay)("_zoomForSinkPerc", _zoomForSinkPerc);
    }

    float InitialGoTime() const { return _initialGoTime; }
    engine::Ease IntialGoEase() const { return _intialGoEase; }
    float JumpPower() const { return _jumpPower; }
    int JumpNums() const { return _jumpNums; }
    float JumpDuration() const { return _jumpDuration; }
    bool Snapping() const { return _snapping; }
    float ShadowFadeTime() const { return _shadowFadeTime; }
    float DropDelay() const { return _dropDelay; }
    float ZoomForSinkPerc() const { return _zoomForSinkPerc; }
};

// The scene's settings assets.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<FruitSettings> Fruit;
    // May be null: GameMain then falls back to default pauses.
    std::shared_ptr<GameSettings> Game;
    // If null, GameMain logs an error and leaves the fruits' hold areas uninitialised.
    std::shared_ptr<WashingKit::LongAffectorSettings> LongAffector;

    template <class V>
    void Fields(V& v)
    {
        v("Fruit", Fruit)("Game", Game)("LongAffector", LongAffector);
    }
};

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
