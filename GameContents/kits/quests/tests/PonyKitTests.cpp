// The pony kit in the frame loop: the shell traffic of every frame, the first task voice, the
// walks and the station counter, the layers' scroll positions, the shared hint countdown, the
// repeat press and the bed's finish.
#include "GameContents/kits/quests/tests/PonyKitTest.h"

#include "engine/core/Time.h"

namespace GameContents::Quests::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The pair sent tells the voice's state: hideRepeat with showMegafone while a clip plays,
// showRepeat with hideMegafone in silence.
TEST_F(PonyKitTest, EveryFrameMirrorsTheVoiceToTheShellAlsoAfterTheFinish)
{
    MakeKit();
    Step();
    const int first = engine::Time::FrameCount();
    // The relay's own hide at its start, and the playing intro's pair.
    EXPECT_THAT(hub->At(first), ::testing::UnorderedElementsAre("hideRepeat", "hideRepeat", "showMegafone"));
    Step(Frames(0.5f));
    EXPECT_THAT(hub->At(engine::Time::FrameCount()), ElementsAre("hideRepeat", "showMegafone"));
    // Reads `raised` directly, since Raised() would clear the record that the later counts run
    // over.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "OnTaskFirst"), 0);
    // The intro ends: in its first silent frame the first task voice starts, once.
    ASSERT_TRUE(StepUntil([&] { return !raised.empty() && raised.back() == "OnTaskFirst"; }, Frames(1)));
    EXPECT_THAT(hub->At(engine::Time::FrameCount()), ElementsAre("showRepeat", "hideMegafone"));
    Step();
    EXPECT_THAT(hub->At(engine::Time::FrameCount()), ElementsAre("hideRepeat", "showMegafone")) << "the task voice plays";
    // Outlasts the first task's 1 s clip, so the voice is silent again and its hint has been
    // raised.
    Step(Frames(1.2f));
    EXPECT_THAT(hub->At(engine::Time::FrameCount()), ElementsAre("showRepeat", "hideMegafone"));
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "OnTaskFirst"), 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "OnHelpDragUp"), 1) << "its hint after the clip's length";

    Channel("OnPonySleep").Invoke();
    Step(Frames(2.2f));
    ASSERT_EQ(hub->Count("finish"), 1);
    Step(3);
    EXPECT_THAT(hub->At(engine::Time::FrameCount()), ElementsAre("showRepeat", "hideMegafone")) << "on after the finish";
}

TEST_F(PonyKitTest, WithoutAnIntroTheFirstTaskStartsInTheFirstFrame)
{
    MakeKit(false);
    Step();
    EXPECT_THAT(Raised(), ElementsAre("OnGameStart", "OnTaskFirst"));
    EXPECT_TRUE(game->audioSource->IsPlaying());
    // Three seconds cover both the 1 s clip, whose end brings the hint, and the pony's 2 s walk
    // in.
    Step(Frames(3));
    EXPECT_THAT(Raised(), ElementsAre("OnHelpDragUp", "OnQuestFirstStart"));
}

TEST_F(PonyKitTest, ThePonyWalksInThenWalksAndScrollsAfterEachStation)
{
    MakeKit();
    Step();
    // The walker stands at (3, 4) and the start point at the origin: the root of 9 + 16 is 5.
    EXPECT_EQ(pony->firstDistance, 5);
    Step(Frames(2) + 1);
    EXPECT_FLOAT_EQ(ponyObj->GetTransform()->Position().x, -5) << "walked in to minus the distance";
    Raised();

    Channel("OnQuestFirstFinish").Invoke();
    Step(Frames(0.5f));
    // The walk covers 6.5 units in a second, so half a second brings the pony to -1.75. One frame
    // is worth about 0.11 units, a little more than the tolerance.
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, -5 + 6.5f * 0.5f, 0.1f) << "a linear walk to 5 - 3.5";
    // Stops in the very frame of the scroll, because the pony then heads back to -5 and its
    // turning point could no longer be read.
    ASSERT_TRUE(StepUntil([&] { return !raised.empty() && raised.back() == "OnScrollMove"; }, Frames(1)));
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, 1.5f, 1e-4);
    EXPECT_THAT(Raised(), ElementsAre("OnQuestFirstFinish", "OnScrollMove"));
    Step(Frames(2) + 2);
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, -5, 1e-4);
    EXPECT_THAT(Raised(), ElementsAre("OnQuestSecondStart", "OnTaskSecond", "OnHelpStart"));
}

TEST_F(PonyKitTest, TheStationCounterOpensEachStationOnceAndAFifthArrivalRaisesNothing)
{
    MakeKit();
    Step();
    Raised();
    // Row 0 already opens the second station, as CheckQuest is what follows a finished one. The
    // calls are made directly, without the walks between.
    const std::vector<std::vector<std::string>> expected = {
        {"OnQuestSecondStart", "OnTaskSecond", "OnHelpStart"},
        {"OnQuestThirdStart", "OnTaskThird", "OnHelpStart"},
        {"OnQuestFourthStart", "OnTaskFinish"},
        {},
        {}};
    for (size_t arrival = 0; arrival < expected.size(); ++arrival) {
        SCOPED_TRACE(arrival);
        pony->CheckQuest();
        EXPECT_EQ(Raised(), expected[arrival]);
    }
    // The counter goes on past the last station: five calls leave it at 5, though the last two
    // raised nothing.
    EXPECT_EQ(pony->check, 5);
}

TEST_F(PonyKitTest, TheKthScrollBringsEachLayerToMinusKTimesItsStep)
{
    MakeKit();
    Step();
    for (int k = 1; k <= 3; ++k) {
        Channel("OnScrollMove").Invoke();
        // The second scroll comes before the first has ended: the target still counts on.
        if (k == 2) {
            // Only 0.3 s of this 1 s slide pass, so the third scroll meets layers still moving.
            // Its target already counts three steps, and the ground must end at -30, not at a step
            // from where it was caught.
            Step(Frames(0.3f));
            continue;
        }
        Step(Frames(1) + 1);
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(layers[0]->Position().x, -1.0f * float(k));
        EXPECT_FLOAT_EQ(layers[1]->Position().x, -4.0f * float(k));
        EXPECT_FLOAT_EQ(layers[2]->Position().x, -10.0f * float(k));
        EXPECT_FLOAT_EQ(layers[3]->Position().x, -10.0f * float(k)) << "the stations move with the ground";
    }
}

TEST_F(PonyKitTest, AHintShowsAfterItsIdleTimeUnlessItsTaskIsDone)
{
    MakeKit(false, false);
    Step();
    Channel("OnHelpDragUp").Invoke();
    // 7.9 s and then 0.2 s more stand on either side of the 8 s idle time.
    Step(Frames(7.9f));
    EXPECT_FALSE(help->FingerShown());
    Step(Frames(0.2f));
    ASSERT_TRUE(help->FingerShown());
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(-0.3f, 0.3f, 0));

    // The second task's hint, but the task is done before the countdown ends.
    Channel("OnHelpDragDownPink").Invoke();
    Step();
    EXPECT_FALSE(help->FingerShown()) << "hidden while counting";
    Channel("OnQuestSecondFinish").Invoke();
    // Longer than the whole countdown, so a finger still hidden means the hint was dropped, not
    // that it is late.
    Step(Frames(8.5f));
    EXPECT_FALSE(help->FingerShown());
    EXPECT_FALSE(help->ckick) << "the countdown ended";
}

TEST_F(PonyKitTest, TwoWaitingHintsShareOneCountdownAndEndTogetherAtTheLaterOnesPlace)
{
    MakeKit(false, false);
    Step();
    Channel("OnHelpDragUp").Invoke();
    Channel("OnHelpDragDownOrange").Invoke();
    Step(Frames(3.9f));
    EXPECT_FALSE(help->FingerShown());
    Step(Frames(0.2f));
    ASSERT_TRUE(help->FingerShown()) << "two routines take the time off one countdown: 4 s";
    // The orange hint was raised second, and its place differs from the first one's, so this shows
    // which of them had the last word.
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(0.5f, -1.5f, 0));
}

TEST_F(PonyKitTest, StoppedHelpPausesTheCountdownAndTheBeeEndsItAtOnce)
{
    MakeKit(false, false);
    Step();
    Channel("OnHelpStop").Invoke();
    Channel("OnHelpClick").Invoke();
    // Ten seconds would be enough for the 8 s countdown if it ran. After OnHelpStart the finger is
    // still hidden at 7.9 s, so none of the stopped time was counted.
    Step(Frames(10));
    EXPECT_FALSE(help->FingerShown()) << "never while help is stopped";
    Channel("OnHelpStart").Invoke();
    Step(Frames(7.9f));
    EXPECT_FALSE(help->FingerShown());
    Step(Frames(0.2f));
    EXPECT_TRUE(help->FingerShown());

    // A bee press while the tap hint and the orange hint wait: the tap hint never shows, the
    // other shows at once.
    Channel("OnHelpClick").Invoke();
    Step(Frames(1));
    Channel("OnFlyBee").Invoke();
    Step(2);
    EXPECT_FALSE(help->FingerShown());
    // The bee press does the third task, the one the tap hint belongs to, which is why that hint
    // stays away.
    EXPECT_TRUE(help->task3);
    Channel("OnHelpClick").Invoke();
    Channel("OnHelpDragDownOrange").Invoke();
    // One second is far short of the countdown, even when two hints share it, so the finger seen
    // below is the bee's doing.
    Step(Frames(1));
    Channel("OnFlyBee").Invoke();
    Step(2);
    EXPECT_TRUE(help->FingerShown()) << "the undone orange task's hint shows at once";
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(0.5f, -1.5f, 0));
}

TEST_F(PonyKitTest, TheRepeatPressReplaysTheTaskVoiceAndSchedulesOneHintPerPress)
{
    MakeKit(false);
    Step(Frames(3));
    Raised();
    pony->CheckQuest(); // station 2 opens: voice 1 plays
    // Outlasts the 1.5 s voice, so the hint it schedules is cleared with the record and not
    // counted among those of the presses.
    Step(Frames(2));
    Raised();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Raised(), ElementsAre("OnHelpStop", "OnRepitButton", "OnHelpStart"));
    EXPECT_TRUE(game->audioSource->IsPlaying());
    // Pressed again in the same frame, so both hints fall due together, 1.5 s on, within the 1.6 s
    // stepped below.
    GameEventManager::TriggerButtonRepetitionClick();
    Raised();
    Step(Frames(1.6f));
    EXPECT_THAT(Raised(), ElementsAre("OnHelpDragDownPink", "OnHelpDragDownPink")) << "two presses, two hints";

    // During a walk the voice is off: nothing sounds, but the hint is still scheduled.
    Channel("OnQuestSecondFinish").Invoke();
    Raised();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_FALSE(game->audioSource->IsPlaying());
    Step(Frames(1.6f));
    auto after = Raised();
    // Counts one name instead of comparing the whole list, because the walk raises channels of its
    // own meanwhile, such as OnScrollMove.
    EXPECT_EQ(std::count(after.begin(), after.end(), "OnHelpDragDownPink"), 1);
}

TEST_F(PonyKitTest, TheBedFinishesTheGameTwoSecondsAfterThePonyLiesDown)
{
    MakeKit(false);
    Step();
    Channel("OnTaskFinish").Invoke();
    Step(Frames(4) + 1);
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, PonyController::kBedX, 1e-4);
    EXPECT_EQ(raised.back(), "OnPonySleep");
    // The frame where the stepping stopped, which may lie just after the raise itself; the
    // tolerance of 2 frames around 120 below allows for that.
    const int slept = engine::Time::FrameCount();
    Step(Frames(2.1f));
    ASSERT_EQ(hub->Count("finish"), 1);
    EXPECT_NEAR(hub->FrameOf("finish") - slept, Frames(2), 2);
    // Three more seconds give a second finish time to appear, if one were sent.
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(PonyKitTest, ADestroyedSceneLeavesNoListenerAndANewOneSubscribesAgain)
{
    // Clears the record, presses once and counts the relays. The press goes through
    // GameEventManager, not through the scene, so it can still be made when the scene is gone.
    auto RepeatRelays = [this] {
        Raised();
        GameEventManager::TriggerButtonRepetitionClick();
        auto r = Raised();
        return size_t(std::count(r.begin(), r.end(), "OnRepitButton"));
    };
    MakeKit(false);
    Step();
    EXPECT_EQ(RepeatRelays(), 1u);
    EXPECT_EQ(Channel("OnQuestFirstFinish").ListenerCount(), 5u) << "the recorder, the voice, the pony, the relay and the hints";
    engine::Object::Destroy(root);
    Step();
    EXPECT_EQ(RepeatRelays(), 0u);
    for (auto& [name, channel] : channels.byName) {
        SCOPED_TRACE(name);
        // Pieces built on WiredPiece take their listeners off with Wire(false) when disabled or
        // destroyed; the recorder belongs to the fixture and stays.
        EXPECT_EQ(channel->ListenerCount(), 1u) << "only the recorder";
    }
    layers.clear();
    MakeKit(false);
    Step();
    EXPECT_EQ(RepeatRelays(), 1u);
    // Nine would mean that the first scene's four listeners had stayed beside the new ones.
    EXPECT_EQ(Channel("OnQuestFirstFinish").ListenerCount(), 5u);
}

} // namespace
} // namespace GameContents::Quests::test
