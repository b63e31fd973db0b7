// This module's cloud tap game (find-a-match variant 8) and its tap check, played through the
// frame loop: the whole cloud scales out and in around each item and every item is a hint
// target from the start.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/find_a_match/FindMatch12Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/find_a_match/testing/PictureSetStep.h"
#include "GameContents/kits/find_a_match/testing/TapSceneTest.h"
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>
#include <cmath>
#include <functional>

namespace GameContents::Drumhollow_sort_by_type_6f160486::test {
namespace {

using namespace GameContents::Toolkit;
using FindAMatch::FindMatch8Logic;
using FindAMatch::FindMatch8TapAction;
using FindAMatch::FindMatch12Logic;
using FindAMatch::FindMatch12TapAction;

// Registers this module's profile and games under a prefix of their own. The tests build a step,
// hand it to a runner and then read the running step from the runner's holder, not the one they
// built.
class CloudTapTest : public FindAMatch::test::TapSceneTest {
protected:
    void SetUp() override
    {
        // The base comes first: the registration below needs its engine.
        TapSceneTest::SetUp();
        module = RegisterModule(ModuleProfile(), "Cloud.");
        RegisterGames(engine->GetRegistry(), module, "Cloud.");
    }
    // A cloud step over `n` items in shuffled order.
    FindMatch8Logic* CloudStep(int n)
    {
        auto* step = MakeStep<FindMatch8Logic>("FindMatch8Logic", module.get());
        auto* cloud = UiObject("CloudFrame", {0, 250});
        // Starts at zero so that a scale of one later proves the opening animation ran.
        cloud->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        step->cloudTransform = cloud->GetTransform();
        step->cloudImage = UiObject("CloudPicture", {0, 0}, cloud->GetTransform())->AddComponent<engine::Image>();
        // At 60 frames a second this is 12 frames, which the step counts in the tests rely on.
        step->cloudAnimationDuration = 0.2f;
        step->shuffleRequired = true;
        auto* blueprint = module->Add<StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
        for (int i = 0; i < n; ++i) {
            // Three items stand at x = -300, 0 and 300.
            auto* obj = UiObject("Item" + std::to_string(i), {-300.0f + 300.0f * float(i), -100});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
                engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
            auto* controller = module->Add<DynamicAnimationController>(obj);
            controller->animations = {{"tap", 0, false, nullptr}, {"idle", 0, true, nullptr}};
            auto* action = module->Add<FindMatch8TapAction>(obj);
            action->controller = controller;
            // Each item gets a sprite object of its own, so comparing pointers tells which item
            // the cloud shows.
            action->sprite = std::make_shared<engine::Sprite>();
            // Switched off while the tap component is added, so that its blueprint is already set
            // when the object becomes active.
            obj->SetActive(false);
            module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
            obj->SetActive(true);
            step->tapActions.emplace_back(action);
        }
        return step;
    }
    static void Click(FindMatch8TapAction* item) { item->GetComponent<TapComponent>()->Click(); }

    std::shared_ptr<ModuleContext> module;
};

// Each round finds the accepted item, taps it, sees the cloud shrink and waits for the next
// question. Three rounds use up the three items and finish the step.
TEST_F(CloudTapTest, TheWholeCloudScalesAroundEachItemAndShowsTheOneTheCheckAccepts)
{
    // A fixed seed keeps the shuffle the same from run to run.
    engine::Random::InitState(11);
    auto* step = CloudStep(3);
    auto* runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    // Longer than the 12 frames of the opening scale, so the cloud stands at full size.
    Step(20);
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch8Logic>();
    ASSERT_NE(game, nullptr);
    // The step goes when its last item is found: asked of only while it lives.
    const std::shared_ptr<engine::detail::Anchor> alive = game->GetAnchor();
    EXPECT_EQ(module->hints.Targets().size(), 3u) << "every item is a hint target from the start";
    EXPECT_NEAR(game->cloudTransform->LocalScale().x, 1.0f, 1e-3f);
    for (int asked = 0; asked < 3; ++asked) {
        SCOPED_TRACE(asked);
        FindMatch8TapAction* right = nullptr;
        // The items are shuffled, so the right one is found by its id and not by its place in the
        // list.
        for (auto& action : game->tapActions)
            if (action->_id == game->current) right = action.Get();
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(game->cloudImage->GetSprite(), right->sprite) << "the cloud shows the accepted item";
        // The log keeps growing, so the check compares the count before and after the tap instead
        // of looking for a single line.
        const int logged = log->Count(std::to_string(game->current) + " id");
        Click(right);
        EXPECT_EQ(log->Count(std::to_string(right->_id) + " id"), logged + 1) << "the check writes the id";
        Step(12);
        EXPECT_NEAR(game->cloudTransform->LocalScale().x, 0.0f, 1e-3f) << "the whole cloud scales out";
        // The order of the conditions matters: `alive` is asked first, so `game` is not read once
        // the step has been destroyed.
        StepUntil([&] { return !alive->alive || game->current != asked || hub->Count("finish") > 0; }, 120);
        // Gives the cloud more than its 12 frames to grow back before the next tap.
        Step(15);
    }
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(module->hints.Targets().empty());
}

// The step opens as the toolkit's tap step does: a hand paused before it stays paused.
TEST_F(CloudTapTest, TheOpeningLeavesAPausedHandPaused)
{
    engine::Random::InitState(11);
    auto* step = CloudStep(2);
    auto* runner = Runner({step}, 0, 1, module.get());
    // Paused before the start, so an opening that resumed the hand would show in the last check.
    module->hints.Wait(true);
    Start(runner);
    Step(20);
    ASSERT_NE(runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch8Logic>(), nullptr);
    // The pause doesn't keep the items from being registered as targets.
    EXPECT_EQ(module->hints.Targets().size(), 2u);
    EXPECT_TRUE(module->hints.IsWaiting()) << "the opening does not restart the hand";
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
    // Set on purpose: the ids checked below must still run 0, 1, 2.
    step->shuffleRequired = true;
    auto* character = UiObject("Character", {0, 0});
    character->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
        engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* table = module->Add<DynamicAnimationController>(character);
    // Eight entries, each with a clip named after its index, in one table that the step and all
    // three items share.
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
        // The same order as in the other cloud step: off, tap component with its blueprint, on
        // again.
        obj->SetActive(false);
        module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
        obj->SetActive(true);
        step->tapActions.emplace_back(action);
        step->tasks.push_back(Clip("voice" + std::to_string(i), 0.05f));
    }
    auto* runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    Step(20);
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch12Logic>();
    ASSERT_NE(game, nullptr);
    // A copy of the references, so the found items can still be asked about whatever the step does
    // with its own list.
    std::vector<engine::Ref<FindMatch12TapAction>> items = game->tapActions;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game->current, i);
        EXPECT_EQ(items[size_t(i)]->_id, i) << "never shuffled";
        EXPECT_EQ(game->cloudImage->GetSprite(), items[size_t(i)]->sprite);
        // Taken before the tap, since the reference to the tap action is empty once the item is
        // found, while the object is tapped a second time below.
        auto* item = items[size_t(i)]->GetSceneObject();
        item->GetComponent<TapComponent>()->Click();
        // The last item ends the step, so the round stops here and does not read `game` again.
        if (i == 2) {
            ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 120));
            break;
        }
        // Waits for the step to ask for the next item; for item 0 that means `current` has become
        // 1.
        ASSERT_TRUE(StepUntil([&] { return game->current == i + 1; }, 120));
        Step(2);
        EXPECT_FALSE(items[size_t(i)]) << "the found item gave up its tap action";
        // A found item's tap counts nothing and leaves the lock free.
        item->GetComponent<TapComponent>()->Click();
        EXPECT_FALSE(module->tap.blocked);
        EXPECT_EQ(game->current, i + 1);
        // Lets the cloud finish its animation before the next round taps.
        Step(15);
    }
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Drives the controller directly, without a step or a runner, through one valid index and two that
// lie outside its two pictures.
TEST_F(CloudTapTest, AScaleCloudShowsTheStagesPictureAndHidesWithAnyIndex)
{
    auto* obj = UiObject("Cloud", {0, 0});
    obj->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    auto* controller = module->Add<ScaleCloudController>(obj);
    controller->cloud = obj->GetTransform();
    controller->image = UiObject("Picture", {0, 0}, obj->GetTransform())->AddComponent<engine::Image>();
    controller->animationTime = 0.2f;
    controller->sprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    // The picture changes at once, before the scaling has run, so it is checked without a step.
    controller->Show(1);
    EXPECT_EQ(controller->image->GetSprite(), controller->sprites[1]);
    // One frame more than the 12 that 0.2 s takes.
    Step(13);
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 1, 1e-3f);
    // Index 7 has no picture, yet the cloud must still shrink: hiding doesn't depend on the index.
    controller->Hide(7);
    Step(13);
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 0, 1e-3f);
    // Only indices 0 and 1 exist, so the picture from the first call stays and a warning names the
    // stage.
    controller->Show(5);
    EXPECT_EQ(controller->image->GetSprite(), controller->sprites[1]) << "a stage without a picture keeps the last";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no picture for stage 5"));
}

// The endless picture-set game: a turn's timing from a right tap, the hint on item 0 wherever it
// stands, and turns without end.
class PictureSetTest : public CloudTapTest {
protected:
    // Builds the step with the given number of characters, each with its own skeleton, animation
    // table and attachment controller. Also sets `endPoint`, so a test that needs the flight's
    // target must call this first.
    FindAMatch::FindMatch10Logic* SetsStep(int characters)
    {
        auto* step = MakeStep<FindAMatch::FindMatch10Logic>("FindMatch10Logic", module.get());
        for (int c = 0; c < characters; ++c) {
            auto* obj = UiObject("Character" + std::to_string(c), {0, 0});
            auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
            rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
            auto* table = module->Add<DynamicAnimationController>(obj);
            // Seven entries, indices 0 to 6; the short-table test cuts them down to three.
            for (int i = 0; i < 7; ++i) table->animations.push_back({"tap", 0, false, nullptr});
            module->Add<AttachmentHiderStandart>(obj);
            step->graphics.emplace_back(rig);
        }
        // The shared helper lays out the picture sets but makes its objects through this fixture's
        // own function.
        endPoint = FindAMatch::test::AddPictureSets(
            step, *module, [this](const std::string& name, engine::Vector2 at, engine::Transform* parent) {
                return UiObject(name, at, parent);
            });
        return step;
    }
    // Where a rightly tapped picture flies to; null until a step has been built.
    engine::Transform* endPoint = nullptr;
};

// Follows one whole turn and the start of the next against a table of times counted from the right
// tap.
TEST_F(PictureSetTest, ATurnRunsItsTimesFromTheRightTapAndTheTurnsNeverEnd)
{
    engine::Random::InitState(5);
    auto* runner = Runner({SetsStep(2)}, 0, 1, module.get());
    Start(runner);
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindAMatch::FindMatch10Logic>();
    ASSERT_NE(game, nullptr);
    int turns = 0;
    // Raised once for each new turn, so the counter tells which turn is running.
    module->tap.ActionLoadCloud.Add([&] { ++turns; });
    ASSERT_TRUE(StepUntil([&] { return turns == 1; }, 200));
    // 2.5 s are 150 frames, and the first frame makes it 151.
    EXPECT_NEAR(Frame(), 151, 2) << "the first turn comes 2.5 s in";
    auto* right = game->tapActions[0].Get();
    EXPECT_EQ(right->_id, game->current) << "item 0 is the right one";
    EXPECT_EQ(right->image->GetSprite(), game->spriteArrays[size_t(game->random)].Sprites[size_t(game->current)]);
    ASSERT_EQ(module->hints.Targets().size(), 1u);
    EXPECT_EQ(module->hints.Targets()[0].from.Get(), right->GetTransform()) << "the hand shows item 0";
    Step(120); // risen, the pictures in
    EXPECT_NEAR(right->image->Color().a, 1, 1e-3f);
    auto* character = game->currentSkeleton->GetTransform();
    EXPECT_NEAR(character->LocalPosition().y, 0, 1e-2f);

    right->GetComponent<TapComponent>()->Click();
    // The zero point for the times in the table below.
    const int tapped = Frame();
    // From the right tap: the times of a turn, in seconds.
    struct Moment {
        float at;
        std::function<bool()> holds;
        const char* what;
    };
    // The standing height, against which the later rows tell a standing character from a sunk one.
    const float y0 = character->LocalPosition().y;
    // Rows must stay in rising order of time, as the loop only steps forward. Many come in pairs
    // around a change: at 2.95 s there is still one turn, at 3.05 s there are two. Rows about the
    // new turn read the skeleton and the pictures from `game` again, because the new turn may use
    // the other character.
    const Moment moments[] = {
        {0.52f, [&] { return (right->GetTransform()->Position() - endPoint->Position()).Magnitude() < 1e-2f; },
         "the picture has flown to the end point"},
        {0.95f, [&] { return right->image->Color().a > 0.99f; }, "the pictures are still in"},
        {1.35f, [&] { return right->image->Color().a < 0.01f; }, "the pictures have faded out"},
        {1.95f, [&] { return std::abs(character->LocalPosition().y - y0) < 1e-2f; }, "the character still stands"},
        {2.55f, [&] { return character->LocalPosition().y < -499; }, "the character has sunk"},
        {2.95f, [&] { return turns == 1; }, "no new turn yet"},
        {3.05f, [&] { return turns == 2; }, "the new turn is laid out"},
        {3.6f, [&] { return std::abs(game->currentSkeleton->GetTransform()->LocalPosition().y) < 1e-2f; },
         "the new character has risen"},
        {3.95f, [&] { return game->tapActions[0]->image->Color().a < 0.01f; }, "the new pictures are not in yet"},
        {4.35f, [&] { return game->tapActions[0]->image->Color().a > 0.99f; }, "the new pictures are in"},
    };
    for (const Moment& m : moments) {
        // Steps only the frames still missing: 0.52 s is frame 31 after the tap and 0.95 s is
        // frame 57, so the second row steps 26.
        Step(int(m.at * 60) - (Frame() - tapped));
        EXPECT_TRUE(m.holds()) << m.what << " at " << m.at << " s";
    }
    EXPECT_FALSE(module->tap.blocked) << "the flight's end freed the lock";
    EXPECT_FALSE(log->Contains("GameComplete")) << "the turns never end the step";
    EXPECT_EQ(game->tapActions[0]->_id, game->current);
}

// A character whose table lacks entries still plays its turns; the missing entries only log.
TEST_F(PictureSetTest, ACharacterWithAShortTableStillPlaysItsTurns)
{
    engine::Random::InitState(5);
    auto* step = SetsStep(1);
    // Leaves entries 0 to 2, so entry 5 is missing. With a single character every turn has to use
    // this table.
    step->graphics[0]->GetComponent<DynamicAnimationController>()->animations.resize(3);
    auto* runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    int turns = 0;
    module->tap.ActionLoadCloud.Add([&] { ++turns; });
    ASSERT_TRUE(StepUntil([&] { return turns == 1; }, 200));
    // Two seconds for the first turn to come in, by which time the missing entry has been asked
    // for and logged.
    Step(120);
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindAMatch::FindMatch10Logic>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no animation 5"));
    game->tapActions[0]->GetComponent<TapComponent>()->Click();
    // A turn takes about 3 s, or 180 frames, so 300 leave room to spare.
    ASSERT_TRUE(StepUntil([&] { return turns == 2; }, 300)) << "the right tap brings the next turn";
    EXPECT_FALSE(log->Contains("GameComplete"));
}

// With five sets the step must end by itself and say why, not start a turn.
TEST_F(PictureSetTest, ScenesTheTurnsCannotBeDrawnFromEndTheStepWithALine)
{
    auto* step = SetsStep(1);
    step->spriteArrays.resize(5);
    Start(Runner({step}, 0, 1, module.get()));
    // The limit of 60 frames lies well before the first turn at 2.5 s, so the step ends without
    // having played one.
    ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 60));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "5 picture sets instead of six"));
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_6f160486::test
