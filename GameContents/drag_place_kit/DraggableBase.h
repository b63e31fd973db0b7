#pragma once
#include "GameContents/drag_place_kit/GameSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace GameContents::DragPlaceKit {

// A card the child drags: picked up on a press (drawn on top, a little bigger, with the take
// sound), following the finger, and put down on release for its owner to judge. It moves back
// to where Init found it, or to a place it is given, and wobbles when dropped in a wrong place.
// Its waits end when it is destroyed, since they are its own routines.
class DraggableBase : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    engine::Event<DraggableBase*> OnStartTouch;
    engine::Event<DraggableBase*> OnEndTouch;

    template <class V>
    void Fields(V&)
    {
    }

    void Init(const GameSettingsBase* settings);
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
    engine::Vector3 StartPosition() const { return _startPosition; }

    void Bounce();
    // Each of these is a routine of the item: start it on the item (and await its handle).
    engine::Routine ShowWrong(std::function<void()> callback = {});
    engine::Routine MoveBack();
    engine::Routine MovePlace(engine::Vector3 position);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static constexpr float kMoveTime = 0.5f;

protected:
    const GameSettingsBase* Settings() const { return _settings; }
    void PlayEffect(const engine::AudioClipPtr& clip) const;

private:
    // The pointer on the item's own plane, in world space.
    bool PointerWorld(const engine::PointerEventData& eventData, engine::Vector3& world) const;
    void KillSequence();

    engine::Vector3 _startPosition;
    engine::Sequence _sequence;
    bool _isDragged = false;
    engine::Vector3 _dragOffSet;
    bool _isInteractable = false;
    bool _isLocked = false;
    int _colorType = 0;
    const GameSettingsBase* _settings = nullptr;
};

} // namespace GameContents::DragPlaceKit
