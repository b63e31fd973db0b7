/*
 * Runs the side menu: Start hides the entries a signed-out parent may not use, numbers the
 * remaining ones and makes each click select its entry. SelectItem then sets the state of every
 * entry, and the entries show or hide their own tabs. The exit button loads the menu scene.
 */
#include "shell/parents/UISideMenuController.h"

#include "shell/userdata/IUserAccountService.h"
#include "shell/parents/UISideMenuItem.h"
#include "shell/scenes/ISceneLoader.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;

void UISideMenuController::Inject(engine::di::Container& container)
{
    _userAccountService = container.TryResolve<IUserAccountService>();
    _sceneLoader = container.TryResolve<ISceneLoader>();
}

void UISideMenuController::UpdateItemsActivity()
{
    // This only switches entries off; it never switches one back on.
    if (_userAccountService && _userAccountService->IsLoggedIn()) return;
    for (auto& item : _itemsToDisableIfNotLoggedIn)
        if (auto* obj = item.Get()) obj->SetActive(false);
}

void UISideMenuController::Start()
{
    UpdateItemsActivity();
    // Entries switched off above are not found, and the later entries' ids shift down.
    _items.clear();
    for (auto* item : GetSceneObject()->GetComponentsInChildren<UISideMenuItem>(false)) _items.emplace_back(item);
    engine::Ref<UISideMenuController> self(this);
    for (size_t i = 0; i < _items.size(); ++i) {
        auto* item = _items[i].Get();
        // The id is the position among the entries still active. If the third of five is hidden,
        // the last two get ids 2 and 3, and defaultTabIndex counts the same way.
        item->id = int(i);
        item->SetState(int(i) == defaultTabIndex ? UISideMenuItem::State::Select : UISideMenuItem::State::Normal);
        if (auto* button = item->Button()) {
            // Copied into the lambda, as the loop counter is gone by the time of a click.
            const int id = int(i);
            button->OnClick().AddListener([self, id] {
                if (auto* menu = self.Get()) menu->SelectItem(id);
            });
        }
    }
    if (auto* exit = buttonExitApp.Get()) exit->OnClick().AddListener(this, &UISideMenuController::ExitApp);
}

void UISideMenuController::SelectItem(int id)
{
    AudioManager::Click();
    // Entries already in the right state ignore the call, so only the old and the new selection
    // fade.
    for (auto& ref : _items)
        if (auto* item = ref.Get())
            item->SetState(item->id == id ? UISideMenuItem::State::Select : UISideMenuItem::State::Normal);
}

void UISideMenuController::ExitApp()
{
    AudioManager::Click();
    if (!_sceneLoader) {
        engine::Log::Error("UISideMenuController: no scene loader; the main menu cannot open");
        return;
    }
    _sceneLoader->LoadWithTransition(SceneId::Menu);
}

} // namespace Velmora::Parents
