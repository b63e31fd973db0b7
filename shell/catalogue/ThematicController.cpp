/*
 * Decides when to leave the scene and which scene comes next. With a choice already on record
 * Start goes straight to LoadScene; otherwise it subscribes to the themes service and
 * OnChoiceClosed makes that call. LoadSceneAsync then runs the transition, and the end of its fade
 * sets the main menu's orientation. OnDestroy takes back the handlers, which point at this object.
 */
#include "shell/catalogue/ThematicController.h"

#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/scenes/IThemesService.h"
#include "shell/scenes/CotaskManager.h"
#include "shell/services/ProcessDeepLinkMngr.h"

#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

void ThematicController::Inject(engine::di::Container& container) { _themesService = container.Resolve<IThemesService>(); }

void ThematicController::Start()
{
    if (!_themesService) return;
    if (_themesService->HasChoice()) {
        LoadScene();
        return;
    }
    // Tells OnDestroy that the four handlers below were added; the early returns above leave it
    // false.
    _subscribed = true;
    _themesService->ModeActiveUpdated().Add(this, &ThematicController::OnModeActiveUpdated);
    _themesService->ChoiceShowed().Add(this, &ThematicController::OnChoiceShowed);
    _themesService->ChoiceClosed().Add(this, &ThematicController::OnChoiceClosed);
    _themesService->ChoiceAccepted().Add(this, &ThematicController::OnChoiceAccepted);
}

void ThematicController::OnDestroy()
{
    // This handler is added in LoadSceneAsync, also when Start never subscribed, so it has to go
    // before the _subscribed check can return.
    if (auto* transition = PelloMi::SceneTransition::Registered())
        transition->FadeEnded().Remove(this, &ThematicController::OnSceneTransitionFadeEnd);
    if (!_subscribed || !_themesService) return;
    _subscribed = false;
    _themesService->ModeActiveUpdated().Remove(this, &ThematicController::OnModeActiveUpdated);
    _themesService->ChoiceShowed().Remove(this, &ThematicController::OnChoiceShowed);
    _themesService->ChoiceClosed().Remove(this, &ThematicController::OnChoiceClosed);
    _themesService->ChoiceAccepted().Remove(this, &ThematicController::OnChoiceAccepted);
}

void ThematicController::FadeMusic(float from, float to)
{
    // The tween starts from the given value, not from the volume now playing, so callers must pass
    // the level they left: 1.0 to 0.2 on showing, 0.2 to 1.0 on closing.
    engine::Tweens::Float(from, to, s_volumeFadeDuration, [](float volume) { KernUtils::SoundManager::Audio::BackgroundMusic::SetVolume(volume); });
}

void ThematicController::OnChoiceShowed()
{
    FadeMusic(1.0f, s_mutedVolume);
    engine::Log::Info("[ThematicPopUp] MUTING BG SOUND");
}

void ThematicController::OnChoiceClosed()
{
    FadeMusic(s_mutedVolume, 1.0f);
    engine::Log::Info("[ThematicPopUp] UNMUTING BG SOUND");
    LoadScene();
}

// Accepting loads nothing by itself; the scene change hangs on the closing event.
void ThematicController::OnChoiceAccepted() { engine::Log::Info("[ThematicPopUp] POP UP ACCEPTED ACTION"); }

void ThematicController::OnModeActiveUpdated(bool) { engine::Log::Info("[ThematicPopUp] BG MUSIC CHANGED"); }

void ThematicController::LoadScene()
{
    // The deep-link flag counts on iPhone alone; elsewhere the main menu opens even if it is set.
    const bool newGames = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer &&
                          ProcessDeepLinkMngr::Instance().goToNewGames;
    LoadSceneAsync(newGames ? _themesService->SceneNewGames() : _themesService->MainMenuScene());
}

void ThematicController::LoadSceneAsync(const SceneReference& scene)
{
    // Hosted by the scene it would open: loading it again would start it over and over.
    if (auto* active = engine::SceneManager::GetActiveScene(); active && active->Name() == scene.Name()) {
        // No fade will run here, so its closing step is called directly and the orientation is
        // still set.
        OnSceneTransitionFadeEnd(0.0f);
        return;
    }
    auto* transition = PelloMi::SceneTransition::_instance();
    // Added before the transition starts, so the end of its fade cannot be missed.
    transition->FadeEnded().Add(this, &ThematicController::OnSceneTransitionFadeEnd);
    CotaskManager::Start(transition->LoadSceneAsyncWithTransition(scene.Name(), s_transitionDuration));
}

void ThematicController::OnSceneTransitionFadeEnd(float)
{
    // Works once per load: without the removal, later fades would set the orientation again.
    if (auto* transition = PelloMi::SceneTransition::Registered())
        transition->FadeEnded().Remove(this, &ThematicController::OnSceneTransitionFadeEnd);
    if (auto* orientation = LoginScreenOrientationManager::Instance()) orientation->SetOrientationMainMenu();
}

} // namespace Velmora
