#pragma once
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A polyline drawn as a strip in the XY plane: width and colour run from the start values to
// the end values along its length; corners are mitred (capped at twice the width).
class LineRenderer : public Renderer {
public:
    LineRenderer();

    int PositionCount() const { return int(_positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 p);
    void SetPositions(const std::vector<Vector3>& points) { _positions = points; }
    const std::vector<Vector3>& Positions() const { return _positions; }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float w) { _startWidth = w; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float w) { _endWidth = w; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float m) { _widthMultiplier = m; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color c) { _endColor = c; }
    // Positions in world space, or in the object's space.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool on) { _useWorldSpace = on; }
    bool Loop() const { return _loop; }
    void SetLoop(bool on) { _loop = on; }

    Bounds GetBounds() const override;
    void Draw(DrawContext& context) override;

    template <class V>
    void Fields(V& v)
    {
        Renderer::Fields(v);
        v("_positions", _positions)("_startWidth", _startWidth)("_endWidth", _endWidth)("_startColor", _startColor)(
            "_endColor", _endColor)("_useWorldSpace", _useWorldSpace)("_loop", _loop);
    }
    const char* TypeName() const override { return "LineRenderer"; }

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> _positions;
    float _startWidth = 1;
    float _endWidth = 1;
    float _widthMultiplier = 1;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _useWorldSpace = true;
    bool _loop = false;
};

} // namespace engine
