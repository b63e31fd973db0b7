/*
 * Plays the kit's step types and measures, in frames, when each lets the next step start.
 * RunUntilNext puts a ProbeStep behind the step under test and returns the frame in which that
 * probe started, to be compared with startFrame. Frames last a sixtieth of a second, so a delay of
 * 500 ms shows as 30 of them. The tests then look at what the step left behind, such as a clip
 * still sounding, a colour, a position or a log line. Steps with broken data are expected to let
 * the run go on.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationElement.h"
#include "GameContents/kits/toolkit/steps/IntroElement.h"
#include "GameContents/kits/toolkit/steps/RandomMovingsElement.h"
#include "GameContents/kits/toolkit/steps/RandomSoundElement.h"
#include "GameContents/kits/toolkit/steps/SimpleSteps.h"
#include "GameContents/kits/toolkit/steps/SkeletonAnimationElement.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/SceneDocument.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::Toolkit::test {
namespace {

class StepTest : public KitTest {
protected:
    // Runs `first` and then a probe; returns the frame in which the probe started (-1: never).
    int RunUntilNext(GameLogicElementBase* first, int maxFrames = 600)
    {
        // The probe's start is the only sign that `first` has completed. ProbeStep::started must
        // be empty before this, or an older entry would end the wait at once.
        auto* next = MakeStep<ProbeStep>("Next");
        Start(Runner({first, next}));
        // Taken before any frame is stepped, so a step that completes at once lets the probe start
        // in this same frame.
        startFrame = Frame();
        // The limit turns a step that never completes into a result of -1; 600 frames are 10
        // seconds.
        StepUntil([] { return !ProbeStep::started.empty(); }, maxFrames);
        if (ProbeStep::started.empty()) return -1;
        const auto& s = ProbeStep::started[0];
        return std::stoi(s.substr(s.find('@') + 1));
    }
    engine::Image* MakeImage(const std::string& name, float alpha)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* image = obj->AddComponent<engine::Image>();
        image->SetColor(engine::Color(1, 1, 1, alpha));
        return image;
    }
    int startFrame = 0;
};

TEST_F(StepTest, SoundCompletesInTheFrameItsClipStarts)
{
    auto clip = Clip("voice", 2.0f);
    auto* sound = MakeStep<SoundElement>("Sound");
    sound->audioClip = clip;
    // Equal frames mean that the step lets go when its clip starts, not when the 2 s are over.
    EXPECT_EQ(RunUntilNext(sound), startFrame);
    auto audio = engine::SoundManager::GetAudio(clip);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->IsPlaying()) << "the next step runs while the clip still sounds";
}

TEST_F(StepTest, SoundWaitsItsAfterDelayOnceTheClipStarts)
{
    auto* sound = MakeStep<SoundElement>("Sound");
    sound->audioClip = Clip("voice", 2.0f);
    sound->delayTime = 250;
    sound->delayAfter = 500;
    // 250 ms before the clip and 500 ms after its start make 750 ms, or 45 frames. Waiting for the
    // end of the clip would take more than 120.
    EXPECT_NEAR(RunUntilNext(sound) - startFrame, 45, 2);
}

TEST_F(StepTest, DynamicAnimationStepSetsItsEntryAndWaits)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Dynamic");
    auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* controller = context->Add<DynamicAnimationController>(obj);
    // The second value is the track: "intro", at index 1, plays on track 1. Track 0 would fill
    // only if "idle" were started as well.
    controller->animations = {{"idle", 0, true, nullptr}, {"intro", 1, false, nullptr}};
    auto* step = MakeStep<DynamicAnimationElement>("Animate");
    step->controller = controller;
    step->index = 1;
    step->delayTime = 500;
    // The 500 ms delay alone sets the length: 30 frames.
    EXPECT_NEAR(RunUntilNext(step) - startFrame, 30, 2);
    auto entry = graphic->GetAnimationState()->GetCurrent(1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation()->Name(), "intro");
    EXPECT_FALSE(graphic->GetAnimationState()->GetCurrent(0)) << "only the step's own entry plays";
}

TEST_F(StepTest, LoadingCurtainTakesSixTenthsOfGameTimeAndHidesAgain)
{
    auto* blocker = MakeImage("Blocker", 0);
    // The curtain starts hidden, so the step has to show it and hide it again.
    blocker->GetSceneObject()->SetActive(false);
    auto* loading = MakeStep<LoadingElement>("Loading");
    loading->blocker = blocker;
    const int frame = RunUntilNext(loading);
    // 0.6 s at 60 frames a second is 36 frames.
    EXPECT_NEAR(frame - startFrame, 36, 2);
    EXPECT_FALSE(blocker->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(blocker->Color().a, 0.0f, 1e-4f);
}

TEST_F(StepTest, LoadingWithoutCurtainGoesOnWithALogLine)
{
    // The blocker stays unset; the step must not spend the curtain's time without a curtain.
    auto* loading = MakeStep<LoadingElement>("Loading");
    EXPECT_EQ(RunUntilNext(loading), startFrame);
    EXPECT_TRUE(log->Contains("no blocker"));
}

TEST_F(StepTest, FadeCompletesAfterItsDelayWhileTheFadesRunOn)
{
    auto* image = MakeImage("Picture", 1);
    auto* fade = MakeStep<FadeElement>("Fade");
    // The delay, 12 frames, decides when the step completes; the fade itself needs 60 and outlasts
    // it.
    fade->delayTime = 200;
    fade->fadeTime = 1.0f;
    fade->endValue = 0.25f;
    // The unset entry must be passed over without stopping the fade of the picture.
    fade->renderers = {image->GetSceneObject(), nullptr};
    const int frame = RunUntilNext(fade);
    EXPECT_NEAR(frame - startFrame, 12, 1);
    // About a fifth of the fade has run. A straight fade from 1 to 0.25 would stand at 0.85 here,
    // so a value above 0.5 shows it is still under way.
    EXPECT_GT(image->Color().a, 0.5f);
    Step(60);
    EXPECT_NEAR(image->Color().a, 0.25f, 1e-4f);
}

TEST_F(StepTest, AProfileFadesSceneRenderersInsteadOfInterfaceGraphics)
{
    ToolkitProfile profile;
    profile.helpers.fadeRenderers = true;
    context = RegisterModule(profile, "Renderers.");
    // One object with both: only its sprite renderer's material fades.
    auto* image = MakeImage("Both", 1);
    auto* renderer = image->GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer->GetMaterial());
    auto* fade = MakeStep<FadeElement>("Fade");
    fade->fadeTime = 0.5f;
    fade->endValue = 0.0f;
    fade->renderers = {image->GetSceneObject()};
    RunUntilNext(fade);
    // The fade takes 30 frames, so 40 more cover it even if the step completed as soon as it
    // started.
    Step(40);
    EXPECT_NEAR(renderer->GetMaterial()->GetColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(image->Color().a, 1.0f, 1e-4f);
}

TEST_F(StepTest, EventRunsTheCallsItsDocumentWiredThenCompletesAfterItsDelay)
{
    // The step's event resumes the paused hints through the hand's wired method; the runner's
    // copy of the step keeps the wiring.
    const char* kScene = R"({"objects": [
      {"id": "hand", "name": "Hand", "components": [{"type": "HandHint"}]},
      {"id": "event", "name": "Event", "components": [{"type": "EventElement", "fields": {
        "delayTime": 500, "action": [{"target": {"ref": "hand"}, "method": "ResetTime"}]}}]}]})";
    std::string why;
    auto doc = engine::SceneDocument::Parse(kScene, &why, "event test");
    ASSERT_TRUE(doc) << why;
    std::vector<engine::SceneObject*> roots;
    ASSERT_TRUE(doc->Instantiate(nullptr, nullptr, &roots, &why)) << why;
    auto* event = engine::SceneObject::Find("Event")->GetComponent<EventElement>();
    ASSERT_TRUE(event);
    // Checks the template's wiring before the run, so a later failure points to the copy or the
    // call.
    EXPECT_EQ(event->action.GetPersistentEventCount(), 1u);
    // Paused first, so that finding the hints running afterwards proves the wired call was made.
    context->hints.Wait(true);

    const int frame = RunUntilNext(event);
    EXPECT_FALSE(context->hints.IsWaiting());
    EXPECT_NEAR(frame - startFrame, 30, 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(StepTest, AnimationTweensPartsToTheirEndStates)
{
    auto* piece = engine::SceneObject::Create("Piece");
    auto* animation = MakeStep<AnimationElement>("Animation");
    // 400 ms are 24 frames, twice the 0.2 s tween, so the piece has arrived when the step
    // completes.
    animation->delayTime = 400;
    TweeningElement part;
    part.target = piece->GetTransform();
    part.actPos = true;
    part.localPos = true;
    part.duration = 0.2f;
    part.position.vector3 = {3, 4, 0};
    animation->parts = {part};
    const int frame = RunUntilNext(animation);
    EXPECT_NEAR(frame - startFrame, 24, 1);
    EXPECT_NEAR(piece->GetTransform()->LocalPosition().x, 3.0f, 1e-3f);
    // The "(Clone)" in the name shows that the runner's copy wrote the line.
    EXPECT_TRUE(log->Contains("Start Animation(Clone) Time: "));
    EXPECT_TRUE(log->Contains("Done"));
}

class IntroTest : public StepTest {
protected:
    // Puts a voice queue into the fixture's module, where the intro finds it; a test that leaves
    // this out gets the "no voice queue" path. The queue's blocker starts hidden.
    PlayerHelp* MakeVoiceQueue()
    {
        auto* blocker = engine::SceneObject::Create("Blocker");
        blocker->SetActive(false);
        auto* queue = context->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        queue->blocker = blocker;
        return queue;
    }
};

TEST_F(IntroTest, WithBothDefaultsCompletesWhenTheQueueHasFinishedTheClip)
{
    MakeVoiceQueue();
    auto* intro = MakeStep<IntroElement>("Intro");
    intro->introAudio = Clip("intro", 1.0f);
    const int frame = RunUntilNext(intro);
    // No delay is set, so the 1 s clip alone accounts for the 60 frames.
    EXPECT_NEAR(frame - startFrame, 60, 2);
}

TEST_F(IntroTest, WithoutWaitingCompletesAfterBothDelays)
{
    MakeVoiceQueue();
    auto* intro = MakeStep<IntroElement>("Intro");
    intro->introAudio = Clip("intro", 3.0f);
    intro->waitEndOfAudio = false;
    intro->delayTime = 200;
    intro->delayAfter = 300;
    const int frame = RunUntilNext(intro);
    // 200 ms and 300 ms make 30 frames; waiting for the 3 s clip would take 180.
    EXPECT_NEAR(frame - startFrame, 30, 2);
}

// Scene data the intro cannot be played from: it still goes on, after its delays.
struct BrokenIntroCase {
    const char* name;
    bool withQueue;
    bool withClip;
    const char* logLine;
};

class BrokenIntroTest : public IntroTest, public ::testing::WithParamInterface<BrokenIntroCase> {};

TEST_P(BrokenIntroTest, LogsAndGoesOn)
{
    if (GetParam().withQueue) MakeVoiceQueue();
    auto* intro = MakeStep<IntroElement>("Intro");
    if (GetParam().withClip) intro->introAudio = Clip("intro", 1.0f);
    intro->delayAfter = 500;
    const int frame = RunUntilNext(intro);
    // Needed before the next check: -1, for a probe that never started, would pass an upper limit.
    ASSERT_GE(frame, 0) << GetParam().name;
    // The 500 ms delay is 30 frames, with one to spare.
    EXPECT_LE(frame - startFrame, 31);
    EXPECT_TRUE(log->Contains(GetParam().logLine));
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Intro, BrokenIntroTest,
                         ::testing::Values(BrokenIntroCase{"NoVoiceQueue", false, true, "no voice queue"},
                                           BrokenIntroCase{"NoClip", true, false, "no intro clip"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, RandomSoundWaitsForTheEndOfItsClipWhenAsked)
{
    auto* sound = MakeStep<RandomSoundElement>("Random");
    // Both clips last 0.5 s, so the length is 30 frames whichever one is picked.
    sound->clips = {Clip("a", 0.5f), Clip("b", 0.5f)};
    sound->waitUntilEndOfPlay = true;
    EXPECT_NEAR(RunUntilNext(sound) - startFrame, 30, 2);
}

TEST_F(StepTest, RandomSoundIgnoresASecondPlayWhilePlaying)
{
    auto* sound = context->Add<RandomSoundElement>(engine::SceneObject::Create("Random"));
    sound->clips = {Clip("a", 0.5f)};
    sound->waitUntilEndOfPlay = true;
    // Run directly on the component, without a runner. The routine gets as far as starting the
    // clip before StartRoutine returns, so the id can be read on the next line.
    sound->StartRoutine(sound->PlayRandomAsync());
    const int first = sound->id;
    sound->StartRoutine(sound->PlayRandomAsync());
    // An unchanged id shows that the second call started no clip.
    EXPECT_EQ(sound->id, first);
    EXPECT_TRUE(sound->blocked);
    // 40 frames are about 0.67 s, past the end of the 0.5 s clip.
    Step(40);
    EXPECT_FALSE(sound->blocked);
}

TEST_F(StepTest, RandomMovingsStartsOnlyTheRoundsItsDelayAllows)
{
    // A fixed seed makes the random places the same in every run.
    engine::Random::InitState(7);
    auto* piece = engine::SceneObject::Create("Piece");
    auto* movings = MakeStep<RandomMovingsElement>("Movings");
    movings->times = 3;
    movings->delayTimeBetween = 1000;
    // Rounds are due at 0, 1000 and 2000 ms, and the step completes at 1500 ms, so two rounds
    // start and the third must not.
    movings->delayTime = 1500;
    movings->timeForMoving = 0.1f;
    movings->LeftUp = {-5, -5, 0};
    movings->RightDown = {5, 5, 0};
    movings->objects = {piece->GetTransform()};
    RunUntilNext(movings);
    // Read at about 1.5 s, when the second move, begun at 1 s and lasting 0.1 s, is over. The
    // piece is at rest, so the exact comparison below holds.
    const engine::Vector3 second = piece->GetTransform()->Position();
    Step(90); // past the time of the third round
    EXPECT_EQ(piece->GetTransform()->Position(), second);
}

TEST_F(StepTest, RandomMovingOntoItsOwnPlaceTurnsToMinusNinety)
{
    auto* piece = engine::SceneObject::Create("Piece");
    auto* movings = MakeStep<RandomMovingsElement>("Movings");
    movings->times = 1;
    movings->delayTime = 1000;
    movings->withRotation = true;
    movings->timeForRotation = 0.1f;
    movings->timeForMoving = 0.1f;
    movings->objects = {piece->GetTransform()};
    RunUntilNext(movings);
    // Angles read back between 0 and 360, so -90 appears as 270.
    EXPECT_NEAR(piece->GetTransform()->EulerAngles().z, 270.0f, 0.01f);
}

TEST_F(StepTest, ALoopingSkeletonStepCompletesOnceAfterTheFirstLoopAndItsDelay)
{
    auto* obj = engine::SceneObject::Create("Rig");
    obj->AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataAsset(
        engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* step = MakeStep<SkeletonAnimationElement>("Skeleton");
    step->rigVisual = obj->GetComponent<engine::SkeletonAnimation>();
    step->animation = "idle"; // one second
    step->loop = true;
    // A looping track completes again after each loop; only the first completion may move the
    // runner on.
    step->useCompleteTrack = true;
    step->delayTime = 500;
    auto* after = MakeStep<ProbeStep>("After");
    Start(Runner({step, after}));
    const int start = Frame();
    StepUntil([] { return !ProbeStep::started.empty(); }, 300);
    // One loop of 60 frames and the 500 ms delay of 30 make 90.
    EXPECT_NEAR(Frame() - start, 90, 3);
    Step(120); // further loops complete again; nothing more starts
    EXPECT_EQ(ProbeStep::started.size(), 1u);
}

TEST_F(StepTest, ASkeletonStepWithAnUnknownAnimationGoesOn)
{
    auto* step = MakeStep<SkeletonAnimationElement>("Skeleton");
    step->animation = "missing";
    // With this set the step waits for a track to complete, and here no track can start, so it has
    // to give up that wait by itself.
    step->useCompleteTrack = true;
    EXPECT_EQ(RunUntilNext(step), startFrame);
    EXPECT_TRUE(log->Contains("cannot play"));
}

} // namespace
} // namespace GameContents::Toolkit::test
