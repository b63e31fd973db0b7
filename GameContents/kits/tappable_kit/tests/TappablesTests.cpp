// The spawners' lifetime ramp, the smooth-step movers, the touch on the play area and the
// repeat button's handler that ignores presses while it replays.
#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "GameContents/kits/tappable_kit/Lerper.h"
#include "GameContents/kits/tappable_kit/RepeatVoice.h"
#include "GameContents/kits/tappable_kit/TappableFactory.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::TappableKit::test {
namespace {

// Drives the factory's ramp, the Lerper routines and the repeat handler with stepped frames and
// compares their state at chosen moments. Routines need a behaviour to run on, and this empty one
// serves as that owner; StartRoutine runs a routine's first part at once and later Step calls
// carry it on. The repeat tests send presses through the static GameEventManager and count the
// hub's "showMegafone" events to learn which were heard.
class LerpCaller : public engine::Behaviour {};

class TappablesTest : public TappableKitTest {};

struct RampCase {
    float seconds;
    float lifetime;
};

class LifetimeRampTest : public TappablesTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(LifetimeRampTest, TheLifeSpanShortensEveryFiveSecondsAndStopsAtOnePointFour)
{
    auto* factory = engine::SceneObject::Create("Factory")->AddComponent<TappableFactory>();
    // Nothing starts the ramp by hand: a factory left at its defaults runs it as frames pass.
    Step(Frames(GetParam().seconds));
    // The tolerance covers the rounding that builds up as the step is subtracted again and again.
    EXPECT_NEAR(factory->tappableLifetime, GetParam().lifetime, 1e-4f) << GetParam().seconds << " s";
}

using ::engine::testing::PrintTo; // cases print by their fields
// The times lie just beside the five-second marks: 4.9 s has no step yet and 5.1 s has one. 50.1 s
// has ten, so 3.0 - 1.0 = 2.0; 80.1 s has sixteen, giving 1.4, and 200 s shows that it stays
// there.
INSTANTIATE_TEST_SUITE_P(Ramp, LifetimeRampTest,
                         ::testing::Values(RampCase{4.9f, 3.0f}, RampCase{5.1f, 2.9f}, RampCase{50.1f, 2.0f},
                                           RampCase{75.1f, 1.5f}, RampCase{80.1f, 1.4f}, RampCase{200, 1.4f}), engine::testing::NamedByValue());

TEST_F(TappablesTest, InSinglePrecisionTheRampTakesSixteenStepsAndNoneWithoutSpawning)
{
    // Has to be a float: the rounding of each subtraction decides whether the value is still above
    // the floor, so another precision could change the number of steps.
    float value = 3.0f;
    int steps = 0;
    while (value > TappableFactory::kRampFloor) {
        value -= TappableFactory::kRampStep;
        ++steps;
    }
    EXPECT_EQ(steps, 16);
    auto* idle = engine::SceneObject::Create("Idle")->AddComponent<TappableFactory>();
    // Set before the first frame. With spawning on, 30 s would hold six steps and bring the value
    // down to about 2.4.
    idle->spawn = false;
    Step(Frames(30));
    EXPECT_FLOAT_EQ(idle->tappableLifetime, 3.0f);
}

TEST_F(TappablesTest, LerpPosCoversASmoothStepOfTheWayAndEndsExactlyOnTheTargetAtDepthZero)
{
    auto* caller = engine::SceneObject::Create("Caller")->AddComponent<LerpCaller>();
    auto* moved = engine::SceneObject::Create("Moved")->GetTransform();
    // Starts at depth 8 because the target has only x and y; the depth must shrink to 0 along the
    // way.
    moved->SetPosition({0, 0, 8});
    const float quarter = 0.25f;
    Step(1, quarter); // the routine's first step adds the last frame's time
    auto run = caller->StartRoutine(Lerper::LerpPos(moved, {100, -40}, 1.0f));
    EXPECT_EQ(moved->Position(), (engine::Vector3{0, 0, 8}));
    Step(1, quarter);
    // With t = 0.25 the smooth step is 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625, which is 15.625 of
    // the 100.
    EXPECT_NEAR(moved->Position().x, 15.625f, 1e-3f) << "0.15625 of the way after 0.25 s";
    EXPECT_NEAR(moved->Position().z, 8 * (1 - 0.15625f), 1e-3f);
    Step(1, quarter);
    EXPECT_NEAR(moved->Position().x, 50.0f, 1e-3f) << "half after 0.5 s";
    EXPECT_NEAR(moved->Position().y, -20.0f, 1e-3f);
    // Half a second was left and this adds 0.75 s, so the routine runs past its duration and must
    // stop on the target without overshooting.
    Step(3, quarter);
    EXPECT_EQ(moved->Position(), (engine::Vector3{100, -40, 0}));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(TappablesTest, LerpSizeWithNoDurationSetsTheSizeInTheSameFrame)
{
    auto* caller = engine::SceneObject::Create("Caller")->AddComponent<LerpCaller>();
    auto* element = engine::SceneObject::CreateWith<engine::RectTransform>("Element");
    auto* rt = static_cast<engine::RectTransform*>(element->GetTransform());
    rt->SetSizeDelta({10, 10});
    auto run = caller->StartRoutine(Lerper::LerpSize(rt, {80, 40}, 0));
    // Checked before any Step: with no duration the routine sets the size and finishes inside
    // StartRoutine.
    EXPECT_EQ(rt->SizeDelta(), (engine::Vector2{80, 40}));
    EXPECT_FALSE(run.IsRunning());
    // Makes the last frame a quarter second long before the next routine starts, since its first
    // step adds that time.
    Step(1, 0.25f);
    caller->StartRoutine(Lerper::LerpSize(rt, {0, 0}, 1));
    Step(2, 0.25f);
    // Two quarter seconds are half of the duration, where the smooth step is also one half: 80 x
    // 40 shrinks to 40 x 20.
    EXPECT_EQ(rt->SizeDelta(), (engine::Vector2{40, 20}));
}

TEST_F(TappablesTest, ATouchOnThePlayAreaPostponesTheHintAndBaseSpawnPointsItAtTheFactory)
{
    engine::Screen::SetResolution(1000, 800);
    auto* canvas = MakeCanvas();
    auto* area = engine::SceneObject::CreateWith<engine::RectTransform>("Area", canvas);
    static_cast<engine::RectTransform*>(area->GetTransform())->SetSizeDelta({600, 400});
    area->GetTransform()->SetPosition({500, 400, 0});
    // Gives the area a graphic that the touch can hit.
    area->AddComponent<engine::Image>();
    auto* factory = area->AddComponent<TappableFactory>();
    auto* cursor = MakeCursor(HintTravel::None);
    factory->cursor = cursor;
    auto* caller = engine::SceneObject::Create("Caller")->AddComponent<LerpCaller>();
    caller->StartRoutine(factory->Spawn());
    EXPECT_TRUE(cursor->IsActive());
    EXPECT_EQ(cursor->startPos, (engine::Vector3{500, 400, 0}));
    // The test never sets the rectangle, so the factory must have taken it from its own object.
    EXPECT_EQ(factory->rect.Get(), area->GetTransform()) << "its own rectangle";
    EXPECT_EQ(factory->AreaSize(), (engine::Vector2{600, 400}));
    // Stays short of eight seconds, so about one second is left when the touch comes and a refill
    // is plain to see.
    Step(Frames(7));
    engine::InputSimulator::TouchDown(0, {500, 400});
    Step();
    engine::InputSimulator::TouchUp(0);
    // The touch's own frame may already have taken 1/60 s, about 0.017, off the refilled time.
    EXPECT_NEAR(cursor->timeLeft, 8.0f, 0.02f);
}

class RepeatVoiceTest : public TappablesTest {
protected:
    void SetUp() override
    {
        TappablesTest::SetUp();
        audio = MakeAudio();
        caller = engine::SceneObject::Create("Caller")->AddComponent<LerpCaller>();
        task = Clip("task", 2);
        // The clip is asked for through a function, so the handler reads `task` when it calls that
        // function and not when it is built.
        repeat = std::make_unique<RepeatVoice>(caller, [this] { return task; });
    }
    void TearDown() override
    {
        // Released before the engine goes down, because it was built on `caller`, an object of
        // that engine; as a member it would otherwise outlive it.
        repeat.reset();
        TappablesTest::TearDown();
    }
    // Hides the member of the same name in TappableKitTest, which MakeStage fills; these tests use
    // this one.
    AudioMng* audio = nullptr;
    LerpCaller* caller = nullptr;
    engine::AudioClipPtr task;
    std::unique_ptr<RepeatVoice> repeat;
};

TEST_F(RepeatVoiceTest, APressSpeaksOnceIgnoresPressesForTheClipsLengthAndJoinsAgain)
{
    repeat->Join();
    GameEventManager::TriggerButtonRepetitionClick();
    // The handler leaves the event during the press itself, before any frame, so a second press in
    // the same frame would not be heard either.
    EXPECT_FALSE(repeat->Joined());
    Step();
    EXPECT_EQ(audio->voiceSource->Clip(), task);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(1));
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the second press was not heard";
    // With the frames above this makes 123, just past the 120 of the two-second clip, so the
    // handler has joined again.
    Step(Frames(1) + 2);
    EXPECT_TRUE(repeat->Joined());
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(hub->Count("showMegafone"), 2);
}

TEST_F(RepeatVoiceTest, TheFinishEmptiesTheEventAndALeaveAfterItChangesNothing)
{
    repeat->Join();
    GameEventManager::TriggerFinish();
    // The handler never left by itself; the finish removed it from the event, so this press
    // reaches nobody.
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    // Its subscription is already gone, so leaving must cope with an event that no longer holds it
    // and still end up not joined.
    repeat->Leave();
    EXPECT_FALSE(repeat->Joined());
}

} // namespace
} // namespace GameContents::TappableKit::test
