#pragma once

namespace engine { class Registry; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

// The parents' pages' components and data assets.
void RegisterForParentsTypes(engine::Registry& registry);

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
