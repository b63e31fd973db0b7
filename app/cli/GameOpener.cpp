#include "app/cli/GameOpener.h"

#include "protocol/GameEventManager.h"
#include "shell/catalogue/FetchablesWrapper.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>

namespace Velmora::Cli {

namespace {

struct PackedGame {
    std::string mechanic;
    std::string contentFolder; // "" or a folder ending in "/"
};

// The game's record in the packed games list "games"; nothing (with `why`) without one.
std::optional<PackedGame> FindPackedGame(const std::string& gameId, std::string& why)
{
    std::string error;
    bool missing = false;
    auto list = engine::Resources::Load<engine::TextAsset>("games", &error, &missing);
    if (!list) {
        // Missing only where no such file stands: one that cannot be read, or a folder above it
        // that cannot be entered, is said as it is, with the system's reason.
        why = missing ? "the packed games list \"games\" is missing" : "the packed games list \"games\" is unreadable: " + error;
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(list->Text(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("games") || !json["games"].is_array()) {
        why = "the packed games list \"games\" is not a list of games";
        return std::nullopt;
    }
    for (const auto& game : json["games"]) {
        if (!game.is_object() || game.value("gameId", std::string()) != gameId) continue;
        PackedGame found{game.value("mechanic", std::string()), game.value("cdn", std::string())};
        if (found.mechanic.empty()) {
            why = "the packed games list names no mechanic for \"" + gameId + "\"";
            return std::nullopt;
        }
        return found;
    }
    why = "the packed games list has no game \"" + gameId + "\"";
    return std::nullopt;
}

std::string FirstSceneKey(const engine::ResourceLocator& catalog)
{
    for (const auto& [key, locations] : catalog.Locations())
        for (const auto& location : locations)
            if (location && location->ResourceType == "Scene") return key;
    return {};
}

} // namespace

GameOpener::GameOpener(std::string gameId, std::string contentBase)
    : _gameId(std::move(gameId)), _contentBase(std::move(contentBase))
{
}

GameOpener::~GameOpener()
{
    *_alive = false;
    if (_state != State::Idle) GameEventManager::OnFinish().Remove(this, &GameOpener::OnFinish);
    if (_previous) {
        using PelloMi::FetchablesWrapper;
        FetchablesWrapper::BASE_URL = (*_previous)[0];
        FetchablesWrapper::MECHANICS_GAME = (*_previous)[1];
        FetchablesWrapper::GAME_ID = (*_previous)[2];
        engine::AssetDelivery::ClearCachedPlaceholderValues();
    }
}

bool GameOpener::IsPacked(const std::string& gameId, std::string& why) { return FindPackedGame(gameId, why).has_value(); }

const char* GameOpener::PlatformFolder()
{
    return engine::Application::Platform() == engine::RuntimePlatform::Android ? "Android" : "StandaloneLinux64";
}

bool GameOpener::Start(std::string& why)
{
    auto game = FindPackedGame(_gameId, why);
    if (!game) return false;
    engine::Log::Info("Game: " + _gameId);
    // The catalog's bundle addresses name the content folder through these placeholders.
    std::string folder = game->contentFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const std::string base = folder.empty() ? _contentBase : _contentBase + "/" + folder;
    // Through the wrapper's own fields, which the shell's game loading also sets, and given
    // back when the game closes: a game opened later in this run (by the menu, say) must not
    // find this one's folder or id in its addresses.
    using PelloMi::FetchablesWrapper;
    FetchablesWrapper::Initialize();
    FetchablesWrapper::RegisterFields();
    if (!_previous)
        _previous = std::array<std::string, 3>{FetchablesWrapper::BASE_URL, FetchablesWrapper::MECHANICS_GAME,
                                               FetchablesWrapper::GAME_ID};
    FetchablesWrapper::BASE_URL = base;
    FetchablesWrapper::MECHANICS_GAME = game->mechanic;
    FetchablesWrapper::GAME_ID = _gameId;
    engine::AssetDelivery::ClearCachedPlaceholderValues();
    _catalogUrl = base + "/" + game->mechanic + "/" + _gameId + "/" + PlatformFolder() + "/" + _gameId + ".json";
    _state = State::Loading;
    GameEventManager::OnFinish().Add(this, &GameOpener::OnFinish);
    Load(_alive).Forget();
    return true;
}

engine::Task<> GameOpener::Load(std::shared_ptr<bool> alive)
{
    auto catalog = co_await engine::AssetDelivery::LoadContentCatalogAsync(_catalogUrl);
    if (!*alive) co_return;
    if (catalog.Status() != engine::AsyncOperationStatus::Succeeded || !catalog.Result()) {
        Fail("the content catalog " + _catalogUrl + " could not be loaded: " + catalog.OperationException());
        co_return;
    }
    _sceneKey = FirstSceneKey(*catalog.Result());
    if (_sceneKey.empty()) {
        Fail("the content catalog " + _catalogUrl + " names no scene");
        co_return;
    }
    auto scene = co_await engine::AssetDelivery::LoadSceneAsync(_sceneKey, engine::LoadSceneMode::Single);
    if (!*alive) co_return;
    if (scene.Status() != engine::AsyncOperationStatus::Succeeded) {
        Fail("the scene " + _sceneKey + " could not be loaded: " + scene.OperationException());
        co_return;
    }
    _scene = scene;
    _state = State::Open;
}

void GameOpener::Fail(std::string why)
{
    _state = State::Failed;
    _failure = std::move(why);
    engine::Log::Error("Game: " + _failure);
}

void GameOpener::OnFinish()
{
    if (_state != State::Open) return;
    _finished = true;
    engine::Log::Info("Game finished: " + _gameId);
}

} // namespace Velmora::Cli
