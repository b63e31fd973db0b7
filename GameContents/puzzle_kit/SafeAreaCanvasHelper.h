#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::PuzzleKit {

// Keeps an interface element inside the screen's safe area: its lower-left anchor follows the
// safe area's right edge, and on a narrowed screen its children's anchors go to `K`.
class SafeAreaCanvasHelper : public engine::Behaviour {
public:
    float K = 0.5f;
    bool anchorChildren = true; // the drawing books move the element's own anchor only
    engine::Ref<engine::RectTransform> SafeAreaRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> image;
    engine::Rect lastSafeArea{0, 0, 0, 0};

    template <class V>
    void Fields(V& v)
    {
        v("K", K)("image", image);
    }

    void Apply();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace GameContents::PuzzleKit
