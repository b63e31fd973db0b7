/*
 * Takes a word-problem lesson from task to task. BeginLesson lists the playable tasks and starts
 * the first level; an answer starts FinishLevelCrtn, whose blackout callbacks clear the level and
 * start the next, until the last playable task triggers the finish. Building and clearing a level
 * belong to the deriving lesson through StartLevelCrnt and ClearLevel. BeginLevel has to run
 * before PlaceSign, since it sets the task that PlaceSign reads.
 */
#include "GameContents/kits/math_kit/lesson/WordProblemLessonBase.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;

engine::Routine WordProblemLessonBase::VoiceCrnt(engine::AudioClipPtr clip, bool dontHideMegaphoneOnce)
{
    // The callback shares ownership of the flag, so it can still write to it if this routine is
    // stopped before the voice ends.
    auto ended = std::make_shared<bool>(false);
    PlayVoice(clip, dontHideMegaphoneOnce, [ended] { *ended = true; });
    while (!*ended) co_await engine::NextFrame{};
}

void WordProblemLessonBase::SetShowHintButtonAfterMegaphone(bool value)
{
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = value;
}

void WordProblemLessonBase::PauseHints()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
}

void WordProblemLessonBase::UnpauseHints()
{
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

void WordProblemLessonBase::LessonWake()
{
    IEquationLesson::SetCurrent(this);
    ICountingLesson::SetCurrent(this);
}

void WordProblemLessonBase::BeginLesson()
{
    // A task the content cannot play is left out, so the lesson still reaches its end.
    _playable = PlayableTaskIndices(_taskListForLevel.Count(),
                                    [this](int i) { return WhyUnplayable(_taskListForLevel.tasksList[std::size_t(i)]); });
    // Done even when no task is playable; a press then does nothing, because _taskForLevel is
    // still null.
    _repeat.Subscribe();
    if (_playable.empty()) {
        engine::Log::Error("GameMain: no task can be played; the lesson cannot start");
        return;
    }
    _currentTaskIndex = _playable.front();
    StartRoutine(StartLevelCrnt());
}

void WordProblemLessonBase::LessonCleanUp()
{
    _repeat.Unsubscribe();
}

void WordProblemLessonBase::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) OnButtonRepetitionHandler();
}

const WordProblemTask* WordProblemLessonBase::CurrentTask() const { return _taskForLevel; }

void WordProblemLessonBase::BeginLevel()
{
    ++_levelsStarted;
    // Lets StartFinishLevel through again, once for this level.
    _finishing = false;
    // Points into the task list itself, so replacing or resizing the list during a level would
    // leave it dangling.
    _taskForLevel = &_taskListForLevel.tasksList[std::size_t(_currentTaskIndex)];
    SetBlockRaycastsInvisible(true);
}

void WordProblemLessonBase::SetBlockRaycastsInvisible(bool isTrue)
{
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(isTrue);
}

void WordProblemLessonBase::BlockRaycasts() { SetBlockRaycastsInvisible(true); }

void WordProblemLessonBase::OnButtonRepetitionHandler()
{
    // The lock is held from a level's end until the next one starts, which keeps the question from
    // being replayed over the answer.
    if (_repetitionButtonLocked || !_taskForLevel) return;
    auto* voice = MurrelSoundHelper::Inst();
    // A repeat already playing is not restarted.
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    const auto& sounds = _taskForLevel->taskSounds;
    voice->PlayInterruptableSound(sounds ? sounds->question : nullptr, true, false, false, {});
}

// The number is re-parented with its world position kept, so it does not jump. If the number or
// the box is missing, the level ends all the same.
void WordProblemLessonBase::CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm)
{
    // The answered number stays in the box.
    if (nm && ca && ca->MySceneObject()) nm->GetTransform()->SetParent(ca->MySceneObject()->GetTransform(), true);
    StartFinishLevel();
}

void WordProblemLessonBase::StartFinishLevel()
{
    // Further calls are dropped until BeginLevel, so a level cannot run two endings and skip a
    // task.
    if (_finishing) return;
    _finishing = true;
    StartRoutine(FinishLevelCrtn());
}

// Compares with the last playable index, not the list's length: with {0, 2, 5}, task 5 is last
// even if the list goes on. An empty list counts as last.
bool WordProblemLessonBase::IsLastTask() const { return _playable.empty() || _currentTaskIndex >= _playable.back(); }

engine::Routine WordProblemLessonBase::FinishLevelCrtn()
{
    // Hints, repeat press and touches are shut off before the answer voice, so nothing interrupts
    // it.
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    _repetitionButtonLocked = true;
    SetBlockRaycastsInvisible(true);
    SetShowHintButtonAfterMegaphone(false);
    const auto answer = _taskForLevel && _taskForLevel->taskSounds ? _taskForLevel->taskSounds->answer : nullptr;
    PlayVoice(answer, false);
    // Waits by the clip's length, not by a callback from the voice.
    co_await engine::WaitForSeconds{engine::ClipSeconds(answer)};
    if (IsLastTask()) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    // The callbacks may come after the lesson is gone, so they hold a Ref and test it before use.
    engine::Ref<WordProblemLessonBase> self = this;
    auto done = [self] {
        if (!self) return;
        self->_repetitionButtonLocked = false;
        // Finds the first playable index above the current one: with {0, 2, 5}, 2 leads to 5. The
        // IsLastTask return above guarantees there is one, so next can be dereferenced.
        auto next = std::upper_bound(self->_playable.begin(), self->_playable.end(), self->_currentTaskIndex);
        self->_currentTaskIndex = *next;
        self->StartRoutine(self->StartLevelCrnt());
    };
    auto half = [self] {
        if (self) self->ClearLevel();
    };
    if (_blackoutPanel) _blackoutPanel->BlackoutAndReturn(done, half);
    else {
        // The old level must be cleared before done starts the next, or ClearLevel would run on
        // the new one.
        half();
        done();
    }
}

void WordProblemLessonBase::PlaceSign(int i, std::vector<engine::Ref<Sign>>& signs,
                                      std::vector<engine::Component*>& pieces) const
{
    // Needs _commonObjects to be wired and a current task; neither is checked here.
    auto* sign = _commonObjects->GetSignInstance(_taskForLevel->GetSignType(i));
    // Numbers take the even places and signs the odd ones: sign 0 goes to place 1, sign 1 to place
    // 3.
    sign->IndexInLayout = 2 * i + 1;
    signs.emplace_back(sign);
    pieces.push_back(sign);
}

} // namespace GameContents::MathKit
