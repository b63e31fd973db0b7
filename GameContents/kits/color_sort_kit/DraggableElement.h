/*
 * Holds the state that belongs to one piece: whether it is installed, whether it can be dragged or
 * only pressed, which slots accept it and where its home is. The drag-and-drop base reads this to
 * decide what a press or a release does, and sets the installed status when a slot takes the
 * piece.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <climits>
#include <optional>
#include <span>
#include <vector>

namespace GameContents::ColorSortKit {

enum class InstalledStatus { Installed = 0, NotInstalled = 1 };
enum class ObjectDragType { Touch = 0, Drag = 1 };

// The argument only selects the overload by its type. The table is static, so the returned span
// stays valid after the call.
inline std::span<const engine::EnumName> EnumNames(InstalledStatus)
{
    static constexpr engine::EnumName names[] = {{InstalledStatus::Installed, "Installed"},
                                                 {InstalledStatus::NotInstalled, "NotInstalled"}};
    return names;
}
inline std::span<const engine::EnumName> EnumNames(ObjectDragType)
{
    static constexpr engine::EnumName names[] = {{ObjectDragType::Touch, "Touch"}, {ObjectDragType::Drag, "Drag"}};
    return names;
}

// A piece the child can press or drag, with the slots that accept it and its home.
class DraggableElement : public engine::Behaviour {
public:
    InstalledStatus _installedStatus = InstalledStatus::NotInstalled;
    int _maxSiblingIndex = INT_MAX;
    // When left empty, Start fills in the piece's own transform.
    engine::Ref<engine::Transform> _initPositionTransform;
    ObjectDragType objectDragType = ObjectDragType::Drag;
    std::vector<engine::Ref<engine::SceneObject>> slotObjects;
    // The shelves game's form: a 2D box collider is added at the start when the object has none.
    bool addsBoxCollider = false;

    // addsBoxCollider is not visited, so it has to be set from code.
    template <class V>
    void Fields(V& v)
    {
        v("_installedStatus", _installedStatus)("_maxSiblingIndex", _maxSiblingIndex)(
            "_initPositionTransform", _initPositionTransform)("objectDragType", objectDragType)("slotObjects", slotObjects);
    }

    void SetInitPositionTransform(engine::Transform* tr);
    engine::Transform* GetInitPositionTransform() const { return _initPositionTransform.Get(); }
    engine::Vector3 GetInitPosition() const { return _initPosition; }
    virtual void SetAsInstalled() { _installedStatus = InstalledStatus::Installed; }
    virtual void SetAsNotInstalled() { _installedStatus = InstalledStatus::NotInstalled; }
    bool IsInstalled() const { return _installedStatus == InstalledStatus::Installed; }
    bool Accepts(const engine::SceneObject* slot) const;
    void ChangeObjectLayerToFront();
    void ChangeObjectLayerToDefault();
    void InitSiblingIndex();

protected:
    void Start() override;

private:
    // Optional, because 0 is a valid index and could not also mean that nothing is recorded yet.
    std::optional<int> _initSiblingIndex;
    // A stored copy, because the home transform may be the piece's own and would then move along
    // with the drag.
    engine::Vector3 _initPosition;
};

} // namespace GameContents::ColorSortKit
