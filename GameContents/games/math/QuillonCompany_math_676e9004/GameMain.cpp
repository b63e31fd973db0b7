/*
 * Runs the lesson from the first shelf to the finish. Start drops unusable characters, sorts the
 * rest and launches StartGameCrtn, which fills the shelf and plays the intro; voice callbacks then
 * lead through EndOfIntro to EnableCharacters, where dragging opens. A right drop comes back from
 * Movable through CorrectAnswerFound, and CorrectAnswerCrtn either refills the shelf for the next
 * task or calls GameEnd. A slot index below 0 marks a character as placed, and _currentTaskIndex
 * counts the right answers.
 */
#include "GameContents/games/math/QuillonCompany_math_676e9004/GameMain.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/lesson/LessonCommon.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_math_676e9004 {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {

// Used for the opening shelf and again when FindRelevantMovables trims the refill, so both offer
// the same number of places.
constexpr int kShelfPlaces = 3;

engine::AudioClipPtr TaskVoice(int taskIndex)
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    return sounds ? sounds->S->TaskOneSound(taskIndex) : nullptr;
}

// Null when the transform is not a RectTransform; c itself must not be null.
engine::RectTransform* RectOf(const engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->GetTransform()); }

} // namespace

void GameMain::Start()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    // Has to come before the sort, whose comparator dereferences every entry: null references are
    // erased in there.
    CheckCharacters();
    // Tallest first.
    std::stable_sort(_movablesList.begin(), _movablesList.end(), [](const auto& a, const auto& b) {
        return RectOf(a.Get())->GetRect().height > RectOf(b.Get())->GetRect().height;
    });
    StartRoutine(StartGameCrtn());
    if (_movableBackground) _movableBackground->GetSceneObject()->SetActive(false);
    _repeat.Subscribe();
}

void GameMain::CheckCharacters()
{
    std::erase_if(_movablesList, [](const auto& m) { return !m; });
    std::erase_if(_podiumsList, [](const auto& p) { return !p; });
    std::vector<engine::Ref<Movable>> kept;
    for (const auto& m : _movablesList) {
        // Whole numbers meet a float result here, as in CheckMatch: character 4 needs a podium
        // with exactly 4.0, and 4.5 matches none. With no podiums every character is left out.
        const bool placed = std::any_of(_podiumsList.begin(), _podiumsList.end(),
                                        [&](const auto& p) { return p->Result() == float(m->MyNumber()); });
        if (placed) {
            kept.push_back(m);
            continue;
        }
        engine::Log::Error("GameMain: character " + std::to_string(m->MyNumber()) +
                           " left out: no podium carries its number");
        m->GetSceneObject()->SetActive(false);
    }
    // The length of this list is also the number of right answers that ends the game, so a
    // character that fits no podium must not stay in it.
    _movablesList = std::move(kept);
    for (int i = 0; i < int(_movablesList.size()); ++i)
        if (!TaskVoice(i)) engine::Log::Error("GameMain: task " + std::to_string(i) + " has no task voice");
}

engine::Routine GameMain::StartGameCrtn()
{
    co_await engine::NextFrame{};
    // Hints have two gates: this one opens when the appear demo finishes, while the timer paused
    // in Start resumes in EnableCharacters.
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(false);
    if (_vlgShelf) _vlgShelf->CheckSetCapacity(0);
    auto* settings = Settings::Inst();
    std::vector<Movable*> shelf;
    LessonTemplate::RectList sizes;
    for (int i = 0; i < int(_movablesList.size()); ++i) {
        auto* m = _movablesList[std::size_t(i)].Get();
        // All characters get an index and the hidden place, not just the first three; with five,
        // indexes 3 and 4 wait there until a refill.
        m->SetSlotIndex(i);
        if (m->InMo) m->InMo->Initialize(m, this, settings ? settings->InMo : nullptr);
        if (i < kShelfPlaces) {
            shelf.push_back(m);
            sizes.push_back(RectOf(m));
        }
        if (_hiddenRt) m->GetTransform()->SetPosition(_hiddenRt->Position());
    }
    if (!_vlgShelf || !_lineAppearDemo) {
        engine::Log::Error("GameMain: no shelf or no appear demo; the lesson cannot start");
        co_return;
    }
    _vlgShelf->CheckSetCapacity(int(shelf.size()), &sizes);
    // The new row has to be laid out now: AdjustShelfOffset reads its height next, and the slots
    // become the characters' home places in this same pass.
    engine::Canvas::ForceUpdateCanvases();
    AdjustShelfOffset();
    const auto slots = _vlgShelf->GetAllAsRtList();
    AssignBasePosesToMovables(shelf, slots);
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    engine::Ref<GameMain> self = this;
    auto* sounds = LessonTemplate::Sounds::Complete();
    MathKit::PlayLessonVoice(sounds ? sounds->S->intro : nullptr, true, [self] {
        if (self) self->EndOfIntro();
    });
    std::vector<engine::Transform*> elements, finals;
    for (auto* m : shelf) elements.push_back(m->GetTransform());
    for (auto* rt : slots) finals.push_back(rt);
    _lineAppearDemo->Initialize(elements, finals, false);
    for (auto* m : shelf)
        _lineAppearDemo->AddElementCallback(
            m->GetSceneObject(),
            [](engine::SceneObject*) {
                auto* s = LessonTemplate::Sounds::Inst();
                LessonTemplate::SoundManager::Play(s && s->G ? s->G->MovableAppear() : nullptr);
            },
            0, false, false);
    _lineAppearDemo->SetDemoFinishCallback([] {
        if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(true);
    });
    _lineAppearDemo->ShowDemo();
    co_await engine::NextFrame{};
    engine::Canvas::ForceUpdateCanvases();
}

void GameMain::EndOfIntro()
{
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    engine::Ref<GameMain> self = this;
    MathKit::PlayLessonVoice(TaskVoice(0), false, [self] {
        if (!self) return;
        self->EnableCharacters();
        for (const auto& p : self->_podiumsList) p->EnableButton();
    });
}

void GameMain::EnableCharacters()
{
    _taskSoundPlayed = true;
    // A character still in the hand keeps the hint timer paused; its way back to the shelf resumes
    // it, since _taskSoundPlayed is now true.
    bool held = false;
    for (const auto& m : _movablesList)
        if (m->InMo && m->InMo->IsBeingHold()) held = true;
    if (!held)
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    for (const auto& m : _movablesList) m->EnableButton();
}

bool GameMain::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c)
{
    auto* podium = dynamic_cast<Podium*>(ca);
    auto* movable = dynamic_cast<Movable*>(c);
    return podium && movable && float(movable->MyNumber()) == podium->Result();
}

void GameMain::CorrectAnswerFound(Movable* movableCorrect, Podium* podium)
{
    if (podium) podium->SetDone();
    StartRoutine(CorrectAnswerCrtn(movableCorrect));
}

// The character comes as a Ref because the routine suspends several times and the object may be
// gone when it resumes.
engine::Routine GameMain::CorrectAnswerCrtn(engine::Ref<Movable> movableCorrect)
{
    // Dragging needs both this group and the characters' own buttons: the group reopens when the
    // refill demo ends, the buttons when the task voice ends, in either order. After the last
    // answer the group stays closed.
    if (_movablesParentCg) _movablesParentCg->SetBlocksRaycasts(false);
    _repetitionButtonLocked = true;
    _currentTaskIndex += 1;
    if (movableCorrect) {
        movableCorrect->PlayMySound();
        if (movableCorrect->AnSound()) co_await engine::WaitForSeconds{movableCorrect->MySoundLengt()};
    }
    // With three characters the third right answer makes the index 3 and ends the game.
    if (_currentTaskIndex >= int(_movablesList.size())) {
        GameEnd(movableCorrect.Get());
        co_return;
    }
    PlayAnswerSound();
    // The slots are about to be replaced as home places, so the landing character and any other in
    // the hand or on its way back must come to rest first.
    auto moving = [this] {
        for (const auto& m : _movablesList)
            if (m->IsInFreeMove() || (m->InMo && m->InMo->IsBeingHold())) return true;
        return false;
    };
    while (moving()) co_await engine::NextFrame{};
    if (_lineAppearDemo->Se) _lineAppearDemo->Se->delayBetweenElementsMove = 0;
    if (movableCorrect) movableCorrect->RemoveSlotIndex();
    // With characters A to E and B placed first, this gives A, C and D, and D comes from the
    // hidden place. Their indexes 0, 2 and 3 become 1, 3 and 4; this class tests no more than
    // whether an index is below 0.
    auto relevant = FindRelevantMovables();
    LessonTemplate::RectList sizes;
    for (auto* m : relevant) {
        m->SetSlotIndex(m->SlotIndex() + 1);
        sizes.push_back(RectOf(m));
    }
    // The row passes through 0 and waits a frame before it is sized again: the count can stay at
    // three while the heights of the occupants change.
    _vlgShelf->CheckSetCapacity(0);
    co_await engine::NextFrame{};
    _vlgShelf->CheckSetCapacity(int(relevant.size()), &sizes);
    engine::Canvas::ForceUpdateCanvases();
    AdjustShelfOffset();
    const auto slots = _vlgShelf->GetAllAsRtList();
    AssignBasePosesToMovables(relevant, slots);
    std::vector<engine::Transform*> elements, finals;
    for (auto* m : relevant) elements.push_back(m->GetTransform());
    for (auto* rt : slots) finals.push_back(rt);
    _lineAppearDemo->Initialize(elements, finals, false);
    engine::Ref<engine::CanvasGroup> group = _movablesParentCg;
    _lineAppearDemo->SetDemoFinishCallback([group] {
        if (group) group->SetBlocksRaycasts(true);
    });
    _lineAppearDemo->ShowDemo();
}

void GameMain::PlayAnswerSound()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    for (const auto& m : _movablesList) m->DisabelButton();
    // Stays false while the voice plays, so a character returning to the shelf does not resume the
    // hint timer under it.
    _taskSoundPlayed = false;
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    engine::Ref<GameMain> self = this;
    MathKit::PlayLessonVoice(TaskVoice(_currentTaskIndex), false, [self] {
        if (self) self->EnableCharacters();
    });
}

void GameMain::GameEnd(Movable* lastMovable)
{
    if (_playFieldAnim) _playFieldAnim->SetEnabled(true);
    if (_backgroundImage) _backgroundImage->GetSceneObject()->SetActive(false);
    if (_movableBackground) _movableBackground->GetSceneObject()->SetActive(true);
    if (_shelfAnim) {
        auto* shelf = _shelfAnim->GetSceneObject();
        if (auto* r = dynamic_cast<engine::RectTransform*>(shelf->GetTransform())) {
            // The shelf slides right by its own width, converted to world units because the tween
            // moves the world position: from x 5, with a width worth 2 units, it ends at 7.
            const float d = LessonTemplate::ExtensionMethods::CanvasToWorldDist(*r, r->SizeDelta()).x;
            engine::DOMoveX(r, r->Position().x + d, 1).SetEase(engine::Ease::Linear);
        }
    }
    // Three voices at once: the last one answered and the first two of the shelf order, those
    // that exist.
    if (lastMovable) lastMovable->PlayMySound();
    for (std::size_t i = 0; i < 2 && i < _movablesList.size(); ++i) _movablesList[i]->PlayMySound();
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    auto* sounds = LessonTemplate::Sounds::Complete();
    MathKit::PlayLessonVoice(sounds ? sounds->S->finishClip : nullptr, false, [] { GameEventManager::TriggerFinish(); });
}

void GameMain::RepetitionButtonHandler()
{
    // CorrectAnswerCrtn locks the button as it leaves task 0, so unless a caller unlocks it again
    // the fixed TaskVoice(0) below is the current task.
    if (_repetitionButtonLocked) return;
    auto* voice = VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(TaskVoice(0), true, false, false, {});
}

std::vector<Movable*> GameMain::FindRelevantMovables() const
{
    std::vector<Movable*> relevant;
    for (const auto& m : _movablesList)
        if (m && m->SlotIndex() >= 0) relevant.push_back(m.Get());
    LessonTemplate::ExtensionMethods::CheckDoTrim(relevant, kShelfPlaces);
    return relevant;
}

void GameMain::AssignBasePosesToMovables(const std::vector<Movable*>& movablesList, const LessonTemplate::RectList& rtList)
{
    // Pairs by index and stops at the shorter list; GetHintPositions later starts the hint from
    // the slot stored here.
    for (std::size_t i = 0; i < movablesList.size() && i < rtList.size(); ++i)
        if (movablesList[i]->InMo) movablesList[i]->InMo->MyBasePosRt = rtList[i];
}

void GameMain::AdjustShelfOffset()
{
    auto* r = RectOf(_vlgShelf.Get());
    if (!r) return;
    // Back to 0 first, or the shift of each refill would add to the last one.
    r->SetAnchoredPosition({r->AnchoredPosition().x, 0});
    if (!_highLineRt) return;
    // How far the top edge, taken as half the height above the middle, passes the line: height 600
    // with the line at 250 gives 50 and moves the shelf to y -50; height 400 gives -50 and leaves
    // it at 0.
    const float e = r->SizeDelta().y * 0.5f - _highLineRt->AnchoredPosition().y;
    if (e > 0) r->SetAnchoredPosition({r->AnchoredPosition().x, r->AnchoredPosition().y - e});
}

bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    Movable* character = nullptr;
    for (const auto& m : _movablesList)
        if (m && m->SlotIndex() >= 0) {
            character = m.Get();
            break;
        }
    // A character without an assigned slot gets no hint; on this and the other false return the
    // out values stay untouched.
    if (!character || !character->InMo || !character->InMo->MyBasePosRt) return false;
    Podium* podium = nullptr;
    for (const auto& p : _podiumsList)
        if (p && p->Result() == float(character->MyNumber())) {
            podium = p.Get();
            break;
        }
    if (!podium) return false;
    auto* slot = character->InMo->MyBasePosRt.Get();
    // The hint starts from the centre of the home slot, whatever its pivot, and not from where the
    // character is at the moment.
    const auto centre = LessonTemplate::ExtensionMethods::GetCanvasSpaceFromPivotToCenter(*slot, true);
    startPos = {slot->Position().x + centre.x, slot->Position().y + centre.y};
    const auto at = podium->GetTransform()->Position();
    endPos = {at.x, at.y};
    objectOnHint = character->GetSceneObject();
    return true;
}

} // namespace GameContents::QuillonCompany_math_676e9004
