#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Events.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace GameContents::MirrowenCompany_quest_a481f821 {

// The garage station: the item slides in and bobs; dragged left to the garage, it parks.
class FirstQuest : public Quests::WaitingPiece<> {
public:
    static constexpr float kBob = 0.25f;
    static constexpr float kBobTime = 1.0f;
    static constexpr float kParkTime = 0.3f;
    static constexpr float kCoolDelay = 0.5f;

    engine::Ref<engine::RectTransform> _point, _hole;
    float block = 0, finishPos = 0;
    engine::AudioClipPtr skate, touch, finishsound;

    template <class V>
    void Fields(V& v)
    {
        v("_point", _point)("_hole", _hole)("distance", distance)("speed", speed)("block", block)("finishPos", finishPos)(
            "audioSource", audioSource)("skate", skate)("touch", touch)("finishsound", finishsound)("cool", cool)(
            "canvas", canvas)("canvasGroup", canvasGroup)("rectTransform", rectTransform);
    }

    void MoveDown();
    void Yoyo();
    void Garage();
    void NextQuest();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Wire(bool on) override;
};

// The hole station: the animated item slides in and bobs; dragged up and dropped on the hole.
class SecondQuest : public Quests::DraggedPiece {
public:
    static constexpr float kBob = 0.2f;
    static constexpr float kTop = 2.1f;
    static constexpr float kDockTime = 0.1f;
    static constexpr float kCoolDelay = 0.5f;

    engine::Ref<engine::RectTransform> hole;
    engine::AudioClipPtr tuoch, soundFinish;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, inAnimation, outAnimation;

    template <class V>
    void Fields(V& v)
    {
        v("distance", distance)("speed", speed)("hole", hole)("audioSource", audioSource)("tuoch", tuoch)(
            "soundFinish", soundFinish)("cool", cool)("rigVisual", rigVisual)("idleAnimation", idleAnimation)(
            "inAnimation", inAnimation)("outAnimation", outAnimation)("canvas", canvas)("canvasGroup", canvasGroup)(
            "rectTransform", rectTransform);
    }

    void MoveDown();
    void Yoyo();
    void Finish(engine::Transform* hole);
    void NextQuest();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Wire(bool on) override;
};

// The bee station's item: it moves only once the bee has gone, and is dropped on the second hole.
class ThirdQuest : public Quests::WaitingPiece<> {
public:
    static constexpr float kBob = 0.25f;
    static constexpr float kDockTime = 0.2f;
    static constexpr float kCoolDelay = 0.2f;

    engine::AudioClipPtr tuoch, soundFinish;
    bool bee = false;

    template <class V>
    void Fields(V& v)
    {
        v("distance", distance)("speed", speed)("audioSource", audioSource)("tuoch", tuoch)("soundFinish", soundFinish)(
            "cool", cool)("canvasGroup", canvasGroup)("rectTransform", rectTransform)("canvas", canvas);
    }

    void MoveDown();
    void Yoyo();
    void OutBee();
    void Finish(engine::Transform* hole);
    void Home();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Wire(bool on) override;
    bool _homed = false;
};

// The hole of the second station: a drop on it reports the hole, once.
class HoleController : public Quests::OnceHole {
protected:
    void Take(engine::PointerEventData& eventData) override;
};

using HoleTrckControll = Quests::TrackHole<Events>;

// The second hole: it takes drops only once the bee has gone, and reports the first one.
class HoleTwoController : public Quests::DropHole {
public:

    void OutBee() { Quests::TakeTouches(canvasGroup, true); }
    void OnDrop(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Wire(bool on) override;
    bool _used = false;
};

} // namespace GameContents::MirrowenCompany_quest_a481f821
