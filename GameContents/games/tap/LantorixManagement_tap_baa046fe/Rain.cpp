/*
 * Plays two rounds in which tapped drops fill a cloud that then rains on flowers. StartGame puts
 * the drops back, speaks the round's clips and then places the hint hand; each drop that reaches
 * the cloud calls CalculateDrops, and the last one makes it rain. After the first round the
 * flowers half grow and the end of the spoken praise starts the second; after that one they grow
 * fully and the game finishes. gameIteration tells the rounds apart and picks their clips.
 */
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Rain.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::LantorixManagement_tap_baa046fe {

using LantorixKit::ClipAt;
using LantorixKit::PlayClipOnce;

// --- the cloud ------------------------------------------------------------------------------

void RainCloudState::PlayAnimation(const std::string& animName)
{
    auto* state = LantorixKit::FreshSkeleton(animator.Get());
    if (!state) return;
    // Track 1 plays alongside track 0, so this extra animation runs together with the rain. The
    // test is on the literal name, not on rainName.
    if (animName == "rain") state->SetAnimation(1, "6", false);
    state->SetAnimation(0, animName, false);
}

void RainCloudState::SetRain()
{
    PlayClipOnce(audioSource.Get(), rainAudio);
    PlayAnimation(rainName);
    StartRoutine(WaitRainDrop());
}

engine::Routine RainCloudState::WaitRainDrop()
{
    // A fixed time, not the length of the animation, so the event comes even when there is no
    // skeleton to animate.
    co_await engine::WaitForSeconds{2.8f};
    _rainDropCompleted.Raise();
}

void RainCloudState::SetIdle()
{
    currentDrop = 1;
    PlayAnimation(idleName);
}

// The animations are named by number: from currentDrop 1 the first call plays "1" and leaves 2 for
// the next.
void RainCloudState::AddDrop() { PlayAnimation(std::to_string(currentDrop++)); }

void RainCloudState::Revert() { PlayAnimation(revertName); }

// --- the flowers ----------------------------------------------------------------------------

void RainFlowersState::SetAlpha(float alpha)
{
    auto* graphic = animator.Get();
    if (!graphic) return;
    auto c = graphic->Color();
    c.a = alpha;
    graphic->SetColor(c);
}

void RainFlowersState::HalfFlower()
{
    // The flowers are hidden from the start, so they must be made visible before they grow.
    // WholeFlower relies on this having run.
    SetAlpha(1);
    Grow(0);
}

void RainFlowersState::WholeFlower() { Grow(1); }

void RainFlowersState::ResetFlowers() { SetAlpha(0); }

void RainFlowersState::Grow(std::size_t stage)
{
    // Played before the range check, so a stage that lacks its animations can still be heard.
    PlayClipOnce(audioSource.Get(), ClipAt(transformAudios, int(stage)));
    if (stage >= transNames.size() || stage >= idleNames.size()) {
        engine::Log::Warning("[RainFlowersState] no growth for stage " + std::to_string(stage));
        return;
    }
    PlayTrans(transNames[stage], idleNames[stage]);
}

// --- a drop ---------------------------------------------------------------------------------

void RainDrop::Start()
{
    isDroped = false;
    GetTransform()->SetPosition(spawnPos());
    // Added here and not in Init, which runs again for the second round and would add the listener
    // twice.
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &RainDrop::MoveToCloud);
}

// Makes the drop ready for a round by undoing what MoveToCloud did: it is opaque, active and back
// at its spawn point. It cannot be tapped at first.
void RainDrop::Init(engine::Vector3 cloudPosition)
{
    cloudPos = cloudPosition;
    SetTappable(false);
    GetTransform()->SetPosition(spawnPos());
    if (auto* img = image.Get()) {
        auto c = img->Color();
        c.a = 1;
        img->SetColor(c);
    }
    GetSceneObject()->SetActive(true);
    FlyToTarget();
}

void RainDrop::MoveToCloud()
{
    PlayClipOnce(audioSource.Get(), tapAudio);
    // Closed before the flight begins, so a second tap cannot send the same drop off again and
    // count it twice.
    SetTappable(false);
    if (image) engine::DOFade(image, 0.0f, fadeDuration);
    engine::Ref<RainDrop> self = this;
    engine::DOMove(GetTransform(), cloudPos, fadeDuration).OnComplete([self] {
        auto* drop = self.Get();
        if (!drop) return;
        // Set before the event so that listeners see this drop as used; CalculateDrops picks the
        // hand's next drop inside that call.
        drop->isDroped = true;
        drop->_dropAdded.Raise();
        // Fetched again because a listener may have destroyed the drop during the event.
        if (auto* d = self.Get()) d->GetSceneObject()->SetActive(false);
    });
}

// --- the game -------------------------------------------------------------------------------

void RainGameScenario::CheckScene() const
{
    CheckVoices("RainGameScenario", "tasks");
    if (rainDrops.empty()) engine::Log::Warning("[RainGameScenario] no drops: the cloud can never fill");
    if (auto* bed = flowers.Get(); bed && (bed->transNames.size() < 2 || bed->idleNames.size() < 2))
        engine::Log::Warning("[RainGameScenario] the flowers lack a growth stage; it is skipped");
}

void RainGameScenario::Start()
{
    CheckScene();
    if (auto* bed = flowers.Get()) bed->SetAlpha(0);
    StartRoutine(StartGame(1.0f));
}

// Takes off both rain handlers, since the game can be destroyed in either round.
void RainGameScenario::OnDestroy()
{
    Listen(false);
    for (auto& ref : rainDrops)
        if (auto* drop = ref.Get()) drop->OnDropAdded().Remove(this, &RainGameScenario::CalculateDrops);
    if (auto* c = cloud.Get()) {
        c->OnRainDropCompleted().Remove(this, &RainGameScenario::CompleteFirstTask);
        c->OnRainDropCompleted().Remove(this, &RainGameScenario::CompleteSecondTask);
    }
}

engine::Routine RainGameScenario::StartGame(float delay)
{
    co_await engine::WaitForSeconds{delay};
    const engine::Vector3 cloudAt = cloud ? cloud->GetTransform()->Position() : engine::Vector3{};
    for (auto& ref : rainDrops) {
        auto* drop = ref.Get();
        if (!drop) continue;
        drop->Init(cloudAt);
        drop->isDroped = false;
        // StartGame runs once per round. Without the flag the second run would add the handler
        // again, and each drop would count as two.
        if (!_subscribed) drop->OnDropAdded().Add(this, &RainGameScenario::CalculateDrops);
    }
    _subscribed = true;
    if (auto* c = cloud.Get()) {
        c->currentDrop = 1;
        c->PlayAnimation(c->idleName);
    }
    CanTap(false);
    const auto intro = ClipAt(introAudios, gameIteration), task = ClipAt(taskAudios, gameIteration);
    StartRoutine(PlaySpeakerAudio(intro, task));
    // The clips play in their own routine, so this one waits out their lengths: with 2 s and 3 s
    // the hand is placed after 5 s.
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro) + engine::ClipSeconds(task)};
    PlaceHand();
    if (auto* hand = helper.Get()) hand->StartCount();
}

void RainGameScenario::PlaceHand() { LantorixKit::PlaceHandOn(helper.Get(), GetRandomDrop()); }

engine::Transform* RainGameScenario::GetRandomDrop()
{
    auto* drop = LantorixKit::ShuffleAndPickUntapped(rainDrops);
    return drop ? drop->GetTransform() : nullptr;
}

void RainGameScenario::CalculateDrops()
{
    if (auto* c = cloud.Get()) c->PlayAnimation(std::to_string(c->currentDrop++));
    PlaceHand();
    if (auto* hand = helper.Get()) hand->ResetTime();
    ++dropsCount;
    // With five drops the first four calls stop here, and the fifth resets the count for the next
    // round and starts the rain.
    if (dropsCount != int(rainDrops.size())) return;
    dropsCount = 0;
    CanTap(false);
    OnCloudCollectd();
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
}

void RainGameScenario::OnCloudCollectd()
{
    Listen(false);
    GameEventManager::TriggerHideButtonRepetition();
    auto* c = cloud.Get();
    if (c) c->SetRain();
    if (gameIteration == 0) {
        StartRoutine(PlaySpeakerAudio(ClipAt(complimentAudios, 0), nullptr));
        gameIteration = 1;
        // Adding the handler after SetRain is still in time, because the event comes 2.8 s later.
        if (c) c->OnRainDropCompleted().Add(this, &RainGameScenario::CompleteFirstTask);
        // Added only now, so the end of the praise starts the second round, not the end of an
        // earlier voice.
        _speakerAudioCompleted.Add(this, &RainGameScenario::StartSecondTask);
        return;
    }
    if (c) c->OnRainDropCompleted().Add(this, &RainGameScenario::CompleteSecondTask);
}

void RainGameScenario::CompleteFirstTask()
{
    auto* c = cloud.Get();
    if (c) {
        // Both rounds use the same cloud event, so this handler must go or it would run again at
        // the second rain.
        c->OnRainDropCompleted().Remove(this, &RainGameScenario::CompleteFirstTask);
        c->PlayAnimation(c->revertName);
    }
    if (auto* bed = flowers.Get()) bed->HalfFlower();
}

void RainGameScenario::StartSecondTask()
{
    // Removed first, or the voices of the second round could start yet another one.
    _speakerAudioCompleted.Remove(this, &RainGameScenario::StartSecondTask);
    StartRoutine(StartGame(1.0f));
}

void RainGameScenario::CompleteSecondTask()
{
    auto* c = cloud.Get();
    if (c) c->OnRainDropCompleted().Remove(this, &RainGameScenario::CompleteSecondTask);
    StartRoutine(PlaySpeakerAudio(ClipAt(complimentAudios, 1), nullptr));
    if (c) c->PlayAnimation(c->revertName);
    if (auto* bed = flowers.Get()) bed->WholeFlower();
    gameIteration = 0;
    StartRoutine(WaitAndFinish());
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
