/*
 * Opens and closes a room's game list. Show turns the game ids into records, fills the recycled
 * list and restarts the "IN" animations, while a delayed routine makes the cover catch taps. Both
 * ways of closing go through CloseWith, which stops that routine, asks the loader to cancel and
 * restarts "OUT". _isShow guards both directions against repeated calls.
 */
#include "shell/learningpath/UIGameListPopUp.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/gamelists/GameListRecords.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledScrollList.h"


namespace Velmora {


void UIGameListPopUp::Inject(engine::di::Container& container)
{
    _gameLoader = container.TryResolve<IGameLoader>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _cells.SetContainer(&container);
}

void UIGameListPopUp::Show(const std::vector<GameData>& gameIDs, const std::string& room)
{
    // The room is stored even when the pop-up is already open, but the game ids of such a call are
    // dropped and the list stays as it was.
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
    _records = GameListRecords::Build(_gamesDatabase.get(), _saveUserData.get(), _gameIDs, GameListFlags::NewKeyAndMark);
}

void UIGameListPopUp::FillList(bool refill) { _cells.Fill(rotalist.Get(), _records, refill); }

void UIGameListPopUp::OnEnable()
{
    auto* list = rotalist.Get();
    // A list without entries has nothing to refresh. Otherwise the ids kept from Show give new
    // records, since the save data may have changed while the object was disabled.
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
    // A forced close drops the whole group to alpha 0 at once; an ordinary one leaves the
    // vanishing to the "OUT" animations.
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
