#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// The 32 object layers by name and masks over them. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the app names the others.
struct LayerMask {
    int value = -1;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast", which legacy queries skip by default.
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
};

} // namespace engine
