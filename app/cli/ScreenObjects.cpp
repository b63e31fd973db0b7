/*
 * Judges from the live scene whether an object can be seen and touched. A name is resolved to
 * active objects, and each candidate goes through checks in a fixed order (active, screen point,
 * alpha, screen bounds, cover) until one fails and supplies the reason. The resulting ObjectView
 * is then handed to the Why functions, which apply looser or different tests for a finger, a drag
 * or a tap and answer with an empty string when nothing is in the way. Nothing is cached, so a
 * view holds only for the moment it was taken.
 */
#include "app/cli/ScreenObjects.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <sstream>

namespace Velmora::Cli {

namespace {

using engine::SceneObject;
using engine::Transform;

// A tween that ends on 1 lands on it; this only absorbs the rounding of products of alphas.
constexpr float kOpaque = 0.999f;
// Below this a piece fading in or out is too faint for a child to make out, or to aim at.
constexpr float kSeen = 0.5f;

// Symmetric on purpose: a hit on a button's label counts as the button, and a hit on a panel
// counts for what lies in it.
bool Related(const SceneObject* a, const SceneObject* b)
{
    return a == b || a->GetTransform()->IsChildOf(b->GetTransform()) || b->GetTransform()->IsChildOf(a->GetTransform());
}

// Sibling indices from the root down to `t`.
std::vector<int> HierarchyPath(const Transform* t)
{
    std::vector<int> path;
    for (; t; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// A canvas draws its objects parents first, then children in sibling order.
bool DrawnBefore(const SceneObject* a, const SceneObject* b)
{
    // Lexicographic order of the index paths gives drawing order: {0,2} comes before its child
    // {0,2,1}, which comes before the next sibling {0,3}. It means something only for two objects
    // under the same canvas.
    return HierarchyPath(a->GetTransform()) < HierarchyPath(b->GetTransform());
}

std::string OffScreen(const std::string& name, engine::Vector2 point)
{
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // The edges count as on the screen, so a point at exactly x == w passes.
    if (point.x >= 0 && point.y >= 0 && point.x <= w && point.y <= h) return {};
    std::ostringstream out;
    out << name << " has its centre off the screen, at " << point.x << "," << point.y;
    return out.str();
}

std::string Percent(float alpha)
{
    std::ostringstream out;
    // Adding a half before the cut rounds to the nearest whole: 0.456 becomes 46.1 and prints as
    // 46%.
    out << int(alpha * 100 + 0.5f) << "%";
    return out.str();
}

std::string At(engine::Vector2 point)
{
    std::ostringstream out;
    out << point.x << "," << point.y;
    return out.str();
}

// The most opaque of what `object` draws itself, under its groups' fade; -1 when it draws nothing.
float MostOpaqueDrawn(const SceneObject* object)
{
    const float group = engine::CanvasGroup::GroupAlpha(object->GetTransform());
    // Starting at -1 keeps "draws nothing" apart from "drawn fully transparent", which gives 0.
    // Group and colour are combined by the smaller of the two, not multiplied: 0.5 and 0.5 give
    // 0.5.
    float most = -1;
    for (auto* g : object->GetComponents<engine::Graphic>())
        if (g->Enabled()) most = std::max(most, std::min(group, g->DrawColor().a));
    for (auto* s : object->GetComponents<engine::SpriteRenderer>())
        if (s->Enabled()) most = std::max(most, std::min(group, s->GetColor().a));
    for (auto* s : object->GetComponents<engine::SkeletonComponent>()) most = std::max(most, std::min(group, s->Color().a));
    for (auto* t : object->GetTransform()->Children())
        if (t->GetSceneObject()->ActiveInHierarchy()) most = std::max(most, MostOpaqueDrawn(t->GetSceneObject()));
    return most;
}

} // namespace

std::vector<SceneObject*> ScreenObjects::Named(const std::string& name)
{
    std::vector<SceneObject*> found;
    if (name.find('/') != std::string::npos) {
        if (SceneObject* obj = SceneObject::Find(name)) found.push_back(obj);
        return found;
    }
    for (auto* t : SceneObject::FindObjectsOfType<Transform>()) {
        SceneObject* obj = t->GetSceneObject();
        if (obj->Name() == name && obj->ActiveInHierarchy()) found.push_back(obj);
    }
    return found;
}

ObjectView ScreenObjects::Inspect(const std::string& name)
{
    ObjectView first;
    first.why = "no active object is named \"" + name + "\"";
    for (SceneObject* obj : Named(name)) {
        ObjectView view = Inspect(obj);
        if (view.ready) return view;
        // Only the first failure is kept, but the search goes on: if the first of two objects with
        // this name is covered and the second is ready, the second is returned.
        if (!first.object) first = view;
    }
    return first;
}

ObjectView ScreenObjects::Inspect(SceneObject* object)
{
    ObjectView view;
    view.object = object;
    const std::string name = "\"" + object->Name() + "\"";
    if (!object->ActiveInHierarchy()) {
        view.why = name + " is not active";
        return view;
    }
    if (!engine::InputSimulator::ScreenPointOf(object, view.point)) {
        view.why = name + " has no point on the screen";
        return view;
    }
    // Set before the alpha, bounds and cover checks, so a view that fails one of them still
    // carries a usable point. ScriptPlayer aims by hasPoint, not by ready.
    view.hasPoint = true;
    const float alpha = DrawnAlpha(object);
    if (alpha < kOpaque) {
        view.why = name + " is drawn at " + Percent(alpha) + " alpha";
        return view;
    }
    if (std::string off = OffScreen(name, view.point); !off.empty()) {
        view.why = std::move(off);
        return view;
    }
    if (SceneObject* cover = CoveringObject(object, view.point)) {
        view.why = name + " is covered by \"" + cover->Name() + "\"";
        return view;
    }
    view.ready = true;
    return view;
}

float ScreenObjects::DrawnAlpha(const SceneObject* object)
{
    // Starts from the groups' fade, so an object without graphics inside a half-faded group
    // reports 0.5. Children are not looked at, unlike in ShownAlpha.
    float alpha = engine::CanvasGroup::GroupAlpha(object->GetTransform());
    for (auto* g : object->GetComponents<engine::Graphic>())
        if (g->Enabled()) alpha = std::min(alpha, g->DrawColor().a);
    for (auto* s : object->GetComponents<engine::SpriteRenderer>())
        if (s->Enabled()) alpha = std::min(alpha, s->GetColor().a);
    for (auto* s : object->GetComponents<engine::SkeletonComponent>()) alpha = std::min(alpha, s->Color().a);
    return alpha;
}

float ScreenObjects::ShownAlpha(const SceneObject* object)
{
    const float most = MostOpaqueDrawn(object);
    return most < 0 ? 1.0f : most;
}

SceneObject* ScreenObjects::CoveringObject(const SceneObject* object, engine::Vector2 point)
{
    engine::PointerEventData pointer(engine::EventSystem::Current());
    pointer.position = point;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(pointer, hits);
    const engine::Canvas* canvas = engine::Canvas::CanvasOf(object->GetTransform());
    // The first hit whose object still exists decides the result; later ones are never reached.
    for (auto& hit : hits) {
        SceneObject* obj = hit.sceneObject.Get();
        if (!obj) continue;
        if (Related(obj, object)) return nullptr;
        // Hits come front first: once one is behind the object, so are the rest.
        if (canvas && engine::Canvas::CanvasOf(obj->GetTransform()) == canvas && DrawnBefore(obj, object)) return nullptr;
        // A hit in another canvas, or any unrelated hit when the object has no canvas, counts as
        // cover, because sibling order says nothing there.
        return obj;
    }
    return nullptr;
}

std::string ScreenObjects::WhyOutOfReach(const ObjectView& view)
{
    // view.why is passed on only when there is no point to judge. Otherwise it may speak of fading
    // or cover, which do not put an object out of reach, so the bounds are tested afresh.
    if (!view.object || !view.hasPoint) return view.why;
    const std::string name = "\"" + view.object->Name() + "\"";
    return OffScreen(name, view.point);
}

std::string ScreenObjects::WhyNotTakeable(const ObjectView& view)
{
    // Must run first: a view from Inspect without an object always has a reason, so this returns
    // before view.object is dereferenced below.
    if (std::string out = WhyOutOfReach(view); !out.empty()) return out;
    // Looser than Inspect: a piece shown at 0.6 can be taken though it is not ready. One that
    // draws nothing counts as 1 and passes.
    if (const float shown = ShownAlpha(view.object); shown < kSeen)
        return "\"" + view.object->Name() + "\" is not drawn (at " + Percent(shown) + " alpha), at " + At(view.point);
    return {};
}

std::string ScreenObjects::WhyATapMisses(const ObjectView& view)
{
    if (std::string out = WhyOutOfReach(view); !out.empty()) return out;
    const std::string name = "\"" + view.object->Name() + "\"";
    if (SceneObject* cover = CoveringObject(view.object, view.point))
        return name + " is covered by \"" + engine::ObjectPath(cover) + "\"";
    // The click goes to the first object at or above it that takes clicks: a control that is
    // switched off there (or under a group that allows no interaction) presses nothing.
    SceneObject* handler = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(view.object);
    // With no click handler at or above the object there is no control to be switched off, so the
    // tap is not held back.
    if (!handler) return {};
    std::vector<engine::IPointerClickHandler*> takers;
    engine::ExecuteEvents::GetEventList(handler, takers);
    for (auto* taker : takers) {
        auto* control = dynamic_cast<engine::Selectable*>(taker);
        // One taker is enough to let the tap through: either something that is not a Selectable,
        // and so has no interactable state to ask, or a control that is interactable.
        if (!control || control->IsInteractable()) return {};
    }
    if (handler == view.object) return name + " is not interactable";
    return name + " lies on \"" + engine::ObjectPath(handler) + "\", which is not interactable";
}

} // namespace Velmora::Cli
