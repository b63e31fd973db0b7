/*
 * Wires the close button to quitting the app, brings the panel up with a fade, and builds panel
 * copies from a prefab resource. Awake adds the click listener and OnDestroy takes it off again,
 * with _wired linking the two.
 */
#include "shell/services/MaintenancePanel.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora {

void MaintenancePanel::Awake()
{
    if (_closeAppButton) {
        _closeAppButton->OnClick().AddListener(this, &MaintenancePanel::OnCloseAppBtnClick);
        _wired = true;
    }
}

void MaintenancePanel::OnDestroy()
{
    // _wired tells that Awake did add the listener; a button assigned after that has none to
    // remove.
    if (_wired && _closeAppButton) _closeAppButton->OnClick().RemoveListener(this, &MaintenancePanel::OnCloseAppBtnClick);
}

void MaintenancePanel::OnCloseAppBtnClick() { engine::Application::Quit(); }

void MaintenancePanel::Show()
{
    GetSceneObject()->SetActive(true);
    // Without a canvas group the panel still appears, just with no fade.
    if (!_canvasGroup) return;
    engine::DOFade(_canvasGroup.Get(), 1.0f, _showDuration).SetUpdate(true);
}

engine::SceneObject* MaintenancePanel::InstantiateBlueprint(const std::string& resourcePath)
{
    auto blueprint = engine::Resources::Load<engine::Prefab>(resourcePath);
    return blueprint ? blueprint->Instantiate() : nullptr;
}

} // namespace Velmora
