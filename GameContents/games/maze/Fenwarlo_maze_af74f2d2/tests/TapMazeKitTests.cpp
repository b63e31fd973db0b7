// This module's copy of the kit where it differs: queued animations and their clips, the hint
// pairs' gate, looping skeleton steps, the tween's dynamic offset, the sound handler's button
// lock and the intro that goes on after its delays.
#include "GameContents/games/maze/Fenwarlo_maze_af74f2d2/ModuleProfile.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"
#include "GameContents/kits/toolkit/steps/IntroElement.h"
#include "GameContents/kits/toolkit/steps/SkeletonAnimationElement.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/tween/TweeningElement.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/anim/SkeletonData.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

namespace GameContents::Fenwarlo_maze_af74f2d2::test {
namespace {

using Toolkit::DynamicAnimationController;
using Toolkit::IntroElement;
using Toolkit::ModuleContext;
using Toolkit::PlayerHelp;
using Toolkit::SkeletonGraphicElement;
using Toolkit::SoundHandlerForAnimations;
using Toolkit::TweeningElement;

using Toolkit::test::RecordingSound;

// Two half-second animations on a single root bone, one growing to 1.2 and one shrinking to 0.8.
// Half a second is 30 frames, which lets a test tell an animation's end from a shorter delay.
const char* kSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "a": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.2}]}}},
    "b": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.8, "y": 0.8}]}}}}})";

// Registers the kit with this module's own profile, so the tests see its real settings. Only the
// sound and the type prefix are the test's.
class TapMazeKitTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        sound = std::make_shared<RecordingSound>();
        Toolkit::ToolkitProfile profile = Fenwarlo_maze_af74f2d2::ToolkitProfile();
        // The recorder has to be in the profile before the module is registered with it. What the
        // kit plays then lands in the list that Played counts.
        profile.sound = sound;
        kit = RegisterModule(profile, "TapKit.");
    }
    engine::SkeletonGraphic* Graphic()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rig");
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kSkeleton, "rig"));
        return graphic;
    }
    // Matches whole names, so a looped clip, recorded as "loop(looped)", doesn't count as "loop".
    int Played(const std::string& name) const
    {
        return int(std::count(sound->played.begin(), sound->played.end(), name));
    }

    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<ModuleContext> kit;
};

TEST_F(TapMazeKitTest, AQueuedAnimationsClipStartsWithItAndASetAnimationFirstDropsIt)
{
    auto* graphic = Graphic();
    auto* controller = kit->Add<DynamicAnimationController>(graphic->GetSceneObject());
    controller->targetGraphic = graphic;
    controller->animations = {{"a", 0, false, Clip("clipA", 0.1f)}, {"b", 0, false, Clip("clipB", 0.1f)}};
    controller->SetAnimation(0, nullptr, 0);
    EXPECT_EQ(Played("clipA"), 1);
    // At 60 frames a second 0.2 s is 12 frames. The check below accepts 11, which leaves one frame
    // for rounding.
    auto entry = controller->AddAnimation(1, 0.2f);
    ASSERT_TRUE(entry);
    EXPECT_EQ(Played("clipB"), 0) << "not when it is queued";
    ASSERT_TRUE(StepUntil([&] { return Played("clipB") == 1; }, 120)) << "when the animation starts";
    EXPECT_GE(Frame(), 11) << "0.2 s on, as the queueing delay says";

    // Two queued, then a SetAnimation before they start: their clips never play.
    controller->AddAnimation(0, 0.5f);
    controller->AddAnimation(1, 0.5f);
    controller->SetAnimation(0, nullptr, 0);
    // The counts are taken after SetAnimation, which plays clipA itself. Whatever is added later
    // could only come from the two dropped entries.
    const int a = Played("clipA"), b = Played("clipB");
    // Three seconds, well past the moment when both queued animations would have started.
    Step(180);
    EXPECT_EQ(Played("clipA"), a);
    EXPECT_EQ(Played("clipB"), b);
    // The table has two entries, so 2 is the first index outside it.
    EXPECT_EQ(controller->AddAnimation(2, 0), nullptr) << "an index past the table queues nothing";
}

TEST_F(TapMazeKitTest, OnlyHintPairsCloserThanTwentyUnitsAreKept)
{
    auto* from = engine::SceneObject::Create("From")->GetTransform();
    auto* near = engine::SceneObject::Create("Near")->GetTransform();
    auto* far = engine::SceneObject::Create("Far")->GetTransform();
    near->SetPosition({19.9f, 0, 0});
    // Exactly 20 away, to show that the limit itself is already too far; 19.9 is just inside.
    far->SetPosition({0, 20, 0});
    kit->hints.AddTargetTuple(from, near);
    kit->hints.AddTargetTuple(from, far);
    // This has to stop the test on failure, since front() needs a list that isn't empty.
    ASSERT_EQ(kit->hints.Targets().size(), 1u);
    EXPECT_EQ(kit->hints.Targets().front().to, near);
}

TEST_F(TapMazeKitTest, ALoopingSkeletonStepLoopsItsClipAndGoesOnAfterItsDelayWithoutALine)
{
    auto* graphic = Graphic();
    auto* step = MakeStep<SkeletonGraphicElement>("LoopStep", kit.get());
    step->rigVisual = graphic;
    step->animation = "a";
    step->loop = true;
    step->useCompleteTrack = true;
    step->delayTime = 200;
    step->audioClip = Clip("loop", 0.1f);
    auto* runner = Runner({step}, 0, 1, kit.get());
    Start(runner);
    Step();
    EXPECT_EQ(Played("loop(looped)"), 1);
    ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 60));
    // 200 ms is 12 frames, and one more is allowed for the start. The range of 11 to 15 excludes
    // the animation's own 30 frames.
    EXPECT_NEAR(Frame(), 13, 2) << "after delayTime, not the animation";
    EXPECT_FALSE(log->Contains("LoopStep"));
    EXPECT_EQ(hub->Count("finish"), 0) << "this runner leaves the finish to the game";
}

TEST_F(TapMazeKitTest, ADynamicTweenGoesToTheSavedPositionShiftedByItsTargetWhenMade)
{
    auto* moved = engine::SceneObject::Create("Moved")->GetTransform();
    auto* offset = engine::SceneObject::Create("Offset")->GetTransform();
    offset->SetLocalPosition({1, 2, 0});
    TweeningElement tween;
    tween.target = moved;
    tween.actPos = true;
    tween.localPos = true;
    tween.dynamicPos = true;
    tween.dynamicTarget = offset;
    tween.position.vector3 = {5, 0, 0};
    // The goal is fixed here: the saved (5, 0, 0) plus the offset (1, 2, 0) gives (6, 2, 0).
    // Moving the offset right afterwards would send the tween to x 105 if it were read again
    // during the move.
    tween.DoEnd();
    offset->SetLocalPosition({100, 100, 0});
    Step(40);
    EXPECT_NEAR(moved->LocalPosition().x, 6, 1e-3f);
    EXPECT_NEAR(moved->LocalPosition().y, 2, 1e-3f) << "the offset read when the tween was made";
    // Set leaves the dynamic offset out, so x goes from 6 back to the saved 5.
    tween.Set(false);
    EXPECT_NEAR(moved->LocalPosition().x, 5, 1e-3f) << "Set writes the saved values as they are";
}

TEST_F(TapMazeKitTest, TheSoundHandlersLockHoldsItsButtonForItsDelay)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Sounds");
    auto* button = obj->AddComponent<engine::Button>();
    auto* handler = kit->Add<SoundHandlerForAnimations>(obj);
    handler->clips = {Clip("tick", 0.05f)};
    handler->DelayMilliseconds = 500;
    handler->blockButton = true;
    handler->SoundWithDelay(0);
    // This call comes while the lock of the first is held, so it plays nothing and the count stays
    // at 1.
    handler->SoundWithDelay(0);
    EXPECT_EQ(Played("tick"), 1);
    EXPECT_FALSE(button->IsInteractable());
    // 500 ms is 30 frames. The checks stand on both sides of that: still locked after 29, free
    // after 32.
    Step(29);
    EXPECT_FALSE(button->IsInteractable());
    Step(3);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(TapMazeKitTest, TheIntroQueuesItsVoiceAndGoesOnAfterItsTwoDelays)
{
    kit->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
    auto* intro = MakeStep<IntroElement>("Intro", kit.get());
    intro->introAudio = Clip("intro", 2.0f);
    intro->delayTime = 100;
    intro->delayAfter = 200;
    Start(Runner({intro}, 0, 1, kit.get()));
    ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 120));
    // The two delays add up to 300 ms, or 18 frames, and one more is allowed for the start.
    // Waiting for the voice would take about 120.
    EXPECT_NEAR(Frame(), 19, 2) << "100 + 200 ms, the two-second voice still playing";
    EXPECT_EQ(Played("intro"), 1);
    // The megaphone is hidden when a voice ends, and this one has well over a second left.
    EXPECT_EQ(hub->Count("hideMegafone"), 0);
}

} // namespace
} // namespace GameContents::Fenwarlo_maze_af74f2d2::test
