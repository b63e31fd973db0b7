#pragma once
#include "shell/rewards/UIProgressReward.h"

#include "apptoolkit/platform/Context.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

class AppSettings;


namespace KernUtils::SoundManager::Audio {
class AudioController;
}

namespace Velmora {
class GamesBarDatabase;
class IGameLoader;
class IGamesService;
class IRateUsService;
class IScreenBlocker;
class IThemesService;
class ITransition;
class IUserProfilesService;
class SaveUserData;
namespace Analytics {
class IEventsCustom;
}
} // namespace Velmora

namespace Velmora::InGame {

// The overlay over every running mini-game: back and repeat buttons, the megaphone icon, and
// the end panel with next and replay, the learning-path progress reward and the end
// animations. The shell's side of the event hub: it raises the back and repeat presses and,
// at a finish or when the child leaves, sends the game's analytics and hands the game back to
// the loader. Made by the loader from the template "CanvasGames" just before the game scene
// loads; it lives across the scene change and is destroyed when the child leaves.
class UICanvasGame : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* s_screenBlockKey = "UICanvasGame";

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _repetitionButton;
    engine::Ref<engine::CanvasGroup> _iconMegafon;
    // The state the repeat button and the megaphone icon show or fade to.
    bool _repetitionShown = false;
    bool _megafonShown = false;
    engine::Ref<engine::CanvasGroup> _canvasGroupEndGame;
    engine::Ref<engine::Button> _nextGameButton;
    engine::Ref<engine::Button> _replayButton;
    engine::Ref<engine::SceneObject> _gameEnd;
    std::vector<engine::Ref<engine::SceneObject>> _animations;
    std::vector<engine::Ref<engine::SceneObject>> _alternativeAnimations;
    engine::Ref<Rewards::UIProgressReward> _uiProgressReward;
    engine::Ref<engine::SceneObject> debugContainer;
    engine::Ref<engine::Text> debugTextLeft;
    engine::Ref<engine::Button> skipButton;
    // The store the build is for; the Amazon build counts rate-us occasions at the finish.
    PelloMi::Utils::Environment::Store _targetStore = PelloMi::Utils::Environment::Context::TargetStore;

    void Inject(engine::di::Container& container) override;
    void Construct(std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<IUserProfilesService> userProfilesService,
                   std::shared_ptr<IGameLoader> gameLoader, std::shared_ptr<AppSettings> appSettings,
                   std::shared_ptr<Analytics::IEventsCustom> analytcsCustom,
                   std::shared_ptr<GamesBarDatabase> gamesBarDatabase, std::shared_ptr<IThemesService> themesService,
                   std::shared_ptr<IGamesService> gamesService, std::shared_ptr<ITransition> sceneTransitionView,
                   std::shared_ptr<IRateUsService> rateUsService, std::shared_ptr<IScreenBlocker> screenBlocker);

    // Hides the end panel and what it shows.
    void Reset();
    static void SkipButton();

    // The hub's events.
    void OnClickButtonBack();
    void OnFinish();
    void ShowRepetitionButton();
    void HideRepetitionButton();
    void ShowIconMegafone();
    void HideIconMegafone();
    void ShowBackButton(float duration);
    void HideBackButton(float duration);

    // A fault of the running game's content (engine::ContentFaults): the game cannot be played
    // to its end, so the canvas leaves it by its back road, once.
    void OnContentFault(const engine::Scene* scene);

    bool IsReplay() const { return _isReplay; }
    engine::SceneObject* CurrentAnimationEndGame() const { return _currentAnimationEndGame.Get(); }

    const char* TypeName() const override { return "UICanvasGame"; }
    template <class V>
    void Fields(V& v)
    {
        v("_backButton", _backButton)("_repetitionButton", _repetitionButton)("_iconMegafon", _iconMegafon)(
            "_canvasGroupEndGame", _canvasGroupEndGame)("_nextGameButton", _nextGameButton)("_replayButton", _replayButton)(
            "_gameEnd", _gameEnd)("_animations", _animations)("_alternativeAnimations", _alternativeAnimations)(
            "_uiProgressReward", _uiProgressReward)("debugContainer", debugContainer)("debugTextLeft", debugTextLeft)(
            "skipButton", skipButton);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnNextGameButton();
    void OnReplayButton();
    engine::Task<> Replay();
    engine::Routine ReloadRoutine();
    void OnBackButtonPressed();
    void OnRepetitionButtonPressed();
    void OnEndPanelShown();
    void LogEvent(const std::string& nameEvent);
    // Counts an endless game as finished unless this canvas has already seen it finish.
    void CountEndlessFinish();
    void LeaveGame();
    void PlayClick();
    void Subscribe(bool on);
    void WireButtons(bool on);

    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<Analytics::IEventsCustom> _analytcsCustom;
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<IGamesService> _gamesService;
    std::shared_ptr<ITransition> _sceneTransitionView;
    std::shared_ptr<IRateUsService> _rateUsService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    bool _isReplay = false;
    std::shared_ptr<KernUtils::SoundManager::Audio::AudioController> _audioController;
    engine::AudioClipPtr _clickSound;
    engine::Ref<engine::SceneObject> _currentAnimationEndGame;

    std::string _startGameId;
    bool _subscribed = false;
    bool _wired = false;
    bool _leaving = false;
    // The hub's finish of this game reached the store already (through the progress service).
    bool _finishCounted = false;
    // The end panel has faded in: its keys are there to be seen. Until then (its delay and its
    // fade) a touch on them, meant for the game as it ended, leaves nothing.
    bool _endPanelShown = false;
    engine::CancellationTokenSource _destroyed;
    int _faultListener = 0;
};

} // namespace Velmora::InGame
