/*
 * Plays a number-matching game as a chain of routines and tweens: fill a round, slide it in,
 * speak, judge drops, read the numbers back, slide out. Drops arrive through OnEndTouch, and the
 * drop that locks the last card leads on to NextRound, HideScene and WhatNext, which shows another
 * round or ends the game. _round is raised before the slide-out, so WhatNext already sees the
 * coming index. The scene slides and the idle hint use separate sequences, so stopping one leaves
 * the other alone. The repeat button and the megaphone icon follow the task voice, so PlaySound
 * replaces its running routine instead of adding another.
 */
#include "GameContents/dunnawaycompany_sequencing_f9727a5a/GameController.h"

#include "GameContents/drag_place_kit/Calculations.h"
#include "GameContents/drag_place_kit/DriftExtension.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::dunnawaycompany_sequencing_f9727a5a {

namespace {
// A missing clip counts as zero seconds, so waits built on this length simply pass when a sound is
// not set.
float LengthOf(const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; }
void KillIfActive(engine::Sequence& sequence)
{
    if (sequence.IsActive()) sequence.Kill();
}
} // namespace

// Null when there are no settings, and possibly null with them, so callers test the result before
// they use it.
const DragPlaceKit::CommonSettings* GameController::Common() const
{
    return _settings ? _settings->CommonSettings() : nullptr;
}

void GameController::Awake()
{
    if (_testButton) {
        _testButton->GetSceneObject()->SetActive(false);
        _testButton->OnClick().AddListener(this, &GameController::NextRound);
    }
}

// ClearScene comes first, so the slots are hidden and the content and panel stand at their
// starting places before anything is shown. A Hint is made even without a usable graphic, which
// costs the game its hints but not its rounds. The music starts before the check for rounds and so
// plays even when there are none.
void GameController::Start()
{
    _round = 0;
    ClearScene();
    const auto* common = Common();
    if (common && common->Cursor()) {
        auto* hand = common->Cursor()->Instantiate(_canvas.Get());
        auto* graphic = hand ? hand->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (!graphic) engine::Log::Error("GameController: the hint hand has no animated graphic; no hints");
        _hint = std::make_unique<DragPlaceKit::Hint>(graphic);
    } else {
        engine::Log::Error("GameController: no hint hand template; no hints");
        _hint = std::make_unique<DragPlaceKit::Hint>(nullptr);
    }
    if (common && common->BgMusic()) _musicId = engine::SoundManager::PlayMusic(common->BgMusic(), 1.0f, true, true);
    if (!_settings || _settings->RoundColors().empty()) {
        engine::Log::Error("GameController: no rounds to play");
        return;
    }
    StartRoutine(ShowScene());
}

// Handlers come off the cards before the rest is torn down. The repetition event is reached
// through static calls and is not owned by this object, so a handler left on it would point at a
// destroyed controller.
void GameController::OnDestroy()
{
    for (const auto& card : _panelItems)
        if (card) {
            card->OnStartTouch.Remove(this, &GameController::OnStartTouch);
            card->OnEndTouch.Remove(this, &GameController::OnEndTouch);
        }
    KillIfActive(_hintSequence);
    KillIfActive(_sceneSequence);
    UnsubscribeTaskClick();
    if (_testButton) _testButton->OnClick().RemoveAllListeners();
    if (_hint) _hint->Destroy();
    // Kept across scene loads, the music would play on under the menu's own melody once the
    // child goes back: it ends with the game's scene.
    if (_musicId >= 0) engine::SoundManager::Stop(_musicId);
}

void GameController::SubscribeTaskClick()
{
    GameEventManager::OnButtonRepetitionClick().Add(this, &GameController::OnTaskClick);
}

void GameController::UnsubscribeTaskClick()
{
    GameEventManager::OnButtonRepetitionClick().Remove(this, &GameController::OnTaskClick);
}

// Stores the new sequence in the member and returns a reference to it, so what callers append is
// also what KillSequence later stops. It does not kill the old sequence itself; callers do that
// beforehand.
engine::Sequence& GameController::CreateSequence(engine::Ease ease)
{
    _sceneSequence = engine::Tweens::Sequence();
    _sceneSequence.SetEase(ease);
    return _sceneSequence;
}

void GameController::KillSequence() { KillIfActive(_sceneSequence); }

// Undoes a round: stops the slide, drops the cards, hides the slots and puts content and panel
// back where the slide-in begins. The handlers are removed before each card is destroyed, and the
// list is emptied afterwards so that no later loop meets the old cards.
void GameController::ClearScene()
{
    KillSequence();
    for (auto it = _panelItems.rbegin(); it != _panelItems.rend(); ++it) {
        if (!*it) continue;
        (*it)->OnStartTouch.Remove(this, &GameController::OnStartTouch);
        (*it)->OnEndTouch.Remove(this, &GameController::OnEndTouch);
        engine::Object::Destroy((*it)->GetSceneObject());
    }
    _panelItems.clear();
    for (const auto& slot : _slots)
        if (slot) slot->GetSceneObject()->SetActive(false);
    if (_sceneContent && _appearScenePosition) _sceneContent->SetLocalPosition(_appearScenePosition->LocalPosition());
    if (_panel && _appearPanelPosition) _panel->SetPosition(_appearPanelPosition->Position());
}

// Needs non-null settings, which Start checks before the first call. Clearing _isWinAnimated lets
// PlaySoundRoutine bring the repeat button back after this round's voice.
engine::Routine GameController::ShowScene()
{
    _isWinAnimated = false;
    KillSequence();
    GameEventManager::TriggerShowButtonRepetition();
    SubscribeTaskClick();
    // Awaited so that the slots and cards are in place before the slide starts.
    co_await PopulateScene();
    auto& sequence = CreateSequence(engine::Ease::OutBack);
    if (_sceneContent && _showScenePosition)
        sequence.Append(engine::DOMove(_sceneContent.Get(), _showScenePosition->Position(), AppearDuration));
    if (_panel && _showPanelPosition)
        sequence.Join(engine::DOMove(_panel.Get(), _showPanelPosition->Position(), AppearDuration));
    if (const auto* common = Common()) PlaySoundEffect(common->AppearPanel());
    // The first round opens with the intro and later ones with the task voice. EnableControl
    // follows once the length of that voice has passed, or without delay when the clip is null.
    const auto voice = _round == 0 ? _settings->IntroSound() : _settings->TaskSound(0);
    PlaySound(voice);
    co_await engine::WaitForSeconds{LengthOf(voice)};
    EnableControl();
}

// Entry i of the round set always belongs to slot i, while its card goes to a randomly drawn
// place. Cards join _panelItems in entry order, which later makes the read-back follow the slots.
// A template instance named Card(Clone) with number 7 is renamed Card7; a name without a bracket
// is kept whole before the number.
engine::Routine GameController::PopulateScene()
{
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    const auto& rounds = _settings->RoundColors();
    if (_round < 0 || _round >= int(rounds.size())) co_return;
    const auto& round = rounds[std::size_t(_round)];
    std::vector<int> freePositions;
    for (int i = 0; i < int(_slots.size()); ++i) freePositions.push_back(i);
    const auto& blueprint = _settings->PanelItemBlueprint();
    for (int i = 0; i < int(round.roundSet.size()); ++i) {
        const auto& entry = round.roundSet[std::size_t(i)];
        if (i < int(_slots.size()) && _slots[std::size_t(i)]) {
            _slots[std::size_t(i)]->GetSceneObject()->SetActive(true);
            _slots[std::size_t(i)]->Init(entry.number, _settings.get(), entry.downscale);
        }
        // Entries beyond the card places still get their slot set up above, but no card.
        if (i >= int(_itemPositions.size())) continue;
        if (freePositions.empty()) {
            // More entries than slots: a card would have no place of its own.
            engine::Log::Error("GameController: round " + std::to_string(_round) + " has more entries than slots; " +
                               std::to_string(entry.number) + " gets no card");
            continue;
        }
        // pick is an index into the free list, not the place itself. With {0, 1, 2} free, a pick
        // of 1 gives place 1 and leaves {0, 2}; another pick of 1 then gives place 2. Erasing the
        // drawn value keeps two cards from sharing a place.
        const int pick = engine::Random::Range(0, int(freePositions.size()));
        const int position = freePositions[std::size_t(pick)];
        freePositions.erase(freePositions.begin() + pick);
        auto* made = blueprint ? blueprint->Instantiate(_itemsParent.Get()) : nullptr;
        auto* card = made ? made->GetComponent<DraggableItem>() : nullptr;
        if (!card) {
            engine::Log::Error("GameController: the card template makes no card");
            continue;
        }
        // Named by its number, so that a script or a test can find the card of a number.
        made->SetName(made->Name().substr(0, made->Name().find('(')) + std::to_string(entry.number));
        if (const auto& place = _itemPositions[std::size_t(position)])
            card->GetTransform()->SetLocalPosition(place->LocalPosition());
        card->Init(entry.number, _settings.get(), entry.downscale);
        _panelItems.emplace_back(card);
        card->OnStartTouch.Add(this, &GameController::OnStartTouch);
        card->OnEndTouch.Add(this, &GameController::OnEndTouch);
    }
}

// Slides out in a third of AppearDuration, about 0.67 s, and then runs the callback.
void GameController::HideScene(std::function<void()> callback)
{
    KillSequence();
    auto& sequence = CreateSequence(engine::Ease::InQuad);
    if (_sceneContent && _hideScenePosition)
        sequence.Append(engine::DOLocalMove(_sceneContent.Get(), _hideScenePosition->LocalPosition(), AppearDuration / 3));
    if (_panel && _hidePanelPosition)
        sequence.Join(engine::DOMove(_panel.Get(), _hidePanelPosition->Position(), AppearDuration / 3));
    // With no target to move to, the sequence would be empty; the interval gives it the same
    // length as a real slide before the callback is due.
    if (sequence.Duration() <= 0) sequence.AppendInterval(AppearDuration / 3);
    sequence.OnComplete(std::move(callback));
    if (const auto* common = Common()) PlaySoundEffect(common->DisappearPanel());
}

void GameController::NextRound()
{
    ++_round;
    HideScene([this] { WhatNext(); });
}

// _round has already been raised. With three rounds, finishing the last makes it 3, the test 3 < 3
// fails, and the closing routine runs instead of another round.
void GameController::WhatNext()
{
    if (_round < int(_settings->RoundColors().size())) {
        ClearScene();
        StartRoutine(ShowScene());
        return;
    }
    StartRoutine(WinGame());
}

engine::Routine GameController::WinGame()
{
    PlaySound(_settings->OutroSound());
    co_await engine::WaitForSeconds{0.4f};
    // These calls come after PlaySound because its routine shows the megaphone itself.
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
    // _finished is never cleared here, so the finish event goes out once even if this routine is
    // started again.
    if (!_finished) {
        _finished = true;
        GameEventManager::TriggerFinish();
    }
    if (const auto* common = Common()) PlaySoundEffect(common->Applause());
}

// Stops the previous voice routine first. Left running, it would hide the megaphone and restore
// the repeat button at the end of the old clip, in the middle of the new one.
void GameController::PlaySound(const engine::AudioClipPtr& clip)
{
    if (_playSoundRoutine) StopRoutine(*_playSoundRoutine);
    _playSoundRoutine = StartRoutine(PlaySoundRoutine(clip));
}

// Takes the repeat button and its handler away while the voice runs, so a click cannot restart it
// halfway. A null clip skips the wait and goes straight to restoring them.
engine::Routine GameController::PlaySoundRoutine(engine::AudioClipPtr clip)
{
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
    GameEventManager::TriggerShowIconMegafone();
    if (clip) {
        engine::SoundManager::PlaySound(clip);
        co_await engine::WaitForSeconds{clip->Length()};
    }
    GameEventManager::TriggerHideIconMegafone();
    // The flag stays set from the end of a round until the next ShowScene, so a voice that ends
    // during the read-back or the closing does not bring the button back.
    if (!_isWinAnimated) {
        GameEventManager::TriggerShowButtonRepetition();
        SubscribeTaskClick();
    }
}

void GameController::PlaySoundEffect(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

void GameController::OnTaskClick() { PlaySound(_settings ? _settings->TaskSound(0) : nullptr); }

// Locked cards are passed over and keep the disabled state they got when placed; except is left
// untouched as well.
void GameController::SetUnlockedInteractable(bool isTrue, const DraggableItem* except)
{
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked() && card.Get() != except) card->IsInteractable(isTrue);
}

bool GameController::AnyUnlocked() const
{
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked()) return true;
    return false;
}

void GameController::EnableControl()
{
    SetUnlockedInteractable(true);
    ResetHint();
}

// Replaces any running countdown, so hints never pile up. Without settings the wait is 8 seconds.
void GameController::ResetHint()
{
    KillIfActive(_hintSequence);
    _hintSequence = engine::Tweens::Sequence();
    _hintSequence.AppendInterval(_settings ? _settings->HintRepeatTime() : 8.0f).AppendCallback([this] { ShowHint(); });
}

void GameController::StopHint() { KillIfActive(_hintSequence); }

// Picks a random unplaced card and guides the hand from it to the slot with the same number. The
// countdown is armed again whether or not a hint was shown, so hints repeat until a touch or a new
// countdown stops them.
void GameController::ShowHint()
{
    std::vector<DraggableItem*> unlocked;
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked()) unlocked.push_back(card.Get());
    if (!unlocked.empty()) {
        auto* card = unlocked[std::size_t(engine::Random::Range(0, int(unlocked.size())))];
        for (const auto& slot : _slots)
            if (slot && slot->Number() == card->Number()) {
                if (_hint) _hint->Show(card->GetTransform()->Position(), slot->GetTransform()->Position());
                break;
            }
    }
    ResetHint();
}

// Disables the other unplaced cards while this one is held, so only one can be dragged at a time.
void GameController::OnStartTouch(DragPlaceKit::DraggableBase* item)
{
    KillIfActive(_hintSequence);
    SetUnlockedInteractable(false, dynamic_cast<DraggableItem*>(item));
}

void GameController::OnEndTouch(DragPlaceKit::DraggableBase* item)
{
    KillIfActive(_hintSequence);
    StartRoutine(OnEndTouchAsync(dynamic_cast<DraggableItem*>(item)));
}

// The first overlapping slot in list order wins. Its number is not looked at here; the caller
// tells a right slot from a wrong one.
bool GameController::IsOverlapped(DraggableItem* item, Slot*& slot) const
{
    slot = nullptr;
    for (const auto& candidate : _slots) {
        if (!candidate) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(candidate->GetTransform());
        if (DragPlaceKit::Calculations::IsOverlappingWithCenter(item->Rect(), rect)) {
            slot = candidate.Get();
            return true;
        }
    }
    return false;
}

// Judges one drop: off the slots the card goes back, on a wrong number it shows the error first,
// on the right one it is locked into the slot. The Ref is tested again after the wait, since the
// card may be destroyed while the routine is suspended.
engine::Routine GameController::OnEndTouchAsync(engine::Ref<DraggableItem> item)
{
    if (!item) co_return;
    SetUnlockedInteractable(true);
    Slot* slot = nullptr;
    if (!IsOverlapped(item.Get(), slot)) {
        item->StartRoutine(item->MoveBack());
    } else if (slot->Number() != item->Number()) {
        item->IsInteractable(false);
        co_await item->StartRoutine(item->ShowWrong());
        if (!item) co_return;
        item->StartRoutine(item->MoveBack());
    } else {
        item->IsInteractable(false);
        // Locking precedes AnyUnlocked, so this card no longer counts. Of three cards, the first
        // two start their sound and go on at once, while the third is awaited so that the
        // read-back does not talk over it.
        item->IsLocked(true);
        item->GetTransform()->SetParent(slot->GetTransform(), true);
        item->StartRoutine(item->MovePlace({0, 0, 0}));
        if (!AnyUnlocked()) co_await SoundAndBounce(item);
        else StartRoutine(SoundAndBounce(item));
    }
    // Also gives back control of a wrongly dropped card, which was disabled for its error
    // animation.
    SetUnlockedInteractable(true);
    if (AnyUnlocked()) {
        ResetHint();
        co_return;
    }
    _isWinAnimated = true;
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
    // The loop suspends at every card, and ClearScene may empty the member in the meantime; the
    // copy keeps the iteration valid.
    const auto cards = _panelItems;
    for (const auto& card : cards) co_await SoundAndBounce(card);
    const auto* common = Common();
    const auto compliment = common ? common->GetRandomCompliment() : nullptr;
    PlaySoundEffect(compliment);
    co_await engine::WaitForSeconds{LengthOf(compliment)};
    NextRound();
}

// Bounces the card in the middle of its number's sound: a 1.2 s clip bounces at 0.6 s and the
// routine ends at 1.2 s. The card is tested again after the first half because it may be gone by
// then.
engine::Routine GameController::SoundAndBounce(engine::Ref<DraggableItem> card)
{
    if (!card) co_return;
    const auto* common = Common();
    const auto clip = common ? common->NumberSound(card->Number()) : nullptr;
    PlaySoundEffect(clip);
    co_await engine::WaitForSeconds{LengthOf(clip) / 2};
    if (card) DragPlaceKit::DriftExtension::DOBounceScaleOnTouch(card->GetTransform(), 1.05f, 0.1f);
    co_await engine::WaitForSeconds{LengthOf(clip) / 2};
}

} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a
