#include "GameContents/kits/presented_lesson_kit/MasterRound.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PresentedLessonKit {

void MasterRound::Start() { StartRoutine(StartMaster()); }

engine::AudioClipPtr MasterRound::ClipAt(const std::vector<engine::AudioClipPtr>& clips, std::size_t index) const
{
    if (index < clips.size()) return clips[index];
    engine::Log::Error("MasterRound: voice " + std::to_string(index) + " is missing; the step goes on silent");
    return nullptr;
}

engine::Routine MasterRound::PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback, float wait)
{
    // A wait of 0 s, like every wait, lasts to the next frame.
    co_await engine::WaitForSeconds{wait};
    GameEventManager::TriggerShowIconMegafone();
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    // A source plays while any of its one-shots does: voices begun close together end together.
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

engine::Routine MasterRound::PlaySoundArray(std::vector<engine::AudioClipPtr> audioClips, FollowUp callback)
{
    GameEventManager::TriggerShowIconMegafone();
    for (const auto& clip : audioClips) {
        if (!clip) continue;
        if (_audioSource) _audioSource->PlayOneShot(clip);
        co_await engine::WaitForSeconds{clip->Length()};
    }
    GameEventManager::TriggerHideIconMegafone();
    if (callback) co_await callback();
}

engine::Routine MasterRound::PrepareGameScene(bool val)
{
    if (gameScene) gameScene->SetActive(val);
    co_return;
}

engine::Routine MasterRound::RunSteps(std::vector<TeacherStep> steps)
{
    for (auto& step : steps) {
        if (step.before) step.before();
        if (!step.animation.empty() || !step.face.empty())
            if (auto* teacher = Teacher())
                teacher->PlayAnimation(step.layer, step.animation, step.face.empty() ? "" : slotName, step.face, step.loop, step.flip);
        if (step.after) step.after();
        // Also a step of 0 s holds to the next frame, so its animation is drawn before the next
        // step replaces it.
        co_await engine::WaitForSeconds{step.wait};
    }
}

engine::Routine MasterRound::StartMaster() { co_await RunSteps(IntroSteps()); }

engine::Routine MasterRound::FinishCotask() { co_await RunSteps(OutroSteps()); }

void MasterRound::FinishGame()
{
    if (gameScene) gameScene->SetActive(false);
    StartRoutine(FinishCotask());
}

void MasterRound::Finish()
{
    if (_finished) return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::PresentedLessonKit
