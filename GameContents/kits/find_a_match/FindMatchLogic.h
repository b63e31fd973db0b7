#pragma once
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"

#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

namespace GameContents::FindAMatch {

// The drag game as one step of the runner: it hands its stages to the pair controller and
// ends when the last stage of the last group has ended.
class FindMatchLogic : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::Transform> objectsHolder; // the current stage's draggable part
    engine::Ref<engine::Transform> holesHolder;   // the current stage's static part
    engine::Ref<FindMatchGamePair> pair;

    template <class V>
    void Fields(V& v)
    {
        v("objectsHolder", objectsHolder)("holesHolder", holesHolder)("pair", pair);
    }

    engine::Routine Init() override;

private:
    void CheckSceneData();
};

} // namespace GameContents::FindAMatch
