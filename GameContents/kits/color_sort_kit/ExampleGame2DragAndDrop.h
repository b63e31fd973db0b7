/*
 * Declares a drag-and-drop game that adds a list of slots, a list of pieces and a hint chooser to
 * the shared base.
 */
#pragma once
#include "GameContents/kits/color_sort_kit/DragAndDropBase.h"
#include "GameContents/kits/color_sort_kit/HintManager.h"

namespace GameContents::ColorSortKit {

// The kit's test scene: pieces dragged to their slots with the kit's hint chooser; it never finishes.
class ExampleGame2DragAndDrop : public DragAndDropBase {
public:
    // Candidates for the closest slot on release. Whether that slot accepts the piece is decided
    // by the piece's own slotObjects, which also drive snapping during a drag.
    SlotList slots;
    SlotList items;
    engine::Ref<HintManager> hintManager;

    // Visits the base's fields first, then its own.
    template <class V>
    void Fields(V& v)
    {
        DragAndDropBase::Fields(v);
        v("slots", slots)("items", items)("hintManager", hintManager);
    }

protected:
    void StartDragDrop() override;
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override;
    void CustomActionWhenReturnToBackCompleted(engine::SceneObject* objectToReturn) override;
    void CustomActionWhenWrong(engine::SceneObject* slot) override;
    void CustomActionWhenObjectPutInPlace(engine::SceneObject* _touchedObject, engine::SceneObject* slot) override;
};

} // namespace GameContents::ColorSortKit
