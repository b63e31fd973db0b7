/*
 * Keeps a UI toggle and the maintenance switch in step in both directions. Start relies on Inject
 * having run: it hides the object or wires both events, and OnDestroy takes the same listeners
 * off.
 */
#include "shell/debug/MaintenanceModeToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Debug {

void MaintenanceModeToggle::Inject(engine::di::Container& container)
{
    _config = container.TryResolve<Debugging::ApiMaintenanceModeBase_Config>();
}

void MaintenanceModeToggle::Start()
{
    if (!_config) {
        GetSceneObject()->SetActive(false);
        return;
    }
    _config->OnForceMaintananceModeOnChanged().Add(this, &MaintenanceModeToggle::OnSwitchChanged);
    _subscribed = true;
    if (!_toggle) return;
    // Takes over the current value silently, since reading the switch must not count as a toggle
    // by the user.
    _toggle->SetIsOnWithoutNotify(_config->ForceMaintananceModeOn());
    _toggle->OnValueChanged().AddListener(this, &MaintenanceModeToggle::OnToggle);
}

void MaintenanceModeToggle::OnDestroy()
{
    // _subscribed turns true only in Start, so an object destroyed before that has nothing to
    // remove here.
    if (_subscribed && _config) _config->OnForceMaintananceModeOnChanged().Remove(this, &MaintenanceModeToggle::OnSwitchChanged);
    _subscribed = false;
    if (_toggle) _toggle->OnValueChanged().RemoveListener(this, &MaintenanceModeToggle::OnToggle);
}

void MaintenanceModeToggle::OnSwitchChanged(bool on)
{
    if (_toggle) _toggle->SetIsOn(on);
}

void MaintenanceModeToggle::OnToggle(bool on)
{
    if (_config) _config->SetForceMaintananceModeOn(on);
}

} // namespace Velmora::Debug
