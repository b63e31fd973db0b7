#pragma once
#include "engine/core/Registry.h"

namespace GameContents::SortByAmountKit {

struct GameProfile;

// The kit's data assets, and the game controller in `profile` as "GameController".
void RegisterKit(engine::Registry::Module& module, const GameProfile& profile);

} // namespace GameContents::SortByAmountKit
