/*
 * Checks the washed object's shared machinery: task voice and hint timer, repeat button, last
 * tools, picture swaps and hint targets. Playing a voice clears the flag that says it has been
 * heard, and a wait routine sets that flag and restarts the hint timer when the voice ends. Stage
 * routines build on this wait, while callbacks carry the chain on to its next step. Most scenes
 * leave parts out on purpose, since a missing voice, tool or sprite must not stop the chain.
 * Frames are 1/60 s, so a 0.3 s voice lasts 18 of them.
 */
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/testing/RecordingWashedObject.h"
#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace GameContents::WashingKit::test {
namespace {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

// What the chains share: the task voice and its wait, the repeat button and the G key, the
// hint targets and the picture swaps.
class WashedObjectTest : public WashingTest {
protected:
    void SetUp() override
    {
        WashingTest::SetUp();
        voice = Make<VoiceOver>("VoiceOver");
        hints = Make<HintsManager>("Hints");
        // Far longer than a test runs, so no hint starts by itself while the timer is being
        // checked.
        hints->_hintTimeOut = 100;
        washed = Make<RecordingWashedObject>("Washed");
        // One frame lets the new objects start up; the state after it is what the scene start test
        // looks at.
        Step();
    }
    // Plays a task voice as a stage routine does and runs the stage's wait after it.
    void StartStage(float seconds)
    {
        clip = Clip("task", seconds);
        // Taken before the voice is played, because the wait measures its time limit from this
        // moment.
        double start = engine::Time::TimeSinceStart();
        float length = washed->PlayTaskVoice(clip);
        waitRoutine = washed->StartRoutine(washed->TaskVoiceWaitCrtn(start, length));
    }
    // Looks at the fixture's current clip alone and gives 1 or 0; it does not count other voices.
    int PlayingVoices() const
    {
        auto audio = engine::SoundManager::GetAudio(clip);
        return audio && audio->IsPlaying() ? 1 : 0;
    }

    VoiceOver* voice = nullptr;
    HintsManager* hints = nullptr;
    RecordingWashedObject* washed = nullptr;
    engine::AudioClipPtr clip;
    engine::RoutineHandle waitRoutine;
};

TEST_F(WashedObjectTest, TheSceneStartPausesTheHintsAndKeepsTheRepeatButtonDown)
{
    // The set-up has already run the scene start, so the test has nothing to do but look.
    EXPECT_TRUE(hints->_paused);
    EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone);
}

TEST_F(WashedObjectTest, TheHintTimerRunsWhenTheTaskVoiceEndsUnlessAnInstrumentIsHeld)
{
    struct Case {
        bool held;
        bool running;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        // Set again for each case, because the first one leaves the timer running and the second
        // has to begin paused.
        hints->_paused = true;
        washed->InstrumentInUse = c.held;
        StartStage(0.3f);
        EXPECT_FALSE(washed->TaskSoundPlayed);
        // 10 of the voice's 18 frames: still playing. The 20 that follow take it past its end.
        Step(10);
        EXPECT_TRUE(hints->_paused) << "paused while the voice plays";
        Step(20);
        EXPECT_TRUE(washed->TaskSoundPlayed);
        EXPECT_FALSE(waitRoutine.IsRunning());
        EXPECT_EQ(!hints->_paused, c.running) << c.held;
    }
}

// The limit here is 1.5 x 0.4 s = 0.6 s. It keeps a stage from waiting forever for an end that
// never comes, but the voice does not count as heard.
TEST_F(WashedObjectTest, AVoiceCutShortEndsTheWaitAfterOneAndAHalfItsLength)
{
    StartStage(0.4f);
    Step(5);
    voice->InterruptSoundHard(false, false); // its end never comes
    Step(30);                                 // 0.58 s
    EXPECT_TRUE(waitRoutine.IsRunning());
    // 43 frames in all, about 0.72 s, where 35 were just short of the limit.
    Step(8); // past 0.6 s
    EXPECT_FALSE(waitRoutine.IsRunning());
    EXPECT_FALSE(washed->TaskSoundPlayed);
    EXPECT_TRUE(hints->_paused) << "left to an instrument's release";
}

TEST_F(WashedObjectTest, TheRepeatIsLockedFromAReportUntilTheNextVoiceEnds)
{
    // Set by hand to stand in for the state after a stage report.
    washed->RepetitionButtonLocked = true;
    StartStage(0.3f);
    Step(2);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "locked: nothing";
    // The voice's end, not the click, takes the lock off; from here the repeat button works.
    Step(30);
    EXPECT_FALSE(washed->RepetitionButtonLocked);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_EQ(PlayingVoices(), 1) << "the task voice again";
    // Ten frames into the repeated voice, so the G press below falls while it is still playing.
    Step(10);
    engine::InputSimulator::KeyDown(engine::KeyCode::G); // a second press while it plays: nothing
    // The key has to stay down over a frame for the press to be read, so the release comes after
    // this step.
    Step();
    engine::InputSimulator::KeyUp(engine::KeyCode::G);
    Step(30);
    // The repeat has ended by now and the button is free again, which the next G press relies on.
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    engine::InputSimulator::KeyDown(engine::KeyCode::G);
    Step();
    engine::InputSimulator::KeyUp(engine::KeyCode::G);
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing) << "G acts as the repeat button";
}

TEST_F(WashedObjectTest, AMissingTaskVoiceIsLoggedAndReadsAsEndedAtOnce)
{
    auto* sounds = MakeAsleep<LessonTemplate::Sounds>("Sounds");
    // Both sound sets exist but hold no clips, so asking for a task voice finds the list too
    // short, not a null set.
    sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
    sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
    Wake(sounds);
    engine::LogCapture capture;
    washed->PlayTaskVoice(RecordingWashedObject::Task(3));
    EXPECT_TRUE(capture.Contains("no task voice 3"));
    // No frame has run since the call. Were the flag left unset, a stage waiting for this voice
    // would not go on.
    EXPECT_TRUE(washed->TaskSoundPlayed);
}

// A routine that never has to wait finishes inside StartRoutine. The checks therefore come with no
// step between: a lost frame here would show as a routine still running.
TEST_F(WashedObjectTest, TheLastToolsOfAGameWithoutThemEndTheirStepsAtOnce)
{
    struct Case {
        HintTarget from, to;
    };
    int instrument = 5;
    for (Case c : {Case{HintTarget::HairDryer, HintTarget::Iron}, Case{HintTarget::HairDryer, HintTarget::Brush},
                   Case{HintTarget::Roller, HintTarget::Rag}}) {
        // Both values are put back for each pair, so the checks cannot pass on what the pair
        // before left behind. The instrument number also changes, from 5 to 7.
        washed->_currentInstrument = 0;
        washed->LockHintManipulations = true;
        auto in = washed->StartRoutine(washed->LastToolInCrtn(c.from, c.to, instrument));
        EXPECT_FALSE(in.IsRunning()) << int(c.to);
        EXPECT_EQ(washed->_currentInstrument, instrument);
        EXPECT_FALSE(washed->LockHintManipulations) << "the tool counts as in";
        auto out = washed->StartRoutine(washed->LastToolOutCrtn(c.to));
        EXPECT_FALSE(out.IsRunning()) << int(c.to);
        ++instrument;
    }
}

// A last tool stage with its own voice: the sixth task voice starts, then the game's settling
// step runs; the callback comes once the tool is in (at once here: the scene has no tools), and
// the stage lasts until its voice has ended.
TEST_F(WashedObjectTest, ALastToolStageSettlesAsItsVoiceStartsAndEndsWithTheVoice)
{
    auto* sounds = MakeAsleep<LessonTemplate::Sounds>("Sounds");
    sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
    sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
    // The sixth clip lasts 0.3 s and the others 5 s, so playing a wrong one would keep the stage
    // running past the 30 frames stepped below.
    for (int i = 0; i < 6; ++i)
        sounds->S->_taskSounds.push_back(Clip("task" + std::to_string(i), i == 5 ? 0.3f : 5.0f));
    Wake(sounds);
    // Points PlayingVoices at the sixth voice, which the settling callback asks about.
    clip = sounds->S->_taskSounds[5];
    std::vector<std::string> order;
    washed->_currentInstrument = 0;
    washed->LockHintManipulations = true;
    // Records whether the voice is already on, which proves the order of voice and settling step
    // from inside the callback.
    WashedObject::Callback settle = [this, &order] {
        order.push_back(std::string("settle, voice ") + (PlayingVoices() == 1 ? "on" : "off"));
    };
    WashedObject::Callback finish = [this, &order] {
        order.push_back("in " + std::to_string(washed->_currentInstrument));
    };
    auto stage =
        washed->StartRoutine(washed->LastToolVoiceStageCrtn(HintTarget::HairDryer, HintTarget::Iron, 4, settle, finish));
    // Both callbacks have come before a single frame has run; what keeps the stage alive after
    // that is the voice alone.
    EXPECT_EQ(order, (std::vector<std::string>{"settle, voice on", "in 4"}));
    EXPECT_FALSE(washed->LockHintManipulations) << "the tool counts as in";
    EXPECT_FALSE(washed->TaskSoundPlayed);
    // 10 frames of the voice's 18; the 20 after them carry the stage past its end.
    Step(10);
    EXPECT_TRUE(stage.IsRunning()) << "the voice still plays";
    Step(20);
    EXPECT_TRUE(washed->TaskSoundPlayed);
    EXPECT_FALSE(stage.IsRunning());
}

TEST_F(WashedObjectTest, APictureSwapCrossFadesAndRefusesIndexZero)
{
    auto tex = MakeTexture(4, 4, [](int, int) { return engine::Color(1, 0, 0, 1); });
    auto* front = MakeImage("Front", tex);
    auto* clone = MakeImage("Clone", tex);
    washed->_imageVisual = front;
    washed->_imageVisualClone = clone;
    washed->_imageSwapTime = 0.5f;
    // The share of the swap time for which the old picture stays opaque: 0.5 x 0.5 s = 0.25 s, or
    // 15 frames.
    washed->_imageSwapPerc = 0.5f;
    for (int i = 0; i < 3; ++i)
        washed->_stateSprites.push_back(engine::Sprite::Create(tex, {0, 0, 4, 4}));
    bool done = false;
    washed->SwapImages(2, [&] { done = true; });
    EXPECT_EQ(front->GetSprite(), washed->_stateSprites[2]);
    // The clone shows the sprite at index - 1, taken from the list and not from what the front
    // image showed before. Index 0 has no such neighbour, which is why it is refused below.
    EXPECT_EQ(clone->GetSprite(), washed->_stateSprites[1]);
    EXPECT_EQ(front->Color().a, 0.0f);
    // 12 frames are 0.2 s, inside the 0.25 s wait. After 32 the old picture is part faded, and
    // after 62 the swap has ended and called back.
    Step(12);
    EXPECT_FLOAT_EQ(clone->Color().a, 1.0f) << "the old picture waits for the swap's share";
    Step(20);
    EXPECT_LT(clone->Color().a, 1.0f);
    EXPECT_FALSE(done);
    Step(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(clone->Color().a, 0.0f);

    engine::LogCapture capture;
    bool refused = false;
    // A refused swap still calls back, because the next step of a chain hangs on that callback.
    washed->SwapImages(0, [&] { refused = true; });
    EXPECT_TRUE(capture.Contains("Index of equal or lower is not supported by method. index: 0"));
    EXPECT_TRUE(refused) << "the chain goes on";
}

TEST_F(WashedObjectTest, TheSkeletonTakesOverAtOnceOrInACrossFade)
{
    auto tex = MakeTexture(4, 4, [](int, int) { return engine::Color(0, 0, 1, 1); });
    for (auto form : {SkeletonSwapForm::AtOnce, SkeletonSwapForm::CrossFade}) {
        // New images and a new rig for each form, since a finished swap leaves the picture
        // switched off and the shadow faded.
        auto* front = MakeImage("Front", tex);
        auto* shadow = MakeImage("Shadow", tex);
        auto* rig = engine::SceneObject::CreateWith<engine::RectTransform>("Rig")->AddComponent<engine::SkeletonGraphic>();
        // Starts disabled, so the check after the call shows that the swap itself turned it on,
        // before any frame.
        rig->SetEnabled(false);
        washed->_imageVisual = front;
        washed->_shadowImg = shadow;
        washed->_myRigVisual = rig;
        washed->_imageSwapTime = 0.5f;
        washed->_imageSwapPerc = 0.5f;
        washed->_imageToSkeletonSwapTime = 1.0f;
        washed->_skeletonSwapForm = form;
        bool done = false;
        washed->DisableImagesActivateSkeleton([&] { done = true; });
        EXPECT_TRUE(rig->Enabled());
        if (form == SkeletonSwapForm::AtOnce) {
            Step(2);
            EXPECT_TRUE(done);
            EXPECT_FLOAT_EQ(rig->Color().a, 1.0f);
            EXPECT_FALSE(front->GetSceneObject()->ActiveSelf());
            // 42 frames in all cover the 0.5 s shadow fade, which goes on after the callback has
            // come.
            Step(40);
            EXPECT_EQ(shadow->Color().a, 0.0f) << "the shadow fades over the swap time";
        } else {
            Step(20); // a third of the cross-fade: the picture still stands
            EXPECT_FALSE(done);
            EXPECT_TRUE(front->GetSceneObject()->ActiveSelf());
            EXPECT_GT(rig->Color().a, 0.2f);
            EXPECT_LT(rig->Color().a, 0.9f);
            Step(45); // past half way, then the picture's own half-length fade
            EXPECT_TRUE(done);
            EXPECT_FALSE(front->GetSceneObject()->ActiveSelf());
        }
    }
}

TEST_F(WashedObjectTest, TheHintPointsAtTheInstrumentOfTheGamesTable)
{
    auto* dryer = engine::SceneObject::Create("Dryer")->AddComponent<HairDryer>();
    dryer->GetTransform()->SetPosition({3, 1, 0});
    washed->GetTransform()->SetPosition({-1, -2, 0});
    washed->_hairDrier = dryer;
    washed->target = HintTarget::HairDryer;
    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(washed->GetHintPositions(start, end, on));
    // The hint works in two dimensions, so the z of both positions is dropped.
    EXPECT_EQ(start, (engine::Vector2{3, 1}));
    EXPECT_EQ(end, (engine::Vector2{-1, -2})) << "from the dryer to the washed object";
    EXPECT_EQ(on, dryer->GetSceneObject());
    washed->target = HintTarget::Rag;
    // The return value says whether there is anything to point at; with the instrument missing it
    // must be false and not reach through a null pointer.
    EXPECT_FALSE(washed->GetHintPositions(start, end, on)) << "no rag in this scene";
}

// A chain's hint table: each instrument's row, the last row past the table, and the instrument
// of a target found by its first row.
struct TableWashedObject : RecordingWashedObject {
    // The qualified name calls WashedObject's own version without virtual dispatch, so an override
    // in a class between cannot answer in its place.
    HintTarget Of(int instrument) const { return WashedObject::HintTargetOf(instrument); }
    using WashedObject::InstrumentOf;
    using WashedObject::_hintTargets;
};

TEST_F(WashedObjectTest, TheHintTablePointsEachInstrumentAtItsRowAndPastTheTableAtTheLast)
{
    // A local object that hides the fixture's member of the same name; the fixture's own stays in
    // the scene unused.
    auto& washed = *Make<TableWashedObject>("Table");
    EXPECT_EQ(washed.Of(0), HintTarget::Brush) << "no table: the brush";
    EXPECT_EQ(washed.InstrumentOf(HintTarget::Sponge), -1);
    // Iron fills rows 3 and 4, so one target serves two instruments and the search back from
    // target to instrument has a duplicate to decide on.
    washed._hintTargets = {HintTarget::Shower, HintTarget::Shampoo, HintTarget::Sponge, HintTarget::Iron, HintTarget::Iron};
    // Row 5 is one past the end and -1 is below the start; both give the last row, Iron, and
    // neither reads outside the table.
    const std::pair<int, HintTarget> rows[] = {{0, HintTarget::Shower}, {2, HintTarget::Sponge}, {4, HintTarget::Iron},
                                               {5, HintTarget::Iron},   {-1, HintTarget::Iron}};
    for (auto [instrument, target] : rows) EXPECT_EQ(washed.Of(instrument), target) << instrument;
    // The search returns the first matching row, 3 and not 4, and -1 when the target is in no row.
    EXPECT_EQ(washed.InstrumentOf(HintTarget::Iron), 3);
    EXPECT_EQ(washed.InstrumentOf(HintTarget::Shampoo), 1);
    EXPECT_EQ(washed.InstrumentOf(HintTarget::Rag), -1);
}

} // namespace
} // namespace GameContents::WashingKit::test
