// The repeating hint of the items-holes-machine quest, stepped in the frame loop.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/tests/DragonBusTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {
namespace {

// Both tests run with these settings, so their frame counts and expected gesture names depend on
// them.
class RepeatingHintTest : public DragonHintTest<DragonBusTest, Help236Controller, &Help236Controller::coursor> {
protected:
    void Configure(Help236Controller& hint) override
    {
        // Three seconds fits the waits below: one of 3.1 s is long enough to contain a repeat,
        // while one of 2 s is not.
        hint.helpTime = 3;
        hint.tap = "tap";
        hint.down = "down";
    }
};

TEST_F(RepeatingHintTest, TheHandStandsUntilHintsStartAndThenShowsOnceEveryHelpTime)
{
    EXPECT_TRUE(finger->ActiveSelf()) << "shown without a gesture before the first allow";
    // The game controller's hint request: restart, allow, then the hint.
    Events236::OnHelp236Restart.Invoke();
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp236Task_1.Invoke();
    Step();
    // The hand is hidden again one frame after the request, while its place and gesture are
    // already set.
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_NEAR(At().x, -2.2f, 1e-3);
    EXPECT_EQ(help->currentAnimationReference, "tap");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool shown = false;
        // The loop ends on the first frame that shows the hand, because it is hidden again two
        // steps later and a single look after 3.1 s could miss it.
        for (int f = 0; f < Frames(3.1f) && !shown; ++f) {
            Step();
            shown = finger->ActiveSelf();
        }
        EXPECT_TRUE(shown) << "again after helpTime";
        Step(2);
        EXPECT_FALSE(finger->ActiveSelf());
    }
    // A stop ends the countdown until the next allow; a restart hides and counts afresh.
    Events236::OnHelp236Stop.Invoke();
    Step(Frames(4.0f));
    EXPECT_FALSE(finger->ActiveSelf());
    // A hidden hand alone proves little, as it is also hidden between repeats; the flag tells that
    // the countdown has stopped.
    EXPECT_TRUE(help->stopTimer);
    Events236::OnHelp236Restart.Invoke();
    EXPECT_FALSE(help->stopTimer);
    Step(Frames(2.0f));
    Events236::OnHelp236Restart.Invoke();
    // Together the waits make 4 s, past the 3 s of helpTime, but only 2 s have passed since the
    // latest restart.
    Step(Frames(2.0f));
    EXPECT_FALSE(finger->ActiveSelf()) << "every restart puts the countdown back";
}

TEST_F(RepeatingHintTest, EachHintPlacesTheHandAndItsTaskDoneChangesWhatFollows)
{
    Events236::OnHelp236Start.Invoke();
    // Each row holds a channel, the hand's x and y, and the gesture. The last row leaves x at 1.0,
    // which the check of hint 3 below relies on.
    const std::tuple<Registration<>*, float, float, const char*> table[] = {
        {&Events236::OnHelp236Task_11, -2.2f, -0.5f, "down"}, {&Events236::OnHelp236Task_12, 1.0f, 0.6f, "tap"},
        {&Events236::OnHelp236Task_13, 1.0f, -0.5f, "down"},  {&Events236::OnHelp236Task_14, 4.5f, 0.6f, "tap"},
        {&Events236::OnHelp236Task_15, 4.5f, -0.5f, "down"},  {&Events236::OnHelp236Task_2, 1.0f, -0.5f, "down"}};
    for (auto [channel, x, y, gesture] : table) {
        // No frame is stepped before the checks, so the hand must be placed within the Invoke call
        // itself.
        channel->Invoke();
        EXPECT_NEAR(At().x, x, 1e-3);
        EXPECT_NEAR(At().y, y, 1e-3);
        EXPECT_EQ(help->currentAnimationReference, gesture);
    }
    // Hint 3 before a machine part is chosen keeps the last hint; a chosen part moves it.
    Events236::OnHelp236Task_3.Invoke();
    EXPECT_NEAR(At().x, 1.0f, 1e-3);
    // Part 2 comes last and leaves the hand at x 5.0, the old hint that the later check looks for.
    const std::tuple<int, float, float> parts[] = {{0, -2.5f, 3.0f}, {1, 4.0f, 2.5f}, {2, 5.0f, -2.5f}};
    for (auto [part, x, y] : parts) {
        Events236::OnHelp236Task_3_Breack.Invoke(part);
        EXPECT_NEAR(At().x, x, 1e-3);
        EXPECT_NEAR(At().y, y, 1e-3);
        EXPECT_EQ(help->currentAnimationReference, "tap");
    }
    Events236::OnHelp236Task_3_Breack.Invoke(7);
    EXPECT_TRUE(help->task33) << "another part number changes nothing";
    // Done tasks: a done first tap restarts with the old hint, a done second tap stops.
    Events236::OnHelp236Task_1_finish.Invoke();
    EXPECT_TRUE(help->task1);
    EXPECT_TRUE(help->start) << "a task done stops and allows again";
    // Hint 1 would put the hand at x -2.2, as the first test shows, but its task is done, so x
    // stays at 5.0.
    Events236::OnHelp236Task_1.Invoke();
    EXPECT_NEAR(At().x, 5.0f, 1e-3) << "the old hint stays";
    EXPECT_TRUE(help->start);
    Events236::OnHelp236Task_12_finish.Invoke();
    Events236::OnHelp236Task_12.Invoke();
    EXPECT_TRUE(help->stopTimer);
    // Allowed again first, because the lines above already left stopTimer set.
    Events236::OnHelp236Start.Invoke();
    Events236::OnTask_3_Finish236.Invoke();
    EXPECT_TRUE(help->task3);
    EXPECT_TRUE(help->stopTimer) << "the last task done stops the hint";
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
