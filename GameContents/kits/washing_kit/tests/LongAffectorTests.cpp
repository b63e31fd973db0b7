/*
 * Checks how a press held on an area builds up time and turns it into step, pause, resume and end
 * events. The fixture subscribes to the affector and writes its events as short strings into one
 * list, so their order and number are compared together. Pointer methods are called directly, and
 * time moves when frames are stepped between them. Held time survives a release, so expected
 * values are sums over all presses in a test.
 */
#include "GameContents/kits/washing_kit/affect/LongAffector.h"

#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace GameContents::WashingKit::test {
namespace {

// Call Make first in a test that uses the affector, since the pointer stays null until then.
class LongAffectorTest : public WashingTest {
protected:
    // This name hides the base fixture's Make template inside the class, which is why the area is
    // built straight from a scene object here.
    void Make(float total, int steps)
    {
        settings = std::make_shared<LongAffectorSettings>();
        settings->TotalAffectTime(total);
        settings->TotalAffectStepsCount(steps);
        affector = engine::SceneObject::CreateWith<engine::RectTransform>("Area")->AddComponent<LongAffector>();
        affector->Initialize(camera, settings);
        affector->OnAffectStepReached.Add([this](float done, float remaining) {
            events.push_back("step " + Num(done) + " " + Num(remaining));
        });
        affector->OnAffectPaused.Add([this] { events.push_back("paused"); });
        affector->OnAffectUnpaused.Add([this] { events.push_back("unpaused"); });
        affector->OnAffectInitialized.Add([this] { events.push_back("initialized"); });
        // Time reports are counted apart from the event list, because one comes in every held
        // frame and would bury the other events.
        affector->OnAffectTimeReached.Add([this](float seconds) { lastTime = seconds; ++timeReports; });
    }
    // Writes a share in rounded thousandths, so floats can be compared as text: 2/3 gives 666.67 +
    // 0.5, cut to 667, and 1/3 gives 333. Adding a half before the cut rounds correctly for values
    // of zero and up.
    static std::string Num(float value) { return std::to_string(int(value * 1000 + 0.5f)); }
    void Press()
    {
        engine::PointerEventData data(nullptr);
        affector->OnPointerDown(data);
    }
    void Release()
    {
        engine::PointerEventData data(nullptr);
        affector->OnPointerUp(data);
    }
    // Frames of a quarter second add up exactly.
    void Hold(int frames) { Step(frames, 0.25f); }

    std::shared_ptr<LongAffectorSettings> settings;
    LongAffector* affector = nullptr;
    std::vector<std::string> events;
    float lastTime = -1;
    int timeReports = 0;
};

// Two seconds in two steps: initialized in the first held frame, half way at 1 s, a release at
// 1.25 s pauses, a press resumes, the end at 2 s switches the area off with no pause after.
TEST_F(LongAffectorTest, TwoSecondsInTwoStepsReportInitStepPauseResumeAndEnd)
{
    Make(2, 2);
    affector->SetInteractable(true);
    Press();
    Hold(1);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    EXPECT_FLOAT_EQ(affector->TimePassedAffecting(), 0.25f);
    // Three more frames bring the held time to 1 s, the end of the first of two steps: 500
    // thousandths done and 500 remaining.
    Hold(3);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "step 500 500"}));
    Hold(1);
    Release();
    Hold(1);
    EXPECT_EQ(events.back(), "paused");
    // 1.25 s of 2 s is 0.625; the frame after the release added nothing.
    EXPECT_FLOAT_EQ(affector->AbsolutePassedPercentage, 0.625f);
    Hold(4);
    EXPECT_EQ(events.size(), 3u) << "time does not run while released";
    Press();
    Hold(1);
    EXPECT_EQ(events.back(), "unpaused");
    // 1.25 s before the release, 0.25 s in the resuming frame and 0.5 s here reach the total of 2
    // s exactly.
    Hold(2);
    EXPECT_EQ(events.back(), "step 1000 0");
    EXPECT_FALSE(affector->Interactable());
    EXPECT_FALSE(affector->IsBeingAffected());
    EXPECT_FLOAT_EQ(affector->AbsolutePassedPercentage, 1.0f);
    EXPECT_FLOAT_EQ(lastTime, 2.0f);
    Hold(3);
    // The area switched itself off at the end, so this press has no effect, and the list must stay
    // at five events.
    Press();
    Hold(3);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "step 500 500", "paused", "unpaused", "step 1000 0"}))
        << "no pause at the end, and a press afterwards does nothing";
}

TEST_F(LongAffectorTest, ALongFrameAcrossTwoStepsReportsOnlyTheHigherAndTimeStaysWithinTheTotal)
{
    Make(3, 3);
    const float maxDelta = engine::Time::MaximumDeltaTime();
    // The engine caps the length of a frame, so the cap is raised to let frames of 2.5 s and 4 s
    // through whole.
    engine::Time::SetMaximumDeltaTime(10);
    affector->SetInteractable(true);
    Press();
    // 2.5 s of 3 s lies past the steps at 1 s and 2 s. The higher one is reported, as 2/3 done,
    // and the first is skipped without an event.
    Step(1, 2.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"step 667 333", "initialized"})) << "step, then initialized";
    // The sum would be 6.5 s; it is held at the total of 3 s, so the share does not pass 1.
    Step(1, 4.0f);
    EXPECT_EQ(events.back(), "step 1000 0");
    EXPECT_FLOAT_EQ(lastTime, 3.0f);
    EXPECT_FLOAT_EQ(affector->AbsolutePassedPercentage, 1.0f);
    EXPECT_EQ(affector->CurrentStepsCount(), 3);
    // The cap is global and would leak into other tests. The checks above are EXPECT, which do not
    // return early, so this line is reached even when one fails.
    engine::Time::SetMaximumDeltaTime(maxDelta);
}

TEST_F(LongAffectorTest, OneStepReportsOnlyAtTheEndAndHoldsAddUpOverPresses)
{
    // With one step the first boundary is the end itself, so no step event may come at half time.
    Make(2, 1);
    affector->SetInteractable(true);
    Press();
    Hold(6); // 1.5 s
    Release();
    Hold(2);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paused"}));
    Press();
    Hold(2); // 0.5 s more completes it
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paused", "unpaused", "step 1000 0"}));
    // Six held frames and then two make eight; the two released frames between them add none.
    EXPECT_EQ(timeReports, 8) << "a time report every held frame, the finishing one too";
}

TEST_F(LongAffectorTest, APressWhileNotInteractableDoesNothingButAReleaseAlwaysEndsAPress)
{
    Make(2, 2);
    // The area has not been made interactable yet, so four frames of holding must leave no event,
    // not even "initialized".
    Press();
    Hold(4);
    EXPECT_TRUE(events.empty());
    affector->SetInteractable(true);
    // The earlier press was not remembered, so a new one is needed after switching the area on.
    Press();
    Hold(2);
    // Drops the press at once, while the "paused" event is looked for after the next frame.
    affector->SetInteractable(false);
    EXPECT_FALSE(affector->IsBeingAffected());
    Hold(1);
    EXPECT_EQ(events.back(), "paused") << "switching it off lets go of the press";
    affector->SetInteractable(true);
    Press();
    Hold(1);
    Release();
    affector->SetInteractable(false);
    Hold(2);
    EXPECT_FALSE(affector->IsBeingAffected());
    // Two held frames and one after the second press give 0.75 s; frames with the area off or the
    // pointer up count for nothing.
    EXPECT_FLOAT_EQ(affector->TimePassedAffecting(), 0.75f);
}

// Leaving the graphic tests the pointer against the area rectangle; with none set, it no longer
// counts as held.
TEST_F(LongAffectorTest, LeavingTheGraphicWithNoAreaRectangleStopsTheHold)
{
    Make(2, 2);
    affector->SetInteractable(true);
    Press();
    Hold(2);
    engine::PointerEventData data(nullptr);
    affector->OnPointerExit(data);
    Hold(2);
    EXPECT_EQ(events.back(), "paused");
    EXPECT_FLOAT_EQ(affector->TimePassedAffecting(), 0.5f);
    // Coming back over the graphic does not resume the hold by itself, so the time stays at the
    // 0.5 s gathered before the exit.
    affector->OnPointerEnter(data);
    Hold(2);
    EXPECT_FLOAT_EQ(affector->TimePassedAffecting(), 0.5f) << "the last answer stays until the next press";
}

// The animal washes' form has no pause flag: the second frame of the first hold already resumes.
TEST_F(LongAffectorTest, WithoutThePauseFlagEveryReturnToHoldingReportsAResume)
{
    Make(2, 2);
    // With the flag off a resume is reported without a pause before it, so two held frames are
    // enough to see one.
    affector->_resumeNeedsPause = false;
    affector->SetInteractable(true);
    Press();
    Hold(2);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "unpaused"}));
}

TEST_F(LongAffectorTest, MissingOrUndividableSettingsAreLoggedAndTheHoldCountsForNothing)
{
    struct Case {
        float total;
        int steps;
        bool initialize;
    };
    // The first three cases have a total or step count that cannot be divided into steps. The last
    // has usable numbers but skips Initialize, so the area has no settings at all.
    for (const Case& c : {Case{0, 2, true}, Case{2, 0, true}, Case{-1, 2, true}, Case{2, 2, false}}) {
        auto* area = engine::SceneObject::CreateWith<engine::RectTransform>("Bad")->AddComponent<LongAffector>();
        int reports = 0;
        area->OnAffectStepReached.Add([&](float, float) { ++reports; });
        area->OnAffectInitialized.Add([&] { ++reports; });
        if (c.initialize) {
            auto se = std::make_shared<LongAffectorSettings>();
            se->TotalAffectTime(c.total);
            se->TotalAffectStepsCount(c.steps);
            area->Initialize(camera, se);
        }
        area->SetInteractable(true);
        engine::PointerEventData data(nullptr);
        area->OnPointerDown(data);
        // Cleared after the press, so the count below covers the held frames alone: eight of them
        // must log one message, not eight.
        log->Clear();
        Hold(8);
        EXPECT_EQ(reports, 0) << c.total << " " << c.steps;
        EXPECT_EQ(log->Count("holding it counts for nothing"), 1) << "logged once";
        // The callbacks hold a reference to the local counter, so the area is destroyed and a
        // frame run while the counter still exists.
        engine::Object::Destroy(area->GetSceneObject());
        Step();
    }
}

} // namespace
} // namespace GameContents::WashingKit::test
