#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagment_introduction_38f31787 {

// The clock lesson's scene names.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagment_introduction_38f31787
