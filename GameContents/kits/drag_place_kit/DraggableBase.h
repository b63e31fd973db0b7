#pragma once
#include "GameContents/kits/drag_place_kit/DriftExtension.h"
#include "GameContents/kits/drag_place_kit/GameSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace GameContents::DragPlaceKit {

// A card the child drags: picked up on a press (drawn on top, a little bigger, with the take
// sound), following the finger, and put down on release for its owner to judge. It moves back
// to where Init found it, or to a place it is given, and wobbles when dropped in a wrong place.
// Its waits end when it is destroyed, since they are its own routines.
//
// In its fixed-root form (a `_content` body bound) the root stays in its cell and only the body
// is dragged, scaled and moved: it goes back to the centre of its root, `MovePlace` takes a world
// point, and the item comes in with `Show` (the body growing, the group fading in).
class DraggableBase : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    engine::Event<DraggableBase*> OnStartTouch;
    engine::Event<DraggableBase*> OnEndTouch;

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // The fixed-root form's body and group; an item of the moving form binds neither.
    template <class V>
    void Fields(V& v)
    {
        v("_content", _content)("_canvasGroup", _canvasGroup);
    }

    void Init(const GameSettingsBase* settings);
    // Without settings: no sound of its own (its game plays the take). The fixed-root form's body
    // starts zero-sized and the item clear.
    void Init();
    // The colour-sorting form: the colour the item is sorted by, then the kit's Init.
    void Init(int colorType, const GameSettingsBase* settings);
    int ColorType() const { return _colorType; }
    void ColorType(int value) { _colorType = value; }
    bool IsInteractable() const { return _isInteractable; }
    // Does nothing once the item is locked.
    void IsInteractable(bool value);
    bool IsLocked() const { return _isLocked; }
    void IsLocked(bool value) { _isLocked = value; }
    bool IsDragged() const { return _isDragged; }
    engine::RectTransform* Rect() const;
    // What the child moves: the body in the fixed-root form, else the item itself.
    engine::Transform* Body() const;
    engine::RectTransform* Content() const { return _content.Get(); }
    bool HasFixedRoot() const { return bool(_content); }
    // Whether the item plays its own take and wrong sounds (it was given settings).
    bool PlaysOwnSounds() const { return _settings != nullptr; }
    engine::Vector3 StartPosition() const { return _startPosition; }
    // The wobble of an item without settings: `angle` degrees, absolute or from its turn.
    void SetWrongPlaceForm(float angle, DriftExtension::Turn turn)
    {
        _wrongPlaceAngle = angle;
        _wrongPlaceTurn = turn;
    }

    void Bounce();
    // Each of these is a routine of the item: start it on the item (and await its handle).
    engine::Routine ShowWrong(std::function<void()> callback = {});
    engine::Routine MoveBack();
    // To a local point in the moving form, to a world point in the fixed-root form.
    engine::Routine MovePlace(engine::Vector3 position);
    engine::Routine MoveLocalPlace(engine::Vector3 position);
    // The fixed-root form's entrance: the body grows to 1 with out-back easing and the group
    // fades in, AppearDuration each.
    void Show();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static constexpr float kMoveTime = 0.5f;
    static constexpr float AppearDuration = 0.5f;

protected:
    const GameSettingsBase* Settings() const { return _settings; }
    void PlayEffect(const engine::AudioClipPtr& clip) const;

private:
    // The pointer on the item's own plane, in world space.
    bool PointerWorld(const engine::PointerEventData& eventData, engine::Vector3& world) const;
    void KillSequence();
    engine::Routine MoveTo(engine::Vector3 position, bool world);

    engine::Vector3 _startPosition;
    engine::Sequence _sequence;
    bool _isDragged = false;
    engine::Vector3 _dragOffSet;
    bool _isInteractable = false;
    bool _isLocked = false;
    int _colorType = 0;
    const GameSettingsBase* _settings = nullptr;
    float _wrongPlaceAngle = 5.0f;
    DriftExtension::Turn _wrongPlaceTurn = DriftExtension::Turn::Absolute;
};

} // namespace GameContents::DragPlaceKit
