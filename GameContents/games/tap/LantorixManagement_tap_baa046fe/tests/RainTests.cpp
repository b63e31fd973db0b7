// The rain game in the frame loop with touches: drops fly out, taps send them into the cloud,
// each full cloud rains, the flowers grow half then whole, and the play ends once.
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Rain.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/tests/GameTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"

namespace GameContents::LantorixManagement_tap_baa046fe::test {
namespace {

// Plays the rain game through its two tasks with simulated touches. Drops fly from the cloud to
// their resting places, a touch sends each one back up, and the last to arrive starts the rain,
// the compliment and then the flowers' growth. `gameIteration` goes from 0 to 1 with the first
// full cloud and back to 0 with the second. The scene is active from the beginning, so a test that
// wants faulty lists must change them between `Build` and the first `Step`.
class RainTest : public GameTest {
protected:
    void Build(int drops)
    {
        // The scenario shuffles its drops; a fixed seed gives the same order on each run.
        engine::Random::InitState(7);
        auto* gameObj = Node("Game", {0, 0, 0});
        speaker = gameObj->AddComponent<engine::AudioSource>();
        auto* cloudObj = Node("Cloud", {960, 900, 0});
        cloud = Make<RainCloudState>("RainCloudState", cloudObj);
        // The cloud plays a fill animation named after the number of drops in it, so the names
        // here are part of the contract. The lengths matter too, as the tests wait on them.
        cloud->animator = Skeleton(cloudObj, {{"idle", 1}, {"rain", 2}, {"revert", 1}, {"1", 0.5f}, {"2", 0.5f},
                                              {"3", 0.5f}, {"6", 0.5f}});
        cloud->idleName = "idle";
        cloud->rainName = "rain";
        cloud->revertName = "revert";
        auto* bedObj = Node("Flowers", {960, 150, 0});
        flowers = Make<RainFlowersState>("RainFlowersState", bedObj);
        flowers->animator = Skeleton(bedObj, {{"grow0", 1}, {"idle0", 1}, {"grow1", 1}, {"idle1", 1}});
        // The two lists run in parallel: entry 0 grows the flowers half and then idles, entry 1
        // does the same for the whole flowers.
        flowers->transNames = {"grow0", "grow1"};
        flowers->idleNames = {"idle0", "idle1"};
        hand = Hand<Helper>();
        game = Make<RainGameScenario>("RainGameScenario", gameObj);
        game->speakerAudioSource = speaker;
        // Each voice list holds one clip per task, so two of each make a complete game.
        game->introAudios = {TestClip("intro0", 1), TestClip("intro1", 1)};
        game->taskAudios = {TestClip("task0", 2), TestClip("task1", 2)};
        game->complimentAudios = {TestClip("good0", 1.5f), TestClip("good1", 1.5f)};
        game->graphicRaycaster = raycaster;
        game->cloud = cloud;
        game->flowers = flowers;
        game->helper = hand;
        for (int i = 0; i < drops; ++i) {
            auto* spawn = Node("Spawn" + std::to_string(i), {960, 900, 0});
            // Resting places lie 400 apart, at x 400, 800 and 1200 for three drops, so each can be
            // touched by itself.
            auto* rest = Node("Rest" + std::to_string(i), {400.0f + 400.0f * float(i), 450, 0});
            auto* obj = Node("Drop" + std::to_string(i), {0, 0, 0});
            auto* drop = Make<RainDrop>("RainDrop", obj);
            drop->image = Picture(obj);
            drop->button = obj->AddComponent<engine::Button>();
            drop->spawn = spawn->GetTransform();
            drop->target = rest->GetTransform();
            game->rainDrops.emplace_back(drop);
            // `all` keeps the order of building, while the scenario may shuffle its own list.
            all.push_back(drop);
        }
    }

    // Touches every drop that waits at its place.
    int TapWaitingDrops() { return TapWaiting(all); }

    engine::AudioSource* speaker = nullptr;
    RainCloudState* cloud = nullptr;
    RainFlowersState* flowers = nullptr;
    Helper* hand = nullptr;
    RainGameScenario* game = nullptr;
    std::vector<RainDrop*> all;
};

TEST_F(RainTest, TwoTasksOfTappedDropsRainTwiceGrowTheFlowersAndEndOnceEightSecondsAfterTheSecondRain)
{
    HubCounter hub;
    Build(3);
    Step();
    EXPECT_FLOAT_EQ(flowers->animator->Color().a, 0.0f) << "the flowers start unseen";
    Step(Frames(1.5f));
    EXPECT_FALSE(raycaster->Enabled()) << "taps blocked during the intro";
    EXPECT_EQ(Playing(cloud->animator.Get()), "idle");
    // A drop can't be touched before it reaches its place, whatever the raycaster allows.
    EXPECT_EQ(TapWaitingDrops(), 0) << "the drops are still flying out";
    Step(Frames(1.7f));
    EXPECT_TRUE(raycaster->Enabled()) << "taps allowed from the task voice on";
    EXPECT_FALSE(hand->playHelp) << "armed only once the task voice has ended";
    EXPECT_EQ(TapWaitingDrops(), 3) << "tapped while the task voice plays";
    // `StepUntil` gives the seconds it waited, so a result above 0 says that the state came in
    // time and was not there beforehand.
    EXPECT_GT(StepUntil([&] { return Playing(cloud->animator.Get()) == "2"; }, 3), 0)
        << "a fill animation per drop, by its number";
    EXPECT_GT(StepUntil([&] { return Playing(cloud->animator.Get()) == "rain"; }, 1), 0);
    // The third drop has reached the cloud: it rains and the first compliment plays at once.
    EXPECT_EQ(Playing(cloud->animator.Get(), 1), "6");
    // The count moves on as soon as the cloud is full, not when the compliment or the rain ends.
    EXPECT_EQ(game->gameIteration, 1);
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(hand->needShowHelp) << "the hand is off with a full cloud";
    EXPECT_FALSE(game->Listening()) << "the press is off until the compliment has ended";
    // 1.5 s is the length of the compliment clip.
    EXPECT_NEAR(StepUntil([&] { return game->Listening(); }, 3), 1.5f, 0.05f);
    // Counted from the end of the compliment: 1.5 + 1.3 = 2.8 s of rain.
    EXPECT_NEAR(StepUntil([&] { return Playing(cloud->animator.Get()) == "revert"; }, 3), 1.3f, 0.05f)
        << "2.8 s after the rain began";
    EXPECT_FLOAT_EQ(flowers->animator->Color().a, 1.0f);
    EXPECT_EQ(Playing(flowers->animator.Get()), "grow0");
    // Just over the 1 s of `grow0`, so the idle that follows it has begun.
    Step(Frames(1.1f));
    EXPECT_EQ(Playing(flowers->animator.Get()), "idle0");
    // The second task began 1 s after the compliment: its drops fly out again.
    for (auto* drop : all) EXPECT_TRUE(drop->GetSceneObject()->ActiveSelf()) << drop->Name();
    ASSERT_GT(StepUntil([&] { return all[0]->button->Interactable(); }, 3), 0);
    EXPECT_EQ(TapWaitingDrops(), 3);
    EXPECT_GT(StepUntil([&] { return Playing(cloud->animator.Get()) == "rain"; }, 3), 0);
    EXPECT_EQ(hub.finishes, 0);
    // The same 2.8 s as in the first task, here measured in one stretch from the start of the
    // rain.
    EXPECT_NEAR(StepUntil([&] { return Playing(flowers->animator.Get()) == "grow1"; }, 4), 2.8f, 0.05f)
        << "whole flowers with the second compliment, as the rain ends";
    // Back at 0 after the second task, so a press from now on finds the first task's voice again.
    EXPECT_EQ(game->gameIteration, 0);
    EXPECT_NEAR(StepUntil([&] { return hub.finishes > 0; }, 9), 8.0f, 0.05f) << "8 s after the second rain ended";
    // A long wait, to show that nothing later signals a second finish.
    Step(Frames(10));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(log->Contains("[RainGameScenario]")) << "the scene's lists are whole";
}

TEST_F(RainTest, ThePressReplaysTheCurrentTaskVoiceOnceAndAfterTheEndTheFirstTasksVoice)
{
    HubCounter hub;
    Build(2);
    // Long enough for the intro and the 2 s task voice to be over.
    Step(Frames(4.2f));
    ASSERT_TRUE(game->Listening()) << "on the press from the end of the task voice";
    // 2.1 s outlasts the 2 s task clip.
    ExpectRepeatPress(game, speaker, 2.1f);
    // Through the first task to the second: the compliment's end and the second task's voice
    // both put the listener back; a press then replays the voice once.
    TapWaitingDrops();
    ASSERT_GT(StepUntil([&] { return game->gameIteration == 1; }, 3), 0);
    ASSERT_GT(StepUntil([&] { return hand->playHelp; }, 8), 0) << "the second task's voices ended";
    ASSERT_TRUE(game->Listening());
    // The difference is what counts: a listener put back twice would raise it by 2 for a single
    // press.
    const int shown = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, shown + 1) << "one replay per press";
    // Lets the replayed voice end before the drops are touched.
    Step(Frames(2.2f));
    TapWaitingDrops();
    ASSERT_GT(StepUntil([&] { return game->gameIteration == 0; }, 6), 0);
    ASSERT_GT(StepUntil([&] { return game->Listening(); }, 3), 0) << "the second compliment ended";
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(speaker->IsPlaying(), true) << "the first task's voice";
    Step(Frames(2.1f));
    // The replay has ended and the listener is back, even though the play itself is over.
    EXPECT_TRUE(game->Listening());
}

TEST_F(RainTest, WithOneDropTheCloudFillsAndRainsAtTheFirstTapAndTheHandPointsAtAWaitingDrop)
{
    Build(1);
    Step(Frames(4.2f));
    EXPECT_TRUE(hand->playHelp) << "armed when the task voice ended";
    // With a single drop there is no choice to make, so the hand's place is certain.
    EXPECT_NEAR(hand->GetTransform()->Position().x, all[0]->GetTransform()->Position().x, 0.5f);
    EXPECT_EQ(TapWaitingDrops(), 1);
    Step(Frames(1.6f));
    EXPECT_EQ(Playing(cloud->animator.Get()), "rain");
}

TEST_F(RainTest, TheRandomDropIsOneNotYetInTheCloudOrTheFirstWhenAllAreIn)
{
    Build(3);
    Step();
    // Only the middle drop is left to choose, so a random pick has one right answer. Ten picks in
    // a row make a lucky hit on it very unlikely.
    all[0]->isDroped = true;
    all[2]->isDroped = true;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(game->GetRandomDrop(), all[1]->GetTransform());
    all[1]->isDroped = true;
    // Picked first: the pick shuffles the list, and the two sides of a check are read in either order.
    auto* picked = game->GetRandomDrop();
    // Compared with the front of the scenario's own list as it stands after the shuffle; `all[0]`
    // need not be that drop.
    EXPECT_EQ(picked, game->rainDrops.front()->GetTransform());
}

TEST_F(RainTest, ShortListsAreLoggedAtTheStartAndTheMissingClipsAreSilent)
{
    Build(1);
    // Cut before the first `Step`, as the lists are checked when the scenario starts.
    game->complimentAudios.resize(1);
    flowers->transNames.resize(1);
    Step(Frames(4.2f));
    EXPECT_TRUE(log->Contains("[RainGameScenario] complimentAudios has 1 clips"));
    EXPECT_TRUE(log->Contains("[RainGameScenario] the flowers lack a growth stage"));
    TapWaitingDrops();
    // From the touch to the second task's waiting drop: 1.6 s for the drop to reach the cloud, 1.6
    // s for the compliment, 1 s of pause, and 4 s for the next voices.
    Step(Frames(1.6f + 1.6f + 1.0f + 4.0f));
    TapWaitingDrops();
    // 1.6 s to the cloud, then just past the 2.8 s after which the flowers should grow; only then
    // is the missing stage asked for.
    Step(Frames(1.6f + 2.9f));
    EXPECT_TRUE(log->Contains("[RainFlowersState] no growth for stage 1"));
    EXPECT_EQ(game->gameIteration, 0) << "the play goes on to its end";
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_baa046fe::test
