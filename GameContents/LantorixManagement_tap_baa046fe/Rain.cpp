/*
 * Runs a two-round tapping game driven by events and timed routines. RainGameScenario sends the
 * drops out, and a tapped drop flies to the cloud and raises an event on landing; the scenario
 * counts these until they match the length of the drop list. The full cloud then rains. In the
 * first round two chains now run side by side: the end of the praise starts the second round,
 * while the end of the rain lets the flowers grow. gameIteration, 0 or 1, picks the clips and the
 * branch. Handlers that belong to one round remove themselves when they fire, so the other round
 * does not trigger them.
 */
#include "GameContents/LantorixManagement_tap_baa046fe/Rain.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::LantorixManagement_tap_baa046fe {

namespace {

// Gives an empty value instead of reading past the end. With one clip in the list, index 1 yields
// a null clip, which PlayOnce skips and Length counts as 0 seconds.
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

// --- the cloud ------------------------------------------------------------------------------

void RainCloudState::PlayAnimation(const std::string& animName)
{
    auto* state = Fresh(animator.Get());
    if (!state) return;
    if (animName == "rain") state->SetAnimation(1, "6", false);
    state->SetAnimation(0, animName, false);
}

void RainCloudState::SetRain()
{
    PlayOnce(audioSource.Get(), rainAudio);
    PlayAnimation(rainName);
    // The end of the rain is timed, not taken from the animation, so the event comes even when the
    // skeleton is missing.
    StartRoutine(WaitRainDrop());
}

engine::Routine RainCloudState::WaitRainDrop()
{
    co_await engine::WaitForSeconds{2.8f};
    _rainDropCompleted.Raise();
}

void RainCloudState::SetIdle()
{
    currentDrop = 1;
    PlayAnimation(idleName);
}

// Plays the current number and then steps on: with currentDrop at 3 it plays "3" and leaves 4.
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
    // Start leaves the bed at alpha 0, so it has to be made visible before the first growth;
    // WholeFlower relies on this having been done.
    SetAlpha(1);
    Grow(0);
}

void RainFlowersState::WholeFlower() { Grow(1); }

void RainFlowersState::ResetFlowers() { SetAlpha(0); }

void RainFlowersState::Grow(std::size_t stage)
{
    PlayOnce(audioSource.Get(), At(transformAudios, int(stage)));
    if (stage >= transNames.size() || stage >= idleNames.size()) {
        engine::Log::Warning("[RainFlowersState] no growth for stage " + std::to_string(stage));
        return;
    }
    PlayTrans(transNames[stage], idleNames[stage]);
}

void RainFlowersState::PlayTrans(const std::string& transName, const std::string& idleName)
{
    auto* state = Fresh(animator.Get());
    if (!state) return;
    auto entry = state->SetAnimation(0, transName, false);
    if (!entry) return;
    engine::Ref<RainFlowersState> self = this;
    // The growth hands over to the looping idle when it completes. The callback holds a Ref and
    // its own copy of the idle name, so it does nothing if the bed is gone by then.
    entry->OnComplete().Add([self, idleName](engine::TrackEntry*) {
        if (auto* bed = self.Get()) bed->PlayIdle(idleName);
    });
}

void RainFlowersState::PlayIdle(const std::string& animName)
{
    if (auto* state = Fresh(animator.Get())) state->SetAnimation(0, animName, true);
}

// --- a drop ---------------------------------------------------------------------------------

engine::Vector3 RainDrop::spawnPos() const
{
    auto* s = spawn.Get();
    return s ? s->Position() : GetTransform()->Position();
}

void RainDrop::Start()
{
    isDroped = false;
    GetTransform()->SetPosition(spawnPos());
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &RainDrop::MoveToCloud);
}

void RainDrop::Init(engine::Vector3 cloudPosition)
{
    cloudPos = cloudPosition;
    // Off during the flight out; MoveToPlace turns it on at arrival, so a drop cannot be tapped on
    // its way.
    if (auto* b = button.Get()) b->SetInteractable(false);
    GetTransform()->SetPosition(spawnPos());
    // Undoes the fade of the previous round's flight into the cloud, which left the picture at
    // alpha 0.
    if (auto* img = image.Get()) {
        auto c = img->Color();
        c.a = 1;
        img->SetColor(c);
    }
    GetSceneObject()->SetActive(true);
    MoveToPlace();
}

void RainDrop::MoveToPlace()
{
    auto* place = target.Get();
    if (!place) return;
    engine::Ref<RainDrop> self = this;
    engine::DOMove(GetTransform(), place->Position(), moveDuration).OnComplete([self] {
        auto* drop = self.Get();
        if (!drop) return;
        if (auto* b = drop->button.Get()) b->SetInteractable(true);
        drop->StartBouncing();
    });
}

void RainDrop::StartBouncing()
{
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(DoBounce());
}

void RainDrop::BounceOut()
{
    isScaleOut = true;
    _scale = engine::DOScale(GetTransform(), 1.08f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

void RainDrop::BounceIn()
{
    _scale = engine::DOScale(GetTransform(), 1.0f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

// Waits frame by frame for one scale tween to end before starting the next. With scaleDuration at
// 1.5 a full pulse from 1.0 to 1.08 and back takes about 3 seconds.
engine::Routine RainDrop::DoBounce()
{
    // Runs until the drop is deactivated, which stops its routines.
    while (true) {
        BounceOut();
        while (_scale.IsActive()) co_yield nullptr;
        isScaleOut = false;
        BounceIn();
        while (_scale.IsActive()) co_yield nullptr;
        isScaleOut = true;
    }
}

void RainDrop::MoveToCloud()
{
    PlayOnce(audioSource.Get(), tapAudio);
    // Turned off before the flight, so that a second tap cannot start another one and count the
    // drop twice.
    if (auto* b = button.Get()) b->SetInteractable(false);
    if (image) engine::DOFade(image, 0.0f, fadeDuration);
    engine::Ref<RainDrop> self = this;
    engine::DOMove(GetTransform(), cloudPos, fadeDuration).OnComplete([self] {
        auto* drop = self.Get();
        if (!drop) return;
        // Set before the event, because CalculateDrops moves the hand at once and must not pick
        // this drop.
        drop->isDroped = true;
        drop->_dropAdded.Raise();
        // The listeners run inside Raise, so the Ref is read again in case one of them removed the
        // drop. Switching the object off also ends its pulsing.
        if (auto* d = self.Get()) d->GetSceneObject()->SetActive(false);
    });
}

// --- the game -------------------------------------------------------------------------------

void RainGameScenario::CheckScene() const
{
    const char* lists[] = {"introAudios", "taskAudios", "complimentAudios"};
    const std::size_t sizes[] = {introAudios.size(), taskAudios.size(), complimentAudios.size()};
    for (int i = 0; i < 3; ++i)
        if (sizes[i] < 2)
            engine::Log::Warning(std::string("[RainGameScenario] ") + lists[i] + " has " + std::to_string(sizes[i]) +
                                 " clips, the two tasks need 2; the missing ones are silent");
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

void RainGameScenario::CanTap(bool state)
{
    if (auto* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(state);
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
        // The drops are reused in the second round, so the handler is added just once. Added
        // twice, it would count two per landing, and four drops would seem complete after two.
        if (!_subscribed) drop->OnDropAdded().Add(this, &RainGameScenario::CalculateDrops);
    }
    _subscribed = true;
    if (auto* c = cloud.Get()) {
        c->currentDrop = 1;
        c->PlayAnimation(c->idleName);
    }
    CanTap(false);
    const auto intro = At(introAudios, gameIteration), task = At(taskAudios, gameIteration);
    StartRoutine(PlaySpeakerAudio(intro, task));
    // Matches the length of the speech started above, so the hint begins when the voice ends. With
    // a 3 s intro and a 4 s task, taps open at 3 s and the hand starts counting at 7 s.
    co_await engine::WaitForSeconds{Length(intro) + Length(task)};
    PlaceHand();
    if (auto* hand = helper.Get()) hand->StartCount();
}

engine::Routine RainGameScenario::PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* source = speakerAudioSource.Get()) source->Stop();
    PlayOnce(speakerAudioSource.Get(), audioClip);
    co_await engine::WaitForSeconds{Length(audioClip)};
    // Raised after the first clip of any speech, intros and repeats included, so a listener has to
    // be added for the one speech it waits for.
    _speakerAudioCompleted.Raise();
    if (secondAudio) {
        CanTap(true);
        PlayOnce(speakerAudioSource.Get(), secondAudio);
        co_await engine::WaitForSeconds{Length(secondAudio)};
    }
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Listen(true);
}

void RainGameScenario::RepeatTask()
{
    // Off while the task is repeated; PlaySpeakerAudio turns it on again at the end. This keeps a
    // second press from starting an overlapping voice.
    Listen(false);
    StartRoutine(PlaySpeakerAudio(At(taskAudios, gameIteration), nullptr));
}

void RainGameScenario::PlaceHand()
{
    auto* hand = helper.Get();
    auto* drop = GetRandomDrop();
    if (hand && drop) hand->GetTransform()->SetPosition(drop->Position());
}

// Shuffles the list in place and takes the last drop that has not landed. The order of rainDrops
// therefore changes during play and carries no meaning. When all have landed, the first entry
// stands in.
engine::Transform* RainGameScenario::GetRandomDrop()
{
    if (rainDrops.empty()) return nullptr;
    for (std::size_t i = 0; i < rainDrops.size(); ++i) {
        const int j = engine::Random::Range(int(i), int(rainDrops.size()));
        std::swap(rainDrops[i], rainDrops[std::size_t(j)]);
    }
    for (auto it = rainDrops.rbegin(); it != rainDrops.rend(); ++it)
        if (auto* drop = it->Get(); drop && !drop->isDroped) return drop->GetTransform();
    auto* first = rainDrops.front().Get();
    return first ? first->GetTransform() : nullptr;
}

void RainGameScenario::CalculateDrops()
{
    if (auto* c = cloud.Get()) c->PlayAnimation(std::to_string(c->currentDrop++));
    PlaceHand();
    if (auto* hand = helper.Get()) hand->ResetTime();
    ++dropsCount;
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
        StartRoutine(PlaySpeakerAudio(At(complimentAudios, 0), nullptr));
        gameIteration = 1;
        if (c) c->OnRainDropCompleted().Add(this, &RainGameScenario::CompleteFirstTask);
        _speakerAudioCompleted.Add(this, &RainGameScenario::StartSecondTask);
        return;
    }
    // In the second round the praise waits for the end of the rain, instead of starting together
    // with it as in the first.
    if (c) c->OnRainDropCompleted().Add(this, &RainGameScenario::CompleteSecondTask);
}

void RainGameScenario::CompleteFirstTask()
{
    auto* c = cloud.Get();
    if (c) {
        c->OnRainDropCompleted().Remove(this, &RainGameScenario::CompleteFirstTask);
        c->PlayAnimation(c->revertName);
    }
    if (auto* bed = flowers.Get()) bed->HalfFlower();
}

void RainGameScenario::StartSecondTask()
{
    // Removed before the next round speaks, since its intro raises the same event and would start
    // another round.
    _speakerAudioCompleted.Remove(this, &RainGameScenario::StartSecondTask);
    StartRoutine(StartGame(1.0f));
}

void RainGameScenario::CompleteSecondTask()
{
    auto* c = cloud.Get();
    if (c) c->OnRainDropCompleted().Remove(this, &RainGameScenario::CompleteSecondTask);
    StartRoutine(PlaySpeakerAudio(At(complimentAudios, 1), nullptr));
    if (c) c->PlayAnimation(c->revertName);
    if (auto* bed = flowers.Get()) bed->WholeFlower();
    gameIteration = 0;
    StartRoutine(WaitAndFinish());
}

engine::Routine RainGameScenario::WaitAndFinish()
{
    co_await engine::WaitForSeconds{8.0f};
    // Guards the finish signal, so that it goes out once even if this routine is started again.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
