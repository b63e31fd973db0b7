/*
 * Holds the resource root folder and the list of callbacks that release unused assets. Unloaders
 * run in the order they were added, since ids only grow and the map is sorted by id.
 */
#include "engine/core/Resources.h"

#include "engine/core/Application.h"

#include <map>
#include <mutex>
#include <optional>

namespace engine {
namespace {
std::map<int, std::function<void()>> g_unloaders;
int g_nextId = 1;
int g_count = 0;

struct Root {
    std::mutex mutex;
    std::optional<std::filesystem::path> path;
    int generation = 0;
};
// Never destroyed, as the rest of the file layer's state.
Root& TheRoot()
{
    static auto* root = new Root;
    return *root;
}
} // namespace

std::filesystem::path Resources::RootPath()
{
    auto& r = TheRoot();
    std::lock_guard lock(r.mutex);
    // The default is worked out on first use and leaves the generation alone; only SetRootPath
    // raises it.
    if (!r.path) r.path = Application::InstallPath() / "resources";
    return *r.path;
}

void Resources::SetRootPath(std::filesystem::path path)
{
    auto& r = TheRoot();
    std::lock_guard lock(r.mutex);
    r.path = std::move(path);
    ++r.generation;
}

int Resources::RootGeneration()
{
    auto& r = TheRoot();
    std::lock_guard lock(r.mutex);
    return r.generation;
}

void Resources::UnloadUnusedAssets()
{
    ++g_count;
    // Iterates over a copy, so an unloader may add or remove entries without breaking the loop.
    // One removed during the run is still called in that run.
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
