/*
 * Keeps the visual state of an interface element and answers what drawing and ray casting need:
 * colour, canvas, hit tests and clip rectangle. Setters store a value and mark the affected part
 * dirty. Lookups that climb the hierarchy are cached and stamped with
 * SceneObject::StructureVersion, so they are redone after that version changes; the clip rectangle
 * has a second stamp for geometry. A colour fade runs through UiRuntime under one key, which is
 * also used to stop it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {
namespace {
// Gives the axis-aligned screen box around a rect after padding. A 100 by 50 rect starting at 0,0
// with padding 10,5,20,5 shrinks to x 10..80 and y 5..45 before projection. Returns false, leaving
// out alone, when there is no rect transform.
bool ScreenBounds(const RectTransform* rt, const Component* camera, Vector4 padding, Rect& out)
{
    if (!rt) return false;
    Rect r = rt->GetRect();
    Rect inner = Rect::MinMax(r.XMin() + padding.x, r.YMin() + padding.y, r.XMax() - padding.z, r.YMax() - padding.w);
    Matrix4x4 m = rt->LocalToWorldMatrix();
    Vector3 corners[4] = {{inner.XMin(), inner.YMin(), 0}, {inner.XMin(), inner.YMax(), 0}, {inner.XMax(), inner.YMax(), 0},
                          {inner.XMax(), inner.YMin(), 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, m.MultiplyPoint(c));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    out = Rect::MinMax(x0, y0, x1, y1);
    return true;
}
} // namespace

Graphic::Graphic() { AddKind(kComponentKind); }

Graphic::~Graphic() = default;

void Graphic::SetColor(engine::Color color)
{
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<engine::Material> material)
{
    _material = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetMaskable(bool value)
{
    _maskable = value;
    SetMaterialDirty();
}

void Graphic::SetCrossFadeTint(engine::Color tint)
{
    _tint = tint;
    SetVerticesDirty();
}

// The fade changes the tint, not the set colour, and starts from the current tint. Channels left
// out keep their value. From a tint alpha of 1, a two-second fade to 0 has t = 0.25 after half a
// second and an alpha of 0.75.
void Graphic::CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB)
{
    if (!useRGB && !useAlpha) return;
    engine::Color goal = _tint;
    if (useRGB) goal = {target.r, target.g, target.b, goal.a};
    if (useAlpha) goal.a = target.a;
    if (goal == _tint) {
        UiRuntime::Get().StopAnimation(this, "crossfade");
        return;
    }
    // Jumps straight to the goal; this also keeps a zero duration out of the division below.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        UiRuntime::Get().StopAnimation(this, "crossfade");
        SetCrossFadeTint(goal);
        return;
    }
    engine::Color start = _tint;
    float elapsed = 0;
    // The callback holds a raw this, so it must not outlive the graphic; OnDisable stops it.
    // Elapsed time lives in the closure, and the result turns false when t reaches 1.
    UiRuntime::Get().Animate(this, "crossfade", [this, start, goal, duration, ignoreTimeScale, elapsed](float unscaled, float scaled) mutable {
        elapsed += ignoreTimeScale ? unscaled : scaled;
        float t = Maths::Clamp01(elapsed / duration);
        SetCrossFadeTint(engine::Color::LerpUnclamped(start, goal, t));
        return t < 1;
    });
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    CrossFadeColor(engine::Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::FindAncestors() const
{
    _canvas = Canvas::CanvasOf(GetTransform());
    CanvasGroup::GroupsOver(GetTransform(), _groups);
    _ancestorsVersion = SceneObject::StructureVersion();
}

Canvas* Graphic::GetCanvas() const
{
    if (!GetSceneObject()) return nullptr;
    if (_ancestorsVersion != SceneObject::StructureVersion()) FindAncestors();
    return _canvas;
}

Component* Graphic::EventCamera() const
{
    Canvas* c = GetCanvas();
    return c ? c->EventCamera() : nullptr;
}

// Asks the filters on this object and its ancestors; one refusal is enough to miss. The graphic's
// own rectangle is not tested here. The climb ends after the first object whose canvas overrides
// sorting, once the rest of that object's components have been asked.
bool Graphic::Raycast(Vector2 screenPoint, const Component* eventCamera) const
{
    if (!IsActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        bool continueTraversal = true;
        for (auto& component : t->GetSceneObject()->Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && canvas->OverrideSorting())
                continueTraversal = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
            if (!filter) continue;
            bool valid = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
                if (!group->Enabled()) continue;
                if (!ignoreParentGroups) {
                    // Set before the group's own test, so the group that ignores its parents still
                    // counts itself while groups met later are skipped.
                    if (group->IgnoreParentGroups()) ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) return false;
        }
        if (!continueTraversal) break;
    }
    return true;
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty()
{
    // The version rises even when the graphic is inactive, though no layout rebuild is requested
    // then.
    ++_version;
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

bool Graphic::IsDrawn() const
{
    if (!IsActiveAndEnabled()) return false;
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsDrawn()) return false;
    // A working mask on this object may hide its own graphic.
    if (auto* mask = GetComponent<Mask>(); mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic()) return false;
    return true;
}

float Graphic::InheritedAlpha() const
{
    if (!GetSceneObject()) return 1.0f;
    if (_ancestorsVersion != SceneObject::StructureVersion()) FindAncestors();
    return CanvasGroup::AlphaOf(_groups);
}

engine::Color Graphic::DrawColor() const
{
    engine::Color c = _color * _tint;
    // Colour alpha 0.8, tint alpha 0.5 and inherited alpha 0.5 give a drawn alpha of 0.2.
    c.a *= InheritedAlpha();
    return c;
}

// The masks that clip a graphic, nearest first: every active rect mask above it or on it, and
// every working mask above it (its own shows its graphic instead).
void Graphic::FindClippers(std::vector<Clipper>& out) const
{
    out.clear();
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        SceneObject* obj = t->GetSceneObject();
        if (auto* m = obj->GetComponent<RectMask2D>(); m && m->IsActiveAndEnabled())
            out.push_back({m->GetRectTransform(), m, true});
        if (auto* m = obj->GetComponent<Mask>(); m && m->MaskEnabled() && t != GetTransform())
            out.push_back({m->GetRectTransform(), m, false});
    }
}

// Intersects the screen boxes: x 0..100 with 60..150 leaves 60..100. Boxes that do not meet, such
// as 0..50 and 80..120, give a width of -30, which becomes 0, and the result is still true: false
// means unclipped, an empty rect means nothing shows.
bool Graphic::ClipOf(const std::vector<Clipper>& clippers, const Component* camera, engine::Rect& out) const
{
    bool clipped = false;
    Rect clip;
    for (const Clipper& c : clippers) {
        Rect r;
        // The padded flag marks entries made from a RectMask2D, which is what makes this
        // static_cast valid.
        const Vector4 padding = c.padded ? static_cast<const RectMask2D*>(c.mask)->Padding() : Vector4{};
        if (!ScreenBounds(c.rect, camera, padding, r)) continue;
        if (!clipped) clip = r;
        else clip = Rect::MinMax(std::max(clip.XMin(), r.XMin()), std::max(clip.YMin(), r.YMin()),
                                 std::min(clip.XMax(), r.XMax()), std::min(clip.YMax(), r.YMax()));
        clipped = true;
    }
    if (clipped) {
        if (clip.width < 0) clip.width = 0;
        if (clip.height < 0) clip.height = 0;
        out = clip;
    }
    return clipped;
}

bool Graphic::GetClipRect(engine::Rect& screenRect) const
{
    if (!_maskable || !GetSceneObject()) return false;
    if (_clippersVersion != SceneObject::StructureVersion()) {
        FindClippers(_clippers);
        _clipCamera = EventCamera();
        _clippersVersion = SceneObject::StructureVersion();
        _clipGeometry = 0;
    }
    if (_clippers.empty()) return false;
    // A camera's view may change without a transform moving: its canvases' rectangles are
    // worked out each time (from the kept masks).
    if (_clipCamera) return ClipOf(_clippers, _clipCamera, screenRect);
    if (_clipGeometry != Transform::GeometryVersion()) {
        _clipped = ClipOf(_clippers, nullptr, _clip);
        _clipGeometry = Transform::GeometryVersion();
    }
    if (_clipped) screenRect = _clip;
    return _clipped;
}

// Does a full search like GetClipRect after a change, but neither reads nor updates the kept masks
// and rectangle.
bool Graphic::FindClipRect(engine::Rect& screenRect) const
{
    if (!_maskable || !GetSceneObject()) return false;
    std::vector<Clipper> fresh;
    FindClippers(fresh);
    return ClipOf(fresh, EventCamera(), screenRect);
}

void Graphic::OnEnable()
{
    if (!GetRectTransform())
        Log::Warning("Graphic on \"" + GetSceneObject()->Name() +
                     "\" has no rect transform: create the object with SceneObject::CreateWith<RectTransform>");
    SetAllDirty();
}

void Graphic::OnDisable()
{
    UiRuntime::Get().StopAnimation(this, "crossfade");
    // Calls the rebuilder directly, since SetLayoutDirty asks for a rebuild just while the graphic
    // is active and enabled.
    if (GetSceneObject()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

} // namespace engine
