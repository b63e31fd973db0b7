// The cauldron's engine in the frame loop on an overlay canvas (world units are screen pixels):
// which slot takes an item, the recipe, and what content without the magic's events, without
// the animation or with too few result templates still gives: a result or a logged gap, the
// items back on the shelf and the engine free again.
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/Entities.h"

#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/tests/CauldronScene.h"

#include "engine/assets/Prefab.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameContents::OblasterCompany_alchemy_4c45ade5::test {
namespace {

using Entities::Engine;
using Entities::Item;

const std::string kMagic = R"("magic": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1.1}]}},
      "events": [{"name": "item_in", "time": 0.3}, {"name": "smoke_out", "time": 0.5}, {"name": "item_out", "time": 0.8}]}, "smoke_out": )" + kScale;

class CauldronEngineTest : public CauldronSceneTest {
protected:
    void TearDown() override
    {
        engineEntity.reset();
        items.clear();
        CauldronSceneTest::TearDown();
    }
    // The engine over the six items, with `templates` result templates named by their index.
    void Make(const std::string& engineAnimations, int templates = 8)
    {
        Animate(engineView, Skeleton(engineAnimations));
        ASSERT_TRUE(engineView->GetComponent<engine::SkeletonGraphic>()->GetSkeletonData());
        std::vector<std::shared_ptr<engine::Prefab>> blueprints;
        for (int k = 0; k < templates; ++k) {
            const std::string name = "Result (" + std::to_string(k) + ")";
            blueprints.push_back(engine::Prefab::Parse(
                R"({"name": ")" + name + R"(", "objects": [{"id": "r", "name": ")" + name + R"(", "transform": {"type": "RectTransform"}}]})"));
        }
        data = std::make_shared<TapKit::MiniGameData>("cauldron", blueprints);
        std::vector<Item*> list;
        for (int i = 0; i < 6; ++i) {
            items.push_back(std::make_unique<Item>(views[size_t(i)], i, nullptr));
            list.push_back(items.back().get());
        }
        engineEntity = std::make_unique<Engine>(engineView, list, data);
        Step();
    }
    // Puts `left` and `right` into their slots (as the controller does on a drop).
    void Pair(int left, int right)
    {
        for (int i : {left, right}) {
            auto* item = items[size_t(i)].get();
            const auto slot = i < 2 ? engineEntity->LeftSlot() : engineEntity->RightSlot();
            item->View()->GetTransform()->SetPosition(slot);
            ASSERT_TRUE(engineEntity->SetItem(item, nullptr)) << i;
        }
    }
    bool Home(int i)
    {
        const auto at = items[size_t(i)]->Position(), home = items[size_t(i)]->StaticPosition();
        return std::hypot(at.x - home.x, at.y - home.y) < 0.5f && !items[size_t(i)]->isComplite;
    }

    std::vector<std::unique_ptr<Item>> items;
    std::unique_ptr<Engine> engineEntity;
    std::shared_ptr<TapKit::MiniGameData> data;
};

TEST_F(CauldronEngineTest, ThePairOfShelfPlacesGivesTheResult)
{
    struct Case {
        int left, right, k;
    };
    for (const Case c : {Case{0, 2, 0}, Case{0, 5, 3}, Case{1, 2, 4}, Case{1, 5, 7}, Case{0, 1, -1}, Case{2, 3, -1}, Case{1, 6, -1}})
        EXPECT_EQ(Engine::ResultOf(c.left, c.right), c.k) << c.left << "+" << c.right;
}

// The slot goes by the item's side of the engine, not by the item: a taken side refuses.
TEST_F(CauldronEngineTest, AnItemGoesIntoTheSlotOnItsSideOfTheEngine)
{
    Make(kMagic);
    views[3]->GetTransform()->SetPosition({450, 560, 0});
    EXPECT_TRUE(engineEntity->SetItem(items[3].get(), nullptr));
    EXPECT_TRUE(engineEntity->HasLeftItem()) << "a right item left of the engine";
    views[0]->GetTransform()->SetPosition({420, 560, 0});
    EXPECT_FALSE(engineEntity->SetItem(items[0].get(), nullptr)) << "the left slot is taken";
    EXPECT_FALSE(engineEntity->IsActing());
    EXPECT_FALSE(engineView->GetTransform()->Find("LeftSlot")) << "the markers are gone";
}

TEST_F(CauldronEngineTest, TheMagicsEventsShowTheResultThenTakeItAway)
{
    Make(kMagic);
    Pair(1, 5);
    EXPECT_TRUE(engineEntity->IsActing());
    EXPECT_EQ(engineView->GetTransform()->GetSiblingIndex(), back->ChildCount() - 1) << "over the shelf";
    ASSERT_TRUE(StepUntil([&] { return engineEntity->Result() != nullptr; }, 60));
    EXPECT_EQ(engineEntity->Result()->Name(), "Result (7)(Clone)");
    EXPECT_EQ(engineEntity->Result()->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_FALSE(engineEntity->HasLeftItem());
    ASSERT_TRUE(StepUntil([&] { return !engineEntity->IsActing(); }, 60));
    EXPECT_EQ(engineEntity->Result(), nullptr);
    Step(20);
    EXPECT_EQ(engineView->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(back->GetChild(2)->GetSceneObject(), shelf);
    EXPECT_TRUE(Home(1) && Home(5));
    EXPECT_EQ(engineEntity->Results(), 1);
}

// Content that does not hold what the engine expects: a logged gap, and the engine never left
// working with the items in its slots.
struct FaultCase {
    const char* what;
    std::string animations;
    int templates;
    bool result;
    const char* logged;
};

class EngineFaultTest : public CauldronEngineTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EngineFaultTest, StillFreesTheEngineAndBringsTheItemsBack)
{
    const auto& c = GetParam();
    Make(c.animations, c.templates);
    Pair(1, 5);
    ASSERT_TRUE(StepUntil([&] { return !engineEntity->IsActing(); }, 120));
    EXPECT_EQ(engineEntity->Results(), c.result ? 1 : 0);
    EXPECT_TRUE(log->Contains(c.logged));
    Step(20);
    EXPECT_TRUE(Home(1) && Home(5)) << "both back on the shelf";
    EXPECT_FALSE(engineEntity->HasLeftItem() || engineEntity->HasRightItem());
    EXPECT_EQ(back->ChildCount(), 3) << "only a result was taken away";
    EXPECT_EQ(back->GetChild(1)->GetSceneObject(), engineView);
    EXPECT_EQ(back->GetChild(2)->GetSceneObject(), shelf);
    // The next pair works as well.
    Pair(0, 2);
    ASSERT_TRUE(StepUntil([&] { return !engineEntity->IsActing(); }, 120));
    EXPECT_EQ(engineEntity->Results(), c.result ? 2 : 1);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Content, EngineFaultTest,
                         ::testing::Values(FaultCase{"magic without events", R"("magic": )" + kScale, 8, true,
                                                     "ended without \"item_in\" or \"item_out\""},
                                           FaultCase{"no magic", R"("idle": )" + kScale, 8, true, "has no \"magic\" animation"},
                                           FaultCase{"too few templates", kMagic, 3, false, "no result template 7"}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (auto& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

} // namespace
} // namespace GameContents::OblasterCompany_alchemy_4c45ade5::test
