#pragma once
#include "GameContents/kits/tracing/Step.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace GameContents::Tracing {

// The authoring preview of a step template: draws its curves on a line renderer. The games
// remove it before they read the template.
class CurveSetter : public engine::Behaviour {
public:
    static constexpr int kPointsPerCurve = 50;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    bool _isCurve = false;
    int NumberOfPoints = 0;

    const char* TypeName() const override { return "CurveSetter"; }

    template <class V>
    void Fields(V& v)
    {
        v("_lineRenderer", _lineRenderer)("_isCurve", _isCurve)("NumberOfPoints", NumberOfPoints);
    }

    void SetPoints();
    void DrawCubicBezierCurve(int index);
    void ResizeCharacter();
    const std::vector<std::shared_ptr<ICurve>>& Curves() const { return _curves; }

private:
    std::vector<std::shared_ptr<ICurve>> _curves;
};

} // namespace GameContents::Tracing
