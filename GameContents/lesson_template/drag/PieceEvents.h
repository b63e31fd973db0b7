#pragma once
#include "GameContents/lesson_template/drag/InteractorMovable.h"

namespace GameContents::LessonTemplate {

// Adds (or removes) a piece's handlers of its InteractorMovable's eight events, named as the
// lessons' pieces name them.
template <class P>
void SubscribePieceEvents(InteractorMovable& m, P* piece, bool add)
{
    auto on = [add, piece](auto& event, auto handler) {
        if (add) event.Add(piece, handler);
        else event.Remove(piece, handler);
    };
    on(m.OnSelect, &P::OnSeletHandler);
    on(m.OnDeselect, &P::OnDeselectHandler);
    on(m.OnBeginMoveToPosition, &P::OnBeginMoveToPositionHandler);
    on(m.OnMovedToPosition, &P::OnMovedToPositionHandler);
    on(m.OnBeginMoveToInitialPosition, &P::OnBeginMoveToInitialPositionHandler);
    on(m.OnMovedToInitialPosition, &P::OnMovedToInitialPositionHandler);
    on(m.OnBeginSnap, &P::OnBeginSnapHandler);
    on(m.OnEndSnap, &P::OnEndSnapHandler);
}

} // namespace GameContents::LessonTemplate
