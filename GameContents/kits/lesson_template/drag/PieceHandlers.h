#pragma once
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"

#include "engine/core/Behaviour.h"

namespace GameContents::LessonTemplate {

// Adds (or removes) a dragged piece's handlers to the events of its drag component: each
// handler the piece has, by its usual name.
template <class P>
void WirePieceHandlers(InteractorMovable& m, P* piece, bool add)
{
    static_assert(requires { &P::OnSeletHandler; &P::OnEndSnapHandler; }, "a piece answers at least its pick-up and its snap");
    auto wire = [add, piece](auto& event, auto handler) {
        if (add) event.Add(piece, handler);
        else event.Remove(piece, handler);
    };
    if constexpr (requires { &P::OnSeletHandler; }) wire(m.OnSelect, &P::OnSeletHandler);
    if constexpr (requires { &P::OnDeselectHandler; }) wire(m.OnDeselect, &P::OnDeselectHandler);
    if constexpr (requires { &P::OnBeginMoveToPositionHandler; })
        wire(m.OnBeginMoveToPosition, &P::OnBeginMoveToPositionHandler);
    if constexpr (requires { &P::OnMovedToPositionHandler; }) wire(m.OnMovedToPosition, &P::OnMovedToPositionHandler);
    if constexpr (requires { &P::OnBeginMoveToInitialPositionHandler; })
        wire(m.OnBeginMoveToInitialPosition, &P::OnBeginMoveToInitialPositionHandler);
    if constexpr (requires { &P::OnMovedToInitialPositionHandler; })
        wire(m.OnMovedToInitialPosition, &P::OnMovedToInitialPositionHandler);
    if constexpr (requires { &P::OnBeginSnapHandler; }) wire(m.OnBeginSnap, &P::OnBeginSnapHandler);
    if constexpr (requires { &P::OnEndSnapHandler; }) wire(m.OnEndSnap, &P::OnEndSnapHandler);
}

// A dragged piece P whose handlers are wired to its drag component `InMo` when it starts and
// unwired when it is destroyed (a piece without one is left alone).
template <class P>
class WiredPiece : public engine::Behaviour {
protected:
    void Start() override { Subscribe(true); }
    void OnDestroy() override
    {
        if (_subscribed) Subscribe(false);
    }

private:
    void Subscribe(bool add)
    {
        auto* piece = static_cast<P*>(this);
        if (!piece->InMo) return;
        WirePieceHandlers(*piece->InMo, piece, add);
        _subscribed = add;
    }

    bool _subscribed = false;
};

} // namespace GameContents::LessonTemplate
