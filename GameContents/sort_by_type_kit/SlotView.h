#pragma once
#include "GameContents/sort_by_type_kit/ItemView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>

namespace engine {
class SceneObject;
class PointerEventData;
} // namespace engine

namespace GameContents::SortByTypeKit {

class ItemDragView;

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

    template <class V>
    void Fields(V& v)
    {
        ItemView::Fields(v);
        v("successAudio", successAudio)("errorAudio", errorAudio)("id", _id)("itemSlot", itemSlot)("slot", slot)(
            "slotBg", slotBg);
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

    void OnDrop(engine::PointerEventData& eventData) override { Drop(eventData); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The drop judgement; a held piece dragged over a container of its own id runs it too.
    virtual void Drop(engine::PointerEventData& eventData);

private:
    void DropOnSingle(engine::SceneObject* dragged, ItemDragView& item);
    int _id = 0;
    std::string _textId;
    engine::AudioClipPtr _onTouch;
    int _audioId = -1111;
    bool _isEmpty = true;
};

} // namespace GameContents::SortByTypeKit
