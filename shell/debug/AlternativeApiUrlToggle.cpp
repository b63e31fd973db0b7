/*
 * Ties a toggle to the _alternativeApiUrl flag of the app settings: Start copies the flag into the
 * toggle, and later changes are written back.
 */
#include "shell/debug/AlternativeApiUrlToggle.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Debug {

void AlternativeApiUrlToggle::Inject(engine::di::Container& container) { _appSettings = container.TryResolve<AppSettings>(); }

void AlternativeApiUrlToggle::Start()
{
    if (!_toggle || !_appSettings) {
        engine::Log::Warning("AlternativeApiUrlToggle: no toggle or app settings");
        return;
    }
    // Set silently and before the listener is added, so displaying the stored value does not count
    // as a change.
    _toggle->SetIsOnWithoutNotify(_appSettings->_alternativeApiUrl);
    _toggle->OnValueChanged().AddListener(this, &AlternativeApiUrlToggle::OnToggle);
}

void AlternativeApiUrlToggle::OnDestroy()
{
    if (_toggle) _toggle->OnValueChanged().RemoveListener(this, &AlternativeApiUrlToggle::OnToggle);
}

void AlternativeApiUrlToggle::OnToggle(bool on)
{
    if (_appSettings) _appSettings->_alternativeApiUrl = on;
}

} // namespace Velmora::Debug
