// The leaves game in a scene made in code: the intro, the change to the leaves, pairs of leaves
// left then right, a leaf eaten once, the bar's steps, the finish 5 s after the stage ends.
#include "GameContents/games/tap/LantorixManagement_tap_b6103842/Leaves.h"
#include "GameContents/games/tap/LantorixManagement_tap_b6103842/Register.h"

#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Slider.h"

namespace GameContents::LantorixManagement_tap_b6103842::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Builds the whole game in code and lets the tests advance it by simulated seconds with
// Step(Frames(seconds)). The raycaster, the log and the Hand and Node helpers come from the base
// fixture.
class LeavesTest : public LantorixKit::test::ModuleTest {
protected:
    LeavesTest() : ModuleTest(&Register, 3) {}

    // The step decides how many leaves a test may eat before the stage ends: 0.5 allows two, 0.25
    // four, and 0 leaves the bar empty for good.
    void MakeScene(float step)
    {
        auto* root = Node("Game", {0, 0, 0});
        // Kept inactive while the tree is built, so that its components do not start while their
        // references are still being assigned. The last line of this method sets it going.
        root->SetActive(false);
        scenario = root->AddComponent<FunGameMainScenario>();
        scenario->_audio = root->AddComponent<engine::AudioSource>();
        scenario->introSound = TestClip("intro", 1.0f);
        scenario->outroSound = TestClip("outro", 3.0f);
        scenario->fadeSound = TestClip("fade", 0.2f);
        auto* firstObj = Node("First", {960, 540, 0}, root->GetTransform());
        first = firstObj->AddComponent<FirstStage>();
        auto* secondObj = Node("Second", {960, 540, 0}, root->GetTransform());
        // Stays off by itself when the root is switched on, and with it the spawner below it; the
        // scenario has to show it.
        secondObj->SetActive(false);
        second = secondObj->AddComponent<SecoundStage>();
        second->progressBarStep = step;
        second->_audioSource = secondObj->AddComponent<engine::AudioSource>();
        second->_audioSource1 = Node("Rep", {0, 0, 0}, secondObj->GetTransform())->AddComponent<engine::AudioSource>();
        second->eatSound = TestClip("eat", 0.3f);
        second->repAudio = TestClip("rep", 1.0f);
        second->progressBar = Node("Bar", {960, 1200, 0}, secondObj->GetTransform())->AddComponent<engine::Slider>();
        second->sliderPosition = Node("BarIn", {960, 1000, 0})->GetTransform();
        second->sliderPositionUp = Node("BarOut", {960, 1300, 0})->GetTransform();
        // The first pass finds firstBlackScreen empty and fills it; the second finds it set and
        // fills secoundBlackScreen.
        for (const char* name : {"FirstBlack", "SecondBlack"}) {
            auto* group = Node(name, {0, 0, 0})->AddComponent<engine::CanvasGroup>();
            group->SetAlpha(0);
            (scenario->firstBlackScreen ? scenario->secoundBlackScreen : scenario->firstBlackScreen) = group;
        }
        auto* spawnerObj = Node("Spawner", {0, 0, 0}, secondObj->GetTransform());
        spawner = spawnerObj->AddComponent<LeafSpawner>();
        spawner->parent = spawnerObj->GetTransform();
        // Left and right points at the same index are 1000 apart in x, which lets the first test
        // tell that a pair shares one index without knowing which was drawn.
        spawner->leftSpawnpoint = {Node("L0", {400, 1100, 0})->GetTransform(), Node("L1", {500, 1100, 0})->GetTransform()};
        spawner->rightSpawnpoint = {Node("R0", {1400, 1100, 0})->GetTransform(), Node("R1", {1500, 1100, 0})->GetTransform()};
        spawner->mouthLeftTransform = Node("MouthL", {800, 400, 0})->GetTransform();
        spawner->mouthRightTransform = Node("MouthR", {1100, 400, 0})->GetTransform();
        spawner->downPosition = Node("Down", {960, -100, 0})->GetTransform();
        spawner->_graphicRaycaster = raycaster;
        auto* leafObj = Node("Leaf", {0, 0, 0});
        // The template is inactive, so Leaves() does not count it among the falling leaves.
        leafObj->SetActive(false);
        auto* leaf = leafObj->AddComponent<LeafButton>();
        leaf->img = leafObj->AddComponent<engine::Image>();
        leaf->_canvasGroup = leafObj->AddComponent<engine::CanvasGroup>();
        leaf->_audioSource = leafObj->AddComponent<engine::AudioSource>();
        // No picture is needed here, but the list keeps two entries, like the sounds and the
        // delays.
        leaf->colors = {nullptr, nullptr};
        leaf->audios = {TestClip("a0", 0.4f), TestClip("a1", 0.4f)};
        leaf->delayArray = {0.1f, 0.2f};
        leaf->Type2Helper = Hand<TapType2Helper>(leafObj->GetTransform());
        spawner->leaf = leafObj;
        root->SetActive(true);
    }

    // Returns only the leaves that are active with all their parents, which leaves out the
    // template and any leaf already switched off. The tests rely on older leaves coming first:
    // front() is taken as the oldest and back() as the newest.
    std::vector<LeafButton*> Leaves() const
    {
        std::vector<LeafButton*> out;
        for (auto* leaf : engine::SceneObject::FindObjectsOfType<LeafButton>())
            if (leaf->GetSceneObject()->ActiveInHierarchy()) out.push_back(leaf);
        return out;
    }

    FunGameMainScenario* scenario = nullptr;
    FirstStage* first = nullptr;
    SecoundStage* second = nullptr;
    LeafSpawner* spawner = nullptr;
};

TEST_F(LeavesTest, TheIntroLeadsToPairsOfLeavesTwoEatenLeavesFillTheBarAndTheFinishComesFiveSecondsAfter)
{
    // Made before the scene so that it is already counting when the scenario starts the intro.
    HubCounter hub;
    MakeScene(0.5f);
    Step(Frames(1.0f));
    EXPECT_EQ(hub.megaphoneShown, 1) << "the intro voice";
    EXPECT_FALSE(second->GetSceneObject()->ActiveSelf()) << "no leaves through the intro";
    // Intro 1 s, zoom 1 s, fade 0.8 s, back 0.8 s: the second stage is on.
    Step(Frames(2.8f));
    // By now 3.8 s have run, and the steps listed above add up to 3.6 s, which leaves 0.2 s to
    // spare.
    ASSERT_TRUE(second->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(second->Listening());
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    // The 0.5 s covers the wait before StartSpawn, and the 0.7 s is enough for the left leaf but
    // not yet for the right one.
    Step(Frames(0.5f + 0.7f));
    auto leaves = Leaves();
    ASSERT_EQ(leaves.size(), 1u) << "the left leaf first";
    EXPECT_EQ(leaves[0]->side, 0);
    Step(Frames(0.8f));
    leaves = Leaves();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[1]->side, 1);
    EXPECT_NEAR(leaves[1]->GetTransform()->Position().x - leaves[0]->GetTransform()->Position().x, 1000, 1)
        << "both at one spawn index";
    auto* eaten = leaves[0];
    eaten->PressBtn();
    // The second press has to be ignored. If both counted, the bar would stand at 1.0 below
    // instead of 0.5 and the stage would end early.
    eaten->PressBtn();
    EXPECT_FALSE(raycaster->Enabled()) << "no tap while the leaf flies to the mouth";
    // Longer than the 0.3 s eat clip, so taps should be open again and the bar should have reached
    // its new value.
    Step(Frames(0.4f));
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_NEAR(second->progressBar->Value(), 0.5f, 0.01f) << "a leaf counts once";
    Step(Frames(0.5f));
    // Collected again, since leaves may have come and gone in the meantime. This second eaten leaf
    // takes the bar from 0.5 to 1.0, which raises hideLeafs.
    leaves = Leaves();
    ASSERT_FALSE(leaves.empty());
    leaves.back()->PressBtn();
    Step(Frames(0.3f));
    EXPECT_GE(second->progressBar->Value(), 1.0f);
    for (auto* leaf : Leaves()) EXPECT_NEAR(leaf->_canvasGroup->Alpha(), 0.0f, 0.01f) << "every leaf left vanishes";
    EXPECT_FALSE(spawner->GetSceneObject()->ActiveSelf()) << "no new leaf";
    // The bar slides away (1 s) and the eat sound has ended: the stage is over.
    Step(Frames(1.1f));
    EXPECT_FALSE(second->Listening());
    // This step and the next bracket the 5 s wait: no finish after 4.8 s, one after 5.2 s.
    Step(Frames(4.8f));
    EXPECT_EQ(hub.finishes, 0);
    Step(Frames(0.4f));
    EXPECT_EQ(hub.finishes, 1) << "5 s after the stage's end, while the outro still plays";
    EXPECT_TRUE(first->GetSceneObject()->ActiveSelf());
    // Ten more seconds show that the finish is not sent a second time.
    Step(Frames(10.0f));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(LeavesTest, ABarStepThatCannotFillTheBarIsLoggedAtTheStart)
{
    MakeScene(0.0f);
    // One step is enough, because the warning is written at the start and not when a leaf is
    // eaten. The message shows six decimals, so the expected text does too.
    Step();
    EXPECT_TRUE(log->Contains("[FunGameMainScenario] progressBarStep is 0.000000; the bar never fills"));
}

TEST_F(LeavesTest, TheHintShowsEightSecondsIntoTheLeavesOnTheNewestHintedLeafAndAnEatenLeafResetsIt)
{
    // Four leaves would be needed to fill this bar, so the single leaf eaten below leaves it at
    // 0.25 and the stage keeps running while the hint is checked.
    MakeScene(0.25f);
    // 3.8 s for the change of stage, 0.5 s until StartSpawn and 1.5 s for the first pair, which
    // takes 1.4 s.
    Step(Frames(3.8f + 0.5f + 1.5f));
    ASSERT_TRUE(spawner->lastLeaf);
    EXPECT_EQ(spawner->lastLeaf->side, 1) << "the first pair hints its right leaf";
    // Pairs every 1.4 s alternate right, left, ...; the fifth pair's right leaf holds the hint at 8 s.
    Step(Frames(8.2f - 1.5f));
    ASSERT_TRUE(spawner->lastLeaf);
    EXPECT_EQ(spawner->lastLeaf->side, 1);
    EXPECT_TRUE(spawner->lastLeaf->Type2Helper->IsShowing()) << "the hint falls with its leaf";
    auto leaves = Leaves();
    ASSERT_FALSE(leaves.empty());
    leaves.front()->PressBtn();
    EXPECT_FALSE(spawner->playHelp) << "stopped while the leaf is eaten";
    EXPECT_FALSE(spawner->lastLeaf->Type2Helper->IsShowing());
    Step(Frames(1.0f));
    EXPECT_TRUE(spawner->playHelp) << "armed again once the eat sound ended";
    // One second has passed since the press. A value near 7.4 means that the countdown restarted
    // about 0.4 s after it, once the 0.3 s eat clip was over; the tolerance takes up the frame
    // steps.
    EXPECT_NEAR(spawner->timeLeft, 8.0f - 0.6f, 0.2f);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_b6103842::test
