#pragma once
#include "GameContents/kits/puzzle_kit/AudioAssets.h"
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/puzzle_kit/IntEventDispatcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::PuzzleKit {

class GameController;
class Slot;

// How a piece is carried and placed.
enum class CarryForm {
    Drag,  // the board puzzle: dragged by the event system, told to the controller 1 s after landing
    Finger // the silhouette puzzle: held from press to release, following the first touch frame by
           // frame; placed at once; a release off its slot always slides it home
};

// A piece in the panel: pressed it pulses and speaks, dragged it follows the finger. Released
// over its own slot it settles there and tells the controller a second later; over another
// piece's slot it shakes and goes home; anywhere else it slides home.
class ItemDrag : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr float PULSE_UP = 0.2f;
    static constexpr float PULSE_DURATION = 0.05f;
    static constexpr float DRAG_SCALE_DURATION = 0.3f;
    static constexpr float PLACED_DELAY = 1.0f;
    static constexpr float SHAKE_ANGLE = 20.0f;
    static constexpr float RETURN_DURATION = 0.7f;

    ObjectSound objectSound;
    int id = 0;
    engine::Ref<GameController> gameController;
    engine::Ref<AudioPlayer> audioPlayer;
    engine::Ref<engine::Transform> _transformParent;
    int index = 0;
    bool interactable = true;
    bool _isReturningToOriginalPos = false;
    bool _isDraggable = false;
    engine::Vector3 _scale{1, 1, 1};
    bool tab = false;
    bool isDrag = false;
    IntEventDispatcher EventItem;
    IntEventDispatcher EventBlockedItem;
    bool IsHold = false;
    engine::Tween _returnToOriginalPosTween;
    CarryForm form = CarryForm::Drag;
    // The finger form's states: placed (never cleared), on its way after a release, held.
    bool inSlot = false;
    bool isMoving = false;
    bool isStartHold = false;

    template <class V>
    void Fields(V& v)
    {
        v("objectSound", objectSound)("id", id)("interactable", interactable)("_isReturningToOriginalPos",
                                                                               _isReturningToOriginalPos)(
            "_isDraggable", _isDraggable)("_scale", _scale);
    }

    int Id() const { return id; }
    bool IsDrag() const { return isDrag; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void Init(GameController* controller, AudioPlayer* player);
    void InitIndex(int value) { index = value; }
    void SetParent(engine::Transform* place);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    struct SlotRelation {
        Slot* slot = nullptr;
        bool isSlotCorrect = false;
        bool thisObjectIsTouched = false;
    };
    // The nearest slot under the pointer, whether it is this piece's, and whether the pointer
    // is still over the piece itself.
    SlotRelation CheckSlotRelation(const engine::PointerEventData& eventData) const;
    void SetOnSlot(Slot* slot);
    void ShowAsIncorrectMove();
    void MoveToOriginalPosition();
    // Starts WaitDragCotsk, a 0.1 s wait with no other effect.
    void WaitDrag() { StartRoutine(WaitDragCotsk()); }
    engine::Routine WaitDragCotsk();
    bool Finger() const { return form == CarryForm::Finger; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine PlacedStep();
    void Play(const engine::AudioClipPtr& clip);
    bool _activated = false;
};

} // namespace GameContents::PuzzleKit
