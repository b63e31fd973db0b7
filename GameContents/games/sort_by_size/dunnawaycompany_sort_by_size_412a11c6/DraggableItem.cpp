/*
 * Prepares a picture card for a round by resetting its base, choosing its wobble and showing its
 * sprite.
 */
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/DraggableItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

void DraggableItem::Init(const std::shared_ptr<engine::Sprite>& sprite)
{
    DraggableBase::Init();
    SetWrongPlaceForm(WrongPlaceAngle, DragPlaceKit::DriftExtension::Turn::Relative);
    // A missing body or image is logged and nothing more, so the controller still keeps the card
    // on its panel.
    if (!HasFixedRoot()) engine::Log::Error("DraggableItem: " + GetSceneObject()->Name() + " has no body to drag");
    if (_image) _image->SetSprite(sprite);
    else engine::Log::Error("DraggableItem: " + GetSceneObject()->Name() + " has no image for its picture");
}

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
