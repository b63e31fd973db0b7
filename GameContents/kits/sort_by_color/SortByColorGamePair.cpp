/*
 * Takes a sort-by-colour pair from its start voice to the fading of its pieces. TakeNewGamePair
 * queues the voice and starts the rise as a routine of its own, so it ends while the holes are
 * still moving. At the end the cloud is hidden, the voice queue is emptied and refilled, and the
 * base's FadeAndSink clears the stage. Clips and cloud go by curPair.
 */
#include "GameContents/kits/sort_by_color/SortByColorGamePair.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

namespace GameContents::SortByColor {

namespace {
// A list may be shorter than the group: with two clips, index 2 gives null, and the callers then
// stay silent or fall back to a compliment.
engine::AudioClipPtr ClipOfPair(const std::vector<engine::AudioClipPtr>& clips, int index)
{
    return index >= 0 && index < int(clips.size()) ? clips[size_t(index)] : nullptr;
}
} // namespace

void SortByColorGamePair::QueueStartVoice()
{
    // Before the clip test, so a pair without a start voice still shows its cloud.
    if (cloudController) cloudController->Show(curPair);
    auto clip = ClipOfPair(tasksStart, curPair);
    if (!clip) return;
    auto& voice = Context().voice;
    // Later pairs keep the earlier voice as the one the repeat button replays.
    if (onlyFirstTaskSave && curPair > 0) voice.ActionPlaySpecialCompliment.Raise(clip, waitEndOfTask, [] {});
    else voice.ActionPlayMessage.Raise(clip, waitEndOfTask, [] {});
}

void SortByColorGamePair::QueueEndVoice()
{
    if (cloudController) cloudController->Hide(curPair);
    auto& voice = Context().voice;
    // Cleared first; raised after the end voice, this would drop it too.
    voice.ActionClearQueue.Raise();
    if (auto clip = ClipOfPair(tasksEnd, curPair)) voice.ActionPlaySpecialCompliment.Raise(clip, waitEndOfTask, [] {});
    else if (useCompliments) voice.ActionPlayCompliment.Raise(waitEndOfTask, [] {});
}

engine::Routine SortByColorGamePair::TakeNewGamePair()
{
    QueueStartVoice();
    // The holes rise while the voice plays.
    StartRoutine(InnerTakeNewGamePair());
    co_return;
}

engine::Routine SortByColorGamePair::InnerTakeNewGamePair()
{
    co_await RiseAndPop(false, &SortByColorPairBase::EnableActivatorOf);
}

engine::Routine SortByColorGamePair::ActionBeforeEndStageAsync()
{
    const SortByColorSettings& settings = Context().Family<SortByColorFamily>().settings;
    if (settings.stageEndShowsBlocker) Toolkit::BlockerTag::SetInstanceActive(Context(), true);
    QueueEndVoice();
    // Stays empty when the setting is off; FadeAndSink tests it before calling.
    std::function<void()> clearLayer;
    if (settings.stageEndClearsZOrder) clearLayer = [this] { ClearZOrder(); };
    co_await FadeAndSink(true, clearLayer);
}

engine::Routine SortByColorGamePair::ActionBeforeStartStageAsync()
{
    if (Context().Family<SortByColorFamily>().settings.stageEndShowsBlocker)
        Toolkit::BlockerTag::SetInstanceActive(Context(), false);
    co_await engine::WaitForEndOfFrame{};
}

} // namespace GameContents::SortByColor
