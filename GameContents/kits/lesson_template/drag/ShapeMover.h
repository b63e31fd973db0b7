#pragma once
#include "engine/ui/PointerEventData.h"

#include <optional>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace GameContents::LessonTemplate {

// Moves a held piece after the pointer: it catches up onto the finger and then sticks to it,
// or, with `UseOffset`, keeps the spot where it was grabbed. Copies may keep it inside the
// clampers that are set and put the centre of its rectangle, not its pivot, under the finger.
class ShapeMover : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ClamperLeft, ClamperRight, ClamperTop, ClamperBottom;
    bool UseOffset = false;
    bool _centralize = false;
    // The grab-offset form: the offset is taken in the frame the touch goes down and the piece
    // keeps it from then on; SetAllowMovement takes none and UseOffset is not read.
    bool _grabOffsetOnTouchDown = false;
    // The press-pointer form: the piece follows the pointer that pressed it (its event data,
    // kept from the press to the release) instead of the first mouse button.
    bool _followsPressPointer = false;
    // The washing tools' form: the catch-up puts the tool on depth 0, as following does.
    bool _reachesOnPlane = false;

    template <class V>
    void Fields(V& v)
    {
        v("ClamperLeft", ClamperLeft)("ClamperRight", ClamperRight)("ClamperTop", ClamperTop)(
            "ClamperBottom", ClamperBottom)("UseOffset", UseOffset)("_centralize", _centralize)(
            "_grabOffsetOnTouchDown", _grabOffsetOnTouchDown)("_followsPressPointer", _followsPressPointer);
    }

    void SetAllowMovement(bool isTrue);
    void MoveObject();
    void ReachHand();
    // `pos` moved so that the rectangle's centre, not its pivot, lies there.
    engine::Vector2 Centralize(engine::Vector2 pos) const;
    void ClampPosition();
    bool MovementAllowed() const { return _movementAllowed; }
    bool ReachedHand() const { return _reachedHand; }

    // The primary pointer in world coordinates (by the main camera).
    static engine::Vector2 PointerWorld();
    // The pointer this piece follows: the pressing one in the press-pointer form, else the primary.
    engine::Vector2 FollowedPointerWorld() const;
    bool IsHold() const { return _isHold; }

    // The piece's press and release (its interactor passes them on).
    void PointerPressed(const engine::PointerEventData& eventData);
    void PointerReleased();

protected:
    void Update() override;

private:
    bool _movementAllowed = false;
    bool _reachedHand = false;
    engine::Vector2 _offset;
    bool _isHold = false;
    std::optional<engine::PointerEventData> _currentEventData; // the press; its position follows the pointer
};

} // namespace GameContents::LessonTemplate
