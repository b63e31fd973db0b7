/*
 * Tests the easing curves as plain functions of time, with no engine or running tween. A table of
 * worked points fixes their shapes, a loop checks both ends of each curve, and the rest covers the
 * optional parameters and the names. The loops walk the enum as consecutive integers and stop
 * before Custom, so an ease numbered after Custom would not be tested.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// One point on a curve, evaluated with default parameters. Many in-out curves pass through 0.5 at
// the midpoint whatever their power, so they are mostly sampled at 0.25 or 0.75, where the powers
// differ: 0.125 for InOutQuad but 0.0625 for InOutCubic.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values of the standard easing equations, worked out by hand from their closed forms.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},         // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},    // 2^-5 / 2
    {Ease::InExpo, 0.0f, 0.0f},
    {Ease::OutExpo, 1.0f, 1.0f},
    {Ease::InCirc, 0.5f, 0.13397460f},      // 1 - sqrt(0.75)
    {Ease::OutCirc, 0.5f, 0.86602540f},     // sqrt(0.75)
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InBack, 0.5f, -0.0876975f},      // 2.70158/8 - 1.70158/4
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::OutBounce, 1.0f, 1.0f},
    {Ease::OutElastic, 0.5f, 1.015625f},     // 1 + 2^-5 / 2 (amplitude 1, period 0.3)
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.25f, 0.9116117f},   // 1 - 2^-2.5 / 2
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::Flash, 0.5f, 0.5f},
    {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},
    {Ease::InOutFlash, 0.5f, 0.5f},
};

TEST(EaseTest, KeyPointsMatchTheStandardEquations)
{
    for (const auto& c : kCases) {
        // The tolerance leaves room for float error in the sines, roots and powers, and for
        // expected values written to seven or so digits.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-5f)
            << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (int i = int(Ease::Linear); i < int(Ease::Custom); ++i) {
        Ease e = Ease(i);
        // Parameters stay at their defaults, which matters for Flash: with a count of 2 it would
        // end at 0.
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f) << Easing::Name(e);
    }
}

TEST(EaseTest, ParametersShapeBackElasticAndFlash)
{
    // A larger overshoot goes further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.6f));
    // A larger amplitude swings further.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f, 0.3f), Easing::Evaluate(Ease::OutElastic, 0.1f, 1.0f, 0.3f));
    // Two flashes go to the end and back to the start; three end at the end.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2), 1.0f, 1e-5f);
    // The parity of the count decides the end: each flash runs the curve one way, so after an even
    // number it is back at 0.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 2), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 3), 1.0f, 1e-5f);
}

TEST(EaseTest, NamesRoundTrip)
{
    for (int i = 0; i < int(Ease::Custom); ++i) {
        // Starts as Custom, a value the loop never reaches, so a parse that reported success
        // without writing its result would fail the comparison below.
        Ease parsed = Ease::Custom;
        ASSERT_TRUE(Easing::TryParse(Easing::Name(Ease(i)), parsed));
        EXPECT_EQ(parsed, Ease(i));
    }
    Ease e{};
    // Names are also accepted with the enum's prefix and, as the next case shows, in any mix of
    // upper and lower case.
    EXPECT_TRUE(Easing::TryParse("Ease.OutBack", e));
    EXPECT_EQ(e, Ease::OutBack);
    EXPECT_TRUE(Easing::TryParse("inoutsine", e));
    EXPECT_EQ(e, Ease::InOutSine);
    EXPECT_FALSE(Easing::TryParse("Wobbly", e));
    // Custom is an enum value but cannot be chosen by name, which is why the loop above stops
    // short of it.
    EXPECT_FALSE(Easing::TryParse("Custom", e));
    // Adding or removing an ease ahead of OutBack would shift this number and change what stored
    // documents mean.
    EXPECT_EQ(int(Ease::OutBack), 27); // numbers stored in scene documents
}

} // namespace
} // namespace engine
