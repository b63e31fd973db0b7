#pragma once
#include "GameContents/kits/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

// What every bridge piece does with a drag: it moves only up and down, by the pointer's movement
// in its canvas's units.
class PieceBase : public Quests::SoundedPiece {
public:
    engine::AudioClipPtr tuoch, soundFinish;

protected:
    float Dy(const engine::PointerEventData& eventData) const { return Quests::CanvasDelta(eventData, canvas).y; }
};

// The first station's piece: dragged onto its hole.
class FirstQuest : public Quests::WaitingPiece<PieceBase> {
public:
    static constexpr float kDockTime = 0.3f;
    static constexpr float kCoolDelay = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        SoundedFields(v);
    }

    void MoveDown();
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
};

// The second station's pair of platforms: whichever piece is dragged, the other moves the other way,
// until it is docked on its hole.
class SecondQuest : public Quests::PiecePair<SecondQuest, Quests::WiredPiece> {
public:
    SecondQuest();

    static constexpr float kDockTime = 0.5f;
    static constexpr float kCoolDelay = 0.5f;

    engine::AudioClipPtr cool1, cool2;

    template <class V>
    void Fields(V& v)
    {
        v("_lock1", _lock1)("_lock2", _lock2)("distance", distance)("distance2", distance2)("speed", speed)(
            "audioSource", audioSource)("cool1", cool1)("cool2", cool2);
    }

    void MoveDown1();
    void MoveDown2();
    void Ready();
    void PreFinish(engine::Transform* hole);
    void Finish(engine::Transform* hole);
    void SoundCool1() { Quests::PlayOnce(audioSource, cool1); }
    void SoundCool2() { Quests::PlayOnce(audioSource, cool2); }

private:
    void Wire(bool on) override;
};

// The second station's pieces; the first also tells when it is placed.
class BridgeQuest2 : public PieceBase {
public:
    static constexpr double kTop = 5.1;

    engine::Ref<engine::RectTransform> _lock1, _lock2;

    template <class V>
    void Fields(V& v)
    {
        v("_lock1", _lock1)("_lock2", _lock2)("audioSource", audioSource)("tuoch", tuoch)("soundFinish", soundFinish);
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    // The piece that follows the finger, and the one that goes the other way.
    virtual bool FirstFollows() const = 0;
    void MovePair(float dy);
};

class Bridge_1_Quest_2 : public BridgeQuest2 {
public:
    void Finish(engine::Transform* hole);
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Wire(bool on) override;
    bool FirstFollows() const override { return true; }
};

class Bridge_2_Quest_2 : public BridgeQuest2 {
public:
    void Finish(engine::Transform* hole);
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
    bool FirstFollows() const override { return false; }
};

// The third station's pieces: back to where they started after an unplaced drag.
class BridgeQuest3 : public PieceBase {
public:
    static constexpr float kDockTime = 0.3f;
    static constexpr float kBackTime = 1.0f;
    static constexpr float kCoolDelay = 0.5f;

    engine::Ref<engine::RectTransform> _lock1;
    float pos = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_lock1", _lock1)("audioSource", audioSource)("tuoch", tuoch)("soundFinish", soundFinish)("cool", cool)(
            "canvas", canvas)("canvasGroup", canvasGroup);
    }

    void Move();
    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    virtual void AskAgain() = 0;
};

class Bridge_1_Quest_3 : public BridgeQuest3 {
public:
    static constexpr float kReach = 0.25f;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
    void AskAgain() override;
};

class Bridge_2_Quest_3 : public BridgeQuest3 {
public:
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
    void AskAgain() override;
};

// The holes: a drop on one reports it with its own transform, once; some open only when asked.
class HoleBase : public Quests::DropHole {
public:
    void ReadyOnHole(engine::Transform*) { Ready(); }
    void OnDrop(engine::PointerEventData& eventData) override;

protected:
    virtual void Report() = 0;
    // Holes that open when asked take their group at the start.
    void TakeGroup();

private:
    bool _used = false;
};

class HoleQuest_1 : public HoleBase {
protected:
    void Report() override;
};

class Hole_1_Quest_2 : public HoleBase {
protected:
    void Report() override;
};

class Hole_2_Quest_2 : public HoleBase {
protected:
    void Start() override { TakeGroup(); }
    void Wire(bool on) override;
    void Report() override;
};

class Hole_1_Quest_3 : public HoleBase {
protected:
    void Start() override { TakeGroup(); }
    void Wire(bool on) override;
    void Report() override;
};

class Hole_2_Quest_3 : public HoleBase {
protected:
    void Start() override { TakeGroup(); }
    void Wire(bool on) override;
    void Report() override;
};

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
