#pragma once
#include "GameContents/kits/drag_place_kit/DraggableBase.h"

#include "engine/ui/Image.h"

namespace GameContents::DragPlaceKit {

// A card on the panel. The number games' card shows its number as a row of digit pictures; the
// picture games' card shows one picture and knows whether it is the right one.
class DraggableItem : public DraggableBase {
public:
    engine::Ref<engine::Transform> _elementsParent;
    engine::Ref<engine::Image> _numberBlueprint;
    float _scale = 1;
    engine::Ref<engine::Image> _image;

    template <class V>
    void Fields(V& v)
    {
        v("_elementsParent", _elementsParent)("_numberBlueprint", _numberBlueprint)("_scale", _scale)("_image", _image);
    }

    int Number() const { return _number; }
    bool IsCorrect() const { return _isCorrect; }
    void Init(int number, const GameSettingsBase* settings, float scale);
    // The picture card: `sprite` on its image (its own when none is set).
    void Init(const std::shared_ptr<engine::Sprite>& sprite, bool isCorrect, const GameSettingsBase* settings);

private:
    int _number = 0;
    bool _isCorrect = false;
};

} // namespace GameContents::DragPlaceKit
