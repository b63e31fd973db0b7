#include "shell/learningpath/UIGameListPopUp.h"

#include "shell/accounts/SaveUserData.h"
#include "shell/catalogue/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/gameitem/UIGameItem.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledScrollList.h"

#include <cctype>

namespace Velmora {

namespace {

std::string PopUpLower(std::string text)
{
    for (auto& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void ForEachGameCell(engine::SceneObject* cell, const std::function<void(UIGameItem&)>& action)
{
    if (!cell) return;
    for (auto* tile : cell->GetComponentsInChildren<UIGameItem>(true)) action(*tile);
}

} // namespace

void UIGameListPopUp::Inject(engine::di::Container& container)
{
    _gameLoader = container.TryResolve<IGameLoader>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _diContainer = &container;
}

void UIGameListPopUp::Show(const std::vector<GameData>& gameIDs, const std::string& room)
{
    currentRoom = room;
    if (_isShow) return;
    if (auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    if (_blockLater) StopRoutine(_blockLater);
    _blockLater = StartRoutine(BlockLater());
    _isShow = true;
    OnOpen.Invoke();
    _gameIDs = gameIDs;
    BuildRecords();
    FillList(true);
    Restart("IN");
}

engine::Routine UIGameListPopUp::BlockLater()
{
    co_await engine::WaitForSecondsRealtime{BlockDelaySeconds};
    SetBlocking(true);
}

void UIGameListPopUp::BuildRecords()
{
    _records.clear();
    if (!_gamesDatabase) return;
    const auto& games = _gamesDatabase->Games();
    const std::string roomId = _saveUserData ? _saveUserData->CurrentRoomId() : std::string();
    for (const auto& given : _gameIDs) {
        auto it = games.find(PopUpLower(given.gameId));
        if (it == games.end()) continue;
        const GameData& known = it->second;
        GameData record;
        record.gameId = known.gameId;
        record.mechanicsGame = known.mechanicsGame;
        record.icon = known.icon;
        record.catalog = known.catalog;
        record.cdn = known.cdn;
        record.passed = _saveUserData && _saveUserData->CheckSaveGame(roomId, given.gameId);
        record.idNewLableKey = given.idNewLableKey;
        record.isNew = given.isNew;
        _records.push_back(std::move(record));
    }
}

void UIGameListPopUp::FillList(bool refill)
{
    auto* list = rotalist.Get();
    if (!list) return;
    list->SetDataSource(std::make_shared<engine::CallbackCellDataSource>(
        [this](engine::SceneObject* cell, int index) {
            if (index < 0 || index >= int(_records.size())) return;
            const GameData& record = _records[size_t(index)];
            ForEachGameCell(cell, [&](UIGameItem& tile) {
                // Cells are made after the scene was injected.
                if (_diContainer && _injectedTiles.insert(tile.GetInstanceID()).second) _diContainer->Inject(tile);
                tile.ScrollCellContent(record);
            });
        },
        [](engine::SceneObject* cell, int) { ForEachGameCell(cell, [](UIGameItem& tile) { tile.ScrollCellReturn(); }); }));
    list->SetTotalCount(int(_records.size()));
    if (refill) list->RefillCells(0);
    list->RefreshCells();
}

void UIGameListPopUp::OnEnable()
{
    auto* list = rotalist.Get();
    if (!list || list->TotalCount() == 0) return;
    BuildRecords();
    FillList(false);
}

void UIGameListPopUp::Restart(const char* id)
{
    for (auto* animations : {coverAnimations.Get(), windowAnimations.Get(), buttonCloseAnimations.Get()})
        if (animations) animations->RestartById(id);
}

void UIGameListPopUp::SetBlocking(bool blocking)
{
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(blocking);
}

void UIGameListPopUp::Close() { CloseWith(true, false); }

void UIGameListPopUp::ForceClose() { CloseWith(false, true); }

void UIGameListPopUp::CloseWith(bool sound, bool hide)
{
    if (!_isShow) return;
    if (sound) KernUtils::SoundManager::Audio::AudioManager::Click();
    if (_gameLoader) _gameLoader->CancelLoading();
    if (hide)
        if (auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    // A close before the opening's delay has passed must not leave the closed pop-up catching taps.
    if (_blockLater) StopRoutine(_blockLater);
    _blockLater = {};
    SetBlocking(false);
    _isShow = false;
    OnClose.Invoke();
    Restart("OUT");
}

} // namespace Velmora
