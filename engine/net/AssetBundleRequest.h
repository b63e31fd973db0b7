#pragma once
#include "engine/core/LoadRequest.h"

namespace engine {
// A typed load from a bundle.
using AssetBundleRequest = LoadRequest;
}
