#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// The five directions lessons' scene names.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
