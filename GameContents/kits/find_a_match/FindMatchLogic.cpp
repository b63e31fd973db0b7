#include "GameContents/kits/find_a_match/FindMatchLogic.h"

#include "GameContents/kits/find_a_match/FindMatchElementActivator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::FindAMatch {

engine::Routine FindMatchLogic::Init()
{
    engine::Ref<FindMatchLogic> self(this);
    co_await engine::WaitForSeconds{1.0f};
    if (!self) co_return;
    if (!pair) {
        engine::Log::Warning("FindMatchLogic \"" + Name() + "\": no pair controller; the level ends");
        EndGameLevel();
        co_return;
    }
    CheckSceneData();
    pair->Init(holesHolder.Get(), objectsHolder.Get(), [self] {
        if (self) self->EndGameLevel();
    });
    engine::Log::Info("Init FindMatchLogic");
}

// Downloaded scenes are checked before the first stage, so that a snap never draws from nothing.
void FindMatchLogic::CheckSceneData()
{
    for (auto& group : pair->groups)
        for (auto& gamePair : group.gamePairs) {
            if (!gamePair.parent || gamePair.parent->ChildCount() == 0) continue;
            for (auto* slot : gamePair.parent->GetChild(0)->Children()) {
                if (slot->ChildCount() == 0) continue;
                auto* activator = slot->GetChild(0)->GetSceneObject()->GetComponent<FindMatchElementActivator>();
                if (activator && activator->compliments.empty())
                    engine::Log::Warning("FindMatchLogic \"" + Name() + "\": piece \"" + activator->Name() +
                                         "\" has no compliments; it snaps without one");
            }
        }
}

} // namespace GameContents::FindAMatch
