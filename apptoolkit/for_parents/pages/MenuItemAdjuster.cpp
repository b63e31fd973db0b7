#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"

#include "apptoolkit/ui_kit/StateButton.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

void SetItemPartActive(const engine::Ref<engine::SceneObject>& object, bool active)
{
    if (auto* o = object.Get()) o->SetActive(active);
}

void SetItemCaption(const engine::Ref<engine::SceneObject>& object, const std::string& text)
{
    auto* o = object.Get();
    if (!o) return;
    auto* label = o->GetComponent<engine::Text>();
    if (!label) label = o->GetComponentInChildren<engine::Text>(true);
    if (label) label->SetText(text);
}

} // namespace

void MenuItemAdjuster::Init(engine::SceneObject* page, std::shared_ptr<engine::Sprite> icon,
                            std::function<void(MenuItemAdjuster*)> callback, const std::string& name)
{
    SetItemCaption(_itemName, name);
    SetItemCaption(_smallName, name);
    Page = page;
    auto* button = _button.Get();
    if (button) {
        if (auto* image = button->GetSceneObject()->GetComponent<engine::Image>(); image && icon) image->SetSprite(icon);
        engine::Ref<MenuItemAdjuster> self(this);
        button->OnClick().AddListener([self, callback] {
            if (auto* item = self.Get(); item && callback) callback(item);
        });
    }
    if (icon) GetRectTransform()->SetSizeDelta({icon->GetRect().width, icon->GetRect().height});
}

void MenuItemAdjuster::Activate()
{
    if (auto* button = _button.Get(); button && !button->IsPressedState()) button->ChangeState();
    SetItemPartActive(Page, true);
    SetItemPartActive(_pointer, true);
}

void MenuItemAdjuster::ResetItem()
{
    SetItemPartActive(_pointer, false);
    SetItemPartActive(Page, false);
    if (auto* button = _button.Get()) button->ResetState();
}

void MenuItemAdjuster::SetNameState(bool state) { SetItemPartActive(_itemName, state); }

void MenuItemAdjuster::UpdateLayout()
{
    SetItemPartActive(_itemName, false);
    SetItemPartActive(_smallName, false);
    auto* pointer = _pointer.Get();
    auto* highlight = pointer ? static_cast<engine::RectTransform*>(pointer->GetTransform()) : nullptr;
    auto* shape = pointer ? pointer->GetComponent<engine::RectangleShape>() : nullptr;
    auto* buttonRect = _button ? _button->GetRectTransform() : nullptr;
    const bool tablet = IsHorizontalTablet();
    const float radius = tablet ? s_menuCornersRadius : 0;
    if (tablet) SetItemPartActive(_smallName, true);
    else SetItemPartActive(_itemName, true);
    if (shape) {
        auto radii = shape->CornerRadius();
        shape->SetCornerRadius({radii.x, radius, radius, radii.w});
    }
    const float buttonRise = tablet ? 16.0f : 0.0f;
    if (highlight) {
        if (!_pointerRowPosition) _pointerRowPosition = highlight->AnchoredPosition();
        const float width = tablet ? 140.0f : 600.0f;
        highlight->SetSizeDelta({width, highlight->SizeDelta().y});
        // On a landscape tablet the highlight is a tile behind the raised icon alone, centred on it
        // (where its anchor and pivot are), not the row's band that starts left of the icon.
        if (tablet) {
            const auto item = GetRectTransform()->GetRect();
            const auto anchor = highlight->AnchorMin();
            const auto pivot = highlight->Pivot();
            const float height = highlight->SizeDelta().y;
            highlight->SetAnchoredPosition({(0.5f - anchor.x) * item.width - (0.5f - pivot.x) * width,
                                            (0.5f - anchor.y) * item.height - (0.5f - pivot.y) * height + buttonRise});
        } else {
            highlight->SetAnchoredPosition(*_pointerRowPosition);
        }
    }
    if (buttonRect) buttonRect->SetAnchoredPosition({buttonRect->AnchoredPosition().x, buttonRise});
    // The highlight redraws its rounded corners when shown again.
    if (pointer) {
        const bool shown = pointer->ActiveSelf();
        pointer->SetActive(!shown);
        pointer->SetActive(shown);
    }
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
