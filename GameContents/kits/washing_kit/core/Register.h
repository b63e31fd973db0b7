#pragma once

namespace engine {
class Registry;
}

namespace GameContents::WashingKit {

// Names the washing kit's types once for the app ("WashingKit.<type>"); each washing module
// registers its own stage chain as its WashedObject.
void Register(engine::Registry& registry);

} // namespace GameContents::WashingKit
