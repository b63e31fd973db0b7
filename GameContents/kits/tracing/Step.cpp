/*
 * Turns a template's named child points into the steps of a stroke and does the geometry on them.
 * The parser builds the curves first, then walks the children again and hands each curved step the
 * next curve by a running index, so both walks must agree on how many children a curve takes.
 * Positions are copied out of the transforms, which lets the steps outlive the template's points.
 */
#include "GameContents/kits/tracing/Step.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameContents::Tracing {

float ScreenRatio()
{
    const int h = engine::Screen::Height();
    // A screen 540 high gives 2; a height of 0 or less gives 1, leaving lengths unscaled.
    return h > 0 ? 1080.0f / float(h) : 1.0f;
}

namespace {
// Multiplies and divides in turn: for n = 5 and k = 2, r goes 1, 4, 10.
constexpr double Binomial(int n, int k)
{
    double r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}
} // namespace

template <int N>
BezierCurve<N>::BezierCurve(std::array<engine::Transform*, N> points)
{
    for (int i = 0; i < N; ++i) _transforms[size_t(i)] = points[size_t(i)];
}

template <int N>
BezierCurve<N>::BezierCurve(std::array<engine::Vector3, N> points) : _p(points)
{
}

template <int N>
void BezierCurve<N>::SetPoints()
{
    // A point without a transform keeps its stored position, so curves built from fixed points are
    // unchanged.
    for (int i = 0; i < N; ++i)
        if (auto* t = _transforms[size_t(i)].Get()) _p[size_t(i)] = t->Position();
}

template <int N>
engine::Vector3 BezierCurve<N>::GetPosition(float t) const
{
    const int n = N - 1;
    engine::Vector3 sum{};
    for (int i = 0; i <= n; ++i) {
        // For four points at t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
        const float w = float(Binomial(n, i) * std::pow(1.0 - t, n - i) * std::pow(double(t), i));
        sum = sum + _p[size_t(i)] * w;
    }
    return sum;
}

template <int N>
void BezierCurve<N>::Invert()
{
    // Both arrays turn together; otherwise the next SetPoints() would bring the old order back.
    std::reverse(_p.begin(), _p.end());
    std::reverse(_transforms.begin(), _transforms.end());
}

template <int N>
float BezierCurve<N>::GetLength(int pointCount)
{
    // Once nonzero the length is final: another pointCount, moved points or a new screen height do
    // not change it.
    if (_length != 0 || pointCount <= 0) return _length;
    auto previous = _p[0];
    for (int i = 0; i < pointCount; ++i) {
        const auto at = GetPosition(float(i) / float(pointCount));
        _length += engine::Vector3::Distance(at, previous) * ScreenRatio();
        previous = at;
    }
    return _length;
}

template <int N>
float BezierCurve<N>::GetEvenTime(float relativePosition) const
{
    // On a curve of evenly spaced points 100 long, at ratio 1, GetLength(50) gives 98; a fraction
    // of 0.25 then asks for 24.5, and the search stops at t = 0.25, where the sum is about 25.
    const float goal = _length * relativePosition;
    float sum = 0;
    auto previous = _p[0];
    for (int i = 0; i < 100; ++i) {
        const float t = float(i) * 0.01f;
        const auto at = GetPosition(t);
        sum += engine::Vector3::Distance(at, previous) * ScreenRatio();
        previous = at;
        if (sum > goal) return t;
    }
    return -1;
}

// The member templates are defined in this source, so a curve with another number of points needs
// its own line here to link.
template class BezierCurve<4>;
template class BezierCurve<6>;

engine::Vector3 CubicCurve::GetTangent(float t) const
{
    // The derivative of the cubic, grouped by point; at t = 0 only 3 * (p1 - p0) remains.
    const float u = 1 - t;
    const auto d = _p[0] * (-3 * u * u) + _p[1] * (3 * (u * u - 2 * t * u)) + _p[2] * (3 * (2 * t * u - t * t)) +
                   _p[3] * (3 * t * t);
    const float m = d.Magnitude();
    return m > 1e-5f ? d * (1 / m) : engine::Vector3{};
}

engine::Vector3 CurveN5::GetTangent(float t) const
{
    // Takes the direction from two samples around t; at the ends they fall at -0.01 and 1.01,
    // where the polynomial still has values.
    const auto d = GetPosition(t + 0.01f) - GetPosition(t - 0.01f);
    const float m = d.Magnitude();
    return m > 1e-5f ? d * (1 / m) : engine::Vector3{};
}

float Step::Length() { return (_end - _start).Magnitude() * ScreenRatio(); }

void Step::Invert() { std::swap(_start, _end); }

float CurveStep::Length() { return _curve ? _curve->GetLength(50) : Step::Length(); }

void CurveStep::Invert()
{
    // The ends and the curve turn together, so moving along the curve still leads from Start() to
    // End().
    Step::Invert();
    if (_curve) _curve->Invert();
}

namespace {
bool NameHas(engine::Transform* container, int i, const char* part)
{
    if (!container || i < 0 || i >= container->ChildCount()) return false;
    return container->GetChild(i)->GetSceneObject()->Name().find(part) != std::string::npos;
}

engine::Vector2 PointOf(engine::Transform* container, int i)
{
    const auto p = container->GetChild(i)->Position();
    return {p.x, p.y};
}

// Does no range check: GetCurves() has already made sure that all N children from `first` exist.
template <int N>
std::array<engine::Transform*, N> PointsFrom(engine::Transform* container, int first)
{
    std::array<engine::Transform*, N> points{};
    for (int j = 0; j < N; ++j) points[size_t(j)] = container->GetChild(first + j);
    return points;
}
} // namespace

std::vector<std::shared_ptr<ICurve>> Parser::GetCurves(engine::Transform* container)
{
    std::vector<std::shared_ptr<ICurve>> curves;
    if (!container) return curves;
    const int count = container->ChildCount();
    for (int i = 0; i < count; ++i) {
        if (!NameHas(container, i, "Node")) continue;
        // The name two places on tells the kind. With the first "Node" at child 1, a cubic takes
        // children 0 to 3 and a degree five curve 0 to 5.
        const bool n5 = NameHas(container, i + 2, "N5");
        const int last = i + (n5 ? 4 : 2);
        if (i < 1 || last >= count) {
            engine::Log::Warning("[Parser] the curve at point " + std::to_string(i) + " of \"" +
                                 container->GetSceneObject()->Name() + "\" lacks its points; the curves end there");
            break;
        }
        if (n5) curves.push_back(std::make_shared<CurveN5>(PointsFrom<6>(container, i - 1)));
        else curves.push_back(std::make_shared<CubicCurve>(PointsFrom<4>(container, i - 1)));
        // The loop resumes after the end point, which the next curve may share: a "Node" at child
        // 4 starts its curve at child 3.
        i = last;
    }
    for (auto& curve : curves) curve->SetPoints();
    return curves;
}

Steps Parser::GetSteps(engine::Transform* container)
{
    Steps steps;
    if (!container || container->ChildCount() == 0) return steps;
    const auto curves = GetCurves(container);
    int k = -1;
    const int count = container->ChildCount();
    engine::Vector2 s = PointOf(container, 0);
    for (int i = 1; i < count;) {
        bool curved = false;
        if (NameHas(container, i, "Node")) {
            ++k;
            i += NameHas(container, i + 2, "N5") ? 4 : 2;
            curved = true;
        }
        if (NameHas(container, i, "Start")) {
            s = PointOf(container, i);
            if (NameHas(container, i + 1, "Node")) {
                ++k;
                // Jumps to the step's end point: a "Start" at 4 with a cubic's "Node" at 5 ends at
                // 7.
                i += NameHas(container, i + 3, "N5") ? 5 : 3;
                curved = true;
            } else {
                i += 1;
            }
        }
        if (i >= count || (curved && (k < 0 || k >= int(curves.size())))) {
            engine::Log::Warning("[Parser] \"" + container->GetSceneObject()->Name() +
                                 "\" names more points than it holds; its steps end at " + std::to_string(steps.size()));
            break;
        }
        const auto e = PointOf(container, i);
        // A zero start means no "Start" was read since the last step, so this one continues from
        // that step's end.
        if (s.SqrMagnitude() < 1e-10f && !steps.empty()) s = steps.back()->End();
        if (curved) steps.push_back(std::make_shared<CurveStep>(s, e, curves[size_t(k)]));
        else steps.push_back(std::make_shared<Step>(s, e));
        s = {};
        ++i;
    }
    // Must come after the walk, which reads names and positions from these children; going
    // backwards keeps the remaining indices valid even if a child leaves at once.
    for (int i = count - 1; i >= 1; --i) engine::Object::Destroy(container->GetChild(i)->GetSceneObject());
    return steps;
}

} // namespace GameContents::Tracing
