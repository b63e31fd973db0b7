#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

// One page of the menu: its caption (also the menu item's name), its menu icon and the page's
// template, whose root carries a PageSetup.
struct PageData {
    std::string Name;
    std::shared_ptr<engine::Sprite> MenuIcon;
    engine::Ref<engine::SceneObject> Content;

    template <class V>
    void Fields(V& v)
    {
        v("Name", Name)("MenuIcon", MenuIcon);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
