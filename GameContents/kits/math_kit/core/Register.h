#pragma once

namespace engine {
class Registry;
}

namespace GameContents::MathKit {

// Names the kit's number, row and settings types once for the app ("MathKit.<type>"); each
// math module registers its own lesson types under its own prefix.
void Register(engine::Registry& registry);

} // namespace GameContents::MathKit
