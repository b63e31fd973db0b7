// The drag mazes' copy of the kit where it differs: the intro that plays its own voice, the
// music as a looping sound of the scene, stopping paused sounds, the hider on a world-space
// skeleton, the tap animation through a routine and the final step's action.
#include "GameContents/kits/mazes/DragMazeToolkit.h"
#include "GameContents/kits/mazes/MazeGameLogicElement.h"
#include "GameContents/kits/mazes/MazesRegistration.h"

#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/CharacterAnimationControllerParent.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"
#include "GameContents/kits/toolkit/steps/IntroElement.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/anim/SkeletonData.h"
#include "engine/audio/SoundManager.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::Mazes::test {
namespace {

// Registers the drag profile and the maze family under one prefix on top of the base fixture.
// Tests create their components through kit, so that they get this module's context and not the
// base fixture's.
class DragMazeKitTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Toolkit::ToolkitProfile profile = DragMazeToolkit();
        // The profile is a local copy, and the change has to be made before RegisterModule
        // receives it.
        profile.helpers.hiderOnWorldSkeleton = true; // as the walker's module has it
        kit = RegisterModule(profile, "DragKit.");
        MazeSettings settings;
        settings.dragForm = MazeSettings::DragForm::Picture;
        settings.finalAction = true;
        RegisterFamily(engine->GetRegistry(), kit, "DragKit.", settings);
    }
    std::shared_ptr<Toolkit::ModuleContext> kit;
};

// One form of the intro with its expected timing in frames; the clip lasts 0.5 s and the delay is
// 100 ms.
struct IntroCase {
    bool waitWhilePlaying;
    int megaphoneFrames; // from shown to hidden
    int completeFrame;
};

class DragIntroTest : public DragMazeKitTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(DragIntroTest, TheIntroPlaysItsVoiceItselfWithTheMegaphoneAround)
{
    auto* intro = MakeStep<Toolkit::IntroElement>("Intro", kit.get());
    intro->introAudio = Clip("intro", 0.5f);
    intro->delayTime = 100;
    intro->waitWhilePlaying = GetParam().waitWhilePlaying;
    Start(Runner({intro}, 0, 1, kit.get()));
    // The 120 frames are an upper limit that keeps a step that never finishes from hanging the
    // test.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 120));
    EXPECT_NEAR(hub->FrameOf("finish"), GetParam().completeFrame, 2);
    EXPECT_NEAR(hub->FrameOf("hideMegafone") - hub->FrameOf("showMegafone"), GetParam().megaphoneFrames, 1);
    EXPECT_TRUE(log->Contains("GameComplete"));
    EXPECT_FALSE(log->Contains("!!!!!!!!!"));
}

using ::engine::testing::PrintTo; // cases print by their fields
// At 60 frames a second the delay of 100 ms is 6 frames and the clip of 0.5 s is 30. Waiting for
// the clip therefore completes at 6 + 30 = 36, while the other form completes at 6 and shows and
// hides the megaphone together.
INSTANTIATE_TEST_SUITE_P(Forms, DragIntroTest,
                         ::testing::Values(IntroCase{true, 30, 6 + 30}, IntroCase{false, 0, 6}),
                         [](const auto& info) { return info.param.waitWhilePlaying ? "ToTheEnd" : "AtOnce"; });

TEST_F(DragMazeKitTest, TheMusicIsALoopingSoundOfItsObject)
{
    auto* obj = engine::SceneObject::Create("Music");
    // The object is inactive while the component is added and given its clip, so the music cannot
    // start before the clip is set.
    obj->SetActive(false);
    auto* music = kit->Add<Toolkit::BackgroundMusic>(obj);
    music->music = Clip("music", 1.0f);
    // Before the first enabling there is no sound, and the id is the placeholder -1111.
    EXPECT_EQ(music->SoundId(), -1111);
    obj->SetActive(true);
    const int first = music->SoundId();
    // 90 frames are 1.5 s, longer than the clip of 1 s, so a sound played once would have ended by
    // now.
    Step(90);
    EXPECT_TRUE(engine::SoundManager::IsPlaying(first)) << "it loops";
    obj->SetActive(false);
    Step();
    EXPECT_FALSE(engine::SoundManager::IsPlaying(first)) << "disabling its object stops it";
    obj->SetActive(true);
    EXPECT_NE(music->SoundId(), first) << "enabled again it starts anew";
}

// A paused sound is not playing, so a stop that looked for playing sounds alone would miss it.
// Resuming afterwards brings that to light: if the sound had been left paused, it would play
// again.
TEST_F(DragMazeKitTest, StoppingASoundStopsAPausedOneToo)
{
    const int id = Toolkit::GameUtility::PlayAudioClip2D(*kit, Clip("voice", 1.0f));
    // The handle is taken before the stop, so the test can still call Resume on the sound
    // afterwards.
    auto audio = engine::SoundManager::GetAudio(id);
    ASSERT_TRUE(audio);
    audio->Pause();
    Toolkit::GameUtility::StopAudioClip2D(*kit, id);
    Step();
    audio->Resume();
    Step(2);
    EXPECT_FALSE(engine::SoundManager::IsPlaying(id));
    Toolkit::GameUtility::StopAudioClip2D(*kit, -1111); // an id nobody knows changes nothing
}

TEST_F(DragMazeKitTest, TheHiderOfTheWalkersModuleAddsAWorldSkeletonWhereThereIsNone)
{
    auto* obj = engine::SceneObject::Create("Hider");
    // Adding the hider to an inactive object separates construction from enabling: the skeleton
    // must be missing after the first and present after the second.
    obj->SetActive(false);
    kit->Add<Toolkit::SkeletonAttachmentHider>(obj);
    EXPECT_EQ(obj->GetComponent<engine::SkeletonAnimation>(), nullptr);
    obj->SetActive(true);
    EXPECT_NE(obj->GetComponent<engine::SkeletonAnimation>(), nullptr);
}

TEST_F(DragMazeKitTest, ATapOnAnInactiveCharacterDoesNothing)
{
    auto* obj = engine::SceneObject::Create("Character");
    auto* character = kit->Add<Toolkit::CharacterAnimationControllerParent>(obj);
    // The object is inactive for the tap alone. It is enabled again and given a frame so that a
    // reaction put off by the tap would have time to show in canTap.
    obj->SetActive(false);
    character->TapAnimation();
    obj->SetActive(true);
    Step();
    EXPECT_TRUE(character->canTap) << "the tap went through no routine, so nothing started";
}

TEST_F(DragMazeKitTest, ThePicturesFinalStepPlaysItsActionThenHidesItsObject)
{
    // The last key, at 0.5 s, gives the action its length, 30 frames.
    const char* skeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
      "animations": {"action": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.2}]}}}}})";
    auto* shown = engine::SceneObject::CreateWith<engine::RectTransform>("FinalObject");
    shown->SetActive(false);
    auto* rigObject = engine::SceneObject::CreateWith<engine::RectTransform>("FinalRig");
    auto* rig = rigObject->AddComponent<engine::SkeletonGraphic>();
    rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(skeleton, "final"));
    auto* step = MakeStep<MazeFinalElement>("FinalStep", kit.get());
    step->finalObject = shown;
    // The action and the clip differ in length on purpose of the checks below: 0.5 s against 1 s,
    // so hiding the object and finishing the step can be told apart.
    step->rigVisual = rig;
    step->finalAudio = Clip("final", 1.0f);
    step->waitWhilePlaying = true;
    Start(Runner({step}, 0, 1, kit.get()));
    Step(2);
    EXPECT_TRUE(shown->ActiveSelf());
    // With the 2 frames above this makes 37, past the action's 30 but short of the clip's 60.
    Step(35);
    EXPECT_FALSE(shown->ActiveSelf()) << "hidden once its action completed";
    EXPECT_EQ(hub->Count("finish"), 0) << "the final clip still plays";
    // waitWhilePlaying holds the finish back until the clip ends, about 23 frames from here; 60
    // leaves room.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 60));
}

} // namespace
} // namespace GameContents::Mazes::test
