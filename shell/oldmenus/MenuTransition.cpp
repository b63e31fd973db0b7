/*
 * Turns a build index into a scene name and has the toolkit's shared transition load it, as a
 * routine on the calling behaviour; when there is no transition instance, nothing is started.
 */
#include "shell/oldmenus/MenuTransition.h"

#include "apptoolkit/transition/SceneTransition.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace Velmora {

std::string MenuTransition::SceneNameAt(int buildIndex)
{
    const std::string* name = engine::Engine::Current().GetRegistry().SceneNameAt(buildIndex);
    // An index the registry does not know gives an empty string, which ChangeScene takes as no
    // scene.
    return name ? SceneReference::StemOf(*name) : std::string();
}

void MenuTransition::ChangeScene(engine::Behaviour& runner, int buildIndex)
{
    const std::string name = SceneNameAt(buildIndex);
    // Checked before the transition is looked up, so a bad index is logged even when no transition
    // exists.
    if (name.empty()) {
        engine::Log::Error("MenuTransition: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    if (auto* transition = PelloMi::SceneTransition::_instance())
        runner.StartRoutine(transition->LoadSceneAsyncWithTransition(name, Seconds));
}

void MenuTransition::FadeOut(engine::Behaviour& runner)
{
    if (auto* transition = PelloMi::SceneTransition::_instance()) runner.StartRoutine(transition->TransitionOut(Seconds));
}

} // namespace Velmora
