/*
 * Turns presses on the drawing surface into brush switching and sliding tool panels. At the start
 * it finds the manager and gives the brushes' screen hits a filter, so that a stroke begins only
 * where this surface is the topmost interface object. Each pointer event then goes through one
 * test of what was hit, whose meaning depends on the book's profile: a press hides the panels, and
 * a release or the pointer leaving shows them. The visibility flag records which of the two
 * happened last.
 */
#include "GameContents/kits/paint_book/UIControll.h"

#include "GameContents/kits/paint_book/AnimationTween.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/ParticleSystemController.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace GameContents::PaintBook {

void UIControll::Start()
{
    // The canvas is looked for below this object, then above it. If it yields no manager, the
    // whole scene is searched, and `true` takes in inactive objects, since the painting stage may
    // be switched off at this moment.
    auto* canvas = GetComponentInChildren<engine::Canvas>();
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    if (canvas) manager = canvas->GetComponentInChildren<Manager>(true);
    if (!manager) manager = engine::SceneObject::FindObjectOfType<Manager>(true);
    // Without a start panel this is the drawing's only load.
    if (profile->surfaceStartLoads && saveLoadManager) saveLoadManager->Load();
    // Strokes start on the surface only: a press on a tool or a button paints nothing beneath it.
    if (!manager) return;
    // The filter is stored in the brushes and can outlive this surface, so it captures a
    // reference. Once the surface is gone the filter lets strokes start anywhere.
    engine::Ref<UIControll> self = this;
    for (auto& brush : manager->brushes) {
        if (!brush) continue;
        for (auto* hits : brush->GetComponents<engine::PaintScreenHit>())
            hits->SetStartFilter([self](engine::Vector2 point) { return !self || self->IsTopAt(point); });
    }
}

bool UIControll::IsTopAt(engine::Vector2 point) const
{
    auto* events = engine::EventSystem::Current();
    // Without an event system there is no interface to be in the way, so the point counts as free.
    if (!events) return true;
    engine::PointerEventData data(events);
    data.position = point;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(data, hits);
    // The front hit is the topmost one. An empty list means that the point misses the surface too,
    // and no stroke starts.
    return !hits.empty() && hits.front().sceneObject.Get() == GetSceneObject();
}

void UIControll::HidePanels()
{
    AnimationTween::SlidePanels(userInterTools.Get(), userInterButton.Get(), false);
    isUIVisible = false;
}

void UIControll::ShowPanels()
{
    AnimationTween::SlidePanels(userInterTools.Get(), userInterButton.Get(), true);
    isUIVisible = true;
}

bool UIControll::Paints(const engine::SceneObject* hit) const
{
    // In most settings only the surface itself counts. With `OffTheBars` everything counts except
    // the two bars, including a press that hit nothing.
    if (profile->surfaceTouch != SurfaceTouch::OffTheBars) return hit == GetSceneObject();
    return !hit || (hit != userInterTools.Get() && hit != userInterButton.Get());
}

void UIControll::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::Log::Info("nocontact");
    // With `OnSurfaceKeepsBrush` the main brush is left as it is on both paths below; the other
    // modes switch it off for a press elsewhere and on for a press that paints.
    const bool switchesBrush = profile->surfaceTouch != SurfaceTouch::OnSurfaceKeepsBrush;
    if (!Paints(eventData.pointerCurrentRaycast.sceneObject.Get())) {
        if (manager && switchesBrush) manager->ActivateMainBrush(false);
        return;
    }
    if (manager && switchesBrush) manager->ActivateMainBrush(true);
    // A stroke is about to start, so there will be something to undo. The button comes from the
    // save manager when it has one, otherwise from the colouring page's loader.
    if (saveLoadManager && saveLoadManager->btnUndo) saveLoadManager->btnUndo->SetInteractable(true);
    else if (load && load->btnUndo) load->btnUndo->SetInteractable(true);
    engine::Log::Info("hide");
    HidePanels();
}

void UIControll::OnPointerUp(engine::PointerEventData& eventData)
{
    if (!Paints(eventData.pointerCurrentRaycast.sceneObject.Get())) return;
    engine::Log::Info("show");
    ShowPanels();
    if (auto* particles = GetComponent<DisplayParticles>()) particles->ButtonUp();
}

void UIControll::OnPointerExit(engine::PointerEventData& eventData)
{
    // Panels that are already out need nothing. Moving onto one of the bars does not count as
    // leaving either, so the panels stay hidden in that case.
    if (isUIVisible || scrollingList) return;
    auto* over = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (over && (over == userInterButton.Get() || over == userInterTools.Get())) return;
    ShowPanels();
}

} // namespace GameContents::PaintBook
