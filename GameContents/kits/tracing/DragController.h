#pragma once
#include "GameContents/kits/tap_kit/InputController.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

namespace GameContents::Tracing {

class ArrowLine;
class DropMark;

// The drop mark's touch reader: a press within 50 pixels of the mark grabs it, the mark follows
// the finger keeping its offset, a lift drops it. A press on a step without a guide (no length)
// drops at once, so a tap finishes such a step.
class DragController : public TapKit::InputController {
public:
    static constexpr float kGrab = 50.0f;

    engine::Event<> OnDrop;
    engine::Event<> OnMove;
    // OnTap (inherited, with the press position) is raised when the mark is grabbed.

    DragController(DropMark* dropMark, ArrowLine* arrow) : _dropMark(dropMark), _arrow(arrow) {}

    void CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int pointer) override;
    void Move(engine::Vector3 position);
    bool IsMoving() const { return _isMoving; }
    void Stop() { _isMoving = false; }
    void Destroy()
    {
        _dropMark = nullptr;
        _arrow = nullptr;
    }

private:
    DropMark* _dropMark;
    ArrowLine* _arrow;
    engine::Vector2 _delta{};
    bool _isMoving = false;
};

} // namespace GameContents::Tracing
