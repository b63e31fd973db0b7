#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace GameContents::Toolkit {

// One step of a runner's list. The runner starts the routine that Init returns (on itself);
// the step raises OnComplete with its own scene object exactly once when it is done.
class GameLogicElementBase : public ToolkitBehaviour {
public:
    engine::Event<engine::SceneObject*> OnComplete;

    virtual engine::Routine Init() = 0;

protected:
    void Complete() { OnComplete.Raise(GetSceneObject()); }
};

} // namespace GameContents::Toolkit
