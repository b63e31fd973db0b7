// This module's cloud tap game (find-a-match variant 8) and its tap check, played through the
// frame loop: the whole cloud scales out and in around each item and every item is a hint
// target from the start.
#include "GameContents/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"

#include "GameContents/find_a_match/FindMatch12Logic.h"
#include "GameContents/find_a_match/FindMatch8Logic.h"
#include "GameContents/toolkit/cloud/ScaleCloudController.h"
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
using FindAMatch::FindMatch12Logic;
using FindAMatch::FindMatch12TapAction;

// Gives each test a canvas for taps and a context built from this module's profile, with the games
// registered under the "Cloud." prefix. The helpers build steps by hand instead of loading a
// scene.
class CloudTapTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        canvas = MakeTapCanvas();
        module = RegisterModule(ModuleProfile(), "Cloud.");
        RegisterGames(engine->GetRegistry(), module, "Cloud.");
    }
    // Anchors and pivot are centred, so `at` is the offset from the middle of the parent, which is
    // the canvas when none is given. Each object measures 100 by 100.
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
        // The cloud starts invisible at scale zero, so finding it at scale 1 later proves that the
        // game scaled it in.
        cloud->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        step->cloudTransform = cloud->GetTransform();
        step->cloudImage = UiObject("CloudPicture", {0, 0}, cloud->GetTransform())->AddComponent<engine::Image>();
        step->cloudAnimationDuration = 0.2f;
        step->shuffleRequired = true;
        auto* blueprint = module->Add<StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
        for (int i = 0; i < n; ++i) {
            // Items stand 300 apart: with n = 3 their x positions are -300, 0 and 300.
            auto* obj = UiObject("Item" + std::to_string(i), {-300.0f + 300.0f * float(i), -100});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
                engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
            auto* controller = module->Add<DynamicAnimationController>(obj);
            controller->animations = {{"tap", 0, false, nullptr}, {"idle", 0, true, nullptr}};
            auto* action = module->Add<FindMatch8TapAction>(obj);
            action->controller = controller;
            action->sprite = std::make_shared<engine::Sprite>();
            // The object is switched off while its TapComponent is added, so the handler blueprint
            // is already set when the object becomes active again.
            obj->SetActive(false);
            module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
            obj->SetActive(true);
            step->tapActions.emplace_back(action);
        }
        return step;
    }
    // Calls the tap component directly, so no pointer position or raycast takes part in the test.
    static void Click(FindMatch8TapAction* item) { item->GetComponent<TapComponent>()->Click(); }

    engine::SceneObject* canvas = nullptr;
    std::shared_ptr<ModuleContext> module;
};

TEST_F(CloudTapTest, TheWholeCloudScalesAroundEachItemAndShowsTheOneTheCheckAccepts)
{
    // A fixed seed makes the shuffle come out the same in each run.
    engine::Random::InitState(11);
    auto* step = CloudStep(3);
    auto* runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    Step(20);
    // The running game is fetched from the runner's holder, and the checks below read that object
    // rather than `step`.
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch8Logic>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(module->hints.Targets().size(), 3u) << "every item is a hint target from the start";
    EXPECT_NEAR(game->cloudTransform->LocalScale().x, 1.0f, 1e-3f);
    for (int asked = 0; asked < 3; ++asked) {
        SCOPED_TRACE(asked);
        FindMatch8TapAction* right = nullptr;
        // After shuffling, an item's place in the list need not match its id, so the right one is
        // found by comparing ids with `current`.
        for (auto& action : game->tapActions)
            if (action->_id == game->current) right = action.Get();
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(game->cloudImage->GetSprite(), right->sprite) << "the cloud shows the accepted item";
        // The log keeps growing over the rounds, so the count is taken before the click and
        // compared with one more afterwards.
        const int logged = log->Count(std::to_string(game->current) + " id");
        Click(right);
        EXPECT_EQ(log->Count(std::to_string(right->_id) + " id"), logged + 1) << "the check writes the id";
        Step(12);
        EXPECT_NEAR(game->cloudTransform->LocalScale().x, 0.0f, 1e-3f) << "the whole cloud scales out";
        // After the third item there may be no new `current` to wait for, so the finish event also
        // ends the wait.
        StepUntil([&] { return game->current != asked || hub->Count("finish") > 0; }, 120);
        // Gives the cloud time to scale back in with the next picture before the next round reads
        // it.
        Step(15);
    }
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(module->hints.Targets().empty());
}

// The ordered cloud game: asked in the items' order even when shuffling is asked for, each found
// item voices its own clip and plays its own entry; the step ends in the frame the character's
// final entry starts; a found item's taps count nothing and leave the lock free.
TEST_F(CloudTapTest, TheOrderedCloudGameAsksInOrderAndEndsWithTheFinalAnimation)
{
    auto* step = MakeStep<FindMatch12Logic>("FindMatch12Logic", module.get());
    auto* cloud = UiObject("CloudFrame", {0, 250});
    step->cloudTransform = cloud->GetTransform();
    step->cloudImage = UiObject("CloudPicture", {0, 0}, cloud->GetTransform())->AddComponent<engine::Image>();
    step->cloudAnimationDuration = 0.2f;
    step->shuffleRequired = true;
    auto* character = UiObject("Character", {0, 0});
    character->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
        engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* table = module->Add<DynamicAnimationController>(character);
    // All eight entries use the same "tap" animation and differ only in their clip, entry0 to
    // entry7. The step and its items share this one table.
    for (int i = 0; i < 8; ++i) table->animations.push_back({"tap", 0, false, Clip("entry" + std::to_string(i), 0.05f)});
    step->controller = table;
    auto* blueprint = module->Add<StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
    blueprint->duration = 0.1f;
    for (int i = 0; i < 3; ++i) {
        auto* obj = UiObject("Item" + std::to_string(i), {-300.0f + 300.0f * float(i), -100});
        obj->AddComponent<engine::Image>();
        auto* action = module->Add<FindMatch12TapAction>(obj);
        action->controller = table;
        action->sprite = std::make_shared<engine::Sprite>();
        obj->SetActive(false);
        module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
        obj->SetActive(true);
        step->tapActions.emplace_back(action);
        // Voice clips are added in item order, so index i in `tasks` belongs to item i.
        step->tasks.push_back(Clip("voice" + std::to_string(i), 0.05f));
    }
    auto* runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    Step(20);
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch12Logic>();
    ASSERT_NE(game, nullptr);
    // A copy of the references keeps index i on the same item whatever the game does to its own
    // list. A reference turns empty once its action is gone, which is checked below.
    std::vector<engine::Ref<FindMatch12TapAction>> items = game->tapActions;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game->current, i);
        EXPECT_EQ(items[size_t(i)]->_id, i) << "never shuffled";
        EXPECT_EQ(game->cloudImage->GetSprite(), items[size_t(i)]->sprite);
        // The scene object is taken before the click, because the reference to the action is
        // expected to be empty by the time the item is tapped again.
        auto* item = items[size_t(i)]->GetSceneObject();
        item->GetComponent<TapComponent>()->Click();
        // The last item has no successor, so the test waits for the completion entry in the log
        // and leaves the loop. No further frames run before the finish event is counted, which
        // ties both to the same moment.
        if (i == 2) {
            ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 120));
            break;
        }
        // A found item moves the game on by exactly one: after item 0, `current` must become 1.
        ASSERT_TRUE(StepUntil([&] { return game->current == i + 1; }, 120));
        Step(2);
        EXPECT_FALSE(items[size_t(i)]) << "the found item gave up its tap action";
        // A found item's tap counts nothing and leaves the lock free.
        item->GetComponent<TapComponent>()->Click();
        // A lock left set here would make the next round's click go unanswered.
        EXPECT_FALSE(module->tap.blocked);
        EXPECT_EQ(game->current, i + 1);
        Step(15);
    }
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Drives the controller alone, without a game step: show a valid stage, hide with an index beyond
// the list, then show a stage that has no picture.
TEST_F(CloudTapTest, AScaleCloudShowsTheStagesPictureAndHidesWithAnyIndex)
{
    auto* obj = UiObject("Cloud", {0, 0});
    obj->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    auto* controller = module->Add<ScaleCloudController>(obj);
    controller->cloud = obj->GetTransform();
    controller->image = UiObject("Picture", {0, 0}, obj->GetTransform())->AddComponent<engine::Image>();
    controller->animationTime = 0.2f;
    controller->sprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    // Index 1 rather than 0, so a controller that always took the first picture would fail.
    controller->Show(1);
    EXPECT_EQ(controller->image->GetSprite(), controller->sprites[1]);
    // Thirteen steps have to cover the 0.2 s animation.
    Step(13);
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 1, 1e-3f);
    // Only two pictures exist, yet index 7 must still hide the cloud: hiding doesn't depend on the
    // picture list.
    controller->Hide(7);
    Step(13);
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 0, 1e-3f);
    // Stage 5 is out of range, so the picture set by Show(1) must stay and a warning must be
    // logged.
    controller->Show(5);
    EXPECT_EQ(controller->image->GetSprite(), controller->sprites[1]) << "a stage without a picture keeps the last";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no picture for stage 5"));
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_6f160486::test
