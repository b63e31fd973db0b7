#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <vector>

namespace GameContents::Mazes {

// The hand that shows the way: it appears at the first point, taps, runs along the points,
// lifts and fades. Its tweens die with the hand's object.
class Hint {
public:
    // `onlyWhenActive`: Stop deactivates the hand only when it is active.
    Hint(engine::SkeletonGraphic* cursor, bool onlyWhenActive);

    engine::TrackEntryPtr PrepareHint(engine::Vector3 start);
    void PathHint(std::vector<engine::Vector3> points, std::function<void()> callback);
    void Hide(engine::TrackEntry* entry);
    void HideHandler(engine::TrackEntry* entry);
    // Hides the hand; a run in progress goes on unseen.
    void Stop();
    void Destroy();

    engine::SkeletonGraphic* Cursor() const { return _cursor.Get(); }
    bool Running() const { return _sequence.IsActive(); }

private:
    engine::Ref<engine::SkeletonGraphic> _cursor;
    engine::Sequence _sequence;
    bool _onlyWhenActive = false;
};

} // namespace GameContents::Mazes
