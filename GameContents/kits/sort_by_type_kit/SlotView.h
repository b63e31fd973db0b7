#pragma once
#include "GameContents/kits/sort_by_type_kit/ItemView.h"
#include "GameContents/kits/sort_by_type_kit/RigboneView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class PointerEventData;
class Prefab;
} // namespace engine

namespace GameContents::SortByTypeKit {

class ItemDragView;
class SlotGrid;

// A container of one kind: a held piece of its id dropped on it is right (the container raises
// `eventSlot` with the piece), any other held piece is wrong (it wobbles and flies back).
// In the one-slot form it shows the round's picture on a shelf, speaks the round's word when
// touched and seats the right card on `itemSlot` before it tells.
class SlotView : public ItemView, public engine::IDropHandler, public engine::IPointerDownHandler {
public:
    engine::AudioClipPtr successAudio;
    engine::AudioClipPtr errorAudio;
    engine::Event<engine::SceneObject*> eventSlot;
    // The one-slot form's nodes: where the right card sits, the round's picture and the shelf.
    engine::Ref<engine::Transform> itemSlot;
    engine::Ref<engine::Image> slot;
    engine::Ref<engine::Image> slotBg;
    // The grid and cell forms' cells.
    engine::Ref<SlotGrid> _grid;
    // The figure form: where an arriving item is put, where the figure stands and which way it faces.
    engine::Ref<engine::Transform> child;
    engine::Ref<engine::Transform> parent;
    SortByTypeKit::Orientation Orientation = SortByTypeKit::Orientation::Left;

    template <class V>
    void Fields(V& v)
    {
        ItemView::Fields(v);
        v("successAudio", successAudio)("errorAudio", errorAudio)("id", _id)("itemSlot", itemSlot)("slot", slot)(
            "slotBg", slotBg)("_grid", _grid)("child", child)("parent", parent)("Orientation", Orientation);
    }

    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    const std::string& TextId() const { return _textId; }
    // Whether `item` is of this container's kind (by integer or by text, as the module's form says).
    bool SameKind(const ItemDragView& item);
    // Whether a held `item` dragged over this container is taken at once (the word slot: only while empty).
    bool Takes(const ItemDragView& item);
    bool IsEmpty() const { return _isEmpty; }
    // The word slot form: its text kind and drop sounds; empty, with no listener.
    void ConstructWord(std::string id, engine::AudioClipPtr success, engine::AudioClipPtr error);

    using ItemView::Construct;
    // Drops every listener of `eventSlot`, then takes the id and the picture.
    void Construct(std::shared_ptr<engine::Sprite> sprite, int id);
    // The one-slot form: the round's kind, picture and word, the shelf and the drop sounds.
    void Construct(std::string id, std::shared_ptr<engine::Sprite> associated, std::shared_ptr<engine::Sprite> shelf,
                   engine::AudioClipPtr word, engine::AudioClipPtr success, engine::AudioClipPtr error);

    // The grid container: its kind, picture and drop sounds; no listener, no item yet.
    void ConstructGrid(std::string id, std::shared_ptr<engine::Sprite> sprite, engine::AudioClipPtr success,
                       engine::AudioClipPtr error);
    // The figure slot: its kind, the kind's voice and drop sounds, and a new parent figure made
    // from `figure` (the last one goes), mirrored when it faces otherwise than this slot.
    void ConstructFigure(std::string id, const std::shared_ptr<engine::Prefab>& figure,
                         SortByTypeKit::Orientation facing, engine::AudioClipPtr voice, engine::AudioClipPtr success,
                         engine::AudioClipPtr wrong);
    // The cell slot: its kind, the height its items sit at and its drop sounds; no listener, no item yet.
    void ConstructCell(std::string id, float offsetY, engine::AudioClipPtr success, engine::AudioClipPtr error);
    SlotGrid* Grid() const { return _grid.Get(); }
    // The grid and cell forms: the item goes into the container (untouchable from now on). The grid
    // form puts it under its next cell; the cell form only answers that cell. Null with no cell left.
    engine::Transform* Add(ItemDragView& item);
    // Whether `item` is one this container already holds.
    bool Holds(const ItemDragView& item) const;
    std::size_t ItemCount() const { return _items.size(); }
    RigboneView* Figure() const { return _rigboneView.Get(); }

    void OnDrop(engine::PointerEventData& eventData) override { Drop(eventData); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The drop judgement; a held piece dragged over a container of its own id runs it too.
    virtual void Drop(engine::PointerEventData& eventData);

protected:
    void OnDestroy() override;

private:
    void DropOnSingle(engine::SceneObject* dragged, ItemDragView& item);
    void DropOnGrid(engine::SceneObject* dragged, ItemDragView& item);
    void DropOnFigure(engine::SceneObject* dragged, ItemDragView& item);
    void DropOnCell(engine::SceneObject* dragged, ItemDragView& item);
    engine::Routine Arrive(engine::Ref<ItemDragView> item);
    std::vector<engine::Ref<ItemDragView>> _items;
    engine::Ref<RigboneView> _rigboneView;
    int _id = 0;
    std::string _textId;
    engine::AudioClipPtr _onTouch;
    int _audioId = -1111;
    bool _isEmpty = true;
};

} // namespace GameContents::SortByTypeKit
