#pragma once
#include "GameContents/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

// A piece dragged up and down by the pointer's movement in its canvas's units; its own touches are
// off while it is held, so a release lands on the hole underneath.
class DragPiece : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    bool finish = false;

protected:
    void OnEnable() override { Wire(true); }
    void OnDisable() override { Wire(false); }
    void OnDestroy() override { Wire(false); }
    virtual void Wire(bool on) = 0;
    void Start() override { Quests::TakeTouches(canvasGroup, false); }
    void MoveVertically(const engine::PointerEventData& eventData);
};

// The first station's first item: it comes down and bobs until it is dragged into its hole.
class Item_1_Quest_1 : public DragPiece {
public:
    static constexpr float kDockTime = 0.3f;
    static constexpr float kBob = 0.25f;

    float distance = 0, speed = 1;
    engine::AudioClipPtr touch, finishsound;
    Quests::KeptSlide slide;

    template <class V>
    void Fields(V& v)
    {
        v("distance", distance)("speed", speed)("audioSource", audioSource)("touch", touch)("finishsound", finishsound)(
            "canvas", canvas)("canvasGroup", canvasGroup)("rectTransform", rectTransform);
    }

    void MoveDown();
    void Ready() { Quests::TakeTouches(canvasGroup, true); }
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
};

// The first station's second item, free once the first is in.
class Item_2_Quest_1 : public DragPiece {
public:
    static constexpr float kDockTime = 0.3f;
    static constexpr float kCoolDelay = 0.5f;

    float distance = 0, speed = 1;
    engine::AudioClipPtr touch, finishsound, cool;

    Item_2_Quest_1();

    template <class V>
    void Fields(V& v)
    {
        v("distance", distance)("speed", speed)("audioSource", audioSource)("touch", touch)("finishsound", finishsound)(
            "cool", cool)("canvas", canvas)("canvasGroup", canvasGroup)("rectTransform", rectTransform);
    }

    void MoveDown();
    void Ready();
    void Finish(engine::Transform* hole);
    void SoundCool() { Quests::PlayOnce(audioSource, cool); }
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
};

// The first station's holes take whatever is dropped on them.
class HoleQuest_11 : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};

class HoleQuest_12 : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::MirrowenCompany_quest_3610ba89
