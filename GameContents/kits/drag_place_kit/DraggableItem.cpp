/*
 * Sets up a card as a row of digit pictures or as one picture; either way the base's Init runs
 * first.
 */
#include "GameContents/kits/drag_place_kit/DraggableItem.h"

#include "GameContents/kits/drag_place_kit/DigitRow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::DragPlaceKit {

void DraggableItem::Init(int number, const GameSettingsBase* settings, float scale)
{
    DraggableBase::Init(settings);
    _number = number;
    _scale = scale;
    // Without settings or their common part the row is still made, from an empty sprite list.
    const auto* common = settings ? settings->CommonSettings() : nullptr;
    MakeDigitRow(_elementsParent.Get(), _numberBlueprint.Get(), common ? common->NumbersSprites() : SpriteList{}, number,
                 scale);
}

void DraggableItem::Init(const std::shared_ptr<engine::Sprite>& sprite, bool isCorrect, const GameSettingsBase* settings)
{
    DraggableBase::Init(settings);
    // An image already set is kept; otherwise the card's own is looked up once and remembered.
    if (!_image) _image = GetSceneObject()->GetComponent<engine::Image>();
    if (_image) _image->SetSprite(sprite);
    else engine::Log::Error("DraggableItem: " + GetSceneObject()->Name() + " has no image for its picture");
    _isCorrect = isCorrect;
}

} // namespace GameContents::DragPlaceKit
