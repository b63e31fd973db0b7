/*
 * Runs the app's start and carries it from the intro animation to the next scene. SetAnimation
 * builds the animated object and listens for its completion; OnEndRigboneAnimation lets one
 * completion through and starts EndIntro, which blocks the screen, waits for SetSceneToLoad and
 * then calls the inherited OnEndRigbone. The stages share sceneToLoad, rigbone and _introEnded.
 * Services come from Inject and may be null, so each use checks for that. The controller may be
 * destroyed during a wait, so code after a co_await tests a Ref before touching members.
 */
#include "shell/startup/IntroSceneController.h"

#include "shell/services/IScreenOrientation.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IAnalyticsService.h"

#include "apptoolkit/analytics/SkylogExtensions.h"

#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/IAdAttributionTokenService.h"
#include "apptoolkit/mmp/IAppsFlyerService.h"
#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/Localization.h"
#include "engine/platform/ScreenSettings.h"

#include <exception>
#include <string>

namespace PelloMi::UI::IntroScene {

void IntroSceneController::Inject(engine::di::Container& container)
{
    // Missing services are reported where they are used; the intro still leaves.
    _screenBlocker = container.TryResolve<Velmora::IScreenBlocker>();
    _screenOrientation = container.TryResolve<Velmora::IScreenOrientation>();
    _analyticsSender = container.TryResolve<MMP::Analytics::AnalyticsSender>();
    _appsFlyerService = container.TryResolve<MMP::Analytics::IAppsFlyerService>();
    _adAttribution = container.TryResolve<MMP::Analytics::IAdAttributionTokenService>();
    // The toolkit's own analytics events (the update prompt's) go to the app's analytics.
    if (auto analytics = container.TryResolve<Velmora::Analytics::IAnalyticsService>()) {
        // The sink captures the analytics service by shared pointer, so the service lives as long
        // as the sink does and calls do not depend on this controller. Without the service, the
        // sink stays as it was.
        KernUtils::SkylogAnalytics::SkylogExtensions::SetSink(
            [analytics](const std::string& name, const KernUtils::SkylogAnalytics::SkylogExtensions::Parameters& parameters) {
                std::vector<Velmora::Analytics::ParameterEvent> events;
                for (const auto& [key, value] : parameters) events.emplace_back(key, value);
                analytics->LogEvent(name, events);
            });
    }
}

// Creates the intro object, starts its animation and sound, and normally finishes without waiting.
// Only when no track entry came back does it wait a frame and end the intro by itself.
engine::Routine IntroSceneController::SetAnimation()
{
    auto* obj = engine::SceneObject::Create();
    obj->GetTransform()->SetPosition({0, 1, 0});
    auto* animation = obj->AddComponent<engine::SkeletonAnimation>();
    rigbone = animation;
    animation->SetSkeletonDataAsset(rigboneDataAsset);
    animation->SetAtlas(rigboneAtlas);
    animation->Initialize(true);
    engine::TrackEntryPtr entry;
    if (auto* state = animation->GetAnimationState()) {
        state->OnEvent().Add(this, &InitialSettings::OnUserDefinedEvent);
        // Played once, not looped. The event handler is added before this call so that it is in
        // place when the animation starts. The entry stays null when there is no animation state
        // or the animation cannot be set, and the fallback below relies on that.
        entry = state->SetAnimation(1, s_introAnimation, false);
        state->OnComplete().Add(this, &IntroSceneController::OnEndRigboneAnimation);
    }
    if (auto clip = PlayFromList(BackgroundClipName, audioFiles))
        KernUtils::SoundManager::Audio::SoundEffect::PlaySound(audioController.get(), clip, 1.0f, false);
    if (entry) co_return;
    // Without skeleton data or an "intro" animation no completion would ever come and the app
    // would stay on its first scene: the intro ends on the next frame instead.
    engine::Log::Error("IntroSceneController: the intro has no \"intro\" animation; leaving the intro");
    co_await engine::NextFrame{};
    // There is no track to report, so the handler gets null and passes it on through EndIntro to
    // OnEndRigbone.
    OnEndRigboneAnimation(nullptr);
}

void IntroSceneController::StartGame()
{
    if (engine::Application::Platform() == engine::RuntimePlatform::Android) engine::ScreenSettings::KeepScreenAwake(true);
    // The build number is asked of the native side only outside the editor.
    if (!engine::Application::IsEditor())
        engine::Log::Info("MyNativeBindings.GetBuildNumber(): " + MyNativeBindings::GetBuildNumber());
    SetAppOrientation();
    // No experiment runs at the first start yet: the variant is null.
    if (_analyticsSender)
        _analyticsSender->TrackFirstStart(std::nullopt, _appsFlyerService ? _appsFlyerService->Id() : std::string());
    // Every start posts the install's ad-attribution token until an answer takes it (iOS only;
    // elsewhere the start only logs).
    if (_adAttribution) _adAttribution->TrackFirstStart().Forget();
    auto& localization = engine::Localization::Instance();
    // Without an English table the current language stays as it is.
    if (localization.HasLanguage("English")) localization.SetCurrentLanguage("English");
}

void IntroSceneController::SetAppOrientation()
{
    if (!_screenOrientation) {
        engine::Log::Error("IntroSceneController: no orientation service was injected; the orientation is left as it is");
        return;
    }
    if (orientation == KernUtils::Orientation::Portrait) _screenOrientation->SetPortraitOrientation();
    else _screenOrientation->SetLandscapeOrientation();
}

void IntroSceneController::OnEndRigboneAnimation(engine::TrackEntry* trackEntry)
{
    // Once only: a second completion would start a second scene change.
    if (_introEnded) return;
    // Set before anything else happens, so a completion that arrives while EndIntro is still
    // waiting is dropped.
    _introEnded = true;
    if (rigbone)
        if (auto* state = rigbone->GetAnimationState())
            state->OnComplete().Remove(this, &IntroSceneController::OnEndRigboneAnimation);
    // Kept in a member so that EndOfIntroTask can hand it to callers; Forget lets it run on with
    // nobody awaiting it here.
    _endOfIntro = EndIntro(trackEntry);
    _endOfIntro.Forget();
}

// Picks the next scene under the screen blocker, then leaves. A failure to pick one is logged and
// does not stop the exit, since sceneToLoad still holds its earlier value.
engine::Task<> IntroSceneController::EndIntro(engine::TrackEntry* trackEntry)
{
    engine::Ref<IntroSceneController> self(this);
    // A local copy keeps the blocker alive across the wait, so the request can be removed even if
    // the controller has been destroyed meanwhile.
    auto blocker = _screenBlocker;
    if (blocker) blocker->AddShowRequest(s_blockerTag);
    else engine::Log::Error("IntroSceneController: no screen blocker was injected; the screen stays open");
    try {
        co_await SetSceneToLoad();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IntroSceneController: the next scene could not be chosen: ") + e.what());
    }
    // Removed whatever happened above: a request left behind would block the screen for good.
    if (blocker) blocker->RemoveShowRequest(s_blockerTag);
    // From here on members are used, so a destroyed controller stops here, after the blocker has
    // been released.
    if (!self) co_return;
    OnEndRigbone(trackEntry);
    if (rigbone) {
        engine::Object::Destroy(rigbone->GetSceneObject());
        rigbone = nullptr;
    }
}

// Replaces sceneToLoad only with a non-empty name from the exit; on every other path the value
// already set remains the destination.
engine::Task<> IntroSceneController::SetSceneToLoad()
{
    engine::Ref<IntroSceneController> self(this);
    auto* exit = _sceneExit.Get();
    if (!exit) {
        engine::Log::Error("IntroSceneController: no IntroSceneExit is set; leaving for " + sceneToLoad);
        co_return;
    }
    std::string scene = co_await exit->GetSceneToLoad();
    if (!self) co_return;
    if (scene.empty()) {
        engine::Log::Error("IntroSceneController: IntroSceneExit names no scene of the build; leaving for " + sceneToLoad);
        co_return;
    }
    sceneToLoad = std::move(scene);
}

} // namespace PelloMi::UI::IntroScene
