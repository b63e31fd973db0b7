#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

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

    // The drawing book's passes end at these local scales.
    static constexpr float kHeightLimit = 13;
    static constexpr float kGrowLimit = 20;

    const PaintBookProfile* profile = &OnePictureBook();
    engine::Ref<engine::Camera> _cameraMain;
    engine::Vector3 startScale{1, 1, 1};

    template <class V>
    void Fields(V& v)
    {
        v("_cameraMain", _cameraMain);
    }

    void Fit();
    // The drawing book's fit: the top, then the right edge, into the screen.
    void UpdateSizeHeight();
    // Grows x and z from scale 1 until the right edge reaches the screen's; remembered as `startScale`.
    void UpdateSize();
    void RefreshScale();

protected:
    void Awake() override
    {
        if (profile->fit == BoardFit::Idle) startScale = {10, 10, 10};
    }
    void Start() override;
};

} // namespace GameContents::PaintBook
