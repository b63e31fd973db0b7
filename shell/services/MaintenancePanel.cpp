#include "shell/services/MaintenancePanel.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    if (_wired && _closeAppButton) _closeAppButton->OnClick().RemoveListener(this, &MaintenancePanel::OnCloseAppBtnClick);
}

void MaintenancePanel::OnCloseAppBtnClick() { engine::Application::Quit(); }

void MaintenancePanel::Show()
{
    GetSceneObject()->SetActive(true);
    if (!_canvasGroup) return;
    engine::DOFade(_canvasGroup.Get(), 1.0f, _showDuration).SetUpdate(true);
}

namespace {

engine::RectTransform* Stretch(engine::SceneObject* obj)
{
    auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
    rect->SetAll({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
}

} // namespace

engine::SceneObject* MaintenancePanel::CreateBlueprint()
{
    using engine::SceneObject;
    using engine::RectTransform;
    auto* root = SceneObject::CreateWith<RectTransform>("MaintenancePanel");
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(32000); // above everything the app draws
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);

    auto* background = SceneObject::CreateWith<RectTransform>("Background", root->GetTransform());
    Stretch(background);
    background->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 1));

    auto* message = SceneObject::CreateWith<RectTransform>("Message", root->GetTransform());
    auto* messageRect = static_cast<RectTransform*>(message->GetTransform());
    messageRect->SetAll({0.1f, 0.45f}, {0.9f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = message->AddComponent<engine::Text>();
    text->SetText("We are improving the app. Please come back a little later.");
    text->SetColor(engine::Color(0.2f, 0.2f, 0.2f, 1));

    auto* close = SceneObject::CreateWith<RectTransform>("CloseAppButton", root->GetTransform());
    auto* closeRect = static_cast<RectTransform*>(close->GetTransform());
    closeRect->SetAll({0.5f, 0.2f}, {0.5f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {360, 120});
    close->AddComponent<engine::Image>()->SetColor(engine::Color(0.95f, 0.55f, 0.2f, 1));
    auto* button = close->AddComponent<engine::Button>();
    auto* label = SceneObject::CreateWith<RectTransform>("Label", close->GetTransform());
    Stretch(label);
    label->AddComponent<engine::Text>()->SetText("Close");

    auto* panel = root->AddComponent<MaintenancePanel>();
    panel->_canvasGroup = group;
    panel->_closeAppButton = button;
    return root;
}

} // namespace Velmora
