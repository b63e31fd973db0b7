#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/catalogue/OpenLearningRoom.h"

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SceneInstance.h"
#include "engine/async/Task.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class RawImage;
class Texture;
class Transform;
} // namespace engine

class AppSettings;

namespace Velmora::Rewards {
class UIBoxReward;
class UIEndPopUp;
} // namespace Velmora::Rewards

namespace Velmora {

struct GameDataRoomLearning;
class IGameLoader;
class IGamesDatabase;
class ISceneLoader;
class IUserProfilesService;
class LearningPathRoomController;
class RoomLearningData;
class SaveUserData;
class UIGameItem;
class UIGameListPopUp;

// The learning-path room's host: loads the room's own scene beside it, binds the room's play
// objects to their games and shows the ones the child has earned.
class LearningPathController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* CutSceneEvent = "cut_scene";
    static constexpr const char* RoomTag = "LearningPath";
    static constexpr float TransitionSeconds = 1.0f;
    // Where the completed game's icon waits before its flight.
    static constexpr engine::Vector2 PrevIconPosition{-64.8f, 2.0f};

    // The selected room, carried between scenes: its id without spaces ("Room3") and its record
    // (kept with the catalogue, where the user data reads it too).
    static inline std::string RoomName;
    static inline std::shared_ptr<Velmora::RoomLearningData>& RoomLearningData = OpenLearningRoom::room;
    // A game of the room ended without the progress reward; the room reads and clears it.
    static inline bool IsEndGame = false;

    // Event names of tapped room objects.
    static engine::Event<std::string>& OnObjectEventClick();
    static void TriggerFinish(const std::string& eventName);
    // The first run of digits of a room name; 0 when it has none.
    static int StoryNumber(const std::string& roomName);

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _mapButton;
    engine::Ref<engine::Button> _playNextGame;
    engine::Ref<UIGameListPopUp> _uiIGameListPopUp;
    engine::Ref<UIGameItem> _uiItemGameNext;
    // The loading overlay put on every play object.
    engine::Ref<engine::SceneObject> templateLoadingEndlessGame;
    engine::Ref<LearningPathRoomController> learningPathRoomController;
    engine::Ref<engine::Transform> _characterPosition;
    // The icon of the path game just completed, flown to the character.
    engine::Ref<engine::RawImage> _prevIconGame;
    std::shared_ptr<engine::AudioClip> _prevIconGameAudioClip;
    std::shared_ptr<engine::Texture> nextButtonLoadingSprite;
    engine::Ref<Rewards::UIBoxReward> uiBoxReward;
    engine::Ref<Rewards::UIEndPopUp> uiEndPopUp;

    void Inject(engine::di::Container& container) override;

    // One record per entry, with its new-label key and mark.
    std::vector<GameData> GetIds(const std::vector<GameDataRoomLearning>& games) const;
    void ShowHideObject(int completeGame);
    void ShowRewardBox(int index);
    void AnimanionPrevGameIcon();
    void OnEndRoom();
    void OnBack();
    void OnMap();
    bool IsStartInitialized() const { return _isStartInitialized; }
    // Gives every play object of the room its game (part of the start).
    void BindPlayObjects();

    template <class V>
    void Fields(V& v)
    {
        v("_backButton", _backButton)("_mapButton", _mapButton)("_playNextGame", _playNextGame)("_uiIGameListPopUp",
                                                                                                   _uiIGameListPopUp)(
            "_uiItemGameNext", _uiItemGameNext)("templateLoadingEndlessGame", templateLoadingEndlessGame)(
            "_prevIconGame", _prevIconGame)("_prevIconGameAudioClip", _prevIconGameAudioClip)("uiBoxReward", uiBoxReward)(
            "uiEndPopUp", uiEndPopUp)("nextButtonLoadingSprite", nextButtonLoadingSprite);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoom();
    engine::Routine ShowHideObjectRoutine(int completeGame);
    engine::Routine ShowRewardBoxRoutine(int index);
    void RoomInitialisation();
    engine::Task<> ShowPrevGameIcon(GameData completed);
    void ResetPrevIcon(float alpha);
    void OnObjectEvent(std::string eventName);
    void SetRoomRaycaster(bool enabled);
    void OnListOpened() { SetRoomRaycaster(false); }
    void OnListClosed() { SetRoomRaycaster(true); }

    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<IUserProfilesService> _userProfileService;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<AppSettings> _appSettings;
    // The catalogue's record of a game id in any case; false (and a log line) when it has none.
    bool CatalogueRecord(const std::string& gameId, GameData& record) const;

    engine::di::Container* _diContainer = nullptr;
    bool _isStartInitialized = false;
    bool _listening = false;
    bool _nextGameListener = false;
    engine::AsyncOperationHandle<engine::SceneInstance> _roomScene;
};

} // namespace Velmora
