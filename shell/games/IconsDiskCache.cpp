/*
 * Keeps one PNG file per game id in a folder under the app's persistent data path. The folder is
 * checked, and created if needed, once in the constructor on the calling thread; the file
 * operations after that run on the engine's worker pool and are awaited. Their lambdas capture the
 * path and data by value and never the cache object. Load and store failures are logged rather
 * than thrown, so callers see an empty result or a normal completion.
 */
#include "shell/games/IconsDiskCache.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace Velmora::Core {

namespace fs = std::filesystem;

namespace {

engine::WorkerPool& IconsDiskCacheWorkers() { return engine::Engine::Current().Service<engine::WorkerPool>(); }

// Takes an unsigned char so that bytes from 128 up, as in UTF-8 names, aren't negative and caught
// by the control character test.
bool IconsDiskCacheForbidden(unsigned char c)
{
    // The characters no platform the app runs on takes in a file name.
    return c < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '/' || c == '\\' || c == '|' || c == '?' ||
           c == '*';
}

} // namespace

IconsDiskCache::IconsDiskCache() : _cachePath(engine::Application::PersistentDataPath() / "IconsCache")
{
    EnsureCacheDirectoryExists();
}

// A failure is only logged and construction goes on; the error code overload reports it here
// instead of throwing.
void IconsDiskCache::EnsureCacheDirectoryExists() const
{
    if (engine::Files::Look(_cachePath).IsFolder()) return;
    std::error_code ec;
    engine::Files::MakeFolders(_cachePath, ec);
    if (ec) engine::Log::Error("Cache directory could not be created at: " + _cachePath.string() + ": " + ec.message());
    else engine::Log::Info("Cache directory created at: " + _cachePath.string());
}

// Replaces each forbidden byte with an underscore and keeps the length: "a:b/c" becomes "a_b_c",
// stored as "a_b_c.png".
std::string IconsDiskCache::SafeFileName(const std::string& gameId)
{
    std::string name = gameId;
    for (char& c : name)
        if (IconsDiskCacheForbidden(static_cast<unsigned char>(c))) c = '_';
    // "." and ".." stay inside the folder once the extension follows.
    return name;
}

fs::path IconsDiskCache::GetFilePath(const std::string& gameId) const { return _cachePath / (SafeFileName(gameId) + ".png"); }

engine::Task<bool> IconsDiskCache::HasIcon(std::string gameId) const
{
    // An empty id would otherwise name a file called just ".png".
    if (gameId.empty()) {
        engine::Log::Error("Game ID is null or empty.");
        co_return false;
    }
    auto path = GetFilePath(gameId);
    auto work = [path] { return engine::Files::IsFile(path); };
    co_return co_await IconsDiskCacheWorkers().Run(std::move(work));
}

engine::Task<std::optional<std::vector<uint8_t>>> IconsDiskCache::LoadTexture(std::string gameId) const
{
    if (gameId.empty()) {
        engine::Log::Error("Game ID is null or empty.");
        co_return std::nullopt;
    }
    // A missing icon ends here with a warning, apart from the error logged when an existing file
    // can't be read.
    auto has = HasIcon(gameId);
    if (!co_await has) {
        engine::Log::Warning("Texture for Game ID '" + gameId + "' does not exist in cache.");
        co_return std::nullopt;
    }
    auto path = GetFilePath(gameId);
    // The limit is 16 * 1,048,576 = 16,777,216 bytes. Throwing is how the worker reports a failed
    // read to the catch below.
    auto work = [path]() -> std::vector<uint8_t> {
        // An icon is a small picture; a larger file is none of ours.
        auto stored = engine::Files::ReadStored(path, std::size_t(16) << 20, "IconsDiskCache");
        if (!stored.IsRead()) throw std::runtime_error("cannot read " + path.string());
        return std::vector<uint8_t>(stored.text.begin(), stored.text.end());
    };
    try {
        // The await has to stay inside the try, because the worker's exception surfaces here. A
        // file that vanished after the check ends this way too, with an empty result.
        co_return co_await IconsDiskCacheWorkers().Run(std::move(work));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to load texture: ") + e.what());
    }
    co_return std::nullopt;
}

engine::Task<> IconsDiskCache::CacheTexture(std::string gameId, std::vector<uint8_t> pngData) const
{
    if (gameId.empty()) {
        engine::Log::Error("Game ID is null or empty.");
        co_return;
    }
    if (pngData.empty()) {
        engine::Log::Error("PNG data is null.");
        co_return;
    }
    auto path = GetFilePath(gameId);
    // The bytes move into the lambda, so the worker owns them and no second copy of the picture is
    // made here.
    auto work = [path, data = std::move(pngData)] {
        if (!engine::Files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size())))
            throw std::runtime_error("cannot write " + path.string());
    };
    try {
        co_await IconsDiskCacheWorkers().Run(std::move(work));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to cache PNG data: ") + e.what());
    }
}

engine::Task<> IconsDiskCache::Remove(std::string gameId) const
{
    if (gameId.empty()) co_return;
    auto path = GetFilePath(gameId);
    // A file goes; a link or anything else at an icon's name is set aside with its line.
    auto work = [path] { engine::Files::Discard(path, "IconsDiskCache"); };
    // Nothing is caught here, so unlike in load and store an exception from the work would reach
    // the awaiting caller.
    co_await IconsDiskCacheWorkers().Run(std::move(work));
}

} // namespace Velmora::Core
