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

// Station 1: three presses on the obstacle, which then rides off and drops out of view.
class FirstQuest : public Quests::WiredPiece, public engine::IPointerClickHandler {
public:
    FirstQuest();

    static constexpr float kRideDelay = 0.8f;
    static constexpr float kCoolDelay = 0.3f;
    static constexpr float kGoneY = -12.3f;
    static constexpr float kDropTime = 0.1f;

    engine::Ref<engine::RectTransform> _lock;
    float distance = 0, speed = 1;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string rideAnimation, keyAnimation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr touch, mousemove, cool;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int tap = 3;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("distance", distance)("speed", speed)("rigVisual", rigVisual)("rideAnimation", rideAnimation)(
            "keyAnimation", keyAnimation)("audioSource", audioSource)("touch", touch)("mousemove", mousemove)(
            "cool", cool)("canvasGroup", canvasGroup);
    }

    void Ready() { SetPresses(true); }
    void MoveDown();
    void Garage();
    void SoundCool();
    void FirstQuest_Complete(engine::TrackEntry*) { SetPresses(true); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool Done() const { return _done; }

protected:
    void Start() override { SetPresses(false); }

private:
    void Wire(bool on) override;
    void SetPresses(bool on);
    bool _done = false;
};

// Station 2: one press; the figure's in and out animations, then the obstacle rides off.
class SecondQuest : public Quests::WiredPiece, public engine::IPointerClickHandler {
public:
    SecondQuest();

    static constexpr float kStepTime = 1.0f;
    static constexpr float kCoolDelay = 0.5f;

    engine::Ref<engine::RectTransform> _lock;
    float distance = 0, speed = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tuoch, soundFinish, cool;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, inAnimation, in2Animation, outAnimation;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("distance", distance)("speed", speed)("audioSource", audioSource)("tuoch", tuoch)(
            "soundFinish", soundFinish)("cool", cool)("rigVisual", rigVisual)("idleAnimation", idleAnimation)(
            "inAnimation", inAnimation)("in2Animation", in2Animation)("outAnimation", outAnimation);
    }

    void StartQuest() { SetPresses(true); }
    void Ready();
    void MoveDown();
    void Garage();
    void SoundCool();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool Done() const { return _done; }

protected:
    void Start() override;

private:
    void Wire(bool on) override;
    void SetPresses(bool on);
    bool _done = false;
};

// Station 3: three presses lift the obstacle, which flies off; then the brick must be dragged aside.
class ThirdQuest : public Quests::WiredPiece, public engine::IPointerClickHandler {
public:
    ThirdQuest();

    static constexpr float kFlyDelay = 1.0f;
    static constexpr float kBrickDelay = 0.5f;
    static constexpr float kCoolDelay = 0.2f;
    static constexpr float kAwayX = 60.0f;
    static constexpr float kAwayTime = 7.0f;

    engine::Ref<engine::RectTransform> _lock, _brick;
    float distance = 0, speed = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tuoch, soundFinish;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, rideAnimation, keyAnimation;
    engine::AudioClipPtr cool, brick;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int tap = 3;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("_brick", _brick)("distance", distance)("speed", speed)("audioSource", audioSource)(
            "tuoch", tuoch)("soundFinish", soundFinish)("rigVisual", rigVisual)("idleAnimation", idleAnimation)(
            "rideAnimation", rideAnimation)("keyAnimation", keyAnimation)("cool", cool)("brick", brick)(
            "canvasGroup", canvasGroup);
    }

    void Ready() { SetPresses(true); }
    void MoveDown();
    void Fly();
    void HoleHelecopter();
    void Brick();
    void Finish();
    void SoundCool();
    void ThirdQuest_Complete(engine::TrackEntry*) { SetPresses(true); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool Done() const { return _done; }

private:
    void Wire(bool on) override;
    void SetPresses(bool on);
    bool _done = false;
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
