#pragma once
#include "GameContents/kits/drag_place_kit/GameSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::DragPlaceKit {

// A place a card is dropped on; the number games' slot shows its number.
class Slot : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _elementsParent;
    engine::Ref<engine::Image> _numberBlueprint;
    // The colour-sorting games' slot: the colour it takes.
    int _colorType = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_elementsParent", _elementsParent)("_numberBlueprint", _numberBlueprint)("_colorType", _colorType);
    }

    int ColorType() const { return _colorType; }

    int Number() const { return _number; }
    engine::RectTransform* Rect() const { return _rect.Get(); }
    // Takes its rectangle, for the drop test.
    void Init();
    // The colour-sorting form: takes its rectangle and scales what it holds to `scale`.
    void Init(float scale);
    // Replaces the digits shown (the old ones go at the end of the frame).
    void Init(int number, const GameSettingsBase* settings, float scale);

private:
    int _number = 0;
    engine::Ref<engine::RectTransform> _rect;
};

} // namespace GameContents::DragPlaceKit
