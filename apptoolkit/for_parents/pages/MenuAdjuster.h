/*
 * Ties the menu's fixed measures and scene objects to its two layouts. UpdateLayout runs the one
 * that fits the orientation, and SwitchMenu then opens or closes the portrait panel.
 */
#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/ui_kit/Adjuster.h"
#include "engine/core/Ref.h"

#include <vector>


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

class MenuItemAdjuster;

// The pages' menu: a fixed column in landscape, a panel that slides in under a top bar in
// portrait.
class MenuAdjuster : public PelloMi::UIKit::Adjuster {
public:
    static constexpr int s_itemsPaddingRight = 34;
    // Used for the left side as well as the top.
    static constexpr int s_itemsVerticalPaddingTop = 80;
    static constexpr int s_itemsHorizontalPaddingTop = 48;
    static constexpr int s_itemsHorizontalPhonePaddingTop = 50;
    static constexpr int s_tabletMenuWidth = 216;
    // The unscaled width: landscape phones multiply it by their screen scale, vertical tablets by
    // 0.6.
    static constexpr int s_phoneMenuWidth = 636;

    // Visible in portrait only.
    engine::Ref<engine::SceneObject> _menuTop;
    // Must stay two levels below the header row, which is found as the parent of its parent.
    engine::Ref<MenuItemAdjuster> _back;
    engine::Ref<engine::ScrollRect> _viewport;
    engine::Ref<engine::VerticalLayoutGroup> _menuItemsContainer;
    // Hidden by each UpdateLayout and shown only while SwitchMenu has the panel open.
    engine::Ref<engine::SceneObject> _fadeButton;

    void UpdateLayout() override;
    void SwitchMenu();
    void SetScrollRectState();
    // Zero when there is no top bar or it has no RectTransform.
    float MenuTopHeight() const;

    const char* TypeName() const override { return "MenuAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_menuTop", _menuTop)("_back", _back)("_viewport", _viewport)("_menuItemsContainer", _menuItemsContainer)(
            "_fadeButton", _fadeButton);
    }

private:
    void PortraitLayout();
    void LandscapeLayout();
    void ShowLongCaptions(bool shown);
    std::vector<MenuItemAdjuster*> Items() const;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
