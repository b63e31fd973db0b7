/*
 * Lays out the pages' menu for the screen's orientation and opens or closes it in portrait.
 * UpdateLayout first brings the shared parts to a common base state, then PortraitLayout or
 * LandscapeLayout makes its own changes on top, so neither has to undo the other's scales and
 * paddings. The header row and the back group are not stored but found as parents of _back.
 * SwitchMenu works on the closed panel that PortraitLayout leaves behind and uses the object's
 * active state as its only record of open or closed.
 */
#include "apptoolkit/for_parents/pages/MenuAdjuster.h"

#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/screen/ScreenUtils.h"
#include "apptoolkit/uikit/widgets/VxTweener.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

engine::RectTransform* MenuRectOf(engine::SceneObject* object)
{
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

void SetMenuScale(engine::Transform* transform, float scale)
{
    if (transform) transform->SetLocalScale({scale, scale, 1});
}

} // namespace

// Collected anew at each call from the container's direct children, so entries added since are
// included. Children without a MenuItemAdjuster are skipped, and a missing container gives an
// empty list.
std::vector<MenuItemAdjuster*> MenuAdjuster::Items() const
{
    std::vector<MenuItemAdjuster*> items;
    auto* container = _menuItemsContainer.Get();
    if (!container) return items;
    for (auto* child : container->GetTransform()->Children())
        if (auto* item = child->GetSceneObject()->GetComponent<MenuItemAdjuster>()) items.push_back(item);
    return items;
}

float MenuAdjuster::MenuTopHeight() const
{
    auto* rect = MenuRectOf(_menuTop.Get());
    return rect ? rect->Size().y : 0;
}

// The header row holds the back entry's group, which holds the back entry.
static engine::SceneObject* MenuHeaderRow(MenuItemAdjuster* back)
{
    auto* group = back ? back->GetTransform()->Parent() : nullptr;
    auto* row = group ? group->Parent() : nullptr;
    return row ? row->GetSceneObject() : nullptr;
}

// Null when there is no back entry, it has no parent or the parent has no such layout group, so
// callers test the result.
static engine::HorizontalOrVerticalLayoutGroup* MenuBackGroup(MenuItemAdjuster* back)
{
    auto* group = back ? back->GetTransform()->Parent() : nullptr;
    return group ? group->GetSceneObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
}

void MenuAdjuster::UpdateLayout()
{
    auto* back = _back.Get();
    auto* header = MenuHeaderRow(back);
    auto* backGroup = MenuBackGroup(back);
    auto* items = _menuItemsContainer.Get();
    // PortraitLayout ends by hiding this row, so it has to be shown again before a turn to
    // landscape.
    if (header) header->SetActive(true);
    if (auto* fade = _fadeButton.Get()) fade->SetActive(false);
    SetMenuScale(GetTransform(), 1);
    if (auto* headerElement = header ? header->GetComponent<engine::LayoutElement>() : nullptr) headerElement->SetMinHeight(160);
    if (backGroup) {
        backGroup->SetChildAlignment(engine::TextAnchor::MiddleRight);
        SetMenuScale(backGroup->GetTransform(), 1);
    }
    if (items) {
        // Undoes the 0.6 or 0.75 of an earlier portrait layout, or the phone scale of a landscape
        // one.
        SetMenuScale(items->GetTransform(), 1);
        items->SetChildAlignment(engine::TextAnchor::UpperRight);
        auto padding = items->Padding();
        padding.right = s_itemsPaddingRight;
        // The bottom padding is the one side no layout here changes, which makes it a steady base
        // for the top and left that the layouts overwrite.
        padding.top = padding.left = padding.bottom;
        items->SetPadding(padding);
    }
    if (auto* scroll = _viewport.Get()) scroll->SetVertical(true);
    // The entries' own layout (captions, highlight) follows the same screen.
    if (back) back->UpdateLayoutManually();
    for (auto* item : Items()) item->UpdateLayoutManually();
    if (IsHorizontal()) LandscapeLayout();
    else PortraitLayout();
}

void MenuAdjuster::PortraitLayout()
{
    auto* menuTop = _menuTop.Get();
    auto* element = GetSceneObject()->GetComponent<engine::LayoutElement>();
    // Takes the place right after the top bar: with the bar at index 2, the menu asks for index 3.
    // LandscapeLayout moves it to the front instead, so each turn sets the order again.
    if (_isActivationProcessComplete && menuTop)
        GetTransform()->SetSiblingIndex(menuTop->GetTransform()->GetSiblingIndex() + 1);
    // Portrait starts closed. SwitchMenu reads this state, so its first call opens the panel.
    GetSceneObject()->SetActive(false);
    if (menuTop) menuTop->SetActive(true);
    // The panel leaves its parent's layout, so that the size and position set below hold.
    // LandscapeLayout puts it back.
    if (element) element->SetIgnoreLayout(true);

    const float aspect = VxToolkitUtilities::ScreenUtils::ScreenUtils::GetAspectRatio();
    const float factor = aspect < 2.5f ? (IsTablet() ? 0.35f : 0.6f) : 0.7f;
    auto* rect = GetRectTransform();
    // The screen width is converted to a height of 1440 and a share of it taken. A 1080 x 1920
    // screen gives 1080 * 1440 / 1920 = 810, of which a phone's 0.6 is 486 and a tablet's 0.35 is
    // 283.5.
    rect->SetSizeDelta({float(engine::Screen::Width()) * 1440.0f / float(engine::Screen::Height()) * factor, 1440});
    rect->SetAnchoredPosition({0, 0});

    auto* items = _menuItemsContainer.Get();
    auto* backGroup = MenuBackGroup(_back.Get());
    if (items) {
        items->SetChildAlignment(engine::TextAnchor::UpperLeft);
        auto padding = items->Padding();
        padding.top = padding.left = s_itemsVerticalPaddingTop;
        items->SetPadding(padding);
    }
    // Tablets shrink the menu's parts to 0.6, so the phone width of 636 becomes 381.6. They keep
    // the top padding of 80 set above but drop the left one.
    if (IsVerticalTablet()) {
        if (element) {
            element->SetPreferredWidth(0.6f * s_phoneMenuWidth);
            element->SetMinWidth(0.6f * s_phoneMenuWidth);
        }
        if (auto* headerElement = MenuHeaderRow(_back.Get()) ? MenuHeaderRow(_back.Get())->GetComponent<engine::LayoutElement>() : nullptr)
            headerElement->SetMinHeight(0.6f * 216);
        if (backGroup) {
            backGroup->SetChildAlignment(engine::TextAnchor::MiddleLeft);
            SetMenuScale(backGroup->GetTransform(), 0.6f);
        }
        if (items) {
            SetMenuScale(items->GetTransform(), 0.6f);
            auto padding = items->Padding();
            padding.left = 0;
            items->SetPadding(padding);
        }
    } else if (items) {
        SetMenuScale(items->GetTransform(), 0.75f);
        auto padding = items->Padding();
        // Replaces the 80 set above for both sides, which therefore lasts only on a vertical
        // tablet.
        padding.top = 120;
        padding.left = 34;
        items->SetPadding(padding);
    }
    ShowLongCaptions(true);
    if (auto* header = MenuHeaderRow(_back.Get())) header->SetActive(false);
}

void MenuAdjuster::LandscapeLayout()
{
    auto* element = GetSceneObject()->GetComponent<engine::LayoutElement>();
    auto* header = MenuHeaderRow(_back.Get());
    auto* headerElement = header ? header->GetComponent<engine::LayoutElement>() : nullptr;
    auto* backGroup = MenuBackGroup(_back.Get());
    auto* items = _menuItemsContainer.Get();
    if (_isActivationProcessComplete) GetTransform()->SetAsFirstSibling();
    GetSceneObject()->SetActive(true);
    if (auto* menuTop = _menuTop.Get()) menuTop->SetActive(false);
    if (element) element->SetIgnoreLayout(false);

    float scale = 1;
    bool longCaptions = true;
    if (IsHorizontalPhone()) {
        // Brings the menu to the scale of a 1440 wide screen, with the width measured at a height
        // of 1080. At 1920 x 1080 that is 1440 / 1920 = 0.75, so the column is 477 wide and the
        // header at least 162 high.
        scale = 1440.0f / (float(engine::Screen::Width()) * 1080.0f / float(engine::Screen::Height()));
        if (element) {
            element->SetPreferredWidth(s_phoneMenuWidth * scale);
            element->SetMinWidth(s_phoneMenuWidth * scale);
        }
        if (headerElement) headerElement->SetMinHeight(216 * scale);
        if (backGroup) backGroup->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        if (items) {
            items->SetChildAlignment(engine::TextAnchor::UpperLeft);
            auto padding = items->Padding();
            padding.top = s_itemsHorizontalPhonePaddingTop;
            items->SetPadding(padding);
        }
    } else {
        if (items) {
            auto padding = items->Padding();
            padding.top = s_itemsHorizontalPaddingTop;
            items->SetPadding(padding);
        }
        if (element) {
            element->SetPreferredWidth(s_tabletMenuWidth);
            element->SetMinWidth(s_tabletMenuWidth);
        }
        // The tablet column is only 216 wide and goes without the long captions.
        longCaptions = false;
    }
    ShowLongCaptions(longCaptions);
    if (backGroup) SetMenuScale(backGroup->GetTransform(), scale);
    if (items) SetMenuScale(items->GetTransform(), scale);
    // A lower limit for very wide phone screens: 636 * scale falls below 160 once the width
    // exceeds 5.3 times the height. The tablet's 216 stays above it.
    if (element && element->MinWidth() < 160) {
        element->SetPreferredWidth(160);
        element->SetMinWidth(160);
    }
}

// The back entry sits in the header row, outside the container that Items() walks, so it is set
// through its own reference.
void MenuAdjuster::ShowLongCaptions(bool shown)
{
    if (auto* back = _back.Get()) back->SetNameState(shown);
    for (auto* item : Items()) item->SetNameState(shown);
}

void MenuAdjuster::SwitchMenu()
{
    // The landscape column is fixed, so there is nothing to open or close.
    if (IsHorizontal()) return;
    auto* fade = _fadeButton.Get();
    if (GetSceneObject()->ActiveSelf()) {
        VxToolkitUtilities::ScreenUtils::VxTweener::HideWithSlide(GetSceneObject());
        if (fade) fade->SetActive(false);
    } else {
        VxToolkitUtilities::ScreenUtils::VxTweener::ShowWithSlide(GetSceneObject());
        if (fade) {
            fade->SetActive(true);
            const int menuIndex = GetTransform()->GetSiblingIndex();
            const int fadeIndex = fade->GetTransform()->GetSiblingIndex();
            // Puts the fade directly before the menu. Taking it out from ahead of the menu moves
            // the menu down by one, hence the two cases: with the menu at 5, a fade at 2 goes to 4
            // and the menu stays at 5, while a fade at 7 goes to 5 and pushes the menu to 6.
            fade->GetTransform()->SetSiblingIndex(fadeIndex < menuIndex ? menuIndex - 1 : menuIndex);
        }
    }
    // Runs after opening and closing alike, so the entries are laid out for the panel's new state.
    for (auto* item : Items()) item->UpdateLayout();
}

void MenuAdjuster::SetScrollRectState()
{
    auto* scroll = _viewport.Get();
    auto* items = _menuItemsContainer.Get();
    if (!scroll || !items) return;
    // Scrolling stays on only if the entries are at least as high as the menu: 1600 in 1440
    // scrolls, 900 does not. UpdateLayout turns it on again, so this has to be called after each
    // layout.
    scroll->SetVertical(items->GetRectTransform()->Size().y >= GetRectTransform()->Size().y);
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
