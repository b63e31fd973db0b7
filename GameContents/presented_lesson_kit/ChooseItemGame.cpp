/*
 * Drives the round flow of a choose-an-item lesson: speak a task, let the player press, present
 * the pressed item, then ask the next task or say goodbye. `isBusy` is the latch between these
 * steps: OpenPresentation sets it, and NextRoundOrGoodbye clears it when another round follows.
 */
#include "GameContents/presented_lesson_kit/ChooseItemGame.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PresentedLessonKit {

void ChooseItemGame::Log(const std::string& text) const { engine::Log::Error(std::string(_logName) + ": " + text); }

engine::AudioClipPtr ChooseItemGame::ClipAt(const std::vector<engine::AudioClipPtr>& clips, int id, const char* list) const
{
    if (id >= 0 && id < int(clips.size())) return clips[size_t(id)];
    Log(std::string("no ") + list + " line " + std::to_string(id));
    return nullptr;
}

void ChooseItemGame::Speak(const engine::AudioClipPtr& clip)
{
    if (auto* teacher = Teacher()) teacher->StartRoutine(teacher->PlayAudio(clip, {}));
}

void ChooseItemGame::TeacherPlays(const std::string& animation)
{
    if (auto* teacher = Teacher()) teacher->PlayAnimation(0, animation, "", "", true, false);
}

// Reports without stopping the game. An item's id must equal its index: ids {0, 2, 1} give two log
// lines, and 3 task clips for 5 items give one.
void ChooseItemGame::CheckSceneData(
    const std::vector<int>& ids,
    const std::vector<std::pair<const char*, const std::vector<engine::AudioClipPtr>*>>& perItem) const
{
    const int n = int(ids.size());
    for (int i = 0; i < n; ++i)
        if (ids[size_t(i)] != i)
            Log("item " + std::to_string(i) + " has id " + std::to_string(ids[size_t(i)]) +
                "; its lines and pictures are those of that id");
    if (int(tasksAudio.size()) < n)
        Log(std::to_string(tasksAudio.size()) + " task lines for " + std::to_string(n) + " rounds; the later rounds ask in silence");
    for (const auto& [name, clips] : perItem)
        if (int(clips->size()) < n)
            Log(std::to_string(clips->size()) + " " + name + " lines for " + std::to_string(n) +
                " items; the later items are presented in silence");
}

// The routine polls the source until it falls silent, so the megaphone goes and the follow-up runs
// after the line. A null clip on a quiet source skips the wait, but the follow-up still runs.
engine::Routine ChooseItemGame::PlayTask(engine::AudioClipPtr audioClip, FollowUp callback, float delay)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    while (SourcePlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    AfterTaskLine();
    if (callback) co_await callback();
}

engine::Routine ChooseItemGame::CanPlay(bool val)
{
    if (val) GameEventManager::TriggerShowButtonRepetition();
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(val);
    co_return;
}

// False means a presentation is already open, so a second press cannot start another on top of it.
bool ChooseItemGame::OpenPresentation()
{
    if (isBusy) return false;
    isBusy = true;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(CanPlay(false));
    return true;
}

// `iteration` is read here and not advanced, so it must already count the finished rounds: with 5
// items, 4 asks the last task and 5 says goodbye. On goodbye `isBusy` keeps its value, so a latch
// set by OpenPresentation goes on refusing presses.
void ChooseItemGame::NextRoundOrGoodbye(int items, FollowUp afterLine)
{
    if (iteration < items) {
        isBusy = false;
        lastAudio = ClipAt(tasksAudio, iteration, "task");
        StartRoutine(PlayTask(lastAudio, std::move(afterLine), 1));
        return;
    }
    if (auto* master = Master()) master->StartRoutine(master->FinishCotask());
    else Log("no master to say goodbye; the lesson cannot end");
    RemoveRepetitionListener();
}

} // namespace GameContents::PresentedLessonKit
