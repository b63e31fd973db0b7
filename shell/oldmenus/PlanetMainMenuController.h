/*
 * Declares the planet menu's controller and the info button that works with it. Scene objects are
 * held as Refs and scenes as SceneReferences, both listed by name in Fields, while services are
 * shared pointers that Inject fills. The click handlers are public so that buttons and InfoButton
 * can reach them; the start-up, the wait for the game loader and the gate helper stay internal.
 */
#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here, because these types appear only behind Refs and pointers;
// the source file includes the full definitions.
class Button;
class CanvasGroup;
class Dropdown;
class SceneObject;
} // namespace engine

namespace Velmora {

class IGameLoader;
class IScreenBlocker;
class ISceneLoader;
class IUserAccountService;
class IUserProfilesService;
class MainMenuScrollView;
class RoomsDatabase;
class SaveUserData;

// The planet menu's controller: the carousel's centred item opens its section in another
// scene; the profile chooser, rate, for-parents and info buttons sit behind the parental gate.
class MainMenuController : public engine::Behaviour, public engine::di::IInjectable {
public:
    // Adding and removing the blocker request both use this tag, so the two always match.
    static constexpr const char* WaitTag = "MainMenuController.WaitForGameDatabase";
    // A key in the stored preferences: another spelling would no longer find the value already
    // saved on a device.
    static constexpr const char* AllGamesScrollKey = "AllGAME_SCROLL";
    static constexpr float TransitionSeconds = 1.0f;

    engine::Ref<MainMenuScrollView> _mainMenuScrollView;
    // The scene OnForParentsScreen opens after the gate is passed, not the gate itself.
    SceneReference _sceneParentalGate;
    engine::Ref<engine::Dropdown> _dropdownUsers;
    engine::Ref<engine::CanvasGroup> _canvasWhatsNew;
    engine::Ref<engine::SceneObject> _conteinerDropdownUsers;
    SceneReference _sceneKidsZone;
    SceneReference _sceneAllGamse;
    SceneReference _sceneLearningPath;
    SceneReference _sceneEducators;
    engine::Ref<engine::SceneObject> PopUpRateButton;
    // Start activates exactly one of these two lists, depending on the account's login state, and
    // deactivates the other. An object placed in both would end with the state set by the second
    // list.
    std::vector<engine::Ref<engine::SceneObject>> _loggedInObjects;
    std::vector<engine::Ref<engine::SceneObject>> _loggedOutObjects;

    void Inject(engine::di::Container& container) override;

    void OnClickItemMainmenu(engine::SceneObject* item);
    void OnOpenLearningPath();
    void OnOpenKidsZone();
    void OnOpenAllGames();
    void OnOpenEducators();
    void ChangeSceneWithTransition(int indexScene);
    // Returns the bare scene name, or an empty string if the index has no scene.
    static std::string GetSceneName(int indexScene);
    void OnClickButtonRate();
    void OnClickDropdownUser();
    void OnForParentsScreen();
    void OnClickButtonInfo();
    void OnParentalGateFailed() {}

    template <class V>
    void Fields(V& v)
    {
        // Each name is spelled exactly like its member, odd spellings included. A member added
        // above has to be added here too, or a visitor will not see it.
        v("_mainMenuScrollView", _mainMenuScrollView)("_sceneParentalGate", _sceneParentalGate)(
            "_dropdownUsers", _dropdownUsers)("_canvasWhatsNew", _canvasWhatsNew)("_conteinerDropdownUsers",
                                                                                  _conteinerDropdownUsers)(
            "_sceneKidsZone", _sceneKidsZone)("_sceneAllGamse", _sceneAllGamse)("_sceneLearningPath",
                                                                                 _sceneLearningPath)(
            "_sceneEducators", _sceneEducators)("PopUpRateButton", PopUpRateButton)("_loggedInObjects",
                                                                                   _loggedInObjects)(
            "_loggedOutObjects", _loggedOutObjects);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Needs a non-null game loader; OnEnable checks that before starting it.
    engine::Routine WaitForGameDatabase();
    void ShowGate(std::function<void()> onSuccess);

    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<RoomsDatabase> _roomsDatabase;
    std::shared_ptr<IGameLoader> _loadConfigGameDatabase;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    engine::AudioClipPtr _clickSound;
    // True once Start has added the carousel handler.
    bool _listening = false;
};

// The info button with its news dot, shown until the gate is passed in this version.
class InfoButton : public engine::Behaviour {
public:
    // Holds the version string in which the gate was last passed, not a yes/no flag, so a new
    // version brings the dot back by itself.
    static constexpr const char* ItsNewKey = "ITS_NEW";

    engine::Ref<MainMenuController> menuController;
    engine::Ref<engine::SceneObject> itsNewIndicator;

    void OnClick();

    template <class V>
    void Fields(V& v)
    {
        v("menuController", menuController)("itsNewIndicator", itsNewIndicator);
    }

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Velmora
