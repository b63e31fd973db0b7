// The chameleon scene in the frame loop: the first bugs in their slots' colours, a tap that
// strikes, recolours and names, the canvas closed until the bug is back, and twenty taps to the
// bugs leaving and one finish.
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Chameleon.h"
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Register.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Builds the whole scene by hand in SetUp and leaves the game object inactive, so each test can
// still change the set-up before it switches the scene on.
class ChameleonTest : public LantorixKit::test::ModuleTest {
protected:
    // Passing Register gives the fixture the same component types that the module registers in
    // use.
    ChameleonTest() : ModuleTest(&Register) {}

    void SetUp() override
    {
        ModuleTest::SetUp();
        auto* chamObj = Node("Chameleon", {960, 300, 0});
        chamObj->AddComponent<engine::AudioSource>();
        cham = chamObj->AddComponent<ChamObject>();
        cham->_audioSource = chamObj->GetComponent<engine::AudioSource>();
        // Five colours, so the last index is 4, the value the first test expects in lastEatId at
        // the start.
        cham->colors = {"c0", "c1", "c2", "c3", "c4"};
        cham->bugColor = cham->colors;
        cham->atackAnimations = {"a0", "a1", "a2"};
        auto* spawnerObj = Node("Spawner", {0, 0, 0});
        spawner = spawnerObj->AddComponent<BugSpawner>();
        auto* bugObj = Node("Bug", {0, 0, 0});
        bugObj->AddComponent<engine::Button>();
        bugObj->AddComponent<engine::AudioSource>();
        auto* bug = bugObj->AddComponent<BugObject>();
        bug->colors = {"b0", "b1", "b2", "b3", "b4"};
        bug->audioSource = bugObj->GetComponent<engine::AudioSource>();
        bug->delay = 0.3f;
        // The blueprint stays inactive and outside the Bugs parent, so it is not counted among the
        // living bugs.
        bugObj->SetActive(false);
        spawner->bugBlueprint = bug;
        spawner->bugsParent = Node("Bugs", {0, 0, 0})->GetTransform();
        spawner->_graphicRaycaster = raycaster;
        spawner->_chamObject = cham;
        // Slots 0, 1 and 2 stand at x 400, 800 and 1200; each bug comes down from y 1200 to y 800.
        for (int i = 0; i < 3; ++i) {
            spawner->spawnPoints.emplace_back(Node("Spawn" + std::to_string(i), {400.0f * float(i + 1), 1200, 0})->GetTransform());
            spawner->bugsTarget.emplace_back(Node("Place" + std::to_string(i), {400.0f * float(i + 1), 800, 0})->GetTransform());
        }
        auto* gameObj = Node("Game", {0, 0, 0});
        // Switched off before its components are added, so the controller does not start until its
        // references are wired.
        gameObj->SetActive(false);
        gameObj->AddComponent<engine::AudioSource>();
        gameObj->AddComponent<engine::AudioSource>();
        game = gameObj->AddComponent<GameScController>();
        // The two sources are told apart by the order in which they were added.
        auto sources = gameObj->GetComponents<engine::AudioSource>();
        game->_audioSource = sources[0];
        game->_audioSource1 = sources[1];
        game->introAudio = TestClip("intro", 1);
        game->endAudio = TestClip("end", 1);
        game->_bugSpawner = spawner;
        game->_chamObject = cham;
        auto* barObj = Node("Bar", {960, 1200, 0});
        game->_slider = barObj->AddComponent<engine::Slider>();
        game->sliderPoses = {Node("BarIn", {960, 1000, 0})->GetTransform(), Node("BarOut", {960, 1200, 0})->GetTransform()};
        // The spawner and the controller refer to each other, so this link has to wait until both
        // exist.
        spawner->_gameScController = game;
        hand = Hand<LantorixKit::Helper7>();
        game->helper7 = hand;
    }
    // Gives the active bugs in child order, whether they wait or fly; the tests index into this
    // list by slot.
    std::vector<BugObject*> Bugs()
    {
        std::vector<BugObject*> out;
        for (auto* child : spawner->bugsParent->Children())
            if (auto* b = child->GetSceneObject()->GetComponent<BugObject>(); b && child->GetSceneObject()->ActiveSelf()) out.push_back(b);
        return out;
    }
    ChamObject* cham = nullptr;
    BugSpawner* spawner = nullptr;
    GameScController* game = nullptr;
    LantorixKit::Helper7* hand = nullptr;
};

TEST_F(ChameleonTest, TheFirstBugsTakeTheirSlotsColoursAndATapRecoloursTheChameleon)
{
    // A fixed seed makes the random choices the same on each run.
    engine::Random::InitState(3);
    game->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(cham->lastEatId, 4) << "the chameleon starts in its last colour";
    EXPECT_TRUE(hand->playHelp) << "the hand counts during the task voice";
    // The first 1.1 seconds outlast the one-second intro; the rest leaves time for the three bugs
    // to come in and land.
    Step(Frames(1.1f) + Frames(1.05f) + Frames(1.1f) + Frames(1.2f));
    auto bugs = Bugs();
    ASSERT_EQ(bugs.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bugs[std::size_t(i)]->id, i);
    EXPECT_NEAR(bugs[0]->GetTransform()->Position().y, 800, 1) << "waiting at its place";
    bugs[2]->Tap();
    EXPECT_TRUE(cham->isEating);
    EXPECT_FALSE(raycaster->Enabled()) << "no touch until the bug is back";
    // The colour is checked after the strike has had about a second; slot 2 was tapped, so index 2
    // is expected.
    Step(Frames(1.05f));
    EXPECT_EQ(cham->lastEatId, 2);
    // The bug's own delay of 0.3 seconds, with two frames to spare.
    Step(Frames(0.3f) + 2);
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_EQ(spawner->Spawned(), 4) << "a new bug comes to the same slot";
    // One tap out of twenty is worth 0.05 of the bar.
    EXPECT_NEAR(game->_slider->Value(), 0.05f, 0.001f);
}

TEST_F(ChameleonTest, TwentyTapsFillTheBarTheBugsLeaveAndTheSceneEndsOnce)
{
    HubCounter hub;
    game->GetSceneObject()->SetActive(true);
    Step(Frames(1.1f) + Frames(1.05f) + Frames(1.1f) + Frames(1.2f));
    // Each turn runs 2.4 seconds, enough for the tapped bug to go and its successor to arrive
    // before the next tap.
    for (int t = 0; t < 20; ++t) {
        auto bugs = Bugs();
        ASSERT_FALSE(bugs.empty()) << t;
        bugs.front()->Tap();
        Step(Frames(0.3f) + Frames(1.05f) + Frames(1.05f));
    }
    EXPECT_TRUE(game->cantSpawn);
    // A step of 0.05 has no exact binary form, so the sum of twenty may miss 1 by a rounding
    // error; the check asks for at least 1.
    EXPECT_GE(game->_slider->Value(), 1.0f);
    Step(Frames(2.5f));
    EXPECT_TRUE(Bugs().empty()) << "every bug flew out";
    EXPECT_EQ(hub.finishes, 1);
    // Two more seconds would expose a second finish signal.
    Step(Frames(2));
    EXPECT_EQ(hub.finishes, 1);
}

// A new bug is put under its parent with the spawn point's world position as its local one.
TEST_F(ChameleonTest, ANewBugTakesItsSpawnPointsPositionAsItsLocalPlaceUnderItsParent)
{
    spawner->bugsParent->SetPosition({100, 0, 0});
    game->GetSceneObject()->SetActive(true);
    // Stops as soon as the first bug exists, before its flight takes it far; the tolerance of 10
    // covers the little it may have moved.
    ASSERT_TRUE(StepUntil([&] { return spawner->Spawned() >= 1; }, Frames(3)));
    auto* bug = spawner->bugsParent->GetChild(0);
    EXPECT_NEAR(bug->LocalPosition().x, 400, 10) << "the spawn point's x, as a local x";
    EXPECT_NEAR(bug->LocalPosition().y, 1200, 10);
    EXPECT_NEAR(bug->Position().x, 500, 10) << "so it starts 100 to the right of the spawn point";
}

} // namespace
} // namespace GameContents::LantorixManagement_alchemy_3ceca9df::test
