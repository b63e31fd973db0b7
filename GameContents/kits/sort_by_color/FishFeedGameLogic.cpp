/*
 * Runs the feeding turns, matching pipes and fish groups by index. Before the first turn it tells
 * the pipes how many arrivals to wait for; a turn then calls its group in one by one, and its end
 * sends that group out the same way. Between the two, fish and pipe settle the tap through the
 * family's events, so nothing here counts arrivals.
 */
#include "GameContents/kits/sort_by_color/FishFeedGameLogic.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::SortByColor {

namespace {
const int kFishPerGroup = 3;
} // namespace

// Gives a copy without null entries, so its size is the number of fish that can really come; an
// index without a group gives an empty list.
std::vector<engine::Ref<FishBehaviour>> FishFeedGameLogic::GroupOf(int pipe) const
{
    if (pipe < 0 || pipe >= int(allFishes.size())) return {};
    std::vector<engine::Ref<FishBehaviour>> group;
    for (auto& fish : allFishes[size_t(pipe)].fishes)
        if (fish) group.push_back(fish);
    return group;
}

// Downloaded scenes are checked before the first turn: a turn whose fish cannot all come
// would never end.
void FishFeedGameLogic::CheckSceneData()
{
    if (allFishes.size() < tapActions.size())
        engine::Log::Warning("FishFeedGameLogic \"" + Name() + "\": " + std::to_string(allFishes.size()) +
                             " fish groups for " + std::to_string(tapActions.size()) +
                             " pipes; a pipe without fish ends its turn after its tap");
    for (size_t k = 0; k < tapActions.size(); ++k) {
        const int fish = int(GroupOf(int(k)).size());
        // Pipes beyond the last group are left out, as the warning above covers them.
        if (fish < kFishPerGroup && k < allFishes.size())
            engine::Log::Warning("FishFeedGameLogic \"" + Name() + "\": fish group " + std::to_string(k) + " has " +
                                 std::to_string(fish) + " fish instead of three; its turn ends when they have arrived");
        // Five fish give 3, two give 2 and none gives 0, with which the pipe treats the turn as
        // fed at the tap itself.
        if (tapActions[k]) tapActions[k]->fishNeeded = std::min(fish, kFishPerGroup);
    }
}

bool FishFeedGameLogic::PausesHints()
{
    return Context().Family<SortByColorFamily>().settings.fishTurnPausesHints;
}

engine::Routine FishFeedGameLogic::Init()
{
    std::erase_if(tapActions, [](const engine::Ref<PipeFishFeed>& a) { return !a; });
    CheckSceneData();
    co_await SingleTapLogicElement::Init();
}

engine::Routine FishFeedGameLogic::LoadSingle()
{
    engine::Ref<FishFeedGameLogic> self(this);
    const auto group = GroupOf(indeces[size_t(current)]);
    for (auto& fish : group) {
        if (fish) fish->Init();
        co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.15f)};
        // The step may go during the wait, and the hints below are reached through it.
        if (!self) co_return;
    }
    // The hand comes back once the new turn's fish are all called.
    if (PausesHints()) Context().hints.ResetTime();
}

engine::Routine FishFeedGameLogic::HideSingle()
{
    // Runs at once up to its first wait, so the group is the ending turn's. The fish swim on
    // even when the step ends meanwhile.
    if (PausesHints()) Context().hints.Wait(true);
    const auto group = GroupOf(indeces[size_t(current)]);
    // Copied like the group: after the first wait the loop reads only locals, so it can finish
    // without the step.
    const std::vector<int> leaving = dir;
    for (auto& fish : group) {
        if (fish) {
            // Otherwise a fish still swimming out would answer the next turn's right tap.
            fish->ResetSubscription();
            const float x = leaving.empty() ? 0.0f : float(leaving[size_t(engine::Random::Range(0, int(leaving.size())))]);
            engine::Ref<FishBehaviour> gone = fish;
            fish->MoveToPosition(x, fish->GetTransform()->LocalPosition().y, 0, [gone] {
                if (gone) gone->GetSceneObject()->SetActive(false);
            });
        }
        co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.15f)};
    }
}

} // namespace GameContents::SortByColor
