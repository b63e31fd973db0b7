#include "engine/core/Resources.h"

#include <map>

namespace engine {
namespace {
std::map<int, std::function<void()>> g_unloaders;
int g_nextId = 1;
int g_count = 0;
} // namespace

void Resources::UnloadUnusedAssets()
{
    ++g_count;
    auto unloaders = g_unloaders;
    for (auto& [id, u] : unloaders) u();
}

int Resources::AddUnloader(std::function<void()> unloader)
{
    int id = g_nextId++;
    g_unloaders[id] = std::move(unloader);
    return id;
}

void Resources::RemoveUnloader(int id) { g_unloaders.erase(id); }
int Resources::UnloadCount() { return g_count; }

} // namespace engine
