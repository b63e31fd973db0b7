/*
 * Runs three rounds in which four objects of one topic and one odd object pop up in shuffled
 * places. NextRound fills the slots while RoundTaskAudio speaks beside it; a right tap makes the
 * odd object vanish and starts EndRound, which clears the rest and goes on to the next round or to
 * the finish. The scene's own objects are used, not copies, and Place renames the odd one so that
 * a tap can be judged by name. The timer counts idle seconds only while timerStart is set, which
 * happens once the task has been spoken.
 */
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_55c9d88a/GameController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a {
namespace {

// Place gives this name to the odd object and OnPointerClick looks for it; in round 0 it is
// "correct-0". The number keeps the odd object of one round from answering in another.
std::string RightName(int round) { return "correct-" + std::to_string(round); }

// Shrinks the object to nothing while its sprite fades out; `then` runs when the fade ends.
void Vanish(engine::SceneObject* object, float duration, std::function<void()> then = {})
{
    engine::DOScale(object->GetTransform(), 0.0f, duration).SetEase(engine::Ease::InBack);
    auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    // With no sprite there is no fade to wait for, so `then` runs at once and the round can still
    // go on.
    if (!sprite) {
        if (then) then();
        return;
    }
    auto fade = engine::DOFade(sprite, 0.0f, duration).SetEase(engine::Ease::InBack);
    if (then) fade.OnComplete(std::move(then));
}

} // namespace

void GameController::Awake() { _repeat.Subscribe(); }

void GameController::Start()
{
    if (auto* audio = _audioManager.Get()) audio->PlayMusic(Named("bgMusic"));
    // The shuffles must come before RoundSetup, which copies the lists as they stand. NextRound
    // takes the first four of a topic, so in a longer list the shuffle also decides which objects
    // appear.
    FillTheRowBase::ShuffleAnyIndex(_roundOneItemsList);
    FillTheRowBase::ShuffleAnyIndex(_roundTwoItemsList);
    FillTheRowBase::ShuffleAnyIndex(_roundThreeItemsList);
    RoundSetup();
    StartRoutine(NextRound());
    timer = 0;
}

void GameController::RoundSetup() { _allItemsList = {_roundOneItemsList, _roundTwoItemsList, _roundThreeItemsList}; }

void GameController::StartTimer()
{
    timerStart = true;
    timer = 0;
}

void GameController::StopTimer() { timerStart = false; }

void GameController::RestartTimer() { timer = 0; }

engine::Routine GameController::NextRound()
{
    // The round must rise first, as the voice, the topic and the odd object below are all looked
    // up by it.
    _round += 1;
    timerStart = false;
    EnableTouch(false);
    // The odd object goes to the fifth entry, so shuffling the places is what hides it among the
    // others, although it appears last.
    FillTheRowBase::ShuffleAnyIndex(_positionsList);
    StartRoutine(RoundTaskAudio(_round));
    const Objects* topic = size_t(_round) < _allItemsList.size() ? &_allItemsList[size_t(_round)] : nullptr;
    for (size_t j = 0; j < _positionsList.size(); ++j) {
        co_await engine::WaitForSeconds{0.15f};
        engine::Transform* slot = _positionsList[j].Get();
        if (!slot) continue;
        if (j < 4) {
            engine::SceneObject* object = topic && j < topic->size() ? (*topic)[j].Get() : nullptr;
            if (object) Place(object, slot, false);
            else engine::Log::Warning("[GameController] round " + std::to_string(_round) + " has no object " + std::to_string(j));
        } else if (j == 4) {
            engine::SceneObject* odd =
                size_t(_round) < _otherTopicItemsList.size() ? _otherTopicItemsList[size_t(_round)].Get() : nullptr;
            if (odd) Place(odd, slot, true);
            else engine::Log::Warning("[GameController] round " + std::to_string(_round) + " has no odd object");
        }
    }
}

void GameController::Place(engine::SceneObject* object, engine::Transform* slot, bool odd)
{
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("appearSound"));
    object->SetActive(true);
    object->GetTransform()->SetPosition(slot->Position());
    auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    if (sprite) {
        sprite->SetSortingOrder(10);
        engine::Color c = sprite->GetColor();
        // Vanish leaves a sprite at alpha 0, so full opacity is set again before the object is
        // shown.
        c.a = 1;
        sprite->SetColor(c);
    }
    // The collider is fitted before the scale drops to zero for the growth, while the object still
    // has an extent.
    FillTheRowBase::AddFittedCollider(object);
    object->GetTransform()->SetLocalScale({0, 0, 0});
    auto grow = engine::DOScale(object->GetTransform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
    _roundItemsList.emplace_back(object);
    // The odd object comes last, so the end of its growth opens the round to taps: five waits of
    // 0.15 s and 0.25 s of growing, about 1 s after the round began.
    if (!odd) return;
    engine::Ref<GameController> self = this;
    grow.OnComplete([self] {
        if (self) self->EnableTouch(true);
    });
    object->SetName(RightName(_round));
}

engine::Routine GameController::RoundTaskAudio(int i)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr intro = FillTheRowBase::RoundClipAt(intros, i, "introduction");
    co_await SpeakIntroThenTask(intro, task);
    // Idle time starts here, so the eight seconds before a hint don't include the speech.
    timerStart = true;
    timer = 0;
}

void GameController::OnPointerClick(engine::PointerEventData& eventData)
{
    engine::SceneObject* tapped = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!tapped) return;
    timer = 0;
    if (_cursor) _cursor->SetActive(false);
    // A tap may cut a replay short, before PlayHint reaches its own Subscribe, so the handler is
    // taken back here.
    _repeat.Subscribe();
    if (tapped->Name() == RightName(_round)) {
        EnableTouch(false);
        // This also ends a RoundTaskAudio or PlayHint still waiting, whose last steps would
        // otherwise start the idle count or show the button again. EndRound is started only after
        // the 0.75 s fade and so is not stopped.
        StopAllRoutines();
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* audio = _audioManager.Get()) {
            audio->PlayVoice(FillTheRowBase::RoundClipAt(compliments, _round, "praise"));
            audio->PlaySound(Named("rightSound"));
            audio->PlayOtherSound(Named("installSound"));
        }
        engine::Ref<GameController> self = this;
        Vanish(tapped, 0.75f, [self] {
            if (self) self->StartRoutine(self->EndRound());
        });
        return;
    }
    engine::SoundManager::PlaySound(Named("wrongSound"));
    engine::Log::Info("Try Again!");
    FillTheRowBase::ShakeWithColliderOff(tapped, FillTheRowBase::ShakeTurn(tapped, 0, 5));
}

engine::Routine GameController::EndRound()
{
    co_await engine::WaitForSeconds{0.5f};
    for (size_t i = 0; i < _roundItemsList.size(); ++i) {
        co_await engine::WaitForSeconds{0.175f};
        engine::SceneObject* object = _roundItemsList[i].Get();
        if (!object) continue;
        if (auto* collider = object->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
        // The last entry is the odd object, which the right tap has already made vanish, so it
        // only loses its collider. With five objects the next round starts about 2.4 s after this
        // routine: 0.5 s, five times 0.175 s and 1 s.
        if (i + 1 < _roundItemsList.size()) {
            if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("hideSound"));
            Vanish(object, 0.4f);
        }
    }
    // Place appends to this list, so it has to be empty before the next round for the last entry
    // to be that round's odd object.
    _roundItemsList.clear();
    co_await engine::WaitForSeconds{1.0f};
    // Rounds 0 and 1 lead to another; round 2 goes on to the finish.
    if (_round <= 1) {
        StartRoutine(NextRound());
        co_return;
    }
    co_await engine::WaitForSeconds{0.5f};
    _repeat.Unsubscribe();
    engine::Log::Info("The End");
    EnableTouch(true);
    GameEventManager::TriggerFinish();
}

void GameController::OnRepeat()
{
    // Presses during the replay are ignored until PlayHint subscribes again at its end.
    _repeat.Unsubscribe();
    engine::Log::Info("OnButtonRepeatitionClick");
    StartRoutine(PlayHint());
}

engine::Routine GameController::PlayHint()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(task);
    co_await engine::WaitForSeconds{engine::ClipSeconds(task)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    _repeat.Subscribe();
}

void GameController::Update()
{
    // The check comes before the addition, so a timer that reaches 8 s in one frame brings the
    // hint in the next.
    if (timer >= 8.0f) ShowHint();
    if (timerStart) timer += engine::Time::DeltaTime();
}

void GameController::ShowHint()
{
    engine::Log::Info("cursor");
    // Set back before the early return, so that a round without a hand or an odd object also waits
    // eight seconds before the next try.
    timer = 0;
    engine::SceneObject* odd =
        _round >= 0 && size_t(_round) < _otherTopicItemsList.size() ? _otherTopicItemsList[size_t(_round)].Get() : nullptr;
    if (!_cursor || !odd) return;
    _cursor->GetTransform()->SetPosition(odd->GetTransform()->Position());
    _cursor->SetActive(true);
    FillTheRowBase::TapAndRelease(GetTransform(), _cursor.Get());
}

} // namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a
