#pragma once
#include "GameContents/kits/lesson_template/sound/SignType.h"
#include "GameContents/kits/math_kit/row/RowPiece.h"

namespace GameContents::MathKit {

using LessonTemplate::SignType;

// A sign tile of an equation row: pressed it zooms and speaks its sign; the read-out punches
// it. A drop on it never matches.
class Sign : public RowPiece {
public:
    SignType _mySignType = SignType::None;
    engine::Ref<engine::Image> _myImg;

    template <class V>
    void Fields(V& v)
    {
        v("_mySignType", _mySignType)("_mySound", _mySound)("_myImg", _myImg)("_myOutlineImg", _myOutlineImg)(
            "_denotesOnClick", _denotesOnClick)("_pressRestartsHintsOnly", _pressRestartsHintsOnly);
    }

    SignType MySignType() const { return _mySignType; }

protected:
    engine::Image* InsideImage() const override { return _myImg.Get(); }
    // The word problems zoom their signs by the sign settings.
    void ClickZoom(float& perc, float& seconds) const override;
};

} // namespace GameContents::MathKit
