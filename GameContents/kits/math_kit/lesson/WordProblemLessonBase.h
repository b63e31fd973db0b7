#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/drag/Checkables.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/core/EquationLesson.h"
#include "GameContents/kits/math_kit/counting/AnswerBox.h"
#include "GameContents/kits/math_kit/counting/CountTracker.h"
#include "GameContents/kits/math_kit/lesson/LessonCommon.h"
#include "GameContents/kits/math_kit/lesson/LessonSingleton.h"
#include "GameContents/kits/math_kit/tasks/WordProblemTask.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::MathKit {

// What both word-problem lessons carry: the scene wiring, the task list played in its order,
// the repeat press that replays the question, and the end of a level (the answer voice, then
// the next task behind a blackout or the lesson's finish).
class WordProblemLessonBase : public engine::Behaviour,
                              public LessonTemplate::ISnapMatchComparer,
                              public LessonTemplate::IHintGetter,
                              public IEquationLesson,
                              public ICountingLesson {
public:
    engine::Ref<AnswerBox> _answerBox;
    engine::Ref<engine::Image> _shelfImage;
    engine::Ref<MathKit::CommonObjects> _commonObjects;
    engine::Ref<LessonTemplate::Layout> _layout;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel;
    engine::Ref<engine::RectTransform> _movableElementParent;
    WordProblemTaskList _taskListForLevel;

    template <class V>
    void Fields(V& v)
    {
        v("_answerBox", _answerBox)("_shelfImage", _shelfImage)("_commonObjects", _commonObjects)("_layout", _layout)(
            "_blackoutPanel", _blackoutPanel)("_movableElementParent", _movableElementParent)("_taskListForLevel",
                                                                                               _taskListForLevel);
    }

    void OnButtonRepetitionHandler();
    void TestRepetitionButton() { OnButtonRepetitionHandler(); }
    void CorrectAnswerFound() { StartFinishLevel(); }
    void StartFinishLevel() override;
    void BlockRaycasts() override;
    void SetTaskListEd(WordProblemTaskList tlfl) { _taskListForLevel = std::move(tlfl); }

    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    const WordProblemTask* CurrentTask() const;
    // The tasks the content can play, in play order.
    const std::vector<int>& PlayableTasks() const { return _playable; }
    bool TouchesOpen() const { return !_blackoutPanel || !_blackoutPanel->cg || !_blackoutPanel->cg->BlocksRaycasts(); }
    int LevelsStarted() const { return _levelsStarted; }
    bool LevelFinishing() const { return _finishing; }

    // The equation lessons' callbacks, answered the word problems' way.
    void CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm) override;
    void AskForHintUnpause() override { AskToUnpauseHintTimer(); }

protected:
    // Why the content cannot play the task (empty when it can).
    virtual std::string WhyUnplayable(const WordProblemTask& task) const = 0;
    virtual engine::Routine StartLevelCrnt() = 0;
    virtual void ClearLevel() = 0;

    // The module's GameMain calls these from its wake, start and clean-up.
    void LessonWake();
    void BeginLesson();
    void LessonCleanUp();
    void Update() override;

    // A count of started moves and pops that a routine waits on: each `Add` gives the
    // callback that marks one done.
    struct Pending {
        std::shared_ptr<int> left = std::make_shared<int>(0);
        std::function<void()> Add()
        {
            ++*left;
            return [l = left] { --*l; };
        }
        bool Done() const { return *left <= 0; }
    };

    // A level begins on the current task: counts it and blocks the touches.
    void BeginLevel();
    void SetBlockRaycastsInvisible(bool isTrue);
    // Every voice shows the megaphone and no repeat icon; a missing clip ends at once.
    static void PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce,
                          std::function<void()> callback = {})
    {
        PlayLessonVoice(clip, dontHideMegaphoneOnce, std::move(callback));
    }
    // Plays the voice and waits for its end.
    static engine::Routine VoiceCrnt(engine::AudioClipPtr clip, bool dontHideMegaphoneOnce);
    static void SetShowHintButtonAfterMegaphone(bool value);
    static void PauseHints();
    static void UnpauseHints();

    // The hint of a level: from the home slot of the first piece whose number is the box's to
    // the box.
    template <class Piece>
    bool HintToTheBox(const std::vector<engine::Ref<Piece>>& pieces, engine::Vector2& start, engine::Vector2& end,
                      engine::SceneObject*& objectOnHint) const
    {
        if (!_answerBox) return false;
        for (const auto& p : pieces) {
            if (!p || p->MyNumber() != _answerBox->MyNumber() || !p->InMo || !p->InMo->MyBasePosRt) continue;
            const auto from = p->InMo->MyBasePosRt->Position();
            const auto to = _answerBox->GetTransform()->Position();
            start = {from.x, from.y};
            end = {to.x, to.y};
            objectOnHint = p->GetSceneObject();
            return true;
        }
        return false;
    }
    // Destroys the scene objects of the level's pieces and empties the list.
    template <class Piece>
    static void DestroyAll(std::vector<engine::Ref<Piece>>& pieces)
    {
        for (const auto& p : pieces)
            if (p) engine::Object::Destroy(p->GetSceneObject());
        pieces.clear();
    }

    // The level task's sign `i`, laid out after the row's i-th number: kept in `signs` and `pieces`.
    void PlaceSign(int i, std::vector<engine::Ref<Sign>>& signs, std::vector<engine::Component*>& pieces) const;

    WordProblemTask* _taskForLevel = nullptr;
    int _currentTaskIndex = 0;
    bool _repetitionButtonLocked = false;

private:
    engine::Routine FinishLevelCrtn();
    bool IsLastTask() const;

    std::vector<int> _playable;
    CountingKit::RepeatSubscription _repeat{this, &WordProblemLessonBase::OnButtonRepetitionHandler};
    bool _finishing = false;
    int _levelsStarted = 0;
};

// A word-problem lesson T whose game settings `Se` are the `Game` of its module's settings, taken
// at its start: without them it logs and never begins.
template <class T, class ModuleSettings>
class WordProblemLesson : public LessonSingleton<T, WordProblemLessonBase> {
protected:
    void Start() override
    {
        auto* settings = ModuleSettings::Inst();
        Se = settings ? settings->Game : nullptr;
        if (!Se) {
            engine::Log::Error("GameMain: no GameSettings; the lesson cannot start");
            return;
        }
        SettingsTaken();
        this->BeginLesson();
    }
    // What the module does with its settings before the lesson begins.
    virtual void SettingsTaken() {}

    decltype(ModuleSettings::Game) Se;
};

} // namespace GameContents::MathKit
