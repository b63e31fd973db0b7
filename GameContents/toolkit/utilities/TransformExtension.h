#pragma once
#include <vector>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace GameContents::Toolkit {

struct TransformExtension {
    static void DestroyChildren(engine::Transform* transform);
    static void SetActiveInChildren(engine::Transform* transform, bool value);
    // Nothing for a missing transform.
    static void SetActive(engine::Transform* transform, bool value);
    static std::vector<engine::Transform*> GetChildren(engine::Transform* transform);
    // `whom` under `where`, at its origin with unit scale.
    static void SetParentTransform(engine::Component* whom, engine::Component* where);
};

} // namespace GameContents::Toolkit
