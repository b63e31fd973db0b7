/*
 * Counts maintenance as on while the request set has entries, and ties the panel and the pause of
 * the game clock to it. Inject has to run before the first request, or orientation and clock are
 * left alone.
 */
#include "shell/services/MaintenanceMode.h"

#include "shell/services/IScreenOrientation.h"
#include "shell/services/TimeScaleController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/di/Container.h"

namespace Velmora {

// Only stores the loader; the panel is not loaded until a request needs it.
MaintenanceMode::MaintenanceMode() : _blueprint([] { return MaintenancePanel::InstantiateBlueprint(s_panelResourcesPath); })
{
}

void MaintenanceMode::Inject(engine::di::Container& container)
{
    _diContainer = &container;
    // Either service may be missing, so each use checks for null.
    _timeScaleController = container.TryResolve<Internet::ITimeScaleController>();
    _screenOrientation = container.TryResolve<IScreenOrientation>();
}

void MaintenanceMode::AddEnableRequest(const SwitchTag& tag)
{
    // Tested before the tag is added, so a second caller's request does not load the panel again.
    if (_requests.Empty()) LoadAndShowPanel();
    _requests.Add(tag);
}

void MaintenanceMode::LoadAndShowPanel()
{
    engine::Log::Info("LoadAndShowPanel Maintenance");
    if (_panel) return;
    if (_screenOrientation) _screenOrientation->SetLandscapeOrientation();
    engine::AudioListener::SetPause(true);

    engine::SceneObject* instance = _blueprint ? _blueprint() : nullptr;
    MaintenancePanel* panel = instance ? instance->GetComponent<MaintenancePanel>() : nullptr;
    if (!panel) {
        // The switch still holds: the clock stops and the requests are kept.
        engine::Log::Error(std::string("Maintenance panel blueprint missing or broken: ") + s_panelResourcesPath);
        if (instance) engine::Object::Destroy(instance);
    } else {
        // Kept over scene loads: maintenance ends only with the app.
        engine::Object::KeepAcrossSceneLoads(instance);
        // Injected before Show, so the panel has its services when it appears.
        if (_diContainer) _diContainer->InjectSceneObject(instance);
        _panel = panel;
        panel->Show();
    }
    if (_timeScaleController) _timeScaleController->AddPauseRequest(PauseTag());
}

void MaintenanceMode::RemoveEnableReqest(const SwitchTag& tag)
{
    // While Remove returns false, panel and pause stay.
    if (!_requests.Remove(tag)) return;
    if (_panel) {
        engine::Object::Destroy(_panel->GetSceneObject());
        _panel = nullptr;
        engine::Resources::UnloadUnusedAssets();
    }
    // PauseTag builds the same tag from this object and a fixed name, so it matches the request
    // added earlier.
    if (_timeScaleController) _timeScaleController->RemovePauseRequest(PauseTag());
}

} // namespace Velmora
