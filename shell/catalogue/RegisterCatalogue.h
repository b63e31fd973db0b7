#pragma once

namespace engine {
class Registry;
}

namespace Velmora {

// The catalogue's data-asset and component types, by the names documents give them.
void RegisterCatalogue(engine::Registry& registry);

} // namespace Velmora
