#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::Tracing {

// 1080 / the screen height: lengths are measured on a screen 1080 units high.
float ScreenRatio();

// A curve of a stroke, through points of its step template.
class ICurve {
public:
    virtual ~ICurve() = default;
    // Reads the points' current world positions.
    virtual void SetPoints() = 0;
    virtual engine::Vector3 GetPosition(float t) const = 0;
    virtual void Invert() = 0;
    // The parameter at which the fraction `relativePosition` of the length lies (searched in
    // steps of 0.01, the first being 0.01); -1 when none. The length must be known.
    virtual float GetEvenTime(float relativePosition) const = 0;
    // Measured once with `pointCount` samples and kept: the last stretch, from
    // (pointCount - 1) / pointCount to 1, is left out.
    virtual float GetLength(int pointCount) = 0;
    // The unit tangent; zero where the curve stands still.
    virtual engine::Vector3 GetTangent(float t) const = 0;
};

// The Bezier curve of N points (4: cubic, 6: degree five).
template <int N>
class BezierCurve : public ICurve {
public:
    explicit BezierCurve(std::array<engine::Transform*, N> points);
    // Fixed points, without a template (tests, the word game's cached steps).
    explicit BezierCurve(std::array<engine::Vector3, N> points);

    void SetPoints() override;
    engine::Vector3 GetPosition(float t) const override;
    void Invert() override;
    float GetEvenTime(float relativePosition) const override;
    float GetLength(int pointCount) override;
    const std::array<engine::Vector3, N>& Points() const { return _p; }

protected:
    std::array<engine::Ref<engine::Transform>, N> _transforms;
    std::array<engine::Vector3, N> _p{};
    float _length = 0;
};

class CubicCurve : public BezierCurve<4> {
public:
    using BezierCurve<4>::BezierCurve;
    engine::Vector3 GetTangent(float t) const override;
};

class CurveN5 : public BezierCurve<6> {
public:
    using BezierCurve<6>::BezierCurve;
    engine::Vector3 GetTangent(float t) const override;
};

// One straight step of a stroke, from start to end (world positions, screen pixels).
class Step {
public:
    Step(engine::Vector2 start, engine::Vector2 end) : _start(start), _end(end) {}
    virtual ~Step() = default;

    engine::Vector2 Start() const { return _start; }
    engine::Vector2 End() const { return _end; }
    virtual float Length();
    virtual void Invert();
    // The curve of a curved step, else null.
    virtual ICurve* Curve() const { return nullptr; }

protected:
    engine::Vector2 _start;
    engine::Vector2 _end;
};

class CurveStep : public Step {
public:
    CurveStep(engine::Vector2 start, engine::Vector2 end, std::shared_ptr<ICurve> curve)
        : Step(start, end), _curve(std::move(curve))
    {
    }
    float Length() override;
    void Invert() override;
    ICurve* Curve() const override { return _curve.get(); }

private:
    std::shared_ptr<ICurve> _curve;
};

using Steps = std::vector<std::shared_ptr<Step>>;

// Reads a figure's step template: its children, in order, are the strokes' points (see the
// family's README for the naming rules).
class Parser {
public:
    // The template's curves in template order, points read; empty when it has none.
    static std::vector<std::shared_ptr<ICurve>> GetCurves(engine::Transform* container);
    // The steps in tracing order; every child but the first is destroyed. A template that
    // names more points than it holds ends its steps there (logged).
    static Steps GetSteps(engine::Transform* container);
};

} // namespace GameContents::Tracing
