// The bee toys, each played by its own fixture until the back button: under the in-game canvas (up
// to its back press, with a shot mid-play whose objects are asserted where they stand) and down the
// menu road, where the back button leaves it once and nothing finishes.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless20.h"
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless5.h"
#include "GameContents/kits/lantorix_kit/Bees.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <cmath>
#include <filesystem>
#include <functional>

namespace Velmora::Cli::test {
namespace {

// Plays three toys from their input fixtures and checks each in two ways. One test of each pair
// runs PlayAlone, which steps the launcher until it reports a status and hands every frame before
// that to a lambda. The lambda returns early until the scene reaches the wanted moment, then sets
// `shot`, takes one screenshot and asserts on the objects there. Afterwards the test body looks
// the objects up again in the scene, which is still open, and checks how the play ended. The other
// test of the pair hands the toy's id to the shared menu road helper.
class BeeToysSampleTest : public SampleFixtureTest {
protected:
    // The endless fixture up to its back press, by itself; `each` runs after every frame.
    void PlayAlone(const std::string& id, int maxFrames, const std::function<void()>& each)
    {
        namespace fs = std::filesystem;
        // The whole parent folder is deleted at the end, so this path has to lie in a folder of
        // its own.
        const fs::path fixture = FixtureWithoutBack(id);
        StartFixture(id, fixture);
        // A fatal assertion inside a helper returns only from that helper, so the failure is
        // checked here before the launcher is used. The tests repeat this check after PlayAlone
        // for the same reason.
        if (HasFatalFailure()) return;
        std::optional<int> status;
        // Only steps that StepCounted reports as counted use up the budget, so the loop may turn
        // more than maxFrames times.
        for (int counted = 0; counted < maxFrames && !status;) {
            if (StepCounted()) ++counted;
            status = launcher->ExitStatus();
            // The step that brings the exit status gets no callback, so a state first reached
            // there is not seen by the lambda.
            if (!status) each();
        }
        // An empty status also differs from 0, so running out of frames fails here just as a
        // non-zero exit does.
        EXPECT_EQ(status, 0) << launcher->Player()->Failure();
        EXPECT_TRUE(FinishFrames().empty()) << "the toy never finishes";
        std::error_code ec;
        fs::remove_all(fixture.parent_path(), ec);
    }
};

TEST_F(BeeToysSampleTest, TheFlowersCatchFixtureSteersTheBeeUnderTheFallingFlowersAndTheHandRidesOne)
{
    using GameContents::LantorixKit::EndlessFlowerSpawner;
    using GameContents::LantorixKit::PointingHand;
    bool shot = false;
    PlayAlone("tap_flowers_catch", 3000, [&] {
        auto* spawner = engine::SceneObject::FindObjectOfType<EndlessFlowerSpawner>();
        if (shot || !spawner || spawner->Catches() < 2) return;
        auto* hand = spawner->helper7.Get();
        auto* ridden = spawner->trHelper.Get();
        if (!hand || !hand->isShow || !ridden) return;
        auto* picture = engine::SceneObject::Find("HandPicture");
        auto* graphic = hand->_helpRigVisual.Get();
        // The hand fades in, so the shot waits until its alpha is at least 0.9.
        if (!graphic || graphic->Color().a < 0.9f) return;
        auto rect = engine::testing::ScreenRectOf(ridden->GetSceneObject());
        // The flower must lie wholly between the bottom and top of the screen; one still partly
        // above the top edge waits for a later frame.
        if (!rect || rect->y < 0 || rect->y + rect->height > engine::Screen::Height()) return;
        // Set before the assertions, so a failing check is reported once and not again on each
        // later frame.
        shot = true;
        const auto& screen = Shoot("tap_flowers_catch-hand-on-flower.png");
        EXPECT_TRUE(engine::testing::Shows(screen, "Bee"));
        EXPECT_TRUE(engine::testing::Shows(screen, ridden->GetSceneObject())) << "the flower the hand rides";
        EXPECT_TRUE(engine::testing::Shows(screen, picture)) << "the hand, faded in";
        EXPECT_FALSE(engine::testing::Shows(screen, "ProgressBar")) << "no bar in the endless toy";
        const auto handAt = hand->GetTransform()->Position(), flowerAt = ridden->Position();
        EXPECT_NEAR(handAt.x, flowerAt.x, 0.5f);
        EXPECT_NEAR(handAt.y, flowerAt.y, 6.0f) << "the hand follows its flower down (a frame behind at most)";
        auto* flowers = spawner->flowersParent.Get();
        // A fatal failure here leaves only the lambda and the play goes on; the check after
        // PlayAlone then ends the test.
        ASSERT_GE(flowers->ChildCount(), 2);
    });
    if (HasFatalFailure()) return;
    // Fails when no frame met all the conditions at once; without it the assertions in the lambda
    // could be skipped unnoticed.
    EXPECT_TRUE(shot);
    auto* spawner = engine::SceneObject::FindObjectOfType<EndlessFlowerSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->canSpawn) << "flowers keep falling";
    EXPECT_GE(spawner->Catches(), 2);
    EXPECT_TRUE(spawner->Listening()) << "the repetition press is heard";
    EXPECT_FALSE(log->Contains("[FlowerSpawner]")) << "the scene's lists are whole";
}

TEST_F(BeeToysSampleTest, TheFlowersCatchFixtureLeavesByTheBackButtonDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("tap_flowers_catch", 6000);
}

TEST_F(BeeToysSampleTest, TheChameleonFixtureTapsEachBeeInTurnAndTheChameleonTakesItsColour)
{
    namespace Endless5 = GameContents::QuenCompany_tap_86df2bc6::Endless5;
    bool shot = false;
    PlayAlone("tap_chameleon", 3000, [&] {
        auto* drop = engine::SceneObject::FindObjectOfType<Endless5::FlyDropIn>();
        if (shot || !drop || !drop->Entered()) return;
        // Bees are sorted by isQuicked: those set go to `away`, the rest to `home`.
        std::vector<Endless5::BeeAnimation*> away, home;
        for (auto& b : drop->bees) {
            auto* bee = b->GetComponent<Endless5::BeeAnimation>();
            (bee->isQuicked ? away : home).push_back(bee);
        }
        // Shot while one bee flies off, well above its slot, and the others hover in theirs.
        if (away.size() != 1) return;
        // Bee indices count from 1 and slots from 0, so the bee with index 1 belongs to slot[0].
        // An index of 0 would wrap to a huge subscript.
        const auto slot = drop->slot[std::size_t(away[0]->index - 1)]->Position();
        // With a slot at y 400, the shot waits until the bee is at 550 or higher.
        if (away[0]->GetTransform()->Position().y < slot.y + 150) return;
        shot = true;
        const auto& screen = Shoot("tap_chameleon-bee-eaten.png");
        EXPECT_TRUE(engine::testing::Shows(screen, "Chameleon"));
        for (auto* bee : home) {
            EXPECT_TRUE(engine::testing::Shows(screen, bee->GetSceneObject())) << "a hovering bee";
            const auto at = drop->slot[std::size_t(bee->index - 1)]->Position();
            EXPECT_NEAR(bee->GetTransform()->Position().x, at.x, 1.0f);
            EXPECT_NEAR(bee->GetTransform()->Position().y, at.y, 1.0f) << "in its slot";
            EXPECT_TRUE(bee->Tappable());
        }
        EXPECT_FALSE(away[0]->Tappable()) << "the eaten bee takes no tap until it is back";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* chameleon = engine::SceneObject::FindObjectOfType<Endless5::Chameleon>();
    ASSERT_NE(chameleon, nullptr);
    // The colour is read from animation track 3. The entry is asserted before use because a track
    // with nothing playing has none.
    auto entry = chameleon->chameleon->GetAnimationState()->GetCurrent(3);
    ASSERT_TRUE(entry && entry->Animation());
    EXPECT_EQ(entry->Animation()->Name(), chameleon->chamColours[std::size_t(chameleon->_index)])
        << "the chameleon wears the colour last named";
    for (const char* tag : {"[FlyDropIn]", "[Chameleon]", "[MenuManager]"})
        EXPECT_FALSE(log->Contains(tag)) << tag << ": the scene's lists are whole";
}

TEST_F(BeeToysSampleTest, TheChameleonFixtureLeavesByTheBackButtonDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("tap_chameleon", 6000);
}

TEST_F(BeeToysSampleTest, TheBeeFlowersFixtureDrawsTheBeeToTheTappedFlowersAndAlongTheDrag)
{
    bool shot = false;
    PlayAlone("tap_bee_flowers", 3000, [&] {
        auto* bee = engine::SceneObject::Find("RigVisual (bee)");
        // Flower1 and Flower3 being gone marks how far the script has come.
        if (shot || !bee || engine::SceneObject::Find("Flower1") || engine::SceneObject::Find("Flower3")) return;
        const auto at = bee->GetTransform()->Position();
        // Both axes allow 1 unit: x 1249.5 passes, 1251.5 waits for a later frame.
        if (std::abs(at.x - 1250) > 1 || std::abs(at.y - 380) > 1) return;
        // Shot once the bee has reached the second flower tapped; both tapped flowers are gone.
        shot = true;
        const auto& screen = Shoot("tap_bee_flowers-bee-at-flower.png");
        EXPECT_TRUE(engine::testing::Shows(screen, bee));
        for (const char* name : {"Flower2", "Flower4"}) EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_NE(engine::SceneObject::Find("Flower2"), nullptr) << "the untapped flower stays";
    // Flower4 was still on screen in the shot, so it must have gone between that frame and the end
    // of the play.
    EXPECT_EQ(engine::SceneObject::Find("Flower4"), nullptr);
    auto* bee = engine::SceneObject::Find("RigVisual (bee)");
    ASSERT_NE(bee, nullptr);
    EXPECT_NEAR(bee->GetTransform()->Position().x, 1550, 1) << "flown to the last flower";
    EXPECT_NEAR(bee->GetTransform()->Position().y, 760, 1);
    EXPECT_FALSE(log->Contains("[Flower]"));
}

TEST_F(BeeToysSampleTest, TheBeeFlowersFixtureLeavesByTheBackButtonDownTheMenuRoad)
{
    LeaveByBackDownTheMenuRoad("tap_bee_flowers", 6000);
}

} // namespace
} // namespace Velmora::Cli::test
