/*
 * Switches two object lists on and off in opposition whenever the base class passes an
 * orientation, skipping empty references.
 */
#include "shell/layout/OrientacionControllObjects.h"

#include "engine/core/SceneObject.h"

namespace Velmora::UI {

namespace {
void SetAll(std::vector<engine::Ref<engine::SceneObject>>& objects, bool active)
{
    for (auto& object : objects)
        if (auto* obj = object.Get()) obj->SetActive(active);
}
} // namespace

void OrientacionControllObjects::ApplyOrientation(bool isPortrait)
{
    // The landscape list is applied last in both branches, so it decides for an object that is in
    // both lists.
    if (isPortrait) {
        SetAll(objectsOnPortrait, true);
        SetAll(objectsOnLandscape, false);
    } else {
        SetAll(objectsOnPortrait, false);
        SetAll(objectsOnLandscape, true);
    }
}

} // namespace Velmora::UI
