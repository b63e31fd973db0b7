#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_9e678b6b/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b {
namespace {

bool Contains(const std::string& name, const std::string& part) { return name.find(part) != std::string::npos; }

} // namespace

void GameController::Start()
{
    OpenWithMusic();
    RoundSetup();
    StartRoutine(NextRound());
}

void GameController::RoundSetup()
{
    _allRoundsOrders = {_firstRoundOrder, _secondRoundOrder, _thirdRoundOrder};
    _allItemsForDynamicUse = _allItems;
}

void GameController::ClearList(Objects& list)
{
    for (auto& object : list)
        if (object) engine::Object::Destroy(object.Get());
    list.clear();
}

void GameController::SetOrder(engine::SceneObject* picture, int order)
{
    if (auto* sprite = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetSortingOrder(order);
}

engine::Routine GameController::NextRound()
{
    _round += 1;
    FillTheRowBase::ShuffleAnyIndex(_allItemsForDynamicUse);
    if (_round == 0) {
        GameEventManager::TriggerShowIconMegafone();
        const engine::AudioClipPtr intro = intros.empty() ? nullptr : intros[0];
        if (auto* audio = _audioManager.Get()) audio->PlayVoice(intro);
        co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
        if (auto* audio = _audioManager.Get()) audio->PlayVoice(task);
        FillTheRowBase::DelayedStepToOrigin(GetTransform(), engine::ClipSeconds(task), [] {
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
        });
    }
    const std::vector<int>* row = size_t(_round) < _allRoundsOrders.size() ? &_allRoundsOrders[size_t(_round)] : nullptr;
    for (size_t j = 0; row && j < 5 && j < row->size(); ++j) {
        const int index = (*row)[j];
        engine::SceneObject* original = index >= 0 && size_t(index) < _allItems.size() ? _allItems[size_t(index)].Get() : nullptr;
        if (!original || j >= _staticPositions.size() || !_staticPositions[j]) {
            engine::Log::Warning("[GameController] row place " + std::to_string(j) + " is incomplete");
            continue;
        }
        const engine::Vector3 place = _staticPositions[j]->Position();
        engine::SceneObject* copy = engine::Instantiate(original, place + engine::Vector3{0, _height, 0}, engine::Quaternion::Identity());
        copy->SetActive(true);
        engine::DOMove(copy->GetTransform(), place, 0.5f).SetEase(engine::Ease::OutBack);
        _staticItemsRecycle.emplace_back(copy);
        co_await engine::WaitForSeconds{0.2f};
    }
    if (_slot && _staticPositions.size() > 5 && _staticPositions[5]) {
        const engine::Vector3 place = _staticPositions[5]->Position();
        engine::SceneObject* slot = engine::Instantiate(_slot.Get(), place + engine::Vector3{0, _height, 0}, engine::Quaternion::Identity());
        slot->SetActive(true);
        engine::DOMove(slot->GetTransform(), place, 0.7f).SetEase(engine::Ease::OutBack);
        slot->SetName("slot");
        _staticItemsRecycle.emplace_back(slot);
        co_await engine::WaitForSeconds{0.2f};
    }
    for (size_t i = 0; i < _allItemsForDynamicUse.size(); ++i) {
        engine::Log::Info("dynamic");
        engine::SceneObject* original = _allItemsForDynamicUse[i].Get();
        if (!original || i >= _dynamicPositions.size() || !_dynamicPositions[i]) {
            engine::Log::Warning("[GameController] loose place " + std::to_string(i) + " is missing");
            continue;
        }
        const engine::Vector3 place = _dynamicPositions[i]->Position();
        engine::SceneObject* copy = engine::Instantiate(original, place - engine::Vector3{0, _height, 0}, engine::Quaternion::Identity());
        copy->SetActive(true);
        engine::DOMove(copy->GetTransform(), place, 0.7f).SetEase(engine::Ease::OutBack);
        _dynamicPositions[i]->GetSceneObject()->SetName(copy->Name());
        FillTheRowBase::AddFittedCollider(copy);
        copy->GetTransform()->SetParent(GetTransform());
        _dynamicItemsRecycle.emplace_back(copy);
        co_await engine::WaitForSeconds{0.2f};
    }
    EnableTouch(true);
    onAction = false;
    StartRoutine(Hint());
}

void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    if (_dragItem) return;
    engine::SceneObject* pressed = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!pressed) return;
    onAction = true;
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    GameEventManager::TriggerHideIconMegafone();
    if (auto* audio = _audioManager.Get()) audio->StopVoice();
    engine::SoundManager::StopAllUISounds();
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("getSound"));
    _dragItem = pressed;
    FillTheRowBase::PressPop(pressed->GetTransform(), 0.9f, 0);
    SetOrder(pressed, 10);
    for (size_t k = 0; k < _draggableItemNames.size(); ++k) {
        if (!Contains(pressed->Name(), _draggableItemNames[k]) || taps.empty() || isTaped) continue;
        if (k >= taps.size()) {
            engine::Log::Warning("[GameController] no name sound " + std::to_string(k));
            continue;
        }
        isTaped = true;
        engine::SoundManager::PlaySound(taps[k]);
        engine::Ref<GameController> self = this;
        FillTheRowBase::DelayedStep(GetTransform(), engine::ClipSeconds(taps[k]), [self] {
            if (self) self->isTaped = false;
        });
    }
}

void GameController::OnDrag(engine::PointerEventData& eventData)
{
    engine::SceneObject* picture = _dragItem.Get();
    if (!picture || !onAction) return;
    const engine::Vector3 world = PointerWorld(eventData);
    picture->GetTransform()->SetPosition(world);
    _mousePosition = {world.x, world.y};
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    if (!onAction) return;
    onAction = false;
    StopAllRoutines();
    StartRoutine(Hint());
    engine::SceneObject* picture = _dragItem.Get();
    if (!picture || _staticPositions.size() < 6 || !_staticPositions[5]) return;
    const engine::Vector3 slot = _staticPositions[5]->Position();
    const float d = FillTheRowBase::PlanarDistance(FillTheRowBase::WorldPositionOf(picture), slot);
    const bool right = size_t(_round) < _roundItemNames.size() && Contains(picture->Name(), _roundItemNames[size_t(_round)]);
    if (right && d <= 0.15f * _height) {
        if (auto* audio = _audioManager.Get()) audio->StopVoice();
        engine::SoundManager::StopAllUISounds();
        if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("putSound"));
        engine::Log::Info("Correct!");
        if (auto* collider = picture->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
        SetOrder(picture, 11);
        std::erase_if(_dynamicItemsRecycle, [picture](const ObjectRef& p) { return p.Get() == picture; });
        engine::Ref<GameController> self = this;
        ObjectRef held = picture;
        engine::DOMove(picture->GetTransform(), slot, 0.2f).OnComplete([self, held] {
            if (!self || !held) return;
            if (self->_staticItemsRecycle.size() > 5) {
                if (auto* marker = self->_staticItemsRecycle[5].Get()) engine::Object::Destroy(marker);
                self->_staticItemsRecycle.erase(self->_staticItemsRecycle.begin() + 5);
            }
            self->_staticItemsRecycle.push_back(held);
            self->EnableTouch(false);
            self->onAction = false;
            self->StopAllRoutines();
            if (auto* cursor = self->_cursor.Get()) cursor->SetActive(false);
            self->StartRoutine(self->EndRound());
        });
        return;
    }
    if (d <= 0.15f * _height) {
        engine::SoundManager::PlaySound(Named("wrongSound"));
        WobbleThenBack(picture, [this](engine::SceneObject* wrong) { MoveBack(wrong); });
        SetOrder(picture, 9);
        engine::Log::Info("Wrong");
        return;
    }
    for (const auto& place : std::vector<engine::Ref<engine::Transform>>(_dynamicPositions))
        if (place && place->GetSceneObject()->Name() == picture->Name()) {
            MoveBack(picture);
            SetOrder(picture, 9);
            engine::Log::Info("Move Back");
        }
}

void GameController::MoveBack(engine::SceneObject* picture)
{
    engine::Ref<GameController> self = this;
    ObjectRef held = picture;
    for (size_t k = 0; k < _dynamicPositions.size() && k < _allItemsForDynamicUse.size(); ++k) {
        if (!_dynamicPositions[k] || !_allItemsForDynamicUse[k] ||
            !Contains(picture->Name(), _allItemsForDynamicUse[k]->Name()))
            continue;
        engine::Log::Info("InThere");
        const engine::Vector3 place = _dynamicPositions[k]->Position();
        engine::DOMove(picture->GetTransform(), place, GetAnimationTime(FillTheRowBase::WorldPositionOf(picture), place))
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, held] {
                if (!self || !held) return;
                self->SetOrder(held.Get(), 7);
                self->_dragItem = {};
            });
        picture->GetTransform()->SetEulerAngles({0, 0, 0});
    }
}

engine::Routine GameController::MoveListItems(Objects list, float distance)
{
    for (auto& object : list) {
        if (object) {
            const engine::Vector3 at = FillTheRowBase::WorldPositionOf(object.Get());
            engine::DOMove(object->GetTransform(), {at.x, at.y + distance, 0}, 0.7f).SetEase(engine::Ease::InBack);
        }
        co_await engine::WaitForSeconds{0.2f};
    }
}

engine::Routine GameController::EndRound()
{
    _repeat.Subscribe();
    FillTheRowBase::CancelSteps(GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    StartRoutine(MoveListItems(_staticItemsRecycle, _height));
    StartRoutine(MoveListItems(_dynamicItemsRecycle, -_height));
    if (_round <= 1) {
        StartRoutine(PlayRoundIntro(1));
        co_await engine::WaitForSeconds{2.0f};
    } else {
        if (auto* audio = _audioManager.Get()) audio->PlayVoice(outro);
        co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
        engine::Log::Info("End!");
        EnableTouch(true);
        _repeat.Unsubscribe();
        GameEventManager::TriggerFinish();
        co_await engine::WaitForSeconds{2.0f};
    }
    ClearList(_staticItemsRecycle);
    ClearList(_dynamicItemsRecycle);
    if (_round <= 1) StartRoutine(NextRound());
    else engine::Log::Info("End!");
    isTaped = false;
    _dragItem = {};
}

engine::Routine GameController::PlayRoundIntro(int a)
{
    GameEventManager::TriggerShowIconMegafone();
    const int index = _round + a;
    const engine::AudioClipPtr intro = index >= 0 && size_t(index) < intros.size() ? intros[size_t(index)] : nullptr;
    co_await SpeakIntroThenTask(intro, task);
}

void GameController::OnRepeat() { ReplayTask(task); }

engine::Routine GameController::Hint()
{
    while (!onAction) {
        engine::Log::Info("hint1");
        co_await engine::WaitForSeconds{8.0f};
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        engine::SceneObject* cursor = _cursor.Get();
        if (!cursor) continue;
        cursor->SetActive(false);
        cursor->GetTransform()->SetPosition(engine::Vector3::Zero());
        const std::string answer = size_t(_round) < _roundItemNames.size() ? _roundItemNames[size_t(_round)] : std::string();
        engine::SceneObject* picture = nullptr;
        for (auto& p : _dynamicItemsRecycle)
            if (p && !answer.empty() && Contains(p->Name(), answer)) picture = p.Get();
        if (!picture || _staticPositions.size() < 6 || !_staticPositions[5]) continue;
        engine::Log::Info("hint");
        ObjectRef hand = cursor;
        engine::DOMove(cursor->GetTransform(), FillTheRowBase::WorldPositionOf(picture), 0).OnComplete([hand] {
            if (!hand) return;
            hand->SetActive(true);
            FillTheRowBase::SetAnimation(hand.Get(), 1, "tap");
        });
        co_await engine::WaitForSeconds{1.0f};
        const engine::Vector3 slot = _staticPositions[5]->Position();
        engine::Ref<GameController> self = this;
        engine::DOMove(cursor->GetTransform(), slot, GetAnimationTime(FillTheRowBase::WorldPositionOf(cursor), slot)).OnComplete([self, hand] {
            if (!self || !hand) return;
            FillTheRowBase::SetAnimation(hand.Get(), 1, "release");
            FillTheRowBase::DelayedStep(self->GetTransform(), 0.5f, [hand] {
                if (hand) hand->SetActive(false);
            });
        });
    }
}

} // namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b
