#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {
class SkeletonGraphic;
class Slot;
class TrackEntry;
} // namespace engine

namespace Velmora {

// Makes an interface skeleton react to touches: a press lights its highlight slot, a release
// puts it out, and a tap plays the tap animation once, then loops the follow-up, with a sound.
class UIClickPlayRigboneAnimation : public engine::Behaviour,
                                    public engine::IPointerClickHandler,
                                    public engine::IPointerEnterHandler,
                                    public engine::IPointerExitHandler,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
public:
    // Tap animations this short (or missing) are not played.
    static constexpr float ShortestTapAnimation = 0.05f;

    std::string startAnim;
    std::string endAnim;
    int tapTrackIndex = 0;
    int idleTrackIndex = 0;
    engine::UIEvent<> onClick;
    engine::AudioClipPtr clickSfx;
    std::string nameSlotHighlighted = "s-highlighted";
    bool highlighted = false;

    engine::SkeletonGraphic* RigVisual() const { return _rigVisual; }
    void SetState(bool isSelect);
    void FinishAnimation(engine::TrackEntry* entry);
    // The highlight's colour as designed, 8 bits a channel.
    engine::Color32 SlotColorNormal() const { return _slotColorNormal; }
    bool DrivesHighlight() const { return _hasHighlight; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        v("startAnim", startAnim)("endAnim", endAnim)("tapTrackIndex", tapTrackIndex)("idleTrackIndex", idleTrackIndex)(
            "onClick", onClick)("clickSfx", clickSfx)("nameSlotHighlighted", nameSlotHighlighted)("highlighted",
                                                                                                  highlighted);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetHighlight(bool on);

    engine::Slot* HighlightSlot() const;

    bool _hasHighlight = false;
    engine::Color32 _slotColorNormal;
    engine::SkeletonGraphic* _rigVisual = nullptr;
    bool _listening = false;
};

} // namespace Velmora
