#pragma once
#include "GameContents/sort_by_type_kit/ItemView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class SceneObject;
class PointerEventData;
} // namespace engine

namespace GameContents::SortByTypeKit {

// A container of one kind: a held piece of its id dropped on it is right (the container raises
// `eventSlot` with the piece), any other held piece is wrong (it wobbles and flies back).
class SlotView : public ItemView, public engine::IDropHandler {
public:
    engine::AudioClipPtr successAudio;
    engine::AudioClipPtr errorAudio;
    engine::Event<engine::SceneObject*> eventSlot;

    template <class V>
    void Fields(V& v)
    {
        ItemView::Fields(v);
        v("successAudio", successAudio)("errorAudio", errorAudio)("id", _id);
    }

    int ID() const { return _id; }
    void SetID(int id) { _id = id; }

    using ItemView::Construct;
    // Drops every listener of `eventSlot`, then takes the id and the picture.
    void Construct(std::shared_ptr<engine::Sprite> sprite, int id);

    void OnDrop(engine::PointerEventData& eventData) override { Drop(eventData); }
    // The drop judgement; a held piece dragged over a container of its own id runs it too.
    virtual void Drop(engine::PointerEventData& eventData);

private:
    int _id = 0;
};

} // namespace GameContents::SortByTypeKit
