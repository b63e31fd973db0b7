#pragma once
// Small pieces every pony quest's stations share.
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

namespace engine {
class PointerEventData;
class Transform;
}

namespace GameContents::Quests {

void PlayOnce(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip);

// Sets an animation on a track of the figure; null when there is no figure or no such name.
engine::TrackEntryPtr Animate(const engine::Ref<engine::SkeletonGraphic>& rig, int track, const std::string& name,
                              bool loop);

// Plays an animation once on track 0; when it completes (at once when there is none to play)
// `done` runs.
template <class Owner>
void AnimateThen(Owner* owner, const engine::Ref<engine::SkeletonGraphic>& rig, const std::string& name,
                 void (Owner::*done)(engine::TrackEntry*))
{
    auto entry = Animate(rig, 0, name, false);
    if (entry) entry->OnComplete().Add(owner, done);
    else (owner->*done)(nullptr);
}

// An enum field kept in scene documents as its whole number: read as an int, so a number beyond
// an int's range is refused rather than cast.
template <class E, class V>
void EnumAsInt(V& v, const char* name, E& field)
{
    int n = int(field);
    v(name, n);
    field = E(n);
}

// Whether a piece takes touches (and drops pass through it when not).
void TakeTouches(const engine::Ref<engine::CanvasGroup>& group, bool on);

// The dragged object of the event becomes a child of `target`, at its centre.
void SnapDragged(engine::PointerEventData& eventData, engine::Transform* target);

// The pointer's movement in the canvas's units.
engine::Vector2 CanvasDelta(const engine::PointerEventData& eventData, const engine::Ref<engine::Canvas>& canvas);

// Moves a piece by `by` in its anchored units (nothing without a piece).
void MoveAnchored(engine::RectTransform* piece, engine::Vector2 by);

// Moves a piece with the pointer: by the pointer's movement in the canvas's units.
void DragAnchored(engine::RectTransform* piece, const engine::PointerEventData& eventData,
                  const engine::Ref<engine::Canvas>& canvas);

// A piece's slide to its rest place: one sequence kept, under a fresh random id, until a drag
// begins; while it is kept no new slide starts.
struct KeptSlide {
    engine::Sequence Seq;
    std::string uid;
    bool Held() const { return !uid.empty(); }
    engine::Sequence& Begin();
    // Kills the slide and every tween of `piece`, and forgets the slide.
    void Drop(engine::Transform* piece);
    // Kills every tween of `second`, then drops the slide with `first`.
    void DropPair(engine::Transform* first, engine::Transform* second);
};

// A station's pair of pieces that slide together (`_lock1` and `_lock2`). The scene's one pair of
// the kind `Self` is `instance` while it lives, for the pieces that stop its slides when a drag
// begins. `Base` says when the pair hears its channels.
template <class Self, class Base>
class PiecePair : public Base {
public:
    static inline PiecePair* instance = nullptr;

    engine::Ref<engine::RectTransform> _lock1, _lock2;
    float distance = 0, distance2 = 0, speed = 1;
    engine::Ref<engine::AudioSource> audioSource;
    KeptSlide slide;

    void StopSlides() { slide.DropPair(_lock1.Get(), _lock2.Get()); }

protected:
    PiecePair() { instance = this; }
    ~PiecePair() override
    {
        if (instance == this) instance = nullptr;
    }
};

// A station's piece that hears its module's channels while it is enabled.
class WiredPiece : public engine::Behaviour {
protected:
    void OnEnable() override { Wire(true); }
    void OnDisable() override { Wire(false); }
    void OnDestroy() override { Wire(false); }
    virtual void Wire(bool) {}
};

// A station's dragged piece, with the scene fields every one has (its own Fields name those it
// reads). Its praise, `cool` on its source, plays when asked for by name ("SoundCool"), so a
// station can ask for it a moment after it is done.
class DraggedPiece : public WiredPiece,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    DraggedPiece();

    float distance = 0, speed = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr cool;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    bool finish = false;
    KeptSlide slide;

    void SoundCool() { PlayOnce(audioSource, cool); }
    // Its station readies it: from then on it takes touches.
    void Ready() { TakeTouches(canvasGroup, true); }

protected:
    // Only the first call: the piece is done and takes no more touches, `docked` moves to `hole`'s
    // height over `time` and `sound` plays. Whether this call was the first.
    bool DockOnce(engine::RectTransform* docked, engine::Transform* hole, float time, const engine::AudioClipPtr& sound);
    // `docked` moves to `hole`'s height over `time`, then `then` runs (at once without either).
    void DockThen(engine::RectTransform* docked, engine::Transform* hole, float time, std::function<void()> then);
};

// A dragged piece that takes no touches from its start until its station turns them on.
template <class Base = DraggedPiece>
class WaitingPiece : public Base {
protected:
    void Start() override { TakeTouches(this->canvasGroup, false); }
};

// A dragged piece with a sound for its touch and one for its finish, whose scene fields are the
// plain pieces' own; those without a praise leave `cool` out.
class SoundedPiece : public DraggedPiece {
public:
    engine::AudioClipPtr touch, finishsound;

protected:
    template <class V>
    void SoundedFields(V& v, bool withCool = true)
    {
        v("distance", distance)("speed", speed)("audioSource", audioSource)("touch", touch)("finishsound", finishsound);
        if (withCool) v("cool", cool);
        v("canvas", canvas)("canvasGroup", canvasGroup)("rectTransform", rectTransform);
    }
};

// A station's hole, whose touches (and so the drops it takes) its station turns on with Ready.
class DropHole : public WiredPiece, public engine::IDropHandler {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    void Ready() { TakeTouches(canvasGroup, true); }
};

// A hole that takes only the first drop on it.
class OnceHole : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override
    {
        if (_used) return;
        _used = true;
        Take(eventData);
    }

protected:
    virtual void Take(engine::PointerEventData& eventData) = 0;

private:
    bool _used = false;
};

// The track's hole: it keeps the first piece dropped on it and tells the module's channels.
template <class Events>
class TrackHole : public OnceHole {
protected:
    void Take(engine::PointerEventData& eventData) override
    {
        SnapDragged(eventData, GetTransform());
        Events::OnHoleTrack.Invoke();
    }
};

} // namespace GameContents::Quests
