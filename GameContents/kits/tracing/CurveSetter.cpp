/*
 * Samples the curves parsed from this object's children into a line renderer, and fits sibling
 * images to their sprites. SetPoints() has to run before drawing, because DrawCubicBezierCurve()
 * works on the list it stores and ignores an index outside it.
 */
#include "GameContents/kits/tracing/CurveSetter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Tracing {

void CurveSetter::SetPoints()
{
    _curves = Parser::GetCurves(GetTransform());
    if (!_curves.empty()) _isCurve = true;
    else if (auto* line = _lineRenderer.Get()) line->SetEnabled(false);
}

void CurveSetter::DrawCubicBezierCurve(int index)
{
    auto* line = _lineRenderer.Get();
    if (!line || index < 0 || index >= int(_curves.size())) return;
    auto& curve = _curves[size_t(index)];
    // Positions are read again at each draw, so moved points show without a new parse.
    curve->SetPoints();
    const int needed = (index + 1) * kPointsPerCurve;
    // The line only grows: curve 1 needs 100 positions and fills 50 to 99, leaving curve 0 in 0 to
    // 49.
    if (int(line->Positions().size()) < needed) line->SetPositionCount(needed);
    for (int i = 0; i < kPointsPerCurve; ++i)
        line->SetPosition(index * kPointsPerCurve + i, curve->GetPosition(float(i) / float(kPointsPerCurve - 1)));
}

void CurveSetter::ResizeCharacter()
{
    auto* parent = GetTransform()->Parent();
    if (!parent) return;
    for (int i = 0; i < 3; ++i) {
        auto* character = parent->Find("Character" + std::to_string(i));
        auto* image = character ? character->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
        auto* rect = character ? dynamic_cast<engine::RectTransform*>(character) : nullptr;
        if (image && rect && image->GetSprite()) {
            const auto r = image->GetSprite()->GetRect();
            rect->SetSizeDelta({r.width, r.height});
        }
    }
}

} // namespace GameContents::Tracing
