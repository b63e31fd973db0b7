#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/ui_kit/Adjuster.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>


namespace PelloMi::UIKit { class StateButton; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// One menu entry: its button, long and short captions, selection highlight and page.
class MenuItemAdjuster : public PelloMi::UIKit::Adjuster {
public:
    static constexpr float s_menuCornersRadius = 19;

    engine::Ref<PelloMi::UIKit::StateButton> _button;
    engine::Ref<engine::SceneObject> _itemName;
    engine::Ref<engine::SceneObject> _smallName;
    engine::Ref<engine::SceneObject> _pointer;
    engine::Ref<engine::SceneObject> Page;

    void Init(engine::SceneObject* page, std::shared_ptr<engine::Sprite> icon, std::function<void(MenuItemAdjuster*)> callback,
              const std::string& name);
    void Activate();
    void ResetItem();
    void SetNameState(bool state);
    void UpdateLayout() override;
    void UpdateLayoutManually() { UpdateLayout(); }

private:
    // Where the blueprint put the highlight: a row's band on phones and portrait tablets.
    std::optional<engine::Vector2> _pointerRowPosition;

public:

    const char* TypeName() const override { return "MenuItemAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_button", _button)("_itemName", _itemName)("_smallName", _smallName)("_pointer", _pointer)("Page", Page);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
