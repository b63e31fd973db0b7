#pragma once
#include "GameContents/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace GameContents::PaintBook {

// Fits the board object to the screen when the scene starts: shrinks it from scale 1 until its
// corner is inside the screen's right and top edges, or grows it until the corner reaches them.
class BoardSizeHelper : public engine::Behaviour {
public:
    static constexpr float kStep = 0.0001f;
    // A pass whose step never moves the corner stops after this many steps.
    static constexpr int kMaxSteps = 200000;

    const PaintBookProfile* profile = &OnePictureBook();
    engine::Ref<engine::Camera> _cameraMain;

    template <class V>
    void Fields(V& v)
    {
        v("_cameraMain", _cameraMain);
    }

    void Fit();

protected:
    void Start() override { Fit(); }
};

} // namespace GameContents::PaintBook
