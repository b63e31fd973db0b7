/*
 * Holds the process-wide list of sorting layers behind one mutex. A layer's id comes from a
 * counter and identifies it, while its position in the list is its drawing order. Lookups scan the
 * list and hand back copies.
 */
#include "engine/core/SortingLayer.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<SortingLayer::Info>& Layers()
{
    static std::vector<SortingLayer::Info> layers{{0, "Default"}};
    return layers;
}
int g_nextLayerId = 1;
} // namespace

int SortingLayer::Add(const std::string& name)
{
    std::lock_guard lock(g_mutex);
    // The qualified name picks this file's unlocked list. Plain Layers() would mean the class's
    // own method, which locks g_mutex again and must not be called while it is held.
    for (auto& l : engine::Layers())
        if (l.name == name) return l.id;
    engine::Layers().push_back({g_nextLayerId, name});
    return g_nextLayerId++;
}

int SortingLayer::NameToID(const std::string& name)
{
    std::lock_guard lock(g_mutex);
    for (auto& l : engine::Layers())
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id)
{
    std::lock_guard lock(g_mutex);
    for (auto& l : engine::Layers())
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id)
{
    std::lock_guard lock(g_mutex);
    for (auto& l : engine::Layers())
        if (l.id == id) return true;
    return false;
}

int SortingLayer::GetLayerValueFromID(int id)
{
    std::lock_guard lock(g_mutex);
    auto& layers = engine::Layers();
    int defaultValue = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return int(i);
        if (layers[i].id == 0) defaultValue = int(i);
    }
    return defaultValue;
}

// The two calls lock one after the other; holding the mutex across them would lock it twice.
int SortingLayer::GetLayerValueFromName(const std::string& name) { return GetLayerValueFromID(NameToID(name)); }

std::vector<SortingLayer::Info> SortingLayer::Layers()
{
    std::lock_guard lock(g_mutex);
    return engine::Layers();
}

void SortingLayer::Reset()
{
    std::lock_guard lock(g_mutex);
    engine::Layers() = {{0, "Default"}};
    g_nextLayerId = 1;
}

} // namespace engine
