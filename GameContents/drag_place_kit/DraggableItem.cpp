/*
 * Sets up a number card: the base Init stores the settings and start position, then the digit row
 * is built from the common settings' sprites.
 */
#include "GameContents/drag_place_kit/DraggableItem.h"

#include "GameContents/drag_place_kit/DigitRow.h"

namespace GameContents::DragPlaceKit {

void DraggableItem::Init(int number, const GameSettingsBase* settings, float scale)
{
    DraggableBase::Init(settings);
    _number = number;
    _scale = scale;
    // Without settings the row gets an empty sprite list.
    const auto* common = settings ? settings->CommonSettings() : nullptr;
    MakeDigitRow(_elementsParent.Get(), _numberBlueprint.Get(), common ? common->NumbersSprites() : SpriteList{}, number,
                 scale);
}

} // namespace GameContents::DragPlaceKit
