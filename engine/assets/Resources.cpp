#include "engine/assets/Resources.h"

#include "engine/assets/AssetTypes.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/AssetDecoders.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourceState {
    std::mutex mutex;
    int rootGeneration = -1;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> loaded;
};

// The loaded table, emptied when the root has changed since it was filled.
ResourceState& State()
{
    static ResourceState state;
    // Releasing unused assets forgets the packed resources nobody holds any more.
    static const int unloader = Resources::AddUnloader([] {
        std::lock_guard lock(state.mutex);
        std::erase_if(state.loaded, [](const auto& e) { return e.second.expired(); });
    });
    (void)unloader;
    int generation = Resources::RootGeneration();
    std::lock_guard lock(state.mutex);
    if (state.rootGeneration != generation) {
        state.loaded.clear();
        state.rootGeneration = generation;
    }
    return state;
}

// Plain relative paths only: no "..", no absolute paths.
bool SafePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (auto& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

const char* const kExtensions[] = {"",           ".json", ".txt",   ".bytes", ".prefab.json", ".asset.json", ".asset",
                                   ".kern",      ".scene.json", ".png", ".jpg", ".wav", ".mp3", ".ogg", ".skel.json",
                                   ".atlas.json", ".ttf", ".otf"};

// The file a path names, or the first of its names that could not be looked at (a folder above it
// that cannot be entered, a loop of links) with the system's reason.
struct Found {
    fs::path file;
    fs::path unreachable;
    std::error_code why;
};

// A type's own file endings first ("ball" as a Sprite is "ball.sprite.json" before "ball.json").
Found FindFor(std::type_index type, const std::string& path)
{
    Found found;
    if (!SafePath(path)) return found;
    auto root = Resources::RootPath();
    AssetDecoders::Type known{type, {}, {}, {}};
    if (type != std::type_index(typeid(void))) {
        AssetTypes::EnsureBuiltIns();
        AssetDecoders::Find(type, &known);
    }
    auto at = [&](const std::string& ext) {
        fs::path candidate = root / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            found.file = candidate;
            return true;
        }
        // Nothing there (nor a folder above it) is no error; anything else keeps what stands
        // there from being known.
        const bool nothing = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
        if (ec && !nothing && found.unreachable.empty()) {
            found.unreachable = candidate;
            found.why = ec;
        }
        return false;
    };
    for (auto& ext : known.extensions)
        if (at(ext)) return found;
    for (const char* ext : kExtensions)
        if (at(ext)) return found;
    return found;
}

std::shared_ptr<void> Remembered(std::type_index type, const std::string& path)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.loaded.find({type, path});
    return it == s.loaded.end() ? nullptr : it->second.lock();
}

std::shared_ptr<void> DecodeResource(std::type_index type, const std::string& path, const fs::path& file,
                                     const std::optional<std::string>& content, std::string* error, int readError)
{
    std::string why;
    // A file that is there but cannot be read is said so, with the system's reason.
    if (!content) why = file.string() + " is unreadable (" + std::strerror(readError ? readError : EIO) + ")";
    std::shared_ptr<void> asset;
    if (why.empty()) {
        std::vector<uint8_t> bytes(content->begin(), content->end());
        // Assets that name others (a sprite its texture) find them beside the file.
        auto slash = path.find_last_of('/');
        std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        AssetSource source{folder + file.filename().string(),
                           [folder](std::type_index other, const std::string& relative, std::string& error) {
                               return Resources::LoadOfType(other, folder + relative, &error);
                           }};
        AssetTypes::EnsureBuiltIns();
        asset = AssetDecoders::Decode(type, bytes, source, why);
    }
    if (!asset) {
        Log::Error("Resources: \"" + path + "\": " + why);
        if (error) *error = why;
        return nullptr;
    }
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.loaded[{type, path}] = asset;
    }
    AssetTypes::RememberKey(asset, path);
    return asset;
}

} // namespace

fs::path Resources::Find(const std::string& path) { return FindFor(typeid(void), path).file; }

std::shared_ptr<void> Resources::LoadOfType(std::type_index type, const std::string& path, std::string* error, bool* missing)
{
    if (missing) *missing = false;
    if (auto known = Remembered(type, path)) return known;
    const auto found = FindFor(type, path);
    const auto& file = found.file;
    if (file.empty()) {
        const bool none = found.unreachable.empty();
        if (missing) *missing = none;
        if (error)
            *error = none ? "no resource \"" + path + "\" in " + RootPath().string()
                          : found.unreachable.string() + " is unreadable (" + found.why.message() + ")";
        return nullptr;
    }
    int readError = 0;
    auto content = Files::Read(file, readError);
    return DecodeResource(type, path, file, content, error, readError);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncOfType(std::type_index type, const std::string& path)
{
    auto request = std::make_shared<ResourceRequest>();
    if (auto known = Remembered(type, path); known || !Engine::HasCurrent()) {
        request->Complete(known ? known : LoadOfType(type, path));
        return request;
    }
    auto file = FindFor(type, path).file;
    if (file.empty()) {
        Log::Error("Resources: no resource \"" + path + "\" in " + RootPath().string());
        Engine::Current().Post([request] { request->Complete(nullptr); });
        return request;
    }
    auto& pool = Engine::Current().Service<WorkerPool>();
    auto read = pool.Run([file] {
        int readError = 0;
        auto content = Files::Read(file, readError);
        return std::make_pair(std::move(content), readError);
    });
    read.OnCompleted([request, read, type, path, file] {
        std::optional<std::string> content;
        int readError = EIO;
        if (read.IsCompletedSuccessfully()) std::tie(content, readError) = read.Result();
        request->Complete(DecodeResource(type, path, file, content, nullptr, readError));
    });
    return request;
}



} // namespace engine
