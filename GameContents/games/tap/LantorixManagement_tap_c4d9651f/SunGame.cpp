/*
 * Runs two rounds in which clouds fly in and are tapped away. Start checks the scene's lists and
 * launches StartGame, which sends the clouds out, starts the voices and the change of mood, and
 * later arms the hand. Each tap goes from Cloud::Destroy through its event to CalculateClouds,
 * which counts it; the last one leads to OnSkyCleaned, which starts the second round or the
 * finish. deletedCount holds the progress within a round, and gameIteration selects the round's
 * voices and the flower's state.
 */
#include "GameContents/games/tap/LantorixManagement_tap_c4d9651f/SunGame.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::LantorixManagement_tap_c4d9651f {

using LantorixKit::ClipAt;
using LantorixKit::PlayClipOnce;

// --- a cloud --------------------------------------------------------------------------------

void Cloud::Start()
{
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &Cloud::Destroy);
}

void Cloud::Init()
{
    isDroped = false;
    SetTappable(false);
    // A flight still under way would go on moving the cloud after it is put back at its spawn
    // point.
    _move.Kill();
    GetTransform()->SetPosition(spawnPos());
    GetSceneObject()->SetActive(true);
    MoveTo();
}

void Cloud::MoveTo()
{
    // Without a flight the cloud is made tappable at once, because a round ends only when every
    // cloud has been tapped.
    if (FlyToTarget()) return;
    engine::Log::Warning("[Cloud] " + GetSceneObject()->Name() + " has no place in the sky; it is tappable where it stands");
    SetTappable(true);
    StartBouncing();
}

void Cloud::Destroy()
{
    // A second press in the frame of the first would count the cloud twice.
    if (isDroped) return;
    // Set before the event is raised: the handler picks a new cloud for the hand and must find
    // this one already marked.
    isDroped = true;
    _cloudTaped.Raise(GetTransform()->Position());
    PlayClipOnce(audioSource.Get(), tapAudio);
    StopPulse();
    // The pulse may stop at any size, so the scale is put back to 1 for the next round.
    GetTransform()->SetLocalScale({1, 1, 1});
    GetSceneObject()->SetActive(false);
}

// --- the sun --------------------------------------------------------------------------------

void SunState::Update() { GetTransform()->Rotate({0, 0, speed * engine::Time::DeltaTime()}); }

void SunState::StartAnimation(const std::string& animName)
{
    // The skeleton is refreshed before the name is tested, so an empty name still resets it but
    // plays nothing.
    if (auto* state = LantorixKit::FreshSkeleton(animator.Get()); state && !animName.empty()) state->SetAnimation(0, animName, false);
}

// --- the flower -----------------------------------------------------------------------------

void FlowerState::Go(std::size_t trans, std::size_t idle)
{
    // Both indices are checked before anything plays. BadState asks for transition 2 and idle 0,
    // so with only two transitions 2 >= 2 holds and the flower is left as it is.
    if (trans >= transAnimName.size() || idle >= idleAnimNames.size()) {
        engine::Log::Warning("[FlowerState] no animation for this state (transition " + std::to_string(trans) +
                             ", idle " + std::to_string(idle) + "); the flower keeps its look");
        return;
    }
    PlayTrans(transAnimName[trans], idleAnimNames[idle]);
}

// --- the game -------------------------------------------------------------------------------

void SunGameScenario::CheckScene()
{
    CheckVoices("SunGameScenario", "rounds");
    const auto before = clouds.size();
    // The round ends when the taps equal clouds.size(), so an empty entry would keep it from
    // ending. With five entries and one empty, four remain and four taps suffice.
    std::erase_if(clouds, [](const engine::Ref<Cloud>& c) { return !c; });
    if (clouds.size() != before)
        engine::Log::Warning("[SunGameScenario] " + std::to_string(before - clouds.size()) +
                             " of the clouds are missing; the rounds end with the others");
    if (clouds.empty()) engine::Log::Warning("[SunGameScenario] no clouds: the sky can never clear");
    if (auto* flower = flowerState.Get(); flower && (flower->transAnimName.size() < 3 || flower->idleAnimNames.size() < 3))
        engine::Log::Warning("[SunGameScenario] the flower lacks some of its three states; those are skipped");
    if (auto* p = particles.Get(); p && p->colors.empty())
        engine::Log::Warning("[SunGameScenario] the particles have no colours; they stay white");
}

void SunGameScenario::Start()
{
    CheckScene();
    engine::SoundManager::StopAll();
    StartRoutine(StartGame(1.0f));
}

void SunGameScenario::OnDestroy()
{
    // The clouds are separate objects that may outlast the scenario; a handler left on one would
    // call into a destroyed object.
    Listen(false);
    for (auto& ref : clouds)
        if (auto* cloud = ref.Get()) cloud->OnCloudTaped().Remove(this, &SunGameScenario::CalculateClouds);
}

void SunGameScenario::PlayCloudAudio(const engine::AudioClipPtr& audioClip) { PlayClipOnce(cloudAudioSource.Get(), audioClip); }

void SunGameScenario::PlaySunAudio(const engine::AudioClipPtr& audioClip) { PlayClipOnce(sunAudioSource.Get(), audioClip); }

engine::Routine SunGameScenario::StartGame(float delay)
{
    co_await engine::WaitForSeconds{delay};
    for (auto& ref : clouds) {
        auto* cloud = ref.Get();
        if (!cloud) continue;
        cloud->Init();
        // The clouds are reused in round two, so the handler is added in the first round only.
        // Added twice, it would count each tap double, and four clouds would be done after two
        // taps.
        if (!_subscribed) cloud->OnCloudTaped().Add(this, &SunGameScenario::CalculateClouds);
    }
    _subscribed = true;
    CanTap(false);
    PlayClipOnce(cloudAudioSource.Get(), cloudsMoveAudio);
    const auto intro = ClipAt(introAudios, gameIteration), task = ClipAt(taskAudios, gameIteration);
    StartRoutine(PlaySpeakerAudio(intro, task));
    StartRoutine(SetWrong());
    // The voices and SetWrong run as routines of their own, so this one waits out the clips by
    // length: an intro of 3 s and a task of 4 s put the hand off by 7 s.
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro) + engine::ClipSeconds(task)};
    // A child quick enough to clear the sky before the voices end needs no hint any more: armed
    // now, the hand would tap on a vanished cloud through the praise and the ending.
    const bool waiting = std::any_of(clouds.begin(), clouds.end(), [](const engine::Ref<Cloud>& c) { return c && !c->isDroped; });
    if (!waiting) co_return;
    PlaceHand();
    if (auto* hand = helper.Get()) {
        // Armed by its fields, as the game always did: `dontNeedShow` stays as the scene set it.
        hand->needShowHelp = true;
        hand->timeLeft = 8;
        hand->playHelp = true;
    }
}

// Runs beside the voices and changes the mood 2 s after the clouds set off. The flower wilts in
// the first round only; in the second it keeps its good state until it blooms.
engine::Routine SunGameScenario::SetWrong()
{
    co_await engine::WaitForSeconds{2.0f};
    if (auto* sun = sunState.Get()) sun->StartAnimation(sun->wrongAnim);
    if (auto* dark = darkness.Get()) dark->GetSceneObject()->SetActive(true);
    if (gameIteration == 0)
        if (auto* flower = flowerState.Get()) flower->BadState();
}

void SunGameScenario::PlaceHand() { LantorixKit::PlaceHandOn(helper.Get(), GetRandomCloud()); }

engine::Transform* SunGameScenario::GetRandomCloud()
{
    Cloud* chosen = LantorixKit::ShuffleAndPickUntapped(clouds);
    currentHelperDrop = chosen;
    return chosen ? chosen->GetTransform() : nullptr;
}

void SunGameScenario::CalculateClouds(engine::Vector3 cloudPos)
{
    if (auto* p = particles.Get()) {
        p->GetTransform()->SetPosition(cloudPos);
        p->PlayParticles();
    }
    if (auto* hand = helper.Get()) hand->ResetTime();
    // Moves the hand's aim to another cloud, since the one it pointed at may be the one just
    // tapped.
    PlaceHand();
    PlayClipOnce(cloudAudioSource.Get(), tapAudio);
    ++deletedCount;
    // With four clouds, taps one to three leave here and the fourth goes on to clear the sky.
    if (deletedCount != int(clouds.size())) return;
    Listen(false);
    GameEventManager::TriggerHideButtonRepetition();
    // Back to zero before the next round; left at four, the count would go on to five and never
    // match again.
    deletedCount = 0;
    CanTap(false);
    OnSkyCleaned();
}

void SunGameScenario::OnSkyCleaned()
{
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    if (auto* dark = darkness.Get()) dark->GetSceneObject()->SetActive(false);
    if (auto* sun = sunState.Get()) sun->StartAnimation(sun->goodIdleAnim);
    // Reads gameIteration before it changes below, so the first clear sky gets the praise at index
    // 0.
    StartRoutine(PlaySpeakerAudio(ClipAt(complimentAudios, gameIteration), nullptr));
    if (gameIteration == 0) {
        if (auto* flower = flowerState.Get()) flower->GoodState();
        PlayClipOnce(sunAudioSource.Get(), transformAudio);
        gameIteration = 1;
        // The new index is already set when StartGame reads it after its 5 s wait. The wait also
        // lets the last cloud's Destroy, still running around this call, switch that cloud off
        // before Init switches it on.
        StartRoutine(StartGame(5.0f));
        return;
    }
    PlayClipOnce(cloudAudioSource.Get(), finalAudio);
    if (auto* flower = flowerState.Get()) flower->PerfectState();
    gameIteration = 0;
    StartRoutine(WaitAndFinish());
}

engine::Routine SunGameScenario::WaitAndFinish()
{
    // There is no co_await here, so this is an ordinary function: the hand is dismissed at the
    // call itself, and only the returned FinishAfter routine waits the 8 s.
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    return FinishAfter(8.0f);
}

} // namespace GameContents::LantorixManagement_tap_c4d9651f
