#pragma once
#include "GameContents/kits/game_controller_base/DataAssets.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace GameContents::GameControllerKit {

// The base of a scene's game controller: plays the scene's background music while it lives, an
// end sound on request, and turns the game's end and a back request into the hub's finish and
// back events.
class GameControllerBase : public engine::Behaviour {
public:
    static GameControllerBase* Instance();

    engine::Ref<engine::Camera> _mainCamera;
    GameSoundsDataAsset gameSounds;
    // The background music's volume; the association games play it at half.
    float musicVolume = 1;
    // The controller is the scene's live one from its creation, not only from its start, so
    // pieces that start before it already find it (the coding games' form).
    bool registersAtCreation = false;

    template <class V>
    void Fields(V& v)
    {
        v("_mainCamera", _mainCamera)("gameSounds", gameSounds);
    }

    engine::Camera* MainCamera() const { return _mainCamera.Get(); }

    virtual void RemoveCurrentObject(engine::SceneObject*) {}
    virtual void EndGameHandler();
    virtual void BackButtonClick();
    void PlayEndGameSound();
    engine::Routine PlayEndGameSoundAsync();

protected:
    // The base's steps run first at creation and at the start and last at destruction; a
    // derived game adds its own through OnGameAwake, OnGameStart and OnGameDestroy.
    void Awake() final;
    void Start() final;
    void OnDestroy() final;
    virtual void OnGameAwake() {}
    virtual void OnGameStart() {}
    virtual void OnGameDestroy() {}
};

} // namespace GameContents::GameControllerKit
