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

namespace GameContents::MirrawenCompany_quest_8c068137 {

// The first station: a lock that slides down and opens when dragged up high enough.
class LockController : public Quests::SoundedPiece {
public:
    static constexpr double kOpen = 1.6;
    static constexpr float kCoolDelay = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        SoundedFields(v);
    }

    void MoveDown();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Wire(bool on) override;
};

// A cloud dragged down and dropped into its hole: the pink one of the second station, and the
// orange one of the third, which moves only once the bee has left.
class CloudController : public Quests::DraggedPiece {
public:
    static constexpr double kTop = 2.1;
    static constexpr float kDockTime = 0.1f;

    engine::AudioClipPtr tuoch, soundFinish;

    void Finish(engine::Transform* hole);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    CloudController() = default;
    // What slides and docks.
    virtual engine::RectTransform* Slid() const { return rectTransform.Get(); }
    virtual bool Moves() const { return !finish; }
    virtual float CoolDelay() const = 0;
    virtual void NextQuest() = 0;
    // Runs when a slide has ended.
    virtual void Settled() {}
    void Slide();
};

class PinkCloudController : public CloudController {
public:
    engine::Ref<engine::RectTransform> _lock;

    template <class V>
    void Fields(V& v)
    {
        v("_lock", _lock)("distance", distance)("speed", speed)("audioSource", audioSource)("tuoch", tuoch)(
            "soundFinish", soundFinish)("cool", cool)("canvasGroup", canvasGroup)("rectTransform", rectTransform)(
            "canvas", canvas);
    }

    void MoveDown() { Slide(); }
    void Yoyo();
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
    engine::RectTransform* Slid() const override { return _lock.Get(); }
    float CoolDelay() const override { return 0.5f; }
    void NextQuest() override;
    void Settled() override { Yoyo(); }
};

class OrangeCloudController : public CloudController {
public:
    bool bee = false;

    template <class V>
    void Fields(V& v)
    {
        v("distance", distance)("speed", speed)("audioSource", audioSource)("tuoch", tuoch)("soundFinish", soundFinish)(
            "cool", cool)("canvasGroup", canvasGroup)("rectTransform", rectTransform)("canvas", canvas);
    }

    void MoveDown() { Slide(); }
    void OutBee();
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Wire(bool on) override;
    bool Moves() const override { return bee && !finish; }
    float CoolDelay() const override { return 0.2f; }
    void NextQuest() override;
};

// The holes: a drop of their own cloud docks it; anything else is ignored.
class HoleController : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};

class HoleTwoController : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::MirrawenCompany_quest_8c068137
