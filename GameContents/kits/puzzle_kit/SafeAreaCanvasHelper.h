#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace GameContents::PuzzleKit {

// Keeps an interface element inside the screen's safe area: its lower-left anchor follows the
// safe area's right edge, and on a narrowed screen its children's anchors go to `K`.
class SafeAreaCanvasHelper : public engine::Behaviour {
public:
    float K = 0.5f;
    bool anchorChildren = true; // the drawing books move the element's own anchor only
    // The coding games' panel: it drops a canvas of its own, lays its children out from the left
    // (padding 50, middle-left), stretches its image and logs each safe area it applies.
    bool panelFromLeft = false;
    engine::Ref<engine::VerticalLayoutGroup> layoutGroup;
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
