#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class RectTransform;
class ScrollRect;

// A pager on a scroll view: the content's active children are panels, and after every drag
// the content glides until one panel sits in the middle of the viewport. A quick swipe moves
// one panel on; a slow drag settles on the nearest panel. Pages can also be changed by code.
class ScrollSnap : public UIBehaviour, public IBeginDragHandler, public IEndDragHandler, public IDragHandler {
public:
    // Fixed: the content moves along one axis; free: along both.
    enum class MovementType { Fixed, Free };
    enum class MovementAxis { Horizontal, Vertical };

    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // The axis the scroll view moves along (horizontal unless only vertical is on).
    MovementAxis GetMovementAxis() const { return Axis() == 0 ? MovementAxis::Horizontal : MovementAxis::Vertical; }
    // Switches the scroll view to that one axis.
    void SetMovementAxis(MovementAxis axis);

    // The scroll view on this object.
    ScrollRect* GetScrollRect() const;

    int NumberOfPanels() const { return int(Panels().size()); }
    std::vector<RectTransform*> Panels() const;
    RectTransform* PanelAt(int index) const;
    // The panel the pager rests on (or last rested on).
    int CurrentPanel() const { return _currentPanel; }
    // The panel it is moving to (the current one when at rest).
    int TargetPanel() const { return _targetPanel; }
    int StartingPanel() const { return _startingPanel; }
    void SetStartingPanel(int index) { _startingPanel = index; }
    // The panel nearest the middle of the viewport now.
    int NearestPanel() const;
    bool IsSnapping() const { return _snapping; }

    void GoToPanel(int index);
    void GoToNextPanel() { GoToPanel(_targetPanel + 1); }
    void GoToPreviousPanel() { GoToPanel(_targetPanel - 1); }
    // Jumps without gliding.
    void SetPanelImmediate(int index);
    // Lays the panels out (one viewport apart when automatic layout is on) and rests on the
    // starting panel; call again after adding or removing panels.
    void Setup();

    // How fast the content glides: the remaining distance shrinks by this rate per second.
    float SnapSpeed() const { return _snapSpeed; }
    void SetSnapSpeed(float speed) { _snapSpeed = speed > 0 ? speed : 0.01f; }
    bool UseSwipeGestures() const { return _useSwipeGestures; }
    void SetUseSwipeGestures(bool value) { _useSwipeGestures = value; }
    // Release speed (content units per second) above which a drag counts as a swipe.
    float SwipeVelocityThreshold() const { return _swipeThreshold; }
    void SetSwipeVelocityThreshold(float value) { _swipeThreshold = value; }
    bool AutomaticLayout() const { return _automaticLayout; }
    void SetAutomaticLayout(bool value) { _automaticLayout = value; }
    float PanelSpacing() const { return _spacing; }
    void SetPanelSpacing(float spacing) { _spacing = spacing; }

    // A target was chosen (the page about to be shown).
    EventAccessor<int> OnPanelSelecting() { return EventAccessor<int>(_onPanelSelecting); }
    // The pager came to rest on a panel.
    EventAccessor<int> OnPanelSelected() { return EventAccessor<int>(_onPanelSelected); }
    // The current panel changed (from, to).
    EventAccessor<int, int> OnPanelChanged() { return EventAccessor<int, int>(_onPanelChanged); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        v("_movementType", _movementType)("_startingPanel", _startingPanel)("_snapSpeed", _snapSpeed)("_useSwipeGestures", _useSwipeGestures)(
            "_swipeThreshold", _swipeThreshold)("_automaticLayout", _automaticLayout)("_spacing", _spacing);
    }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int Axis() const;
    // The content position (along the axis) that centres panel `index`.
    float ContentPositionFor(int index) const;
    float ContentPosition() const;
    void Settle();

    MovementType _movementType = MovementType::Fixed;
    int _startingPanel = 0;
    int _currentPanel = 0;
    int _targetPanel = 0;
    float _snapSpeed = 10;
    bool _useSwipeGestures = true;
    float _swipeThreshold = 200;
    bool _automaticLayout = true;
    float _spacing = 0;
    bool _snapping = false;
    bool _dragging = false;
    bool _setUp = false;
    Event<int> _onPanelSelecting;
    Event<int> _onPanelSelected;
    Event<int, int> _onPanelChanged;
};

} // namespace engine
