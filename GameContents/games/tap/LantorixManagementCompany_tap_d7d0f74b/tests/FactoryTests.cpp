// The factory's machines and actors in the frame loop: the upper-tier data switch, a press while a
// machine works, the straw's fruit, an actor's list of animations, the mover and short scene lists.
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Register.h"
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Scenario.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b::test {
namespace {

// The two skins hold nothing and the slot names no attachment of its own, so the straw's picture
// can only come from the default skin, and only once some code puts it there. "work" lasts 1
// second, "a" and "b" half a second each; the step lengths in the tests are chosen around these
// times.
const char* kMachine = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "slots": [{"name": "straw0", "bone": "root"}],
  "skins": [{"name": "default", "attachments": {"straw0": {"straw0": {"width": 10, "height": 10}}}},
            {"name": "s0", "attachments": {}}, {"name": "s1", "attachments": {}}],
  "animations": {"work": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1}]}}},
                 "a": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 1}]}}},
                 "b": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 1}]}}}}})";

class FactoryTest : public LantorixKit::test::ModuleTest {
protected:
    FactoryTest() : ModuleTest(&Register) {}

    // Every call builds the same rig; only the name differs, which lets a test tell which of
    // several data sets is in use.
    engine::SkeletonDataPtr Data(const std::string& name) { return engine::SkeletonData::FromJson(kMachine, name); }

    // A machine wired by hand the way a scene would do it, with two forms, two upper-tier sets and
    // two buttons. It starts on "plain", a name found in neither list, so a switch to form or
    // upper-tier data shows up. Init is left to the test, which sets flags such as hasForm first.
    StanokController* Machine(bool straw = false)
    {
        auto* obj = Node("Machine", {0, 0, 0});
        auto* graphic = Node("MachineRig", {0, 0, 0}, obj->GetTransform())->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(Data("plain"));
        graphic->SetStartingAnimation("work");
        graphic->Initialize();
        auto* mover = obj->AddComponent<HorizontalMovement>();
        auto* machine = obj->AddComponent<StanokController>();
        machine->movement = mover;
        machine->_rigVisual = graphic;
        machine->animationSkinNames = {"s0", "s1"};
        // Both buttons point at the one slot the rig has, so the straw test may press either.
        machine->slotNames = {"straw0", "straw0"};
        machine->isStraw = straw;
        machine->topAnimData = {Data("top0"), Data("top1")};
        machine->animData = {Data("form0"), Data("form1")};
        return machine;
    }

    static std::string DataName(StanokController* m) { return m->_rigVisual->GetSkeletonData()->Name(); }
};

// Releases on buttons that ask for the switch: the first after Init only counts, the second and
// later play the form's upper-tier data; a button without the flag never switches.
TEST_F(FactoryTest, TheUpperTierDataComesOnTheSecondFlaggedRelease)
{
    struct Case {
        std::vector<bool> flagged;
        std::string data;
    };
    // The form is 1 throughout, so a switch must give "top1" and not just any upper-tier set. For
    // {true, true} the first release leaves "form1" and the second brings "top1"; {true, false}
    // stays on "form1" because the second release did not ask.
    for (const Case& c : {Case{{}, "form1"}, Case{{true}, "form1"}, Case{{true, true}, "top1"},
                          Case{{false, false, false}, "form1"}, Case{{true, false}, "form1"},
                          Case{{true, true, true}, "top1"}}) {
        auto* machine = Machine();
        machine->hasForm = true;
        machine->Init({0, 0, 0}, 1);
        EXPECT_EQ(DataName(machine), "form1") << "the form's data on Init";
        for (bool flag : c.flagged) {
            // The request is made before the release it belongs to, and an unflagged release makes
            // none.
            if (flag) machine->ChangeAnimationType(true);
            machine->PlayAnimation(0);
        }
        EXPECT_EQ(DataName(machine), c.data) << c.flagged.size() << " releases";
        // A new visit starts counting again.
        machine->Init({0, 0, 0}, 0);
        // Form 0 follows form 1 here, so the new Init is visible even in the cases that had not
        // switched.
        EXPECT_EQ(DataName(machine), "form0");
        machine->ChangeAnimationType(true);
        EXPECT_EQ(DataName(machine), "form0");
        machine->GetSceneObject()->SetActive(false);
    }
}

// The presses are half a second apart while "work" needs a full second, so the second one falls in
// the middle of the first run.
TEST_F(FactoryTest, APressWhileTheMachineWorksRestartsItAndItEndsOnceWithTheLastButton)
{
    auto* machine = Machine();
    std::vector<int> ended;
    int clicks = 0;
    machine->OnAnimationEnded.Add([&](int id) { ended.push_back(id); });
    machine->OnButtonClicked.Add([&] { ++clicks; });
    machine->Init({0, 0, 0}, 0);
    Step();
    machine->PlayAnimation(0);
    Step(Frames(0.5f));
    machine->PlayAnimation(1);
    // The first run would have ended at 1.0 s and the second ends at 1.5 s; stepping on to 1.7 s
    // passes both moments, so a leftover end of the first run would appear as an extra entry.
    Step(Frames(1.2f));
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(ended, std::vector<int>{1}) << "the first run's end went with its state";
    // The skin follows the last button as well, not only the reported id.
    EXPECT_EQ(machine->_rigVisual->GetSkeleton()->GetSkin()->Name(), "s1");
}

TEST_F(FactoryTest, TheStrawLetsGoOfTheFruitAfterOnePointOneSixSeconds)
{
    auto* machine = Machine(true);
    std::vector<int> fruit;
    machine->OnFruitSelected.Add([&](int id) { fruit.push_back(id); });
    machine->Init({0, 0, 0}, 0);
    Step();
    machine->PlayAnimation(1);
    auto* slot = machine->_rigVisual->GetSkeleton()->FindSlot("straw0");
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->GetAttachment(), nullptr) << "the straw holds the fruit";
    // The two checks close in on the release: nothing at 1.1 s, the fruit reported and the slot
    // empty at 1.2 s.
    Step(Frames(1.1f));
    EXPECT_TRUE(fruit.empty());
    Step(Frames(0.1f));
    EXPECT_EQ(fruit, std::vector<int>{1});
    EXPECT_EQ(slot->GetAttachment(), nullptr);
}

TEST_F(FactoryTest, AnActorPlaysItsListOnceAndAnEmptyListEndsAtOnce)
{
    auto* obj = Node("Oven", {0, 0, 0});
    auto* graphic = Node("OvenRig", {0, 0, 0}, obj->GetTransform())->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(Data("oven"));
    graphic->Initialize();
    auto* actor = obj->AddComponent<AnimationScenario>();
    actor->_animationGraphic = graphic;
    actor->movement = obj->AddComponent<HorizontalMovement>();
    int ends = 0;
    actor->OnAnimationEnded.Add([&] { ++ends; });
    actor->StartAnimations();
    // No frame is stepped before this check, so the end must be raised inside StartAnimations
    // itself.
    EXPECT_EQ(ends, 1) << "nothing to play";

    // The second start reuses the same actor. The test's own listener has to outlive this call,
    // since the count still rises to 2 below.
    actor->Unsubscribe();
    actor->_animationNames = {"a", "b"};
    actor->_audioClips = {nullptr}; // shorter than the list: "b" plays silently
    actor->StartAnimations();
    // At 0.6 s "a" is over and "b" is 0.1 s in. The count stays at 1, because the end belongs to
    // the whole list and not to each animation; at 1.2 s "b" is over too.
    Step(Frames(0.6f));
    EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "b");
    EXPECT_EQ(ends, 1);
    Step(Frames(0.6f));
    EXPECT_EQ(ends, 2);
}

TEST_F(FactoryTest, TheMoverArrivesInItsDurationAndSaysSo)
{
    auto* obj = Node("Mover", {0, 0, 0});
    auto* mover = obj->AddComponent<HorizontalMovement>();
    int arrived = 0;
    mover->OnMoveCompleted.Add([&] { ++arrived; });
    mover->MoveTo({100, 0, 0});
    Step(Frames(0.5f));
    // Half the way after half a second means a duration of one second. The tolerance of 3 units
    // equals 0.03 s of travel at that speed, which leaves room for frame rounding.
    EXPECT_NEAR(obj->GetTransform()->Position().x, 50, 3) << "linear";
    Step(Frames(0.6f));
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(obj->GetTransform()->Position().x, 100, 0.01f);
}


// Short scene lists are logged and never read past: no form brings no cake, and a cover pair
// whose back picture is missing keeps the back cover it had.
TEST_F(FactoryTest, SpawnersWithShortListsLogAndReadNothingPastTheirEnds)
{
    auto* obj = Node("Spawners", {0, 0, 0});
    auto* cakes = obj->AddComponent<CakeSpawner>();
    // With no lists filled in, -1 is the answer for "nothing spawned".
    EXPECT_EQ(cakes->Spawn(), -1);
    EXPECT_TRUE(log->Contains("[CakeSpawner]"));

    auto* cupObj = Node("Cupcake", {0, 0, 0});
    auto* back = Node("Back", {0, 0, 0}, cupObj->GetTransform())->AddComponent<engine::Image>();
    auto* cupcake = cupObj->AddComponent<Cupcake>();
    cupcake->coverBackImage = back;
    auto* cups = obj->AddComponent<CupcakeSpawner>();
    cups->cupcake = cupcake;
    EXPECT_EQ(cups->Spawn(), -1);
    EXPECT_TRUE(log->Contains("[CupcakeSpawner] the scene gives no cover pair"));

    const auto first = std::make_shared<engine::Sprite>();
    // Two fronts against one back: drawing 0 finds a full pair, drawing 1 finds a front without
    // its back.
    cups->frontCovers = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    cups->backCovers = {first};
    back->SetSprite(first);
    // A fixed seed makes the twenty draws the same on each run.
    engine::Random::InitState(7);
    bool sawShort = false;
    for (int i = 0; i < 20; ++i) {
        const int drawn = cups->Spawn();
        ASSERT_TRUE(drawn == 0 || drawn == 1);
        EXPECT_EQ(back->GetSprite(), first) << "the only back picture stays";
        sawShort = sawShort || drawn == 1;
    }
    // Without this check the loop could pass by drawing only 0 and never reaching the missing back
    // cover.
    EXPECT_TRUE(sawShort);
    EXPECT_TRUE(log->Contains("[CupcakeSpawner] no back cover 1"));
}

} // namespace
} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b::test
