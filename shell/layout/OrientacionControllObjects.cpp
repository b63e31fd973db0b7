#include "shell/layout/OrientacionControllObjects.h"

#include "engine/core/GameObject.h"

namespace Velmora::UI {

namespace {
void SetAll(std::vector<engine::Ref<engine::GameObject>>& objects, bool active)
{
    for (auto& object : objects)
        if (auto* go = object.Get()) go->SetActive(active);
}
} // namespace

void OrientacionControllObjects::ApplyOrientation(bool isPortrait)
{
    if (isPortrait) {
        SetAll(objectsOnPortrait, true);
        SetAll(objectsOnLandscape, false);
    } else {
        SetAll(objectsOnPortrait, false);
        SetAll(objectsOnLandscape, true);
    }
}

} // namespace Velmora::UI
