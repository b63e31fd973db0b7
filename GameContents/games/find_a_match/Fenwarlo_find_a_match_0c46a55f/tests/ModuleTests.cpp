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

// Names the two modules under test by register function, type prefix and module name. The order
// matters: 0c46a55f is `first` and 2fb8e22a is `second` in the tests below.
class SecondGroupModulesTest : public FindAMatch::test::SiblingModulesTest {
protected:
    SecondGroupModulesTest()
        : SiblingModulesTest({&Register, kTypePrefix, "Fenwarlo_find_a_match_0c46a55f"},
                             {&other::Register, other::kTypePrefix, "Fenwarlo_find_a_match_2fb8e22a"})
    {
    }
};

TEST_F(SecondGroupModulesTest, EachRegistersTheFamiliesAndItsOwnGamesUnderItsPrefix)
{
    // What both have, then what one module has and the other lacks.
    ExpectRegistered({"GameLogic", "FindMatch7Logic", "FindMatch8Logic", "FindMatch8TapAction", "Color6GamePair",
                      "SortByColorGamePair", "FishFeedGameLogic", "ZumaGameController", "MazeGameLogicElement", "HandHint",
                      "SkeletonGraphicElement", "FadeElement"},
                     {"HintElement", "WaitForActionElement", "FindMatch9Logic", "FindMatch9TapAction",
                      "ScaleCloudController", "EmptyCloudController"},
                     {"FindMatch10Logic", "FindMatch10TapAction"});
}

// Each row: the 0c46a55f value, then the 2fb8e22a one.
using Row = FindAMatch::test::ProfileRow;
// Turns a switch into the "on" or "off" text that the rows compare, so switches and log lines fit
// the same table.
constexpr auto B = FindAMatch::test::OnOff;

// Checks the settings in which the two modules differ, then that both still hold the values common
// to the cloud group.
TEST_F(SecondGroupModulesTest, TheProfilesDifferInTheirRowsOnly)
{
    // Five of the first values are set by name in ModuleProfile: the two silent late end rows,
    // first pair shown, clearing hider and animation sounds. The others come from the group
    // profile it starts from. A change to either source has to be matched in its row here.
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
        {"silent late end at release", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndAtRelease); }, "off",
         "on"},
        {"silent late end first", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndFirst); }, "on", "off"},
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
    // The profiles go in the same order as the two values of a row; swapped, every row would fail,
    // since each pair differs.
    FindAMatch::test::ExpectProfileRows(rows, ModuleProfile(), other::ModuleProfile());
    FindAMatch::test::ExpectTheCloudGroupsRows(ModuleProfile());
    FindAMatch::test::ExpectTheCloudGroupsRows(other::ModuleProfile());
}

// Plays both modules in one process and then looks for state that leaks from one to the other,
// first in the game log and then in the contexts.
TEST_F(SecondGroupModulesTest, BothPlayInOneRunWithTheirStateApart)
{
    // A fatal failure inside the helper would otherwise just return from the helper, and the
    // checks below would run on games that had not finished.
    ASSERT_NO_FATAL_FAILURE(PlayBothToTheirFinish());
    // The second module's start line is empty, so both of these lines must come from the first.
    EXPECT_EQ(log->Count("!!!!!!!!!"), 2) << "only the first module's runner writes its two start lines";
    EXPECT_EQ(log->Count("GameComplete"), 2);

    ExpectOwnTapLockAndHints();
    // The source is made on first use, so this call makes sure the first module has one before the
    // second is activated. Made afterwards, it would be fresh and uncancelled whatever the
    // activation had reached.
    first->Family<WaitForActionElement::Source>();
    // Cancels the source held by the second context. Were the source shared by all contexts, the
    // first module's would read as cancelled in the next check, and its running wait would be
    // released by the other game.
    WaitForActionElement::StaticActivate(*second);
    EXPECT_FALSE(first->Family<WaitForActionElement::Source>().tokenSource.IsCancellationRequested())
        << "an activation reaches only its own module's wait";
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f::test
