/*
 * Brings the shelf button into view and takes it out again. CheckForShelf starts a routine that
 * waits for ShelfData, picks the first app of the rotation and passes it to ShowShelf, which
 * dresses the button and slides it up. When the shelf was loaded for another language,
 * UpdateShelfLocalization reloads it and starts the check again. The flag _isShowRequested ties
 * these steps together: it lets one request run at a time, so the paths that end a request must
 * clear it.
 */
#include "apptoolkit/more_apps/ShelfCanvasController.h"

#include "apptoolkit/more_apps/ShelfPicture.h"
#include "apptoolkit/screen/kern/DeviceInfo.h"
#include "apptoolkit/transition/SceneTransition.h"

#include "engine/audio/AudioResources.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi::MoreApps {

void ShelfCanvasController::Awake()
{
    if (auto* rect = shelfButtonRectTransform.Get())
        if (auto* button = rect->GetSceneObject()->GetComponent<engine::Button>())
            button->OnClick().AddListener(this, &ShelfCanvasController::OnShelfButtonPressed);
}

void ShelfCanvasController::Start()
{
    // Set before the check below, because UpdateShelfLocalization reaches the button through this
    // static reference after its wait.
    instance = this;
    isHidden = true;
    CheckForShelf(true);
    clickSound = engine::AudioResources::Load("click");
}

void ShelfCanvasController::OnDestroy()
{
    // Cleared only while it still names this object, so a controller that has since taken the
    // place keeps its registration.
    if (instance.Get() == this) instance = nullptr;
}

void ShelfCanvasController::CheckForShelf(bool showWithSound)
{
    // A request made while another is pending is dropped along with its choice of sound.
    if (_isShowRequested) return;
    _isShowRequested = true;
    engine::Log::Info("[ShelfCanvasController]: CHECK FOR SHELF");
    // A routine of this component: its waits end with it.
    StartRoutine(CheckForShelfRoutine(showWithSound));
}

engine::Routine ShelfCanvasController::CheckForShelfRoutine(bool showWithSound)
{
    while (!ShelfData::_instance) co_await engine::NextFrame{};
    if (ShelfData::_instance->ShelfLanguageCode() != engine::Localization::Instance().CurrentLanguageCode()) {
        StartRoutine(UpdateShelfLocalization(true));
        // Released here because UpdateShelfLocalization ends in CheckForShelf, which would return
        // at once if the flag were still set.
        _isShowRequested = false;
        co_return;
    }
    ShelfData::CheckAppIconsExist();
    ShelfData::CheckAppsCanBeOpened();
    while (!ShelfData::canShowShelf) co_await engine::NextFrame{};
    while (!ShelfData::isAllShelfItemsDownloaded) co_await engine::NextFrame{};
    while (!ShelfData::badgeSprite) co_await engine::NextFrame{};
    // The waits above hold until the data is complete; just the first app of the rotation is shown
    // on the button. An empty rotation ends the request, and a later call may try again.
    const auto shelf = ShelfData::ShelfRotationLogic();
    if (shelf.empty()) {
        _isShowRequested = false;
        co_return;
    }
    StartRoutine(ShowShelf(shelf.front(), showWithSound));
}

engine::Routine ShelfCanvasController::UpdateShelfLocalization(bool showWithSound)
{
    // LocalizeMoreApps clears the badge, so the wait below ends when the new language's badge has
    // arrived and not on the old one.
    if (auto* data = ShelfData::_instance.Get()) data->LocalizeMoreApps();
    while (!ShelfData::badgeSprite) co_await engine::NextFrame{};
    // Taken after the wait, as the registered button may have changed or gone in the meantime.
    auto* button = instance.Get();
    if (!button) co_return;
    if (button->badge) button->badge->SetSprite(ShelfData::badgeSprite);
    button->CheckForShelf(showWithSound);
}

engine::Routine ShelfCanvasController::ShowShelf(ShelfData::Item entry, bool showWithSound)
{
    auto* rect = shelfButtonRectTransform.Get();
    if (rect) {
        const float scale = KernUtils::DeviceInfo::IsIpad() ? 0.7f : 0.82f;
        rect->SetLocalScale({scale, scale, 1});
        // Starts the button one own height below its resting place, so the slide to y 0 brings it
        // up: a rect 200 high starts at y -200.
        rect->SetAnchoredPosition({0, -rect->GetRect().height});
    }
    ShelfPictureBudget budget; // the button shows one icon
    auto icon = LoadShelfPicture(entry->bundleId + "-icon.png", budget);
    // Without an icon the button stays below, and clearing the flag lets a later request try
    // again.
    if (!icon) {
        _isShowRequested = false;
        co_return;
    }
    if (image) image->SetSprite(icon);
    if (badge) badge->SetSprite(ShelfData::badgeSprite);
    co_await engine::WaitForSeconds{ShowDelaySeconds};
    if (showWithSound)
        if (auto sound = engine::AudioResources::Load("badge")) engine::SoundManager::PlaySound(sound);
    // The request is over once the slide begins. Until here, the delay included, further requests
    // are turned away.
    _isShowRequested = false;
    isHidden = false;
    // Fetched anew because the object may have been destroyed during the delay.
    if (rect = shelfButtonRectTransform.Get(); rect) {
        // Ends a slide still running on this rect, such as one from HideShelf, so that two tweens
        // do not pull it to different places.
        engine::DOKill(rect);
        engine::DOAnchorPos(rect, engine::Vector2{0, 0}, SlideSeconds).SetEase(engine::Ease::OutSine);
    }
}

void ShelfCanvasController::HideShelf()
{
    isHidden = true;
    auto* rect = shelfButtonRectTransform.Get();
    if (!rect) return;
    const float height = badge ? badge->GetSceneObject()->GetComponent<engine::RectTransform>()->GetRect().height : 0.0f;
    engine::DOKill(rect);
    engine::DOAnchorPos(rect, engine::Vector2{0, -height}, SlideSeconds).SetEase(engine::Ease::OutSine);
}

void ShelfCanvasController::OnShelfButtonPressed()
{
    // The three events are raised in a fixed order, and before the scene change is asked for:
    // clicked, gate opened, gate passed.
    OnShelfButtonClicked.Raise();
    if (clickSound) engine::SoundManager::PlayUISound(clickSound);
    // The shelf scene asks the gate at its first tile tap, not here.
    OnShelfParentalGateOpened.Raise();
    OnShelfParentalGatePassed.Raise();
    ChangeSceneWithTransition(ShelfSceneName);
}

void ShelfCanvasController::ChangeSceneWithTransition(const std::string& sceneName)
{
    // The load runs as a routine of this component; without a SceneTransition no scene is loaded.
    if (auto* transition = SceneTransition::_instance())
        StartRoutine(transition->LoadSceneAsyncWithTransition(sceneName, TransitionSeconds));
}

} // namespace PelloMi::MoreApps
