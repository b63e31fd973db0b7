#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
class SceneObject;

// A viewport onto a larger content rectangle that the finger drags (or the wheel scrolls). A
// view that scrolls one way only (a row of tiles) hands drags and wheel turns the other way on
// to the view around it, so a list of rows scrolls wherever it is touched.
// After a release the content coasts with inertia and springs back inside its bounds
// (elastic), stops at them (clamped) or goes anywhere (unrestricted). The normalized position
// is 0 at the left or bottom end of the content and 1 at the right or top end.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ILayoutElement,
                   public ILayoutGroup {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    // How far one wheel notch moves the content by default, in content units.
    static constexpr float kWheelStep = 60;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // Fraction of the velocity left after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    // Content units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    void StopMovement() { _velocity = Vector2::Zero(); }
    // A list out of sight (a row of a menu scrolled off screen) that is still (not dragged,
    // scrolled, coasting or springing back) and whose content and view are as they were does
    // nothing a frame, whatever else came, went or changed in the world; in sight it looks again
    // at what may have changed. Moved, resized or moving, it does what it would in sight.
    bool OutOfSight() const { return _outOfSight; }
    void SetOutOfSight(bool value) { _outOfSight = value; }
    // The last LateUpdate did nothing because the list was out of sight, still and unchanged.
    bool Dormant() const { return _dormant; }

    // The view rectangle and the content's bounds in the view's space.
    RectTransform* ViewRect() const;
    engine::Rect ContentBounds() const;
    engine::Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return -1; }
    float PreferredWidth() const override { return -1; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return -1; }
    float PreferredHeight() const override { return -1; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override { UpdateBounds(); }
    void SetLayoutVertical() override { UpdateBounds(); }

    template <class V>
    void Fields(V& v)
    {
        v("_content", _content)("_viewport", _viewport)("_horizontal", _horizontal)("_vertical", _vertical)(
            "_movementType", _movementType)("_elasticity", _elasticity)("_inertia", _inertia)("_decelerationRate",
                                                                                             _decelerationRate)(
            "_scrollSensitivity", _scrollSensitivity);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content's anchored position (only along the enabled axes).
    virtual void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds() const;
    static void EnsureLayoutHasRebuilt();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdatePrevData();
    static float RubberDelta(float overStretching, float viewSize);
    // For a view that scrolls one way, the nearest drag (or scroll) handler above it when
    // `move` goes mostly the other way; else none.
    SceneObject* EnclosingHandlerAcross(Vector2 move, bool drag) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    // Content units per wheel notch.
    float _scrollSensitivity = kWheelStep;
    UIEvent<Vector2> _onValueChanged;

    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    mutable engine::Rect _contentBounds;
    mutable engine::Rect _viewBounds;
    Vector2 _prevPosition;
    engine::Rect _prevContentBounds;
    engine::Rect _prevViewBounds;
    // The content's place in the view: the view's and the content's rectangles and the local
    // places of the content and of what lies between it and the view. Everything the list works
    // out lies in the view's space, so a list moved together with its view (a row of a scrolled
    // menu) finds it as it was, and nothing of the world above is worked out for it. With the
    // content not close below the view, the geometry version of the whole world stands for it.
    struct Placement {
        static constexpr int Depth = 4;
        std::uint64_t geometry = 0;
        int used = 0; // the values filled in, the same for the same view and content
        float values[8 + 10 * Depth] = {};
        bool operator==(const Placement&) const;
    };
    Placement PlacementNow() const;
    // What LateUpdate read, as it was when it last ran: while a list rests and nothing in its
    // placement has moved or changed since, its bounds, its offset and what it tells are the same.
    struct RestKey {
        Placement placement;
        std::uint64_t structure = 0;
        MovementType movement = MovementType::Elastic;
        bool horizontal = false, vertical = false, inertia = false;
        bool operator==(const RestKey&) const = default;
    };
    RestKey KeyNow() const;
    RestKey _rest;
    bool _restKnown = false;
    // The last LateUpdate found the list at rest as before and did nothing.
    bool _rested = false;
    bool _outOfSight = false;
    bool _dormant = false;
};

} // namespace engine
