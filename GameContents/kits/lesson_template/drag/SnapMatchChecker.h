#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsCallbacks.h"

#include <span>
#include <vector>

namespace GameContents::LessonTemplate {

// How a piece counts as lying on a target.
enum class TargetTest {
    PivotInRect, // the piece's pivot over the target's own rectangle
    CheckRt,     // the pivot over the target's CheckRt
    CheckPoints, // any of the alternative check points over the target's CheckRt
    Collider,    // touching the target's trigger is enough
};

// Keeps the targets whose triggers touch the piece, picks the nearest and asks the judge.
class SnapMatchChecker : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    TargetTest _targetTest = TargetTest::PivotInRect;
    std::vector<engine::Ref<engine::Transform>> _alternativeCheckPointList;

    template <class V>
    void Fields(V& v)
    {
        v("_targetTest", _targetTest)("_alternativeCheckPointList", _alternativeCheckPointList);
    }

    void Initialize(ISnapMatchComparer* comparer, ICheckable* checkable);
    ISnapMatchComparer* Comparer() const;
    ICheckable* Checkable() const;

    void CheckTouchingObjects(bool& isOnPosition, bool& isCorrect, ICheckableAgainst*& checkableToSnapOn);
    bool AreDistanceConstraintsMet(ICheckableAgainst* c) const;
    bool CheckForMatch(ICheckableAgainst* c) const;
    std::size_t TouchingCount() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    static ICheckableAgainst* TargetOf(engine::SceneObject* obj);
    static bool PointOver(engine::Vector3 world, engine::RectTransform* rect);
    // Held as components, so a destroyed judge, piece or target reads as gone.
    engine::Ref<engine::Component> _comparer, _checkable;
    std::vector<engine::Ref<engine::Component>> _checkablesList;
};

std::span<const engine::EnumName> EnumNames(TargetTest);

} // namespace GameContents::LessonTemplate
