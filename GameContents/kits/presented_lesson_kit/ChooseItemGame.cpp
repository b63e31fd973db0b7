/*
 * Runs the rounds of a choose-an-item lesson. BeginRounds asks the first task, OpenPresentation
 * shuts input while a chosen item is presented, and NextRoundOrGoodbye asks the next task or hands
 * over to the master. The state they share is iteration, which picks the task line, and isBusy,
 * which keeps a second presentation out. The code here only reads iteration, so it must be
 * advanced before NextRoundOrGoodbye, or the same task is asked again.
 */
#include "GameContents/kits/presented_lesson_kit/ChooseItemGame.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PresentedLessonKit {

void ChooseItemGame::Log(const std::string& text) const { engine::Log::Error(std::string(_logName) + ": " + text); }

engine::AudioClipPtr ChooseItemGame::ClipAt(const std::vector<engine::AudioClipPtr>& clips, int id, const char* list) const
{
    // With 3 clips, ids 0 to 2 are read, while 3 or -1 is logged and gives null. A null entry
    // inside the range is returned without a log.
    if (id >= 0 && id < int(clips.size())) return clips[size_t(id)];
    Log(std::string("no ") + list + " line " + std::to_string(id));
    return nullptr;
}

void ChooseItemGame::Speak(const engine::AudioClipPtr& clip)
{
    // Returns at once, as the line runs in a routine of the teacher; a caller that must outlast it
    // waits by itself, as SayName does.
    if (auto* teacher = Teacher()) teacher->StartRoutine(teacher->PlayAudio(clip, {}));
}

void ChooseItemGame::TeacherPlays(const std::string& animation)
{
    if (auto* teacher = Teacher()) teacher->PlayAnimation(0, animation, "", "", true, false);
}

void ChooseItemGame::CheckSceneData(
    const std::vector<int>& ids,
    const std::vector<std::pair<const char*, const std::vector<engine::AudioClipPtr>*>>& perItem) const
{
    const int n = int(ids.size());
    // Ids index the clip lists directly: ids 0, 2, 1 log items 1 and 2, and nothing is reordered.
    // An empty reference comes from IdsOf as -1 and is logged too.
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

engine::Routine ChooseItemGame::PlayTask(engine::AudioClipPtr audioClip, FollowUp callback, float delay)
{
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    auto awaited = PlayAudio(std::move(audioClip), [this, callback] { return AfterLine(callback); }, delay, false);
    co_await std::move(awaited);
}

engine::Routine ChooseItemGame::AfterLine(FollowUp callback)
{
    // The hook runs even when no callback was given.
    AfterTaskLine();
    if (callback) co_await callback();
}

void ChooseItemGame::BeginRounds(FollowUp afterLine, engine::Routine spawn)
{
    // Kept in lastAudio because the repeat button replays whatever clip is there.
    lastAudio = ClipAt(tasksAudio, iteration, "task");
    StartRoutine(PlayTask(lastAudio, std::move(afterLine), 0));
    StartRoutine(std::move(spawn));
    TeacherPlays("idle");
    AddRepetitionListener();
}

engine::Routine ChooseItemGame::SayName(int id)
{
    auto name = ClipAt(fruitsAudio, id, "name");
    Speak(name);
    TeacherPlays(teacherTalkAnimationName);
    co_await engine::WaitForSeconds{LengthOf(name)};
}

void ChooseItemGame::CardTo(ItemCardElmnt* card, engine::Transform* place, int id)
{
    if (!card) return;
    // The default id of -1 leaves the card's pictures as they are, so a call can move the card
    // only.
    if (id >= 0) card->Init(id);
    if (place) engine::DOMove(card->GetTransform(), place->Position(), 1.0f);
}

engine::Routine ChooseItemGame::CanPlay(bool val)
{
    if (val) GameEventManager::TriggerShowButtonRepetition();
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(val);
    co_return;
}

bool ChooseItemGame::OpenPresentation()
{
    // The flag is cleared only when NextRoundOrGoodbye opens another round.
    if (isBusy) return false;
    isBusy = true;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(CanPlay(false));
    return true;
}

void ChooseItemGame::NextRoundOrGoodbye(int items, FollowUp afterLine)
{
    // Rounds count from 0: with 3 items, iteration 2 still asks a task and 3 says goodbye. On the
    // goodbye path isBusy is not cleared, so a finished presentation leaves further choices
    // refused.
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
