/*
 * Links a toggle to the settings switch that a derived class picks by member pointer: Inject finds
 * the settings, Start shows the value and subscribes, and OnToggle writes changes back.
 */
#include "shell/debug/AppSettingsSwitchToggle.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Debug {

void AppSettingsSwitchToggle::Inject(engine::di::Container& container)
{
    _appSettings = container.TryResolve<AppSettings>();
}

void AppSettingsSwitchToggle::Start()
{
    if (!_toggle || !_appSettings) {
        engine::Log::Warning(std::string(_name) + ": no toggle or app settings");
        return;
    }
    // Sets the toggle before listening and without notifying, so showing the current value is not
    // taken for a change.
    _toggle->SetIsOnWithoutNotify((*_appSettings).*_setting);
    _toggle->OnValueChanged().AddListener(this, &AppSettingsSwitchToggle::OnToggle);
}

void AppSettingsSwitchToggle::OnDestroy()
{
    if (_toggle) _toggle->OnValueChanged().RemoveListener(this, &AppSettingsSwitchToggle::OnToggle);
}

void AppSettingsSwitchToggle::OnToggle(bool on)
{
    if (_appSettings) (*_appSettings).*_setting = on;
}

} // namespace Velmora::Debug
