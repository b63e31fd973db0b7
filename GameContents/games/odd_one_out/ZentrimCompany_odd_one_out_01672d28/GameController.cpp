/*
 * Runs three rounds in which copies of picture templates ride in from the left, wait for a tap and
 * ride out to the right. Start leads to RoundSetup, then MoveConveyer builds a round and
 * ConveyerRide brings it in; a right tap leads to EndRound, which goes back to MoveConveyer or
 * finishes the game. The steps share _round, which MoveConveyer raises, and _roundItemsList, which
 * keeps the pictures of earlier rounds too. Input is off from a right tap until the next ride-in
 * ends, and the timer field holds the moment from which idle time is counted.
 */
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_01672d28/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ZentrimCompany_odd_one_out_01672d28 {
namespace {

// The target is worked out from the position at the moment of the call, so a move started while
// another still runs counts from wherever the object is then. The height is kept and z becomes 0.
void MoveRight(engine::Transform* t, float by, float duration, std::function<void()> then = {})
{
    const engine::Vector3 at = t->Position();
    auto tween = engine::DOMove(t, {at.x + by, at.y, 0}, duration);
    if (then) tween.OnComplete(std::move(then));
}

} // namespace

// Input stays off until ConveyerRide's first picture arrives, so a tap during the opening voice
// does nothing.
void GameController::Start()
{
    OpenWithMusic();
    EnableTouch(false);
    StartRoutine(RoundSetup());
    timer = engine::Time::TimeSinceStart();
}

// The length of the belt's sound sets the length of a ride, so a longer clip makes a slower belt.
float GameController::ConveyerTime() const { return engine::ClipSeconds(Named("conveyerSound")); }

// Swaps the megaphone for the repetition button once the voice is over. The step is tied to
// _nullObject's transform, by which EndRound can cancel it without touching other tweens. Only a
// replay passes resubscribe as true, since OnRepeat has dropped the handler.
void GameController::VoiceTimer(float seconds, bool resubscribe)
{
    auto* still = _nullObject ? _nullObject->GetTransform() : GetTransform();
    engine::Ref<GameController> self = this;
    // The controller's end ends the timer's step too, so no dead handler comes back.
    FillTheRowBase::DelayedStepToOrigin(still, seconds, [self, resubscribe] {
        if (!self) return;
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        if (resubscribe) self->_repeat.Subscribe();
    }).SetLink(GetSceneObject());
}

engine::Routine GameController::RoundSetup()
{
    // The slots move one screen width to the left and stay there for the whole game, so a ride of
    // the same width ends where the scene placed them. With a width of 16, a slot at -4.5 goes to
    // -20.5 and its picture rides back to -4.5.
    for (auto& slot : _positionsList)
        if (slot) slot->SetPosition({slot->Position().x - _width, slot->Position().y, 0});
    const engine::AudioClipPtr intro = intros.empty() ? nullptr : intros[0];
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(intro);
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
    StartRoutine(MoveConveyer());
}

void GameController::PopulatePreDefinedItemsList()
{
    if (_round < 0 || size_t(_round) >= _itemsList.size() || size_t(_round) >= _oddItemsList.size()) {
        engine::Log::Warning("[GameController] no pictures for round " + std::to_string(_round));
        return;
    }
    // The three alike are the same template entered three times; MoveConveyer makes a separate
    // copy of each entry. The list is appended to, so it must be empty here, which EndRound sees
    // to.
    for (int i = 0; i < 3; ++i) _preDefinedItemsList.push_back(_itemsList[size_t(_round)]);
    _preDefinedItemsList.push_back(_oddItemsList[size_t(_round)]);
}

engine::Routine GameController::MoveConveyer()
{
    timer = engine::Time::TimeSinceStart();
    // _round starts at -1, so the first call makes it 0. It must rise before RoundClip and
    // PopulatePreDefinedItemsList, which both index by it.
    _round += 1;
    GameEventManager::TriggerShowIconMegafone();
    auto* audio = _audioManager.Get();
    const engine::AudioClipPtr task = RoundClip(roundTasks, "task");
    // Round 0 had its introduction in RoundSetup, so only later rounds can speak one here. With an
    // introduction of 3 s and a task of 1 s, the task starts at 3 s and the button appears at 4 s.
    if (_round >= 1 && _isAudioDevided) {
        const engine::AudioClipPtr intro = RoundClip(intros, "introduction");
        if (audio) {
            audio->PlayVoice(intro);
            // The manager's own routine: a right tap, which stops the controller's, leaves it.
            audio->StartRoutine(audio->PlayVoiceWithDelay(task, engine::ClipSeconds(intro)));
        }
        VoiceTimer(engine::ClipSeconds(task) + engine::ClipSeconds(intro), false);
    } else {
        if (audio) audio->StartRoutine(audio->PlayVoiceWithDelay(task, 0));
        VoiceTimer(engine::ClipSeconds(task), false);
    }
    if (audio) audio->PlaySound(Named("conveyerSound"));
    PopulatePreDefinedItemsList();
    FillTheRowBase::ShuffleAnyIndex(_preDefinedItemsList);
    // For later rounds EndRound has already started the belt's animation, as the old pictures ride
    // out and the new ones ride in on the same run.
    if (_round == 0) {
        FillTheRowBase::SetAnimation(_conveyer.Get(), 1, "start");
        FillTheRowBase::AddAnimation(_conveyer.Get(), 1, "start-idle", false, 0);
        FillTheRowBase::AddAnimation(_conveyer.Get(), 1, "stop", false, 1.25f);
    }
    engine::SceneObject* manager = engine::SceneObject::Find("GameManager");
    if (!manager) engine::Log::Warning("[GameController] no \"GameManager\" object: the pictures stay where they are made");
    const float ys[] = {_positionOnY_1, _positionOnY_2, _positionOnY_3};
    for (size_t index = 0; index < 4 && index < _preDefinedItemsList.size(); ++index) {
        engine::SceneObject* original = _preDefinedItemsList[index].Get();
        if (!original || index >= _positionsList.size() || !_positionsList[index]) {
            engine::Log::Warning("[GameController] slot " + std::to_string(index) + " is incomplete");
            continue;
        }
        engine::SceneObject* copy =
            engine::Instantiate(original, _positionsList[index]->Position(), engine::Quaternion::Identity());
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale({0.93f, 0.93f, 0});
        // The name carries the answer: OnPointerClick looks for "odd" in it and ShowHint compares
        // it with the template's, so the copy must have it unchanged.
        copy->SetName(original->Name());
        auto* sprite = copy->GetComponent<engine::SpriteRenderer>();
        if (sprite) sprite->SetSortingOrder(10);
        FillTheRowBase::AddFittedCollider(copy);
        if (manager) copy->GetTransform()->SetParent(manager->GetTransform());
        _roundItemsList.emplace_back(copy);
        const engine::Vector3 at = copy->GetTransform()->Position();
        // Each round has its own height, set after parenting as a world position. The index is
        // capped at 2, the last entry of ys.
        copy->GetTransform()->SetPosition({at.x, ys[std::min(_round, 2)], 0});
    }
    co_await engine::WaitForSeconds{0.2f};
    ConveyerRide();
}

void GameController::ConveyerRide()
{
    const float ride = ConveyerTime();
    if (_conveyerTape) MoveRight(_conveyerTape->GetTransform(), _width, ride);
    engine::Ref<GameController> self = this;
    // Pictures and tape cover the same distance in the same time, so the pictures seem to lie on
    // the belt. Each arrival switches input on, and repeating that changes nothing.
    for (auto& picture : _roundItemsList)
        if (picture) MoveRight(picture->GetTransform(), _width, ride, [self] {
                if (self) self->EnableTouch(true);
            });
}

void GameController::OnPointerClick(engine::PointerEventData& eventData)
{
    engine::SceneObject* tapped = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!tapped) return;
    // Any tap on an object, right or wrong, starts the eight idle seconds again and puts the hand
    // away.
    timer = engine::Time::TimeSinceStart();
    if (_cursor) _cursor->SetActive(false);
    _repeat.Subscribe();
    if (tapped->Name().find("odd") != std::string::npos) {
        // This must come before the shrinking tween, whose end starts EndRound as a new routine
        // half a second later.
        StopAllRoutines();
        EnableTouch(false);
        if (auto* audio = _audioManager.Get()) {
            audio->PlaySound(Named("rightSound"));
            audio->PlayVoice(RoundClip(compliments, "praise"));
        }
        engine::Ref<GameController> self = this;
        engine::DOScale(tapped->GetTransform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack).OnComplete([self] {
            if (self) self->StartRoutine(self->EndRound());
        });
        return;
    }
    engine::Log::Info("Try Again!");
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("wrongSound"));
    // The slide grows with the screen: a width of 16 gives 0.24 units. The picture's collider is
    // off during the shake, so further taps on it don't count.
    FillTheRowBase::ShakeWithColliderOff(tapped, FillTheRowBase::ShakeSlide(tapped, 0.015f * _width));
}

engine::Routine GameController::EndRound()
{
    // A pending voice step would otherwise show the repetition button again after it is hidden
    // below.
    if (_nullObject) FillTheRowBase::CancelSteps(_nullObject->GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    _preDefinedItemsList.clear();
    co_await engine::WaitForSeconds{0.5f};
    FillTheRowBase::SetAnimation(_conveyer.Get(), 1, "start");
    FillTheRowBase::AddAnimation(_conveyer.Get(), 1, "start-idle", false, 0);
    FillTheRowBase::AddAnimation(_conveyer.Get(), 1, "stop", false, 1.25f);
    co_await engine::WaitForSeconds{0.2f};
    for (auto& picture : _roundItemsList)
        if (picture) MoveRight(picture->GetTransform(), _width, ConveyerTime());
    // Rounds 0 and 1 go straight on, and the tape's next ride-in serves as this ride-out. After
    // round 2 no ride-in follows, so the sound and the tape's move are started here.
    if (_round < 2) {
        StartRoutine(MoveConveyer());
        co_return;
    }
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("conveyerSound"));
    engine::Ref<GameController> self = this;
    auto finish = [self] {
        if (!self) return;
        self->_repeat.Unsubscribe();
        self->EnableTouch(true);
        GameEventManager::TriggerFinish();
    };
    if (_conveyerTape) MoveRight(_conveyerTape->GetTransform(), _width, ConveyerTime(), finish);
    else finish();
}

void GameController::OnRepeat()
{
    // Further presses do nothing while the task is spoken; VoiceTimer brings the handler back
    // after the clip.
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr task = RoundClip(roundTasks, "task");
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(task);
    VoiceTimer(engine::ClipSeconds(task), true);
}

void GameController::Update()
{
    // The field holds a moment, not a count: after a tap at 20 s the hint comes at 28 s, and
    // ShowHint then sets it anew for the next eight seconds.
    if (engine::Time::TimeSinceStart() >= timer + 8.0) ShowHint();
}

void GameController::ShowHint()
{
    engine::Log::Info("cursor");
    if (_cursor) _cursor->SetActive(true);
    engine::SceneObject* odd = _round >= 0 && size_t(_round) < _oddItemsList.size() ? _oddItemsList[size_t(_round)].Get() : nullptr;
    engine::SceneObject* found = nullptr;
    // The template stays where it was, so the hand needs the position of the copy, found by the
    // template's name.
    for (auto& picture : _roundItemsList)
        if (odd && picture && picture->Name() == odd->Name()) {
            found = picture.Get();
            break;
        }
    if (found && _cursor) {
        engine::Log::Info("inside");
        _cursor->GetTransform()->SetPosition(found->GetTransform()->Position());
        FillTheRowBase::TapAndRelease(GetTransform(), _cursor.Get());
    }
    timer = engine::Time::TimeSinceStart();
}

} // namespace GameContents::ZentrimCompany_odd_one_out_01672d28
