#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Velmora {

class RoomEndlessData;

// The theme in force: the seasonal one when the build allows it and the parent switched it on,
// else the default. Every getter reads the stored choice anew and has no side effect.
class IThemesService {
public:
    virtual ~IThemesService() = default;
    // The thematic-choice pop-up appeared, closed, or had its accept button pressed.
    virtual engine::EventAccessor<> ChoiceShowed() = 0;
    virtual engine::EventAccessor<> ChoiceClosed() = 0;
    virtual engine::EventAccessor<> ChoiceAccepted() = 0;
    // Raised by SetModeActive with the new mode.
    virtual engine::EventAccessor<bool> ModeActiveUpdated() = 0;
    // The build's switch.
    virtual bool IsThematicsEnabled() const = 0;
    virtual bool IsModeActive() const = 0;
    virtual bool HasChoice() const = 0;
    virtual SceneReference TransitionScene() const = 0;
    virtual SceneReference LoginScene() const = 0;
    virtual SceneReference MainMenuScene() const = 0;
    virtual SceneReference SceneCategory() const = 0;
    virtual SceneReference SceneNewGames() const = 0;
    virtual SceneReference SceneLearningPath() const = 0;
    virtual SceneReference MainRoomLearningPath() const = 0;
    virtual std::string BgMelodyResourcesPath() const = 0;
    virtual std::shared_ptr<RoomEndlessData> NewGamesEndlessData() const = 0;
    // Stores the parent's choice and raises ModeActiveUpdated, changed or not.
    virtual void SetModeActive(bool isActive) = 0;
};

} // namespace Velmora
