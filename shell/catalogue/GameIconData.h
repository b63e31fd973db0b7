#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace Velmora {

// An icon built into the app, by game id.
struct GameIconData {
    std::string gameId;
    std::shared_ptr<engine::Texture2D> icon;
};

} // namespace Velmora
