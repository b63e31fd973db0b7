#pragma once
#include "GameContents/kits/tap_kit/InputController.h"

#include "engine/core/Vector.h"

namespace GameContents::OblasterCompany_tracing_0457a44a {

class Item;

// The arrow game's touch reader: a press over the interface is a tap and starts dragging the
// current item, which keeps its offset from the finger; every move places it and tells OnMove.
class InputController : public TapKit::InputController {
public:
    engine::Event<> OnMove;

    InputController();

    void CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int pointer) override;
    void Move(engine::Vector3 position);

    bool IsMoving() const { return _isMoving; }
    void StopMoving() { _isMoving = false; }
    Item* CurrentItem() const { return _currentItem; }
    void SetCurrentItem(Item* item) { _currentItem = item; }
    engine::Vector2 Delta() const { return _delta; }

private:
    engine::Vector2 _delta{};
    bool _isMoving = false;
    Item* _currentItem = nullptr;
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
