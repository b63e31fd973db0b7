#pragma once

namespace engine {

class Registry;

// Names every interface component type for scene documents ("Canvas", "Image", "Button"...).
void RegisterUi(Registry& registry);

} // namespace engine
