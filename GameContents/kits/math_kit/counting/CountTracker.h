#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/math_kit/counting/AnswerBox.h"
#include "GameContents/kits/math_kit/counting/SingleObject.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"

#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

#include <optional>
#include <vector>

namespace GameContents::MathKit {

class CommonObjects;

// What the word problems' counter and groups ask of the running lesson: the count reset, the
// hint timer after a put-down, no more touches after the right drop, and the level's end.
class ICountingLesson {
public:
    virtual ~ICountingLesson() = default;
    virtual void ResetCountRelated() = 0;
    virtual void AskToUnpauseHintTimer() {}
    virtual void BlockRaycasts() {}
    virtual void StartFinishLevel() {}
    static ICountingLesson* Current() { return dynamic_cast<ICountingLesson*>(_current.Get()); }
    static void SetCurrent(engine::Behaviour* lesson) { _current = lesson; }

private:
    static inline engine::Ref<engine::Behaviour> _current;
};

// Counts the objects the child taps, says each number reached, shows the answer when the count
// reaches it, and resets the count after a pause. The shelf lesson shows its answer as a still
// number of its own and resets itself after strictly more than its timeout; the groups lesson
// lights the answer box's image and has the lesson reset once the timeout is reached.
class CountTracker : public LessonTemplate::SceneSingleton<CountTracker> {
public:
    engine::Ref<MathKit::CommonObjects> _commonObjects;
    engine::Color _numberInsideColor, _numberOutlineColor;
    float _numberFadeTime = 0;
    float _countResetTimer = 3;
    bool _answerInBoxImages = false;   // the groups lesson
    bool _resetAtTimeoutReached = false; // >= rather than >
    bool _resetThroughLesson = false;

    template <class V>
    void Fields(V& v)
    {
        v("_commonObjects", _commonObjects)("_numberInsideColor", _numberInsideColor)(
            "_numberOutlineColor", _numberOutlineColor)("_numberFadeTime", _numberFadeTime)(
            "_countResetTimer", _countResetTimer)("_answerInBoxImages", _answerInBoxImages)(
            "_resetAtTimeoutReached", _resetAtTimeoutReached)("_resetThroughLesson", _resetThroughLesson);
    }

    void InitForLevel(AnswerBox* answerBox, std::vector<engine::Ref<SingleObject>> singleObjects);
    void SetAnswerBox(AnswerBox* answerBox) { _answerBox = answerBox; }
    void IncrementCount();
    void ResetCount();
    void FadeInAnswer();
    void FadeOutAnswer();
    void SetResetTimerOnOff(bool isTrue) { _isResetTimerOn = isTrue; }
    // The pause after the last counted tap that resets the count (the shelf lesson's own setting).
    void SetTimeout(float seconds) { _countResetTimer = seconds; }

    int CurrentCount() const { return _currentCount; }
    void SetCurrentCount(int count) { _currentCount = count; }
    bool ResetTimerOn() const { return _isResetTimerOn; }
    NumberStill* AnswerNumber() const { return _answerNs.Get(); }
    float AnswerAlpha() const { return _answerNsCg ? _answerNsCg->Alpha() : 0.0f; }

protected:
    void Update() override;

private:
    void CheckResetTimeout();
    engine::Routine FadeAnswerCrnt(bool fadeOut);

    engine::Ref<NumberStill> _answerNs;
    engine::Ref<engine::CanvasGroup> _answerNsCg;
    std::vector<engine::Ref<SingleObject>> _singleObjects;
    float _timeOutCounter = 0;
    bool _isResetTimerOn = false;
    int _currentCount = 0;
    engine::Ref<AnswerBox> _answerBox;
    std::optional<engine::RoutineHandle> _fadeCrtn;
};

} // namespace GameContents::MathKit
