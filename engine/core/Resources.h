#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class LoadRequest;
using ResourceRequest = LoadRequest;

// Resources packed with the app, and the release of what nothing references any more.
// Loading by path is served by the asset library (engine/assets, which defines those members);
// releasing runs every registered unloader.
class Resources {
public:
    static void UnloadUnusedAssets();
    static int AddUnloader(std::function<void()> unloader);
    static void RemoveUnloader(int id);
    // How many times UnloadUnusedAssets ran (tests read it).
    static int UnloadCount();

    // Packed resources by path without extension under one folder: "games" finds
    // "games.json". Default folder: "resources" in Application::InstallPath(), so the app
    // finds them from any working folder. Pictures, prefabs, documents and sounds all come
    // from here.
    static std::filesystem::path RootPath();
    static void SetRootPath(std::filesystem::path path);
    // Grows with every SetRootPath, so caches of what was loaded know to start again.
    static int RootGeneration();
    // Null when missing, unreadable or undecodable: `error` says why, and `missing` whether
    // nothing stands at any name the path may take (a name that cannot be reached, as below a
    // folder that cannot be entered, is unreadable, not missing).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, std::string* error = nullptr, bool* missing = nullptr)
    {
        return std::static_pointer_cast<T>(LoadOfType(std::type_index(typeid(T)), path, error, missing));
    }
    // The same, with a log line where a file was found but not read or decoded. While it lives,
    // the same resource loaded again is the same object.
    static std::shared_ptr<void> LoadOfType(std::type_index type, const std::string& path, std::string* error = nullptr,
                                            bool* missing = nullptr);
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path)
    {
        return LoadAsyncOfType(std::type_index(typeid(T)), path);
    }
    static std::shared_ptr<ResourceRequest> LoadAsyncOfType(std::type_index type, const std::string& path);
    // The file a path names, if any.
    static std::filesystem::path Find(const std::string& path);
};

} // namespace engine
