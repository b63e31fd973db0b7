#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"


namespace engine {

void Toggle::SetGroup(ToggleGroup* group)
{
    if (_group) _group->UnregisterToggle(this);
    _group = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback)
{
    if (_isOn == value) return;
    _isOn = value;
    if (_group && _group->IsActive() && IsActive()) {
        if (_isOn || (!_group->AnyTogglesOn() && !_group->AllowSwitchOff())) {
            _isOn = true;
            _group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(_toggleTransition == ToggleTransition::None);
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle()
{
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* g = _graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::Start() { PlayEffect(true); }

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (_group) {
        _group->RegisterToggle(this);
        if (_isOn) _group->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (_group) _group->UnregisterToggle(this);
    Selectable::OnDisable();
}

} // namespace engine
