#pragma once

namespace engine {
class Registry;
}

namespace Velmora {

// Names the shell's scenes (the intro first) and its component types for scene documents.
void RegisterShell(engine::Registry& registry);

} // namespace Velmora
