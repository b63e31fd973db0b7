#pragma once
#include "GameContents/kits/quests/Registration.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_3610ba89 {

using Quests::Registration;

// A piece dragged up and down by the pointer's movement in its canvas's units; its own touches are
// off while it is held, so a release lands on the hole underneath.
class DragPiece : public Quests::WaitingPiece<Quests::SoundedPiece> {
public:
    void OnDrag(engine::PointerEventData& eventData) override
    {
        if (!finish) MoveVertically(eventData);
    }

protected:
    void MoveVertically(const engine::PointerEventData& eventData) { MoveVertically(rectTransform.Get(), eventData); }
    void MoveVertically(engine::RectTransform* piece, const engine::PointerEventData& eventData);
    // Moves `piece` only while its world y is below `top`.
    void MoveBelow(engine::RectTransform* piece, double top, const engine::PointerEventData& eventData);
};

// The first station's first item: it comes down and bobs until it is dragged into its hole.
class Item_1_Quest_1 : public DragPiece {
public:
    static constexpr float kDockTime = 0.3f;
    static constexpr float kBob = 0.25f;

    template <class V>
    void Fields(V& v)
    {
        SoundedFields(v, false);
    }

    void MoveDown();
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
};

// The first station's second item, free once the first is in.
class Item_2_Quest_1 : public DragPiece {
public:
    static constexpr float kDockTime = 0.3f;
    static constexpr float kCoolDelay = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        SoundedFields(v);
    }

    void MoveDown();
    void Ready();
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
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

// A hole takes a drop only while its own touches are on (a hole without a group always does).
class Hole : public Quests::DropHole {
public:
    void OnDrop(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    virtual void Take(engine::PointerEventData& eventData) = 0;
};

// --- the second station

class SecondQuest : public Quests::PiecePair<SecondQuest, engine::Behaviour> {
public:
    SecondQuest();

    static constexpr float kBob = 0.25f;
    static constexpr float kCoolDelay = 0.5f;

    engine::AudioClipPtr cool2;

    template <class V>
    void Fields(V& v)
    {
        v("_lock1", _lock1)("_lock2", _lock2)("distance", distance)("distance2", distance2)("speed", speed)(
            "audioSource", audioSource)("cool2", cool2);
    }

    void MoveDown1();
    void MoveDown2();
    void Finish();
    void SoundCool2() { Quests::PlayOnce(audioSource, cool2); }

protected:
    // Heard from the first enabling to the destruction.
    void OnEnable() override { Wire(true); }
    void OnDestroy() override { Wire(false); }

private:
    void Wire(bool on);
    void Ready();
};

// A piece that moves `_lock1` and sounds `tuoch` when taken and `soundFinish` when home; the
// plain ones read only these and their canvas.
class LockPiece : public DragPiece {
public:
    engine::Ref<engine::RectTransform> _lock1;
    engine::AudioClipPtr tuoch, soundFinish;

    template <class V>
    void Fields(V& v)
    {
        LockFields(v);
        v("canvas", canvas)("canvasGroup", canvasGroup);
    }

protected:
    template <class V>
    void LockFields(V& v)
    {
        v("_lock1", _lock1)("audioSource", audioSource)("tuoch", tuoch)("soundFinish", soundFinish);
    }
};

class Bridge_1_Quest_2 : public LockPiece {
public:
    static constexpr double kTop = 2.05;
    static constexpr float kDockTime = 0.2f;

    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override {}
    void Start() override {}
    void Wire(bool on) override;
};

class Hole_2_Quest_2;

class Bridge_2_Quest_2 : public DragPiece, public engine::IPointerDownHandler {
public:
    static constexpr float kTurnTime = 1.0f;
    static constexpr float kDockTime = 0.2f;

    engine::Ref<engine::RectTransform> _lock2;
    engine::AudioClipPtr tuoch, soundFinish, soundRotate;
    engine::Ref<Hole_2_Quest_2> hole_2;
    bool rotate = false;

    template <class V>
    void Fields(V& v)
    {
        v("_lock2", _lock2)("audioSource", audioSource)("tuoch", tuoch)("soundFinish", soundFinish)(
            "soundRotate", soundRotate)("cool", cool)("hole_2", hole_2)("canvas", canvas)("canvasGroup", canvasGroup);
    }

    void IsRotate();
    void Finish(engine::Transform* hole);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override {}
    void Start() override {}
    void Wire(bool on) override;

private:
    bool _turning = false;
};

class Hole_1_Quest_2 : public Hole {
protected:
    void Start() override {}
    void Take(engine::PointerEventData& eventData) override;
};

class Hole_2_Quest_2 : public Hole {
protected:
    void Take(engine::PointerEventData& eventData) override;
};

// --- the third station

// The third and fourth stations' vertical pieces: they rise at most a little above their rest
// height and go back to it over a second when let go.
class RestingPiece : public LockPiece {
public:
    static constexpr float kRise = 0.25f;
    static constexpr float kBackTime = 1.0f;
    static constexpr float kDockTime = 0.2f;

    float pos = 0;

    void Move();
    void OnDrag(engine::PointerEventData& eventData) override
    {
        if (!finish) MoveBelow(_lock1.Get(), double(pos) + kRise, eventData);
    }

protected:
    float LockY() const;
};

class BridgeQuest_3 : public RestingPiece {
public:
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Wire(bool on) override;
};

class Bridge_1_Quest_3 : public RestingPiece {
public:
    static constexpr float kCoolDelay = 0.5f;
    template <class V>
    void Fields(V& v)
    {
        LockFields(v);
        v("cool", cool);
    }
    void Finish();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Wire(bool on) override;
};

class HoleQuest_3 : public Hole {
protected:
    void Wire(bool on) override;
    void Take(engine::PointerEventData& eventData) override;
};

class Hole_1_Quest_3 : public Hole {
protected:
    void Wire(bool on) override;
    void Take(engine::PointerEventData& eventData) override;
};

// The car: a tap on the cloud's key gives it its key, three turns of that key drive it away.
class Car_Quest_3 : public Quests::WiredPiece {
public:
    static constexpr float kMoveDelay = 0.7f;
    static constexpr float kAwayX = 70.0f;
    static constexpr float kAwayTime = 10.0f;
    static constexpr float kCoolDelay = 1.2f;

    engine::Ref<engine::Button> key, keyCar;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, keyAnimation, reidFastAnimation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr keyCloudSound, keyCarSound, carSound, cool;
    int turn = 3;

    Car_Quest_3();

    template <class V>
    void Fields(V& v)
    {
        v("key", key)("keyCar", keyCar)("rigVisual", rigVisual)("idleAnimation", idleAnimation)(
            "keyAnimation", keyAnimation)("reidFastAnimation", reidFastAnimation)("audioSource", audioSource)(
            "keyCloudSound", keyCloudSound)("keyCarSound", keyCarSound)("carSound", carSound)("cool", cool);
    }

    void Ready();
    void KeyClickCloud();
    void KeyClickCar();
    void AnimationState_Complete(engine::TrackEntry* entry);
    void MoveCar();
    void SoundCool() { Quests::PlayOnce(audioSource, cool); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Wire(bool on) override;
    // How many times the completion listener was added (once a turn).
    int _listens = 0;
};

// --- the fourth station

// A block pushed sideways: home once it is far enough right of where it was let go.
struct BlockRole {
    Registration<>* freedBy;
    float back;
    std::vector<Registration<>*> finish;
    bool hintAtEnd;
};

class BlockBase : public DragPiece {
public:
    static constexpr float kAwayX = 260.0f;
    static constexpr float kAwayTime = 30.0f;
    static constexpr float kBackTime = 1.0f;

    engine::AudioClipPtr moveBlock;
    float stop = 0, finishPoint = 0;
    float startPos = 0;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("touch", touch)("moveBlock", moveBlock)("stop", stop)("finishPoint", finishPoint)(
            "canvas", canvas)("canvasGroup", canvasGroup)("rectTransform", rectTransform);
    }

    void Free();
    void MoveDown();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    virtual const BlockRole& Role() const = 0;
    void Wire(bool on) override;
};

class Block : public BlockBase {
protected:
    const BlockRole& Role() const override;
};
class Block_1 : public BlockBase {
protected:
    const BlockRole& Role() const override;
};
class Block_2 : public BlockBase {
protected:
    const BlockRole& Role() const override;
};

class Bridge_Quest_4 : public RestingPiece {
public:
    template <class V>
    void Fields(V& v)
    {
        LockFields(v);
        v("cool", cool)("canvas", canvas)("canvasGroup", canvasGroup)("pos", pos);
    }
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override {}
    void Wire(bool on) override;
};

class Hole_Quest_4 : public Hole {
protected:
    void Wire(bool on) override;
    void Take(engine::PointerEventData& eventData) override;

private:
    bool _used = false;
};

} // namespace GameContents::MirrowenCompany_quest_3610ba89
