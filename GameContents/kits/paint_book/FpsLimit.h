#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"
#include "GameContents/kits/paint_book/ToolsManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace GameContents::PaintBook {

// Lifts the frame rate (no vertical sync, 120 a second) and shows a smoothed frame counter in its
// child "FPS"; the drawing books only fix it at 60, without the counter.
class FpsLimit : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 120;
    static constexpr float kSmoothing = 0.1f;

    const PaintBookProfile* profile = &OnePictureBook();

    // The main brush hits once a frame below 25 a second and by distance again above 55.
    static constexpr float kSlowRate = 25;
    static constexpr float kFastRate = 55;

    engine::Ref<engine::Text> _fps;
    float _deltaTime = 0;
    float _fpsCount = 120;
    engine::Ref<ToolsManager> _toolsManager;

    template <class V>
    void Fields(V& v)
    {
        v("_toolsManager", _toolsManager);
    }

    // Gives the main brush a random bright colour.
    void ChangeColor();

protected:
    void Awake() override;
    void Update() override;
};

// A smoothed frame rate on a label, on an object that outlives the scene ("FPSCanvasDD").
class FpsStats : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;

    engine::Ref<engine::Text> fpsText;
    float deltaTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("fpsText", fpsText);
    }

    // The label's text after a frame of `frameTime` seconds, smoothing `smoothed` in place.
    static std::string Step(float& smoothed, float frameTime);

protected:
    void Start() override;
    void Update() override;
};

// Stretches a board quad over an orthographic camera's whole view.
class ChangeBoardSize : public engine::Behaviour {
public:
    float myHeight = 0;
    float myWidth = 0;
    engine::Ref<engine::SceneObject> quad;
    engine::Ref<engine::Camera> cam;

    template <class V>
    void Fields(V& v)
    {
        v("quad", quad)("cam", cam);
    }

    void GetScreenToWorldCoordinates();
    void ChangeQuadSize();

protected:
    void Start() override;
};

} // namespace GameContents::PaintBook
