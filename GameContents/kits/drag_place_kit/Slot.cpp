/*
 * Prepares a drop place: each form of Init takes the rectangle first, and the number form then
 * clears the old digits and builds a new row from the slot pictures.
 */
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "GameContents/kits/drag_place_kit/DigitRow.h"

#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::DragPlaceKit {

void Slot::Init() { _rect = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void Slot::Init(float scale)
{
    Init();
    if (auto* parent = _elementsParent.Get()) parent->SetLocalScale({scale, scale, scale});
}

void Slot::Init(int number, const GameSettingsBase* settings, float scale)
{
    Init();
    if (auto* parent = _elementsParent.Get()) {
        // The children are listed before the first is destroyed, so the walk over the parent
        // cannot be upset by a removal.
        std::vector<engine::SceneObject*> old;
        for (int i = 0; i < parent->ChildCount(); ++i) old.push_back(parent->GetChild(i)->GetSceneObject());
        for (auto* child : old) engine::Object::Destroy(child);
    }
    _number = number;
    // Without settings the row gets an empty picture list.
    const auto* common = settings ? settings->CommonSettings() : nullptr;
    MakeDigitRow(_elementsParent.Get(), _numberBlueprint.Get(), common ? common->SlotsNumbersSprites() : SpriteList{},
                 number, scale);
}

} // namespace GameContents::DragPlaceKit
