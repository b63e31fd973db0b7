/*
 * Turns the entries in `tweens` into live tweens held in `_made`, where index i of one belongs to
 * index i of the other. Lookups match an id or kind in the first list and act on the handle at the
 * same place in the second. The restart and complete calls run Build first, so they also work
 * before Start; TweensById reads only what is already built.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TweenAnimation::Start() { Build(); }

void TweenAnimation::OnDestroy()
{
    for (auto& tween : _made)
        if (tween) tween.Kill();
    _made.clear();
}

void TweenAnimation::Build()
{
    // Built once the tweens are laid out, at the first start or restart.
    if (_made.size() == tweens.size()) return;
    // Only the counts were compared: adding or removing an entry kills and remakes every tween,
    // while an entry edited in place keeps the tween it already has.
    for (auto& tween : _made)
        if (tween) tween.Kill();
    _made.clear();
    for (const auto& entry : tweens) _made.push_back(Make(entry));
}

Tween TweenAnimation::Make(const Entry& entry)
{
    SceneObject* obj = entry.target.Get() ? entry.target.Get() : GetSceneObject();
    Transform* transform = obj ? obj->GetTransform() : nullptr;
    if (!transform) return {};
    Tween tween;
    const Vector3 end = entry.endValue;
    switch (entry.kind) {
    case Kind::LocalMove: tween = DOLocalMove(transform, end, entry.duration); break;
    case Kind::AnchorPos:
        if (auto* rect = dynamic_cast<RectTransform*>(transform))
            tween = DOAnchorPos(rect, Vector2(end.x, end.y), entry.duration);
        break;
    case Kind::Scale: tween = DOScale(transform, end, entry.duration); break;
    case Kind::Rotate: tween = DOLocalRotate(transform, end, entry.duration, RotateMode::FastBeyond360); break;
    case Kind::Path:
        if (entry.waypoints.empty()) break;
        tween = DOPath(transform, entry.waypoints, entry.duration);
        break;
    case Kind::Fade:
        // A CanvasGroup wins over a Graphic when the object has both.
        if (auto* group = obj->GetComponent<CanvasGroup>()) tween = DOFade(group, end.x, entry.duration);
        else if (auto* graphic = obj->GetComponent<Graphic>()) tween = DOFade(graphic, end.x, entry.duration);
        break;
    }
    // Still empty here when AnchorPos has no RectTransform, a path has no waypoints, or a fade
    // finds neither component. The empty handle returned still fills its slot in `_made`, which
    // keeps the indices aligned and stops Build from starting over on each call.
    if (!tween) {
        Log::Warning("TweenAnimation: no target for the tween \"" + entry.id + "\" on " + Name());
        return {};
    }
    if (entry.isFrom && entry.kind != Kind::Path) {
        // The start value takes the type the tween animates: a float for a fade, a Vector2 for an
        // anchor position, a Vector3 for the rest.
        if (entry.kind == Kind::Fade) tween.From(entry.fromValue.x, false);
        else if (entry.kind == Kind::AnchorPos) tween.From(Vector2(entry.fromValue.x, entry.fromValue.y), false);
        else tween.From(entry.fromValue, false);
    }
    tween.SetId(entry.id)
        .SetEase(entry.ease)
        .SetDelay(entry.delay)
        .SetLoops(entry.loops, entry.loopType)
        .SetUpdate(UpdateType::Normal, entry.ignoreTimeScale)
        .SetAutoKill(false)
        .SetLink(this);
    if (!entry.autoPlay) tween.Pause();
    return tween;
}

int TweenAnimation::RestartById(const std::string& id)
{
    Build();
    int count = 0;
    for (std::size_t i = 0; i < tweens.size() && i < _made.size(); ++i) {
        // Empty slots are not counted: with ids IN, OUT, IN and nothing built for the last, asking
        // for IN returns 1.
        if (tweens[i].id != id || !_made[i]) continue;
        _made[i].Restart();
        ++count;
    }
    return count;
}

int TweenAnimation::CompleteById(const std::string& id)
{
    Build();
    int count = 0;
    for (std::size_t i = 0; i < tweens.size() && i < _made.size(); ++i) {
        if (tweens[i].id != id || !_made[i]) continue;
        _made[i].Complete();
        ++count;
    }
    return count;
}

// Being const, it cannot build.
std::vector<Tween> TweenAnimation::TweensById(const std::string& id) const
{
    std::vector<Tween> out;
    for (std::size_t i = 0; i < tweens.size() && i < _made.size(); ++i)
        if (tweens[i].id == id && _made[i]) out.push_back(_made[i]);
    return out;
}

} // namespace engine

namespace engine {

// The pointer leads into `tweens`, so it is valid only until that list changes.
const std::vector<Vector3>* TweenAnimation::PathWaypoints() const
{
    for (const auto& entry : tweens)
        if (entry.kind == Kind::Path) return &entry.waypoints;
    return nullptr;
}

// Selects by kind, so paths restart whatever their ids.
int TweenAnimation::RestartPaths()
{
    Build();
    int count = 0;
    for (std::size_t i = 0; i < tweens.size() && i < _made.size(); ++i) {
        if (tweens[i].kind != Kind::Path || !_made[i]) continue;
        _made[i].Restart();
        ++count;
    }
    return count;
}

} // namespace engine
