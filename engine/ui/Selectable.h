/*
 * Declares the state and event entry points that interactive controls such as Slider inherit.
 * Pointer, selection and move events arrive through the handler overrides, the protected flags
 * hold where pointer and selection stand, and the resulting SelectionState goes to
 * DoStateTransition, which subclasses can override. The visual and navigation settings are value
 * blocks read through const references, so changing one means copying the block, editing the copy
 * and passing it to the setter. A subclass that overrides an event hands it on to the version here
 * when the base behaviour is still wanted, as Slider does.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

class Graphic;
class Image;
class Sprite;

// Base of the controls (buttons, toggles, sliders, fields): interactable or not (together with
// the canvas groups above), a visual state (normal, highlighted, pressed, selected, disabled)
// shown by a colour tint, a sprite swap or a scale of the target graphic, and keyboard
// navigation to neighbouring controls.
class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        engine::Color normalColor{1, 1, 1, 1};
        engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        // Same grey as the pressed tint; the lower alpha is what sets a disabled control apart.
        engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };
    // Scale transition: factors of the resting scale per state.
    struct ScaleBlock {
        // With these defaults pressing alone changes the size: a control resting at scale 2 goes
        // to 1.9 (2 times 0.95).
        float normal = 1, highlighted = 1, pressed = 0.95f, selected = 1, disabled = 1;
        float duration = 0.1f;
    };
    struct Navigation {
        enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
        Mode mode = Mode::Automatic;
        bool wrapAround = false;
        Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
    };

    // The control's own switch alone. A canvas group above can still block input, so behaviour
    // should test IsInteractable(), as Slider does before a drag or a move.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own switch and every canvas group above allow interaction.
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState state);
    const ScaleBlock& Scales() const { return _scales; }
    void SetScales(const ScaleBlock& scales);
    // Gives a plain pointer without ownership; callers must be ready for null.
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Image* GetImage() const;
    const Navigation& GetNavigation() const { return _navigation; }
    // Just stores a copy; no transition or redraw is started here.
    void SetNavigation(const Navigation& navigation) { _navigation = navigation; }

    // Makes this the event system's selected object.
    virtual void Select();
    Selectable* FindSelectable(Vector3 direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;
    // Every enabled selectable of the engine.
    static std::vector<Selectable*> AllSelectables();

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

    template <class V>
    void Fields(V& v)
    {
        // Colours, sprites, scales and navigation are not visited here. A subclass calls this
        // first and then adds its own fields, as Slider::Fields does.
        v("_interactable", _interactable)("_transition", _transition)("_targetGraphic", _targetGraphic);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();

    // These three are independent and can hold together, for example for a selected control with
    // the pointer inside and down, whereas SelectionState names a single result.
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;

private:
    void ApplyScale(float factor, bool instant);
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    ScaleBlock _scales;
    Ref<Graphic> _targetGraphic;
    Navigation _navigation;
    // Vector3::One() is also a possible real scale, so the value of _restScale alone cannot tell
    // whether a resting scale has been taken.
    bool _hasRestScale = false;
    Vector3 _restScale = Vector3::One();
    // Kept apart from _interactable so that a blocking group does not overwrite the control's own
    // setting; starts out allowing.
    bool _groupsAllow = true;
};

} // namespace engine
