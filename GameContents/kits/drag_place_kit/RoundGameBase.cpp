/*
 * Runs the parts of a placing round that do not depend on the game. ClearPanelAndPlaceGroups
 * resets the stage, MakePanelItem or AdoptPanelItem adds the cards, SlideIn brings the groups on,
 * and NextRound slides them out before WhatNext decides how to go on. The cards' touch events come
 * back here: a press holds the other cards, a release starts the game's OnEndTouchAsync. Scene
 * moves share _sceneSequence, the idle timer has _hintSequence, and a voice is one replaceable
 * routine; starting any of them anew means stopping the one before.
 */
#include "GameContents/kits/drag_place_kit/RoundGameBase.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::DragPlaceKit {

namespace {
void KillIfActive(engine::Sequence& sequence)
{
    if (sequence.IsActive()) sequence.Kill();
}
} // namespace

const CommonSettings* RoundGameBase::Common() const
{
    const auto* settings = BaseSettings();
    return settings ? settings->CommonSettings() : nullptr;
}

void RoundGameBase::MakeHintAndStartMusic()
{
    const auto* common = Common();
    if (common && common->Cursor()) {
        auto* hand = common->Cursor()->Instantiate(_canvas.Get());
        auto* graphic = hand ? hand->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (!graphic) engine::Log::Error("GameController: the hint hand has no animated graphic; no hints");
        _hint = std::make_unique<Hint>(graphic, HintSettings());
    } else {
        engine::Log::Error("GameController: no hint hand template; no hints");
        // `_hint` is made even without a hand, and Show then returns at once, so a missing
        // template costs the game only its hints.
        _hint = std::make_unique<Hint>(nullptr, HintSettings());
    }
    // Without a music clip the id stays -1 and OnDestroy has nothing to stop.
    if (common && common->BgMusic()) _musicId = engine::SoundManager::PlayMusic(common->BgMusic(), 1.0f, true, true);
}

void RoundGameBase::OnDestroy()
{
    for (const auto& card : _panelItems)
        if (card) Unsubscribe(card.Get());
    // The timer's callback holds a bare `this`, so it must not outlive the controller.
    KillIfActive(_hintSequence);
    KillIfActive(_sceneSequence);
    UnsubscribeTaskClick();
    if (_hint) _hint->Destroy();
    // Kept across scene loads, the music would play on under the menu's own melody once the
    // child goes back: it ends with the game's scene.
    if (_musicId >= 0) engine::SoundManager::Stop(_musicId);
}

void RoundGameBase::SubscribeTaskClick()
{
    _repeat.Subscribe();
}

void RoundGameBase::UnsubscribeTaskClick()
{
    _repeat.Unsubscribe();
}

// The sequence held before is overwritten, not killed; HideScene and ClearPanelAndPlaceGroups call
// KillSequence for that reason.
engine::Sequence& RoundGameBase::CreateSequence(engine::Ease ease)
{
    _sceneSequence = engine::Tweens::Sequence();
    _sceneSequence.SetEase(ease);
    return _sceneSequence;
}

void RoundGameBase::KillSequence() { KillIfActive(_sceneSequence); }

void RoundGameBase::Unsubscribe(DraggableItem* item)
{
    item->OnStartTouch.Remove(this, &RoundGameBase::OnStartTouch);
    item->OnEndTouch.Remove(this, &RoundGameBase::OnEndTouch);
}

void RoundGameBase::DestroyPanelItems()
{
    for (auto it = _panelItems.rbegin(); it != _panelItems.rend(); ++it) {
        // A card that is already gone leaves an empty reference, which is skipped here and dropped
        // by the clear below.
        if (!*it) continue;
        Unsubscribe(it->Get());
        engine::Object::Destroy((*it)->GetSceneObject());
    }
    _panelItems.clear();
}

namespace {
void PlaceAt(engine::Transform* placed, const engine::Transform* marker, MarkerPlace place)
{
    if (place == MarkerPlace::WorldPosition) placed->SetPosition(marker->Position());
    else placed->SetLocalPosition(marker->LocalPosition());
}
} // namespace

void RoundGameBase::ClearPanelAndPlaceGroups(MarkerPlace scenePlace)
{
    // Comes first: a glide still running would pull the groups away from the places set below.
    KillSequence();
    DestroyPanelItems();
    if (_sceneContent && _appearScenePosition) PlaceAt(_sceneContent.Get(), _appearScenePosition.Get(), scenePlace);
    if (_rightPanel) _rightPanel->AppearPosition();
    else if (_panel && _appearPanelPosition) _panel->SetPosition(_appearPanelPosition->Position());
}

void RoundGameBase::SlideIn()
{
    auto& sequence = CreateSequence(engine::Ease::OutBack);
    if (_sceneContent && _showScenePosition)
        sequence.Append(engine::DOMove(_sceneContent.Get(), _showScenePosition->Position(), AppearDuration));
    // A panel component takes precedence over the plain panel fields. Its tween is joined, so it
    // runs beside the scene's move, and only when active, since a panel without its rect or marker
    // returns an empty one.
    if (_rightPanel) {
        if (auto move = _rightPanel->DoMoveShowPosition(AppearDuration); move.IsActive()) sequence.Join(move);
    } else if (_panel && _showPanelPosition)
        sequence.Join(engine::DOMove(_panel.Get(), _showPanelPosition->Position(), AppearDuration));
    if (const auto* common = Common()) PlaySoundEffect(common->AppearPanel());
}

void RoundGameBase::HideScene(std::function<void()> callback)
{
    KillSequence();
    auto& sequence = CreateSequence(engine::Ease::InQuad);
    if (_sceneContent && _hideScenePosition)
        sequence.Append(engine::DOLocalMove(_sceneContent.Get(), _hideScenePosition->LocalPosition(), AppearDuration / 3));
    if (_rightPanel) {
        if (auto move = _rightPanel->DoMoveHidePosition(AppearDuration / 3); move.IsActive()) sequence.Join(move);
    } else if (_panel && _hidePanelPosition)
        sequence.Join(engine::DOMove(_panel.Get(), _hidePanelPosition->Position(), AppearDuration / 3));
    // With nothing to move the sequence would have no length; the interval, 2 / 3 or about 0.67 s,
    // keeps the pause before `callback` as long as a real slide.
    if (sequence.Duration() <= 0) sequence.AppendInterval(AppearDuration / 3);
    sequence.OnComplete(std::move(callback));
    if (const auto* common = Common()) PlaySoundEffect(common->DisappearPanel());
}

DraggableItem* RoundGameBase::MakePanelItem(const std::shared_ptr<engine::Prefab>& blueprint, int position,
                                            const std::string& suffix, MarkerPlace place)
{
    auto* made = blueprint ? blueprint->Instantiate(_itemsParent.Get()) : nullptr;
    auto* card = AdoptPanelItem(made, suffix);
    // A position outside the list, or one with an empty marker, does not fail: the card is still
    // returned and stays where the copy was put. RightPanel::InstantiateItem, by contrast, makes
    // no item then.
    if (card && position >= 0 && position < int(_itemPositions.size()))
        if (const auto& marker = _itemPositions[std::size_t(position)])
            PlaceAt(card->GetTransform(), marker.Get(), place);
    return card;
}

DraggableItem* RoundGameBase::AdoptPanelItem(engine::SceneObject* made, const std::string& suffix)
{
    auto* card = made ? made->GetComponent<DraggableItem>() : nullptr;
    if (!card) {
        engine::Log::Error("GameController: the card template makes no card");
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    // The name is cut at its first bracket: "Card(Clone)" with the suffix "_1" becomes "Card_1".
    // Without a bracket find gives npos and the whole name is kept.
    made->SetName(made->Name().substr(0, made->Name().find('(')) + suffix);
    _panelItems.emplace_back(card);
    card->OnStartTouch.Add(this, &RoundGameBase::OnStartTouch);
    card->OnEndTouch.Add(this, &RoundGameBase::OnEndTouch);
    return card;
}

void RoundGameBase::OnStartTouch(DraggableBase* item)
{
    StopHint();
    if (item && !item->PlaysOwnSounds())
        if (const auto* common = Common()) PlaySoundEffect(common->Take());
    // The pressed card is left out so that it can still be dragged. If the cast gives null, no
    // card is left out.
    SetUnlockedInteractable(false, dynamic_cast<DraggableItem*>(item));
}

void RoundGameBase::OnEndTouch(DraggableBase* item)
{
    StopHint();
    // The other cards are still held at this point; EnableControl is what frees them.
    StartRoutine(OnEndTouchAsync(dynamic_cast<DraggableItem*>(item)));
}

void RoundGameBase::SetUnlockedInteractable(bool isTrue, const DraggableItem* except)
{
    // Locked cards are passed over in both directions, so freeing the panel does not make a placed
    // card movable again.
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked() && card.Get() != except) card->IsInteractable(isTrue);
}

void RoundGameBase::EnableControl()
{
    SetUnlockedInteractable(true);
    ResetHint();
}

void RoundGameBase::OpenRound()
{
    // While this flag is set the default KeepsTaskButtonHidden holds the repetition button back
    // after a voice, so a new round has to clear it.
    _isWinAnimated = false;
    KillSequence();
    GameEventManager::TriggerShowButtonRepetition();
    SubscribeTaskClick();
}

bool RoundGameBase::RearmHintWhileUnplaced()
{
    // The first unlocked card settles the answer. With no cards, or only locked ones, the result
    // is false and the timer is left as it was.
    for (const auto& card : _panelItems)
        if (card && !card->IsLocked()) {
            ResetHint();
            return true;
        }
    return false;
}

engine::Routine RoundGameBase::JudgeColourDrop(engine::Ref<DraggableItem> item, Slot* slot,
                                               std::function<void(DraggableItem*, Slot*)> placeRight)
{
    if (!item) co_return;
    if (!slot) {
        // The flight home is started on the card and not awaited, so this routine ends while the
        // card is still moving.
        item->StartRoutine(item->MoveBack());
        co_return;
    }
    item->IsInteractable(false);
    if (slot->ColorType() == item->ColorType()) {
        placeRight(item.Get(), slot);
        co_return;
    }
    co_await item->StartRoutine(item->ShowWrong());
    // The card may have been destroyed during the wobble, so the reference is tested again before
    // use.
    if (item) item->StartRoutine(item->MoveBack());
}

// The order of `slots` decides when several hold the centre. `item` must not be null, as it is
// read without a test.
Slot* RoundGameBase::FirstOverlapped(const DraggableBase* item, const std::vector<engine::Ref<Slot>>& slots)
{
    for (const auto& slot : slots)
        if (slot && Calculations::IsOverlappingWithCenter(item->Rect(), slot->Rect())) return slot.Get();
    return nullptr;
}

void RoundGameBase::ShowColourHint(const std::vector<engine::Ref<Slot>>& slots)
{
    // Capturing `slots` by reference works because ShowHintToTarget calls the function before it
    // returns and does not keep it.
    ShowHintToTarget([&slots](const DraggableItem* item) -> engine::Transform* {
        for (const auto& slot : slots)
            if (slot && slot->ColorType() == item->ColorType()) return slot->GetTransform();
        return nullptr;
    });
}

void RoundGameBase::ShowHintToTarget(const std::function<engine::Transform*(const DraggableItem*)>& targetOf)
{
    std::vector<DraggableItem*> unlocked;
    for (const auto& item : _panelItems)
        if (item && !item->IsLocked()) unlocked.push_back(item.Get());
    if (!unlocked.empty() && _hint) {
        auto* item = unlocked[std::size_t(engine::Random::Range(0, int(unlocked.size())))];
        if (auto* target = targetOf(item)) _hint->Show(item->GetTransform()->Position(), target->Position());
    }
    // A timer sequence fires once, so without this call the hand would show a single time and not
    // come back.
    ResetHint();
}

void RoundGameBase::EndRoundVoices()
{
    StopHint();
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
}

void RoundGameBase::ResetHint()
{
    // Each call starts the count from zero: with an interval of 8 s, a reset 5 s into the count
    // moves the hand to 13 s after the first start.
    KillIfActive(_hintSequence);
    const auto* settings = BaseSettings();
    _hintSequence = engine::Tweens::Sequence();
    _hintSequence.AppendInterval(settings ? settings->HintRepeatTime() : 8.0f).AppendCallback([this] { ShowHint(); });
}

void RoundGameBase::StopHint() { KillIfActive(_hintSequence); }

void RoundGameBase::OnTaskClick()
{
    const auto* settings = BaseSettings();
    // The button is asked back, so the task can be heard again and again. A missing clip speaks
    // nothing but still goes through the same routine.
    PlaySound(settings ? settings->TaskSound(0) : nullptr, true);
}

void RoundGameBase::NextRound()
{
    // Counted before the slide, so Round() already gives the new number while the old round is
    // leaving the screen.
    ++_round;
    HideScene([this] { WhatNext(); });
}

engine::Routine RoundGameBase::WinGame(bool speaksOutro)
{
    StopHint();
    const auto* settings = BaseSettings();
    // PlaySound runs the voice in a routine of its own, so the 0.4 s below count from its start
    // and not from its end.
    if (speaksOutro) PlaySound(settings ? settings->OutroSound() : nullptr, false);
    co_await engine::WaitForSeconds{0.4f};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
    // The finish is raised once per controller, however often this runs; the applause is outside
    // the test and plays at each call.
    if (!_finished) {
        _finished = true;
        GameEventManager::TriggerFinish();
    }
    if (const auto* common = Common()) PlaySoundEffect(common->Applause());
}

void RoundGameBase::PlaySound(const engine::AudioClipPtr& clip, bool showTaskBtnAfter)
{
    // An earlier voice's routine left running would wake after its own clip's length, hide the
    // megaphone and perhaps bring the button back in the middle of the new voice.
    if (_playSoundRoutine) StopRoutine(*_playSoundRoutine);
    _playSoundRoutine = StartRoutine(PlaySoundRoutine(clip, showTaskBtnAfter));
}

// `clip` is taken by value because the routine goes on after PlaySound has returned, when the
// caller's reference may no longer hold.
engine::Routine RoundGameBase::PlaySoundRoutine(engine::AudioClipPtr clip, bool showTaskBtnAfter)
{
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideButtonRepetition();
    UnsubscribeTaskClick();
    GameEventManager::TriggerShowIconMegafone();
    // With no clip there is no wait: the megaphone is shown and hidden in one go and the button is
    // dealt with at once.
    if (clip) {
        engine::SoundManager::PlaySound(clip);
        co_await engine::WaitForSeconds{clip->Length()};
    }
    GameEventManager::TriggerHideIconMegafone();
    // Asked after the voice, not before it, so a round whose end began meanwhile still keeps the
    // button hidden.
    if (showTaskBtnAfter && !KeepsTaskButtonHidden()) {
        GameEventManager::TriggerShowButtonRepetition();
        SubscribeTaskClick();
    }
}

void RoundGameBase::PlaySoundEffect(const engine::AudioClipPtr& clip)
{
    // Unlike PlaySound this stops nothing, so an effect sounds over a running voice; an empty clip
    // is ignored.
    if (clip) engine::SoundManager::PlaySound(clip);
}

} // namespace GameContents::DragPlaceKit
