// The authoring helper that lays out the field's cells and the bar's slots.
#include "GameContents/games/tap/OblasterCompany_tap_TapType1/SceneSetter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace GameContents::OblasterCompany_tap_TapType1::test {
namespace {

class SceneSetterTest : public engine::test::EngineTest {
protected:
    static std::shared_ptr<engine::Sprite> Picture(int w, int h)
    {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h), engine::Rect(0, 0, float(w), float(h)));
    }
    // The parent's sprite is ten times as wide as a child's, which gives the bar its 1000; for
    // "Back" that width plays no part, since FillField reads the first child.
    static engine::SceneObject* WithChildren(const std::string& name, int children, int w, int h)
    {
        auto* parent = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        parent->AddComponent<engine::Image>()->SetSprite(Picture(w * 10, h));
        for (int i = 0; i < children; ++i) {
            auto* child = engine::SceneObject::CreateWith<engine::RectTransform>("C" + std::to_string(i), parent->GetTransform());
            child->AddComponent<engine::Image>()->SetSprite(Picture(w, h));
        }
        return parent;
    }
};

// Both layouts find their parents by name, so the setter sits on an object of its own and is given
// no reference to either of them.
TEST_F(SceneSetterTest, TheFieldsCellsAndTheBarsSlotsAreLaidOutFromTheirSprites)
{
    auto* back = WithChildren("Back", 24, 190, 180);
    auto* bar = WithChildren("ProgressBar", 10, 100, 100); // bar sprite 1000 wide
    auto* setter = engine::SceneObject::Create("Setter")->AddComponent<SceneSetter>();
    // The slot width comes from this sprite, not from the 100-wide children: with 100 the gap
    // would be negative and the expected positions would differ.
    setter->_shadowBg = Picture(80, 80);
    setter->FillField();
    EXPECT_EQ(back->GetTransform()->GetChild(0)->Position(), engine::Vector3(220, 180, 0));
    EXPECT_EQ(back->GetTransform()->GetChild(7)->Position(), engine::Vector3(196 + 220, 186 + 180, 0)) << "row 1, column 1";
    // Index 23 is row 3, column 5, which gives (1200, 738).
    EXPECT_EQ(back->GetTransform()->GetChild(23)->Position(), engine::Vector3(196 * 5 + 220, 186 * 3 + 180, 0));
    setter->FillBar();
    EXPECT_TRUE(log->Contains("Scene has filled"));
    // gap = (1000 - 120 - 800) / 9
    const float gap = 80.0f / 9.0f;
    EXPECT_NEAR(bar->GetTransform()->GetChild(0)->LocalPosition().x, 60 - 500 + 40, 1e-3f);
    // The outer slots mirror each other about the bar's centre, at -400 and 400.
    EXPECT_NEAR(bar->GetTransform()->GetChild(9)->LocalPosition().x, (gap + 80) * 9 + 60 - 500 + 40, 1e-3f);
    // The line is logged once per slot, and %g prints six significant digits, hence 8.88889.
    EXPECT_EQ(log->Count("gap 8.88889   p 80  w1000"), 10);
}

} // namespace
} // namespace GameContents::OblasterCompany_tap_TapType1::test
