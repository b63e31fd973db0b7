// This module's cloud tap game (find-a-match variant 8) and its tap check, played through the
// frame loop: the whole cloud scales out and in around each item and every item is a hint
// target from the start.
#include "GameContents/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"

#include "GameContents/find_a_match/FindMatch8Logic.h"
#include "GameContents/toolkit/tap/BaseTapHandler.h"
#include "GameContents/toolkit/tap/TapComponent.h"
#include "GameContents/toolkit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace GameContents::Drumhollow_sort_by_type_6f160486::test {
namespace {

using namespace GameContents::Toolkit;
using FindAMatch::FindMatch8Logic;
using FindAMatch::FindMatch8TapAction;

class CloudTapTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        canvas = MakeTapCanvas();
        module = RegisterModule(ModuleProfile(), "Cloud.");
        RegisterGames(engine->GetRegistry(), module, "Cloud.");
    }
    engine::SceneObject* UiObject(const std::string& name, engine::Vector2 at, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100});
        return obj;
    }
    // A cloud step over `n` items in shuffled order.
    FindMatch8Logic* CloudStep(int n)
    {
        auto* step = MakeStep<FindMatch8Logic>("FindMatch8Logic", module.get());
        auto* cloud = UiObject("CloudFrame", {0, 250});
        cloud->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        step->cloudTransform = cloud->GetTransform();
        step->cloudImage = UiObject("CloudPicture", {0, 0}, cloud->GetTransform())->AddComponent<engine::Image>();
        step->cloudAnimationDuration = 0.2f;
        step->shuffleRequired = true;
        auto* blueprint = module->Add<StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
        for (int i = 0; i < n; ++i) {
            auto* obj = UiObject("Item" + std::to_string(i), {-300.0f + 300.0f * float(i), -100});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
                engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
            auto* controller = module->Add<DynamicAnimationController>(obj);
            controller->animations = {{"tap", 0, false, nullptr}, {"idle", 0, true, nullptr}};
            auto* action = module->Add<FindMatch8TapAction>(obj);
            action->controller = controller;
            action->sprite = std::make_shared<engine::Sprite>();
            obj->SetActive(false);
            module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
            obj->SetActive(true);
            step->tapActions.emplace_back(action);
        }
        return step;
    }
    static void Click(FindMatch8TapAction* item) { item->GetComponent<TapComponent>()->Click(); }

    engine::SceneObject* canvas = nullptr;
    std::shared_ptr<ModuleContext> module;
};

TEST_F(CloudTapTest, TheWholeCloudScalesAroundEachItemAndShowsTheOneTheCheckAccepts)
{
    engine::Random::InitState(11);
    auto* step = CloudStep(3);
    auto* runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    Step(20);
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch8Logic>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(module->hints.Targets().size(), 3u) << "every item is a hint target from the start";
    EXPECT_NEAR(game->cloudTransform->LocalScale().x, 1.0f, 1e-3f);
    for (int asked = 0; asked < 3; ++asked) {
        SCOPED_TRACE(asked);
        FindMatch8TapAction* right = nullptr;
        for (auto& action : game->tapActions)
            if (action->_id == game->current) right = action.Get();
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(game->cloudImage->GetSprite(), right->sprite) << "the cloud shows the accepted item";
        const int logged = log->Count(std::to_string(game->current) + " id");
        Click(right);
        EXPECT_EQ(log->Count(std::to_string(right->_id) + " id"), logged + 1) << "the check writes the id";
        Step(12);
        EXPECT_NEAR(game->cloudTransform->LocalScale().x, 0.0f, 1e-3f) << "the whole cloud scales out";
        StepUntil([&] { return game->current != asked || hub->Count("finish") > 0; }, 120);
        Step(15);
    }
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(module->hints.Targets().empty());
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_6f160486::test
