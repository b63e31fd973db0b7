/*
 * Plays two rounds of clearing clouds from the sky by tapping. StartGame sends the clouds to their
 * places and speaks the intro and task, and two seconds in SetWrong darkens the scene. A tapped
 * cloud passes its position to CalculateClouds and switches itself off; when the count equals the
 * length of the list, OnSkyCleaned brings back the light and either starts the second round or
 * lets the game finish. gameIteration, 0 or 1, picks the clips and the branch. The end of a round
 * depends on the taps alone, while the speeches and pauses run on timed waits beside it.
 */
#include "GameContents/LantorixManagement_tap_c4d9651f/SunGame.h"

#include "engine/anim/AnimationState.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::LantorixManagement_tap_c4d9651f {

namespace {

// An index outside the list gives an empty value. A null clip is silent and lasts 0 seconds, so a
// missing intro leads straight to the task.
template <class T>
T At(const std::vector<T>& list, int i)
{
    return i >= 0 && i < int(list.size()) ? list[std::size_t(i)] : T{};
}

float Length(const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; }

void PlayOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip);
}

// Clears the tracks and starts the skeleton afresh (which also drops its listeners).
engine::AnimationState* Fresh(engine::SkeletonGraphic* graphic)
{
    if (!graphic) return nullptr;
    if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    graphic->Initialize(true);
    return graphic->GetAnimationState();
}

} // namespace

// --- a cloud --------------------------------------------------------------------------------

engine::Vector3 Cloud::spawnPos() const
{
    auto* s = spawn.Get();
    return s ? s->Position() : GetTransform()->Position();
}

void Cloud::Start()
{
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &Cloud::Destroy);
}

void Cloud::Init()
{
    isDroped = false;
    if (auto* b = button.Get()) b->SetInteractable(false);
    // A flight still under way would keep pulling the cloud away from its spawn point, and its end
    // would turn the button on too early. It is stopped before the position is set.
    _move.Kill();
    GetTransform()->SetPosition(spawnPos());
    GetSceneObject()->SetActive(true);
    MoveTo();
}

void Cloud::MoveTo()
{
    auto* place = target.Get();
    if (!place) {
        engine::Log::Warning("[Cloud] " + GetSceneObject()->Name() + " has no place in the sky; it is tappable where it stands");
        // Without a place there is no arrival to turn the button on, so it is done here; otherwise
        // this cloud could not be tapped and the round could not end.
        if (auto* b = button.Get()) b->SetInteractable(true);
        StartBouncing();
        return;
    }
    engine::Ref<Cloud> self = this;
    _move = engine::DOMove(GetTransform(), place->Position(), moveDuration).OnComplete([self] {
        auto* cloud = self.Get();
        if (!cloud) return;
        if (auto* b = cloud->button.Get()) b->SetInteractable(true);
        cloud->StartBouncing();
    });
}

void Cloud::StartBouncing()
{
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(DoBounce());
}

void Cloud::BounceOut()
{
    _scale = engine::DOScale(GetTransform(), 1.08f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

void Cloud::BounceIn()
{
    _scale = engine::DOScale(GetTransform(), 1.0f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

// Each tween is awaited frame by frame, so growing and shrinking do not overlap. One pulse lasts
// about twice scaleDuration.
engine::Routine Cloud::DoBounce()
{
    // Runs until the cloud is switched off, which stops its routines.
    while (true) {
        isScaleOut = true;
        BounceOut();
        while (_scale.IsActive()) co_yield nullptr;
        isScaleOut = false;
        BounceIn();
        while (_scale.IsActive()) co_yield nullptr;
        isScaleOut = true;
    }
}

void Cloud::Destroy()
{
    // A second press in the frame of the first would count the cloud twice.
    if (isDroped) return;
    isDroped = true;
    // Raised with the flag already set, so PlaceHand skips this cloud when it moves the hand. The
    // position is sent along for the particles. For the last cloud this call runs OnSkyCleaned
    // before the lines below.
    _cloudTaped.Raise(GetTransform()->Position());
    PlayOnce(audioSource.Get(), tapAudio);
    // Tapped in mid-pulse, say at scale 1.05, the cloud would keep that size in the next round.
    // The tween is stopped first so that it does not overwrite the reset.
    _scale.Kill();
    GetTransform()->SetLocalScale({1, 1, 1});
    // Also ends DoBounce. After the last tap StartGame waits 5 seconds before Init switches the
    // cloud on again, so this line does not undo the next round's start.
    GetSceneObject()->SetActive(false);
}

// --- the sun --------------------------------------------------------------------------------

void SunState::Update() { GetTransform()->Rotate({0, 0, speed * engine::Time::DeltaTime()}); }

// Fresh runs before the name is looked at, so an empty name still resets the skeleton and then
// plays nothing.
void SunState::StartAnimation(const std::string& animName)
{
    if (auto* state = Fresh(animator.Get()); state && !animName.empty()) state->SetAnimation(0, animName, false);
}

// --- the flower -----------------------------------------------------------------------------

void FlowerState::Go(std::size_t trans, std::size_t idle)
{
    // Both names are checked before anything is reset: PlayTrans starts the skeleton afresh, which
    // would lose the current look.
    if (trans >= transAnimName.size() || idle >= idleAnimNames.size()) {
        engine::Log::Warning("[FlowerState] no animation for this state (transition " + std::to_string(trans) +
                             ", idle " + std::to_string(idle) + "); the flower keeps its look");
        return;
    }
    PlayTrans(transAnimName[trans], idleAnimNames[idle]);
}

void FlowerState::PlayTrans(const std::string& transName, const std::string& idleName)
{
    auto* state = Fresh(animator.Get());
    if (!state) return;
    auto entry = state->SetAnimation(0, transName, false);
    if (!entry) return;
    engine::Ref<FlowerState> self = this;
    entry->OnComplete().Add([self, idleName](engine::TrackEntry*) {
        if (auto* flower = self.Get()) flower->PlayIdle(idleName);
    });
}

void FlowerState::PlayIdle(const std::string& animName)
{
    if (auto* state = Fresh(animator.Get())) state->SetAnimation(0, animName, true);
}

// --- the game -------------------------------------------------------------------------------

void SunGameScenario::CheckScene()
{
    const char* lists[] = {"introAudios", "taskAudios", "complimentAudios"};
    const std::size_t sizes[] = {introAudios.size(), taskAudios.size(), complimentAudios.size()};
    for (int i = 0; i < 3; ++i)
        if (sizes[i] < 2)
            engine::Log::Warning(std::string("[SunGameScenario] ") + lists[i] + " has " + std::to_string(sizes[i]) +
                                 " clips, the two rounds need 2; the missing ones are silent");
    const auto before = clouds.size();
    // CalculateClouds ends a round when the count equals the length of the list, and a missing
    // cloud cannot be tapped. With five entries and one of them empty, the count would stop at 4.
    // Removing it here, before the first StartGame, makes 4 the goal.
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
    Listen(false);
    for (auto& ref : clouds)
        if (auto* cloud = ref.Get()) cloud->OnCloudTaped().Remove(this, &SunGameScenario::CalculateClouds);
}

void SunGameScenario::CanTap(bool state)
{
    if (auto* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(state);
}

void SunGameScenario::PlayCloudAudio(const engine::AudioClipPtr& audioClip) { PlayOnce(cloudAudioSource.Get(), audioClip); }

void SunGameScenario::PlaySunAudio(const engine::AudioClipPtr& audioClip) { PlayOnce(sunAudioSource.Get(), audioClip); }

engine::Routine SunGameScenario::StartGame(float delay)
{
    co_await engine::WaitForSeconds{delay};
    for (auto& ref : clouds) {
        auto* cloud = ref.Get();
        if (!cloud) continue;
        cloud->Init();
        // The same clouds serve both rounds, so the handler is added in the first alone. A second
        // one would raise the count by two per tap.
        if (!_subscribed) cloud->OnCloudTaped().Add(this, &SunGameScenario::CalculateClouds);
    }
    _subscribed = true;
    CanTap(false);
    PlayOnce(cloudAudioSource.Get(), cloudsMoveAudio);
    const auto intro = At(introAudios, gameIteration), task = At(taskAudios, gameIteration);
    StartRoutine(PlaySpeakerAudio(intro, task));
    // Runs beside the speech, so the scene turns dark 2 seconds in, whatever the length of the
    // clips.
    StartRoutine(SetWrong());
    co_await engine::WaitForSeconds{Length(intro) + Length(task)};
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

engine::Routine SunGameScenario::SetWrong()
{
    co_await engine::WaitForSeconds{2.0f};
    if (auto* sun = sunState.Get()) sun->StartAnimation(sun->wrongAnim);
    if (auto* dark = darkness.Get()) dark->GetSceneObject()->SetActive(true);
    // In the second round the flower keeps the state it reached at the end of the first.
    if (gameIteration == 0)
        if (auto* flower = flowerState.Get()) flower->BadState();
}

engine::Routine SunGameScenario::PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* source = speakerAudioSource.Get(); source && source->IsPlaying()) source->Stop();
    PlayOnce(speakerAudioSource.Get(), audioClip);
    isPlaying = true;
    co_await engine::WaitForSeconds{Length(audioClip)};
    isPlaying = false;
    // Taps open when the task starts, not when it ends. Praise and repeats pass no second clip and
    // so leave the tapping as it is.
    if (secondAudio) {
        CanTap(true);
        PlayOnce(speakerAudioSource.Get(), secondAudio);
        co_await engine::WaitForSeconds{Length(secondAudio)};
    }
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Listen(true);
}

void SunGameScenario::RepeatTask()
{
    // Off until the repeated voice ends, so a press during it does not start another.
    Listen(false);
    StartRoutine(PlaySpeakerAudio(At(taskAudios, gameIteration), nullptr));
}

void SunGameScenario::PlaceHand()
{
    auto* hand = helper.Get();
    auto* cloud = GetRandomCloud();
    if (hand && cloud) hand->GetTransform()->SetPosition(cloud->Position());
}

// Shuffles clouds in place, then searches from the back for one not yet tapped, so the order of
// the list changes during play. If all are tapped, the first entry is returned and the hand still
// has a position.
engine::Transform* SunGameScenario::GetRandomCloud()
{
    if (clouds.empty()) return nullptr;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const int j = engine::Random::Range(int(i), int(clouds.size()));
        std::swap(clouds[i], clouds[std::size_t(j)]);
    }
    Cloud* chosen = clouds.front().Get();
    for (auto it = clouds.rbegin(); it != clouds.rend(); ++it)
        if (auto* cloud = it->Get(); cloud && !cloud->isDroped) {
            chosen = cloud;
            break;
        }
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
    PlaceHand();
    PlayOnce(cloudAudioSource.Get(), tapAudio);
    ++deletedCount;
    if (deletedCount != int(clouds.size())) return;
    Listen(false);
    GameEventManager::TriggerHideButtonRepetition();
    deletedCount = 0;
    CanTap(false);
    OnSkyCleaned();
}

void SunGameScenario::OnSkyCleaned()
{
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    if (auto* dark = darkness.Get()) dark->GetSceneObject()->SetActive(false);
    if (auto* sun = sunState.Get()) sun->StartAnimation(sun->goodIdleAnim);
    // The clip is picked before gameIteration changes below, so the first round gets clip 0 and
    // the second gets clip 1.
    StartRoutine(PlaySpeakerAudio(At(complimentAudios, gameIteration), nullptr));
    if (gameIteration == 0) {
        if (auto* flower = flowerState.Get()) flower->GoodState();
        PlayOnce(sunAudioSource.Get(), transformAudio);
        gameIteration = 1;
        // The 5 seconds leave room for the praise. If it is still playing when the next intro
        // begins, PlaySpeakerAudio stops it.
        StartRoutine(StartGame(5.0f));
        return;
    }
    PlayOnce(cloudAudioSource.Get(), finalAudio);
    if (auto* flower = flowerState.Get()) flower->PerfectState();
    gameIteration = 0;
    StartRoutine(WaitAndFinish());
}

engine::Routine SunGameScenario::WaitAndFinish()
{
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    co_await engine::WaitForSeconds{8.0f};
    // Lets the finish signal go out once, even if this routine were started a second time.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_tap_c4d9651f
