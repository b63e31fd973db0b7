#pragma once
#include "engine/ui/IRaycaster.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A ray caster component: registered with the event system while active and enabled.
class BaseRaycaster : public UIBehaviour, public IRaycaster {
public:
    bool IsRaycasterActive() const override { return IsActiveAndEnabled(); }
    SceneObject* RaycasterObject() const override { return GetSceneObject(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
