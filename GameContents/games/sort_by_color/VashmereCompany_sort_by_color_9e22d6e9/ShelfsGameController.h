#pragma once
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/ShelfItem.h"

#include "GameContents/kits/color_sort_kit/DragAndDropBase.h"
#include "GameContents/kits/color_sort_kit/HintTrigger.h"
#include "GameContents/kits/color_sort_kit/SoundsManager.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9 {

// The shelves game: each shelf takes a colour and one item of it pops up on each of its slots;
// items are swapped between shelves, and the child drags each misplaced item onto a slot of its
// own shelf, whose occupant flies to where the dragged item came from. When every item is home
// the iteration is won: the items shrink away and new colours come, until the last iteration
// ends the game. Slots are logical: an item's slot changes when a swap is decided, while it may
// still be flying.
class ShelfsGameController : public ColorSortKit::DragAndDropBase {
public:
    // A colour: its inactive item in the scene, cloned for every slot, and its shelf front.
    struct ItemTemplate {
        engine::Ref<ShelfItem> item;
        std::shared_ptr<engine::Sprite> shelfSprite;

        template <class V>
        void Fields(V& v)
        {
            v("item", item)("shelfSprite", shelfSprite);
        }
    };
    struct Shelf {
        engine::Ref<engine::Image> imageFront, imageBack;
        std::vector<engine::Ref<engine::SceneObject>> slots;
        // This iteration's colour and the items of it, its home items.
        const ItemTemplate* itemTemplate = nullptr;
        std::vector<engine::Ref<ShelfItem>> spawnedItems;

        template <class V>
        void Fields(V& v)
        {
            v("imageFront", imageFront)("imageBack", imageBack)("slots", slots);
        }
    };
    using Directions = ColorSortKit::HintTrigger::Directions;

    // A shuffle that leaves every item home is drawn again, at most this often.
    static constexpr int MaxShuffles = 8;

    float _spawnScaleTime = 0.5f;
    float _spawnDelayPerItem = 0.1f;
    int _iterationsCount = 2;
    int _shuffleItemsPerShelf = 1;
    float _shuffleItemsMoveTime = 0.25f;
    std::vector<ItemTemplate> _templateItems;
    engine::Ref<engine::Transform> _itemsContainer;
    engine::Ref<ColorSortKit::SoundsManager> _sounds;
    engine::Ref<ColorSortKit::HintTrigger> _hintTrigger;
    std::vector<Shelf> _shelfs;

    ShelfsGameController() { form = ColorSortKit::DragDropForm::ShelvesRevision(); }

    template <class V>
    void Fields(V& v)
    {
        DragAndDropBase::Fields(v);
        v("_spawnScaleTime", _spawnScaleTime)("_spawnDelayPerItem", _spawnDelayPerItem)(
            "_iterationsCount", _iterationsCount)("_shuffleItemsPerShelf", _shuffleItemsPerShelf)(
            "_shuffleItemsMoveTime", _shuffleItemsMoveTime)("_templateItems", _templateItems)(
            "_itemsContainer", _itemsContainer)("_sounds", _sounds)("_hintTrigger", _hintTrigger)("_shelfs", _shelfs);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    ShelfItem* FindItemOnSlot(const engine::SceneObject* slot) const;
    bool IsItemsOnPlaces() const;
    Directions GetHintDicrections() const;
    void UpdateItemsSlotObjects();
    int ActiveIteration() const { return _activeIteration; }
    bool InputOpen() const { return _graphicRaycaster && _graphicRaycaster->Enabled(); }
    bool IsFinished() const { return _finished; }
    // The shelf whose items of its colour hold `item`, or none.
    const Shelf* HomeShelfOf(const ShelfItem* item) const;

protected:
    void Start() override;
    bool IsInputAllowed() const override;
    void StartDragDrop() override {}
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override;
    void CustomActionWhenObjectPutInPlace(engine::SceneObject* touched, engine::SceneObject* slot) override;
    void CustomActionWhenWrong(engine::SceneObject* slot) override;
    void CustomActionWhenObjectOnEmptyPlace(engine::SceneObject* touched) override;
    void CustomActionWhenReturnToBackCompleted(engine::SceneObject* objectToReturn) override;

private:
    engine::Routine StartCotask();
    engine::Routine SpawnItems(bool animateShelf);
    engine::Routine ShuffleItems();
    engine::Routine ShuffleOnce();
    engine::Routine SwapItems(engine::SceneObject* firstSlot, engine::SceneObject* secondSlot);
    engine::Routine WinIE();
    engine::Routine NextInterationIE();
    void MoveItem(ShelfItem* item, engine::Vector3 target);
    const ItemTemplate* GetNextNotSpawnedItemTemplate();
    void CheckWin();
    void SetInput(bool open);
    const Shelf* ShelfOfSlot(const engine::SceneObject* slot) const;
    // Whether the shelves can give the shuffle its draws; said in the log once when not.
    void CheckShuffleLimits() const;

    std::vector<const ItemTemplate*> _notSpawnedItems;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    int _activeIteration = 0;
    bool _finished = false;
};

} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9
