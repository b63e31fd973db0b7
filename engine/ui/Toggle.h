#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control: a click flips it (within a group, turns it on and the others off); its
// checkmark graphic shows while on, faded or at once.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("_isOn", _isOn)("_graphic", _graphic)("_toggleTransition", _toggleTransition)("_group", _group)("_onValueChanged", _onValueChanged);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    bool _isOn = false;
    UIEvent<bool> _onValueChanged;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
};

} // namespace engine
