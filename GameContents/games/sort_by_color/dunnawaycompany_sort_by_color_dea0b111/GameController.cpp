/*
 * Runs the cars game as a chain of coroutines over the shared counter _round. Start opens round 0
 * and ShowScene fills the panel, slides it in and enables control after the voice. A drop goes
 * through OnEndTouchAsync, and the one that completes the round plays PlayRoundAnimation and calls
 * NextRound, which raises _round and lets WhatNext open another round or end the game. Cars made
 * in round 0 are held in _draggableCars as well as among the panel items, which is how they stay
 * on the road while later rounds refill the panel.
 */
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/GameController.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

using DragPlaceKit::DraggableBase;
using DragPlaceKit::DraggableItem;
using DragPlaceKit::Slot;

const char* ColorName(int colorType)
{
    switch (ColorType(colorType)) {
    case ColorType::pink: return "pink";
    case ColorType::blue: return "blue";
    case ColorType::yellow: return "yellow";
    }
    // Reached by a number outside 0 to 2: ColorName(5) gives "pink", so callers always get a
    // usable name.
    return "pink";
}

void DraggableCar::PlayAnimation(const std::string& animName, bool loop)
{
    auto* rig = _rigVisual.Get();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    // Here ColorType() is the item's inherited getter, not the enum. A car of colour 1 asked for
    // Go plays "blue-car-go". A car without a rig or animation state does nothing.
    if (state) state->SetAnimation(0, std::string(ColorName(ColorType())) + animName, loop);
}

void DraggableCar::SetAttachment(const std::string& slotName, const std::string& attachConf)
{
    auto* rig = _rigVisual.Get();
    auto* skeleton = rig ? rig->GetSkeleton() : nullptr;
    if (skeleton) skeleton->SetAttachment(slotName, attachConf);
}

void GameController::Start()
{
    _round = 0;
    // PlayRoundAnimation tells rounds 0, 1 and 2 apart by number, so another count is logged,
    // though play still starts. Without settings no round is opened at all.
    if (!_settings) engine::Log::Error("GameController: no settings; the cars game cannot play");
    else if (_settings->RoundColors().size() != 3)
        engine::Log::Error("GameController: the cars game is built for three rounds, the settings hold " +
                           std::to_string(_settings->RoundColors().size()));
    ClearScene();
    MakeHintAndStartMusic();
    if (_settings) StartRoutine(ShowScene());
}

const dunnawaycompany_sort_by_color_dea0b111::Round* GameController::CurrentRound() const
{
    if (!_settings || _round < 0 || _round >= int(_settings->RoundColors().size())) return nullptr;
    return &_settings->RoundColors()[std::size_t(_round)];
}

// The first stop of the colour wins if two share it. Null means the road has none, which both
// callers check for.
Slot* GameController::ProcessSlot(int colorType) const
{
    for (const auto& slot : _processSlots)
        if (slot && slot->ColorType() == colorType) return slot.Get();
    return nullptr;
}

void GameController::ClearScene()
{
    StopHint();
    ClearPanelAndPlaceGroups();
    // The panel waits 500 units to the right of its appearing point until ShowScene moves it in.
    if (_panel && _appearPanelPosition) _panel->SetPosition(_appearPanelPosition->Position() + engine::Vector3{500, 0, 0});
}

engine::Routine GameController::ShowScene()
{
    StopHint();
    OpenRound();
    // Items are made before the panel's move is created, so they are in place when it slides in.
    co_await PopulateScene();
    auto& sequence = CreateSequence(engine::Ease::OutBack);
    if (_panel && _showPanelPosition)
        sequence.Append(engine::DOMove(_panel.Get(), _showPanelPosition->Position(), AppearDuration));
    if (const auto* common = Common()) PlaySoundEffect(common->AppearPanel());
    // Round 0 opens with the intro and later rounds with their own task voice. Control comes after
    // the clip's full length, or at once when there is no clip.
    const auto clip = _round == 0 ? _settings->IntroSound() : _settings->TaskSound(_round);
    PlaySound(clip, true);
    if (clip) co_await engine::WaitForSeconds{clip->Length()};
    EnableControl();
}

engine::Routine GameController::PopulateScene()
{
    co_yield nullptr;
    co_yield nullptr;
    const dunnawaycompany_sort_by_color_dea0b111::Round* round = CurrentRound();
    if (!round) co_return;
    std::vector<int> free;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]) _slots[i]->Init(1.0f);
        free.push_back(int(i));
    }
    for (const auto& set : round->roundSets) {
        if (free.empty()) {
            engine::Log::Error("GameController: a round has more items than slots; the rest are left out");
            break;
        }
        // The pick indexes the free list, not the slots. With free {0, 2}, a pick of 1 gives
        // position 2 and leaves {0}, so no two items share a position. A template that makes no
        // car still uses up its position.
        const int pick = engine::Random::Range(0, int(free.size()));
        const int position = free[std::size_t(pick)];
        free.erase(free.begin() + pick);
        const std::string suffix = std::string("_") + ColorName(set.colorType);
        if (_round == 0) {
            auto* item = MakePanelItem(set.draggable, position, suffix, DragPlaceKit::MarkerPlace::WorldPosition);
            auto* car = dynamic_cast<DraggableCar*>(item);
            if (!car) {
                if (item) engine::Log::Error("GameController: a car template of round 0 makes no car");
                continue;
            }
            // The qualified call runs DraggableBase's own Init, bypassing any override further
            // down.
            car->DraggableBase::Init(set.colorType, _settings.get());
            _draggableCars.emplace_back(car);
        } else if (auto* item = MakePanelItem(_settings->PanelBlueprint(), position, suffix,
                                                   DragPlaceKit::MarkerPlace::WorldPosition)) {
            item->DraggableBase::Init(set.colorType, _settings.get());
            if (item->_image && set.sprite) item->_image->SetSprite(set.sprite);
        }
    }
}

engine::Routine GameController::OnEndTouchAsync(engine::Ref<DraggableItem> item)
{
    // A drop that lands once the round is over (a second finger's, say) ends nothing more.
    if (!item || _isWinAnimated) co_return;
    SetUnlockedInteractable(true);
    auto* panelRect = _panel ? dynamic_cast<engine::RectTransform*>(_panel.Get()) : nullptr;
    Slot* slot = nullptr;
    const bool overPanel = panelRect && DragPlaceKit::Calculations::IsOverlappingWithCenter(item->Rect(), panelRect);
    // A drop centred over the panel is judged with a null slot, even if it also touches a slot.
    if (!overPanel) slot = IsOverlapped(item.Get());
    std::function<void(DraggableItem*, Slot*)> placeRight = [this](DraggableItem* placed, Slot* target) {
        placed->IsLocked(true);
        if (const auto* common = Common()) PlaySoundEffect(common->DropSfx());
        placed->GetTransform()->SetParent(target->GetTransform(), true);
        placed->StartRoutine(placed->MovePlace({0, 0, 0}));
    };
    engine::Routine judging = JudgeColourDrop(item, slot, placeRight);
    co_await std::move(judging);
    // The item may have been destroyed while the judging was awaited.
    if (!item) co_return;
    SetUnlockedInteractable(true);
    // Another drop may have ended the round during that wait, so the flag is read again. Nothing
    // suspends between this check and setting it, so only one drop goes on to NextRound.
    if (RearmHintWhileUnplaced() || _isWinAnimated) co_return;
    _isWinAnimated = true;
    EndRoundVoices();
    if (const auto* common = Common()) PlaySoundEffect(common->GetRandomCompliment());
    co_await PlayRoundAnimation();
    NextRound();
}

void GameController::PlayCars(const char* animName, bool loop)
{
    for (const auto& car : _draggableCars)
        if (car) car->PlayAnimation(animName, loop);
}

// Lasts 1 + 4 + 1 = 6 s in round 0, the same plus the StartMove clip in round 1, and 1 + 1 = 2 s
// in round 2. NextRound runs only after that.
engine::Routine GameController::PlayRoundAnimation()
{
    const dunnawaycompany_sort_by_color_dea0b111::Round* round = CurrentRound();
    KillSequence();
    auto& sequence = CreateSequence(engine::Ease::OutQuad);
    if (round) PlaySoundEffect(round->MoveObjectSound);
    for (const auto& item : _panelItems) {
        if (!item) continue;
        auto* stop = ProcessSlot(item->ColorType());
        if (!stop) {
            engine::Log::Error(std::string("GameController: no stop on the road for ") + ColorName(item->ColorType()));
            continue;
        }
        sequence.Join(engine::DOMove(item->GetTransform(), stop->GetTransform()->Position(), 1.0f).SetEase(engine::Ease::InQuart));
        if (_round > 0) {
            // The callback fires a second later, so it holds a Ref and checks that the object
            // still exists.
            engine::Ref<engine::SceneObject> object = item->GetSceneObject();
            sequence.Join(engine::DOScale(item->GetTransform(), 0.35f, 1.0f).OnComplete([object] {
                if (object) object->SetActive(false);
            }));
        } else if (auto* car = dynamic_cast<DraggableCar*>(item.Get())) {
            car->PlayAnimation(DraggableCar::Go, true);
        }
    }
    if (_panel && _hidePanelPosition)
        sequence.Join(engine::DOMove(_panel.Get(), _hidePanelPosition->Position() + engine::Vector3{250, 0, 0}, 0.6666667f));
    if (const auto* common = Common()) PlaySoundEffect(common->DisappearPanel());
    // Covers the one-second flights above and the panel's shorter exit.
    co_await engine::WaitForSeconds{1.0f};
    // Round 2 gives back the wheel hidden at the end of round 1 and returns before the drive. Its
    // AfterRoundSound is left to PlayFinishAnimation.
    if (_round == 2) {
        for (const auto& car : _draggableCars)
            if (car) {
                car->ShowWheel();
                car->PlayAnimation(DraggableCar::Fixed, false);
            }
        co_await engine::WaitForSeconds{BrakeTime};
        co_return;
    }
    const auto& extra = _settings->GetExtraSounds();
    if (_round == 1 && extra.StartMove) {
        PlaySoundEffect(extra.StartMove);
        co_await engine::WaitForSeconds{extra.StartMove->Length()};
    }
    PlayCars(DraggableCar::Go, true);
    if (extra.CarLoop) engine::SoundManager::PlaySound(extra.CarLoop, true);
    if (_road) _road->Play();
    co_await engine::WaitForSeconds{RoadTime};
    if (_road) _road->Stop();
    // Ends the looping CarLoop. It must come before AfterRoundSound, which it would otherwise cut
    // off.
    engine::SoundManager::StopAllSounds();
    if (round) PlaySoundEffect(round->AfterRoundSound);
    if (_round == 0) {
        PlayCars(DraggableCar::NoFuel, false);
        co_await engine::WaitForSeconds{BrakeTime};
        PlayCars(DraggableCar::NoFuelIdle, false);
    } else if (_round == 1) {
        PlayCars(DraggableCar::Broke, false);
        co_await engine::WaitForSeconds{BrakeTime};
        for (const auto& car : _draggableCars)
            if (car) {
                car->PlayAnimation(DraggableCar::BrokeIdle, false);
                car->HideWheel();
            }
    }
}

void GameController::NextRound()
{
    // Walks backwards so that erasing an entry doesn't shift those still to be visited. Cars must
    // leave _panelItems before WhatNext, or the next round would treat them as its own items;
    // _draggableCars still holds them.
    for (auto i = _panelItems.size(); i-- > 0;) {
        auto* car = dynamic_cast<DraggableCar*>(_panelItems[i].Get());
        if (!car) continue;
        if (auto* stop = ProcessSlot(car->ColorType())) {
            // Moves the car from the slot it was dropped in to its road stop, then centres it
            // there.
            car->GetTransform()->SetParent(stop->GetTransform(), true);
            car->GetTransform()->SetLocalPosition({0, 0, 0});
        }
        Unsubscribe(car);
        _panelItems.erase(_panelItems.begin() + std::ptrdiff_t(i));
    }
    ++_round;
    WhatNext();
}

void GameController::WhatNext()
{
    // With three rounds, _round 1 and 2 open a scene and 3 starts the ending.
    if (_settings && _round < int(_settings->RoundColors().size())) {
        ClearScene();
        StartRoutine(ShowScene());
    } else {
        StartRoutine(WinGameFlow());
    }
}

engine::Routine GameController::PlayFinishAnimation()
{
    const auto& rounds = _settings->RoundColors();
    const auto closing = rounds.empty() ? nullptr : rounds.back().AfterRoundSound;
    PlaySoundEffect(closing);
    // The cars leave a third of the way into the closing sound: after 1 s for a 3 s clip. The rest
    // plays on over their drive.
    if (closing) co_await engine::WaitForSeconds{closing->Length() / 3};
    for (const auto& car : _draggableCars) {
        if (!car) continue;
        car->PlayAnimation(DraggableCar::Go, true);
        if (_carFinishPoint)
            engine::DOMoveX(car->GetTransform(), _carFinishPoint->Position().x, FinishDuration).SetEase(engine::Ease::InCirc);
    }
    co_await engine::WaitForSeconds{FinishDuration};
}

engine::Routine GameController::WinGameFlow()
{
    co_await PlayFinishAnimation();
    co_await WinGame();
}

void GameController::OnTaskClick()
{
    // In round 0 this plays the task voice, not the intro that opened the round.
    if (_settings) PlaySound(_settings->TaskSound(_round), true);
}

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
