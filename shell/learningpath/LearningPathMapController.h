#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace Velmora {

class AvatarDatabase;
class ISceneLoader;
class IThemesService;
class IUserProfilesService;
class SaveUserData;
class UIRoomMap;

// The learning-path map: a row of room tiles with progress rings, a side panel with the
// selected room, the child's avatar pin on the current room and a play button into it.
class LearningPathMapController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float PinHeight = 65;
    static constexpr float PinMoveSeconds = 0.7f;
    static constexpr float PinMoveDelaySeconds = 0.5f;
    static constexpr float CrossfadeSeconds = 0.5f;
    static constexpr float TransitionSeconds = 1.0f;
    static constexpr const char* TopicPrefix = "<size=24%><sprite name=\"dotTopics\"></size> ";

    engine::Ref<engine::Image> userAvatartPin;
    engine::Ref<engine::RectTransform> pinUser;
    engine::Ref<engine::Image> rightPanelIcon;
    engine::Ref<engine::Text> rightPanelTitle;
    engine::Ref<engine::Text> rightPanelTopics;
    engine::Ref<UIRoomMap> currentRoomData;
    engine::Ref<UIRoomMap> nextRoomData;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<UIRoomMap>> rooms;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _buttonPlay;

    void Inject(engine::di::Container& container) override;

    void Select(UIRoomMap* room, bool changeImage);
    void SetPin(UIRoomMap* room);
    void SetPinNext(UIRoomMap* current, UIRoomMap* next);
    void OnLocalize();
    void SwitchLanguage();
    // The first tile after `current` whose room is not complete; none when all later ones are.
    UIRoomMap* NextRoom(UIRoomMap* current) const;
    // The tile of the stored story number, limited to the first and the last tile.
    UIRoomMap* CurrentTile() const;

    void OnPlay();
    void OnBack();

    template <class V>
    void Fields(V& v)
    {
        v("userAvatartPin", userAvatartPin)("pinUser", pinUser)("rightPanelIcon", rightPanelIcon)(
            "rightPanelTitle", rightPanelTitle)("rightPanelTopics", rightPanelTopics)("currentRoomData",
                                                                                      currentRoomData)(
            "nextRoomData", nextRoomData)("scrollRect", scrollRect)("rooms", rooms)("_backButton", _backButton)(
            "_buttonPlay", _buttonPlay);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTileClicked(UIRoomMap* pressed);
    void OnLanguageChanged(const std::string& language);
    engine::Routine MovePinLater(engine::Ref<UIRoomMap> current, engine::Ref<UIRoomMap> next);

    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    bool _listeningLanguage = false;
};

} // namespace Velmora
