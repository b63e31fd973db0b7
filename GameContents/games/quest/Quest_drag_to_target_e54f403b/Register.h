#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Quest_drag_to_target_e54f403b {

inline const std::string kTypePrefix = "Quest_drag_to_target_e54f403b";

// The sled quest's components: the flow, its levels and stages, the sliding panels, the items
// and slots, the sled and the idle hint (the counting kit's dragging hand).
void Register(engine::Registry& registry);

} // namespace GameContents::Quest_drag_to_target_e54f403b
