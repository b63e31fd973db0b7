/*
 * Finds clips under a resources root and caches them by path. Load vets the path, drops cached
 * clips that belong to a replaced packed folder, answers from the cache if it can, and otherwise
 * decodes the first matching file and stores it. The root, the cache and the last seen generation
 * share one mutex.
 */
#include "engine/audio/AudioResources.h"

#include "engine/core/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <map>
#include <mutex>
#include <optional>

namespace engine {

namespace {
struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> root;
    std::map<std::string, AudioClipPtr> loaded;
    // Resources::RootGeneration() as the last Load saw it.
    int resourcesGeneration = -1;
};
State& S()
{
    static State s;
    return s;
}

// Forgets the loaded clips when they came from a packed-resources folder that has since been
// replaced. Called with the state locked.
void ForgetReplacedRoot(State& s, int generation)
{
    if (s.resourcesGeneration == generation) return;
    // Clips from an explicitly set root do not depend on the packed folder, so they stay.
    if (!s.root) s.loaded.clear();
    s.resourcesGeneration = generation;
}

// A relative path of plain names: no root, no "..", no empty parts.
bool IsSafeRelative(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    if (p.has_root_path()) return false;
    for (const auto& part : p) {
        auto s = part.string();
        // A trailing slash gives an empty last part, so "sounds/" is refused just as "sounds/../x"
        // is.
        if (s.empty() || s == "." || s == "..") return false;
    }
    return true;
}
} // namespace

std::filesystem::path AudioResources::Root()
{
    std::lock_guard lock(S().mutex);
    return S().root ? *S().root : Resources::RootPath();
}

void AudioResources::SetRoot(std::filesystem::path root)
{
    std::lock_guard lock(S().mutex);
    S().root = std::move(root);
    // Keys are relative paths, so clips of the old root would otherwise answer for the new one.
    S().loaded.clear();
}

void AudioResources::Clear(bool resetRoot)
{
    std::lock_guard lock(S().mutex);
    S().loaded.clear();
    if (resetRoot) S().root.reset();
}

AudioClipPtr AudioResources::Load(const std::string& path)
{
    if (!IsSafeRelative(path)) {
        Log::Error("AudioResources: refused resource path '" + path + "'");
        return nullptr;
    }
    // Root() locks the same non-recursive mutex, so it must run before the lock below.
    std::filesystem::path root = Root();
    const int generation = Resources::RootGeneration();
    {
        std::lock_guard lock(S().mutex);
        ForgetReplacedRoot(S(), generation);
        if (auto it = S().loaded.find(path); it != S().loaded.end()) return it->second;
    }
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = root / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        AudioClipPtr clip = AudioClip::LoadFromFile(file);
        // An undecodable .wav ends the search without trying .ogg. Failures are not cached, so the
        // next call tries again.
        if (!clip) return nullptr;
        // Locked only for the store, so decoding does not hold up other callers.
        std::lock_guard lock(S().mutex);
        S().loaded[path] = clip;
        return clip;
    }
    Log::Warning("AudioResources: no clip at '" + path + "' under " + root.string());
    return nullptr;
}

} // namespace engine
