#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace GameContents::Toolkit {

struct TransformExtension {
    // Each present child's object goes `delay` seconds on (0: at the end of the frame).
    static void DestroyChildren(engine::Transform* transform, float delay = 0);
    static void SetActiveInChildren(engine::Transform* transform, bool value);
    // A missing transform is logged and skipped.
    static void SetActive(engine::Transform* transform, bool value);
    static std::vector<engine::Transform*> GetChildren(engine::Transform* transform);
    // `whom` under `where`, at its origin with unit scale.
    static void SetParentTransform(engine::Component* whom, engine::Component* where);
    // The object's interface rectangle transform; null when it has none.
    static engine::RectTransform* GetRect(engine::Transform* transform)
    {
        return dynamic_cast<engine::RectTransform*>(transform);
    }
    // The transform of the first T on an active object in the subtree of `component`'s object
    // (that object first, then depth first); null when there is none.
    template <class T>
    static engine::Transform* GetTransformOfChildWithComponent(const engine::Component* component)
    {
        T* found = component ? component->GetComponentInChildren<T>(false) : nullptr;
        return found ? found->GetTransform() : nullptr;
    }
};

} // namespace GameContents::Toolkit
