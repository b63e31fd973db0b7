/*
 * Stands in for the themes service in tests: the scene getters return public fields that a test
 * fills in, and the rest give fixed answers.
 */
#pragma once
#include "shell/scenes/IThemesService.h"

namespace Velmora::Testing {

// A theme whose scenes a test sets; no pop-up, no seasonal mode.
class TestThemes : public IThemesService {
public:
    // A field left unset returns a default SceneReference, which StartScene resolves to "", as the
    // start scene tests expect for NewGames.
    SceneReference transition, login, menu, category, newGames, learningPath, room;
    engine::EventAccessor<> ChoiceShowed() override { return engine::EventAccessor<>(_none); }
    engine::EventAccessor<> ChoiceClosed() override { return engine::EventAccessor<>(_none); }
    engine::EventAccessor<> ChoiceAccepted() override { return engine::EventAccessor<>(_none); }
    engine::EventAccessor<bool> ModeActiveUpdated() override { return engine::EventAccessor<bool>(_mode); }
    bool IsThematicsEnabled() const override { return false; }
    bool IsModeActive() const override { return false; }
    bool HasChoice() const override { return true; }
    SceneReference TransitionScene() const override { return transition; }
    SceneReference LoginScene() const override { return login; }
    SceneReference MainMenuScene() const override { return menu; }
    SceneReference SceneCategory() const override { return category; }
    SceneReference SceneNewGames() const override { return newGames; }
    SceneReference SceneLearningPath() const override { return learningPath; }
    SceneReference MainRoomLearningPath() const override { return room; }
    std::string BgMelodyResourcesPath() const override { return {}; }
    std::shared_ptr<RoomEndlessData> NewGamesEndlessData() const override { return nullptr; }
    // Listeners of ModeActiveUpdated are told the value, but it is not stored: IsModeActive still
    // returns false after SetModeActive(true).
    void SetModeActive(bool isActive) override { _mode.Raise(isActive); }

private:
    // Shared by the three choice accessors; nothing in this class raises it, so code can subscribe
    // without being called from here.
    engine::Event<> _none;
    engine::Event<bool> _mode;
};

} // namespace Velmora::Testing
