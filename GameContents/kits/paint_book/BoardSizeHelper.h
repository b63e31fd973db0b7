#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
} // namespace engine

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

    // The colouring book's grow pass ends at this local y scale.
    static constexpr float kOnLoadGrowLimit = 10;

    const PaintBookProfile* profile = &OnePictureBook();
    engine::Ref<engine::Camera> _cameraMain;
    engine::Vector3 startScale{1, 1, 1};
    // The colouring book's: the transform it scales and the renderer it measures (this object's
    // own when unset). `scaleObject` is not read.
    engine::Ref<engine::Transform> scaleObject;
    engine::Ref<engine::Transform> scaleObjectBoard;
    engine::Ref<engine::Renderer> renderer;

    template <class V>
    void Fields(V& v)
    {
        v("_cameraMain", _cameraMain)("scaleObject", scaleObject)("scaleObjectBoard", scaleObjectBoard)("renderer",
                                                                                                      renderer);
    }

    void Fit();
    // The drawing book's fit: the top, then the right edge, into the screen.
    void UpdateSizeHeight();
    // Grows x and z from scale 1 until the right edge reaches the screen's; remembered as `startScale`.
    // The colouring book's (`BoardFit::OnLoad`) shrinks, then grows, from scale 1 until the right
    // edge meets the screen's, then shrinks the height into the screen.
    void UpdateSize();
    void RefreshScale();

protected:
    void Awake() override
    {
        if (profile->fit == BoardFit::Idle) startScale = {10, 10, 10};
    }
    void Start() override;

private:
    void FitToRightEdge();
};

} // namespace GameContents::PaintBook
