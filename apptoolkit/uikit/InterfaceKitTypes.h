#pragma once

namespace engine {
class Registry;
}

namespace PelloMi {

// Names the component and data-asset types of the start-up base, the scene fade, the
// recent-touch input, the interface kit and the legacy bundle manager, for scene documents and
// blueprints ("SceneTransition", "Pulse", "BundlesController"...).
void RegisterInterfaceKitTypes(engine::Registry& registry);

} // namespace PelloMi
