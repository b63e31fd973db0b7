#include "apptoolkit/for_parents/ForParentsController.h"

#include "apptoolkit/for_parents/pages/MenuAdjuster.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/PageSetup.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/ui_kit/SoundPlayer.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

using Pages::MenuItemAdjuster;
using Escape = Pellomi::kern_utils::BackButton::EscapeButtonClickHandler;

void ForParentsController::Awake()
{
    if (!_useDefaultSettings)
        if (auto packed = engine::Resources::Load<ForParentsSettings>(ForParentsSettings::ResourceName)) _settings = packed;
    if (!_settings) _settings = std::make_shared<ForParentsSettings>();
    Escape::Subscribe(engine::Delegate<>::Bind(this, &ForParentsController::OnSystemBackButtonClick));
    _settings->ApplyOrientation();
    if (_preloader) _preloader->Show();
    BuildPages();
    LayOut();
}

void ForParentsController::LayOut()
{
    // The menu's layout follows the screen alone, so it runs first on a new screen.
    if (auto* menu = _menu ? _menu->GetSceneObject()->GetComponent<Pages::MenuAdjuster>() : nullptr) menu->UpdateLayout();
    UpdateLayout();
}

void ForParentsController::OnDestroy()
{
    Escape::Unsubscribe(engine::Delegate<>::Bind(this, &ForParentsController::OnSystemBackButtonClick));
}

void ForParentsController::BuildPages()
{
    auto* pages = _pagesContainer.Get();
    auto* items = _menuItemsContainer.Get();
    if (!pages || !items) return;
    // Placeholders laid out for the editor go at once, so the new ones take their places.
    if (pages->ChildCount() > 0) {
        for (auto* container : {pages, items})
            for (int i = container->ChildCount() - 1; i >= 0; --i)
                engine::Object::DestroyImmediate(container->GetChild(i)->GetSceneObject());
    }
    MenuItemAdjuster* first = nullptr;
    MenuItemAdjuster* active = nullptr;
    for (const auto& data : _pagesData) {
        if (!data || _settings->IsHidden(data)) continue;
        auto* templateObject = data->Content.Get();
        auto* blueprint = _menuItemBlueprint.Get();
        if (!templateObject || !blueprint) continue;
        auto* page = engine::Instantiate(templateObject, pages);
        if (!page) continue;
        page->SetActive(true); // wakes the page before its settings arrive
        if (auto* setup = page->GetComponent<Pages::PageSetup>()) setup->SetUpPage(_settings);
        page->SetActive(false);
        auto* item = engine::Instantiate(blueprint, items);
        if (!item) continue;
        item->GetSceneObject()->SetName(data->Name);
        item->GetSceneObject()->SetActive(true);
        engine::Ref<ForParentsController> self(this);
        item->Init(page, data->MenuIcon, [self](MenuItemAdjuster* tapped) {
            if (auto* controller = self.Get()) controller->ShowPage(tapped);
        }, data->Name);
        if (!first) first = item;
        if (data == _settings->ActivePage) active = item;
    }
    // Without a shown active page the first built page opens.
    ShowPage(active ? active : first);
}

std::vector<MenuItemAdjuster*> ForParentsController::MenuItems() const
{
    std::vector<MenuItemAdjuster*> items;
    if (auto* container = _menuItemsContainer.Get())
        for (auto* child : container->Children())
            if (auto* item = child->GetSceneObject()->GetComponent<MenuItemAdjuster>()) items.push_back(item);
    return items;
}

void ForParentsController::ShowPage(MenuItemAdjuster* item)
{
    if (!item || item == _activeItem.Get()) return;
    if (auto* previous = _activeItem.Get()) previous->ResetItem();
    _activeItem = item;
    if (auto* menu = _menu.Get())
        if (auto* adjuster = menu->GetSceneObject()->GetComponent<Pages::MenuAdjuster>()) adjuster->SwitchMenu();
    item->Activate();
    auto* scroll = _pagesContainer ? _pagesContainer->GetSceneObject()->GetComponent<engine::ScrollRect>() : nullptr;
    auto* page = item->Page.Get();
    if (scroll && page) scroll->SetContent(static_cast<engine::RectTransform*>(page->GetTransform()));
}

void ForParentsController::OnSystemBackButtonClick()
{
    if (auto* player = GetComponent<PelloMi::UIKit::SoundPlayer>()) player->PlayClickSound();
    OnBackButtonClick();
}

void ForParentsController::OnBackButtonClick()
{
    if (_settings) _settings->ResetOrientation();
    auto* transition = PelloMi::SceneTransition::_instance();
    if (!transition || transition->previouSceneName.empty()) {
        engine::Log::Info("THERE IS NO =SceneTransition._instance.previouSceneName=");
        return;
    }
    // Started on the transition, which outlives this scene.
    transition->StartRoutine(transition->LoadSceneAsyncWithTransition(transition->previouSceneName, 1.0f));
}

void ForParentsController::LateUpdate()
{
    if (_layoutScreen != engine::Screen::Version()) LayOut();
}

void ForParentsController::UpdateLayout()
{
    _layoutScreen = engine::Screen::Version();
    auto* canvas = _canvas.Get();
    if (!canvas) return;
    auto* adjuster = _menu ? _menu->GetSceneObject()->GetComponent<Pages::MenuAdjuster>() : nullptr;
    auto* viewport = _viewport.Get();
    const bool landscape = engine::Screen::Width() >= engine::Screen::Height();
    engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (landscape) {
        if (_menu) _menu->GetSceneObject()->SetActive(true);
        if (auto* vertical = canvas->GetComponent<engine::VerticalLayoutGroup>()) engine::Object::DestroyImmediate(vertical);
        group = canvas->GetComponent<engine::HorizontalLayoutGroup>();
        if (!group) group = canvas->AddComponent<engine::HorizontalLayoutGroup>();
        group->SetChildForceExpandHeight(true);
        group->SetChildForceExpandWidth(false);
        if (viewport) viewport->SetOffsetMax({viewport->OffsetMax().x, 0});
    } else {
        if (auto* horizontal = canvas->GetComponent<engine::HorizontalLayoutGroup>()) engine::Object::DestroyImmediate(horizontal);
        group = canvas->GetComponent<engine::VerticalLayoutGroup>();
        if (!group) group = canvas->AddComponent<engine::VerticalLayoutGroup>();
        group->SetChildForceExpandWidth(true);
        group->SetChildForceExpandHeight(false);
        if (viewport) viewport->SetOffsetMax({viewport->OffsetMax().x, adjuster ? -adjuster->MenuTopHeight() : 0.0f});
    }
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    auto padding = group->Padding();
    padding.right = landscape ? 32 : 0;
    group->SetPadding(padding);
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
