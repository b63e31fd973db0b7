/*
 * Moves the sky items and runs the spoken part of a round. An item flies to its target, and only
 * its arrival makes it tappable and starts the pulse routine. A voice sequence hides the
 * repetition button, plays one or two clips by waiting out their lengths, then shows the button
 * and listens to it again. A press runs the same sequence with the round's task clip alone.
 */
#include "GameContents/kits/lantorix_kit/SkyTapGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixKit {

engine::AnimationState* FreshSkeleton(engine::SkeletonGraphic* graphic)
{
    if (!graphic) return nullptr;
    if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    graphic->Initialize(true);
    // Asked for again after Initialize, since the state read above belongs to the skeleton before
    // its restart.
    return graphic->GetAnimationState();
}

void PlayLooping(engine::SkeletonGraphic* graphic, const std::string& animName)
{
    if (auto* state = FreshSkeleton(graphic)) state->SetAnimation(0, animName, true);
}

// --- an item --------------------------------------------------------------------------------

engine::Vector3 SkyTapItem::spawnPos() const
{
    auto* s = spawn.Get();
    return s ? s->Position() : GetTransform()->Position();
}

void SkyTapItem::SetTappable(bool on)
{
    if (auto* b = button.Get()) b->SetInteractable(on);
}

bool SkyTapItem::FlyToTarget()
{
    auto* place = target.Get();
    if (!place) return false;
    // The flight can outlast the item, so the callback holds a Ref and does nothing once it reads
    // null.
    engine::Ref<SkyTapItem> self = this;
    _move = engine::DOMove(GetTransform(), place->Position(), moveDuration).OnComplete([self] {
        auto* item = self.Get();
        if (!item) return;
        item->SetTappable(true);
        item->StartBouncing();
    });
    return true;
}

void SkyTapItem::StartBouncing()
{
    // The pulse is a routine on this item, so it is started only while the object is active.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(DoBounce());
}

void SkyTapItem::BounceOut()
{
    if (_outMarksScaleOut) isScaleOut = true;
    _scale = engine::DOScale(GetTransform(), 1.08f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

void SkyTapItem::BounceIn()
{
    _scale = engine::DOScale(GetTransform(), 1.0f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

// Ends the tween under way only; the DoBounce routine is not stopped by it.
void SkyTapItem::StopPulse() { _scale.Kill(); }

engine::Routine SkyTapItem::DoBounce()
{
    // Runs until the item is switched off, which stops its routines.
    while (true) {
        // One full pulse is two tweens in turn, 3 s at the default scaleDuration of 1.5.
        isScaleOut = true;
        BounceOut();
        while (_scale.IsActive()) co_yield nullptr;
        isScaleOut = false;
        BounceIn();
        while (_scale.IsActive()) co_yield nullptr;
        isScaleOut = true;
    }
}

// --- the game -------------------------------------------------------------------------------

void SkyTapGame::CanTap(bool state)
{
    if (auto* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(state);
}

void SkyTapGame::CheckVoices(const std::string& game, const std::string& rounds) const
{
    // Names and sizes run in step: entry i of one describes entry i of the other.
    const char* lists[] = {"introAudios", "taskAudios", "complimentAudios"};
    const std::size_t sizes[] = {introAudios.size(), taskAudios.size(), complimentAudios.size()};
    for (int i = 0; i < 3; ++i)
        if (sizes[i] < 2)
            engine::Log::Warning("[" + game + "] " + lists[i] + " has " + std::to_string(sizes[i]) + " clips, the two " +
                                 rounds + " need 2; the missing ones are silent");
}

engine::Routine SkyTapGame::PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* source = speakerAudioSource.Get(); source && (!_stopOnlyWhenPlaying || source->IsPlaying())) source->Stop();
    PlayClipOnce(speakerAudioSource.Get(), audioClip);
    OnFirstVoiceStarted();
    co_await engine::WaitForSeconds{engine::ClipSeconds(audioClip)};
    OnFirstVoiceEnded();
    if (secondAudio) {
        // Taps open as the second clip begins, not after it; without a second clip they stay as
        // they were.
        CanTap(true);
        PlayClipOnce(speakerAudioSource.Get(), secondAudio);
        co_await engine::WaitForSeconds{engine::ClipSeconds(secondAudio)};
    }
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Listen(true);
}

void SkyTapGame::RepeatTask()
{
    // Off before the voice starts, so a second press cannot start an overlapping one;
    // PlaySpeakerAudio turns it on again at its end.
    Listen(false);
    StartRoutine(PlaySpeakerAudio(ClipAt(taskAudios, gameIteration), nullptr));
}

engine::Routine SkyTapGame::FinishAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    // Checked after the wait, because several calls may be waiting together: the first to wake
    // reports the finish and the others leave.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixKit
