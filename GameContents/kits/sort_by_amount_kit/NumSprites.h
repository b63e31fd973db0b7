/*
 * Holds one ordered list of shared pictures; MiniGameConfig keeps several such sets, and Fields
 * hands the list to a visitor under its name.
 */
#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace GameContents::SortByAmountKit {

// One set of pictures.
struct NumSprites {
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;

    const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() const { return _sprites; }

    template <class V>
    void Fields(V& v)
    {
        v("_sprites", _sprites);
    }
};

} // namespace GameContents::SortByAmountKit
