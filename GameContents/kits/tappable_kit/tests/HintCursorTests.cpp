// The idle hint cursor in each travel form: when it shows, where the hand goes and how long
// each hint lasts.
#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/core/Time.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::TappableKit::test {
namespace {

// Steps a cursor frame by frame and checks when IsPlaying turns on and off and where the hand
// stands then. UntilShowing and UntilDone turn each wait into a count of frames, which the tests
// compare with Frames(seconds) at 60 frames a second, give or take a few. Tests that look at the
// hand set its points before Enable(true), then wait for the hint to show and only then for its
// end. The parameterised fixtures run one such sequence over a table of cases.
class HintCursorTest : public TappableKitTest {
protected:
    // Steps until the hint shows (or `max` frames); the frames it took.
    int UntilShowing(HintCursor* cursor, int max = 2000)
    {
        // Steps before it looks, so the count starts at 1. The default 2000 frames are about 33 s,
        // well past the eight-second wait; -1 means no hint came in that time.
        for (int i = 1; i <= max; ++i) {
            Step();
            if (cursor->IsPlaying()) return i;
        }
        return -1;
    }
    int UntilDone(HintCursor* cursor, int max = 2000)
    {
        // Call it only while a hint shows: with none showing it returns 1 after the first step,
        // which a check for a positive result would accept.
        for (int i = 1; i <= max; ++i) {
            Step();
            if (!cursor->IsPlaying()) return i;
        }
        return -1;
    }
    engine::Vector3 HandAt(HintCursor* cursor) { return cursor->GetTransform()->Position(); }
};

TEST_F(HintCursorTest, AfterEightIdleSecondsTheHandTapsOnItsPointAndTheNextComesEightSecondsAfterItEnds)
{
    auto* cursor = MakeCursor(HintTravel::None);
    cursor->SetCurrentHint({300, 200, 0});
    cursor->Enable(true);
    const int first = UntilShowing(cursor);
    // Eight seconds are 480 frames, so 478 to 482 pass; a hint that never comes gives -1 and fails
    // here too.
    EXPECT_NEAR(first, Frames(8), 2);
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{300, 200, 0}));
    EXPECT_TRUE(cursor->animation->IsPlaying("appear"));
    // 0.5 s after appearing, then the tap and the release of 0.2 s each.
    const int shown = UntilDone(cursor);
    // 0.5 + 0.2 + 0.2 s make 54 frames. The 0.25 s disappear clip is not part of them: IsPlaying
    // is already false when that clip starts.
    EXPECT_NEAR(shown, Frames(0.9f), 3);
    EXPECT_TRUE(cursor->animation->IsPlaying("disappear"));
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{300, 200, 0})) << "the home form does not travel";
    // Counting from the end of the disappear clip would add its 15 frames and give 495, outside
    // the tolerance.
    EXPECT_NEAR(UntilShowing(cursor), Frames(8), 2) << "counted from the disappear clip's start";
}

struct IdleCase {
    const char* name;
    float resetAt;   // a Reset this many seconds in (negative: none)
    float disableAt; // an Enable(false) this many seconds in (negative: none)
    float expectAt;  // when the hint shows (negative: not within 20 s)
};

class HintCountdownTest : public HintCursorTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(HintCountdownTest, ResetsAndSwitchesMoveTheNextHint)
{
    // Point and travel play no part here, so only the countdown decides the result.
    const auto c = GetParam();
    auto* cursor = MakeCursor(HintTravel::None);
    cursor->Enable(true);
    int shownAt = -1;
    for (int frame = 1; frame <= Frames(20) && shownAt < 0; ++frame) {
        // The call is made before the step of its own frame, so a reset at 2 s lands ahead of step
        // 120 and the hint is due around step 600.
        if (c.resetAt >= 0 && frame == Frames(c.resetAt)) cursor->Reset();
        if (c.disableAt >= 0 && frame == Frames(c.disableAt)) cursor->Enable(false);
        Step();
        if (cursor->IsPlaying()) shownAt = frame;
    }
    // Here -1 means that all 1200 frames passed without a hint, as after the switch-off at frame
    // 240.
    if (c.expectAt < 0) EXPECT_EQ(shownAt, -1);
    else EXPECT_NEAR(shownAt, Frames(c.expectAt), 2);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The reset at 7.9 s falls on frame 474, six frames before the hint is due. A full new wait of 480
// frames then leads to 954, which is 15.9 s.
INSTANTIATE_TEST_SUITE_P(Idle, HintCountdownTest,
                         ::testing::Values(IdleCase{"NoTouch", -1, -1, 8}, IdleCase{"ResetAt7_9", 7.9f, -1, 15.9f},
                                           IdleCase{"ResetAt2", 2, -1, 10}, IdleCase{"DisabledWhileCounting", -1, 4, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintCursorTest, ANewPointWhileShowingWaitsForTheNextHintAndDisableLetsTheShownOneFinish)
{
    auto* cursor = MakeCursor(HintTravel::None);
    cursor->SetCurrentHint({100, 100, 0});
    cursor->Enable(true);
    ASSERT_GT(UntilShowing(cursor), 0);
    // Both calls come in the middle of a hint: the new point must be kept for later, and the
    // switch-off must take effect only after this hint ends.
    cursor->SetCurrentHint({500, 500, 0});
    cursor->Enable(false);
    Step(10);
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{100, 100, 0}));
    EXPECT_TRUE(cursor->IsPlaying()) << "not cut";
    ASSERT_GT(UntilDone(cursor), 0);
    // 600 frames outlast the 480 of a normal wait, so -1 shows a cursor that is off and not one
    // that is merely late.
    EXPECT_EQ(UntilShowing(cursor, Frames(10)), -1) << "off after its end";
    cursor->Enable(true);
    EXPECT_NEAR(UntilShowing(cursor), Frames(8), 2);
    // The point given during the earlier hint has survived both the switch-off and the new Enable.
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{500, 500, 0}));
}

TEST_F(HintCursorTest, TheSmoothStepFormTravelsHalfASecondToTheEndTransformReadEachFrame)
{
    auto* cursor = MakeCursor(HintTravel::SmoothStep);
    auto* start = engine::SceneObject::Create("Start")->GetTransform();
    auto* end = engine::SceneObject::Create("End")->GetTransform();
    start->SetPosition({0, 0, 0});
    end->SetPosition({400, 0, 0});
    cursor->ResetStartPos(start);
    cursor->ResetEndPos(end);
    cursor->Enable(true);
    ASSERT_GT(UntilShowing(cursor), 0);
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{0, 0, 0}));
    // The appear wait and the tap, then the travel.
    Step(Frames(0.5f) + Frames(0.2f) + 1);
    // The 43 frames stepped cover the wait (30), the tap (12) and one more, so the travel has
    // barely begun; 60 is 15 percent of the way to 400.
    float last = HandAt(cursor).x;
    EXPECT_LT(last, 60.0f);
    Step(Frames(0.125f));
    // Moved in mid-travel, 8 frames after the last look. The cursor was given the transform and
    // not a position, so it has to follow the change.
    end->SetPosition({800, 0, 0});
    Step(Frames(0.125f));
    EXPECT_GT(HandAt(cursor).x, 200.0f) << "heading for the moved end";
    // 18 more frames bring the travel to at least 34, past the 30 of its half second, so the hand
    // must have arrived.
    Step(Frames(0.3f));
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{800, 0, 0})) << "put exactly on the end";
    ASSERT_GT(UntilDone(cursor), 0);
}

TEST_F(HintCursorTest, TheSmoothStepFormWithoutAnEndTapsOnTheSpot)
{
    auto* cursor = MakeCursor(HintTravel::SmoothStep);
    auto* start = engine::SceneObject::Create("Start")->GetTransform();
    start->SetPosition({50, 60, 0});
    cursor->ResetStartPos(start);
    cursor->Enable(true);
    ASSERT_GT(UntilShowing(cursor), 0);
    // The same 54 frames as the form without travel; a half-second travel to nowhere would make it
    // 84.
    EXPECT_NEAR(UntilDone(cursor), Frames(0.9f), 3);
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{50, 60, 0}));
}

struct CurveCase {
    const char* name;
    std::vector<engine::Keyframe> keys;
    float maxSeconds; // the whole hint ends within this
};

class CurveTravelTest : public HintCursorTest, public ::testing::WithParamInterface<CurveCase> {};

// A curve that rises arrives within 0.05; one that stays at 0 stops when it has run out; one
// whose last key is at 0 arrives at once. Every hint ends on the end point.
TEST_P(CurveTravelTest, TheHandArrivesAtTheEndPoint)
{
    const auto c = GetParam();
    auto* cursor = MakeCursor(HintTravel::Curve);
    // Emptied first, so that the case's keys alone shape the travel.
    cursor->curve.keys.clear();
    for (const auto& k : c.keys) cursor->curve.keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    cursor->SetCurrentHint({0, 0, 0}, {100, 50, 0});
    cursor->Enable(true);
    ASSERT_GT(UntilShowing(cursor), 0);
    // The case's limit becomes the frame bound, 180 frames for 3 s, so a travel that never arrives
    // gives -1 instead of hanging the test.
    const int frames = UntilDone(cursor, Frames(c.maxSeconds));
    ASSERT_GT(frames, 0) << "the hint ends";
    EXPECT_LE((HandAt(cursor) - engine::Vector3{100, 50, 0}).Magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveTravelTest,
                         ::testing::Values(CurveCase{"Rising", {{0, 0}, {1, 1}}, 3},
                                           CurveCase{"StaysAtZero", {{0, 0}, {0.5f, 0}}, 3},
                                           CurveCase{"LastKeyAtZero", {{0, 0.5f}}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A curve that ends below 1 keeps closing in by its last value each frame after it has run
// out: the hand never jumps onto the end point.
TEST_F(HintCursorTest, ACurveEndingBelowOneKeepsClosingInUntilTheHandArrives)
{
    auto* cursor = MakeCursor(HintTravel::Curve);
    cursor->curve = EditorCurve({{0, 0}, {0.5f, 0.2f}});
    const engine::Vector3 end{100, 50, 0};
    cursor->SetCurrentHint({0, 0, 0}, end);
    cursor->Enable(true);
    ASSERT_GT(UntilShowing(cursor), 0);
    float before = (HandAt(cursor) - end).Magnitude();
    // The start is 111.8 from the end. Cutting a fifth each frame takes 35 frames to come within
    // 0.05, so 2000 steps leave ample room for the waits as well.
    for (int i = 0; i < 2000 && cursor->IsPlaying(); ++i) {
        Step();
        const float now = (HandAt(cursor) - end).Magnitude();
        // The distance stays the same during the wait, the tap and the release, so only frames
        // that bring the hand closer are measured.
        if (now < before) {
            // The curve's last value, 0.2, leaves 0.8 of the distance: from 100 the hand may come
            // to 80 but no nearer in one frame. The small allowance absorbs rounding.
            EXPECT_GE(now, 0.8f * before - 1e-3f) << "frame " << i << " jumped from " << before;
        }
        before = now;
    }
    // Tells a hint that ended by itself from a loop that ran out of steps.
    EXPECT_FALSE(cursor->IsPlaying());
    EXPECT_LE((HandAt(cursor) - end).Magnitude(), 0.05f);
}

TEST_F(HintCursorTest, TheCurveFormRollsWhenAskedWithItsRollClipForOneAndAHalfSeconds)
{
    auto* cursor = MakeCursor(HintTravel::Curve);
    cursor->curve = EditorCurve({{0, 0}, {1, 1}});
    cursor->SetCurrentHint({10, 10, 0}, {200, 200, 0});
    cursor->_isRolling = true;
    cursor->Enable(true);
    ASSERT_GT(UntilShowing(cursor), 0);
    // 42 frames cover the appear wait and the tap; two more make sure the roll clip has started.
    Step(Frames(0.7f) + 2);
    EXPECT_TRUE(cursor->animation->IsPlaying("roll"));
    EXPECT_EQ(cursor->animation->Clip(), cursor->rollAnim);
    const int rest = UntilDone(cursor);
    // The roll and the release together are 102 frames; the two already spent in the roll fit in
    // the tolerance.
    EXPECT_NEAR(rest, Frames(1.5f + 0.2f), 3);
    EXPECT_EQ(HandAt(cursor), (engine::Vector3{10, 10, 0})) << "the roll stays on its start";
}

TEST_F(HintCursorTest, TheInertFormNeverCounts)
{
    auto* cursor = MakeCursor(HintTravel::Inert);
    cursor->Enable(true);
    EXPECT_FALSE(cursor->IsActive());
    // Enable has left the cursor inactive, so the flag is forced on by hand. The check below then
    // shows that this form does not count even when marked active.
    cursor->_isActive = true;
    const float left = cursor->timeLeft;
    // Longer than the eight seconds after which the other forms show their hint.
    Step(Frames(10));
    EXPECT_FALSE(cursor->IsPlaying());
    EXPECT_FLOAT_EQ(cursor->timeLeft, left) << "no frame step";
}

} // namespace
} // namespace GameContents::TappableKit::test
