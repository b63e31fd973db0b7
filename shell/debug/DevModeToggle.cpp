/*
 * Shows the development mode of the app settings on a toggle and writes the user's changes back.
 */
#include "shell/debug/DevModeToggle.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Debug {

void DevModeToggle::Inject(engine::di::Container& container) { _appSettings = container.TryResolve<AppSettings>(); }

void DevModeToggle::Start()
{
    if (!_toggle || !_appSettings) {
        engine::Log::Warning("DevModeToggle: no toggle or app settings");
        return;
    }
    // Done before the listener is added, so the initial value does not come back through OnToggle.
    _toggle->SetIsOnWithoutNotify(_appSettings->_developmentMode);
    _toggle->OnValueChanged().AddListener(this, &DevModeToggle::OnToggle);
}

void DevModeToggle::OnDestroy()
{
    if (_toggle) _toggle->OnValueChanged().RemoveListener(this, &DevModeToggle::OnToggle);
}

void DevModeToggle::OnToggle(bool on)
{
    // Changes the settings only; the "DEV" preference is not written here.
    if (_appSettings) _appSettings->_developmentMode = on;
}

} // namespace Velmora::Debug
