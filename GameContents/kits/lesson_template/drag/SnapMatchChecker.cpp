/*
 * Decides whether a piece lies on a target and whether that target is the right one. The trigger
 * calls keep a list of touching targets; CheckTouchingObjects drops the destroyed ones, sorts the
 * rest by distance, tests the nearest by the rule in _targetTest and asks the judge. Initialize
 * has to run before a check reaches the judge, or the answer is "not correct" with an error in the
 * log.
 */
#include "GameContents/kits/lesson_template/drag/SnapMatchChecker.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace GameContents::LessonTemplate {

namespace {
// `self` is the interface pointer and `c` the same object cast to a component. A null `self`
// passes silently, while an object that is no component is logged; both come back as null.
engine::Component* CheckerComponentOf(void* self, engine::Component* c, const char* what)
{
    if (self && !c) engine::Log::Error(std::string("SnapMatchChecker: the ") + what + " is no scene component");
    return c;
}
} // namespace

std::span<const engine::EnumName> EnumNames(TargetTest)
{
    // Static because the returned span only points at the array. A new TargetTest value needs its
    // row here.
    static constexpr engine::EnumName names[] = {{TargetTest::PivotInRect, "PivotInRect"},
                                                 {TargetTest::CheckRt, "CheckRt"},
                                                 {TargetTest::CheckPoints, "CheckPoints"},
                                                 {TargetTest::Collider, "Collider"}};
    return names;
}

void SnapMatchChecker::Initialize(ISnapMatchComparer* comparer, ICheckable* checkable)
{
    _comparer = CheckerComponentOf(comparer, dynamic_cast<engine::Component*>(comparer), "judge");
    _checkable = CheckerComponentOf(checkable, dynamic_cast<engine::Component*>(checkable), "piece");
}

// Casts back from the stored component, so the result is null before Initialize and after the
// judge is destroyed.
ISnapMatchComparer* SnapMatchChecker::Comparer() const { return dynamic_cast<ISnapMatchComparer*>(_comparer.Get()); }
ICheckable* SnapMatchChecker::Checkable() const { return dynamic_cast<ICheckable*>(_checkable.Get()); }
// Counts the list as it stands: a target destroyed while touching is included until the next
// CheckTouchingObjects.
std::size_t SnapMatchChecker::TouchingCount() const { return _checkablesList.size(); }

ICheckableAgainst* SnapMatchChecker::TargetOf(engine::SceneObject* obj)
{
    if (!obj) return nullptr;
    for (auto* c : obj->GetComponents<engine::Component>())
        if (auto* target = dynamic_cast<ICheckableAgainst*>(c)) return target;
    return nullptr;
}

void SnapMatchChecker::OnTriggerEnter2D(engine::Collider2D* other)
{
    auto* target = other ? TargetOf(other->GetSceneObject()) : nullptr;
    if (!target) return;
    auto* component = dynamic_cast<engine::Component*>(target);
    // A target may enter through more than one collider; it is listed once.
    for (auto& t : _checkablesList)
        if (t.Get() == component) return;
    _checkablesList.emplace_back(component);
}

void SnapMatchChecker::OnTriggerExit2D(engine::Collider2D* other)
{
    auto* target = other ? TargetOf(other->GetSceneObject()) : nullptr;
    if (!target) return;
    auto* component = dynamic_cast<engine::Component*>(target);
    std::erase_if(_checkablesList, [component](const engine::Ref<engine::Component>& t) { return t.Get() == component; });
}

void SnapMatchChecker::CheckTouchingObjects(bool& isOnPosition, bool& isCorrect, ICheckableAgainst*& checkableToSnapOn)
{
    isOnPosition = isCorrect = false;
    checkableToSnapOn = nullptr;
    // A target destroyed while touching leaves no exit call behind.
    std::erase_if(_checkablesList, [](const engine::Ref<engine::Component>& t) { return !t; });
    auto here = GetTransform()->Position();
    auto distance = [&](const engine::Ref<engine::Component>& t) {
        // The cast is used without a null test, so the destroyed targets must have been erased
        // before the sort. Squared distance is enough for ordering, and depth is ignored.
        auto p = dynamic_cast<ICheckableAgainst*>(t.Get())->MySceneObject()->GetTransform()->Position();
        return engine::Vector2{p.x - here.x, p.y - here.y}.SqrMagnitude();
    };
    std::sort(_checkablesList.begin(), _checkablesList.end(),
              [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    if (_checkablesList.empty()) return;
    auto* nearest = dynamic_cast<ICheckableAgainst*>(_checkablesList.front().Get());
    // Only the nearest target is tried. If it fails, the result is "on no target", even when one
    // farther away would pass.
    if (!AreDistanceConstraintsMet(nearest)) return;
    isOnPosition = true;
    checkableToSnapOn = nearest;
    // The caller can get three results: false, false and null for no target; true, false and the
    // target for a refused one; true, true and the target for an accepted one.
    isCorrect = CheckForMatch(nearest);
}

bool SnapMatchChecker::PointOver(engine::Vector3 world, engine::RectTransform* rect)
{
    auto* camera = engine::Camera::Main();
    // An unset rectangle or a missing main camera counts as "not over", so a target without a
    // CheckRt is never hit by the tests that use it.
    if (!rect || !camera) return false;
    auto screen = camera->WorldToScreenPoint(world);
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {screen.x, screen.y}, camera);
}

bool SnapMatchChecker::AreDistanceConstraintsMet(ICheckableAgainst* c) const
{
    if (!c) return false;
    auto here = GetTransform()->Position();
    switch (_targetTest) {
    case TargetTest::PivotInRect: {
        auto* rect = dynamic_cast<engine::RectTransform*>(c->MySceneObject()->GetTransform());
        // The error does not end the test; PointOver then answers false for the null rectangle.
        if (!rect) engine::Log::Error("SnapMatchChecker: the target " + c->MySceneObject()->Name() + " has no UI rectangle");
        return PointOver(here, rect);
    }
    case TargetTest::CheckRt:
        // Depth is set to 0 before the projection, so the piece's own z has no influence here,
        // unlike in PivotInRect.
        return PointOver({here.x, here.y, 0}, c->CheckRt());
    case TargetTest::Collider:
        return true; // only touching targets are asked
    case TargetTest::CheckPoints:
        // One point inside is enough. Empty slots are skipped, and an empty list means the piece
        // is never on a target.
        for (const auto& point : _alternativeCheckPointList) {
            if (!point) continue;
            auto p = point->Position();
            if (PointOver({p.x, p.y, 0}, c->CheckRt())) return true;
        }
        return false;
    }
    return false;
}

bool SnapMatchChecker::CheckForMatch(ICheckableAgainst* c) const
{
    auto* comparer = Comparer();
    // A missing judge reads as a refused target, not as no target: CheckTouchingObjects has set
    // isOnPosition by then.
    if (!comparer) {
        engine::Log::Error("SnapMatchChecker: no judge set");
        return false;
    }
    return comparer->CheckMatch(c, Checkable());
}

} // namespace GameContents::LessonTemplate
