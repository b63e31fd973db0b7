#include "shell/games/GamesIconsDatabase.h"

#include "shell/catalogue/GameData.h"
#include "shell/games/Texture2DHandle.h"
#include "shell/services/IInternetManager.h"
#include "shell/settings/AppSettings.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Core {

namespace {

struct IconWaiter {
    int id = 0;
    engine::TaskCompletionSource<std::shared_ptr<ITexture2DHandle>> source;
    engine::CancellationToken token;
    int registration = 0;
};

// A load in flight: its own cancellation (every waiter gone), and who waits for it.
struct IconLoad {
    engine::CancellationTokenSource life;
    std::vector<std::shared_ptr<IconWaiter>> waiters;
};

} // namespace

struct GamesIconsDatabase::State : std::enable_shared_from_this<GamesIconsDatabase::State> {
    std::map<std::string, TextureWithCounter> _loadedTextures;
    std::map<std::string, std::shared_ptr<IconLoad>> _loadingIconTasks;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<IInternetManager> _internetManager;
    const IconsDiskCache* _iconsCache = nullptr;
    int nextWaiter = 1;
    bool alive = true;

    std::shared_ptr<ITexture2DHandle> CreateHandle(const std::shared_ptr<engine::Texture2D>& texture,
                                                   const std::string& gameId)
    {
        auto& entry = _loadedTextures[gameId];
        if (!entry.Texture2D) entry.Texture2D = texture;
        ++entry.Counter;
        std::weak_ptr<State> weak = weak_from_this();
        return std::make_shared<Texture2DHandle>(texture, gameId, [weak](const std::string& id) {
            if (auto state = weak.lock()) state->OnTextureHandleDisposed(id);
        });
    }

    void OnTextureHandleDisposed(const std::string& textureId)
    {
        auto found = _loadedTextures.find(textureId);
        if (found == _loadedTextures.end()) {
            engine::Log::Error("Texture " + textureId + " does not exist.");
            return;
        }
        if (--found->second.Counter > 0) return;
        if (found->second.Texture2D) found->second.Texture2D->Destroy();
        _loadedTextures.erase(found);
    }
};

namespace {

engine::Task<std::vector<uint8_t>> LoadTextureFromServer(std::string url, engine::CancellationToken ct)
{
    auto request = engine::WebRequest::Get(url);
    auto send = request->SendAsync(ct);
    auto result = co_await send;
    if (result != engine::WebRequestResult::Success) {
        std::string error = "Error downloading image from " + url + ": " + request->Error();
        request->Dispose();
        engine::Log::Error(error);
        throw std::runtime_error(error);
    }
    std::vector<uint8_t> bytes = request->GetDownloadHandler()->Data();
    request->Dispose();
    co_return bytes;
}

std::shared_ptr<engine::Texture2D> DecodeIcon(const std::vector<uint8_t>& bytes)
{
    try {
        return GamesIconsDatabase::CreateTexture2D(bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// On a worker: a menu's first screen asks for its tiles' icons at once, and decoded on the
// frame thread they came in a frame or two after its opening and held those frames. The bytes
// are shared with the job, so a load given up meanwhile leaves the job its own.
engine::Task<std::shared_ptr<engine::Texture2D>> DecodeIconOnWorker(std::shared_ptr<const std::vector<uint8_t>> bytes)
{
    auto decode = engine::Engine::Current().Service<engine::WorkerPool>().Run([bytes] { return DecodeIcon(*bytes); });
    co_return co_await decode;
}

// Disk, else the server; the bytes reach the disk only once they decode, and a file that
// cannot be read or decoded is removed and fetched again.
engine::Task<std::shared_ptr<engine::Texture2D>> FetchIconTexture(std::shared_ptr<GamesIconsDatabase::State> state,
                                                                  GameData gameData, engine::CancellationToken ct)
{
    const std::string id = gameData.gameId;
    const IconsDiskCache& disk = *state->_iconsCache;
    auto has = disk.HasIcon(id);
    if (co_await has) {
        auto read = disk.LoadTexture(id);
        auto bytes = co_await read;
        if (bytes) {
            auto decode = DecodeIconOnWorker(std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)));
            if (auto texture = co_await decode) co_return texture;
        }
        engine::Log::Warning("The cached icon of " + id + " is unusable; it is fetched again");
        auto remove = disk.Remove(id);
        co_await remove;
    }
    ct.ThrowIfCancellationRequested();
    if (!state->_internetManager->IsInternetWorking())
        throw std::runtime_error("No icon for " + id + ": not cached and no connection");
    auto fetch = LoadTextureFromServer(state->_appSettings->CdnUrl() + gameData.icon, ct);
    auto bytes = co_await fetch;
    auto fetched = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    auto decode = DecodeIconOnWorker(fetched);
    auto texture = co_await decode;
    if (!texture) throw std::runtime_error("Failed to load texture from PNG data.");
    disk.CacheTexture(id, std::move(*fetched)).Forget();
    co_return texture;
}

engine::Task<> RunIconLoad(std::shared_ptr<GamesIconsDatabase::State> state, std::shared_ptr<IconLoad> load,
                           GameData gameData)
{
    std::shared_ptr<engine::Texture2D> texture;
    std::exception_ptr error;
    try {
        auto fetch = FetchIconTexture(state, gameData, load->life.Token());
        texture = co_await fetch;
        texture->SetName(gameData.gameId);
    } catch (...) {
        error = std::current_exception();
    }
    auto found = state->_loadingIconTasks.find(gameData.gameId);
    if (found != state->_loadingIconTasks.end() && found->second == load) state->_loadingIconTasks.erase(found);
    auto waiters = std::move(load->waiters);
    load->waiters.clear();
    for (auto& w : waiters) w->token.Unregister(w->registration);
    if (!state->alive) error = std::make_exception_ptr(engine::OperationCanceledException());
    if (error) {
        for (auto& w : waiters) w->source.TrySetException(error);
        co_return;
    }
    // Every waiter's share is counted before any of them can release its own.
    std::vector<std::shared_ptr<ITexture2DHandle>> handles;
    for (size_t i = 0; i < waiters.size(); ++i) handles.push_back(state->CreateHandle(texture, gameData.gameId));
    for (size_t i = 0; i < waiters.size(); ++i) waiters[i]->source.TrySetResult(handles[i]);
}

} // namespace

GamesIconsDatabase::GamesIconsDatabase(std::shared_ptr<AppSettings> appSettings,
                                       std::shared_ptr<IInternetManager> internetManager)
    : _state(std::make_shared<State>())
{
    _state->_appSettings = std::move(appSettings);
    _state->_internetManager = std::move(internetManager);
    _state->_iconsCache = &_iconsCache;
}

GamesIconsDatabase::~GamesIconsDatabase()
{
    _state->alive = false;
    // While the engine itself is torn down a cancelled request ends at once, and its load takes
    // itself off the list: cancel from a copy.
    const auto loading = std::exchange(_state->_loadingIconTasks, {});
    for (const auto& [id, load] : loading) load->life.Cancel();
}

int GamesIconsDatabase::SharesOf(const std::string& gameId) const
{
    auto found = _state->_loadedTextures.find(gameId);
    return found == _state->_loadedTextures.end() ? 0 : found->second.Counter;
}

bool GamesIconsDatabase::IsLoading(const std::string& gameId) const { return _state->_loadingIconTasks.contains(gameId); }

std::shared_ptr<engine::Texture2D> GamesIconsDatabase::CreateTexture2D(const std::vector<uint8_t>& pngData)
{
    if (pngData.empty()) throw std::runtime_error("No PNG data to make a texture of.");
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // The pixels are not read back on the processor once drawn.
    if (!texture->LoadImage(pngData, true)) {
        engine::Log::Error("Failed to load texture from PNG data.");
        throw std::runtime_error("Failed to load texture from PNG data.");
    }
    return texture;
}

engine::Task<std::shared_ptr<ITexture2DHandle>> GamesIconsDatabase::Load(const GameData& gameData,
                                                                         engine::CancellationToken token)
{
    const std::string id = gameData.gameId;
    auto state = _state;
    if (auto found = state->_loadedTextures.find(id); found != state->_loadedTextures.end())
        co_return state->CreateHandle(found->second.Texture2D, id);

    auto drawing = DrawingsCache::TryToLoadTexture(id, token);
    if (auto bytes = co_await drawing) {
        // A share may have appeared while the picture was read.
        if (auto found = state->_loadedTextures.find(id); found != state->_loadedTextures.end())
            co_return state->CreateHandle(found->second.Texture2D, id);
        auto texture = CreateTexture2D(*bytes);
        texture->SetName("iconDrawings_" + id);
        co_return state->CreateHandle(texture, id);
    }
    token.ThrowIfCancellationRequested();

    auto& slot = state->_loadingIconTasks[id];
    // A load that every earlier waiter gave up is not joined.
    const bool starts = !slot || slot->life.IsCancellationRequested();
    if (starts) slot = std::make_shared<IconLoad>();
    auto load = slot;
    auto waiter = std::make_shared<IconWaiter>();
    waiter->id = state->nextWaiter++;
    waiter->token = token;
    load->waiters.push_back(waiter);
    std::weak_ptr<IconLoad> weakLoad = load;
    std::weak_ptr<IconWaiter> weakWaiter = waiter;
    // A waiter whose token is canceled stops waiting alone; the load stops when nobody waits.
    waiter->registration = token.Register([weakLoad, weakWaiter] {
        auto l = weakLoad.lock();
        auto w = weakWaiter.lock();
        if (!l || !w) return;
        std::erase(l->waiters, w);
        w->source.TrySetCanceled();
        if (l->waiters.empty()) l->life.Cancel();
    });
    if (starts) RunIconLoad(state, load, gameData).Forget();
    auto wait = waiter->source.GetTask();
    co_return co_await wait;
}

} // namespace Velmora::Core
