// The plain-card module's panel helper: it fits its panel to the screen's safe area, except on
// the edges switched off.
#include "GameContents/games/sort_by_silhouette/ZentrimCompany_sort_by_silhouette_fd4a474b/Register.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_sort_by_silhouette_fd4a474b::test {
namespace {

// The resolution of 1000 by 800 is what the expected anchors are worked out from. Register runs
// for each test, so the helper can be created by its registered name.
class SafeAreaTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Register(engine->GetRegistry());
        engine::Screen::SetResolution(1000, 800);
    }
    void TearDown() override
    {
        // The safe area is set on Screen itself, not on an object of the test, so it is put back
        // to the full screen for whatever runs next.
        engine::Screen::SetSafeArea({0, 0, 1000, 800});
        EngineTest::TearDown();
    }
};

TEST_F(SafeAreaTest, ThePanelFitsTheSafeAreaBarTheEdgesSwitchedOff)
{
    struct Case {
        bool left, right, top, bottom;
        engine::Vector2 min, max;
    };
    // With the safe area set below, left is 50/1000 = 0.05, bottom 20/800 = 0.025, right
    // (50+850)/1000 = 0.9 and top (20+760)/800 = 0.975. An ignored edge goes to 0 or 1 instead.
    const Case cases[] = {
        {false, false, false, false, {0.05f, 0.025f}, {0.9f, 0.975f}},
        {true, false, true, false, {0, 0.025f}, {0.9f, 1}},
        {false, true, false, true, {0.05f, 0}, {1, 0.975f}},
    };
    // A notch on the left, rounded corners at the top and bottom, a wider edge on the right.
    engine::Screen::SetSafeArea({50, 20, 850, 760});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + std::to_string(c.right) + std::to_string(c.top) + std::to_string(c.bottom));
        auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvas->GetTransform());
        // The panel stays inactive until the four switches are set, so the helper first runs with
        // the case's values and not with its defaults.
        panel->SetActive(false);
        auto* helper = dynamic_cast<engine::SafeAreaFitter*>(
            engine->GetRegistry().CreateComponent(kTypePrefix + ".SafeAreaCanvasHelper", *panel));
        ASSERT_NE(helper, nullptr) << "the module's helper fits its panel";
        helper->SetIgnoreLeft(c.left);
        helper->SetIgnoreRight(c.right);
        helper->SetIgnoreTop(c.top);
        helper->SetIgnoreBottom(c.bottom);
        panel->SetActive(true);
        Step();
        auto* rect = static_cast<engine::RectTransform*>(panel->GetTransform());
        EXPECT_NEAR(rect->AnchorMin().x, c.min.x, 1e-4f);
        EXPECT_NEAR(rect->AnchorMin().y, c.min.y, 1e-4f);
        EXPECT_NEAR(rect->AnchorMax().x, c.max.x, 1e-4f);
        EXPECT_NEAR(rect->AnchorMax().y, c.max.y, 1e-4f);
        // The panel is the canvas's child and goes with it, so the next case starts from fresh
        // objects.
        engine::SceneObject::DestroyImmediate(canvas);
    }
}

} // namespace
} // namespace GameContents::ZentrimCompany_sort_by_silhouette_fd4a474b::test
