#pragma once
#include "engine/core/Event.h"

#include <string>

namespace PelloMi::MoreApps {

// One tile of the shelf. Every press of a tile's button announces the app's bundle id, the
// tile's position (1 the large banner, sibling index + 2 a small one) and whether the app is
// installed; the tile itself comes with the shelf.
class ShelfItem {
public:
    static inline engine::Event<const std::string&, int, bool> OnGetNowButtonClicked;
};

} // namespace PelloMi::MoreApps
