#pragma once
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

namespace GameContents::Toolkit {

// The transform helpers under the name the drag mazes' code uses for them.
struct TransformUtility {
    static void SetParentTransform(engine::Component* whom, engine::Component* where)
    {
        TransformExtension::SetParentTransform(whom, where);
    }
    static void DestroyChildren(engine::Transform* transform, float delay = 0)
    {
        TransformExtension::DestroyChildren(transform, delay);
    }
    static std::vector<engine::Transform*> GetChildren(engine::Transform* transform)
    {
        return TransformExtension::GetChildren(transform);
    }
};

} // namespace GameContents::Toolkit
