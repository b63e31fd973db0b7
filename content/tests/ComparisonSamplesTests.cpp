// The scales sample, played by its own fixture to one finish: under the in-game canvas, with shots
// of the first round counted, of the beam leaning under a weight too heavy, of the second round's
// four stars and of the third round's three balls, each counted thing seen resting on the pan,
// apart from the others, the label and the rope; and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/GameController.h"
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/PaintedPart.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <cmath>
#include <string>
#include <vector>
#include <utility>

namespace Velmora::Cli::test {
namespace {

using Scales = GameContents::ZentrimCompany_comparison_fb2d63c4::GameController;

class ComparisonSampleTest : public SampleFixtureTest {
protected:
    static float Beam(const Scales* game)
    {
        const float z = game->_handle->GetTransform()->EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static bool Shot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        return engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file);
    }
    // Every thing counted this round is drawn whole to be counted: seen, resting on the left box's
    // pan, clear of the round's label and of every other counted thing.
    static void ExpectEachCountedSeen(const engine::RenderTexture& screen, const Scales* game, const std::string& thing,
                                      int count)
    {
        auto box = engine::testing::ScreenRectOf(game->_leftBox.Get(), false);
        auto label = engine::testing::ScreenRectOf(game->_boxStickers[size_t(game->_round)].Get());
        ASSERT_TRUE(box && label);
        // What the pan and the rope it hangs from paint, on the screen.
        const auto painted = [](const engine::SceneObject* object, bool inside) {
            const engine::Rect r = GameContents::ZentrimCompany_comparison_fb2d63c4::PaintedRect(object, inside);
            const engine::Vector3 p0 = engine::Camera::Main()->WorldToScreenPoint({r.x, r.y, 0});
            const engine::Vector3 p1 = engine::Camera::Main()->WorldToScreenPoint({r.XMax(), r.YMax(), 0});
            return engine::RectInt{int(std::lround(p0.x)), int(std::lround(p0.y)), int(std::lround(p1.x - p0.x)), int(std::lround(p1.y - p0.y))};
        };
        const engine::RectInt pan = painted(game->_leftBox.Get(), true);
        const engine::Transform* hanger = game->_handle->GetTransform()->Find("left");
        ASSERT_TRUE(hanger);
        const engine::RectInt rope = painted(hanger->GetSceneObject(), false);
        std::vector<engine::RectInt> things;
        for (auto& item : game->_garbageCollectorForItems) {
            if (!item || item->Name() != thing + "(Clone)") continue;
            SCOPED_TRACE(thing + " " + std::to_string(things.size()));
            EXPECT_TRUE(engine::testing::Shows(screen, item.Get()));
            auto rect = engine::testing::ScreenRectOf(item.Get());
            ASSERT_TRUE(rect);
            EXPECT_FALSE(engine::testing::Overlap(*rect, *label)) << "clear of the label";
            EXPECT_GE(rect->x, box->x) << "in the box";
            EXPECT_LE(rect->x + rect->width, box->x + box->width) << "in the box";
            // On the pan the box paints, inside its rim: not in the clear part of its picture
            // above it, where the rope comes down.
            EXPECT_TRUE(rect->x >= pan.x - 2 && rect->x + rect->width <= pan.x + pan.width + 2 && rect->y >= pan.y - 2 &&
                        rect->y + rect->height <= pan.y + pan.height + 2)
                << engine::testing::RectText(*rect) << " lies on the pan at " << engine::testing::RectText(pan);
            EXPECT_LE(rect->y, pan.y + pan.height / 4) << "resting on the pan's floor";
            EXPECT_FALSE(engine::testing::Overlap(*rect, rope)) << "clear of the rope at " << engine::testing::RectText(rope);
            for (size_t j = 0; j < things.size(); ++j)
                EXPECT_FALSE(engine::testing::Overlap(*rect, things[j])) << "apart from " << thing << " " << j;
            things.push_back(*rect);
        }
        EXPECT_EQ(int(things.size()), count);
    }
    // The pans hang from the beam's ends: both drawn, each under its end's rod, and the pan on the
    // heavier side (`lowSide`) drawn lower than the other by the beam's lean.
    static void ExpectPansHang(const engine::RenderTexture& screen, const char* lowSide)
    {
        const char* highSide = std::string(lowSide) == "RightBox" ? "LeftBox" : "RightBox";
        for (const char* box : {"LeftBox", "RightBox"}) EXPECT_TRUE(engine::testing::Shows(screen, box)) << box;
        for (auto [rod, box] : {std::pair{"left", "LeftBox"}, std::pair{"right", "RightBox"}}) {
            auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(rod));
            auto b = engine::testing::ScreenRectOf(engine::SceneObject::Find(box));
            ASSERT_TRUE(r && b) << box;
            EXPECT_TRUE(engine::testing::Overlap(*r, *b)) << box << " hangs from its rod";
            const int rodMiddle = r->x + r->width / 2;
            EXPECT_TRUE(rodMiddle > b->x && rodMiddle < b->x + b->width) << box << " is under its rod";
        }
        auto low = engine::testing::ScreenRectOf(engine::SceneObject::Find(lowSide));
        auto high = engine::testing::ScreenRectOf(engine::SceneObject::Find(highSide));
        ASSERT_TRUE(low && high);
        // Screen rows count from the bottom; the lean moves each end by about a quarter of a pan.
        EXPECT_LT(low->y + low->height / 2, high->y + high->height / 2 - low->height / 4) << lowSide << " hangs lower";
    }
};

TEST_F(ComparisonSampleTest, ItsFixtureBalancesThreeRoundsToOneFinish)
{
    const std::string id = "comparison_fb2d63c4";
    bool counted = false, leaning = false;
    int still = 0, heavy = 0;
    bool stars = false, balls = false;
    int starsStill = 0, ballsStill = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Scales>();
        if (!game || !game->_eventSystem) return;
        // The second round's four stars, counted and waiting for the weights.
        if (!stars && game->_round == 1 && game->_eventSystem->ActiveSelf() && game->_onScale.empty() && ++starsStill >= 30) {
            stars = true;
            ASSERT_TRUE(Shot("comparison_fb2d63c4-stars.png"));
            ExpectEachCountedSeen(*engine::RenderTexture::ScreenBuffer(), game, "star", 4);
        }
        // The third round's three balls, the middle one under the rope's end.
        if (!balls && game->_round == 2 && game->_eventSystem->ActiveSelf() && game->_onScale.empty() && ++ballsStill >= 30) {
            balls = true;
            ASSERT_TRUE(Shot("comparison_fb2d63c4-balls.png"));
            ExpectEachCountedSeen(*engine::RenderTexture::ScreenBuffer(), game, "ball", 3);
        }
        if (game->_round != 0) return;
        if (!counted && game->_eventSystem->ActiveSelf() && game->_onScale.empty() && ++still >= 75) {
            counted = true;
            ASSERT_TRUE(Shot("comparison_fb2d63c4-counted.png"));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            // Five weights on the shelf below the boxes, the two apples in the left box, "2" over it.
            const int middle = engine::Screen::Height() / 2;
            for (auto& weight : game->_weights) {
                SCOPED_TRACE(weight->Name());
                EXPECT_TRUE(engine::testing::Shows(screen, weight.Get()));
                auto rect = engine::testing::ScreenRectOf(weight.Get());
                ASSERT_TRUE(rect);
                EXPECT_LT(rect->y + rect->height, middle);
            }
            // The balance's foot reached down among the waiting weights, the middle one hiding it.
            if (auto* pole = engine::SceneObject::Find("Pole")) {
                auto* drawn = pole->GetComponent<engine::SpriteRenderer>();
                const engine::Vector3 at = pole->GetTransform()->LocalPosition();
                const engine::Vector2 size = drawn->Size();
                ExpectToldWhenPutBack(
                    [&](bool back) {
                        pole->GetTransform()->SetLocalPosition(back ? engine::Vector3{0, -1.2f, 2} : at);
                        drawn->SetSize(back ? engine::Vector2{2.0f, 5.6f} : size);
                    },
                    "the balance's pole", "of Textures/pole.art.json");
            }
            EXPECT_EQ(game->_leftNum->Name(), "2");
            ASSERT_EQ(game->_garbageCollectorForLeft.size(), 1u);
            EXPECT_TRUE(engine::testing::Shows(screen, game->_garbageCollectorForLeft[0].Get())) << "the left number";
            EXPECT_TRUE(engine::testing::Shows(screen, game->_handle.Get())) << "the beam";
            ExpectPansHang(screen, "LeftBox");
            EXPECT_NEAR(Beam(game), 15.0f, 0.5f) << "leaning to the counted side";
            ExpectEachCountedSeen(screen, game, "apple", 2);
        }
        if (counted && !leaning && game->RightSum() == 3 && ++heavy >= 45) {
            leaning = true;
            ASSERT_TRUE(Shot("comparison_fb2d63c4-leaning.png"));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            EXPECT_NEAR(Beam(game), -15.0f, 0.5f) << "the right side is heavier";
            ASSERT_EQ(game->_garbageCollectorForRight.size(), 1u);
            EXPECT_EQ(game->_garbageCollectorForRight[0]->Name(), "3(Clone)");
            EXPECT_TRUE(engine::testing::Shows(screen, game->_garbageCollectorForRight[0].Get())) << "the right number";
            EXPECT_TRUE(engine::testing::Shows(screen, game->_onScale[0].Get())) << "the weight in the box";
            ExpectPansHang(screen, "RightBox");
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(counted);
    EXPECT_TRUE(leaning);
    EXPECT_TRUE(stars);
    EXPECT_TRUE(balls);
    EXPECT_TRUE(log->Contains("The End!"));
    EXPECT_FALSE(log->Contains("not found!"));
    EXPECT_FALSE(log->Contains("is no number"));
    ExpectNoSecondFinish();
}

TEST_F(ComparisonSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("comparison_fb2d63c4", 12000); }

} // namespace
} // namespace Velmora::Cli::test
