#pragma once
#include <string>

namespace PelloMi {

// A text any scene may leave for a later one.
struct SceneInformation {
    static inline std::string CrossSceneInformation;
};

} // namespace PelloMi
