/*
 * Runs the spelling words one after another: each word gets its places and letters, a voiced task,
 * a stretch of play and a spoken finish. StartGameCrtn calls ConfigureStage and opens play,
 * CorrectAnswerFound counts answers and starts TaskFinishDemo at the target, and CheckDoNextStep
 * starts the next word or ends the game. _shapesCompletedCount is the index of the current word
 * throughout. Tweens and voices report back through counters and flags held in shared pointers,
 * which the coroutines wait on. The locks for hints and for the repeat button keep both quiet
 * while a word is being finished.
 */
#include "GameContents/games/spelling/QuillonCompany_spelling_021bf79f/Spelling.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <memory>

namespace GameContents::QuillonCompany_spelling_021bf79f {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;

namespace {
HintsManager* GameHints() { return HintsManager::Inst(); }
} // namespace

void SpellingGame::Start()
{
    // Empty references must go first, because the sort below dereferences both of its arguments.
    // Sorting by sibling index makes the order in the scene the order of play.
    std::erase_if(_finalShapesList, [](const engine::Ref<FinalShape>& s) { return !s; });
    std::stable_sort(_finalShapesList.begin(), _finalShapesList.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    if (auto* s = Settings::Inst()) Se = s->GameSettings;
    // The coroutines read their waits through this pointer without a null check, so it has to be
    // set before any of them starts.
    if (!Se) {
        engine::Log::Error("SpellingGame: no game settings; using the defaults");
        Se = std::make_shared<SpellingGameSettings>();
    }
    _repeat.Subscribe();
    // ConfigureStage indexes the list with no bounds check, so an empty list must not get as far
    // as starting the routine.
    if (_finalShapesList.empty()) engine::Log::Error("SpellingGame: the scene has no words");
    else StartRoutine(StartGameCrtn());
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = false;
}

// Letters are compared by type, not by identity, so in a word with a double letter either of the
// two fits either place. A completed place refuses even the right letter.
bool SpellingGame::CheckMatch(LessonTemplate::ICheckableAgainst* target, LessonTemplate::ICheckable* checkable)
{
    auto* ls = dynamic_cast<LetterStill*>(target);
    auto* lm = dynamic_cast<LetterMovable*>(checkable);
    if (!ls || !lm) return false;
    if (ls->IsCompleted()) return false;
    return ls->GetLetterType() == lm->GetLetterType();
}

// Points from a fitting letter to the first open place in list order. The start is the letter's
// base position rather than its current one, so a letter that is away from home does not shift the
// hint. The third argument is left as it came.
bool SpellingGame::GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*&)
{
    for (const auto& ls : _lsList) {
        if (!ls || ls->IsCompleted()) continue;
        const auto e = ls->GetTransform()->Position();
        for (const auto& lm : _lmList) {
            // CorrectAnswerFound deactivates a letter once it is used, so the active check skips
            // spent letters. This matters when a word holds the same letter twice.
            if (!lm || lm->GetLetterType() != ls->GetLetterType() || !lm->GetSceneObject()->ActiveSelf()) continue;
            if (!lm->InMo || !lm->InMo->MyBasePosRt) continue;
            const auto s = lm->InMo->MyBasePosRt->Position();
            start = {s.x, s.y};
            end = {e.x, e.y};
            return true;
        }
        // Reached when the first open place has no usable letter; later places are not tried.
        return false;
    }
    return false;
}

engine::AudioClipPtr SpellingGame::GetDefaultTaskSound() const
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    if (!sounds || !sounds->G) return nullptr;
    return _gameMode == GameMode::AllLetters ? sounds->G->_moveEachLetter : sounds->G->_moveRightLetter;
}

void SpellingGame::Speak(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, Callback callback)
{
    MurrelSoundHelper::Speak(clip, true, dontHideMegaphoneOnce, std::move(callback));
}

void SpellingGame::RepetitionButtonHandler()
{
    auto* voice = MurrelSoundHelper::Inst();
    if (LockRepetitionButton || !voice || voice->RepetitionButtonDoesNothing) return;
    // Set before speaking, so a second press during the replay stops at the guard above. This
    // method only sets the flag and does not clear it.
    voice->RepetitionButtonDoesNothing = true;
    auto clip = _finalShape && _finalShape->TaskSound() ? _finalShape->TaskSound() : GetDefaultTaskSound();
    Speak(clip, false, nullptr);
}

// The timer stays paused until the intro voices have ended, and again from the last correct answer
// until the next word lifts the lock.
void SpellingGame::AskHintTimerUnpause()
{
    if (TaskSoundPlayed && !LockHintManipulations)
        if (auto* h = GameHints()) h->UnpauseHintTimer();
}

void SpellingGame::EnableGraphicRaycaster()
{
    // Once the target is reached a request to enable is ignored, so input cannot reopen while the
    // finish is playing.
    if (_graphicRaycaster && _currentAnswerCount < _targetAnsweCount) _graphicRaycaster->SetEnabled(true);
}

void SpellingGame::DisableGraphicRaycaster()
{
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
}

void SpellingGame::UnhighlightAllMatching(LetterStill* ls)
{
    for (const auto& other : _lsList)
        if (other && other.Get() != ls && ls && other->GetLetterType() == ls->GetLetterType()) other->UnHighlight();
}

// Objects of the previous word are destroyed here, at the start of the next one, and both lists
// are cleared before being refilled. _shapesCompletedCount must be a valid index. On false the
// stage may be only partly built, and the caller must not go on.
bool SpellingGame::ConfigureStage()
{
    _currentAnswerCount = 0;
    _inPlay = false;
    for (const auto& ls : _lsList)
        if (ls) engine::Object::Destroy(ls->GetSceneObject());
    for (const auto& lm : _lmList)
        if (lm) engine::Object::Destroy(lm->GetSceneObject());
    _lsList.clear();
    _lmList.clear();
    if (_layoutForLm) engine::Object::Destroy(_layoutForLm->GetSceneObject());
    if (_layoutForLs) engine::Object::Destroy(_layoutForLs->GetSceneObject());
    _layoutForLm = nullptr;
    _layoutForLs = nullptr;
    _finalShape = _finalShapesList[std::size_t(_shapesCompletedCount)];
    _finalShape->ShowClue(true);
    // The word "sun" needs three answers when all letters are asked for; a single-letter word
    // needs one, whatever its length.
    _targetAnsweCount = _gameMode == GameMode::AllLetters ? int(_finalShape->LetterTypes().size()) : 1;
    if (!LettersInitializer) {
        engine::Log::Error("SpellingGame: no letters initializer");
        return false;
    }
    LettersInitializer->_finalShape = _finalShape;
    if (!LettersInitializer->CreateLsList(_lsList, _layoutForLs) || !LettersInitializer->CreateLmList(_lmList, _layoutForLm))
        return false;
    // Both lines exist by now, and StartGameCrtn will read slot positions from their layouts.
    engine::Canvas::ForceUpdateCanvases();
    if (auto* h = GameHints()) h->PauseHintTimer();
    DisableGraphicRaycaster();
    return true;
}

// Opens a word in a fixed order: places appear and are highlighted, letters pop in, input opens,
// and last the hint timer starts. The intro voices run beside this in their own routine, so play
// may begin before they end.
engine::Routine SpellingGame::StartGameCrtn()
{
    if (!ConfigureStage()) {
        // A word whose lines cannot be built stops the game where it stands.
        engine::Log::Error("SpellingGame: word " + std::to_string(_shapesCompletedCount) + " cannot be built; the game stops");
        co_return;
    }
    co_await engine::NextFrame{};

    // Reset for each word, so AskHintTimerUnpause does nothing until this word's intro has been
    // heard.
    TaskSoundPlayed = false;
    auto introSoundsPlayed = std::make_shared<bool>(false);
    engine::Ref<SpellingGame> self = this;
    // The handle is kept so TaskFinishDemo can stop the intro if the word is completed early. The
    // callback may run late, so it tests its reference to the game before using it.
    _playIntroSoundsCrtn = StartRoutine(PlayIntroSoundsCrtn([self, introSoundsPlayed] {
        *introSoundsPlayed = true;
        if (self) self->TaskSoundPlayed = true;
    }));

    for (const auto& ls : _lsList)
        if (auto* f = ls->Flipper()) {
            f->SetInteractable(false);
            f->FlipOnBackInstant();
        }
    for (const auto& lm : _lmList)
        if (lm->InMo) lm->InMo->SetInteractable(false);

    const int n = int(_lsList.size());
    if (_topLineAppearDemo) {
        auto arrived = std::make_shared<bool>(false);
        auto& demo = *_topLineAppearDemo;
        demo._horizontalCount = n;
        demo._verticalCount = 1;
        demo._hlgHelper = _layoutForLs;
        demo._commonStartTrans = _layout ? static_cast<engine::Transform*>(_layout->TopOutScreen.Get()) : nullptr;
        demo._transformsList.clear();
        for (const auto& ls : _lsList) demo._transformsList.emplace_back(ls->GetTransform());
        demo._demoFinishCallback = [arrived] { *arrived = true; };
        demo.StartRoutine(demo.AppearAll());
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitUntil awaited{[arrived] { return *arrived; }};
        co_await awaited;
    } else {
        // Without the appear animation the places go straight to their slots and turn face up at
        // once, undoing the flip to the back made above.
        for (int i = 0; i < n; ++i) {
            auto* slot = _layoutForLs ? _layoutForLs->GetElement(i) : nullptr;
            _lsList[std::size_t(i)]->GetSceneObject()->SetActive(true);
            if (slot) _lsList[std::size_t(i)]->GetTransform()->SetPosition(slot->Position());
            if (auto* f = _lsList[std::size_t(i)]->Flipper()) f->FlipOnFrontInstant();
        }
    }

    co_await engine::WaitForSeconds{Se->WaitTimeToHighlightLs()};

    // In single-letter mode all places but the task one start completed and are skipped below, so
    // just one highlight will report back. Waiting for n there would never end.
    const int target = _gameMode == GameMode::SingleLetter ? 1 : n;
    auto highlighted = std::make_shared<int>(0);
    for (const auto& ls : _lsList) {
        if (ls->IsCompleted()) continue;
        ls->Highlight([highlighted] { ++*highlighted; });
        // Waiting 70% of the highlight time makes neighbours overlap: with a time of 1 second, a
        // new highlight starts every 0.7 seconds. The wait after the loop lets the last ones
        // finish.
        co_await engine::WaitForSeconds{(ls->Se ? ls->Se->_highlightTime : 0.0f) * 0.7f};
    }
    engine::WaitUntil awaited2{[highlighted, target] { return *highlighted >= target; }};
    co_await awaited2;

    co_await engine::WaitForSeconds{Se->LsToLmWaitAppearTime()};

    for (const auto& lm : _lmList) {
        lm->GetSceneObject()->SetActive(true);
        co_await engine::WaitForSeconds{Se->LmAppearInterval()};
    }
    // Holds input back until the last letter has finished its opening animation. With no clip the
    // wait is zero.
    float popIn = 0;
    if (auto* s = Settings::Inst(); s && s->LetterMovableSettings && s->LetterMovableSettings->_beginAnim) {
        const auto clips = s->LetterMovableSettings->_beginAnim->AnimationClips();
        if (!clips.empty() && clips.front()) popIn = clips.front()->Length();
    }
    co_await engine::WaitForSeconds{popIn};

    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(true);
    for (const auto& lm : _lmList)
        if (lm->InMo) lm->InMo->SetInteractable(true);
    _inPlay = true;

    engine::WaitUntil awaited3{[introSoundsPlayed] { return *introSoundsPlayed; }};
    // Input is already open here; only the hint has to wait for the voices.
    co_await awaited3;

    LockHintManipulations = false;
    // A letter may already be in the child's hand when the voices end, and then the timer is left
    // paused.
    const bool held = std::any_of(_lmList.begin(), _lmList.end(), [](const auto& lm) { return lm && lm->InMo && lm->InMo->IsBeingHold(); });
    if (!held)
        if (auto* h = GameHints()) h->UnpauseHintTimer();
    co_await engine::NextFrame{};
}

// Speaks the intro if there is one, then the word's own task or the default for the mode. With an
// intro but no task sound the callback runs after the intro and is also handed to the default
// task, so it must tolerate a second call, as the flag setter from StartGameCrtn does.
engine::Routine SpellingGame::PlayIntroSoundsCrtn(Callback callback)
{
    auto* voice = MurrelSoundHelper::Inst();
    const auto defaultTask = GetDefaultTaskSound();
    if (!_finalShape->TaskSound() && !_finalShape->IntroSound()) {
        if (voice) voice->ShowHintButtonAfterMegaphone = true;
        Speak(defaultTask, false, callback);
        co_return;
    }
    if (_finalShape->IntroSound()) {
        auto ended = std::make_shared<bool>(false);
        const bool noTask = !_finalShape->TaskSound();
        Speak(_finalShape->IntroSound(), bool(defaultTask), [ended, noTask, callback] {
            *ended = true;
            if (noTask && callback) callback();
        });
        engine::WaitUntil awaited4{[ended] { return *ended; }};
        co_await awaited4;
    }
    if (voice) voice->ShowHintButtonAfterMegaphone = true;
    Speak(_finalShape->TaskSound() ? _finalShape->TaskSound() : defaultTask, false, callback);
}

// Takes a letter already accepted for its place. The letter is hidden under the place, which then
// shows the completed state in its stead.
void SpellingGame::CorrectAnswerFound(LetterMovable* lm, LetterStill* ls)
{
    if (!lm || !ls) return;
    if (lm->InMo) lm->InMo->SetInteractable(false);
    lm->GetTransform()->SetParent(ls->GetTransform(), true);
    lm->GetSceneObject()->SetActive(false);
    ls->SetIntoCompletedState();
    if (_gameMode == GameMode::SingleLetter) UnhighlightAllMatching(ls);
    // Must come before EnableGraphicRaycaster, which compares this count with the target. On the
    // third letter of "sun" the count is 3 of 3, so input is not enabled again.
    ++_currentAnswerCount;
    EnableGraphicRaycaster();
    if (_currentAnswerCount >= _targetAnsweCount) {
        // Play, hints and input are all closed before the finish routine starts, so nothing can be
        // answered or hinted during it.
        _inPlay = false;
        LockHintManipulations = true;
        if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
        DisableGraphicRaycaster();
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* h = GameHints()) h->ResetHintTimerAndPause();
        StartRoutine(TaskFinishDemo());
        return;
    }
    if (auto* h = GameHints()) h->UnpauseHintTimer();
}

// Sends every letter but the task one below the screen and returns when all have arrived.
engine::Routine SpellingGame::HideUnnededLMs()
{
    // A refused letter may still be gliding home; starting the fall now would have two movements
    // driving the same transform.
    co_await engine::WaitWhile{[this] {
        return std::any_of(_lmList.begin(), _lmList.end(), [](const auto& lm) { return lm && lm->InMo && lm->InMo->IsMovingToOrigin; });
    }};
    const float bottomY = _layout && _layout->BottomOutScreen ? _layout->BottomOutScreen->Position().y : -20.0f;
    auto hidden = std::make_shared<int>(0);
    const auto task = _finalShape->TaskLetterType();
    for (const auto& lm : _lmList) {
        if (!lm || lm->GetLetterType() == task) continue;
        auto* ls = Settings::Inst() ? Settings::Inst()->LetterStillSettings.get() : nullptr;
        engine::DOMoveY(lm->GetTransform(), bottomY, ls ? ls->_hideTime : 0.0f)
            .SetEase(ls ? ls->_hideEase : engine::Ease::Unset)
            .OnComplete([hidden] { ++*hidden; });
        co_await engine::WaitForSeconds{Se->LsHideInterval()};
    }
    // Relies on exactly one letter carrying the task type, whether or not it has been used. For
    // "pot" with the task p, three letters give two that must leave.
    const int expected = int(_lmList.size()) - 1;
    engine::WaitUntil awaited5{[hidden, expected] { return *hidden >= expected; }};
    co_await awaited5;
}

// Plays the end of a word: the places drop while their letters are sounded, the picture appears
// with the spoken word, then the places leave. The repeat button stays locked until
// CheckDoNextStep opens the next word.
engine::Routine SpellingGame::TaskFinishDemo()
{
    LockRepetitionButton = true;
    if (_gameMode == GameMode::SingleLetter) co_await HideUnnededLMs();
    auto* voice = MurrelSoundHelper::Inst();
    // Hiding the spare letters takes time in single-letter mode, so any voice begun since the last
    // answer is cut here.
    if (voice) voice->InterruptSoundHard(true, true);

    auto* lss = Settings::Inst() ? Settings::Inst()->LetterStillSettings.get() : nullptr;
    const float dropTime = lss ? lss->_dropToBottomTime : 0.0f;
    const auto dropEase = lss ? lss->_dropToBottomEase : engine::Ease::Unset;
    const float hideTime = lss ? lss->_hideTime : 0.0f;
    const auto hideEase = lss ? lss->_hideEase : engine::Ease::Unset;
    const int n = int(_lsList.size());
    auto dropped = std::make_shared<int>(0);
    for (int i = 0; i < n; ++i) {
        auto& ls = _lsList[std::size_t(i)];
        const bool last = i == n - 1;
        LessonTemplate::SoundManager::Play(last && ls->ExclamationSound() ? ls->ExclamationSound() : ls->MySound());
        auto* slot = _layoutForLm ? _layoutForLm->GetElement(i) : nullptr;
        // Each place drops to the height of the slot with the same index in the letters' line, or
        // keeps its height when there is no such slot.
        const float y = slot ? slot->Position().y : ls->GetTransform()->Position().y;
        engine::DOMoveY(ls->GetTransform(), y, dropTime).SetEase(dropEase).OnComplete([dropped] { ++*dropped; });
        co_await engine::WaitForSeconds{engine::ClipSeconds(ls->MySound())};
    }
    engine::WaitUntil awaited6{[dropped, n] { return *dropped >= n; }};
    co_await awaited6;

    _finalShape->ShowClue(false);
    _finalShape->Activate();
    // The intro routine may still be waiting to speak the task, which would then sound over the
    // finished word.
    if (_playIntroSoundsCrtn) StopRoutine(*_playIntroSoundsCrtn);
    _playIntroSoundsCrtn.reset();
    if (voice) voice->ShowHintButtonAfterMegaphone = false;
    if (!_finalShape->FinalSound()) engine::Log::Error("SpellingGame: the word has no final sound");
    Speak(_finalShape->FinalSound(), false, nullptr);
    // Counts the time spent zooming so that only the rest of the word's sound is waited for. Three
    // letters at 0.2 seconds against a 1.5 second sound leave 0.9 seconds; if the zooms take
    // longer, there is no extra wait.
    float elapsed = 0;
    const float toWait = engine::ClipSeconds(_finalShape->FinalSound());
    for (const auto& ls : _lsList) {
        ls->ShowZoom();
        co_await engine::WaitForSeconds{Se->LsShowZoomOnSayWordInterval()};
        elapsed += Se->LsShowZoomOnSayWordInterval();
    }
    if (elapsed < toWait) co_await engine::WaitForSeconds{toWait - elapsed};

    const float bottomY = _layout && _layout->BottomOutScreen ? _layout->BottomOutScreen->Position().y : -20.0f;
    auto gone = std::make_shared<int>(0);
    for (const auto& ls : _lsList) {
        if (auto* f = ls->Flipper()) f->FlipOnBack(nullptr);
        engine::DOMoveY(ls->GetTransform(), bottomY, hideTime).SetEase(hideEase).OnComplete([gone] { ++*gone; });
        co_await engine::WaitForSeconds{Se->LsHideInterval()};
    }
    // All places must be off the screen before the picture is put away and the next word is
    // prepared.
    engine::WaitUntil awaited7{[gone, n] { return *gone >= n; }};
    co_await awaited7;

    _finalShape->Deactivate();
    co_await engine::WaitForSeconds{Se->WaitBeforeNextTask()};
    CheckDoNextStep();
}

// Counting first makes the new value both the number of finished words and the index of the next.
// With two words, the first call gives 1 and starts word 1; the second gives 2 and triggers the
// finish, leaving the repeat button locked.
void SpellingGame::CheckDoNextStep()
{
    ++_shapesCompletedCount;
    if (_shapesCompletedCount >= int(_finalShapesList.size())) {
        GameEventManager::TriggerFinish();
        return;
    }
    LockRepetitionButton = false;
    StartRoutine(StartGameCrtn());
}

} // namespace GameContents::QuillonCompany_spelling_021bf79f
