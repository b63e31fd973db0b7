#pragma once
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine { class Texture2D; }

namespace PelloMi {

// Editor-wired events with fixed argument lists; listeners are called in wiring order.
using CustomKernEvent = engine::Event<>;
using StringKernEvent = engine::Event<const std::string&>;
using Texture2DKernEvent = engine::Event<const std::string&, const std::shared_ptr<engine::Texture2D>&>;
// A data asset of the type its listeners were wired for.
using AssetKernEvent = engine::Event<const std::shared_ptr<void>&>;

} // namespace PelloMi
