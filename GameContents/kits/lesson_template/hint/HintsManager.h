#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/hint/HintObject.h"

#include <vector>

namespace GameContents::LessonTemplate {

class IHintGetter;

// The idle timer: when the child makes no progress for `_hintTimeOut` seconds it asks the
// lesson's IHintGetter where to point and plays a hand. The lesson decides what counts as
// progress by resetting, pausing and resuming it.
//
// A scene gives it one hand (`_hintObject`), two hands chosen by number 1 or 2
// (`_hintObject1`, `_hintObject2`) or a list of hands chosen by index (`_hintObjects`).
class HintsManager : public SceneSingleton<HintsManager> {
public:
    float _hintTimeOut = 0;
    engine::Ref<HintObject> _hintObject;
    engine::Ref<HintObject> _hintObject1, _hintObject2;
    std::vector<engine::Ref<HintObject>> _hintObjects;
    bool _waitUntilAllowed = false;
    engine::Ref<engine::SceneObject> _hintGetterGo;
    // Off for copies that leave the hands as the scene set them when the manager wakes.
    bool _turnsHandsOffAtStart = true;

    engine::Ref<HintObject> _currentHintObject;
    float _currentHintTimeout = 0;
    bool _paused = false;
    bool _hintBeingShown = false;
    bool _hintIsReady = false;
    bool _hintShowingAllowed = false;
    engine::Ref<engine::SceneObject> _objectOnHint;

    template <class V>
    void Fields(V& v)
    {
        v("_hintTimeOut", _hintTimeOut)("_hintObject", _hintObject)("_hintObject1", _hintObject1)(
            "_hintObject2", _hintObject2)("_hintObjects", _hintObjects)("_waitUntilAllowed", _waitUntilAllowed)(
            "_hintGetterGo", _hintGetterGo)("_currentHintTimeout", _currentHintTimeout)("_paused", _paused)(
            "_hintBeingShown", _hintBeingShown)("_hintIsReady", _hintIsReady)(
            "_hintShowingAllowed", _hintShowingAllowed);
    }

    void PauseHintTimer() { _paused = true; }
    void UnpauseHintTimer() { _paused = false; }
    void ResetHintTimer();
    void ResetHintTimerAndPause();
    void SetShowAllowedIfReady(bool isTrue) { _hintShowingAllowed = isTrue; }
    void SetWaitUntilAllowed(bool isTrue) { _waitUntilAllowed = isTrue; }
    void CheckShowHintIfReadyAndAllowed();
    void ShowHint();
    // Stops the hint being shown: any hint (null), or only the hint about `forObject`.
    void HideHintBeingShown(engine::SceneObject* forObject = nullptr);
    void HintFinished() { _hintBeingShown = false; }
    void ChangeHintDestinationIfShown() {}

    // Interrupts every hand, then makes hand `number` current: 1 or 2 with two hands (any other
    // number keeps the current hand), an index into the list with a list.
    void ChangeHintObject(int number);
    void TurnOffAllHintObjects();
    void InterruptAllHintObjects();
    // Lets the hint show on the next counting frame.
    void ForceShowHint();
    void ForceShowHint(engine::Vector2 start, engine::Vector2 end, engine::SceneObject* objectOnHint);
    void OverrideHintTimeout(float value) { _hintTimeOut = value; }
    bool IsHintBeingShown() const { return _hintBeingShown; }

    HintObject* CurrentHintObject() const { return _currentHintObject.Get(); }
    // The current hand's place in `_hintObjects`; -1 when it is not among them.
    int CurrentHintIndex() const;

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::StayUnregistered; }
    void Wake() override;
    void Update() override;

private:
    // Every hand of the scene, in the order the scene gives them.
    std::vector<HintObject*> AllHands() const;
    IHintGetter* Getter() const;
};

} // namespace GameContents::LessonTemplate
