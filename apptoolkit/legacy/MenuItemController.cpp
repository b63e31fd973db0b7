/*
 * Downloads the bundle named by a menu button and opens the first scene in it, or opens a scene
 * from the bundle that is already active. Start builds a hidden bar, DownloadContent hands three
 * callbacks to the bundle manager, and a success runs FinishAndOpen, which completes the bar
 * before the transition. LoadScene skips the download and searches the active bundle by name.
 */
#include "apptoolkit/legacy/MenuItemController.h"

#include "apptoolkit/legacy/AssetBundleManager.h"
#include "apptoolkit/legacy/ProgressBar.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "engine/assets/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/net/AssetBundle.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cctype>

namespace KernUtils {

namespace {
std::string MenuItemLower(std::string text)
{
    // The character passes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void OpenWithTransition(const std::string& scenePath)
{
    // Without a transition instance the request is dropped silently.
    if (auto* transition = PelloMi::SceneTransition::_instance())
        transition->LoadSceneWithTransition(scenePath, false, 1.0f, engine::Color(0, 0, 0, 1));
}
} // namespace

void MenuItemController::Start()
{
    if (!progresBarBlueprint) return;
    auto* bar = progresBarBlueprint->Instantiate(GetTransform());
    if (!bar) return;
    progresBar = bar;
    engine::Transform* parent = GetTransform()->Parent();
    // Bars of buttons that sit directly under the small-icons parent are drawn at half size; a
    // button without a parent gets full size.
    const bool small = parent && parent->GetSceneObject()->Name() == SmallIconsParent;
    bar->GetTransform()->SetLocalScale(small ? engine::Vector3{0.5f, 0.5f, 0.5f} : engine::Vector3::One());
    HideProgressBar(bar);
}

void MenuItemController::DownloadContent()
{
    // The field itself is overwritten, so it stays lower case after the first press and later
    // readers see that form.
    nameOfDownloadingScene = MenuItemLower(nameOfDownloadingScene);
    engine::Ref<MenuItemController> self(this);
    StartRoutine(AssetBundleManager::DownloadBundle(
        nameOfDownloadingScene,
        [self](float progress) {
            if (self) self->ShowProgress(progress);
        },
        [self](std::shared_ptr<engine::AssetBundle> bundle, bool isCached) {
            if (self) self->OnAssetBundleLoaded(std::move(bundle), isCached);
        },
        [self] {
            if (self) self->OnAssetBundleFailed();
        }));
}

void MenuItemController::ShowProgress(float progress) { ShowProgressOn(progresBar.Get(), progress); }

void MenuItemController::OnAssetBundleLoaded(std::shared_ptr<engine::AssetBundle> assetBundle, bool isCached)
{
    StartRoutine(FinishAndOpen(std::move(assetBundle), isCached));
}

// Takes the bundle by value, so this coroutine shares its ownership across the wait below.
engine::Routine MenuItemController::FinishAndOpen(std::shared_ptr<engine::AssetBundle> assetBundle, bool isCached)
{
    if (engine::Image* fill = ProgressFill(progresBar.Get()); fill && !isCached) {
        // The rest of the bar fills at a fifth of its length per second: a fill of 0.6 leaves 0.4,
        // which takes 2 seconds. The wait uses the same time, so the scene opens once the bar is
        // full. Cached bundles skip this.
        const float seconds = (1 - fill->FillAmount()) * 5;
        engine::DOFillAmount(fill, 1.0f, seconds);
        co_await engine::WaitForSeconds{seconds};
    }
    // A null bundle is treated like one without scenes: both end in the error below.
    const auto scenes = assetBundle ? assetBundle->GetAllScenePaths() : std::vector<std::string>{};
    if (scenes.empty()) {
        engine::Log::Error("MenuItemController: the bundle holds no scene");
        co_return;
    }
    OpenWithTransition(scenes.front());
}

void MenuItemController::LoadScene(const std::string& nameOfScene)
{
    auto& active = AssetBundleManager::activeAssetBundle;
    if (!active) return;
    // Both sides are lowered and compared as a substring, so "Level1" finds
    // "Assets/Scenes/level1.unity".
    const std::string wanted = MenuItemLower(nameOfScene);
    for (const std::string& path : active->GetAllScenePaths())
        if (MenuItemLower(path).find(wanted) != std::string::npos) OpenWithTransition(path);
}

} // namespace KernUtils
