#pragma once

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_introduction_794187b2 {

// The shapes lesson's scene names.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_introduction_794187b2
