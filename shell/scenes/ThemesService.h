/*
 * Serves scene references, a melody path and endless-room data from whichever theme Current picks
 * at the moment of the call. The pop-up's events pass through private Relay methods into events
 * the service owns, so listeners subscribe here and not to the static pop-up. Those three events
 * stay silent until Initialize has run; the theme getters work without it.
 */
#pragma once
#include "shell/scenes/IThemesService.h"
#include "shell/scenes/ThemesConfig.h"

#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora {

// Answers for the theme in force and relays the thematic-choice pop-up's events.
class ThemesService final : public IThemesService, public engine::di::IInitializable, public engine::IDisposable {
public:
    using Interfaces = engine::di::Contracts<IThemesService, engine::di::IInitializable, engine::IDisposable>;

    ThemesService(std::shared_ptr<const ThemesConfig> config, bool isThematicModeEnabled);
    ~ThemesService() override;

    void Initialize() override;
    void Dispose() override;

    engine::EventAccessor<> ChoiceShowed() override { return engine::EventAccessor<>(_choiceShowed); }
    engine::EventAccessor<> ChoiceClosed() override { return engine::EventAccessor<>(_choiceClosed); }
    engine::EventAccessor<> ChoiceAccepted() override { return engine::EventAccessor<>(_choiceAccepted); }
    engine::EventAccessor<bool> ModeActiveUpdated() override { return engine::EventAccessor<bool>(_modeActiveUpdated); }
    // The construction flag alone; IsModeActive also needs the thematic mode itself to be on.
    bool IsThematicsEnabled() const override { return _isThematicsEnabled; }
    bool IsModeActive() const override;
    bool HasChoice() const override;
    // This getter and those below ask Current afresh, so two calls around a mode change can answer
    // from different themes.
    SceneReference TransitionScene() const override { return Current().SceneTransition; }
    SceneReference LoginScene() const override { return Current().SceneLoginMenu; }
    SceneReference MainMenuScene() const override { return Current().SceneMainMenu; }
    SceneReference SceneCategory() const override { return Current().SceneCategory; }
    SceneReference SceneNewGames() const override { return Current().SceneNewGames; }
    SceneReference SceneLearningPath() const override { return Current().SceneLearningPath; }
    SceneReference MainRoomLearningPath() const override { return Current().MainRoomLearningPath; }
    std::string BgMelodyResourcesPath() const override { return Current().BgMelodyResourcesPath; }
    std::shared_ptr<RoomEndlessData> NewGamesEndlessData() const override { return Current().NewGamesEndlessData; }
    void SetModeActive(bool isActive) override;

private:
    // The reference points into `_config` and is good for as long as the service holds that
    // config.
    const Theme& Current() const;
    // A named method, so that Dispose can remove the same object-and-method pair that Initialize
    // added.
    void RelayShowed() { _choiceShowed.Raise(); }
    void RelayClosed() { _choiceClosed.Raise(); }
    void RelayAccepted() { _choiceAccepted.Raise(); }

    engine::Event<> _choiceShowed;
    engine::Event<> _choiceClosed;
    engine::Event<> _choiceAccepted;
    // Raised on every SetModeActive call, even when the value repeats the last one.
    engine::Event<bool> _modeActiveUpdated;
    bool _isThematicsEnabled;
    std::shared_ptr<const ThemesConfig> _config;
    // True from Initialize until Dispose; keeps a second Initialize from subscribing twice.
    bool _relaying = false;
};

} // namespace Velmora
