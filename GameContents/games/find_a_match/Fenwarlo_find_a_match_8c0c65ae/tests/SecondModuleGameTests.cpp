// The second module's own behaviour through the frame loop: the runner's fading finish, taps
// that reach an item only where the scene wires them, the bubble variant and the episode end.
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/find_a_match/HintTargetTag.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_c2b26f73/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/find_a_match/testing/TapSceneTest.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/assets/SceneDocument.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::KitTest;
using Toolkit::test::ProbeStep;
using FindAMatch::FindMatch8Logic;
using FindAMatch::FindMatch8TapAction;
using FindAMatch::HintTargetTag;

// Puts both modules on one registry and keeps the context of each, so a test can run the same
// scene under either profile and see that events and locks of one do not reach the other.
class SecondModuleTest : public FindAMatch::test::TapSceneTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the registry is taken from the engine right after it.
        // The contexts are looked up last, since a prefix has one only after its module is
        // registered.
        TapSceneTest::SetUp();
        auto& registry = engine->GetRegistry();
        Register(registry);
        Fenwarlo_find_a_match_c2b26f73::Register(registry);
        module = ContextOf(kTypePrefix);
        first = ContextOf(Fenwarlo_find_a_match_c2b26f73::kTypePrefix);
    }

    // Finds a module's context by its type prefix, the same string its Register was given.
    std::shared_ptr<ModuleContext> ContextOf(const std::string& prefix)
    {
        return Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), prefix);
    }


    // A runner of this module over one step that ends at once, with a cloud to fade.
    GameLogic* FadingRunner(float timeScale, bool withCloud = true)
    {
        // The step ends as soon as it starts, so the frames counted in a test are those of the
        // finish alone. Without a cloud the runner's field stays empty, which leads to the branch
        // that logs a warning.
        auto* step = MakeStep<ProbeStep>("Only", module.get());
        step->instant = true;
        auto* runner = Runner({step}, 0, timeScale, module.get());
        if (withCloud) runner->cloud = UiObject("Cloud", {0, 0})->AddComponent<engine::Image>();
        return runner;
    }

    // Gives the object a test skeleton and a controller with the asked number of entries, all
    // naming the same "tap" animation.
    DynamicAnimationController* Animated(engine::SceneObject* obj, int entries)
    {
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* controller = module->Add<DynamicAnimationController>(obj);
        for (int i = 0; i < entries; ++i) controller->animations.push_back({"tap", 0, false, nullptr});
        return controller;
    }

    // Taps at the item's place on the screen, so the tap passes through the input system and
    // whatever lies on top there takes it. The item must not be null. A failed assertion leaves
    // this helper only; the calling test goes on.
    void TapOn(engine::Component* item, int frames)
    {
        engine::Vector2 point;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(item->GetSceneObject(), point));
        engine::InputSimulator::Tap(point);
        Step(frames);
    }

    // The context of the module under test, and that of the module it is compared with.
    std::shared_ptr<ModuleContext> module, first;
};

// The two frame counts enclose the expected moment: 56 to 64 lies around 60 frames at time scale
// 1, and 27 to 34 around 30 at scale 2, so doubling the time scale halves the wait.
struct FadeCase {
    const char* name;
    float timeScale;
    int framesBefore, framesAfter; // frames after the last step without and with the finish
};

class RunnerFadeTest : public SecondModuleTest, public ::testing::WithParamInterface<FadeCase> {};

// Checks both edges of the window: just before it the cloud is still visible and nothing is
// finished, just after it the cloud is gone and the finish has been raised once.
TEST_P(RunnerFadeTest, TheFinishComesOnceTheCloudHasFadedOverASecondOfGameTime)
{
    auto* runner = FadingRunner(GetParam().timeScale);
    std::vector<std::string> order;
    // Notes what has already happened when the final action fires. The expected "logged,final"
    // means that the GameComplete line is written before it and the finish event comes after it;
    // another order would give "unlogged" or "late".
    module->runner.FinalAction.Add([&] {
        order.push_back(std::string(log->Contains("GameComplete") ? "logged" : "unlogged") +
                        (hub->Count("finish") ? ",late" : ",final"));
    });
    Start(runner);
    Step(GetParam().framesBefore);
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_FALSE(log->Contains("GameComplete"));
    EXPECT_GT(runner->cloud->Color().a, 0.0f);
    // Steps only the difference, as the first frames have already run: 64 - 56 = 8 more at normal
    // speed.
    Step(GetParam().framesAfter - GetParam().framesBefore);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_NEAR(runner->cloud->Color().a, 0.0f, 1e-4f);
    EXPECT_EQ(order, (std::vector<std::string>{"logged,final"}));
    // Goes on well past the fade to show that neither the event nor the log line comes a second
    // time.
    Step(90);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("GameComplete"), 1);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(TimeScales, RunnerFadeTest,
                         ::testing::Values(FadeCase{"Normal", 1.0f, 56, 64}, FadeCase{"Double", 2.0f, 27, 34}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two frames are far fewer than the fade takes, so a finish by then shows that a missing cloud
// skips the wait and does not hold up the end of the game.
TEST_F(SecondModuleTest, WithoutAFinalActionListenerOrACloudTheFinishStillComes)
{
    Start(FadingRunner(1, false));
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 1) << "at once";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no cloud to fade"));
}

// At scale 1 the fade is still running at frame 56, so 30 frames stop in the middle of it. The 90
// frames after the objects are destroyed would take in the finish if it were still pending.
TEST_F(SecondModuleTest, AGameLeftDuringTheFadeRaisesNoFinish)
{
    auto* runner = FadingRunner(1);
    Start(runner);
    Step(30);
    // The scene goes: the runner and its cloud with it.
    engine::Object::Destroy(runner->GetSceneObject());
    engine::Object::Destroy(canvas);
    Step(90);
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_FALSE(log->Contains("GameComplete"));
}

// The first module's profile sets no runnerFinish. The same cloud is given to its runner to show
// that the fade comes from the profile and not from the cloud being there: its alpha stays at 1.
TEST_F(SecondModuleTest, TheFirstModulesRunnerIgnoresItsCloudAndFinishesAtOnce)
{
    auto* step = MakeStep<ProbeStep>("Only", first.get());
    step->instant = true;
    auto* runner = Runner({step}, 0, 1, first.get());
    runner->cloud = UiObject("Cloud", {0, 0})->AddComponent<engine::Image>();
    Start(runner);
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FLOAT_EQ(runner->cloud->Color().a, 1.0f);
}

// Two items per module: "Wired" has its button's click bound to the tap component in the
// document, "Loose" has none.
std::string TapDocument(const std::string& prefix, float y)
{
    // Writes two objects for an item: the item itself, and a separate blueprint that carries the
    // handler. The tap component refers to that handler by its id, and the wired form adds a click
    // binding to the item's Click method.
    auto item = [&](const std::string& id, float x, bool wired) {
        std::string click = wired ? R"(, "fields": {"_onClick": [{"target": {"ref": ")" + id + R"("}, "method": "Click"}]})" : "";
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": "canvas", "transform": {"type": "RectTransform", "fields": {"_anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(], "_sizeDelta": [100, 100]}}, "components": [
            {"type": "Image"}, {"type": "Button")" + click + R"(},
            {"type": ")" + prefix + R"(FindMatch3TapAction"},
            {"type": ")" + prefix + R"(TapComponent", "fields": {"HandlerBlueprint": {"ref": "handler)" + id + R"("}}}]},
          {"id": "blueprint)" + id + R"(", "name": "Blueprint", "components": [{"type": ")" + prefix +
               R"(StandartTapHandler", "id": "handler)" + id + R"(",
             "fields": {"answerType": 1, "animValue": 10, "duration": 0.2, "loops": 1}}]})";
    };
    return R"({"objects": [{"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
      )" + item("Wired", -200, true) + ",\n" + item("Loose", 200, false) + "]}";
}

TEST_F(SecondModuleTest, TapsReachAnItemOnlyWhereTheSceneWiresThem)
{
    // The documents name UI types such as Button and Image, so these are registered before a
    // document is instantiated.
    engine::RegisterUi(engine->GetRegistry());
    int secondWrong = 0, firstWrong = 0;
    module->tap.standardWrong.Add([&] { ++secondWrong; });
    first->tap.standardWrong.Add([&] { ++firstWrong; });
    // Both documents use the same ids and names. The heights of 200 and -200 keep the 100 by 100
    // items apart, so a tap lands on one module's item.
    for (auto [prefix, y] : {std::pair{kTypePrefix, 200.0f}, std::pair{Fenwarlo_find_a_match_c2b26f73::kTypePrefix, -200.0f}}) {
        std::string why;
        auto doc = engine::SceneDocument::Parse(TapDocument(prefix, y), &why, "taps");
        ASSERT_TRUE(doc) << why;
        ASSERT_TRUE(doc->Instantiate(nullptr, nullptr, nullptr, &why)) << why;
    }
    Step(1);
    auto items = engine::SceneObject::FindObjectsOfType<TapComponent>();
    // Two items for each of two modules make four.
    ASSERT_EQ(items.size(), 4u);
    // Names repeat between the modules, so an item is picked by the address of its context as well
    // as its name.
    auto find = [&](ModuleContext& in, const std::string& name) -> TapComponent* {
        for (auto* item : items)
            if (&item->Context() == &in && item->Name() == name) return item;
        return nullptr;
    };
    // Found items are not the asked ones here: every tap that arrives is a wrong tap.
    TapOn(find(*module, "Loose"), 30);
    EXPECT_EQ(secondWrong, 0) << "nothing calls the item's Click";
    TapOn(find(*module, "Wired"), 30);
    EXPECT_EQ(secondWrong, 1);
    // The first module leaves itemButtonInput at its default, so an item without a binding answers
    // here, while the second module's Loose item did not.
    TapOn(find(*first, "Loose"), 30);
    EXPECT_EQ(firstWrong, 1) << "the first module's items take their button's clicks themselves";
    TapOn(find(*first, "Wired"), 30);
    EXPECT_EQ(firstWrong, 2) << "bound twice, yet one tap under the lock";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << "the Click method is registered once";

    // Two wired taps in one frame: the second waits for the lock the first holds.
    find(*module, "Wired")->GetComponent<engine::Button>()->OnClick().Invoke();
    // The button's click raises the count from 1 to 2. The direct Click on the other item in the
    // same frame adds nothing, which shows that the lock is shared by the module's items and not
    // held by each one.
    find(*module, "Loose")->Click();
    EXPECT_EQ(secondWrong, 2);
    EXPECT_FALSE(first->tap.blocked) << "the lock is the module's own";
}

// Covers incomplete scenes: a tap item without a handler template warns when it is added, and its
// Click leaves the lock open, so the other items can still be tapped.
TEST_F(SecondModuleTest, ATapItemWithoutATemplateOrAMissingTransformIsLoggedAndTheSceneGoesOn)
{
    auto* obj = UiObject("Bare", {0, 0});
    obj->AddComponent<engine::Image>();
    module->Add<FindAMatch::FindMatch3TapAction>(obj);
    auto* tap = module->Add<TapComponent>(obj);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "\"Bare\": no handler template"));
    tap->Click();
    EXPECT_FALSE(module->tap.blocked);
    TransformExtension::SetActive(nullptr, true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SetActive(true): no transform"));
    Step(2);
}

// Plays a two-item game from start to finish: the bubble opens with the first item's picture, a
// right tap changes the picture while the frame stays, and the hint moves on to the second item's
// mark.
TEST_F(SecondModuleTest, TheBubbleShowsTheAskedItemAndTheHandPointsOnlyAtItsMarkedPoint)
{
    auto* step = MakeStep<FindMatch8Logic>("FindMatch8Logic", module.get());
    auto* frame = UiObject("Frame", {0, 250});
    // The frame starts at scale zero, so the scale of 1 checked later must come from the step
    // opening it.
    frame->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    step->cloudTransform = frame->GetTransform();
    auto* picture = UiObject("Picture", {0, 0}, frame->GetTransform());
    step->cloudImage = picture->AddComponent<engine::Image>();
    // The pictures and marks take no raycasts. A mark lies over its own target and would otherwise
    // catch the tap meant for it.
    step->cloudImage->SetRaycastTarget(false);
    step->cloudAnimationDuration = 0.2f;
    auto* blueprint = module->Add<StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
    std::vector<engine::Transform*> marks;
    for (int i = 0; i < 2; ++i) {
        // Puts the targets at x = -200 for i = 0 and x = 200 for i = 1, far enough apart for
        // separate taps.
        auto* obj = UiObject("Target" + std::to_string(i), {-200.0f + 400.0f * float(i), -100});
        obj->AddComponent<engine::Image>();
        auto* mark = UiObject("Mark", {0, 30}, obj->GetTransform());
        mark->AddComponent<engine::Image>()->SetRaycastTarget(false);
        module->Add<HintTargetTag>(mark);
        marks.push_back(mark->GetTransform());
        auto* target = module->Add<FindMatch8TapAction>(obj);
        target->controller = Animated(obj, 2);
        target->sprite = std::make_shared<engine::Sprite>();
        // The scene's binding: a pointer click on the item calls its Click.
        AddBoundTap(*module, obj, blueprint);
        step->tapActions.emplace_back(target);
    }
    auto* runner = Runner({step}, 0, 1, module.get());
    runner->cloud = UiObject("Cloud", {0, 0})->AddComponent<engine::Image>();
    Start(runner);
    Step(20);
    // The step being played is looked up under the runner's holder, and the checks on progress
    // read this one and not the step that was passed in.
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch8Logic>();
    ASSERT_NE(game, nullptr);
    // Reads the hint registry anew at each call, as its content changes with every found item.
    auto hinted = [&] {
        std::vector<engine::Transform*> out;
        for (auto& pair : module->hints.Targets()) out.push_back(pair.from.Get());
        return out;
    };
    EXPECT_EQ(hinted(), (std::vector<engine::Transform*>{marks[0]}));
    EXPECT_EQ(game->cloudImage->GetSprite(), game->tapActions[0]->sprite);
    EXPECT_NEAR(frame->GetTransform()->LocalScale().x, 1.0f, 1e-3f);

    auto* found = game->tapActions[0].Get();
    TapOn(found, 3);
    EXPECT_TRUE(hinted().empty()) << "a found item leaves the registry";
    // With the 3 frames of the tap this makes 15, enough for the bubble's 0.2 seconds to shrink
    // the picture but before the next one is shown.
    Step(12);
    EXPECT_NEAR(picture->GetTransform()->LocalScale().x, 0.0f, 1e-3f) << "the picture shrinks";
    EXPECT_NEAR(frame->GetTransform()->LocalScale().x, 1.0f, 1e-3f) << "the frame stays open";
    Step(30);
    EXPECT_EQ(game->current, 1);
    EXPECT_TRUE(found->GetComponent<engine::EventTrigger>()->Triggers().empty()) << "no longer answers pointer events";
    EXPECT_EQ(hinted(), (std::vector<engine::Transform*>{marks[1]}));
    Step(15);
    EXPECT_NEAR(picture->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    // Taps the first item again while the second is asked for; the index must stay at 1, neither
    // moving on nor going back.
    TapOn(found, 20);
    EXPECT_EQ(game->current, 1) << "a found item's taps go nowhere";
    TapOn(game->tapActions[1].Get(), 45);
    // The last item gets 45 frames, as many as the first needed to be done; the 70 after them
    // cover the second in which the runner's cloud fades before the finish.
    Step(70);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test
