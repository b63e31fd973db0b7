/*
 * Keeps the interaction state of a control and shows it on its target graphic. Pointer, selection
 * and canvas group events change a few flags; the flags are then reduced to one state, and the
 * chosen transition turns that state into a tint, a sprite or a scale. Enabled controls are listed
 * in the UI runtime, and directional navigation searches that list for the best neighbour.
 * Enabling applies the state at once, while later changes may fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void Selectable::Awake()
{
    // A graphic that is already assigned is kept; otherwise one on the same object is used.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value)
{
    if (value == _interactable) return;
    _interactable = value;
    if (!_interactable) {
        EventSystem* es = Engine::HasCurrent() ? EventSystem::Current() : nullptr;
        // A control that can no longer be used gives up the selection, unless a selection change
        // is already under way.
        if (es && es->CurrentSelectedSceneObject() == GetSceneObject() && !es->AlreadySelecting())
            es->SetSelectedSceneObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const
{
    // The control's own flag is not enough: the canvas groups must allow interaction too.
    return _interactable && (!GetSceneObject() || CanvasGroup::GroupsAllowInteraction(GetTransform()));
}

void Selectable::SetTransition(Transition transition)
{
    _transition = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(SpriteState state)
{
    _spriteState = std::move(state);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetScales(const ScaleBlock& scales)
{
    _scales = scales;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _targetGraphic = graphic;
    EvaluateAndTransitionToSelectionState();
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

// The order of the tests is the priority: disabled, pressed, selected, highlighted, normal. A
// selected control with the pointer over it is therefore Selected, and IsHighlighted returns false
// for it.
Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActive() && CurrentSelectionState() == SelectionState::Pressed; }
bool Selectable::IsHighlighted() const { return IsActive() && CurrentSelectionState() == SelectionState::Highlighted; }

void Selectable::EvaluateAndTransitionToSelectionState()
{
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

// Resets the look directly instead of going through DoStateTransition, which does nothing once the
// object is inactive in the hierarchy, as it may be when OnDisable calls this.
void Selectable::InstantClearState()
{
    _isPointerInside = _isPointerDown = _hasSelection = false;
    switch (_transition) {
    case Transition::ColorTint:
        if (auto* g = _targetGraphic.Get()) g->CrossFadeColor(engine::Color::White(), 0, true, true);
        break;
    case Transition::SpriteSwap:
        if (auto* img = GetImage()) img->SetOverrideSprite(nullptr);
        break;
    case Transition::Scale:
        ApplyScale(1, true);
        break;
    default:
        break;
    }
}

void Selectable::ApplyScale(float factor, bool instant)
{
    Transform* t = _targetGraphic ? _targetGraphic->GetTransform() : GetTransform();
    if (!t) return;
    // The rest scale is taken once, before the first change, so factors do not pile up: with a
    // rest scale of 2, a pressed factor of 0.9 gives 1.8, and a normal factor of 1 leads back to
    // 2.
    if (!_hasRestScale) {
        _restScale = t->LocalScale();
        _hasRestScale = true;
    }
    Vector3 goal = _restScale * factor;
    float duration = _scales.duration;
    if (instant || duration <= 0) {
        // A running animation would otherwise overwrite the scale set here on its next step.
        UiRuntime::Get().StopAnimation(this, "scale");
        t->SetLocalScale(goal);
        return;
    }
    // The animation outlives this call, so it holds a Ref and ends if the transform is gone.
    Ref<Transform> target(t);
    // Starting from the present scale avoids a jump when a new state interrupts an animation
    // halfway.
    Vector3 start = t->LocalScale();
    float elapsed = 0;
    UiRuntime::Get().Animate(this, "scale", [target, start, goal, duration, elapsed](float unscaled, float) mutable {
        if (!target) return false;
        elapsed += unscaled;
        // With a duration of 0.2 and 0.05 elapsed, k is 0.25, so a change from 1 to 0.9 stands at
        // 0.975. The duration is above zero here, because the test above handles the rest.
        float k = Maths::Clamp01(elapsed / duration);
        target->SetLocalScale(Vector3::LerpUnclamped(start, goal, k));
        return k < 1;
    });
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (!GetSceneObject() || !GetSceneObject()->ActiveInHierarchy()) return;
    engine::Color tint;
    std::shared_ptr<Sprite> sprite;
    float scale = 1;
    switch (state) {
    // Normal leaves the sprite empty, which clears the override and brings back the image's own
    // sprite.
    case SelectionState::Normal: tint = _colors.normalColor; scale = _scales.normal; break;
    case SelectionState::Highlighted: tint = _colors.highlightedColor; sprite = _spriteState.highlightedSprite; scale = _scales.highlighted; break;
    case SelectionState::Pressed: tint = _colors.pressedColor; sprite = _spriteState.pressedSprite; scale = _scales.pressed; break;
    case SelectionState::Selected: tint = _colors.selectedColor; sprite = _spriteState.selectedSprite; scale = _scales.selected; break;
    case SelectionState::Disabled: tint = _colors.disabledColor; sprite = _spriteState.disabledSprite; scale = _scales.disabled; break;
    }
    switch (_transition) {
    case Transition::ColorTint:
        if (auto* g = _targetGraphic.Get())
            g->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration, true, true);
        break;
    case Transition::SpriteSwap:
        if (auto* img = GetImage()) img->SetOverrideSprite(sprite);
        break;
    case Transition::Scale:
        ApplyScale(scale, instant);
        break;
    case Transition::Animation: // played by an animator, which the control does not own
    case Transition::None:
        break;
    }
}

void Selectable::Select()
{
    EventSystem* es = EventSystem::Current();
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedSceneObject(GetSceneObject());
}

std::vector<Selectable*> Selectable::AllSelectables()
{
    std::vector<Selectable*> out;
    for (auto& s : UiRuntime::Get().selectables)
        if (s) out.push_back(s.Get());
    return out;
}

Selectable* Selectable::FindSelectable(Vector3 dir) const
{
    dir = dir.Normalized();
    RectTransform* rt = GetRectTransform();
    if (!rt) return nullptr;
    auto centre = [](RectTransform* r) {
        // Opposite corners are averaged, which gives the middle of the rectangle wherever its
        // pivot lies.
        auto c = r->WorldCorners();
        return (c[0] + c[2]) * 0.5f;
    };
    Vector3 pos = centre(rt);
    float best = -FLT_MAX;
    Selectable* bestPick = nullptr;
    for (Selectable* s : AllSelectables()) {
        // Mode None takes a control out of this search as a destination as well.
        if (s == this || !s->IsInteractable() || !s->IsActive() || s->_navigation.mode == Navigation::Mode::None) continue;
        RectTransform* other = s->GetRectTransform();
        if (!other) continue;
        Vector3 v = centre(other) - pos;
        float dot = Vector3::Dot(dir, v);
        // Drops what lies behind or exactly sideways. It also drops a control with the same
        // centre, for which the score would divide zero by zero.
        if (dot <= 0) continue;
        // Prefer nearby objects straight in the direction.
        float score = dot / v.SqrMagnitude();
        // The score falls with distance and with angle. Looking right, a control at (100, 0)
        // scores 0.01 and one at (100, 100) scores 0.005, while one at (50, 50) also reaches 0.01.
        // On a tie the earlier entry in the list stays.
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

Selectable* Selectable::FindSelectableOnLeft() const
{
    // Explicit links are final: an empty one returns null and does not fall back to the search.
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnLeft.Get();
    if (_navigation.mode == Navigation::Mode::Horizontal || _navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(Vector3::Left());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const
{
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnRight.Get();
    if (_navigation.mode == Navigation::Mode::Horizontal || _navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(Vector3::Right());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const
{
    // Up and down answer to the Vertical and Automatic modes; with Horizontal they return null.
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnUp.Get();
    if (_navigation.mode == Navigation::Mode::Vertical || _navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(Vector3::Up());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const
{
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnDown.Get();
    if (_navigation.mode == Navigation::Mode::Vertical || _navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable(Vector3::Down());
    return nullptr;
}

void Selectable::OnMove(AxisEventData& eventData)
{
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
    }
    // An explicit link can name an inactive control, which the search would have left out. Without
    // a usable neighbour the event stays unused and the selection does not move.
    if (next && next->IsActive()) {
        eventData.SetSelectedObject(next->GetSceneObject());
        eventData.Use();
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    EventSystem* es = eventData.GetEventSystem();
    if (IsInteractable() && _navigation.mode != Navigation::Mode::None && es) es->SetSelectedSceneObject(GetSceneObject(), &eventData);
    // Set even while the control is disabled, since the state test puts Disabled first. If it
    // becomes interactable while still held, it shows as Pressed.
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&)
{
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCanvasGroupChanged()
{
    bool allow = CanvasGroup::GroupsAllowInteraction(GetTransform());
    // The remembered answer serves to detect a change, so a group change that makes no difference
    // here does not restart a transition.
    if (allow != _groupsAllow) {
        _groupsAllow = allow;
        EvaluateAndTransitionToSelectionState();
    }
}

// A new parent can bring the control under different canvas groups.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::OnEnable()
{
    UiRuntime::Get().selectables.push_back(this);
    EventSystem* es = EventSystem::Current();
    // Disabling cleared this flag, so it is read back from the event system in case this object is
    // the selected one.
    _hasSelection = es && es->CurrentSelectedSceneObject() == GetSceneObject();
    _groupsAllow = CanvasGroup::GroupsAllowInteraction(GetTransform());
    // Applied instantly so that a control does not appear in an old look and then fade. The flags
    // above must be set first, as the state depends on the selection.
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable()
{
    // Also removes entries whose control no longer exists.
    std::erase_if(UiRuntime::Get().selectables, [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    InstantClearState();
}

} // namespace engine
