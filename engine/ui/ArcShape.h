#pragma once
#include "engine/ui/Shape.h"

namespace engine {

// A ring or pie segment centred in the rectangle: a fraction of the full circle (the arc
// length, 0 to 1) from a start angle, clockwise or not; with a thickness above 0 it is a ring
// of that width, otherwise a pie. Progress rings tween the arc length.
class ArcShape : public Shape {
public:
    float ArcLength() const { return _arcLength; }
    void SetArcLength(float length);
    // Degrees clockwise from the top.
    float StartAngle() const { return _startAngle; }
    void SetStartAngle(float degrees) { _startAngle = degrees; SetVerticesDirty(); }
    bool Clockwise() const { return _clockwise; }
    void SetClockwise(bool value) { _clockwise = value; SetVerticesDirty(); }
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { _thickness = thickness < 0 ? 0 : thickness; SetVerticesDirty(); }
    bool RoundCaps() const { return _roundCaps; }
    void SetRoundCaps(bool value) { _roundCaps = value; SetVerticesDirty(); }
    // Radius of the outer edge for the current rectangle.
    float OuterRadius() const;

    template <class V>
    void Fields(V& v)
    {
        Shape::Fields(v);
        v("_arcLength", _arcLength)("_startAngle", _startAngle)("_clockwise", _clockwise)("_thickness", _thickness)(
            "_roundCaps", _roundCaps);
    }

private:
    float _arcLength = 1;
    float _startAngle = 0;
    bool _clockwise = true;
    float _thickness = 10;
    bool _roundCaps = false;
};

} // namespace engine
