#pragma once
#include "engine/core/Vector.h"

#include <memory>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace Velmora {

class UIGameItem;

// The game tile as the editor lays it out: a framed icon over its placeholder, the category
// badge, passed and new marks, and the loading panel with its ring.
struct GameItemTemplate {
    // The marks' pictures among the packed resources.
    static constexpr const char* PassedPicture = "catalogue/kinds/passed";
    static constexpr const char* NewPicture = "catalogue/kinds/new";
    // The icon's side as a share of the tile's: the frame keeps the rest.
    static constexpr float IconShare = 0.86f;

    static UIGameItem* Build(engine::Transform* parent, engine::Vector2 size, std::shared_ptr<engine::Sprite> missingIcon);
};

} // namespace Velmora
