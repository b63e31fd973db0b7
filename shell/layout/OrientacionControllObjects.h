#pragma once
#include "shell/layout/OrientationReaction.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace Velmora::UI {

// Shows one list of objects in landscape and the other in portrait.
class OrientacionControllObjects : public OrientationReaction {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsOnLandscape;
    std::vector<engine::Ref<engine::SceneObject>> objectsOnPortrait;

    template <class V>
    void Fields(V& v)
    {
        v("objectsOnLandscape", objectsOnLandscape)("objectsOnPortrait", objectsOnPortrait);
    }

protected:
    void ApplyOrientation(bool isPortrait) override;
};

} // namespace Velmora::UI
