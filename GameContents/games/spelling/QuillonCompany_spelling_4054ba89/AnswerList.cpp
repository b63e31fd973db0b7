/*
 * Runs a spelling game in which a word is shown whole, split, shuffled and then rebuilt by
 * dragging, one level per answer. StartLevelCrtn builds a place and a letter for each character,
 * plays the voices and the shuffle demo, and only then opens the field to touches. CheckMatch
 * judges a drop, the letter's snap handlers mark the place and report to MatchFound, and the last
 * match starts EndLevelCrnt, which hands over to CheckNextLevel. The routines share the answer
 * index, the match count and the two letter lists, so levels must follow one another and not
 * overlap.
 */
#include "GameContents/games/spelling/QuillonCompany_spelling_4054ba89/AnswerList.h"

#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <numeric>

namespace GameContents::QuillonCompany_spelling_4054ba89 {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;
using LessonTemplate::SoundManager;

namespace {
// Callers check the result for null, so the game can be played without a hints manager.
HintsManager* Hm() { return HintsManager::Inst(); }
} // namespace

// Takes the first row whose count matches exactly; there is no nearest match. On failure `scale`
// is left as the caller set it.
bool GameSettings::GetScaleByCount(int count, float& scale) const
{
    for (const auto& row : _countToScaleList)
        if (row.count == count) {
            scale = row.scale;
            return true;
        }
    engine::Log::Error("GameSettings: no scale for a word of " + std::to_string(count) + " letters");
    return false;
}

// --- Answer ---

void Answer::Start()
{
    GetSceneObject()->SetActive(false);
    // Without a Settings object Se stays null, and both fades then take zero seconds.
    if (auto* s = Settings::Inst()) Se = s->AnswerSettings;
}

void Answer::ShowClue(bool on)
{
    if (auto* clue = _clue.Get()) clue->SetActive(on);
}

// The object is activated before the fade. Without a canvas group the answer is simply shown at
// once.
void Answer::Appear()
{
    GetSceneObject()->SetActive(true);
    auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(0);
    engine::DOFade(group, 1.0f, Se ? Se->_fadeInTime : 0.0f);
}

// Fades out, then calls back, then hides the object. Without a canvas group all of this happens
// before the method returns, so the caller must be ready for the callback when it makes the call.
void Answer::Disappear(Callback finishCallback)
{
    auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    // Held as a Ref and tested after the callback, because the answer may be destroyed while the
    // fade is running or by the callback itself.
    engine::Ref<Answer> self = this;
    auto end = [self, finishCallback] {
        if (finishCallback) finishCallback();
        if (self) self->GetSceneObject()->SetActive(false);
    };
    if (!group) {
        end();
        return;
    }
    engine::DOFade(group, 0.0f, Se ? Se->_fadeOutTime : 0.0f).OnComplete(end);
}

// --- LetterStill ---

void LetterStill::Start()
{
    auto* button = GetSceneObject()->GetComponent<engine::Button>();
    // A template may come without a button; a place needs one so that a tap can speak its letter.
    if (!button) button = GetSceneObject()->AddComponent<engine::Button>();
    button->OnClick().AddListener(this, &LetterStill::OnClick);
}

engine::Vector2 LetterStill::SnapPosition() const
{
    const auto p = GetTransform()->Position();
    return {p.x, p.y};
}

engine::Routine LetterStill::ReleaseSoundCrtn(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    _restrictSoundPlay = false;
}

// A tap speaks the letter and shuts out further taps for the length of the clip, so quick tapping
// does not stack the sound.
void LetterStill::OnClick()
{
    if (_restrictSoundPlay) return;
    if (auto* h = Hm()) h->ResetHintTimer();
    _restrictSoundPlay = true;
    if (auto* m = SoundManager::instance(); m && _mySound) m->PlaySingle(_mySound);
    StartRoutine(ReleaseSoundCrtn(engine::ClipSeconds(_mySound)));
}

// --- LetterMovable ---

void LetterMovable::Awake()
{
    // Fetched in Awake so that Start can subscribe to it; StartLevelCrtn repeats the lookup if
    // this has not been done by then.
    InMo = GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
}

void LetterMovable::Start()
{
    // The flag keeps the handlers from being added twice and tells OnDestroy whether there is
    // anything to remove.
    if (!InMo || _subscribed) return;
    InMo->OnSelect.Add(this, &LetterMovable::Selected);
    InMo->OnEndSnap.Add(this, &LetterMovable::Snapped);
    InMo->OnBeginSnap.Add(this, &LetterMovable::OnBeginSnapHandler);
    InMo->OnBeginMoveToInitialPosition.Add(this, &LetterMovable::OnBeginMoveToInitialPositionHandler);
    _subscribed = true;
}

void LetterMovable::OnDestroy()
{
    if (!_subscribed || !InMo) return;
    // These pairs must mirror the ones added in Start, or the interactor would keep a handler of a
    // destroyed letter.
    InMo->OnSelect.Remove(this, &LetterMovable::Selected);
    InMo->OnEndSnap.Remove(this, &LetterMovable::Snapped);
    InMo->OnBeginSnap.Remove(this, &LetterMovable::OnBeginSnapHandler);
    InMo->OnBeginMoveToInitialPosition.Remove(this, &LetterMovable::OnBeginMoveToInitialPositionHandler);
    _subscribed = false;
}

engine::Routine LetterMovable::ReleaseSoundCrtn(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    _soundOnClickPlayRestricted = false;
}

void LetterMovable::Selected()
{
    if (_soundOnClickPlayRestricted) return;
    SoundManager::Play(_mySound);
    if (auto* g = LessonTemplate::Sounds::General()) SoundManager::Play(g->_select);
    _soundOnClickPlayRestricted = true;
    // The lock lasts as long as the letter's own clip; the select sound is not counted.
    StartRoutine(ReleaseSoundCrtn(engine::ClipSeconds(_mySound)));
    // The timer stays paused while the letter is in hand. MatchFound or the move back home lets it
    // run again.
    if (auto* h = Hm()) h->ResetHintTimerAndPause();
}

// Runs when the snap begins, before Snapped. Marking the place done this early makes CheckMatch
// refuse a second letter while the first is still moving in.
void LetterMovable::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* target, bool isCorrect)
{
    if (!isCorrect || !target) return;
    target->SetIsDone(true);
    // For the last letter touches are cut already here, so that no other piece is picked up while
    // it settles.
    if (auto* game = LetterGame::Inst(); game && game->IsThisTheLastAnswer()) game->BlockUserRaycasts();
}

void LetterMovable::Snapped(LessonTemplate::ICheckableAgainst* target, bool isCorrect)
{
    auto* g = LessonTemplate::Sounds::General();
    if (!isCorrect) {
        SoundManager::Play(g ? g->_disapprove : nullptr);
        return;
    }
    // A placed letter's image stops catching touches, so it is not picked up through it again.
    if (_myImage) _myImage->SetRaycastTarget(false);
    SoundManager::Play(g ? g->_approve : nullptr);
    // The cast gives null for a target that is not a LetterStill, and MatchFound ignores such a
    // call.
    if (auto* game = LetterGame::Inst()) game->MatchFound(dynamic_cast<LetterStill*>(target), this);
    completed = true;
}

// A letter on its way home lets the hint timer run again, but not before the task voice has had
// its time, nor after the last letter has locked the hints.
void LetterMovable::OnBeginMoveToInitialPositionHandler()
{
    auto* game = LetterGame::Inst();
    if (game && game->AllTaskSoundsPlayd && !game->LockHintManipulations)
        if (auto* h = Hm()) h->UnpauseHintTimer();
}

// --- LetterGame ---

void LetterGame::Start()
{
    if (auto* s = Settings::Inst()) Se = s->GameSettings;
    // The routines read Se without a check, so it must be set before StartLevelCrtn is started.
    if (!Se) {
        engine::Log::Error("LetterGame: no game settings; using the defaults");
        Se = std::make_shared<GameSettings>();
    }
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    // Empty refs have to go first, because the sort dereferences its entries.
    std::erase_if(_answers, [](const engine::Ref<Answer>& a) { return !a; });
    // Answers are played in sibling order, whatever their order in the list. The sort is stable,
    // so answers with equal indices under different parents keep their list order.
    std::stable_sort(_answers.begin(), _answers.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    if (_answers.empty()) engine::Log::Error("LetterGame: the scene has no answers");
    else StartRoutine(StartLevelCrtn());
    _repeat.Subscribe();
}

// Compares letter types and not positions, so in a word with a repeated letter either piece fits
// either place. A match also takes down the hint on screen and pauses the timer until MatchFound
// resumes it.
bool LetterGame::CheckMatch(LessonTemplate::ICheckableAgainst* target, LessonTemplate::ICheckable* checkable)
{
    auto* place = dynamic_cast<LetterStill*>(target);
    auto* letter = dynamic_cast<LetterMovable*>(checkable);
    if (!place || !letter || place->GetLetterType() != letter->GetLetterType() || place->completed) return false;
    if (auto* h = Hm()) {
        h->HideHintBeingShown();
        h->ResetHintTimerAndPause();
    }
    return true;
}

// Points from the first letter not yet placed to an open place of the same type; when several
// places fit, the last one is taken. Without such a pair it pauses the timer and returns false
// with both points at zero. The object argument is left untouched.
bool LetterGame::GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*&)
{
    start = end = {0, 0};
    LetterMovable* letter = nullptr;
    for (const auto& lm : _lmList)
        if (lm && !lm->completed) {
            letter = lm.Get();
            break;
        }
    LetterStill* place = nullptr;
    if (letter)
        for (const auto& ls : _lsList)
            if (ls && !ls->completed && ls->GetLetterType() == letter->GetLetterType()) place = ls.Get();
    if (!letter || !place) {
        if (auto* h = Hm()) h->ResetHintTimerAndPause();
        return false;
    }
    const auto s = letter->GetTransform()->Position();
    const auto e = place->GetTransform()->Position();
    start = {s.x, s.y};
    end = {e.x, e.y};
    return true;
}

// Looks in S first and then in the general sounds, at the index of the current answer. An entry
// that is missing or null in S falls through: at index 2, with only two clips in S, the third
// general clip is used. The result may be null.
engine::AudioClipPtr LetterGame::VoiceFor(bool intro) const
{
    // Voices exist for four answers; past them there is none, said once in the log.
    if (_currentAnswerIndex < 0 || _currentAnswerIndex > 3) {
        engine::Log::Error("LetterGame: no voice for answer " + std::to_string(_currentAnswerIndex + 1));
        return nullptr;
    }
    const auto i = std::size_t(_currentAnswerIndex);
    auto* sounds = LessonTemplate::Sounds::Inst();
    if (sounds && sounds->S) {
        const auto& list = intro ? sounds->S->_introList : sounds->S->_taskSounds;
        if (i < list.size() && list[i]) return list[i];
    }
    if (auto* g = LessonTemplate::Sounds::General()) {
        const auto& list = intro ? g->_introSounds : g->_taskSounds;
        if (i < list.size()) return list[i];
    }
    return nullptr;
}

engine::AudioClipPtr LetterGame::GetIntroSound() const { return VoiceFor(true); }
engine::AudioClipPtr LetterGame::GetTaskSound() const { return VoiceFor(false); }

void LetterGame::Speak(const engine::AudioClipPtr& clip, Callback callback)
{
    MurrelSoundHelper::Speak(clip, true, false, std::move(callback));
}

void LetterGame::RepetitionButtonHandler()
{
    auto* voice = MurrelSoundHelper::Inst();
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing) return;
    // Raised before speaking, so that another press does nothing until the flag is lowered again.
    voice->RepetitionButtonDoesNothing = true;
    Speak(GetTaskSound(), nullptr);
}

void LetterGame::TakeTouches(bool on)
{
    if (_playingFieldCg) _playingFieldCg->SetBlocksRaycasts(on);
}

void LetterGame::BlockUserRaycasts() { TakeTouches(false); }

// Tells whether the letter now snapping completes the word. The count rises only in MatchFound,
// when the snap ends, hence the plus one: for "cup" with two letters placed, 2 + 1 is not below 3,
// so the result is true. A true result also locks the hints, so this is more than a query.
bool LetterGame::IsThisTheLastAnswer()
{
    if (!_curentAnswer || _currentMatchCount + 1 < int(_curentAnswer->MyWord().size())) return false;
    LockHintManipulations = true;
    return true;
}

std::vector<int> LetterGame::ShuffledOrder(int n)
{
    if (n <= 1) return {};
    if (n == 2) return {1, 0};
    if (n == 3) return {2, 1, 0};
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    LessonTemplate::ExtensionMethods::Shuffle(order);
    // If both ends landed at home they change places, so {0, 2, 1, 3} becomes {3, 2, 1, 0}. A
    // single end may stay where it was.
    if (order.front() == 0 && order.back() == n - 1) std::swap(order.front(), order.back());
    return order;
}

// Sends letter k to slot order[k], taking x from the slot and y from the layout. With {2, 1, 0}
// the first letter goes to the third slot and the last one to the first. An empty order moves
// nothing but still plays the sound.
void LetterGame::MoveLMToPositions(const std::vector<int>& order, bool overwriteLmPositioners)
{
    if (auto* g = LessonTemplate::Sounds::General()) SoundManager::Play(g->_shuffleSound);
    const float y = _layout && _layout->BottomLetters ? _layout->BottomLetters->Position().y : 0.0f;
    for (std::size_t k = 0; k < order.size() && k < _lmList.size(); ++k) {
        auto* slot = _hlgForLm ? _hlgForLm->GetElement(order[k]) : nullptr;
        if (!slot) continue;
        auto& lm = _lmList[k];
        engine::DOMove(lm->GetTransform(), {slot->Position().x, y, 0}, Se->_shuffleOnTime).SetEase(Se->_shuffleEase);
        // Rewriting the home slot makes a wrongly dropped letter return to its shuffled position
        // and not to its position in the word.
        if (overwriteLmPositioners && lm->InMo) lm->InMo->MyBasePosRt = slot;
    }
}

// Builds one level and opens it for play. When the word has no scale, a row is missing or a letter
// has no template, it logs and ends early, which leaves touches off and _inPlay false.
engine::Routine LetterGame::StartLevelCrtn()
{
    _inPlay = false;
    AllTaskSoundsPlayd = false;
    if (auto* h = Hm()) h->PauseHintTimer();
    // The index is in range here: Start needs at least one answer, and CheckNextLevel tests the
    // index before starting another level.
    _curentAnswer = _answers[std::size_t(_currentAnswerIndex)];
    _curentAnswer->ShowClue(true);
    _currentMatchCount = 0;
    if (_playingFieldCg) _playingFieldCg->SetAlpha(1);
    TakeTouches(false);
    // EndLevelCrnt has already destroyed the pieces of an earlier level; only the refs to them are
    // dropped here.
    _lmList.clear();
    _lsList.clear();
    const std::string word = _curentAnswer->MyWord();
    const int n = int(word.size());
    float scale = 1;
    if (!Se->GetScaleByCount(n, scale) || !_hlgForLs || !_hlgForLm) {
        engine::Log::Error("LetterGame: answer " + std::to_string(_currentAnswerIndex) + " cannot be laid out; the game stops");
        co_return;
    }
    // The rows get the same scale as the places built below, so that slots and letters agree in
    // size.
    _hlgForLs->GetTransform()->SetLocalScale({scale, scale, scale});
    _hlgForLm->GetTransform()->SetLocalScale({scale, scale, scale});
    if (_layout && _layout->TopLettersInitial) {
        const auto p = _hlgForLs->GetTransform()->Position();
        _hlgForLs->GetTransform()->SetPosition({p.x, _layout->TopLettersInitial->Position().y, 0});
    }
    _hlgForLs->CheckSetCapacity(n);
    _hlgForLm->CheckSetCapacity(n);
    // The rows have just been resized, so a frame and a forced canvas update come before the slot
    // positions are read in the loop.
    co_await engine::NextFrame{};

    engine::Canvas::ForceUpdateCanvases();
    auto* settings = Settings::Inst();
    // Place i and letter i are made together, so both lists are in word order and share an index,
    // which the split and the demo rely on.
    for (int i = 0; i < n; ++i) {
        const auto letter = LessonTemplate::LetterOfChar<LetterType>(word[std::size_t(i)]);
        // Templates are looked up by letter type, so a repeated letter uses the same template
        // again.
        auto sp = std::find_if(_letterStillPrefs.begin(), _letterStillPrefs.end(), [letter](const auto& p) { return p && p->GetLetterType() == letter; });
        auto mp = std::find_if(_letterMovablePrefs.begin(), _letterMovablePrefs.end(), [letter](const auto& p) { return p && p->GetLetterType() == letter; });
        if (sp == _letterStillPrefs.end() || mp == _letterMovablePrefs.end()) {
            engine::Log::Error(std::string("LetterGame: no template for the letter ") + char('A' + int(letter)) + "; the game stops");
            co_return;
        }
        auto* place = engine::Instantiate(sp->Get());
        place->GetSceneObject()->SetActive(true);
        place->GetTransform()->SetParent(_parentForLs.Get(), false);
        place->GetTransform()->SetPosition(_hlgForLs->GetElement(i)->Position());
        place->GetTransform()->SetLocalScale({scale, scale, scale});
        _lsList.emplace_back(place);
        auto* lm = engine::Instantiate(mp->Get());
        lm->GetSceneObject()->SetActive(true);
        // The interactor has to be known before its home slot and its comparer can be set.
        if (!lm->InMo) lm->InMo = lm->GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
        if (lm->InMo) {
            // For now the home slot follows the word order; the last move of the demo replaces it.
            lm->InMo->MyBasePosRt = _hlgForLm->GetElement(i);
            lm->InMo->Initialize(lm, this, settings ? settings->InteractableMovableSettings : nullptr);
        }
        // The letter starts at the centre of its place, so the word looks whole until the split.
        lm->GetTransform()->SetParent(place->GetTransform(), false);
        lm->GetTransform()->SetLocalPosition({0, 0, 0});
        lm->GetTransform()->SetLocalScale({1, 1, 1});
        _lmList.emplace_back(lm);
    }
    auto* g = LessonTemplate::Sounds::General();
    if (g) SoundManager::Play(g->_wordAppearSound);
    // Worked out before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    const float seconds = engine::ClipSeconds(g ? g->_wordAppearSound : nullptr);
    co_await engine::WaitForSeconds{seconds};

    auto introDone = std::make_shared<bool>(false);
    // The flag is shared by the callback and the wait, so it lives as long as either needs it.
    Speak(GetIntroSound(), [introDone] { *introDone = true; });
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil awaited{[introDone] { return *introDone; }};
    co_await awaited;

    engine::Log::Info("Split");
    const float lsY = _layout && _layout->TopLettersReplaced ? _layout->TopLettersReplaced->Position().y : 0.0f;
    const float lmY = _layout && _layout->BottomLetters ? _layout->BottomLetters->Position().y : 0.0f;
    // Both rows move at the same time, so a single wait of _splitTime covers them.
    for (int i = 0; i < n; ++i) {
        engine::DOMoveY(_lsList[std::size_t(i)]->GetTransform(), lsY, Se->_splitTime).SetEase(Se->_splitEase);
        engine::DOMoveY(_lmList[std::size_t(i)]->GetTransform(), lmY, Se->_splitTime).SetEase(Se->_splitEase);
    }
    co_await engine::WaitForSeconds{Se->_splitTime};

    // Must end before touches are opened, because its last move sets the home slots.
    co_await ShuffleDemoCrtn();

    // From here the letters no longer hang under their places, until MatchFound puts each matched
    // one back.
    for (const auto& lm : _lmList) lm->GetTransform()->SetParent(_parentForLm.Get(), true);
    TakeTouches(true);
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    const auto task = GetTaskSound();
    Speak(task, nullptr);
    // Runs beside the game: the child may already drag during the task voice, while hints wait
    // until its time is over.
    StartRoutine(UnpauseHintTimerCrtn(engine::ClipSeconds(task)));
    _inPlay = true;
    co_await engine::NextFrame{};
}

// Shows the shuffled order, the word again, and then the same shuffled order for good. With the
// default times this takes 0.4 + 0.4 + 0.3 = 1.1 seconds.
engine::Routine LetterGame::ShuffleDemoCrtn()
{
    const int n = int(_lmList.size());
    std::vector<int> wordOrder(static_cast<std::size_t>(n));
    std::iota(wordOrder.begin(), wordOrder.end(), 0);
    const auto shuffled = ShuffledOrder(n);
    MoveLMToPositions(shuffled, false);
    co_await engine::WaitForSeconds{Se->_shuffleOnTime};
    co_await engine::WaitForSeconds{Se->_shuffleStepDelay};
    MoveLMToPositions(wordOrder, false);
    co_await engine::WaitForSeconds{Se->_shuffleOnTime};
    co_await engine::WaitForSeconds{Se->_shuffleStepDelay};
    MoveLMToPositions(shuffled, true);
    co_await engine::WaitForSeconds{Se->_shuffleOnTime};
}

engine::Routine LetterGame::UnpauseHintTimerCrtn(float afterTime)
{
    co_await engine::WaitForSeconds{afterTime};
    AllTaskSoundsPlayd = true;
    LockHintManipulations = false;
    // A letter still in hand keeps the timer paused; its drop will resume it. The lock is tested
    // as well, because the word may have been finished before the voice.
    const bool held = std::any_of(_lmList.begin(), _lmList.end(), [](const auto& lm) { return lm && lm->InMo && lm->InMo->IsBeingHold(); });
    if (!held && !RepetitionButtonLocked)
        if (auto* h = Hm()) h->UnpauseHintTimer();
}

void LetterGame::MatchFound(LetterStill* place, LetterMovable* letter)
{
    if (!place || !letter) return;
    // Hangs the letter under its place again, so that the closing move of the places carries it
    // along.
    letter->GetTransform()->SetParent(place->GetTransform(), true);
    letter->completed = true;
    place->completed = true;
    ++_currentMatchCount;
    if (_currentMatchCount == int(_curentAnswer->MyWord().size())) {
        _inPlay = false;
        TakeTouches(false);
        StartRoutine(EndLevelCrnt());
        if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
        GameEventManager::TriggerHideButtonRepetition();
        return;
    }
    // Ends the pause that Selected and CheckMatch made for this letter.
    if (auto* h = Hm()) h->UnpauseHintTimer();
}

engine::Routine LetterGame::EndLevelCrnt()
{
    RepetitionButtonLocked = true;
    if (auto* voice = MurrelSoundHelper::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    co_await engine::WaitForSeconds{Se->_waitBeforeDropTime};
    const float topY = _layout && _layout->TopLettersInitial ? _layout->TopLettersInitial->Position().y : 0.0f;
    // The wait is inside the loop, so the places move one after another: three letters at 0.2
    // seconds take 0.6 seconds.
    for (const auto& ls : _lsList) {
        engine::DOMoveY(ls->GetTransform(), topY, Se->_dropTime).SetEase(Se->_dropEase);
        co_await engine::WaitForSeconds{Se->_dropTime};
    }
    co_await engine::WaitForSeconds{Se->_dropDelay};
    Speak(_curentAnswer->WordSound(), nullptr);
    if (!_curentAnswer->WordSound()) engine::Log::Error("LetterGame: the answer has no word sound");
    co_await engine::WaitForSeconds{engine::ClipSeconds(_curentAnswer->WordSound())};
    if (_playingFieldCg) engine::DOFade(_playingFieldCg.Get(), 0.0f, Se->_gameFieldFadeTime);
    // One wait covers the fade and the pause after it, 0.3 + 0.1 = 0.4 seconds by default.
    co_await engine::WaitForSeconds{Se->_gameFieldFadeTime + Se->_waitBeforeShowAnswerTime};
    auto waiting = std::make_shared<bool>(true);
    _curentAnswer->ShowClue(false);
    _curentAnswer->Appear();
    Speak(_curentAnswer->PhraseSound(), [waiting] { *waiting = false; });
    engine::WaitUntil awaited2{[waiting] { return !*waiting; }};
    co_await awaited2;
    co_await engine::WaitForSeconds{Se->_answerShowTime};
    *waiting = true;
    // The flag is raised before this call and not after it, because an answer without a canvas
    // group calls back at once and the wait below would then not end.
    _curentAnswer->Disappear([waiting] { *waiting = false; });
    engine::WaitUntil awaited3{[waiting] { return !*waiting; }};
    co_await awaited3;
    // The pieces go only after the answer has faded; the refs stay in the lists until the next
    // StartLevelCrtn clears them.
    for (const auto& ls : _lsList)
        if (ls) engine::Object::Destroy(ls->GetSceneObject());
    for (const auto& lm : _lmList)
        if (lm) engine::Object::Destroy(lm->GetSceneObject());
    co_await engine::WaitForSeconds{Se->_waitBeforeNextLevel};
    CheckNextLevel();
}

// With two answers the index goes to 1 and starts a level, then to 2, which is past the list, and
// the game finishes. The repeat button is unlocked only when another level follows.
void LetterGame::CheckNextLevel()
{
    ++_currentAnswerIndex;
    if (_currentAnswerIndex < int(_answers.size())) {
        RepetitionButtonLocked = false;
        StartRoutine(StartLevelCrtn());
        return;
    }
    // Used on both ways out, so the finish is signalled after the outro if there is one and at
    // once if there is none.
    auto finish = [] {
        engine::Log::Info("Here game should finish");
        GameEventManager::TriggerFinish();
    };
    auto* g = LessonTemplate::Sounds::General();
    if (!g || !g->_outro) {
        finish();
        return;
    }
    Speak(g->_outro, finish);
}

} // namespace GameContents::QuillonCompany_spelling_4054ba89
