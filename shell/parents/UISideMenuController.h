#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace Velmora {
class ISceneLoader;
class IUserAccountService;
} // namespace Velmora

namespace Velmora::Parents {

class UISideMenuItem;

// The parents' side menu: one selected entry whose tab shows, entries hidden for a signed-out
// parent, and the way back to the main menu.
class UISideMenuController : public engine::Behaviour, public engine::di::IInjectable {
public:
    int defaultTabIndex = 0;
    engine::Ref<engine::Button> buttonExitApp;
    std::vector<engine::Ref<engine::SceneObject>> _itemsToDisableIfNotLoggedIn;

    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<ISceneLoader> _sceneLoader;

    void Inject(engine::di::Container& container) override;

    void UpdateItemsActivity();
    void SelectItem(int id);
    void ExitApp();
    const std::vector<engine::Ref<UISideMenuItem>>& Items() const { return _items; }

    const char* TypeName() const override { return "UISideMenuController"; }
    template <class V>
    void Fields(V& v)
    {
        v("defaultTabIndex", defaultTabIndex)("buttonExitApp", buttonExitApp)("_itemsToDisableIfNotLoggedIn",
                                                                                _itemsToDisableIfNotLoggedIn);
    }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<UISideMenuItem>> _items;
};

} // namespace Velmora::Parents
