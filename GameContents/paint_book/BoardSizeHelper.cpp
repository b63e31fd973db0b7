#include "GameContents/paint_book/BoardSizeHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace GameContents::PaintBook {

void BoardSizeHelper::Fit()
{
    auto* t = GetTransform();
    t->SetLocalScale({1, 1, 1});
    auto* renderer = GetComponent<engine::Renderer>();
    auto* camera = _cameraMain.Get();
    if (!renderer || !camera) return;
    const auto corner = [&] { return camera->WorldToScreenPoint(renderer->GetBounds().Max()); };
    const bool grow = profile->fit == BoardFit::Grow;
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // One pass over one axis of the scale; ends when the corner is past the edge, after a
    // bounded number of steps, or (growing) at the profile's y limit.
    const auto pass = [&](int axis, bool alongX) {
        for (int steps = 0;; ++steps) {
            const auto p = corner();
            const float at = alongX ? p.x : p.y, edge = alongX ? w : h;
            if (grow ? at >= edge : at <= edge) return;
            if (grow && profile->fitYLimit > 0 && t->LocalScale().y >= profile->fitYLimit) return;
            if (steps >= kMaxSteps) {
                engine::Log::Warning("[BoardSizeHelper] the board's edge does not follow its scale; fitting stops");
                return;
            }
            auto s = t->LocalScale();
            (axis == 0 ? s.x : s.z) += grow ? kStep : -kStep;
            t->SetLocalScale(s);
        }
    };
    pass(0, true);
    pass(2, false);
}

} // namespace GameContents::PaintBook
