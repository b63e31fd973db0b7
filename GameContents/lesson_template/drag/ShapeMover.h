#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace GameContents::LessonTemplate {

// Moves a held piece after the pointer: it catches up onto the finger and then sticks to it,
// or, with `UseOffset`, keeps the spot where it was grabbed.
class ShapeMover : public engine::Behaviour {
public:
    bool UseOffset = false;

    template <class V>
    void Fields(V& v)
    {
        v("UseOffset", UseOffset);
    }

    void SetAllowMovement(bool isTrue);
    void MoveObject();
    void ReachHand();
    bool MovementAllowed() const { return _movementAllowed; }
    bool ReachedHand() const { return _reachedHand; }

    // The primary pointer in world coordinates (by the main camera).
    static engine::Vector2 PointerWorld();

protected:
    void Update() override;

private:
    bool _movementAllowed = false;
    bool _reachedHand = false;
    engine::Vector2 _offset;
};

} // namespace GameContents::LessonTemplate
