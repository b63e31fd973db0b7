/*
 * Declares a menu button that keeps a bundle name, a bar blueprint and the live bar, and passes
 * them through a download to a scene change. The private methods are the steps that the download's
 * callbacks enter.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
class SceneObject;
class Prefab;
} // namespace engine

namespace KernUtils {

// A menu button that downloads a scene bundle with a progress bar, then opens its scene.
class MenuItemController : public engine::Behaviour {
public:
    static constexpr const char* SmallIconsParent = "IconsMiniGames";

    // Serves as the bundle name for the download.
    std::string nameOfDownloadingScene;
    std::shared_ptr<engine::Prefab> progresBarBlueprint;
    // Set by Start and left out of Fields; it stays null when there is no blueprint, and the bar
    // helpers accept that.
    engine::Ref<engine::SceneObject> progresBar;

    void DownloadContent();
    void LoadScene(const std::string& nameOfScene);

    const char* TypeName() const override { return "MenuItemController"; }
    template <class V>
    void Fields(V& v)
    {
        v("nameOfDownloadingScene", nameOfDownloadingScene)("progresBarBlueprint", progresBarBlueprint);
    }

protected:
    void Start() override;

private:
    void ShowProgress(float progress);
    void OnAssetBundleLoaded(std::shared_ptr<engine::AssetBundle> assetBundle, bool isCached);
    // A failed download changes nothing: the bar keeps its last fill.
    void OnAssetBundleFailed() {}
    engine::Routine FinishAndOpen(std::shared_ptr<engine::AssetBundle> assetBundle, bool isCached);
};

} // namespace KernUtils
