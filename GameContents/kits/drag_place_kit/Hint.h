#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace engine {
class TrackEntry;
}

namespace GameContents::DragPlaceKit {

// The idle hint hand, made once for the scene and hidden between shows: it taps at a card,
// glides to where the card belongs, releases and fades away.
class Hint {
public:
    explicit Hint(engine::SkeletonGraphic* cursor);
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    void Show(engine::Vector3 from, engine::Vector3 to);
    void Move(engine::Vector3 to);
    void Hide(engine::TrackEntry* entry);
    void HideHandler(engine::TrackEntry* entry);
    void Stop();
    void Destroy();

    engine::SkeletonGraphic* Cursor() const { return _cursor.Get(); }
    bool Shown() const;

    static constexpr float kFadeIn = 0.2f, kWaitBeforeMove = 0.8f, kMoveTime = 0.7f, kFadeOut = 0.3f;

private:
    engine::Ref<engine::SkeletonGraphic> _cursor;
    engine::Sequence _sequence;
    // Tween callbacks check it, so none reaches a hint that is gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace GameContents::DragPlaceKit
