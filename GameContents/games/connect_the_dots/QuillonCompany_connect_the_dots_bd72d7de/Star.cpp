/*
 * Takes one star from hidden to tapped. Start hides it, Activate brings it out, and the first tap
 * shrinks it with a spark and a sound before calling the callback stored by SetMe. _shown and
 * _tapped only ever go from false to true, so a star cannot be played twice.
 */
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Star.h"

#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Settings.h"

#include "GameContents/kits/connect_the_dots/Visuals.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

namespace {
const ShapeSettings* Se()
{
    auto* settings = Settings::Inst();
    return settings ? settings->ShapeSettings() : nullptr;
}
} // namespace

void Star::Start()
{
    if (!_myAnimator) _myAnimator = GetComponent<engine::Animator>();
    if (_myAnimator && Se()) _myAnimator->SetRuntimeAnimatorController(Se()->StarAnimContr());
    // Activate may run before Start; _shown is then already true and the star stays visible.
    if (!_shown) GetSceneObject()->SetActive(false);
}

void Star::SetMe(int index, ClickEvent clickEvent)
{
    _myIndex = index;
    _myClickEvent = std::move(clickEvent);
}

void Star::Activate()
{
    _shown = true;
    GetSceneObject()->SetActive(true);
    if (_myAnimator) _myAnimator->SetEnabled(true);
}

void Star::ClickOnMe()
{
    // A second tap during the shrink would repeat the line and, on the last star, the completion.
    if (_tapped || !_shown) return;
    _tapped = true;
    // The animator stops before the shrink, so an animation of the scale cannot work against the
    // tween.
    if (_myAnimator) _myAnimator->SetEnabled(false);
    Disappear();
    // _tapped is already set here, so a hint asked for during the callback does not point at this
    // star.
    if (_myClickEvent) _myClickEvent(this);
}

void Star::Disappear()
{
    auto* se = Se();
    auto* t = GetTransform();
    // Ends earlier tweens on this transform, so that only the shrink drives the scale.
    engine::DOKill(t);
    // The object is scaled to zero but stays active. Without settings the time is 0 and there is
    // no spark.
    auto tween = engine::DOScale(t, 0.0f, se ? se->StarDisappearTime() : 0.0f);
    if (se) {
        tween.SetEase(se->StarDisappearEase());
        ConnectTheDots::Visuals::SpawnEffect(se->SparkPsPref(), t->Position());
    }
    auto* sounds = LessonTemplate::Sounds::Inst();
    // The star's index picks the sound, so successive stars can sound different.
    if (sounds && sounds->G) LessonTemplate::SoundManager::Play(sounds->G->StarSound(_myIndex));
}

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
