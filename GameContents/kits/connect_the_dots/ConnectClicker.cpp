/*
 * Takes a tappable label from hidden, through shown and waiting, to tapped and shrunk away. SetMe
 * stores the index and click callback, Activate opens the label to taps, and ClickOnMe closes it
 * again before raising the callback. Interactable gates the tap, while _shown stops a late Start
 * from hiding a label already in use. The letter and number versions add their sound after the
 * shared tap handling.
 */
#include "GameContents/kits/connect_the_dots/ConnectClicker.h"

#include "GameContents/kits/connect_the_dots/Settings.h"
#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::ConnectTheDots {

const ConnectClickerSettings* ConnectClicker::Se() const
{
    // Looked up on each call; on null, callers use 0 seconds and leave the ease alone.
    auto* settings = Settings::Inst();
    return settings ? settings->ClickerSettings() : nullptr;
}

bool ConnectClicker::UsesCanvasGroup() { return Settings::Form() == ShapesForm::Revealing; }

void ConnectClicker::Start()
{
    if (!_myAnimator) _myAnimator = GetComponent<engine::Animator>();
    if (_myAnimator && Se()) _myAnimator->SetRuntimeAnimatorController(Se()->AnimController());
    // Clickers stay hidden until the turn shows them; one the turn has already shown stays.
    if (!_shown) GetSceneObject()->SetActive(false);
}

void ConnectClicker::SetMe(int index, ClickEvent clickEvent)
{
    // Activate only unblocks a group that already exists, so SetMe has to come before it.
    if (UsesCanvasGroup() && !_cg) {
        _cg = GetComponent<engine::CanvasGroup>();
        if (!_cg) _cg = GetSceneObject()->AddComponent<engine::CanvasGroup>();
        _cg->SetBlocksRaycasts(false);
    }
    _myIndex = index;
    _myClickEvent = std::move(clickEvent);
}

void ConnectClicker::ActivateWithoutAnim(ClickEvent completed)
{
    Interactable = false;
    _shown = true;
    if (_myAnimator) _myAnimator->SetEnabled(false);
    GetSceneObject()->SetActive(true);
    auto* t = GetTransform();
    // Ends a scale tween still running from Disappear or an earlier pop-in before the scale
    // restarts at zero.
    engine::DOKill(t);
    t->SetLocalScale(engine::Vector3(0, 0, 0));
    auto* se = Se();
    engine::Ref<ConnectClicker> self = this;
    auto tween = engine::DOScale(t, 1.0f, se ? se->AppearTime() : 0.0f);
    if (se) tween.SetEase(se->AppearEase());
    tween.OnComplete([self, completed] {
        if (self && completed) completed(self.Get());
    });
}

void ConnectClicker::Activate()
{
    if (_cg) _cg->SetBlocksRaycasts(true);
    Interactable = true;
    _shown = true;
    GetSceneObject()->SetActive(true);
    if (_myAnimator) _myAnimator->SetEnabled(true);
}

void ConnectClicker::ClickOnMe()
{
    if (!Interactable) return;
    // Cleared before the callback, so a repeated tap returns at the check above.
    Interactable = false;
    _tapped = true;
    if (_myAnimator) _myAnimator->SetEnabled(false);
    Disappear();
    if (_myClickEvent) _myClickEvent(this);
}

void ConnectClicker::Disappear()
{
    auto* se = Se();
    auto* t = GetTransform();
    engine::DOKill(t);
    auto tween = engine::DOScale(t, 0.0f, se ? se->DisappearTime() : 0.0f);
    if (se) {
        tween.SetEase(se->DisappearEase());
        Visuals::SpawnEffect(se->SparkPsPref(), t->Position());
    }
}

void LetterClicker::ClickOnMe()
{
    // Tested here as well because the base call clears the flag and returns nothing, so afterwards
    // an accepted tap looks like a refused one.
    if (!Interactable) return;
    ConnectClicker::ClickOnMe();
    // The letter cuts what speaks (the task voice among it) in the revealing game only.
    if (Settings::Form() == ShapesForm::Revealing) engine::SoundManager::StopAllSounds();
    // Has to follow the stop, or the letter would cut its own sound.
    LessonTemplate::SoundManager::Play(_mySound);
}

void NumberClicker::ClickOnMe()
{
    if (!Interactable) return;
    ConnectClicker::ClickOnMe();
    LessonTemplate::SoundManager::Play(_mySound);
}

} // namespace GameContents::ConnectTheDots
