#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A button target that leaves for a scene through the scene fade (1 s, no colour).
class SceneSwitcher : public engine::Behaviour {
public:
    void GoToScene(const std::string& sceneName);

    const char* TypeName() const override { return "SceneSwitcher"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
