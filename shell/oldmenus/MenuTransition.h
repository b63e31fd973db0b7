#pragma once
#include "shell/scenes/SceneReference.h"

#include <string>

namespace engine {
class Behaviour;
}

namespace Velmora {

// The older menus' scene changes: the toolkit's fade transition, 1 s in the default colour,
// run by the component that asks.
struct MenuTransition {
    static constexpr float Seconds = 1.0f;
    // The registered scene at a build index, without folders and extension; empty when none.
    static std::string SceneNameAt(int buildIndex);
    static void ChangeScene(engine::Behaviour& runner, int buildIndex);
    // Fades the transition out, as each of these screens does when it starts.
    static void FadeOut(engine::Behaviour& runner);
};

} // namespace Velmora
