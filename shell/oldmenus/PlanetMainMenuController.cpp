/*
 * Turns taps on the planet menu into scene changes and gated actions. Inject fills the services,
 * and code that uses one tests it for null first. Start wires the carousel and sets what is
 * visible; from then on a carousel tap runs through OnClickItemMainmenu to a section opener, and
 * most openers end in ChangeSceneWithTransition, which turns a build index into a scene name. The
 * rate, user and parents buttons hand ShowGate a callback that may run much later, so a callback
 * that needs an object carries a Ref and checks it. InfoButton opens the gate itself and then
 * calls back into the controller.
 */
#include "shell/oldmenus/PlanetMainMenuController.h"

#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/oldmenus/MainMenuScrollView.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/SceneId.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/rateus/PopUpRate.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "apptoolkit/transition/SceneTransition.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Velmora {

using KernUtils::SoundManager::Audio::AudioManager;
using KernUtils::SoundManager::Audio::BackgroundMusic;

void MainMenuController::Inject(engine::di::Container& container)
{
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _roomsDatabase = container.TryResolve<RoomsDatabase>();
    _loadConfigGameDatabase = container.TryResolve<IGameLoader>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _userAccountService = container.TryResolve<IUserAccountService>();
    _sceneLoader = container.TryResolve<ISceneLoader>();
}

void MainMenuController::Start()
{
    if (!BackgroundMusic::IsBackgroundMusicMuted()) BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
    _clickSound = engine::AudioResources::Load("sfx/click");
    // A choice needs at least two profiles: with one profile, or with no profiles service, the
    // holder is hidden.
    if (auto* holder = _conteinerDropdownUsers.Get())
        holder->SetActive(_userProfilesService && _userProfilesService->Profiles().size() > 1);
    if (auto* carousel = _mainMenuScrollView.Get()) {
        carousel->onClickItem.Add(this, &MainMenuController::OnClickItemMainmenu);
        // Remembers that the handler was really added, so that OnDestroy removes it only in that
        // case.
        _listening = true;
    }
    if (auto* rate = PopUpRateButton.Get()) rate->SetActive(true);
    // Without an account service this is false, so the logged-out objects are the ones shown.
    const bool loggedIn = _userAccountService && _userAccountService->IsLoggedIn();
    for (auto& obj : _loggedInObjects)
        if (auto* o = obj.Get()) o->SetActive(loggedIn);
    for (auto& obj : _loggedOutObjects)
        if (auto* o = obj.Get()) o->SetActive(!loggedIn);
}

void MainMenuController::OnEnable()
{
    // A null loader stops here, which is why the routine can use the pointer without a test. A
    // loader that is already initialised starts no wait, so re-enabling the menu later does not
    // bring up the blocker.
    if (_loadConfigGameDatabase && !_loadConfigGameDatabase->IsInitialized()) StartRoutine(WaitForGameDatabase());
}

engine::Routine MainMenuController::WaitForGameDatabase()
{
    // The request is filed under WaitTag and must be removed under the same tag. The loop looks at
    // the loader once per frame.
    if (_screenBlocker) _screenBlocker->AddShowRequest(WaitTag);
    while (!_loadConfigGameDatabase->IsInitialized()) co_await engine::NextFrame{};
    if (_screenBlocker) _screenBlocker->RemoveShowRequest(WaitTag);
}

void MainMenuController::OnDestroy()
{
    if (_listening)
        if (auto* carousel = _mainMenuScrollView.Get())
            carousel->onClickItem.Remove(this, &MainMenuController::OnClickItemMainmenu);
    // If the menu is destroyed during the wait, the routine has not reached its own removal, so
    // the request is withdrawn here as well.
    if (_screenBlocker) _screenBlocker->RemoveShowRequest(WaitTag);
}

void MainMenuController::OnClickItemMainmenu(engine::SceneObject* item)
{
    if (!item) return;
    // An item without this component, or with an index outside 0 to 3, opens nothing; its name is
    // still logged below.
    if (auto* section = item->GetComponent<UIItemMainMenuScrollView>()) {
        switch (section->index) {
        case 0: OnOpenLearningPath(); break;
        case 1: OnOpenKidsZone(); break;
        case 2: OnOpenAllGames(); break;
        case 3: OnOpenEducators(); break;
        default: break;
        }
    }
    engine::Log::Info("menu item: " + item->Name());
}

void MainMenuController::OnOpenLearningPath()
{
    // With no user data or a story id of 0 there is no room to hand over, so the scene is opened
    // by its reference and the LearningPathController statics stay untouched.
    if (!_saveUserData || _saveUserData->CurrentStoryId() == 0) {
        ChangeSceneWithTransition(_sceneLearningPath.BuildIndex());
        return;
    }
    if (_roomsDatabase) {
        // A failed room lookup arrives as an exception. It is logged and the map is loaded all the
        // same.
        try {
            auto& room = _roomsDatabase->GetLearningRoom(_saveUserData->CurrentLearningRoomId());
            std::string name = room.roomId;
            // Strips all whitespace, so "Room 12 A" becomes "Room12A". The unsigned char parameter
            // matters: std::isspace is undefined for negative values, which a plain char can hold.
            name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }),
                       name.end());
            LearningPathController::RoomName = name;
            // The lookup gives a reference, but the static takes the shared pointer, so the list
            // is searched for the entry that points to the very same object.
            for (auto& candidate : _roomsDatabase->roomsLearning)
                if (candidate.get() == &room) LearningPathController::RoomLearningData = candidate;
        } catch (const std::exception&) {
            engine::Log::Error("MainMenuController: no learning room " + _saveUserData->CurrentLearningRoomId());
        }
    }
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::LearningPathMap);
}

void MainMenuController::OnOpenKidsZone() { ChangeSceneWithTransition(_sceneKidsZone.BuildIndex()); }

void MainMenuController::OnOpenAllGames()
{
    // Written and saved before the transition starts, so code in the next scene that reads this
    // key finds 1.0 and not an earlier value.
    engine::Preferences::SetFloat(AllGamesScrollKey, 1.0f);
    engine::Preferences::Save();
    ChangeSceneWithTransition(_sceneAllGamse.BuildIndex());
}

void MainMenuController::OnOpenEducators() { ChangeSceneWithTransition(_sceneEducators.BuildIndex()); }

std::string MainMenuController::GetSceneName(int indexScene)
{
    // The registry gives null for an index it has no scene for; that becomes an empty string,
    // which the caller treats as "no scene". Otherwise folder and extension are dropped:
    // "scenes/Menu.scene" gives "Menu".
    const std::string* name = engine::Engine::Current().GetRegistry().SceneNameAt(indexScene);
    return name ? std::filesystem::path(*name).stem().string() : std::string();
}

void MainMenuController::ChangeSceneWithTransition(int indexScene)
{
    const std::string name = GetSceneName(indexScene);
    if (name.empty()) {
        engine::Log::Error("MainMenuController: no scene at build index " + std::to_string(indexScene));
        return;
    }
    // Loading goes through the transition object alone; while there is no instance, the current
    // scene stays.
    if (auto* transition = PelloMi::SceneTransition::_instance())
        StartRoutine(transition->LoadSceneAsyncTransitionIn(name, TransitionSeconds, true));
}

void MainMenuController::ShowGate(std::function<void()> onSuccess)
{
    ParentalGateMathUtils::ParentalGate* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    // Without a gate the callback is dropped, never run, so the protected action stays closed.
    if (!gate) {
        engine::Log::Error("MainMenuController: no parental gate");
        return;
    }
    gate->Show(std::move(onSuccess), [] {}, true);
}

void MainMenuController::OnClickButtonRate()
{
    ShowGate([] {
        // The pop-up is looked up after the gate is passed, not at the click, so one that has gone
        // by then is simply skipped.
        if (auto* rate = UI::MainMenu::PopUpRate::Instance()) rate->ShowParentalGate([] {}, [] {});
    });
}

void MainMenuController::OnClickDropdownUser()
{
    if (AudioManager::audioController)
        KernUtils::SoundManager::Audio::SoundEffect::PlaySound(AudioManager::audioController.get(), _clickSound, 1, false);
    // Copied into a local so that the callback captures the Ref and not this controller, which may
    // be gone when the gate is answered.
    engine::Ref<engine::Dropdown> dropdown = _dropdownUsers;
    ShowGate([dropdown] {
        if (auto* d = dropdown.Get()) d->Show();
    });
}

void MainMenuController::OnForParentsScreen()
{
    engine::Ref<MainMenuController> self(this);
    // Read now, so the callback needs the controller only for the scene change itself.
    int index = _sceneParentalGate.BuildIndex();
    ShowGate([self, index] {
        if (auto* menu = self.Get()) menu->ChangeSceneWithTransition(index);
    });
}

void MainMenuController::OnClickButtonInfo()
{
    // Shows no gate of its own: InfoButton::OnClick calls this once its gate is passed, and any
    // other caller has to do the same.
    auto* panel = _canvasWhatsNew.Get();
    if (!panel) return;
    engine::Ref<engine::CanvasGroup> ref(panel);
    // Alpha is set to 0 before the panel is activated, so it does not flash at its old alpha
    // before fading in.
    engine::DOFade(panel, 1.0f, 1.0f).OnStart([ref] {
        if (auto* p = ref.Get()) {
            p->SetAlpha(0);
            p->GetSceneObject()->SetActive(true);
        }
    });
}

void InfoButton::Start()
{
    if (auto* button = GetSceneObject()->GetComponent<engine::Button>())
        button->OnClick().AddListener(this, &InfoButton::OnClick);
    // The dot is hidden only if a version was stored and equals the running one. With "1.2" stored
    // and "1.3" running it shows, as it does when nothing was stored yet.
    if (auto* dot = itsNewIndicator.Get())
        dot->SetActive(!(engine::Preferences::HasKey(ItsNewKey) &&
                         engine::Preferences::GetString(ItsNewKey) == engine::Application::Version()));
}

void InfoButton::OnClick()
{
    engine::Ref<InfoButton> self(this);
    ParentalGateMathUtils::ParentalGate* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    if (!gate) return;
    gate->Show(
        [self] {
            auto* button = self.Get();
            if (!button) return;
            if (auto* dot = button->itsNewIndicator.Get(); dot && dot->ActiveSelf()) dot->SetActive(false);
            // Stored only on success, so a gate that is not passed leaves the dot for the next
            // start.
            engine::Preferences::SetString(ItsNewKey, engine::Application::Version());
            if (auto* menu = button->menuController.Get()) menu->OnClickButtonInfo();
        },
        [] {}, true);
}

void InfoButton::OnDestroy()
{
    if (auto* button = GetSceneObject()->GetComponent<engine::Button>()) button->OnClick().RemoveAllListeners();
}

} // namespace Velmora
