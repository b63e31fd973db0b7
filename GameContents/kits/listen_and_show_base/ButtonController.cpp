/*
 * Each method passes the target object, the shared audio source and the matching clip to a
 * function in Recipes, which does the animation and sound. The controller keeps no state between
 * calls, so it does not track which buttons were shown or marked.
 */
#include "GameContents/kits/listen_and_show_base/ButtonController.h"

#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/audio/AudioSource.h"

namespace GameContents::ListenAndShow {

ButtonController::ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appearObject,
                                   engine::AudioClipPtr rightObject, engine::AudioClipPtr wrongObject)
    : _audioSource(audioSource), _appearObject(std::move(appearObject)), _rightObject(std::move(rightObject)),
      _wrongObject(std::move(wrongObject))
{
}

void ButtonController::AppearObject(engine::SceneObject* object, float delay)
{
    Recipes::FadeOutThenInWithSound(object, delay, _audioSource.Get(), _appearObject);
}

void ButtonController::AppearObject(engine::SceneObject* object)
{
    Recipes::FadeAndGrowIn(object, _audioSource.Get(), _appearObject);
}

void ButtonController::AppearMarkUsedObject(BtnScript* button, const std::shared_ptr<engine::Sprite>& markImage)
{
    // This overload passes no source or clip, so marking with a sprite is given no sound, unlike
    // the overload below, which hands over _rightObject. A null button is ignored.
    if (button) Recipes::PopSprite(button->ImageObject.Get(), markImage, 1.1f, DURATION, CLICK_DURATION);
}

void ButtonController::AppearMarkUsedObject(engine::SceneObject* object)
{
    Recipes::PopIn(object, _audioSource.Get(), _rightObject);
}

void ButtonController::WrongMove() { Recipes::PlayOnce(_audioSource.Get(), _wrongObject); }

} // namespace GameContents::ListenAndShow
