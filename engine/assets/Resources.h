#pragma once
#include "engine/core/LoadRequest.h"
#include "engine/core/Resources.h"

#include <coroutine>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// A load of a packed resource; completes on the frame thread.
using ResourceRequest = LoadRequest;

// Resources packed with the app, by path without extension under one folder: "games" finds
// "games.json". A text asset is any file; prefabs are "<path>.prefab.json", data assets
// "<path>.asset.json", scene documents "<path>.kern" or "<path>.scene.json", other types
// whatever their decoder reads (pictures, sounds). Paths cannot leave the folder.
// The packed-resource members of engine::Resources (engine/core/Resources.h) are defined here.


} // namespace engine
