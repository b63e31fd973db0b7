// The two second-group modules side by side: what each registers, their profiles' rows, and
// both played in one run with their state apart.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/WaitForActionElement.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_2fb8e22a/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"
#include "GameContents/kits/find_a_match/testing/SiblingModulesTest.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace GameContents::Fenwarlo_find_a_match_0c46a55f::test {
namespace {

using namespace GameContents::Toolkit;
namespace other = GameContents::Fenwarlo_find_a_match_2fb8e22a;

class SecondGroupModulesTest : public FindAMatch::test::SiblingModulesTest {
protected:
    void SetUp() override
    {
        SiblingModulesTest::SetUp();
        RegisterBoth({&Register, kTypePrefix}, {&other::Register, other::kTypePrefix});
    }
};

TEST_F(SecondGroupModulesTest, EachRegistersTheFamiliesAndItsOwnGamesUnderItsPrefix)
{
    auto& registry = engine->GetRegistry();
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, kTypePrefix, "Fenwarlo_find_a_match_0c46a55f");
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, other::kTypePrefix,
                                                            "Fenwarlo_find_a_match_2fb8e22a");
    for (const char* shared : {"GameLogic", "FindMatch7Logic", "FindMatch8Logic", "FindMatch8TapAction", "Color6GamePair",
                               "SortByColorGamePair", "FishFeedGameLogic", "ZumaGameController", "MazeGameLogicElement",
                               "HandHint", "SkeletonGraphicElement", "FadeElement"}) {
        EXPECT_NE(registry.FindComponent(kTypePrefix + shared), nullptr) << shared;
        EXPECT_NE(registry.FindComponent(other::kTypePrefix + shared), nullptr) << shared;
    }
    // What one module has and the other lacks.
    for (const char* own : {"HintElement", "WaitForActionElement", "FindMatch9Logic", "FindMatch9TapAction",
                            "ScaleCloudController", "EmptyCloudController"}) {
        EXPECT_NE(registry.FindComponent(kTypePrefix + own), nullptr) << own;
        EXPECT_EQ(registry.FindComponent(other::kTypePrefix + own), nullptr) << own;
    }
    for (const char* own : {"FindMatch10Logic", "FindMatch10TapAction"}) {
        EXPECT_NE(registry.FindComponent(other::kTypePrefix + own), nullptr) << own;
        EXPECT_EQ(registry.FindComponent(kTypePrefix + own), nullptr) << own;
    }
}

// One row per setting in which the two modules' copies of the kit differ or agree by design.
struct Row {
    const char* what;
    std::function<std::string(const ToolkitProfile&)> value;
    const char* first;  // 0c46a55f
    const char* second; // 2fb8e22a
};

std::string B(bool b) { return b ? "on" : "off"; }

TEST_F(SecondGroupModulesTest, TheProfilesDifferInTheirRowsOnly)
{
    const Row rows[] = {
        {"runner start line", [](const ToolkitProfile& p) { return p.runnerStartLogLine; }, "!!!!!!!!!", ""},
        {"queued clip at start", [](const ToolkitProfile& p) { return B(p.helpers.queuedClipAtStart); }, "off", "on"},
        {"attachment line", [](const ToolkitProfile& p) { return B(p.helpers.attachmentLogLine); }, "on", "off"},
        {"attachment finds its skeleton", [](const ToolkitProfile& p) { return B(p.helpers.attachmentFindsSkeleton); },
         "off", "on"},
        {"attachments share their list", [](const ToolkitProfile& p) { return B(p.helpers.attachmentsShareSlotList); },
         "off", "on"},
        {"first pair shown on enable",
         [](const ToolkitProfile& p) { return B(p.helpers.attachmentShowsFirstOnEnable); }, "on", "off"},
        {"clearing hider resets colour", [](const ToolkitProfile& p) { return B(p.helpers.nullHiderResetsColour); },
         "on", "off"},
        {"animation sounds do not overlap",
         [](const ToolkitProfile& p) { return B(p.helpers.animationSoundsDoNotOverlap); }, "on", "off"},
        {"item button input", [](const ToolkitProfile& p) { return B(p.tap.itemButtonInput); }, "off", "off"},
        {"silent late end at release", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndAtRelease); }, "off",
         "on"},
        {"silent late end first", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndFirst); }, "on", "off"},
        {"episode greeting opens with 5",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::EpisodeSettings>().greetingOpensWithEntry5); },
         "off", "off"},
        {"episode character leaves",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::EpisodeSettings>().characterLeavesAtEnd); },
         "off", "off"},
        {"picture-set task waits",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch10Settings>().taskWaits); }, "off",
         "on"},
        {"picture-set blocker",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch10Settings>().roundBlocker); },
         "off", "on"},
        {"picture-set wrong reaction",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch10Settings>().wrongReaction); },
         "off", "on"},
    };
    const ToolkitProfile a = ModuleProfile(), b = other::ModuleProfile();
    for (const Row& row : rows) {
        EXPECT_EQ(row.value(a), row.first) << row.what;
        EXPECT_EQ(row.value(b), row.second) << row.what;
    }
}

TEST_F(SecondGroupModulesTest, BothPlayInOneRunWithTheirStateApart)
{
    using Toolkit::test::ProbeStep;
    auto* stepA = MakeStep<ProbeStep>("A", first.get());
    auto* stepB = MakeStep<ProbeStep>("B", second.get());
    stepA->instant = stepB->instant = true;
    Start(Runner({stepA}, 100, 1, first.get()));
    Start(Runner({stepB}, 100, 1, second.get()));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 2; }, 60));
    EXPECT_EQ(log->Count("!!!!!!!!!"), 2) << "only the first module's runner writes its two start lines";
    EXPECT_EQ(log->Count("GameComplete"), 2);

    first->tap.blocked = true;
    EXPECT_FALSE(second->tap.blocked) << "each module has its own tap lock";
    auto* target = engine::SceneObject::Create("Target")->GetTransform();
    first->hints.AddSingleTarget(target);
    EXPECT_TRUE(second->hints.Targets().empty()) << "and its own hint queue";
    first->Family<WaitForActionElement::Source>();
    WaitForActionElement::StaticActivate(*second);
    EXPECT_FALSE(first->Family<WaitForActionElement::Source>().tokenSource.IsCancellationRequested())
        << "an activation reaches only its own module's wait";
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f::test
