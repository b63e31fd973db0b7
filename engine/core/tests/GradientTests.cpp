/*
 * Checks the colour a Gradient gives at a position, channel by channel and within a small
 * tolerance. Colour keys and alpha keys are separate lists, so the cases mix lists of different
 * lengths.
 */
#include "engine/core/Gradient.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

void ExpectColor(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysEachOnItsOwn)
{
    Gradient g({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {1, 0.5f}, {0, 1}});
    ExpectColor(g.Evaluate(0), Color(1, 0, 0, 1));
    ExpectColor(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 1));
    // The colour is three quarters of the way from red to blue, while alpha is halfway between its
    // own keys at 0.5 and 1, so it reads 0.5.
    ExpectColor(g.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0.5f));
    ExpectColor(g.Evaluate(1), Color(0, 0, 1, 0));
    // Outside the keys the end keys hold.
    ExpectColor(g.Evaluate(-1), Color(1, 0, 0, 1));
    ExpectColor(g.Evaluate(2), Color(0, 0, 1, 0));
}

TEST(GradientTest, WithoutKeysIsOpaqueWhiteAndUnsortedKeysAreSorted)
{
    ExpectColor(Gradient().Evaluate(0.3f), Color::White());
    Gradient g({{Color(0, 1, 0, 1), 1}, {Color(0, 0, 0, 1), 0}}, {});
    ExpectColor(g.Evaluate(0.5f), Color(0, 0.5f, 0, 1));
}

TEST(GradientTest, FixedModeTakesTheKeyAtOrAfter)
{
    Gradient g({{Color(1, 0, 0, 1), 0}, {Color(0, 1, 0, 1), 0.5f}, {Color(0, 0, 1, 1), 1}}, {{0.2f, 0}});
    g.mode = GradientMode::Fixed;
    // 0.1 lies between red at 0 and green at 0.5 and takes green whole. No alpha key follows 0, so
    // the last one, 0.2, holds.
    ExpectColor(g.Evaluate(0.1f), Color(0, 1, 0, 0.2f));
    ExpectColor(g.Evaluate(0.5f), Color(0, 1, 0, 0.2f));
    ExpectColor(g.Evaluate(0.6f), Color(0, 0, 1, 0.2f));
}

} // namespace
} // namespace engine::test
