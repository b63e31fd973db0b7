#pragma once
#include "engine/core/Registry.h"

#include <string>

namespace GameContents::SortByAmountKit {

struct GameProfile;

// The kit's data assets, and the game controller in `profile` under `name`.
void RegisterKit(engine::Registry::Module& module, const GameProfile& profile, const std::string& name = "GameController");

} // namespace GameContents::SortByAmountKit
