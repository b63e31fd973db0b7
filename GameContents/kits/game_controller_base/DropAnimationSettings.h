#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"

namespace GameContents::GameControllerKit {

// What a piece's drop animations are tuned by, in its scene document: whether it is drawn above
// the rest while dragged (at `sortingOrder`, on `imageCanvas` when given), the lengths of the
// missed flight home, the shake and the right landing, the shake's turn and the ease home.
struct DropAnimationSettings {
    bool overrideSortingOrder = true;
    int sortingOrder = 100;
    engine::Ref<engine::Canvas> imageCanvas;
    float missAnimDuration = 0.5f;
    float shakeAnimDuration = 0.25f;
    float correctAnimDuration = 0.5f;
    engine::Vector3 shakeRotateOffset{0, 0, -7.5f};
    engine::Ease returnEase = engine::Ease::OutBack;

    template <class V>
    void DropAnimationFields(V& v)
    {
        v("overrideSortingOrder", overrideSortingOrder)("sortingOrder", sortingOrder)("imageCanvas", imageCanvas)(
            "missAnimDuration", missAnimDuration)("shakeAnimDuration", shakeAnimDuration)(
            "correctAnimDuration", correctAnimDuration)("shakeRotateOffset", shakeRotateOffset)("returnEase", returnEase);
    }
};

} // namespace GameContents::GameControllerKit
