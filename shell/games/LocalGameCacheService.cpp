/*
 * Downloads a game's catalog and then its bundles one after another into a local cache, checks
 * cached games for completeness and removes them. TryDownloadGameAsync drives the path: a valid
 * cached copy ends it early, otherwise RunDownload stores the catalog, fetches the bundles and
 * last rewrites the catalog with its placeholders filled. Failures come back as exceptions or
 * false, and the game's folder is then deleted. The coroutines share the loading, progress and
 * connection-error members, so after an await each must check its own copy of _alive before it
 * touches a member again.
 */
#include "shell/games/LocalGameCacheService.h"

#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/services/IInternetManager.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/platform/Context.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/async/Delay.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/NativeDialogs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace Velmora::GameLoader {

namespace fs = std::filesystem;

// A game's content catalog names its bundles and assets: kilobytes to a few megabytes.
constexpr std::size_t CatalogCap = std::size_t(64) << 20;

namespace localcache {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains `from` cannot
    // loop: "x" to "xx" in "axb" gives "axxb" and goes on at index 3.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using Catalog = nlohmann::ordered_json;

// A catalog's text as a document, its members in their order; throws on text that is no catalog.
Catalog ParseCatalog(const std::string& catalogJson)
{
    // Walked and written back recursively: a nesting from outside is bounded before it is parsed.
    if (!engine::JsonDepthWithin(catalogJson)) throw std::runtime_error("the catalog is nested too deep");
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and ends in the same error as a document whose root is no object.
    auto json = Catalog::parse(catalogJson, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error("the catalog is not JSON");
    return json;
}

// The "m_InternalIds" of a catalog's text; throws on text that is no catalog.
std::vector<std::string> InternalIds(const std::string& catalogJson)
{
    const auto json = ParseCatalog(catalogJson);
    auto found = json.find("m_InternalIds");
    if (found == json.end() || !found->is_array()) throw std::runtime_error("the catalog has no m_InternalIds");
    std::vector<std::string> ids;
    // Entries that are not strings are skipped without an error, while a missing or non-array list
    // throws.
    for (const auto& id : *found)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

// Every placeholder in the texts of `value` (member names too) filled in place, in the order of
// `fills`.
void FillTexts(Catalog& value, const std::vector<std::pair<std::string, std::string>>& fills)
{
    // A later fill also sees the text an earlier one put in, so the order of `fills` can change
    // the result.
    const auto filled = [&](std::string text) {
        for (const auto& [placeholder, by] : fills) text = ReplaceAll(std::move(text), placeholder, by);
        return text;
    };
    if (value.is_string()) {
        value = filled(value.get<std::string>());
    } else if (value.is_array()) {
        for (auto& element : value) FillTexts(element, fills);
    } else if (value.is_object()) {
        // A member's name cannot be changed in place, so the object is built anew. If two names
        // become equal once filled, the later value replaces the earlier one.
        Catalog object = Catalog::object();
        for (auto& [name, member] : value.items()) {
            FillTexts(member, fills);
            object[filled(name)] = std::move(member);
        }
        value = std::move(object);
    }
}

// A relative path of plain names: nothing that climbs out or names the root.
bool PlainRelativePath(const std::string& rest)
{
    if (rest.empty() || rest.front() == '/' || rest.find('\\') != std::string::npos ||
        rest.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // Running while start equals the size catches a trailing slash: "a/" yields "a", then an empty
    // part at index 2, and is refused. "a/b" ends with start at 4 and passes.
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        const std::string part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Compares whole path elements after resolving "." and ".." in the text alone, without asking the
// disk, so links are not followed. With root /c, /c/g passes, while /cx and /c/../d do not. The
// root itself does not count as inside, which keeps Delete from removing the whole cache.
bool Inside(const fs::path& path, const fs::path& root)
{
    auto p = path.lexically_normal();
    auto r = root.lexically_normal();
    auto [rootEnd, pathAt] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
    return rootEnd == r.end() && pathAt != p.end();
}

engine::WorkerPool& Workers() { return engine::Engine::Current().Service<engine::WorkerPool>(); }

// Gives the plain number with two decimals and no unit, so 1536 becomes "1536.00".
std::string Bytes(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Loads the icon and never releases its share, so the icon stays in memory for the run.
engine::Task<> KeepIcon(std::shared_ptr<IGamesIconsDataBase> icons, GameData game, engine::CancellationToken token)
{
    // The caller forgets this task, so a failed icon load ends here as a warning and leaves the
    // game's download alone.
    try {
        auto load = icons->Load(game, token);
        auto handle = co_await load;
        (void)handle;
    } catch (const std::exception& e) {
        engine::Log::Warning("[LocalGameCacheService] no icon for " + game.gameId + ": " + e.what());
    }
}

} // namespace localcache

using namespace localcache;

LocalGameCacheService::LocalGameCacheService(
    std::shared_ptr<AppSettings> appSettings, std::shared_ptr<IGamesDatabase> gamesDatabase,
    std::shared_ptr<IInternetManager> internetManager,
    std::shared_ptr<PelloMi::Utils::Environment::IPlatformsService> platformsService,
    std::shared_ptr<PelloMi::Utils::Environment::IStorageService> storageService,
    std::shared_ptr<IGamesIconsDataBase> gamesIconsDataBase)
    : _localCachePath((engine::Application::PersistentDataPath() / CacheFolderName).string()),
      _appSettings(std::move(appSettings)), _gamesDatabase(std::move(gamesDatabase)),
      _internetManager(std::move(internetManager)), _platformsService(std::move(platformsService)),
      _storageService(std::move(storageService)), _gamesIconsDataBase(std::move(gamesIconsDataBase))
{
    if (!_platformsService) _platformsService = std::make_shared<PelloMi::Utils::Environment::KernPlatformsService>();
    if (!_storageService) _storageService = std::make_shared<PelloMi::Utils::Environment::DesktopStorageService>();
    // The placeholder names this cache's root when the asset delivery reads a stored catalog, as
    // the completeness check reads it.
    PelloMi::FetchablesWrapper::UseLocalCacheRoot();
    // The bundles stored here are the server's, at their server paths: the asset-delivery
    // system reads a game's scene content from here instead of downloading it a second time.
    std::weak_ptr<bool> alive = _alive;
    // The finder may be called after this service is gone, hence the weak flag beside `this`. It
    // gives the path where the file would lie without looking whether it exists, and an empty
    // string for an address outside the cache's reach.
    engine::AssetDelivery::SetLocalCopyFinder([this, alive](const std::string& url) -> std::string {
        auto on = alive.lock();
        // Both tests are needed: a suspended coroutine can still hold the flag after the
        // destructor has set it to false.
        if (!on || !*on) return {};
        auto local = LocalPathOf(url);
        return local ? local->string() : std::string();
    });
}

// The flag falls before the cancellations, so a coroutine that wakes because of them sees it and
// leaves without touching members.
LocalGameCacheService::~LocalGameCacheService()
{
    *_alive = false;
    for (auto& [id, source] : _loadingGames) source.Cancel();
}

// Turns the database's exception for an unknown id into null. The pointer refers to an object this
// class does not own, so callers copy the data or finish with it before they await.
const GameData* LocalGameCacheService::FindGame(const std::string& gameId) const
{
    try {
        return &_gamesDatabase->GetGameData(gameId);
    } catch (const std::out_of_range&) {
        engine::Log::Error("[LocalGameCacheService] the catalogue has no game " + gameId);
        return nullptr;
    }
}

const std::string& LocalGameCacheService::GetPlatformKey() const { return _platformsService->PlatformKey(); }

std::string LocalGameCacheService::GetCatalogPath(const GameData& gameData, const std::string& root) const
{
    // Nothing is put between the two parts, so the catalog entry must start with one slash: root
    // /c and "/g/[platform]/catalog.json" on platform P give /c/g/P/catalog.json.
    return root + ReplaceAll(gameData.catalog, "[platform]", GetPlatformKey());
}

// Tells only that the catalog's folder exists, which a broken-off download can also leave behind.
// IsAllFilesValid decides whether its content is usable.
bool LocalGameCacheService::IsHaveLocalCache(const GameData& gameData) const
{
    const std::string catalog = ReplaceAll(gameData.catalog, "[platform]", GetPlatformKey());
    // Keeps everything up to the last slash, so "/g/P/catalog.json" becomes "/g/P/".
    const std::string folder = catalog.substr(0, catalog.find_last_of('/') + 1);
    return engine::Files::Look(_localCachePath + folder).IsFolder();
}

std::optional<fs::path> LocalGameCacheService::LocalPathOf(const std::string& address) const
{
    // The slash belongs to the compared prefix, so a host or folder whose name merely begins like
    // the base does not match.
    const std::string base = _appSettings->CdnUrl() + "/";
    if (address.compare(0, base.size(), base) != 0) return std::nullopt;
    const std::string rest = address.substr(base.size());
    if (!PlainRelativePath(rest)) return std::nullopt;
    fs::path local = fs::path(_localCachePath) / rest;
    // A second test on the joined path, beside the one on its parts, because the result is used
    // for writing files.
    if (!Inside(local, _localCachePath)) return std::nullopt;
    return local;
}

std::optional<std::pair<std::string, fs::path>> LocalGameCacheService::BundleAddress(const GameData& gameData,
                                                                                     const std::string& internalId) const
{
    // The placeholders are filled before the path is tested, so a game id or folder word holding
    // ".." is refused just like one in the entry itself. An entry with no base address in front
    // gives no result either.
    std::string address = ReplaceAll(internalId, BaseUrlPlaceholder, _appSettings->CdnUrl());
    address = ReplaceAll(address, MechanicsGamePlaceholder, gameData.CdnMechanicsGame());
    address = ReplaceAll(address, GameIdPlaceholder, gameData.gameId);
    auto local = LocalPathOf(address);
    if (!local) return std::nullopt;
    return std::make_pair(address, *local);
}

// Reads the stored catalog and tries to open each bundle it names. False sends
// TryDownloadGameAsync on to Delete and a new download, so a doubtful catalog costs a fetch rather
// than blocking the game.
bool LocalGameCacheService::IsAllFilesValid(const std::string& gameId)
{
    const GameData* game = FindGame(gameId);
    if (!game) return false;
    const std::string catalogPath = GetCatalogPath(*game, _localCachePath);
    // A cached catalog that is refused goes with the game's other cached files, which are
    // fetched again (Delete): its line says so, and nothing of it is kept.
    auto stored = engine::Files::ReadStored(catalogPath, CatalogCap, "[LocalGameCacheService]", engine::Files::Refusal::Report);
    if (stored.outcome == engine::Files::StoredText::Outcome::Refused)
        engine::Log::Error("[LocalGameCacheService] the cached catalog " + catalogPath + " is " + stored.reason +
                           "; it is removed with the game's cached files, to be downloaded again");
    if (stored.outcome == engine::Files::StoredText::Outcome::Missing ||
        stored.outcome == engine::Files::StoredText::Outcome::Refused)
        return false;
    std::error_code ec;
    std::vector<std::string> ids;
    try {
        // Thrown to reach the catch below, so an unreadable catalog and a malformed one share one
        // log line and one result.
        if (!stored.IsRead()) throw std::runtime_error("it cannot be read");
        ids = InternalIds(stored.text);
    } catch (const std::exception& e) {
        // Fetched again rather than failing every load.
        engine::Log::Error("[LocalGameCacheService] the cached catalog " + catalogPath + " is unusable: " + e.what());
        return false;
    }
    for (const auto& id : ids) {
        if (!EndsWith(id, ".bundle")) continue;
        // StoredCatalog has normally put the cache root in already. The local placeholder is still
        // here when that root could not be written as JSON text.
        std::string path = id;
        if (path.rfind(BaseLocalUrlPlaceholder, 0) == 0) {
            // Leading slashes must go, because joining an absolute path would drop the cache root:
            // "//g/a.bundle" has to become "g/a.bundle" first.
            std::string rest = path.substr(std::string(BaseLocalUrlPlaceholder).size());
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            path = (fs::path(_localCachePath) / rest).string();
        }
        path = ReplaceAll(path, MechanicsGamePlaceholder, game->CdnMechanicsGame());
        path = ReplaceAll(path, GameIdPlaceholder, game->gameId);
        // Only what lies in the cache is the game's: a bundle the stored catalog names elsewhere
        // is neither opened nor loaded, and the game is fetched again.
        if (!Inside(path, _localCachePath)) {
            engine::Log::Error("[LocalGameCacheService] the cached catalog " + catalogPath + " names the bundle " + path +
                               " outside the cache " + _localCachePath + "; the game's files are downloaded again");
            return false;
        }
        // Opened as it will be read: a pipe or a folder in a bundle's place is said, and the
        // game's files are fetched again.
        const auto opened = engine::Files::OpenChecked(path, O_RDONLY, 0, {});
        if (opened.outcome == engine::Files::Opened::Outcome::Refused)
            engine::Log::Error("[LocalGameCacheService] the cached bundle " + path + " is " + opened.reason +
                               "; it is removed with the game's cached files, to be downloaded again");
        // Closed at once, so a long bundle list does not use up the file descriptors.
        if (opened.IsOpen()) engine::Files::CloseFile(opened.fd);
        else if (opened.outcome != engine::Files::Opened::Outcome::Failed) return false;
    }
    return true;
}

void LocalGameCacheService::Delete(const std::string& gameId)
{
    const GameData* game = FindGame(gameId);
    if (!game) return;
    // The catalog's folder is what goes, with everything below it. Bundles that the catalog places
    // in other folders of the cache stay.
    const fs::path folder = fs::path(GetCatalogPath(*game, _localCachePath)).parent_path();
    if (!Inside(folder, _localCachePath)) return;
    // Whatever stands in a bundle's place (a pipe, a folder, a link) is said as it goes.
    if (!engine::Files::RemoveAll(folder, "[LocalGameCacheService]", ".bundle"))
        engine::Log::Error("[LocalGameCacheService] " + folder.string() + " could not be deleted: " + std::strerror(errno));
}

void LocalGameCacheService::AddLoadingGame(const std::string& gameId, engine::CancellationTokenSource tokenSource)
{
    // The map and the flag are set before the event, so a listener that asks IsLoadingGame or
    // IsLoading gets true.
    _loadingGames.insert_or_assign(gameId, std::move(tokenSource));
    _isLoading = true;
    _loadingStarted.Raise(gameId);
}

void LocalGameCacheService::RemoveLoadingGame(const std::string& gameId)
{
    _loadingGames.erase(gameId);
    // Other games may still be loading, so the flag falls only with the last one.
    _isLoading = !_loadingGames.empty();
}

// Returns true when the game is complete in the cache, whether it was there already or has just
// been fetched. The events are raised only for a run that really starts, so an early return raises
// none.
engine::Task<bool> LocalGameCacheService::TryDownloadGameAsync(std::string gameId)
{
    engine::Log::Info("[LocalGameCacheService] gameId " + gameId);
    // The frame's own share keeps the flag readable even after the service has been destroyed.
    auto alive = _alive;
    if (!_gamesDatabase->IsInitialized()) {
        auto db = _gamesDatabase;
        auto ready = engine::Tasks::WaitUntil([db] { return db->IsInitialized(); });
        co_await ready;
        if (!*alive) co_return false;
    }
    const GameData* found = FindGame(gameId);
    if (!found) co_return false;
    // Copied because the download suspends many times and the database's object may not stay as it
    // is.
    const GameData game = *found;
    if (IsHaveLocalCache(game)) {
        if (IsAllFilesValid(gameId)) co_return true;
        Delete(gameId);
    }
    // Clears the mark of an earlier attempt, so LastFailureUnreachable speaks of the latest one.
    _unreachable.erase(gameId);
    if (!_internetManager->IsInternetWorking()) {
        engine::Log::Error("No connection. Can't load bundles from server");
        _unreachable.insert(gameId);
        co_return false;
    }
    // A second call for a running game gives false at once and does not wait for the first. No
    // await may come between this test and AddLoadingGame, or two calls could both pass it.
    if (IsLoadingGame(gameId)) co_return false;
    // Taken before the run: a higher count afterwards means that a request met a connection error
    // meanwhile, which separates an unreachable server from other failures.
    const int connectionErrorsBefore = _connectionErrors;

    engine::CancellationTokenSource source;
    auto token = source.Token();
    // The map keeps the source so that Dispose and the destructor can cancel this run later.
    AddLoadingGame(gameId, source);
    // The icon stays in the icon cache's memory for the run.
    if (_gamesIconsDataBase) KeepIcon(_gamesIconsDataBase, game, token).Forget();

    bool complete = false;
    try {
        auto run = RunDownload(game, token);
        complete = co_await run;
    } catch (const std::exception& e) {
        engine::Log::Error("[LocalGameCacheService] the download of " + gameId + " failed: " + e.what());
    }
    if (!*alive) co_return false;
    // Partial files are removed before the events, so a retry finds no half-filled folder.
    if (!complete) Delete(gameId);
    if (!complete && _connectionErrors > connectionErrorsBefore) _unreachable.insert(gameId);
    // Taken off the list before the events, so a listener that starts the game again is not turned
    // away as already loading.
    RemoveLoadingGame(gameId);
    if (complete) _loadingFinished.Raise(gameId);
    else _loadingFailed.Raise(gameId);
    co_return complete;
}

// The order matters: the catalog is stored as the server sent it, the bundles follow, and the
// filled catalog replaces it last. If the run breaks off before that, the stored bundle entries
// still carry server addresses or the base placeholder, which IsAllFilesValid finds outside the
// cache, so the game is fetched again.
engine::Task<bool> LocalGameCacheService::RunDownload(GameData game, engine::CancellationToken token)
{
    auto alive = _alive;
    const std::string address = GetCatalogPath(game, _appSettings->CdnUrl());
    auto localCatalog = LocalPathOf(address);
    if (!localCatalog) {
        engine::Log::Error("[LocalGameCacheService] the catalog address " + address + " leads outside the cache");
        co_return false;
    }
    auto fetch = DownloadFile(address, *localCatalog, token, false);
    if (!co_await fetch || !*alive) co_return false;

    const fs::path catalogFile = *localCatalog;
    // The job captures the path alone and not `this`, so it can finish on a worker after the
    // service is gone.
    auto readWork = [catalogFile]() {
        auto stored = engine::Files::ReadStored(catalogFile, CatalogCap, "[LocalGameCacheService]");
        if (!stored.IsRead()) throw std::runtime_error("the stored catalog cannot be read");
        return std::move(stored.text);
    };
    // The last point where cancelling stops the run. The exception ends in TryDownloadGameAsync,
    // which treats it as a failed download.
    token.ThrowIfCancellationRequested();
    auto readTask = Workers().Run(std::move(readWork));
    std::string catalogJson = co_await readTask;
    if (!*alive) co_return false;

    auto bundles = DownloadGameBundles(game, catalogJson);
    if (!co_await bundles || !*alive) co_return false;

    std::string stored = StoredCatalog(catalogJson, game);
    auto writeWork = [catalogFile, stored = std::move(stored)] {
        if (!engine::Files::WriteAtomic(catalogFile, stored))
            throw std::runtime_error("the catalog could not be written to " + catalogFile.string());
    };
    auto write = Workers().Run(std::move(writeWork));
    co_await write;
    co_return *alive;
}

std::string LocalGameCacheService::StoredCatalog(const std::string& catalogJson, const GameData& game) const
{
    // The values go in as the texts they are, through the writer: a cache root holding a quote, a
    // backslash or a line break stays one string of the document.
    auto catalog = ParseCatalog(catalogJson);
    // A root that is no UTF-8 text has no JSON string: its bundles are then named below the
    // local placeholder, which the completeness check reads as the cache root.
    std::string root = _localCachePath;
    // Writing the root as a JSON string is the test: the writer throws on invalid UTF-8.
    try {
        (void)Catalog(root).dump();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning("[LocalGameCacheService] the cache folder " + _localCachePath +
                             " is no UTF-8 text: the stored catalog names its bundles below " + BaseLocalUrlPlaceholder);
        root = BaseLocalUrlPlaceholder;
    }
    // With the root /c, an entry of the base placeholder followed by "/g/a.bundle" is stored as
    // "/c/g/a.bundle".
    FillTexts(catalog, {{BaseUrlPlaceholder, root},
                        {MechanicsGamePlaceholder, game.CdnMechanicsGame()},
                        {GameIdPlaceholder, game.gameId}});
    return catalog.dump();
}

engine::Task<bool> LocalGameCacheService::DownloadGameBundles(GameData gameData, std::string catalogJson)
{
    auto alive = _alive;
    // Throws on an unusable catalog before any bundle is requested. A list without bundles is no
    // error and succeeds with nothing to fetch.
    const auto ids = InternalIds(catalogJson);
    auto progress = std::make_shared<BundleProgress>();
    // Counted ahead of the loop, so the share that DownloadProgress reports has its full total
    // from the start. An entry listed twice counts and is fetched twice.
    progress->count = int(std::count_if(ids.begin(), ids.end(), [](const std::string& id) { return EndsWith(id, ".bundle"); }));
    _bundleProgress[gameData.gameId] = progress;
    bool ok = true;
    for (const auto& id : ids) {
        if (!EndsWith(id, ".bundle")) continue;
        auto target = BundleAddress(gameData, id);
        if (!target) {
            engine::Log::Error("[LocalGameCacheService] the bundle " + id + " of " + gameData.gameId +
                               " lies outside the content server or the cache; the download is refused");
            ok = false;
            break;
        }
        auto one = DownloadBundle(target->first, target->second, progress);
        ok = co_await one;
        // Leaves without clearing the progress entry, because the map went with the service.
        if (!*alive) co_return false;
        if (!ok) break;
    }
    // Another run for the same game may have put its own entry here, so only this run's is erased.
    if (auto found = _bundleProgress.find(gameData.gameId); found != _bundleProgress.end() && found->second == progress)
        _bundleProgress.erase(found);
    if (!ok) co_return false;
    engine::Log::Info(gameData.gameId + " All AssetBundles downloaded successfully!");
    co_return true;
}

// Gives -1 when the game has no bundle run, which includes the time its catalog is still being
// fetched. Otherwise each bundle weighs the same whatever its size: 1 of 4 done and the next half
// loaded give (1 + 0.5) / 4 = 0.375.
float LocalGameCacheService::DownloadProgress(const std::string& gameId) const
{
    auto found = _bundleProgress.find(gameId);
    if (found == _bundleProgress.end()) return -1;
    const BundleProgress& p = *found->second;
    if (p.count == 0) return 0;
    const float current = p.current ? p.current->DownloadProgress() : 0.0f;
    return std::clamp((float(p.done) + current) / float(p.count), 0.0f, 1.0f);
}

engine::Task<bool> LocalGameCacheService::DownloadBundle(std::string url, fs::path localPath,
                                                         std::shared_ptr<BundleProgress> progress)
{
    auto alive = _alive;
    std::error_code ec;
    engine::Files::MakeFolders(localPath.parent_path(), ec);
    // The body goes straight to the file in the cache, unlike in LoadFile, which holds it in
    // memory.
    auto request = std::make_shared<engine::WebRequest>(url, engine::WebRequest::kHttpVerbGET,
                                                        std::make_shared<engine::DownloadHandlerFile>(localPath), nullptr);
    request->SetMaxBodyBytes(engine::WebRequest::DefaultMaxBundleBodyBytes);
    // No limit on the whole duration, since a large bundle on a slow line can rightly take long.
    // The body size stays limited by the line above.
    request->SetTotalTimeoutEnabled(false);
    if (progress) progress->current = request;
    auto send = request->SendAsync();
    const engine::WebRequestResult result = co_await send;
    const bool ok = result == engine::WebRequestResult::Success;
    // The counter is a member and needs the service alive, while `progress` is shared and may be
    // updated either way.
    if (result == engine::WebRequestResult::ConnectionError && *alive) ++_connectionErrors;
    if (progress) {
        // Let go before it is counted as done, so one bundle is not added twice to the progress.
        progress->current.reset();
        if (ok) ++progress->done;
    }
    if (ok) engine::Log::Info("Downloaded: " + url);
    else engine::Log::Error("Error downloading " + url + ": " + request->Error());
    request->Dispose();
    co_return ok;
}

// Keeps the whole body in memory and does not throw for a failed request. The caller sees empty
// content, which looks the same as an empty file from the server.
engine::Task<LoadFileResult> LocalGameCacheService::LoadFile(std::string url)
{
    auto alive = _alive;
    auto request = engine::WebRequest::Get(url);
    auto send = request->SendAsync();
    auto result = co_await send;
    LoadFileResult file;
    if (result == engine::WebRequestResult::Success) {
        engine::Log::Info("Downloaded: " + url);
        const auto& data = request->GetDownloadHandler()->Data();
        // Copied out before Dispose, as the data belongs to the request's handler.
        file.Content.assign(data.begin(), data.end());
        file.FileSize = data.size();
    } else {
        if (result == engine::WebRequestResult::ConnectionError && *alive) ++_connectionErrors;
        engine::Log::Error("Error downloading " + url + ": " + request->Error());
    }
    request->Dispose();
    co_return file;
}

// Fetches into memory, checks the disk space and writes the file on a worker. False stands for a
// failure already logged or shown, while cancelling or a failed write throws.
engine::Task<bool> LocalGameCacheService::DownloadFile(std::string url, fs::path destinationPath,
                                                       engine::CancellationToken token, bool downloadHash)
{
    auto alive = _alive;
    if (!_internetManager->IsInternetWorking()) {
        engine::Log::Error("No connection. Can't download file: " + url);
        co_return false;
    }
    auto load = LoadFile(url);
    LoadFileResult file = co_await load;
    if (!*alive) co_return false;
    if (file.Content.empty()) {
        engine::Log::Error("failed to download file: " + url);
        co_return false;
    }
    const uint64_t freeBytes = _storageService->GetFreeSpaceSize();
    // Free space must exceed the size: a file of 1000 bytes with 1000 free is refused.
    if (!(freeBytes > file.FileSize)) {
        // The dialog is not waited for, so the download fails at once while the message is still
        // showing.
        engine::NativeDialogs::ShowAlertAsync("Failed to download",
                                              "Not Enough free space. Required: " + Bytes(double(file.FileSize)) +
                                                  " but was: " + Bytes(double(freeBytes)),
                                              {"Ok"})
            .Forget();
        co_return false;
    }
    token.ThrowIfCancellationRequested();
    // The text moves into the job, which then owns it while the coroutine is suspended.
    auto writeWork = [destinationPath, content = std::move(file.Content)] {
        if (!engine::Files::WriteAtomic(destinationPath, content))
            throw std::runtime_error("cannot write " + destinationPath.string());
    };
    auto write = Workers().Run(std::move(writeWork));
    co_await write;
    if (!downloadHash || !*alive) co_return *alive;

    // The hash lies beside the catalog under the same name, so "catalog.json" leads to
    // "catalog.hash".
    const std::string hashUrl = ReplaceAll(url, ".json", ".hash");
    auto loadHash = LoadFile(hashUrl);
    LoadFileResult hash = co_await loadHash;
    if (!*alive) co_return false;
    if (hash.Content.empty()) {
        engine::Log::Error("failed to download hash: " + hashUrl);
        co_return false;
    }
    token.ThrowIfCancellationRequested();
    const fs::path hashPath = ReplaceAll(destinationPath.string(), ".json", ".hash");
    auto hashWork = [hashPath, content = std::move(hash.Content)] {
        if (!engine::Files::WriteAtomic(hashPath, content)) throw std::runtime_error("cannot write " + hashPath.string());
    };
    auto writeHash = Workers().Run(std::move(hashWork));
    co_await writeHash;
    co_return *alive;
}

// A catalog without a stored hash counts as outdated. Without internet the answer is no, which
// keeps TryUpdateGameAsync from deleting a copy that could not be fetched again.
engine::Task<bool> LocalGameCacheService::IsUpdateRequired(std::string localCatalogPath)
{
    const std::string hashPath = ReplaceAll(localCatalogPath, ".json", ".hash");
    if (!engine::Files::IsFile(hashPath)) {
        engine::Log::Info("[LocalGameCacheService] " + hashPath + " has no hash");
        co_return true;
    }
    // A hash is one short line.
    auto localHash = engine::Files::ReadStored(hashPath, 4096, "[LocalGameCacheService]").text;
    if (!_internetManager->IsInternetWorking()) {
        engine::Log::Error("No connection. Can't check server hashes");
        co_return false;
    }
    // Swapping the cache root for the base address gives the server's file, since both sides keep
    // the same paths. After this await only locals are used, so no check of _alive is needed.
    auto load = LoadFile(ReplaceAll(hashPath, _localCachePath, _appSettings->CdnUrl()));
    LoadFileResult server = co_await load;
    if (server.Content.empty()) co_return true;
    // Compared byte for byte, so even a different line end counts as a new version.
    co_return server.Content != localHash;
}

// False covers a game that is not cached, one that needs no update and a failed download alike, so
// it does not by itself mean an error.
engine::Task<bool> LocalGameCacheService::TryUpdateGameAsync(std::string gameId)
{
    const GameData* game = FindGame(gameId);
    if (!game || !IsHaveLocalCache(*game)) co_return false;
    auto alive = _alive;
    auto check = IsUpdateRequired(GetCatalogPath(*game, _localCachePath));
    if (!co_await check || !*alive) co_return false;
    // Must come before the download: TryDownloadGameAsync would otherwise find the old files valid
    // and return true without fetching anything.
    Delete(gameId);
    auto download = TryDownloadGameAsync(gameId);
    co_return co_await download;
}

void LocalGameCacheService::Dispose()
{
    // Moved out first, so that whatever a cancellation sets off cannot change the map while it is
    // walked.
    auto loading = std::move(_loadingGames);
    _loadingGames.clear();
    for (auto& [id, source] : loading) source.Cancel();
    engine::AssetDelivery::ClearResourceLocators();
}

} // namespace Velmora::GameLoader
