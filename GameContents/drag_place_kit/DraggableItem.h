#pragma once
#include "GameContents/drag_place_kit/DraggableBase.h"

#include "engine/ui/Image.h"

namespace GameContents::DragPlaceKit {

// A number card on the panel: its number as a row of digit pictures.
class DraggableItem : public DraggableBase {
public:
    engine::Ref<engine::Transform> _elementsParent;
    engine::Ref<engine::Image> _numberBlueprint;
    float _scale = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_elementsParent", _elementsParent)("_numberBlueprint", _numberBlueprint)("_scale", _scale);
    }

    int Number() const { return _number; }
    void Init(int number, const GameSettingsBase* settings, float scale);

private:
    int _number = 0;
};

} // namespace GameContents::DragPlaceKit
