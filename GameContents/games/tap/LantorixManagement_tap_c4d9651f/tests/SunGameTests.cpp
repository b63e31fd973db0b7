// The sun and clouds game in the frame loop with touches: clouds fly in and darken the sky, taps
// burst them away, each clear sky cheers the sun and the flower, and the play ends once.
#include "GameContents/games/tap/LantorixManagement_tap_c4d9651f/Register.h"
#include "GameContents/games/tap/LantorixManagement_tap_c4d9651f/SunGame.h"
#include "GameContents/kits/lantorix_kit/tests/TapGameTest.h"

#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::LantorixManagement_tap_c4d9651f::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Builds a whole sun scene in code, with known clip lengths and places, and keeps raw pointers to
// its parts so a test can step the frames and read the state. The pointers are null until Build
// has run.
class SunGameTest : public LantorixKit::test::TapGameTest {
protected:
    SunGameTest() : TapGameTest(kTypePrefix, &Register) {}

    // The clip lengths set the timeline the tests rely on: a round opens with 1 s of intro and 2 s
    // of task voice, so its voices are over 3 s in. A sky is clear once count clouds have been
    // tapped.
    void Build(int count)
    {
        // A fixed seed makes the random picks, such as the cloud the hand goes to, come out the
        // same on each run.
        engine::Random::InitState(11);
        auto* gameObj = Node("Game", {0, 0, 0});
        speaker = gameObj->AddComponent<engine::AudioSource>();
        auto* sunObj = Node("Sun", {960, 800, 0});
        sun = Make<SunState>("SunState", sunObj);
        sun->animator = Skeleton(sunObj, {{"turn", 1}, {"smile", 1}, {"sad", 1}, {"wave1", 1}, {"wave2", 1}});
        sun->rotateAnim = "turn";
        sun->goodIdleAnim = "smile";
        sun->wrongAnim = "sad";
        auto* flowerObj = Node("Flower", {960, 150, 0});
        flower = Make<FlowerState>("FlowerState", flowerObj);
        flower->animator = Skeleton(flowerObj, {{"to-good", 0.5f}, {"to-perfect", 0.5f}, {"to-bad", 0.5f}, {"bad", 1},
                                                {"good", 1}, {"perfect", 1}});
        // The two lists are ordered differently: the tests see "to-bad", index 2 here, lead to
        // "bad", index 0 below, and "to-good", index 0, lead to "good", index 1.
        flower->transAnimName = {"to-good", "to-perfect", "to-bad"};
        flower->idleAnimNames = {"bad", "good", "perfect"};
        auto* darkObj = Node("Darkness", {960, 540, 0});
        darkness = Skeleton(darkObj, {{"dark", 1}});
        darkObj->SetActive(false);
        auto* burstObj = Node("Burst", {0, 0, 0});
        // Switched off while the sprite, the two end points and the colours are filled in, and on
        // again after them, so the burst is not enabled half set up.
        burstObj->SetActive(false);
        particles = Make<SunGameParticles>("SunGameParticles", burstObj);
        particles->Particle = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        particles->StartPos = Node("BurstFrom", {-60, -40, 0}, burstObj->GetTransform())->GetTransform();
        particles->EndPos = Node("BurstTo", {60, 40, 0}, burstObj->GetTransform())->GetTransform();
        // The corners are local offsets from the burst object, which makes a box 120 wide and 80
        // high that goes wherever this object goes.
        particles->StartPos->SetLocalPosition({-60, -40, 0});
        particles->EndPos->SetLocalPosition({60, 40, 0});
        particles->colors = {engine::Color(1, 0.9f, 0.2f)};
        burstObj->SetActive(true);
        hand = Hand<CloudHelper>();
        game = Make<SunGameScenario>("SunGameScenario", gameObj);
        game->speakerAudioSource = speaker;
        game->cloudAudioSource = gameObj->AddComponent<engine::AudioSource>();
        game->sunAudioSource = gameObj->AddComponent<engine::AudioSource>();
        game->introAudios = {TestClip("intro0", 1), TestClip("intro1", 1)};
        game->taskAudios = {TestClip("task0", 2), TestClip("task1", 2)};
        game->complimentAudios = {TestClip("good0", 1.5f), TestClip("good1", 1.5f)};
        game->graphicRaycaster = raycaster;
        game->sunState = sun;
        game->flowerState = flower;
        game->helper = hand;
        game->darkness = darkness;
        game->particles = particles;
        for (int i = 0; i < count; ++i) {
            auto* spawn = Node("Spawn" + std::to_string(i), {-300, 800, 0});
            // Places lie 400 apart, at x 500, 900, 1300 and 1700, while a cloud is 200 wide, so
            // resting clouds do not overlap and a touch at one centre meets no other cloud.
            auto* rest = Node("Place" + std::to_string(i), {500.0f + 400.0f * float(i), 750, 0});
            auto* obj = Node("Cloud" + std::to_string(i), {0, 0, 0});
            static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({200, 120});
            auto* cloud = Make<Cloud>("Cloud", obj);
            cloud->image = obj->AddComponent<engine::Image>();
            cloud->button = obj->AddComponent<engine::Button>();
            cloud->spawn = spawn->GetTransform();
            cloud->target = rest->GetTransform();
            game->clouds.emplace_back(cloud);
            // The game shuffles its own list when it picks a cloud for the hand; this one keeps
            // the order of building, so all[1] is the same cloud throughout a test.
            all.push_back(cloud);
        }
    }

    // Touches every cloud that waits in its place; how many.
    int TapWaitingClouds() { return TapWaiting(all); }

    engine::AudioSource* speaker = nullptr;
    SunState* sun = nullptr;
    FlowerState* flower = nullptr;
    engine::SkeletonGraphic* darkness = nullptr;
    SunGameParticles* particles = nullptr;
    CloudHelper* hand = nullptr;
    SunGameScenario* game = nullptr;
    std::vector<Cloud*> all;
};

// Follows one whole play on a single clock, each wait starting where the last one stopped: 1.2 s
// plus about 1.8 s brings the dark sky at 3 s, which is 2 s into a round that began at 1 s.
TEST_F(SunGameTest, TwoRoundsOfTappedCloudsClearTheSkyTwiceAndTheFlowerBloomsToOneFinishEightSecondsLater)
{
    HubCounter hub;
    Build(3);
    Step(Frames(1.2f));
    EXPECT_FALSE(raycaster->Enabled()) << "no taps while the intro plays";
    EXPECT_EQ(hub.megaphoneShown, 1);
    for (auto* cloud : all) EXPECT_FALSE(cloud->button->Interactable()) << "still flying in";
    EXPECT_FALSE(darkness->GetSceneObject()->ActiveSelf());
    // 2 s into the round: the covered look.
    EXPECT_GT(StepUntil([&] { return darkness->GetSceneObject()->ActiveSelf(); }, 2.1f), 1.6f);
    EXPECT_EQ(Playing(sun->animator.Get()), "sad");
    EXPECT_EQ(Playing(flower->animator.Get()), "to-bad");
    Step(Frames(0.1f));
    EXPECT_TRUE(raycaster->Enabled()) << "taps allowed from the task voice on";
    EXPECT_FALSE(hand->playHelp) << "armed once intro and task have had their time";
    EXPECT_NEAR(StepUntil([&] { return hand->playHelp; }, 2.1f), 0.9f, 0.1f) << "4 s after the scene began";
    EXPECT_TRUE(hand->needShowHelp);
    EXPECT_NEAR(hand->timeLeft, 8, 0.05f);
    Step();
    EXPECT_EQ(Playing(flower->animator.Get()), "bad") << "the wilted idle after its transition";
    const auto handAt = hand->GetTransform()->Position();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](Cloud* c) {
        return (c->GetTransform()->Position() - handAt).Magnitude() < 0.5f;
    })) << "the hand sits on a cloud";

    // The first tap bursts sparks around that cloud and moves the hand to a waiting one.
    auto* first = all[1];
    const auto firstAt = first->GetTransform()->Position();
    Tap(firstAt);
    EXPECT_TRUE(first->isDroped);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(game->deletedCount, 1);
    // Stops the test on an empty burst, as the loop below would then pass without checking a
    // spark.
    ASSERT_FALSE(particles->BurstParticles().empty());
    // The limits are half the box from Build plus 0.01 for rounding: around a cloud at (900, 750)
    // a spark may lie from x 840 to 960 and y 710 to 790.
    for (auto& p : particles->BurstParticles()) {
        const auto at = p->GetTransform()->Position();
        EXPECT_LE(std::abs(at.x - firstAt.x), 60.01f);
        EXPECT_LE(std::abs(at.y - firstAt.y), 40.01f);
    }
    EXPECT_FALSE(game->currentHelperDrop->isDroped) << "the hand never waits on a tapped cloud";
    EXPECT_NEAR((hand->GetTransform()->Position() - game->currentHelperDrop->GetTransform()->Position()).Magnitude(), 0, 0.5f);
    EXPECT_NEAR(hand->timeLeft, 8, 0.05f) << "every tap restarts the idle time";

    EXPECT_EQ(TapWaitingClouds(), 2);
    // The sky is clear: tapping off, hand off, the sun smiles, the flower recovers.
    EXPECT_EQ(game->gameIteration, 1);
    EXPECT_EQ(game->deletedCount, 0);
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(hand->needShowHelp);
    EXPECT_FALSE(darkness->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Playing(sun->animator.Get()), "smile");
    EXPECT_EQ(Playing(flower->animator.Get()), "to-good");
    EXPECT_FALSE(game->Listening()) << "off the press until the praise has ended";

    // Round 1 begins 5 s later: the clouds fly in again; the flower keeps its good idle.
    ASSERT_GT(StepUntil([&] { return all[0]->GetSceneObject()->ActiveSelf(); }, 5.2f), 4.8f);
    // A mark left from round 0 would make the cloud count as tapped: Destroy ignores such a cloud
    // and the hand passes over it.
    for (auto* cloud : all) EXPECT_FALSE(cloud->isDroped);
    EXPECT_GT(StepUntil([&] { return darkness->GetSceneObject()->ActiveSelf(); }, 2.1f), 1.8f);
    EXPECT_EQ(Playing(flower->animator.Get()), "good") << "no wilting in the second round";
    EXPECT_TRUE(raycaster->Enabled()) << "the task voice began 1 s into the round";
    ASSERT_GE(StepUntil([&] { return all[0]->button->Interactable() && all[1]->button->Interactable() && all[2]->button->Interactable(); }, 2), 0);
    EXPECT_EQ(TapWaitingClouds(), 3);
    // gameIteration goes 0, 1 and back to 0, so this 0 means that both rounds are done; the
    // flower's transition below tells it from the start.
    EXPECT_EQ(game->gameIteration, 0);
    EXPECT_EQ(Playing(flower->animator.Get()), "to-perfect");
    EXPECT_EQ(hub.finishes, 0);
    EXPECT_NEAR(StepUntil([&] { return hub.finishes > 0; }, 9), 8.0f, 0.05f);
    Step(Frames(5));
    EXPECT_EQ(hub.finishes, 1) << "one finish, and tapping stays off";
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_EQ(Playing(flower->animator.Get()), "perfect");
    EXPECT_FALSE(log->Contains("[SunGameScenario]")) << "the scene's lists are whole";
}

TEST_F(SunGameTest, ThePressReplaysTheTaskVoiceWithoutChangingTapsAndAfterTheEndTheFirstRoundsVoice)
{
    HubCounter hub;
    // With one cloud a single tap clears the sky, which keeps both rounds short.
    Build(1);
    Step(Frames(4.2f));
    ASSERT_TRUE(game->Listening());
    ASSERT_TRUE(raycaster->Enabled());
    ExpectRepeatPress(game, speaker, 2.1f,
                      [&] { EXPECT_TRUE(raycaster->Enabled()) << "tapping stays on while the task replays"; });
    // Both rounds, then a press during the last 8 s plays the first round's task voice.
    TapWaitingClouds();
    ASSERT_GT(StepUntil([&] { return raycaster->Enabled(); }, 9), 0);
    ASSERT_GE(StepUntil([&] { return all[0]->button->Interactable(); }, 3), 0);
    EXPECT_EQ(TapWaitingClouds(), 1);
    ASSERT_EQ(game->gameIteration, 0);
    EXPECT_FALSE(raycaster->Enabled());
    ASSERT_GT(StepUntil([&] { return game->Listening(); }, 2), 0) << "the praise ended";
    // Taken right before the press, because the megaphone has been shown several times by now and
    // the check is for one more.
    const int shown = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, shown + 1);
    EXPECT_FALSE(raycaster->Enabled()) << "the replay does not let the child tap";
    Step(Frames(8));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(SunGameTest, ASkyClearedBeforeTheVoicesEndLeavesTheHandUnarmedThroughTheEnding)
{
    HubCounter hub;
    Build(2);
    // A round's clouds are tappable 2 s in, its voices end 3 s in: tap both in between, twice.
    Step(Frames(1.5f));
    ASSERT_GE(StepUntil([&] { return all[0]->button->Interactable() && all[1]->button->Interactable(); }, 4), 0);
    EXPECT_EQ(TapWaitingClouds(), 2);
    ASSERT_EQ(game->gameIteration, 1);
    ASSERT_GE(StepUntil([&] { return all[0]->GetSceneObject()->ActiveSelf(); }, 6), 0);
    ASSERT_GE(StepUntil([&] { return all[0]->button->Interactable() && all[1]->button->Interactable(); }, 3), 0);
    EXPECT_FALSE(hand->playHelp);
    EXPECT_EQ(TapWaitingClouds(), 2);
    ASSERT_EQ(game->gameIteration, 0) << "the second sky is clear";
    // The voices would end about 1 s after this sky is clear, so 2 s take the test past the moment
    // when the hand could have been armed.
    Step(Frames(2));
    EXPECT_FALSE(hand->playHelp) << "the round's voices ended after the sky was clear";
    EXPECT_FALSE(hand->needShowHelp);
    // With the 2 s above this makes 8.5 s, just over the 8 s from the last clear sky to the
    // finish.
    Step(Frames(6.5f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(hand->IsShowing());
}

TEST_F(SunGameTest, TheHandsCloudIsTheLastUntappedOneOrTheFirstWhenAllAreTapped)
{
    Build(4);
    Step();
    // Marks are set by hand, not by taps, so no cloud is counted and the round cannot end under
    // the test.
    all[0]->isDroped = all[1]->isDroped = all[3]->isDroped = true;
    // Ten picks, because a pick shuffles the list and cloud 2 has to win in whatever order it
    // lies.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(game->GetRandomCloud(), all[2]->GetTransform());
    all[2]->isDroped = true;
    // Picked first: the pick shuffles the list, and the two sides of a check are read in either order.
    auto* picked = game->GetRandomCloud();
    EXPECT_EQ(picked, game->clouds.front()->GetTransform());
    EXPECT_EQ(game->currentHelperDrop.Get(), game->clouds.front().Get());
}

TEST_F(SunGameTest, ACloudCountsOnceAndTheSunTurnsTenDegreesASecondClockwise)
{
    Build(2);
    Step(Frames(4.2f));
    const float before = sun->GetTransform()->LocalEulerAngles().z;
    // Calls Destroy directly, with two clouds in play: a count of 1 stays below 2, so the round
    // does not end, which would set the count back to 0.
    all[0]->Destroy();
    all[0]->Destroy();
    EXPECT_EQ(game->deletedCount, 1) << "a second press of a tapped cloud is ignored";
    Step(Frames(1));
    float turned = sun->GetTransform()->LocalEulerAngles().z - before;
    // Angles wrap at 360, so the difference is brought into -180 to 180: from 5 to 355 gives 350,
    // and 350 - 360 is the -10 that was turned.
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    EXPECT_NEAR(turned, -10, 0.2f);
}

TEST_F(SunGameTest, ShortListsAndMissingCloudsAreLoggedAndThePlayGoesOn)
{
    HubCounter hub;
    Build(2);
    // The lists are cut before the first frame is stepped, so the scenario's checks meet them as
    // if the scene had been saved that way.
    game->complimentAudios.resize(1);
    // Cutting to 2 drops "to-bad", which the first dark sky asks for, hence the FlowerState
    // message.
    flower->transAnimName.resize(2);
    game->clouds.emplace_back(); // a dangling entry
    Step(Frames(4.2f));
    EXPECT_TRUE(log->Contains("[SunGameScenario] complimentAudios has 1 clips"));
    EXPECT_TRUE(log->Contains("[SunGameScenario] 1 of the clouds are missing"));
    EXPECT_TRUE(log->Contains("[SunGameScenario] the flower lacks some of its three states"));
    EXPECT_TRUE(log->Contains("[FlowerState] no animation for this state"));
    EXPECT_EQ(TapWaitingClouds(), 2);
    // The list now has 3 entries but 2 clouds, so a round that waited for 3 taps would not end.
    EXPECT_EQ(game->gameIteration, 1) << "the round ends with the clouds that exist";
    ASSERT_GT(StepUntil([&] { return raycaster->Enabled(); }, 9), 0);
    ASSERT_GE(StepUntil([&] { return all[0]->button->Interactable() && all[1]->button->Interactable(); }, 3), 0);
    EXPECT_EQ(TapWaitingClouds(), 2);
    Step(Frames(8.2f));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_c4d9651f::test
