#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Events.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace GameContents::MirrowenCompany_quest_1f923d58 {

// A station the child presses: its obstacle `_lock`, moved by `distance` at `speed`, the figure on
// it, its source and its praise, played when asked for by name ("SoundCool"). It takes presses
// only when its station asks, and finishes once.
class PressStation : public Quests::WiredPiece, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RectTransform> _lock;
    float distance = 0, speed = 1;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr cool;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void SoundCool() { Quests::PlayOnce(audioSource, cool); }
    bool Done() const { return _done; }
    // Its station's turn: it takes presses from now on.
    void Open() { SetPresses(true); }
    // A press's animation has ended: the next press is taken.
    void PressedAgain(engine::TrackEntry*) { SetPresses(true); }

protected:
    PressStation() { RegisterMethod("SoundCool", [this] { SoundCool(); }); }
    void SetPresses(bool on) { Quests::TakeTouches(canvasGroup, on); }
    bool _done = false;
};

// Station 1: three presses on the obstacle, which then rides off and drops out of view.
class FirstQuest : public PressStation {
public:
    FirstQuest();

    static constexpr float kRideDelay = 0.8f;
    static constexpr float kCoolDelay = 0.3f;
    static constexpr float kGoneY = -12.3f;
    static constexpr float kDropTime = 0.1f;

    std::string rideAnimation, keyAnimation;
    engine::AudioClipPtr touch, mousemove;
    int tap = 3;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("distance", distance)("speed", speed)("rigVisual", rigVisual)("rideAnimation", rideAnimation)(
            "keyAnimation", keyAnimation)("audioSource", audioSource)("touch", touch)("mousemove", mousemove)(
            "cool", cool)("canvasGroup", canvasGroup);
    }

    void MoveDown();
    void Garage();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override { SetPresses(false); }

private:
    void Wire(bool on) override;
};

// Station 2: one press; the figure's in and out animations, then the obstacle rides off.
class SecondQuest : public PressStation {
public:
    SecondQuest();

    static constexpr float kStepTime = 1.0f;
    static constexpr float kCoolDelay = 0.5f;

    engine::AudioClipPtr tuoch, soundFinish;
    std::string idleAnimation, inAnimation, in2Animation, outAnimation;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("distance", distance)("speed", speed)("audioSource", audioSource)("tuoch", tuoch)(
            "soundFinish", soundFinish)("cool", cool)("rigVisual", rigVisual)("idleAnimation", idleAnimation)(
            "inAnimation", inAnimation)("in2Animation", in2Animation)("outAnimation", outAnimation);
    }

    void Ready();
    void MoveDown();
    void Garage();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Wire(bool on) override;
};

// Station 3: three presses lift the obstacle, which flies off; then the brick must be dragged aside.
class ThirdQuest : public PressStation {
public:
    ThirdQuest();

    static constexpr float kFlyDelay = 1.0f;
    static constexpr float kBrickDelay = 0.5f;
    static constexpr float kCoolDelay = 0.2f;
    static constexpr float kAwayX = 60.0f;
    static constexpr float kAwayTime = 7.0f;

    engine::Ref<engine::RectTransform> _brick;
    engine::AudioClipPtr tuoch, soundFinish;
    std::string idleAnimation, rideAnimation, keyAnimation;
    engine::AudioClipPtr brick;
    int tap = 3;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("_brick", _brick)("distance", distance)("speed", speed)("audioSource", audioSource)(
            "tuoch", tuoch)("soundFinish", soundFinish)("rigVisual", rigVisual)("idleAnimation", idleAnimation)(
            "rideAnimation", rideAnimation)("keyAnimation", keyAnimation)("cool", cool)("brick", brick)(
            "canvasGroup", canvasGroup);
    }

    void MoveDown();
    void Fly();
    void HoleHelecopter();
    void Brick();
    void Finish();
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void Wire(bool on) override;
};

// The brick of station 3: freed for dragging, dragged sideways past its finish point it slides away.
class BrickController : public Quests::DraggedPiece {
public:
    static constexpr float kBackTime = 1.0f;

    engine::AudioClipPtr touch;
    float stop = 0, finishPoint = 0;
    float startPos = 0;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("touch", touch)("stop", stop)("finishPoint", finishPoint)("canvas", canvas)(
            "canvasGroup", canvasGroup)("rectTransform", rectTransform);
    }

    void Free();
    void MoveDown();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Wire(bool on) override;
    void SetDrags(bool on);
};

// Drop targets: a piece dropped on one snaps to its centre and the target reports it, once.
class HoleController : public Quests::OnceHole {
protected:
    void Take(engine::PointerEventData& eventData) override;
};

using HoleTrckControll = Quests::TrackHole<Events>;

class HoleTwoController : public Quests::OnceHole {
protected:
    void Take(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::MirrowenCompany_quest_1f923d58
