#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::Toolkit {

// The runner of a game scene: plays copies of its step templates one after another under
// `holder`, in scaled time at `timeScale`, and reports the end of the game once the last step
// has completed. Enabling it starts the run from the first step; disabling it puts the time
// scale back to 1.
class GameLogic : public ToolkitBehaviour {
public:
    // The picture that modules whose finish fades out (CloudFadeFinish) fade before the end.
    engine::Ref<engine::Image> cloud;
    engine::Ref<engine::Transform> holder;
    int firstDelay = 0; // milliseconds
    std::vector<engine::Ref<GameLogicElementBase>> elements;
    float timeScale = 1;

    template <class V>
    void Fields(V& v)
    {
        v("cloud", cloud)("holder", holder)("firstDelay", firstDelay)("elements", elements)("timeScale", timeScale);
    }

    int CurrentElementIndex() const { return _currentElementIndex; }
    bool IsFinished() const { return _finished; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Routine();
    void NextElement();
    void StateComplete(engine::SceneObject* step);
    void GameComplete();

    int _currentElementIndex = 0;
    bool _finished = false;
};

} // namespace GameContents::Toolkit
