// The step templates read into steps and curves: the naming rules as a table of templates, the
// measures on a screen 1080 units high, the even-time search and the tangents.
#include "GameContents/kits/tracing/Step.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace GameContents::Tracing::test {
namespace {

// One child of a step template. Its name tells the parser what the point is for, and its place in
// the list becomes its place among the children.
struct Point {
    std::string name;
    engine::Vector2 at;
};

class StepTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // At this height lengths are plain pixels, with no scaling.
        engine::Screen::SetResolution(1920, 1080);
    }
    engine::Transform* Template(const std::vector<Point>& points)
    {
        auto* root = engine::SceneObject::Create("Steps0");
        for (const auto& p : points) {
            auto* child = engine::SceneObject::Create(p.name);
            child->GetTransform()->SetParent(root->GetTransform(), false);
            // Set after parenting, and in world space, so the steps can be compared with the same
            // numbers the table gives.
            child->GetTransform()->SetPosition({p.at.x, p.at.y, 0});
        }
        return root->GetTransform();
    }
};

struct TemplateCase {
    const char* what;
    std::vector<Point> points;
    // Each step: start, end, curved.
    std::vector<std::tuple<engine::Vector2, engine::Vector2, bool>> steps;
};

TEST_F(StepTest, TemplatesGiveTheirStepsInTracingOrder)
{
    // Each step starts where the last one ended unless a Start point breaks the line: in "a new
    // stroke" no step joins (300, 100) to (100, 300). A Node makes the next step curved. The cubic
    // takes Node and two more points after its start, the six-point curve takes five. The last
    // case has Node and one more, too few for a cubic, so just the straight step before it is
    // expected.
    const std::vector<TemplateCase> cases{
        {"two straight steps", {{"p0", {100, 100}}, {"p1", {300, 100}}, {"p2", {300, 400}}},
         {{{100, 100}, {300, 100}, false}, {{300, 100}, {300, 400}, false}}},
        {"a cubic curve", {{"p0", {100, 100}}, {"Node", {150, 300}}, {"c", {250, 300}}, {"b", {300, 100}}},
         {{{100, 100}, {300, 100}, true}}},
        {"a six-point curve",
         {{"p0", {100, 100}}, {"Node", {120, 200}}, {"a", {160, 260}}, {"xN5", {240, 260}}, {"c", {280, 200}}, {"d", {300, 100}}},
         {{{100, 100}, {300, 100}, true}}},
        {"a new stroke", {{"p0", {100, 100}}, {"p1", {300, 100}}, {"Start", {100, 300}}, {"p2", {300, 300}}},
         {{{100, 100}, {300, 100}, false}, {{100, 300}, {300, 300}, false}}},
        {"a new stroke that is curved",
         {{"p0", {100, 100}}, {"p1", {300, 100}}, {"Start1", {100, 300}}, {"Node", {150, 500}}, {"c", {250, 500}}, {"e", {300, 300}}},
         {{{100, 100}, {300, 100}, false}, {{100, 300}, {300, 300}, true}}},
        {"a straight step after a curve",
         {{"p0", {100, 100}}, {"Node", {150, 300}}, {"c", {250, 300}}, {"b", {300, 100}}, {"p4", {500, 100}}},
         {{{100, 100}, {300, 100}, true}, {{300, 100}, {500, 100}, false}}},
        {"a start at the origin counts as none", {{"p0", {100, 100}}, {"p1", {300, 100}}, {"Start", {0, 0}}, {"p2", {300, 400}}},
         {{{100, 100}, {300, 100}, false}, {{300, 100}, {300, 400}, false}}},
        {"a template that names more points than it holds", {{"p0", {100, 100}}, {"p1", {300, 100}}, {"Node", {400, 300}}, {"c", {500, 300}}},
         {{{100, 100}, {300, 100}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* t = Template(c.points);
        const auto steps = Parser::GetSteps(t);
        // An assertion that ends the test, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto& [start, end, curved] = c.steps[i];
            EXPECT_EQ(steps[i]->Start(), start) << i;
            EXPECT_EQ(steps[i]->End(), end) << i;
            EXPECT_EQ(steps[i]->Curve() != nullptr, curved) << i;
        }
        // The points that were read are gone a frame later, so the children are counted after one.
        Step(1);
        EXPECT_EQ(t->ChildCount(), 1) << "only the first point stays";
        EXPECT_EQ(t->GetChild(0)->GetSceneObject()->Name(), "p0");
    }
}

TEST_F(StepTest, TheCurvesOfATemplateAreFoundInOrderOrNone)
{
    EXPECT_TRUE(Parser::GetCurves(Template({{"p0", {1, 1}}, {"p1", {2, 2}}})).empty());
    // Nine points make two curves because they share one: p0, Node, a and b are the cubic, then b,
    // Node2, a, xN5, c and d are the six-point curve.
    auto curves = Parser::GetCurves(Template({{"p0", {0, 0}}, {"Node", {1, 1}}, {"a", {2, 2}}, {"b", {3, 3}},
                                              {"Node2", {4, 4}}, {"a", {5, 5}}, {"xN5", {6, 6}}, {"c", {7, 7}}, {"d", {8, 8}}}));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_NE(dynamic_cast<CubicCurve*>(curves[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CurveN5*>(curves[1].get()), nullptr);
    EXPECT_EQ(curves[1]->GetPosition(0), (engine::Vector3{3, 3, 0})) << "the six-point curve starts at the cubic's end";
    EXPECT_EQ(curves[1]->GetPosition(1), (engine::Vector3{8, 8, 0}));
}

// Lengths are on a screen 1080 units high; a curve counts 49 of its 50 stretches.
TEST_F(StepTest, LengthsAreMeasuredOnAScreen1080High)
{
    // Lengths scale by 1080 / height, so the 540-pixel step measures 540 * 1080 / 540 = 1080 on
    // the lower screen. The curve gives 490 * 49 / 50 = 480.2, and twice that, 960.4, at half the
    // height.
    struct Case {
        int height;
        float straight; // a 540-pixel step
        float curve;    // a cubic over 490 pixels of a straight line
    } cases[] = {{1080, 540, 480.2f}, {540, 1080, 960.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        engine::Screen::SetResolution(1920, c.height);
        // Qualified because plain Step inside a fixture is the method that runs frames.
        Tracing::Step straight({0, 0}, {540, 0});
        EXPECT_NEAR(straight.Length(), c.straight, 0.01f);
        // Control points a third of the way apart on a line make the curve run evenly, so each of
        // its 50 stretches is 9.8 long.
        auto curve = std::make_shared<CubicCurve>(std::array<engine::Vector3, 4>{
            engine::Vector3{10, 100, 0}, engine::Vector3{10 + 490.0f / 3, 100, 0}, engine::Vector3{10 + 980.0f / 3, 100, 0},
            engine::Vector3{500, 100, 0}});
        CurveStep step({10, 100}, {500, 100}, curve);
        EXPECT_NEAR(step.Length(), c.curve, 0.05f);
        // A fresh measure in 10 stretches that also left one out would give 490 * 9 / 10 = 441, so
        // 480.2 shows that the first result is kept.
        EXPECT_NEAR(curve->GetLength(10), c.curve, 0.05f) << "measured once and kept";
    }
}

TEST_F(StepTest, TheEvenTimeStartsAtOneHundredthAndTangentsAreUnitOrZero)
{
    auto curve = std::make_shared<CubicCurve>(std::array<engine::Vector3, 4>{
        engine::Vector3{0, 0, 0}, engine::Vector3{100, 0, 0}, engine::Vector3{200, 0, 0}, engine::Vector3{300, 0, 0}});
    // The curve is measured before the even-time look-ups that follow.
    curve->GetLength(50);
    EXPECT_FLOAT_EQ(curve->GetEvenTime(0), 0.01f);
    // On an evenly run line the even time equals the plain one; the tolerance lets the search be
    // one hundredth off.
    EXPECT_NEAR(curve->GetEvenTime(0.5f), 0.5f, 0.011f);
    // A share of the length beyond the end has no time and gives -1.
    EXPECT_FLOAT_EQ(curve->GetEvenTime(1.5f), -1);
    EXPECT_NEAR(curve->GetTangent(0.3f).x, 1, 1e-5f);
    // All six points lie at the origin, so the curve has no direction; a zero vector is expected,
    // not the result of dividing by a zero length.
    auto still = std::make_shared<CurveN5>(std::array<engine::Vector3, 6>{});
    EXPECT_EQ(still->GetTangent(0.5f), (engine::Vector3{}));
    // Evenly spaced points again make position linear in time: y = 50 * t, which is 25 halfway.
    auto n5 = std::make_shared<CurveN5>(std::array<engine::Vector3, 6>{
        engine::Vector3{0, 0, 0}, engine::Vector3{0, 10, 0}, engine::Vector3{0, 20, 0}, engine::Vector3{0, 30, 0},
        engine::Vector3{0, 40, 0}, engine::Vector3{0, 50, 0}});
    EXPECT_NEAR(n5->GetTangent(0.5f).y, 1, 1e-5f);
    EXPECT_NEAR(n5->GetPosition(0.5f).y, 25, 1e-3f);
    Tracing::Step step({1, 2}, {3, 4});
    step.Invert();
    EXPECT_EQ(step.Start(), (engine::Vector2{3, 4}));
    // Reversed, the curve begins at its old end, so time 0 now gives y = 50.
    n5->Invert();
    EXPECT_NEAR(n5->GetPosition(0).y, 50, 1e-4f);
}

} // namespace
} // namespace GameContents::Tracing::test
