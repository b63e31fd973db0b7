/*
 * Plays the toolkit's transition sound once when the transition scene starts.
 */
#include "shell/scenes/LoadingMediator.h"

#include "apptoolkit/transition/SceneTransition.h"

namespace Velmora::Scenes {

void LoadingMediator::Start()
{
    // Without a live transition instance the scene simply starts silently.
    if (auto* transition = PelloMi::SceneTransition::_instance()) transition->PlayTransitionSound();
}

} // namespace Velmora::Scenes
