/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks. The
 * table is built on first use and read or changed under one mutex.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <mutex>

namespace engine {
namespace {
std::mutex g_layerMaskMutex;
std::array<std::string, 32>& LayerNames()
{
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(const std::string& name)
{
    std::lock_guard lock(g_layerMaskMutex);
    auto& n = LayerNames();
    // The lowest index wins when layers share a name. An empty name is refused, or it would match
    // an unnamed slot such as 3.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && n[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    std::lock_guard lock(g_layerMaskMutex);
    return layer >= 0 && layer < 32 ? LayerNames()[size_t(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, const std::string& name)
{
    std::lock_guard lock(g_layerMaskMutex);
    if (layer >= 0 && layer < 32) LayerNames()[size_t(layer)] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string> names)
{
    int mask = 0;
    for (auto& n : names) {
        // NameToLayer locks for each name; holding the non-recursive mutex here would deadlock.
        int l = NameToLayer(n);
        // "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

} // namespace engine
