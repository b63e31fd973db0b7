// The scripted introduction in the frame loop: the master with its teacher, the scripted scene's
// skeleton with steps of known lengths, clips of known lengths, the hub recorded.
#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/Register.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/ScriptedLesson.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::LantorixManagement_introduction_0134e3c3::test {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

// One step of the scene: animation, loop, track, voice (seconds, 0 none), effect sound, its delay,
// the hold.
struct StepSpec {
    std::string anim;
    bool loop = false;
    int layer = 0;
    float voice = 0;
    bool vfx = false;
    float vfxDelay = 0;
    float hold = 0;
};

class ScriptedTest : public PresentedLessonKit::test::LessonTest {
protected:
    ScriptedTest() : LessonTest(LantorixManagement_introduction_0134e3c3::Register) {}
    // The scene, asleep until Begin(): introduction voices of 1 s and 1.5 s, closing voices of 1 s
    // each, the teacher, and the scripted scene with `steps`.
    void Build(const std::vector<StepSpec>& steps, bool needShowDelayed = false, float stored = 0,
               std::vector<float> outro = {1, 1})
    {
        auto* masterObj = Node("Master", {0, 0, 0});
        masterObj->SetActive(false);
        master = masterObj->AddComponent<IntroductionScenarioEleven>();
        master->_audioSource = masterObj->AddComponent<engine::AudioSource>();
        master->introAudioClips = {TestClip("intro0", 1), TestClip("intro1", 1.5f)};
        for (std::size_t i = 0; i < outro.size(); ++i)
            master->outroAudioClips.push_back(TestClip("outro" + std::to_string(i), outro[i]));
        NameTeacherSteps(master);
        master->heartSlotName = "heart";
        master->likeSlotName = "like";
        master->delay = 0.5f;
        master->allUdioLength = stored;
        master->needShowDelayed = needShowDelayed;
        auto* teacherObj = Node("Teacher", {0, 0, 0});
        teacher = teacherObj->AddComponent<PresentedLessonKit::TeacherIntroductionElmnt>();
        teacher->_audioSource = teacherObj->AddComponent<engine::AudioSource>();
        teacher->flipAudio = TestClip("flip", 0.2f);
        teacher->_rigVisual = FacedRig(
            "TeacherRig", teacherObj->GetTransform(), {"wow", "heart", "like"},
            Animations({{"appear", 0.5f}, {"flip", 0.5f}, {"talk", 1}, {"bye", 1}, {"toLeave", 0.6f}, {"leave", 1}}));
        master->_spaceTeacherElmnt = teacher;

        auto* sceneObj = Node("Scene", {0, 0, 0});
        scene = sceneObj->AddComponent<NewIntroductionScenario>();
        scene->_audioSource = sceneObj->AddComponent<engine::AudioSource>();
        scene->_vfxAudioSource = sceneObj->AddComponent<engine::AudioSource>();
        scene->_introductionScenarioEleven = master;
        scene->counts = int(steps.size());
        std::vector<std::pair<std::string, float>> anims{{"idle", 1}};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto& s = steps[i];
            if (!s.anim.empty()) anims.push_back({s.anim, 1.0f});
            scene->animNames.push_back(s.anim);
            scene->isLoopStates.push_back({s.loop});
            scene->layers.push_back(s.layer);
            scene->audioTracks.push_back(s.voice > 0 ? TestClip("voice" + std::to_string(i), s.voice) : nullptr);
            scene->vfxses.push_back(s.vfx ? TestClip("vfx" + std::to_string(i), 0.3f) : nullptr);
            scene->trackDelays.push_back(s.vfxDelay);
            scene->delays.push_back(s.hold);
        }
        scene->_rigVisual = SkeletonRig("SceneRig", sceneObj->GetTransform(),
                                R"({"skeleton": {}, "bones": [{"name": "root"}], "animations": {)" + Animations(anims) + "}}");
        master->_newIntroductionScenario = scene;
    }
    void Begin() { WakeAndStep(master); }
    static std::string Face(engine::SkeletonGraphic* rig)
    {
        auto* slot = rig->GetSkeleton()->FindSlot("face");
        return slot && slot->GetAttachment() ? slot->GetAttachment()->name : "";
    }
    // Steps until the scene plays its first step.
    void UntilScene() { ASSERT_TRUE(StepUntil([&] { return scene->Step() >= 0; }, 1200)); }

    IntroductionScenarioEleven* master = nullptr;
    PresentedLessonKit::TeacherIntroductionElmnt* teacher = nullptr;
    NewIntroductionScenario* scene = nullptr;
};

// The introduction: the teacher talks with the emphasis face for as long as both introduction
// voices (on top of the stored length), under one megaphone; it leaves, the scene fades in over
// 0.5 s and its steps play; after the last voice the scene fades out, the teacher comes back with
// the heart face, then the like face, and the finish comes once the closing voices have ended,
// before the teacher's last step.
TEST_F(ScriptedTest, TheTeacherTalksThroughTheVoicesTheSceneFadesInPlaysAndHandsBack)
{
    Build({{"wave", false, 0, 1.5f}, {"jump", true, 0, 0, true, 0.2f, 0.5f}}, false, 0.25f);
    Begin();
    EXPECT_NEAR(master->allUdioLength, 2.75f, 1e-4f);
    auto* rig = teacher->_rigVisual.Get();
    EXPECT_EQ(On(rig, 0), "appear");
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(On(rig, 0), "flip");
    EXPECT_TRUE(master->_audioSource->IsPlaying());
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    Step(Frames(0.5f));
    EXPECT_EQ(On(rig, 0), "talk");
    EXPECT_EQ(Face(rig), "wow");
    Step(Frames(2.75f));
    EXPECT_EQ(On(rig, 0), "flip");
    EXPECT_EQ(hub->Count("hideMegafone"), 1) << "both voices under one megaphone, each for its length";
    Step(Frames(0.5f));
    EXPECT_EQ(On(rig, 0), "toLeave");
    Step(Frames(0.6f));
    EXPECT_EQ(On(rig, 0), "leave");
    EXPECT_EQ(scene->Step(), -1);
    Step(Frames(1.0f) + 1);
    EXPECT_EQ(scene->Step(), -1) << "the scene fades in first";
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(scene->Step(), 0);
    EXPECT_NEAR(scene->_rigVisual->Color().a, 1.0f, 1e-3f);
    EXPECT_EQ(On(scene->_rigVisual.Get(), 0), "wave");
    // The voice outlasts the 1 s animation: the idle loop fills it.
    Step(Frames(1.0f) + 1);
    EXPECT_EQ(On(scene->_rigVisual.Get(), 0), "idle");
    EXPECT_EQ(scene->Step(), 0);
    Step(Frames(0.5f));
    EXPECT_EQ(scene->Step(), 1);
    EXPECT_EQ(On(scene->_rigVisual.Get(), 0), "jump");
    EXPECT_FALSE(scene->_vfxAudioSource->IsPlaying()) << "the effect sound waits its delay";
    Step(Frames(0.2f) + 1);
    EXPECT_TRUE(scene->_vfxAudioSource->IsPlaying());
    Step(Frames(0.3f) + 1);
    EXPECT_EQ(scene->Step(), 2) << "a looping step without voice holds for its delay";
    Step(Frames(0.8f) + 2);
    EXPECT_NEAR(scene->_rigVisual->Color().a, 0.0f, 1e-3f) << "faded out";
    EXPECT_EQ(On(rig, 0), "appear");
    Step(Frames(0.5f) + 1);
    Step(Frames(0.5f));
    EXPECT_EQ(On(rig, 0), "bye");
    EXPECT_EQ(Face(rig), "heart");
    Step(Frames(1.0f) + 2);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(Frames(1.0f));
    EXPECT_EQ(hub->Count("finish"), 1) << "when both closing voices have ended";
    Step(Frames(2.0f));
    EXPECT_EQ(Face(rig), "like");
    Step(Frames(3.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The step player's table: a step without animation only starts its sounds and the next begins in
// the same frame; a step on track 2 keeps track 0; a voice longer than a step's animation keeps
// the step (no idle when isDontNeedIdle); a looping step with a voice lasts until the voice ends.
TEST_F(ScriptedTest, StepsLastAsLongAsTheirAnimationHoldOrVoice)
{
    Build({{"", false, 0, 0.5f}, {"wave", false, 0}, {"spin", true, 2, 0, false, 0, 0.4f}, {"wave", false, 0, 2.0f},
           {"jump", true, 0, 1.2f}});
    scene->isDontNeedIdle = true;
    Begin();
    UntilScene();
    EXPECT_EQ(scene->Step(), 1) << "a step without animation goes on at once";
    EXPECT_TRUE(scene->_audioSource->IsPlaying()) << "its voice plays on";
    auto* rig = scene->_rigVisual.Get();
    EXPECT_EQ(On(rig, 0), "wave");
    Step(Frames(1.0f) + 1);
    EXPECT_EQ(scene->Step(), 2);
    EXPECT_EQ(On(rig, 2), "spin");
    EXPECT_EQ(On(rig, 0), "wave") << "track 2 leaves track 0";
    Step(Frames(0.4f) + 1);
    EXPECT_EQ(scene->Step(), 3);
    Step(Frames(1.5f));
    EXPECT_EQ(On(rig, 0), "wave") << "no idle loop when the scene needs none";
    EXPECT_EQ(scene->Step(), 3) << "held by its voice";
    Step(Frames(0.6f));
    EXPECT_EQ(scene->Step(), 4);
    Step(Frames(1.0f));
    EXPECT_EQ(scene->Step(), 4);
    Step(Frames(0.3f));
    EXPECT_EQ(scene->Step(), 5) << "the looping step with a voice ends with it";
}

// An effect sound with a delay of 0 waits to the next frame, as every wait does: it is heard the
// frame after its step begins.
TEST_F(ScriptedTest, AnEffectSoundWithNoDelayIsHeardOnTheNextFrame)
{
    Build({{"wave", false, 0, 0, true, 0.0f}});
    Begin();
    UntilScene();
    EXPECT_EQ(On(scene->_rigVisual.Get(), 0), "wave");
    EXPECT_FALSE(scene->_vfxAudioSource->IsPlaying()) << "not in the frame its step began";
    Step();
    EXPECT_TRUE(scene->_vfxAudioSource->IsPlaying());
}

// Shown later: the scene stays invisible until its first animated step; a step list shorter than
// `counts` is said once and its missing steps are taken as empty, and the lesson still ends once.
TEST_F(ScriptedTest, AHiddenSceneShowsWithItsFirstAnimationAndShortListsAreSaid)
{
    Build({{"", false, 0, 0.3f}, {"wave", false, 0}}, true);
    scene->counts = 4;
    scene->delay = 0.2f;
    Begin();
    UntilScene();
    EXPECT_NEAR(scene->_rigVisual->Color().a, 0.0f, 1e-3f);
    Step(Frames(0.2f) + 1);
    EXPECT_NEAR(scene->_rigVisual->Color().a, 1.0f, 1e-3f) << "visible with its first animation";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 1200));
    EXPECT_EQ(log->Count("holds 2 of 4 steps; the missing entries are taken as none"), 1);
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The helpers: the awaiter fades its group in after `secs` and out after `secs1` more (or hides
// its skeleton after `secs1`); the automated element clears its tracks on track 0 and on its last
// track, plays its appear sound and a listed sound, and fades its group out over a second.
TEST_F(ScriptedTest, TheAwaiterAndTheAutomatedElementActAsTold)
{
    auto* obj = Node("Awaiter", {0, 0, 0});
    obj->SetActive(false);
    auto* group = obj->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    auto* awaiter = obj->AddComponent<AwaiterScript>();
    awaiter->_canvasGroup = group;
    awaiter->secs = 1;
    awaiter->secs1 = 2;
    obj->SetActive(true);
    Step(Frames(1.0f) + Frames(0.8f) + 2);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
    Step(Frames(2.0f) + Frames(0.8f));
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-3f);

    auto* elementObj = Node("Dino", {0, 0, 0});
    auto* element = elementObj->AddComponent<DinoAutomatedElmnt>();
    element->rigVisual = SkeletonRig("DinoRig", elementObj->GetTransform(),
                             R"({"skeleton": {}, "bones": [{"name": "root"}], "animations": {)" + Animations({{"a", 1}, {"b", 1}}) + "}}");
    element->audioSource = elementObj->AddComponent<engine::AudioSource>();
    element->audioClip = TestClip("appear", 0.5f);
    element->animSounds = {TestClip("s0", 0.5f)};
    element->lastLayer = 2;
    element->canvasGroup = elementObj->AddComponent<engine::CanvasGroup>();
    auto* rig = element->rigVisual.Get();
    element->StartAnimation("a", true, false, -1, 1);
    element->StartAnimation("b", true, true, 0, 0);
    EXPECT_EQ(On(rig, 1), "") << "track 0 clears every track";
    EXPECT_EQ(On(rig, 0), "b");
    EXPECT_TRUE(element->audioSource->IsPlaying());
    element->StartAnimation("a", false, false, 5, 1);
    EXPECT_EQ(On(rig, 0), "b") << "another track keeps track 0";
    EXPECT_TRUE(log->Contains("AutomatedElmnt: no sound 5"));
    element->StartAnimation("a", false, false, -1, 2);
    EXPECT_EQ(On(rig, 0), "") << "the last track clears too";
    element->DisableObject();
    Step(Frames(1.0f) + 1);
    EXPECT_NEAR(element->canvasGroup->Alpha(), 0.0f, 1e-3f);
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_0134e3c3::test
