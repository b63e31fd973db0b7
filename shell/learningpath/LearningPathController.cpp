/*
 * Hosts one learning-path room. Start records the room as current and launches StartRoom, which
 * loads the room's scene additively, finds its LearningPathRoomController and turns the play
 * objects into game tiles. RoomInitialisation then reads the saved progress to choose which play
 * objects to activate, whether a reward box or the end popup is due, and which game the next-game
 * tile offers. It may run from OnEnable or from StartRoom, so the routines that touch play objects
 * wait for _isStartInitialized. Pending rewards, the end of a room and the completed-game icon
 * arrive as one-shot fields of SaveUserData, cleared here once read.
 */
#include "shell/learningpath/LearningPathController.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/gamelists/GameListRecords.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/rewards/UIBoxReward.h"
#include "shell/rewards/UIEndPopUp.h"
#include "shell/settings/AppSettings.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/SceneId.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "httx/Httx.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Instantiate.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cctype>

namespace Velmora {


// The event is a function-local static: it is created on the first call and outlives each
// controller, so a listener has to remove itself before it dies, as OnDestroy does.
engine::Event<std::string>& LearningPathController::OnObjectEventClick()
{
    static engine::Event<std::string> event;
    return event;
}

// Without a listener the name is dropped, not queued: an event raised before StartRoom has
// subscribed never reaches OnObjectEvent.
void LearningPathController::TriggerFinish(const std::string& eventName)
{
    if (OnObjectEventClick().Count() > 0) OnObjectEventClick().Raise(eventName);
}

int LearningPathController::StoryNumber(const std::string& roomName)
{
    // The lambdas take unsigned char because std::isdigit is undefined for negative char values.
    // For "Room12b3" the run starts at '1' and ends before 'b', giving 12; the later 3 is ignored.
    auto first = std::find_if(roomName.begin(), roomName.end(), [](unsigned char c) { return std::isdigit(c); });
    if (first == roomName.end()) return 0;
    auto last = std::find_if(first, roomName.end(), [](unsigned char c) { return !std::isdigit(c); });
    try {
        return std::stoi(std::string(first, last));
    } catch (const std::exception&) {
        // std::stoi throws when the digits do not fit an int; such a name counts as 0, like a name
        // without digits.
        return 0;
    }
}

// The container is kept as a raw pointer because BindPlayObjects injects tiles created at run
// time, so it must still be alive when StartRoom gets that far.
void LearningPathController::Inject(engine::di::Container& container)
{
    _saveUserData = container.TryResolve<SaveUserData>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _gameLoader = container.TryResolve<IGameLoader>();
    _userProfileService = container.TryResolve<IUserProfilesService>();
    _sceneLoader = container.TryResolve<ISceneLoader>();
    _appSettings = container.TryResolve<AppSettings>();
    _diContainer = &container;
}

bool LearningPathController::CatalogueRecord(const std::string& gameId, GameData& record) const
{
    GameData input;
    input.gameId = gameId;
    // Build works on lists, so the id goes in as a list of one and the first result is taken. On
    // failure record stays as the caller passed it, so the return value has to be tested before
    // using it.
    auto found = GameListRecords::Build(_gamesDatabase.get(), nullptr, {input}, GameListFlags::None);
    if (found.empty()) {
        engine::Log::Error("LearningPathController: the catalogue has no game " + gameId);
        return false;
    }
    record = std::move(found.front());
    return true;
}

// Sets just the game id, the label key and the new mark; the catalogue is not asked, so the other
// fields keep their defaults. The order of games is kept, and without a selected room the key is
// built from an empty room id.
std::vector<GameData> LearningPathController::GetIds(const std::vector<GameDataRoomLearning>& games) const
{
    std::vector<GameData> records;
    const std::string roomId = RoomLearningData ? RoomLearningData->roomId : std::string();
    auto profile = _userProfileService ? _userProfileService->Current() : nullptr;
    for (const auto& entry : games) {
        GameData record;
        record.gameId = entry.gameId;
        record.idNewLableKey = GameData::CreateNewLableKey(roomId, entry.gameId);
        // Without a profile nothing was stored: the mark follows the entry.
        record.isNew = entry.isNew && (!profile || !_saveUserData ||
                                       _saveUserData->CheckNewLabel(profile->uuid.value_or(""), record.idNewLableKey));
        records.push_back(std::move(record));
    }
    return records;
}

void LearningPathController::Start()
{
    if (_saveUserData) {
        if (RoomLearningData) _saveUserData->SetCurrentRoomId(RoomLearningData->roomId);
        _saveUserData->currentTypeRoom = TypeRoom::LearningPath;
        // Clears a value that may be left from an earlier game; the listener RoomInitialisation
        // puts on _playNextGame sets it to true.
        _saveUserData->saveProgressGame = false;
    }
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &LearningPathController::OnBack);
    if (auto* map = _mapButton.Get()) map->OnClick().AddListener(this, &LearningPathController::OnMap);
    if (auto* list = _uiIGameListPopUp.Get()) {
        list->OnOpen.AddListener(this, &LearningPathController::OnListOpened);
        list->OnClose.AddListener(this, &LearningPathController::OnListClosed);
    }
    StartRoutine(StartRoom());
}

// Spans several frames while the scene loads. A missing or failed scene is logged but does not end
// the routine: the subscription, the story id and the transition still follow, and BindPlayObjects
// returns early when there is no room controller.
engine::Routine LearningPathController::StartRoom()
{
    engine::Scene* host = GetSceneObject()->GetScene();
    if (RoomLearningData && !RoomLearningData->scene.empty()) {
        _roomScene = engine::AssetDelivery::LoadSceneAsync(RoomLearningData->scene, engine::LoadSceneMode::Additive,
                                                           true, 100);
        while (!_roomScene.IsDone()) co_await engine::NextFrame{};
        engine::Scene* loaded = _roomScene.Status() == engine::AsyncOperationStatus::Succeeded ? _roomScene.Result().GetScene()
                                                                                               : nullptr;
        if (!loaded) {
            engine::Log::Error("LearningPathController: the room scene did not load: " + RoomLearningData->scene);
        } else {
            engine::SceneObject* room = nullptr;
            for (auto* root : loaded->GetRootSceneObjects()) {
                const std::string& name = root->Name();
                // The room scene brings its own camera and event system; they are destroyed so
                // that they do not work beside those of the host scene.
                if (name == "Camera" || name == "EventSystem") {
                    engine::Object::Destroy(root);
                    continue;
                }
                // A partial match is enough here, and the component must sit on the root itself,
                // not on a child. If several roots qualify, the last one wins.
                if (name.find("Room") != std::string::npos) {
                    if (auto* controller = root->GetComponent<LearningPathRoomController>()) {
                        learningPathRoomController = controller;
                        _characterPosition = controller->character;
                    }
                }
                // Stricter than the test above: the root to move must be named exactly "Room" and
                // be active, and the first such root is kept.
                if (!room && name == "Room" && root->ActiveSelf()) room = root;
            }
            // Done after the loop, so the list of roots is not altered by the move while it is
            // being walked. Other surviving roots stay in the loaded scene.
            if (room && host) engine::SceneManager::MoveSceneObjectToScene(room, host);
        }
    } else {
        engine::Log::Error("LearningPathController: no room scene to load");
    }
    OnObjectEventClick().Add(this, &LearningPathController::OnObjectEvent);
    // Lets OnDestroy know whether there is a subscription to remove, since the object can be
    // destroyed while the scene is still loading.
    _listening = true;
    // The story id comes from the room's name, so "Room3" stores 3 and a name without digits
    // stores 0.
    if (_saveUserData) _saveUserData->SetCurrentStoryId(StoryNumber(RoomName));
    BindPlayObjects();
    // The opposite of the test in OnEnable, which initialises the room when a game is loaded. Here
    // the remaining case is handled, once the play objects are bound.
    if (!_gameLoader || !_gameLoader->IsGameLoaded()) RoomInitialisation();
    // Comes last so that the room is set up before the transition uncovers it.
    if (auto* transition = PelloMi::SceneTransition::_instance()) StartRoutine(transition->TransitionOut(TransitionSeconds));
}

void LearningPathController::BindPlayObjects()
{
    auto* room = learningPathRoomController.Get();
    if (!room) return;
    for (auto& ref : room->endlessObject) {
        auto* object = ref.Get();
        if (!object) continue;
        GameData record;
        // A play object's eventName doubles as its game id. An object whose name is not in the
        // catalogue gets no tile and no click handler.
        if (!CatalogueRecord(object->eventName, record)) continue;
        auto* tile = object->GetSceneObject()->AddComponent<UIGameItem>();
        // The tile is created by code, so it gets its services here, before ScrollCellContent
        // fills it below.
        if (_diContainer) _diContainer->Inject(*tile);
        // A play object's game advances nothing: progress saving stays off for it.
        engine::Ref<UIGameItem> tileRef(tile);
        // The lambda holds a Ref rather than the raw pointer, so a click that comes after the tile
        // is gone does nothing.
        object->onClick.AddListener([tileRef] {
            if (auto* t = tileRef.Get()) t->OnClick();
        });
        tile->rigVisual = object->GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
        if (auto* overlayTemplate = templateLoadingEndlessGame.Get()) {
            auto* overlay = engine::Instantiate(overlayTemplate, object->GetTransform());
            if (auto* rect = dynamic_cast<engine::RectTransform*>(overlay->GetTransform())) {
                // Anchors from (0,0) to (1,1) with zero offsets stretch the overlay over the whole
                // play object, whatever its size.
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetOffsetMin({0, 0});
                rect->SetOffsetMax({0, 0});
            }
            // The progress arc is found by position: the first child of the overlay's first child.
            // Reordering the template's children would leave loadingProgress unset or pointing at
            // another shape.
            engine::Transform* first = overlay->GetTransform()->ChildCount() > 0 ? overlay->GetTransform()->GetChild(0) : nullptr;
            engine::Transform* arc = first && first->ChildCount() > 0 ? first->GetChild(0) : nullptr;
            if (arc) tile->loadingProgress = arc->GetSceneObject()->GetComponent<engine::ArcShape>();
            tile->loadingPanel = overlay->GetComponent<engine::CanvasGroup>();
            overlay->SetActive(true);
        }
        tile->ScrollCellContent(record);
        // Releases ShowHideObjectRoutine and ShowRewardBoxRoutine. Nothing in this loop suspends,
        // so although the flag is set at the first bound tile, they resume only after the whole
        // loop has run.
        _isStartInitialized = true;
    }
}

void LearningPathController::OnEnable()
{
    // The flag is static and survives scene changes, so it is cleared as it is read; otherwise the
    // list would be forced shut on the next enable as well.
    if (IsEndGame) {
        IsEndGame = false;
        if (auto* list = _uiIGameListPopUp.Get()) list->ForceClose();
    }
    const bool loaded = _gameLoader && _gameLoader->IsGameLoaded();
    engine::Log::Info(std::string("LearningPathController: game loaded ") + (loaded ? "true" : "false"));
    if (loaded) RoomInitialisation();
}

void LearningPathController::OnDisable()
{
    // The icon came from the HTTP cache, which may hand the same texture out again: only our
    // reference goes.
    if (auto* icon = _prevIconGame.Get(); icon && icon->GetTexture() && icon->GetTexture() != nextButtonLoadingSprite)
        icon->SetTexture(nullptr);
    if (auto* tile = _uiItemGameNext.Get()) tile->ScrollCellReturn();
    // Alpha 0 hides the icon while its object stays active, so a later ShowPrevGameIcon only has
    // to set a texture and a colour.
    ResetPrevIcon(0.0f);
}

// Undoes all that the flight changes: position, rotation, scale and alpha. Without a placeholder
// sprite the current texture is left alone.
void LearningPathController::ResetPrevIcon(float alpha)
{
    auto* icon = _prevIconGame.Get();
    if (!icon) return;
    if (nextButtonLoadingSprite) icon->SetTexture(nextButtonLoadingSprite);
    icon->GetRectTransform()->SetAnchoredPosition(PrevIconPosition);
    icon->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    icon->GetTransform()->SetLocalScale({1, 1, 1});
    icon->SetColor(engine::Color(1, 1, 1, alpha));
}

// Takes the record by value because the coroutine outlives the caller's local variable. The
// controller may be destroyed during either wait, so it is reached through a Ref that is checked
// again after each one.
engine::Task<> LearningPathController::ShowPrevGameIcon(GameData completed)
{
    const std::string url = (_appSettings ? _appSettings->CdnUrl() : std::string()) + completed.icon;
    engine::Ref<LearningPathController> self(this);
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture = co_await Httx::ToTask(Httx::Texture(url, false)
                                            ->Get()
                                            ->Cache(Httx::Requests::Decorators::Storage::Native)
                                            ->As<std::shared_ptr<engine::Texture2D>>());
    } catch (const std::exception& e) {
        // A missing icon is only cosmetic: the flight is skipped and the rest of the room carries
        // on.
        engine::Log::Warning("LearningPathController: the icon of " + completed.gameId + " did not load: " + e.what());
        co_return;
    }
    auto* me = self.Get();
    if (!me || !texture) co_return;
    if (auto* icon = me->_prevIconGame.Get()) {
        icon->SetTexture(texture);
        icon->SetColor(engine::Color(1, 1, 1, 1));
    }
    // The icon rests in place for one second before it flies; unscaled time keeps that pause
    // independent of the game's time scale.
    co_await engine::Tasks::Delay(1.0f, engine::DelayType::UnscaledDeltaTime);
    if (auto* again = self.Get(); again && again->GetSceneObject()->ActiveInHierarchy()) again->AnimanionPrevGameIcon();
}

void LearningPathController::AnimanionPrevGameIcon()
{
    auto* icon = _prevIconGame.Get();
    if (!icon) return;
    engine::Transform* t = icon->GetTransform();
    // An earlier flight ends with the icon shrunk to nothing and transparent, so the pose and
    // colour are restored before each new one.
    icon->GetRectTransform()->SetAnchoredPosition(PrevIconPosition);
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale({1, 1, 1});
    icon->SetColor(engine::Color(1, 1, 1, 1));
    namespace Audio = KernUtils::SoundManager::Audio;
    if (_prevIconGameAudioClip && Audio::AudioManager::audioController)
        Audio::SoundEffect::PlaySound(Audio::AudioManager::audioController.get(), _prevIconGameAudioClip, 1.0f, false);
    // Without a character the goal is the icon's own position, so it jumps on the spot.
    const engine::Vector3 goal = _characterPosition ? _characterPosition->Position() : t->Position();
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The jump takes one second, while the turn, shrink and fade are inserted at time 0 and take
    // two. The icon therefore reaches the goal halfway and goes on vanishing there.
    sequence.Append(engine::DOJump(t, goal, 100.0f, 1, 1.0f));
    sequence.Insert(0, engine::DOBlendableLocalRotateBy(t, {0, 0, -360}, 2.0f));
    sequence.Insert(0, engine::DOScale(t, 0.0f, 2.0f));
    sequence.Insert(0, engine::DOFade(icon, 0.0f, 2.0f));
    // Ties the sequence to this object, so it does not keep animating after the object is
    // destroyed.
    sequence.SetLink(GetSceneObject());
}

void LearningPathController::OnDestroy()
{
    if (_listening) OnObjectEventClick().Remove(this, &LearningPathController::OnObjectEvent);
    _listening = false;
}

// May run more than once for the same controller, so each pending flag is consumed here and the
// button listener is guarded. Without a room or user data it changes nothing.
void LearningPathController::RoomInitialisation()
{
    if (!RoomLearningData || !_saveUserData) return;
    const auto& games = RoomLearningData->GetGamesWithoutEndless();
    int n = _saveUserData->GetCountCompletedStoryGames(RoomLearningData->roomId, games);
    // -1 means no reward is pending. With n = 3 and indexReward = 1, the objects are shown as for
    // 2 completed games and play object 1 goes to the reward box; with -1 they are shown as for 3.
    if (_saveUserData->indexReward == -1) {
        ShowHideObject(n);
    } else {
        ShowHideObject(n - 1);
        ShowRewardBox(_saveUserData->indexReward);
        _saveUserData->indexReward = -1;
    }
    if (_saveUserData->endRoom) {
        if (auto* next = _playNextGame.Get()) next->GetSceneObject()->SetActive(false);
        _saveUserData->endRoom = false;
        if (auto* popup = uiEndPopUp.Get()) popup->Show(*RoomLearningData);
        return;
    }
    // With all games completed there is no games[n], so this return also protects the indexing
    // below. It covers an empty list too, where n and the size are both 0.
    if (n == int(games.size())) {
        if (auto* next = _playNextGame.Get()) next->GetSceneObject()->SetActive(false);
        return;
    }
    if (n > 0 && _saveUserData->nextGame) {
        _saveUserData->nextGame = false;
        GameData completed;
        // n counts completed games, so the one just finished is at n - 1 and the next to play is
        // at n.
        if (CatalogueRecord(games[size_t(n - 1)].gameId, completed)) ShowPrevGameIcon(std::move(completed)).Forget();
    }
    const GameDataRoomLearning& entry = games[size_t(n)];
    GameData record;
    if (auto* tile = _uiItemGameNext.Get(); tile && CatalogueRecord(entry.gameId, record)) {
        auto profile = _userProfileService ? _userProfileService->Current() : nullptr;
        const std::string key = GameData::CreateNewLableKey(RoomLearningData->roomId, entry.gameId);
        record.isNew = entry.isNew && (!profile || _saveUserData->CheckNewLabel(profile->uuid.value_or(""), key));
        tile->ScrollCellContent(record);
    }
    if (auto* next = _playNextGame.Get(); next && !_nextGameListener) {
        // Captures the shared pointer rather than this, so the handler does not depend on the
        // controller's lifetime. _nextGameListener keeps repeated initialisation from adding it
        // twice.
        next->OnClick().AddListener([saveUserData = _saveUserData] { saveUserData->saveProgressGame = true; });
        _nextGameListener = true;
    }
}

void LearningPathController::ShowHideObject(int completeGame) { StartRoutine(ShowHideObjectRoutine(completeGame)); }

// Despite the name, objects are only activated here, never hidden. GetIndexShowReward turns the
// number of completed games into indices in endlessObject, and an index outside the room is logged
// and skipped.
engine::Routine LearningPathController::ShowHideObjectRoutine(int completeGame)
{
    while (!_isStartInitialized) co_await engine::NextFrame{};
    auto* room = learningPathRoomController.Get();
    if (!room || !RoomLearningData) co_return;
    for (int k : RoomLearningData->GetIndexShowReward(completeGame)) {
        if (k < 0 || k >= int(room->endlessObject.size())) {
            engine::Log::Error("LearningPathController: the room has no play object " + std::to_string(k));
            continue;
        }
        if (auto* object = room->endlessObject[size_t(k)].Get()) object->GetSceneObject()->SetActive(true);
    }
}

void LearningPathController::ShowRewardBox(int index) { StartRoutine(ShowRewardBoxRoutine(index)); }

// Waits for the binding like ShowHideObjectRoutine, because the room controller and its objects
// exist only after the scene has loaded.
engine::Routine LearningPathController::ShowRewardBoxRoutine(int index)
{
    while (!_isStartInitialized) co_await engine::NextFrame{};
    auto* room = learningPathRoomController.Get();
    auto* box = uiBoxReward.Get();
    if (!room || !box) co_return;
    if (index < 0 || index >= int(room->endlessObject.size()) || !room->endlessObject[size_t(index)]) {
        engine::Log::Error("LearningPathController: the room has no play object " + std::to_string(index) +
                           " for its reward");
        co_return;
    }
    engine::SceneObject* object = room->endlessObject[size_t(index)]->GetSceneObject();
    box->rewardObjectInScene = object->GetTransform();
    if (auto* holder = box->rootObject.Get()) {
        // The box shows a copy, so the play object keeps its place in the room. The copy is
        // activated explicitly because the original may still be inactive, and its local position
        // and scale are reset to fit the holder.
        auto* copy = engine::Instantiate(object, holder->GetTransform());
        copy->SetActive(true);
        copy->GetTransform()->SetLocalPosition({0, 0, 0});
        copy->GetTransform()->SetLocalScale({1, 1, 1});
    }
    box->GetSceneObject()->SetActive(true);
}

// Only the cut-scene event opens the game list; other names are just logged.
void LearningPathController::OnObjectEvent(std::string eventName)
{
    if (eventName == CutSceneEvent && RoomLearningData)
        if (auto* list = _uiIGameListPopUp.Get()) list->Show(GetIds(RoomLearningData->GetGamesWithoutEndless()), RoomTag);
    engine::Log::Info(eventName);
}

// Keeps taps from reaching the room while the game list is open. The true argument includes
// inactive children, so play objects activated later have the right state as well.
void LearningPathController::SetRoomRaycaster(bool enabled)
{
    auto* room = learningPathRoomController.Get();
    if (!room) return;
    for (auto* raycaster : room->GetSceneObject()->GetComponentsInChildren<engine::GraphicRaycaster>(true))
        raycaster->SetEnabled(enabled);
}

void LearningPathController::OnEndRoom()
{
    // LearningPathMapController::Start reads this flag, clears it and moves the pin on to the next
    // unfinished room.
    if (_saveUserData) _saveUserData->nextRoom = true;
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::LearningPathRoom);
}

void LearningPathController::OnBack()
{
    // Leaving is ignored while a game is loading; OnMap follows the same rule.
    if (_gameLoader && _gameLoader->IsGameLoading()) return;
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::Menu);
}

void LearningPathController::OnMap()
{
    if (_gameLoader && _gameLoader->IsGameLoading()) return;
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::LearningPathMap);
}

} // namespace Velmora
