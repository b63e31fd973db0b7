#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/core/EquationLesson.h"
#include "GameContents/kits/math_kit/lesson/EquationTimings.h"
#include "GameContents/kits/math_kit/lesson/LessonCommon.h"
#include "GameContents/kits/math_kit/lesson/RowReadOut.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/row/EquationLine.h"

#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::MathKit {

// What every equation lesson's GameMain carries: the scene wiring, the level's row, offered
// numbers and their slots, the flags of the repeat press, and the steps all of them share (the
// row flying in, the numbers rising into their slots, the read-out, clearing a level).
class EquationLessonBase : public engine::Behaviour,
                           public LessonTemplate::ISnapMatchComparer,
                           public LessonTemplate::IHintGetter,
                           public IEquationLesson {
public:
    engine::Ref<LessonTemplate::Layout> Layout;
    engine::Ref<MathKit::CommonObjects> CommonObjects;
    engine::Ref<LessonTemplate::LSAppearDemo> _lineAppearDemo;
    engine::Ref<engine::RectTransform> _parentForTask, _parentForNm, _parentForNMHlg;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel;

    template <class V>
    void Fields(V& v)
    {
        v("Layout", Layout)("CommonObjects", CommonObjects)("_lineAppearDemo", _lineAppearDemo)(
            "_parentForTask", _parentForTask)("_parentForNm", _parentForNm)("_parentForNMHlg", _parentForNMHlg)(
            "_blackoutPanel", _blackoutPanel);
    }

    virtual void RepetitionButtonClickHandler() = 0;
    void TestRepetitionButton() { RepetitionButtonClickHandler(); }
    bool TaskSoundPlayed() const override { return _taskSoundPlayed; }
    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    void SetRepetitionButtonLocked(bool v) { _repetitionButtonLocked = v; }
    void SetTaskSoundPlayed(bool v) { _taskSoundPlayed = v; }

    // Destroys the level's row, offered numbers and slots.
    void ClearObjectsForLevelLevel();

    // For tests: what is on screen.
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    EquationLine* Row() const { return _el.Get(); }
    const std::vector<engine::Ref<NumberMovable>>& Offered() const { return _nmList; }
    LessonTemplate::HLGHelper* SlotGroup() const { return _hlgHelper.Get(); }
    // The level's numbers have risen into their slots.
    bool NumbersInPlace() const { return _numbersInPlace; }
    int LevelsStarted() const { return _levelsStarted; }
    // No panel takes the touches.
    bool TouchesOpen() const { return !_blackoutPanel || !_blackoutPanel->cg || !_blackoutPanel->cg->BlocksRaycasts(); }
    // The tasks the content can show, in play order.
    const std::vector<int>& PlayableTasks() const { return _playable; }

protected:
    virtual std::shared_ptr<const EquationTimings> TakeTimings() = 0;

    // The module's GameMain calls these from its wake and clean-up.
    void LessonWake() { IEquationLesson::SetCurrent(this); }
    void LessonCleanUp();
    // Subscribes the repeat press and takes the timings; false (logged) without timings.
    bool BeginLesson();
    void Update() override;

    // A level begins: counts it and clears the last one's objects.
    void BeginLevel();
    engine::Routine TaskAppearCrtn(engine::Ref<EquationLine> el);
    // Puts the rising numbers' slots under `_parentForNMHlg`, sized to the numbers.
    void PlaceSlotGroup(LessonTemplate::HLGHelper* hlg, float scale);
    // Readies each offered number for dragging, rests it on its slot and lets the numbers rise.
    engine::Routine NumbersRiseCrtn();
    engine::Routine FadeRowCrtn();
    // Between two levels: the row fades out, then the panel blacks the screen out and back.
    engine::Routine FadeRowAndBlackoutCrtn();
    engine::Routine ReadOutCrtn(Elements elements);
    bool AnyNumberHeld() const;
    void UnpauseHintsUnlessHeld();
    static void PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce,
                          std::function<void()> callback = {})
    {
        PlayLessonVoice(clip, dontHideMegaphoneOnce, std::move(callback));
    }
    // Leaves out the tasks `whyUnplayable` refuses, each with a log line naming its index.
    void CheckTasks(int count, const std::function<std::string(int)>& whyUnplayable)
    {
        _playable = PlayableTaskIndices(count, whyUnplayable);
    }
    int FirstPlayable() const { return _playable.empty() ? 0 : _playable.front(); }
    // The next playable task after `afterIndex`; -1 after the last, or the first when `wrap`.
    int NextPlayable(int afterIndex, bool wrap = false) const;

    std::shared_ptr<const EquationTimings> Se;
    int _currentTaskIndex = 0;
    int _stepsInTaskCompleted = 0;
    int _totalStepsInTask = 1;
    std::vector<engine::Ref<NumberMovable>> _nmList;
    engine::Ref<EquationLine> _el;
    engine::Ref<LessonTemplate::HLGHelper> _hlgHelper;
    bool _repetitionButtonLocked = false;
    bool _taskSoundPlayed = false;
    bool _numbersInPlace = false;
    std::vector<int> _playable;

private:
    CountingKit::RepeatSubscription _repeat{this, &EquationLessonBase::RepetitionButtonClickHandler};
    int _levelsStarted = 0;
};

} // namespace GameContents::MathKit
