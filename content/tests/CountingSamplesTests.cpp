// The counting samples, each opened from the packed content folder and played by its own
// fixture through the app's player to exactly one finish, as `velmora --game ID --input` does;
// each leaves a screenshot of its last frame.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/Balloons.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Cli::test {
namespace {

class CountingSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

// The balloons' counter beside its numeral: how many of its twenty places (ten a row, 44 apart
// from x 150, rows 80 apart from y 40 in its 600 x 160 picture) hold a balloon, each checked
// against the clear right end of the picture on the same row.
int TallyBalloons(const engine::Texture2D& frame, engine::RectInt r)
{
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        const int ax = 150 + (i % 10) * 44, ay = 40 + (i / 10) * 80 - 8;
        const int x = r.x + ax * r.width / 600, y = r.y + ay * r.height / 160;
        const auto at = frame.GetPixel(x, y), sky = frame.GetPixel(r.x + r.width * 596 / 600, y);
        if (std::abs(at.r - sky.r) + std::abs(at.g - sky.g) + std::abs(at.b - sky.b) > 0.3f) ++shown;
    }
    return shown;
}

// The three-task counting's market stall: the fruit lies on a checked cloth on the counter
// between two flower pots, and the woven basket waits below for the fruit once counted.
void ExpectTheStall()
{
    const auto& frame = *engine::RenderTexture::ScreenBuffer();
    for (const char* name : {"Cloth", "Flap", "Pot", "Leaves", "Bloom", "BasketBack", "Basket"})
        EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
    const auto flap = engine::testing::ScreenRectOf(engine::SceneObject::Find("Flap"), false);
    const auto basket = engine::testing::ScreenRectOf(engine::SceneObject::Find("Basket"), false);
    ASSERT_TRUE(flap && basket);
    const int red = PixelsNear(frame, *flap, {0xE5, 0x73, 0x73, 255}), white = PixelsNear(frame, *flap, {255, 255, 255, 255});
    EXPECT_GT(red * 4, flap->width * flap->height) << "the cloth's red checks";
    EXPECT_GT(white * 4, flap->width * flap->height) << "the cloth's white checks";
    const int wicker = PixelsNear(frame, *basket, {0xC5, 0x8B, 0x4A, 255}) + PixelsNear(frame, *basket, {0xE0, 0xAE, 0x6E, 255});
    EXPECT_GT(wicker * 3, basket->width * basket->height) << "the basket's woven front";
}

// The thirteen apples to count, each hanging on one of the two branches (the branch runs
// through it, the apple within the branch's length) and none lying over the basket.
void ExpectApplesOnTheBranches()
{
    const auto basket = engine::testing::ScreenRectOf(engine::SceneObject::Find("Basket"), false);
    ASSERT_TRUE(basket);
    std::vector<engine::RectInt> branches;
    for (const char* name : {"Shelf", "LowerBranch"}) {
        const auto branch = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
        ASSERT_TRUE(branch) << name;
        branches.push_back(*branch);
    }
    for (int i = 0; i < 13; ++i) {
        const std::string name = "Fruit" + std::to_string(i);
        const auto apple = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
        ASSERT_TRUE(apple) << name;
        const bool hangs = std::any_of(branches.begin(), branches.end(), [&](const engine::RectInt& branch) {
            const int middle = branch.y + branch.height / 2;
            return apple->x >= branch.x && apple->x + apple->width <= branch.x + branch.width && apple->y < middle &&
                   apple->y + apple->height > middle;
        });
        EXPECT_TRUE(hangs) << name << " hangs on a branch";
        EXPECT_FALSE(engine::testing::Overlap(*apple, *basket)) << name << " lies over the basket";
    }
}

// Whether every fruit of task `task` (Fruit<task>_0...) now lies in the shown basket.
bool TaskFruitInTheBasket(int task)
{
    const auto basket = engine::testing::ScreenRectOf(engine::SceneObject::Find("Basket"), false);
    if (!basket) return false;
    int fruit = 0;
    for (int i = 0; i < task; ++i) {
        auto* object = engine::SceneObject::Find("Fruit" + std::to_string(task) + "_" + std::to_string(i));
        const auto r = object && object->ActiveInHierarchy() ? engine::testing::ScreenRectOf(object, false) : std::nullopt;
        if (!r) return false;
        const int cx = r->x + r->width / 2, cy = r->y + r->height / 2;
        fruit += cx > basket->x && cx < basket->x + basket->width && cy > basket->y && cy < basket->y + basket->height;
    }
    return fruit == task;
}

// What each sample has the child count.
std::string Counted(const std::string& id)
{
    if (id == "counting_balloons") return "Balloon0";
    if (id == "counting_jungle") return "Bird0";
    if (id == "counting_tap_to_count") return "Apple0";
    if (id == "counting_drag_number_tasks") return "Fruit1_0";
    return "Fruit0";
}

TEST_P(CountingSampleTest, ItsFixturePlaysItToOneFinish)
{
    // A frame mid-play: what the child counts, on the screen.
    const bool stall = std::string(GetParam()) == "counting_drag_number_tasks";
    std::function<void()> then;
    if (stall) then = ExpectTheStall;
    if (std::string(GetParam()) == "counting_drag_number_13") then = ExpectApplesOnTheBranches;
    const MidPlayShot shot{std::string(GetParam()) + ".png", Counted(GetParam()), then};
    // Each task's counted fruit jumps into the basket.
    bool landed[4] = {false, false, false, false};
    // The balloons' pump lever stays on the screen however far it is pressed.
    const bool balloons = std::string(GetParam()) == "counting_balloons";
    int leverFrames = 0, leverOff = -1;
    bool tallied = false;
    PlayFixture(GetParam(), false, &shot, 2400, [&] {
        for (int task = 1; stall && task <= 3; ++task) {
            if (landed[task] || !TaskFruitInTheBasket(task)) continue;
            landed[task] = true;
            // The three strawberries, counted, in the basket.
            if (task == 3) {
                EXPECT_TRUE(engine::testing::Shows(Shoot("counting_drag_number_tasks-basket.png"), "Fruit3_2"));
                // They lie in the basket below the cloth's scallops, not over them.
                const auto flap = engine::testing::ScreenRectOf(engine::SceneObject::Find("Flap"), false);
                ASSERT_TRUE(flap);
                for (int i = 0; i < 3; ++i) {
                    const std::string name = "Fruit3_" + std::to_string(i);
                    const auto fruit = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
                    ASSERT_TRUE(fruit) << name;
                    EXPECT_LE(fruit->y + fruit->height, flap->y) << name << " rises over the cloth's scallops";
                }
                // The basket stood 60 px higher, its strawberries over the scallops: the pieces check tells it.
                std::vector<engine::Transform*> moved;
                engine::Transform* basket = engine::SceneObject::Find("Basket")->GetTransform();
                moved.push_back(basket);
                moved.push_back(engine::SceneObject::Find("BasketBack")->GetTransform());
                for (int i = 0; i < 3; ++i)
                    if (auto* t = engine::SceneObject::Find("Fruit3_" + std::to_string(i))->GetTransform(); !t->IsChildOf(basket))
                        moved.push_back(t);
                std::vector<engine::Vector3> at;
                for (auto* t : moved) at.push_back(t->Position());
                basket->SetLocalPosition(basket->LocalPosition() + engine::Vector3{0, 60, 0});
                const engine::Vector3 up = basket->Position() - at[0];
                basket->SetPosition(at[0]);
                ExpectToldWhenPutBack(
                    [&](bool back) {
                        for (size_t k = 0; k < moved.size(); ++k) moved[k]->SetPosition(back ? at[k] + up : at[k]);
                    },
                    "the basket", "of Textures/flap.art.json");
            }
        }
        // Six pumped: the counter says 6 and shows the six balloons that flew off beside it.
        auto* counter = balloons ? engine::SceneObject::FindObjectOfType<GameContents::TaskelCompany_counting_97ac2683::BaloonController>() : nullptr;
        auto* six = engine::SceneObject::Find("Numeral6");
        if (!tallied && counter && counter->progress == 6 && six && six->GetComponent<engine::Image>()->Color().a >= 1.0f &&
            engine::SceneObject::Find("Numeral5")->GetComponent<engine::Image>()->Color().a <= 0.0f) {
            tallied = true;
            const auto& screen = Shoot("counting_balloons-six.png");
            const auto r = engine::testing::ScreenRectOf(six);
            ASSERT_TRUE(r);
            EXPECT_TRUE(engine::testing::Shows(screen, six));
            const auto picture = engine::testing::LoadPicture(engine::testing::BinaryDir() / "screenshots" / "counting_balloons-six.png");
            ASSERT_TRUE(picture);
            EXPECT_EQ(TallyBalloons(*picture, *r), 6) << "the counter shows as many balloons as it says";
        }
        auto* lever = balloons ? engine::SceneObject::Find("Lever") : nullptr;
        const auto rect = lever ? engine::testing::ScreenRectOf(lever, false) : std::nullopt;
        if (!rect) return;
        ++leverFrames;
        const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        if (leverOff < 0 && !engine::testing::Inside(*rect, view)) leverOff = engine::Time::FrameCount();
    });
    for (int task = 1; stall && task <= 3; ++task) {
        EXPECT_TRUE(landed[task]) << "the fruit of task " << task << " is in the basket";
    }
    if (balloons) {
        EXPECT_TRUE(tallied);
        EXPECT_GT(leverFrames, 0);
        EXPECT_EQ(leverOff, -1) << "the lever left the screen at frame " << leverOff;
    }
    ExpectNoSecondFinish();
}

INSTANTIATE_TEST_SUITE_P(Samples, CountingSampleTest, ::testing::Values("counting_drag_number", "counting_drag_number_13", "counting_drag_number_tasks",
                                                             "counting_tap_to_count",
                                                             "counting_balloons", "counting_jungle"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
