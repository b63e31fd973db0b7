#include "GameContents/kits/paint_book/BoardSizeHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace GameContents::PaintBook {

void BoardSizeHelper::Start()
{
    if (profile->fit == BoardFit::Idle || profile->fit == BoardFit::OnLoad) return;
    if (profile->fit == BoardFit::HeightThenWidth) UpdateSizeHeight();
    else Fit();
}

void BoardSizeHelper::UpdateSizeHeight()
{
    auto* t = GetTransform();
    auto* renderer = GetComponent<engine::Renderer>();
    auto* camera = _cameraMain.Get();
    if (!renderer || !camera) return;
    const auto corner = [&] { return camera->WorldToScreenPoint(renderer->GetBounds().Max()); };
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // The height pass narrows z while it looks at y and stops at a y scale of 13: a board whose
    // height does not follow z would never fit, so both passes end after a bounded number of steps.
    for (int steps = 0; corner().y > h; ++steps) {
        auto s = t->LocalScale();
        s.z -= kStep;
        t->SetLocalScale(s);
        if (t->LocalScale().y >= kHeightLimit || steps >= kMaxSteps) break;
    }
    for (int steps = 0; corner().x > w; ++steps) {
        auto s = t->LocalScale();
        s.x -= kStep;
        t->SetLocalScale(s);
        if (t->LocalScale().x >= kHeightLimit || steps >= kMaxSteps) break;
    }
}

void BoardSizeHelper::UpdateSize()
{
    if (profile->fit == BoardFit::OnLoad) {
        FitToRightEdge();
        return;
    }
    auto* t = GetTransform();
    t->SetLocalScale({1, 1, 1});
    auto* renderer = GetComponent<engine::Renderer>();
    auto* camera = _cameraMain.Get();
    if (renderer && camera) {
        const float w = float(engine::Screen::Width());
        for (int steps = 0; camera->WorldToScreenPoint(renderer->GetBounds().Max()).x < w && steps < kMaxSteps; ++steps) {
            auto s = t->LocalScale();
            s.x += kStep;
            s.z += kStep;
            t->SetLocalScale(s);
            if (s.y >= kGrowLimit) break;
        }
    }
    startScale = t->LocalScale();
}

void BoardSizeHelper::FitToRightEdge()
{
    auto* t = scaleObjectBoard ? scaleObjectBoard.Get() : GetTransform();
    t->SetLocalScale({1, 1, 1});
    auto* measured = renderer ? renderer.Get() : GetComponent<engine::Renderer>();
    auto* camera = _cameraMain.Get();
    if (!measured || !camera) return;
    const auto corner = [&] { return camera->WorldToScreenPoint(measured->GetBounds().Max()); };
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // Each pass ends at its scale limit even where the corner never reaches the edge.
    const auto step = [&](float by, bool allAxes) {
        auto s = t->LocalScale();
        s.y += by;
        if (allAxes) {
            s.x += by;
            s.z += by;
        }
        t->SetLocalScale(s);
        return t->LocalScale().y;
    };
    while (corner().x > w)
        if (step(-kStep, true) <= 0) break;
    while (corner().x < w)
        if (step(kStep, true) >= kOnLoadGrowLimit) break;
    while (corner().y > h)
        if (step(-kStep, false) <= 0) break;
}

void BoardSizeHelper::RefreshScale() { GetTransform()->SetLocalScale(startScale); }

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
