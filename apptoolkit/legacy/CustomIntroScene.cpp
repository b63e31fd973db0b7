/*
 * Plays a skeleton intro with an optional background sound, then downloads the product's bundle
 * and leaves through a scene transition. StartGame prepares a hidden progress bar, SetAnimation
 * starts the intro and subscribes to its events, and the completion handler starts the download.
 * The download's callbacks drive the bar and begin the scene load. The bar is shared through
 * progresBar, and progress that arrives while it is unset shows nothing.
 */
#include "apptoolkit/legacy/CustomIntroScene.h"

#include "apptoolkit/legacy/AssetBundleManager.h"
#include "apptoolkit/legacy/BundlesController.h"
#include "apptoolkit/legacy/ProgressBar.h"
#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/net/AssetBundle.h"

namespace KernUtils {

void CustomIntroScene::StartGame()
{
    if (!progresBarBlueprint) return;
    auto* bar = progresBarBlueprint->Instantiate(CanvasGO ? CanvasGO->GetTransform() : nullptr);
    if (!bar) return;
    progresBar = bar;
    bar->GetTransform()->SetLocalScale(engine::Vector3::One());
    HideProgressBar(bar);
}

engine::Routine CustomIntroScene::SetAnimation()
{
    auto* obj = engine::SceneObject::Create();
    obj->GetTransform()->SetPosition({0, 0, 0});
    auto* animation = obj->AddComponent<engine::SkeletonAnimation>();
    rigboneIntro = animation;
    animation->SetSkeletonDataAsset(rigboneDataAsset);
    animation->Initialize(true);
    // Without an animation state nothing is subscribed, so the end of the intro cannot start the
    // download from here; the background sound below is still tried.
    if (auto* state = animation->GetAnimationState()) {
        state->OnEvent().Add(this, &CustomIntroScene::OnUserDefinedEvent);
        state->SetAnimation(1, "intro", false);
        state->OnComplete().Add(this, &CustomIntroScene::OnEndRigboneTrigger);
    } else {
        engine::Log::Error("CustomIntroScene: the intro has no skeleton data");
    }
    if (auto bg = PlayFromList(BackgroundClipName, audioFiles))
        SoundManager::Audio::SoundEffect::PlaySound(audioController.get(), bg, 1, false);
    co_await engine::NextFrame{};
}

void CustomIntroScene::OnEndRigboneTrigger(engine::TrackEntry* trackEntry)
{
    // Unsubscribes before the download starts, so that a later completion on the same state does
    // not start a second one. A null entry skips this step but still goes on to the download.
    if (trackEntry && rigboneIntro) {
        if (auto* state = rigboneIntro->GetAnimationState())
            state->OnComplete().Remove(this, &CustomIntroScene::OnEndRigboneTrigger);
    }
    auto controller = engine::Resources::Load<BundlesController>(BundlesController::ResourceName);
    if (!controller) {
        engine::Log::Error("CustomIntroScene: no BundlesController in the resources");
        engine::Log::Info("Download failed");
        return;
    }
    // The callbacks may run after this component is gone, so they hold a Ref and test it before
    // they touch a member.
    engine::Ref<CustomIntroScene> self(this);
    StartRoutine(AssetBundleManager::DownloadBundle(
        controller->productName,
        [self](float progress) {
            if (self) ShowProgressOn(self->progresBar.Get(), progress);
        },
        [self](std::shared_ptr<engine::AssetBundle>, bool) {
            // The bundle and its cached flag are ignored here: the scene to open is the configured
            // sceneToLoad.
            if (!self) return;
            if (auto* transition = PelloMi::SceneTransition::_instance())
                self->StartRoutine(
                    transition->LoadSceneAsyncWithTransition(self->sceneToLoad, TransitionSeconds, std::nullopt));
        },
        [] { engine::Log::Info("Download failed"); }));
}

} // namespace KernUtils
