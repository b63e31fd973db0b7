#pragma once
#include "GameContents/kits/math_kit/row/RowPiece.h"

namespace GameContents::MathKit {

// A number standing in an equation row: pressed it zooms and says itself; the lesson's
// read-out shakes it. It is a drop target the reference lesson never accepts.
class NumberStill : public RowPiece {
public:
    int _myNumber = 0;
    engine::Ref<engine::Image> _myImage;

    template <class V>
    void Fields(V& v)
    {
        v("_myNumber", _myNumber)("_mySound", _mySound)("_myImage", _myImage)("_myOutlineImg", _myOutlineImg)(
            "_denotesOnClick", _denotesOnClick)("_pressRestartsHintsOnly", _pressRestartsHintsOnly);
    }

    int MyNumber() const { return _myNumber; }
    // Takes no more drops: its 2D box colliders go off.
    void SetDone();

protected:
    engine::Image* InsideImage() const override { return _myImage.Get(); }
};

} // namespace GameContents::MathKit
