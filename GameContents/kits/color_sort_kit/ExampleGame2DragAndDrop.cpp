/*
 * Fills in the drag-and-drop hooks with log lines and refreshes the hint at the start, after an
 * install and after a piece has flown home. The release hook also starts the judging of the drop,
 * which leads back into the install, wrong and return hooks.
 */
#include "GameContents/kits/color_sort_kit/ExampleGame2DragAndDrop.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ColorSortKit {

namespace {
std::string NameOf(engine::SceneObject* o) { return o ? o->Name() : std::string("none"); }
} // namespace

void ExampleGame2DragAndDrop::StartDragDrop()
{
    if (hintManager) hintManager->ChooseToShowHint(items);
}

void ExampleGame2DragAndDrop::CustomActionWhenPointerDown()
{
    engine::Log::Info("SOME CUSTOM ACTION WHEN ELEMENT PRESSED: " + NameOf(touchedObject.Get()));
}

void ExampleGame2DragAndDrop::CustomActionWhenPointerUp()
{
    engine::Log::Info("SOME CUSTOM ACTION WHEN ELEMENT RELEASED: " + NameOf(touchedObject.Get()));
    // The base does not check the drop on its own; without this call a released piece would stay
    // where it is.
    CheckPositionActionWhenPointerUp(touchedObject.Get(), slots);
}

void ExampleGame2DragAndDrop::CustomActionWhenObjectPutInPlace(engine::SceneObject* piece, engine::SceneObject* slot)
{
    if (hintManager) hintManager->ChooseToShowHint(items);
    engine::Log::Info("SOME CUSTOM ACTION WHEN ELEMENT INSTALLED: " + NameOf(piece) + " to " + NameOf(slot));
}

void ExampleGame2DragAndDrop::CustomActionWhenReturnToBackCompleted(engine::SceneObject* objectToReturn)
{
    if (hintManager) hintManager->ChooseToShowHint(items);
    engine::Log::Info("SOME CUSTOM ACTION WHEN ELEMENT RETURN COMPLETED: " + NameOf(objectToReturn));
}

void ExampleGame2DragAndDrop::CustomActionWhenWrong(engine::SceneObject* slot)
{
    // touchedObject is still set here, because the base clears it only after the release hook
    // returns.
    engine::Log::Info("SOME CUSTOM ACTION WHEN ELEMENT PUT IN WRONG PLACE: " + NameOf(touchedObject.Get()) + " to " +
                      NameOf(slot));
}

} // namespace GameContents::ColorSortKit
