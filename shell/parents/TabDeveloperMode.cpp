/*
 * Connects two switches to stored preferences. Awake loads the saved values into the toggles and
 * subscribes to them, and OnDestroy unsubscribes. A flip is logged, written to the preferences and
 * then applied by running the settings' initialisation again.
 */
#include "shell/parents/TabDeveloperMode.h"

#include "shell/games/IGameLoader.h"
#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/settings/AppSettings.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Parents {

void TabDeveloperMode::Inject(engine::di::Container& container)
{
    _appSettings = container.TryResolve<AppSettings>();
    _loadConfigGameDatabase = container.TryResolve<IGameLoader>();
}

void TabDeveloperMode::Awake()
{
    if (auto* toggle = _developerModeToggle.Get()) {
        // Set silently and before the listener is added, so showing a saved value neither writes
        // it back nor runs InitSettings. Only 1 counts as on: a stored 0 or 2 shows as off.
        toggle->SetIsOnWithoutNotify(engine::Preferences::GetInt(DevKey) == 1);
        toggle->OnValueChanged().AddListener(this, &TabDeveloperMode::OnDeveloperModeChanged);
    }
    if (auto* toggle = _fakeGameToggle.Get()) {
        toggle->SetIsOnWithoutNotify(engine::Preferences::GetInt(FakeGameKey) == 1);
        toggle->OnValueChanged().AddListener(this, &TabDeveloperMode::OnFakeGameChanged);
    }
}

void TabDeveloperMode::OnDestroy()
{
    if (auto* toggle = _developerModeToggle.Get()) toggle->OnValueChanged().RemoveListener(this, &TabDeveloperMode::OnDeveloperModeChanged);
    if (auto* toggle = _fakeGameToggle.Get()) toggle->OnValueChanged().RemoveListener(this, &TabDeveloperMode::OnFakeGameChanged);
}

void TabDeveloperMode::OnDeveloperModeChanged(bool value)
{
    engine::Log::Info(value ? "True" : "False");
    // Stored before the calls below, so whatever they read from the preferences is already the new
    // value.
    engine::Preferences::SetInt(DevKey, value ? 1 : 0);
    if (_appSettings) _appSettings->InitSettings();
    // The cast gives null for a null pointer and for any other kind of loader; in both cases the
    // step is skipped.
    if (auto* loader = dynamic_cast<LoadConfigGameDatabase*>(_loadConfigGameDatabase.get())) loader->Initialize();
}

void TabDeveloperMode::OnFakeGameChanged(bool value)
{
    engine::Log::Info(value ? "True" : "False");
    engine::Preferences::SetInt(FakeGameKey, value ? 1 : 0);
    if (_appSettings) _appSettings->InitSettings();
}

} // namespace Velmora::Parents
