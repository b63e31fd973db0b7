/*
 * Runs the controls laid over a game: button clicks and GameEventManager events become fades, an
 * end panel, a replay or the way back to the menu. Awake begins listening for content faults,
 * Start subscribes to the events and wires the buttons, and OnDestroy undoes both. A finish fades
 * in the end panel, and the next and replay buttons react only once it is shown. Leaving destroys
 * the canvas and hands the unloading to LeaveGameAsync; a replay covers the screen, clears the
 * panel and reloads the scene. The flags _leaving, _finishCounted and _endPanelShown decide which
 * of these paths are open.
 */
#include "shell/ingame/UICanvasGame.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/IGameLoader.h"
#include "shell/games/IGamesService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/catalogue/MenuIds.h"
#include "shell/ingame/GameLeaving.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/rewards/UIProgressReward.h"
#include "shell/scenes/ITransition.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/rateus/IRateUsService.h"
#include "shell/settings/AppSettings.h"

#include "protocol/GameEventManager.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "engine/async/Delay.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <optional>

namespace Velmora::InGame {

namespace {

using PelloMi::Utils::Environment::Store;

const char* CanvasGameTruth(bool value) { return value ? "True" : "False"; }

// A value outside the name table is written as its number, so the lookup stays in range: with 4
// names, type 2 gives the third name and type 6 gives "6".
std::string CanvasGameRoomName(TypeRoom type)
{
    auto names = TypeRoomNames();
    const auto index = size_t(type);
    return index < names.size() ? names[index] : std::to_string(int(type));
}

// When a fade switches its object on or off.
enum class CanvasGameSwitch { Before, AtStart, AtEnd };

// Fades `group` (from `from` when given) to `to` and sets `obj` active or not before the fade,
// as it starts or once it completes; a duration of 0 does it all at once.
void CanvasGameFade(engine::CanvasGroup* group, engine::SceneObject* obj, std::optional<float> from, float to,
                   float duration, bool active, CanvasGameSwitch when)
{
    if (!obj) return;
    // With no group there is nothing to fade, so the object switches at once, whatever `when` asks
    // for.
    if (!group) {
        obj->SetActive(active);
        return;
    }
    // Without a `from` the fade goes on from the alpha the group has now, say from 0.4 to 1, and
    // so can turn round halfway without a jump.
    if (from) group->SetAlpha(*from);
    if (when == CanvasGameSwitch::Before) obj->SetActive(active);
    // No tween is made here, so the start and end callbacks would never run; the switch is done
    // directly for all three moments.
    if (duration == 0.0f) {
        group->SetAlpha(to);
        obj->SetActive(active);
        return;
    }
    // The object may be destroyed while the tween runs, so the callback holds a Ref and tests it
    // when it is called.
    engine::Ref<engine::SceneObject> target(obj);
    auto set = [target, active] {
        if (auto* o = target.Get()) o->SetActive(active);
    };
    engine::Tween fade = engine::DOFade(group, to, duration);
    if (when == CanvasGameSwitch::AtStart) fade.OnStart(set);
    else if (when == CanvasGameSwitch::AtEnd) fade.OnComplete(set);
}

// Null for a missing button as well as for one without a CanvasGroup; CanvasGameFade answers a
// null group by switching without a fade.
engine::CanvasGroup* CanvasGameGroupOf(const engine::Ref<engine::Button>& button)
{
    auto* b = button.Get();
    return b ? b->GetSceneObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

} // namespace

void UICanvasGame::Inject(engine::di::Container& container)
{
    Construct(container.TryResolve<SaveUserData>(), container.TryResolve<IUserProfilesService>(),
              container.TryResolve<IGameLoader>(), container.TryResolve<AppSettings>(),
              container.TryResolve<Analytics::IEventsCustom>(), container.TryResolve<GamesBarDatabase>(),
              container.TryResolve<IThemesService>(), container.TryResolve<IGamesService>(),
              container.TryResolve<ITransition>(), container.TryResolve<IRateUsService>(),
              container.TryResolve<IScreenBlocker>());
}

// Only stores the services and calls none of them. A null one is accepted, since the methods test
// each service before they use it.
void UICanvasGame::Construct(std::shared_ptr<SaveUserData> saveUserData,
                             std::shared_ptr<IUserProfilesService> userProfilesService,
                             std::shared_ptr<IGameLoader> gameLoader, std::shared_ptr<AppSettings> appSettings,
                             std::shared_ptr<Analytics::IEventsCustom> analytcsCustom,
                             std::shared_ptr<GamesBarDatabase> gamesBarDatabase,
                             std::shared_ptr<IThemesService> themesService, std::shared_ptr<IGamesService> gamesService,
                             std::shared_ptr<ITransition> sceneTransitionView, std::shared_ptr<IRateUsService> rateUsService,
                             std::shared_ptr<IScreenBlocker> screenBlocker)
{
    _saveUserData = std::move(saveUserData);
    _userProfilesService = std::move(userProfilesService);
    _gameLoader = std::move(gameLoader);
    _appSettings = std::move(appSettings);
    _analytcsCustom = std::move(analytcsCustom);
    _gamesBarDatabase = std::move(gamesBarDatabase);
    _themesService = std::move(themesService);
    _gamesService = std::move(gamesService);
    _sceneTransitionView = std::move(sceneTransitionView);
    _rateUsService = std::move(rateUsService);
    _screenBlocker = std::move(screenBlocker);
}

void UICanvasGame::Awake()
{
    // From its making on: the game scene loads (and may fail on its content) before Start.
    engine::Ref<UICanvasGame> self(this);
    // The returned handle is kept for OnDestroy, which removes the listener with it.
    _faultListener = engine::ContentFaults::AddListener([self](const engine::Scene* scene, const std::string&) {
        if (auto* canvas = self.Get()) canvas->OnContentFault(scene);
    });
}

// Sends the child back to the menu when the game's content fails. After a finish the fault is
// ignored, so the end panel stays, and once leaving has begun there is nothing more to do. A null
// scene can't be told apart from the game's, so it counts as the game's.
void UICanvasGame::OnContentFault(const engine::Scene* scene)
{
    // The canvas's own objects (its scene is the one kept across loads) are no game content.
    if (_leaving || _finishCounted || (scene && scene == GetSceneObject()->GetScene())) return;
    engine::Log::Info("[UICanvasGame] the game's content cannot be played; back to the menu");
    LogEvent("game_left");
    LeaveGame();
}

void UICanvasGame::Start()
{
    // The canvas has to outlast the scene reload of a replay: ReloadRoutine runs on it and still
    // has the cover to lift afterwards.
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    // Serves the debug text below; the analytics and the endless checks ask the service again each
    // time.
    _startGameId = _gamesService ? _gamesService->CurrentGameId() : std::string();
    _audioController = KernUtils::SoundManager::Audio::AudioManager::audioController;
    _clickSound = engine::Resources::Load<engine::AudioClip>("sfx/click");
    if (auto* icon = _iconMegafon.Get()) icon->GetSceneObject()->SetActive(false);
    if (auto* repeat = _repetitionButton.Get()) repeat->GetSceneObject()->SetActive(false);
    // The flags must match the objects just hidden, because the Show methods return early when
    // their flag is already true.
    _repetitionShown = _megafonShown = false;
    Subscribe(true);
    WireButtons(true);
    if (auto* debug = debugContainer.Get()) debug->SetActive(_appSettings && _appSettings->DevelopmentMode());
    if (auto* text = debugTextLeft.Get()) text->SetText("Game ID: " + _startGameId);
}

void UICanvasGame::Update()
{
    // Every child here has a keyboard: only developers finish games with it.
    if (_appSettings && _appSettings->DevelopmentMode() && engine::Input::GetKeyDown(engine::KeyCode::C))
        GameEventManager::TriggerFinish();
}

// Cancelling the token ends a Replay that still waits for the transition. The flags inside
// Subscribe and WireButtons make the last two calls do nothing if Start never ran.
void UICanvasGame::OnDestroy()
{
    engine::ContentFaults::RemoveListener(_faultListener);
    _destroyed.Cancel();
    Subscribe(false);
    WireButtons(false);
}

// The event lists belong to GameEventManager and not to the canvas, so each Add needs its matching
// Remove, or an event would call into a destroyed canvas. A new event has to go into both halves.
// Calling twice with the same value changes nothing, so no handler is added double.
void UICanvasGame::Subscribe(bool on)
{
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        GameEventManager::OnButtonBackClick().Add(this, &UICanvasGame::OnClickButtonBack);
        GameEventManager::OnFinish().Add(this, &UICanvasGame::OnFinish);
        GameEventManager::OnShowButtonRepetition().Add(this, &UICanvasGame::ShowRepetitionButton);
        GameEventManager::OnHideButtonRepetition().Add(this, &UICanvasGame::HideRepetitionButton);
        GameEventManager::OnHideIconMegafone().Add(this, &UICanvasGame::HideIconMegafone);
        GameEventManager::OnShowIconMegafone().Add(this, &UICanvasGame::ShowIconMegafone);
        GameEventManager::OnShowButtonBack().Add(this, &UICanvasGame::ShowBackButton);
        GameEventManager::OnHideButtonBack().Add(this, &UICanvasGame::HideBackButton);
        return;
    }
    GameEventManager::OnButtonBackClick().Remove(this, &UICanvasGame::OnClickButtonBack);
    GameEventManager::OnFinish().Remove(this, &UICanvasGame::OnFinish);
    GameEventManager::OnShowButtonRepetition().Remove(this, &UICanvasGame::ShowRepetitionButton);
    GameEventManager::OnHideButtonRepetition().Remove(this, &UICanvasGame::HideRepetitionButton);
    GameEventManager::OnHideIconMegafone().Remove(this, &UICanvasGame::HideIconMegafone);
    GameEventManager::OnShowIconMegafone().Remove(this, &UICanvasGame::ShowIconMegafone);
    GameEventManager::OnShowButtonBack().Remove(this, &UICanvasGame::ShowBackButton);
    GameEventManager::OnHideButtonBack().Remove(this, &UICanvasGame::HideBackButton);
}

// One list of buttons and methods serves both adding and removing, so the two can't drift apart.
// Buttons that aren't set are skipped, and _wired stops a second wiring from making each click
// count twice.
void UICanvasGame::WireButtons(bool on)
{
    if (on == _wired) return;
    _wired = on;
    auto wire = [on, this](engine::Ref<engine::Button>& button, void (UICanvasGame::*method)()) {
        auto* b = button.Get();
        if (!b) return;
        if (on) b->OnClick().AddListener(this, method);
        else b->OnClick().RemoveListener(this, method);
    };
    wire(_backButton, &UICanvasGame::OnBackButtonPressed);
    wire(_repetitionButton, &UICanvasGame::OnRepetitionButtonPressed);
    wire(_nextGameButton, &UICanvasGame::OnNextGameButton);
    wire(_replayButton, &UICanvasGame::OnReplayButton);
    // SkipButton takes no instance, so it can't go through the helper above, which binds `this`.
    if (auto* skip = skipButton.Get()) {
        if (on) skip->OnClick().AddListener(&UICanvasGame::SkipButton);
        else skip->OnClick().RemoveListener(&UICanvasGame::SkipButton);
    }
}

void UICanvasGame::SkipButton() { GameEventManager::TriggerFinish(); }
// Raises the event that OnClickButtonBack is subscribed to, so a click and a back request raised
// elsewhere leave by the same path.
void UICanvasGame::OnBackButtonPressed() { GameEventManager::TriggerButtonBackClick(); }
// The canvas itself subscribes to no handler for this event; it only passes the click on.
void UICanvasGame::OnRepetitionButtonPressed() { GameEventManager::TriggerButtonRepetitionClick(); }

void UICanvasGame::PlayClick()
{
    KernUtils::SoundManager::Audio::SoundEffect::PlaySound(_audioController.get(), _clickSound, 1.0f, false);
}

// Reads the room and game ids at the moment of the call. A missing service leaves its fields empty
// and the event is still sent; only without the analytics service is nothing logged.
void UICanvasGame::LogEvent(const std::string& nameEvent)
{
    if (!_analytcsCustom) return;
    const std::string roomId = _saveUserData ? _saveUserData->CurrentRoomId() : std::string();
    const std::string category = _gamesBarDatabase ? _gamesBarDatabase->GetCategoryName(roomId) : std::string();
    const std::string subcategory = _gamesBarDatabase ? _gamesBarDatabase->GetSubCategoryName(roomId) : std::string();
    const std::string game = _gamesService ? _gamesService->CurrentGameId() : std::string();
    _analytcsCustom->LogEvent(nameEvent, "gamescene", category, subcategory, game);
}

void UICanvasGame::OnFinish()
{
    // The progress service has told the store of this finish already.
    _finishCounted = true;
    // Closes the next and replay buttons until the panel has faded in: 0.5 s of delay and 0.5 s of
    // fade, so about one second after the finish.
    _endPanelShown = false;
    if (auto* panel = _gameEnd.Get()) panel->SetActive(true);
    if (auto* group = _canvasGroupEndGame.Get()) {
        engine::Ref<UICanvasGame> self(this);
        engine::DOFade(group, 1.0f, 0.5f).SetDelay(0.5f).OnComplete([self] {
            if (auto* canvas = self.Get()) canvas->OnEndPanelShown();
        });
    } else {
        // With no group there is no fade to wait for, and the panel counts as shown at once;
        // otherwise its buttons would stay dead.
        OnEndPanelShown();
    }
    // This store target raises the score at the finish, the others do it in LeaveGame, so
    // finishing and then leaving doesn't count in both places.
    if (_targetStore == Store::STORE_AMAZON && _rateUsService) _rateUsService->IncrementScore();
    LogEvent("game_finished");
}

// Chooses what the open panel presents. In the learning path, a first finish with saving on shows
// the progress reward and stops there; a replayed or unsaved one sets IsEndGame and goes on to an
// end animation. Other rooms go straight to the animation, for example a finish with no save data,
// where the room is None.
void UICanvasGame::OnEndPanelShown()
{
    _endPanelShown = true;
    const TypeRoom room = _saveUserData ? _saveUserData->currentTypeRoom : TypeRoom::None;
    const bool saveProgress = _saveUserData && _saveUserData->saveProgressGame;
    engine::Log::Info("UICanvasGame.OnFinish: " + CanvasGameRoomName(room) + " " + CanvasGameTruth(saveProgress) + " " +
                      CanvasGameTruth(_isReplay));
    if (room == TypeRoom::LearningPath) {
        if (saveProgress && !_isReplay) {
            if (auto* reward = _uiProgressReward.Get()) reward->GetSceneObject()->SetActive(true);
            return;
        }
        LearningPathController::IsEndGame = true;
    }
    const bool thematic = _themesService && _themesService->IsModeActive();
    const auto& list = thematic ? _alternativeAnimations : _animations;
    // Also keeps the random index below from being drawn out of an empty range.
    if (list.empty()) return;
    engine::SceneObject* chosen = list[size_t(engine::Random::Range(0, int(list.size())))].Get();
    // Remembered so that Reset can switch it off before the next round.
    _currentAnimationEndGame = engine::Ref<engine::SceneObject>(chosen);
    for (const auto& animation : _animations)
        if (auto* other = animation.Get(); other && other != chosen && other->ActiveSelf()) other->SetActive(false);
    if (chosen) chosen->SetActive(true);
}

// Reports the finish of an endless game on the way out, at most once: if OnFinish has run or this
// has reported before, the flag stops it. Without save data it returns with the flag untouched.
void UICanvasGame::CountEndlessFinish()
{
    if (_finishCounted || !_saveUserData) return;
    _finishCounted = true;
    if (_userProfilesService) _saveUserData->OnFinish(_userProfilesService->Current(), _userProfilesService->Profiles());
    else _saveUserData->OnFinish(nullptr, {});
}

void UICanvasGame::OnClickButtonBack()
{
    const std::string gameId = _gamesService ? _gamesService->CurrentGameId() : std::string();
    // Leaving an endless game is counted and logged as finishing it; any other game left by this
    // button is logged as left.
    if (_gamesBarDatabase && _gamesBarDatabase->IsEndless(gameId)) {
        CountEndlessFinish();
        LogEvent("game_finished");
    } else {
        LogEvent("game_left");
    }
    LeaveGame();
}

// Logs nothing itself, since the panel is shown only through OnFinish, which logs the finish.
// Clicks during the panel's fade are dropped.
void UICanvasGame::OnNextGameButton()
{
    if (!_endPanelShown) return;
    const std::string gameId = _gamesService ? _gamesService->CurrentGameId() : std::string();
    if (_gamesBarDatabase && _gamesBarDatabase->IsEndless(gameId)) CountEndlessFinish();
    LeaveGame();
}

void UICanvasGame::LeaveGame()
{
    // The back button, the next button and a content fault all end up here; the first one wins, so
    // the score, the destruction and the unloading happen once.
    if (_leaving) return;
    _leaving = true;
    if (_targetStore != Store::STORE_AMAZON && _rateUsService) _rateUsService->IncrementScore();
    PlayClick();
    // Copied out before Destroy, because the unloading goes on after the canvas and its members
    // are gone.
    auto loader = _gameLoader;
    auto blocker = _screenBlocker;
    engine::Object::Destroy(GetSceneObject());
    LeaveGameAsync(std::move(loader), std::move(blocker)).Forget();
}

void UICanvasGame::OnReplayButton()
{
    if (!_endPanelShown) return;
    // Reset leaves this flag set, so a learning path finish after a replay doesn't show the
    // progress reward again.
    _isReplay = true;
    PlayClick();
    Replay().Forget();
}

// Nobody waits for this task and it may resume after the canvas is destroyed. What it needs across
// the wait is therefore copied into locals first, and the canvas is reached again only through the
// Ref.
engine::Task<> UICanvasGame::Replay()
{
    engine::Ref<UICanvasGame> self(this);
    auto transition = _sceneTransitionView;
    // OnDestroy cancels this token, which ends the wait below with OperationCanceledException.
    const auto token = _destroyed.Token();
    bool shown = true;
    try {
        if (transition) {
            auto show = transition->Show(token, -1.0f);
            co_await show;
        }
    } catch (const engine::OperationCanceledException&) {
        shown = false; // the canvas went meanwhile: there is nothing to replay
    }
    // The reload is started as a routine of the canvas, so it ends with the canvas, unlike this
    // task.
    if (auto* canvas = self.Get(); canvas && shown) canvas->StartRoutine(canvas->ReloadRoutine());
}

engine::Routine UICanvasGame::ReloadRoutine()
{
    // Comes after the transition has been shown, so the end panel is cleared behind the cover.
    Reset();
    if (!_gameLoader) co_return;
    auto reload = _gameLoader->ReloadActiveGameScene();
    // The condition refers to `reload` by reference; that holds because the task lives in this
    // routine's frame until the wait is over.
    engine::WaitUntil reloaded{[&reload] { return reload.IsCompleted(); }};
    co_await std::move(reloaded);
    // A reload can fail in two ways, by returning false or by throwing from Result; either leaves
    // `ok` false and brings up the back button below.
    bool ok = false;
    try {
        ok = reload.Result();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[UICanvasGame] The replay failed: ") + e.what());
    }
    if (_sceneTransitionView) _sceneTransitionView->Hide(_destroyed.Token(), -1.0f).Forget();
    // A failed reload leaves the old scene behind the cover: uncovered, the child can still leave.
    if (!ok) ShowBackButton(0.0f);
}

// Puts the controls back to how Start left them and takes the end panel away. The two shown flags
// are cleared together with their objects, or the next round's Show requests would be ignored.
void UICanvasGame::Reset()
{
    if (auto* reward = _uiProgressReward.Get()) reward->GetSceneObject()->SetActive(false);
    if (auto* icon = _iconMegafon.Get()) icon->GetSceneObject()->SetActive(false);
    if (auto* repeat = _repetitionButton.Get()) repeat->GetSceneObject()->SetActive(false);
    _repetitionShown = _megafonShown = false;
    if (auto* animation = _currentAnimationEndGame.Get()) animation->SetActive(false);
    // OnFinish fades to 1 from whatever alpha it finds, so a panel left at 1 would appear at full
    // strength next time, with no visible fade.
    if (auto* group = _canvasGroupEndGame.Get()) group->SetAlpha(0.0f);
    if (auto* panel = _gameEnd.Get()) panel->SetActive(false);
    _endPanelShown = false;
}

// Games may ask for the state a control already has (or fades to) in every frame: such a
// request leaves it alone, so that a fade is not started over from its beginning each frame.
void UICanvasGame::ShowRepetitionButton()
{
    if (_repetitionShown) return;
    if (auto* button = _repetitionButton.Get()) {
        // Set as the fade begins and only if the button exists: the flag tells the state last
        // asked for, not the one already reached.
        _repetitionShown = true;
        CanvasGameFade(CanvasGameGroupOf(_repetitionButton), button->GetSceneObject(), 0.0f, 1.0f, 0.5f, true,
                       CanvasGameSwitch::Before);
    }
}

void UICanvasGame::HideRepetitionButton()
{
    if (!_repetitionShown) return;
    if (auto* button = _repetitionButton.Get()) {
        _repetitionShown = false;
        // The object stays active for the whole 0.5 s, or the fade couldn't be seen.
        CanvasGameFade(CanvasGameGroupOf(_repetitionButton), button->GetSceneObject(), 1.0f, 0.0f, 0.5f, false,
                       CanvasGameSwitch::AtEnd);
    }
}

// The icon shows or vanishes as its fade starts.
void UICanvasGame::ShowIconMegafone()
{
    if (_megafonShown) return;
    if (auto* icon = _iconMegafon.Get()) {
        _megafonShown = true;
        CanvasGameFade(icon, icon->GetSceneObject(), 0.0f, 1.0f, 1.0f, true, CanvasGameSwitch::AtStart);
    }
}

void UICanvasGame::HideIconMegafone()
{
    // Right after Start or Reset the icon is already off and its flag false, so a hide request
    // ends here.
    if (!_megafonShown) return;
    if (auto* icon = _iconMegafon.Get()) {
        _megafonShown = false;
        CanvasGameFade(icon, icon->GetSceneObject(), 1.0f, 0.0f, 1.0f, false, CanvasGameSwitch::AtStart);
    }
}

// Keeps no shown flag: each call kills the running fade and starts a new one from the current
// alpha, so the latest request wins. A hide left running would go on pulling the alpha to 0 and
// switch the button off at its end. With a duration of 0, as after a failed replay, the button is
// there at once.
void UICanvasGame::ShowBackButton(float duration)
{
    auto* button = _backButton.Get();
    if (!button) return;
    auto* group = CanvasGameGroupOf(_backButton);
    if (group) engine::Tweens::KillTarget(group);
    CanvasGameFade(group, button->GetSceneObject(), std::nullopt, 1.0f, duration, true, CanvasGameSwitch::Before);
}

void UICanvasGame::HideBackButton(float duration)
{
    auto* button = _backButton.Get();
    if (!button) return;
    auto* group = CanvasGameGroupOf(_backButton);
    if (group) engine::Tweens::KillTarget(group);
    CanvasGameFade(group, button->GetSceneObject(), std::nullopt, 0.0f, duration, false, CanvasGameSwitch::AtEnd);
}

} // namespace Velmora::InGame
