#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// An object kept for debugging only: it switches itself off when created.
class DebugBehavior : public engine::Behaviour {
public:
    const char* TypeName() const override { return "DebugBehavior"; }
    template <class V> void Fields(V&) {}

protected:
    void Awake() override { GetSceneObject()->SetActive(false); }
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
