#pragma once
#include "engine/core/Behaviour.h"

namespace Velmora::Scenes {

// On the transition scene: plays the toolkit's transition sound when the scene starts. The
// scene loader goes on to the next scene by itself.
class LoadingMediator : public engine::Behaviour {
protected:
    void Start() override;
};

} // namespace Velmora::Scenes
