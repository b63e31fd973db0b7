/*
 * Pins down curve evaluation and key editing with small curves whose values can be worked out by
 * hand. The first test runs a table of times through several curves; the second edits one curve
 * step by step, so each expectation depends on the edits before it.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesKeysTangentsAndWrapModes)
{
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The infinite tangent turns the segment into a step: it holds 1 up to time 0.99 and jumps to
    // 5 at the key.
    AnimationCurve stepped({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
    AnimationCurve hill({Keyframe(0, 0, 0, 4), Keyframe(1, 0, -4, 0)}); // rises then falls
    // Keys run from 1 to 3, a period of 2, so time 4 reads as 2 (value 1) and time 0.5 reads as
    // 2.5 (value 1.5).
    AnimationCurve looping = AnimationCurve::Linear(1, 0, 3, 2);
    looping.SetPreWrapMode(WrapMode::Loop);
    looping.SetPostWrapMode(WrapMode::Loop);
    AnimationCurve pingpong = AnimationCurve::Linear(0, 0, 1, 1);
    pingpong.SetPostWrapMode(WrapMode::PingPong);

    struct Case {
        const char* name;
        const AnimationCurve* curve;
        float time;
        float expected;
    } cases[] = {
        {"linear start", &linear, 0, 0},          {"linear middle", &linear, 1, 2},
        {"linear end", &linear, 2, 4},            {"clamped before", &linear, -5, 0},
        {"clamped after", &linear, 9, 4},         {"ease middle", &ease, 0.5f, 0.5f},
        {"ease quarter", &ease, 0.25f, 0.15625f}, {"stepped holds", &stepped, 0.99f, 1},
        {"stepped key", &stepped, 1, 5},          {"hill top", &hill, 0.5f, 1},
        {"hill ends", &hill, 1, 0},               {"loop inside", &looping, 2, 1},
        {"loop after", &looping, 4, 1},           {"loop before", &looping, 0.5f, 1.5f},
        {"pingpong back", &pingpong, 1.25f, 0.75f}, {"pingpong forth", &pingpong, 2.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5);
    }
    // A curve without keys gives 0, and a single key gives its value at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-1), 7.0f);
}

TEST(AnimationCurveTest, KeysStaySortedThroughEdits)
{
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1); // a key already sits there
    EXPECT_EQ(curve.Length(), 3);
    // Moving the first key past the others re-sorts them, so the call returns its new index: times
    // 0, 0.5, 1 become 0.5, 1, 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 20)), 2);
    EXPECT_EQ(curve[0].time, 0.5f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.StartTime(), 1.0f);
    EXPECT_EQ(curve.EndTime(), 2.0f);
    curve.SmoothTangents(0);
    // Between the keys (1, 10) and (2, 20) the slope is 10.
    EXPECT_FLOAT_EQ(curve[0].outTangent, 10.0f);
    AnimationCurve unsorted({Keyframe(1, 1), Keyframe(0, 0), Keyframe(1, 2)});
    ASSERT_EQ(unsorted.Length(), 2);
    EXPECT_EQ(unsorted[1].value, 2.0f); // the later duplicate wins
}

} // namespace
} // namespace engine
