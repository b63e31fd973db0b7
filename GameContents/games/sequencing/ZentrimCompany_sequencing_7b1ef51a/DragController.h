#pragma once
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/CardGameForm.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Camera;
}

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {

class GameController;

// A story card in the child's hand: pressed it pulses and follows the first finger; brought
// right onto the round's slot it is taken at once, dropped near enough it is placed, else it
// goes home (shaking first when it is the wrong card dropped among the slots). Registered as
// "DragController" and "DragController2"; the controller adds the one of its form.
class DragController : public engine::Behaviour, public engine::IMouseHandler {
public:
    bool isDrag = false;
    engine::Vector3 mouseDragStartPosition;
    engine::Vector3 spriteDragStartPosition;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<GameController> gameController;
    engine::Vector2 previousPos;
    engine::Vector2 initialScale{1, 1};
    bool isTouch = false;

    CardGameForm Form() const { return _form; }
    void SetForm(CardGameForm form) { _form = form; }

    void OnMouseDown() override;
    void OnMouseUp() override;

    void OnTap(engine::SceneObject* target, float scale, float rotation);
    void MoveBack();
    void ShakeIt();
    float GetAnimationTime(engine::Vector2 p1, engine::Vector2 p2) const;

    void HandleTouchBegan(const engine::Touch& touch);
    void HandleTouchMoved(const engine::Touch& touch);
    void HandleTouchEnded(const engine::Touch& touch);

protected:
    void Start() override;
    void Update() override;

private:
    bool IsRightCard() const;
    float DistanceToSlot() const;
    engine::Vector3 TouchWorldPoint(const engine::Touch& touch) const;
    // Taken by the slot: moved onto it, and the round closed on arrival.
    void Place(bool whileMoving);
    void Placed(bool whileMoving);
    void SetSortingOrder(int order);
    void SlideHome();

    CardGameForm _form = CardGameForm::Ghost;
};

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
