/*
 * Declares the controller that turns the drag callbacks of DragAndDropBase into steps of dressing
 * a doll. The public fields are set up through Fields, while the private counters hold the
 * progress and are readable through the getters. The slots and the row of items are derived from
 * those counters, so whoever changes a counter has to rebuild them.
 */
#pragma once
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/BodyPart.h"
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/Doll.h"

#include "GameContents/kits/color_sort_kit/DragAndDropBase.h"
#include "GameContents/kits/color_sort_kit/HintTrigger.h"
#include "GameContents/kits/color_sort_kit/SoundsManager.h"

#include "engine/ui/GraphicRaycaster.h"

#include <vector>

namespace GameContents::VashmereCompany_dress_up_e196be0e {

// The colours doll game: dolls dressed one after another, pants, shirt and boots, each by
// dragging the right piece of a row onto the doll; one finish after the last doll.
class DressUpController : public ColorSortKit::DragAndDropBase {
public:
    std::vector<engine::Ref<Doll>> dolls;
    // Matched by index with the shuffled items; an item beyond the last place keeps its position.
    std::vector<engine::Ref<engine::Transform>> _itemsSlots;
    // Seconds waited before each item appears, the first one included.
    float _itemsShowAnimDelay = 0.1f;
    float _itemsShowAnimTime = 0.15f;
    float _itemsHideAnimTime = 0.5f;
    float _dollsMoveAnimTime = 0.5f;
    engine::Ref<ColorSortKit::SoundsManager> _sounds;
    engine::Ref<ColorSortKit::HintTrigger> _hint;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;

    template <class V>
    void Fields(V& v)
    {
        // The base's fields are visited too, ahead of the controller's own.
        DragAndDropBase::Fields(v);
        v("dolls", dolls)("_itemsSlots", _itemsSlots)("_itemsShowAnimDelay", _itemsShowAnimDelay)(
            "_itemsShowAnimTime", _itemsShowAnimTime)("_itemsHideAnimTime", _itemsHideAnimTime)(
            "_dollsMoveAnimTime", _dollsMoveAnimTime)("_sounds", _sounds)("_hint", _hint)(
            "_graphicRaycaster", _graphicRaycaster);
    }

    int Iteration() const { return _iteration; }
    int Step() const { return _step; }
    bool EndIterationRunning() const { return _endIterationRunning; }
    // Whether the child's touches reach the pieces.
    bool InputOn() const { return _inputOn; }
    const ColorSortKit::SlotList& Slots() const { return _slots; }
    const std::vector<BodyPart>& AllBodyParts() const { return _allBodyParts; }
    Doll* CurrentDoll() const;

    void SetupEnumsValues();
    void SetupSlots();
    // Refers to the doll's own list in its set order, not to the shuffled row.
    const std::vector<engine::Ref<Item>>& GetActiveStepItems() const;
    void SetItemsOnInitialSlotsAndSuffle();
    engine::Routine ShowActiveItems();
    engine::Routine EndIteration();
    ColorSortKit::HintTrigger::Directions GetHintDicrections() const;
    void OnDollClick(Doll* doll);

protected:
    // A flag left true would make the controller ignore placements and doll taps.
    void OnEnable() override { _endIterationRunning = false; }

    void StartDragDrop() override;
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override;
    void CustomActionWhenReturnToBackCompleted(engine::SceneObject*) override {}
    void CustomActionWhenWrong(engine::SceneObject* slot) override;
    void CustomActionWhenObjectPutInPlace(engine::SceneObject* _touchedObject, engine::SceneObject* slot) override;

private:
    engine::Routine StartGame();
    void SetInput(bool on);

    ColorSortKit::SlotList _slots;
    std::vector<BodyPart> _allBodyParts;
    // Index into dolls.
    int _iteration = 0;
    // Runs from 0 to 2 for each doll and doubles as the BodyPart value.
    int _step = 0;
    // True from a placed piece until the next row is shown or the game has finished.
    bool _endIterationRunning = false;
    bool _inputOn = false;
    // The step's items in the order laid out.
    std::vector<engine::Ref<Item>> _stepItems;
};

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
