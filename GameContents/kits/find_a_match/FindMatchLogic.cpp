/*
 * Looks through the pieces of every group before the stages start and warns about those with an
 * empty compliments list. It only reads the scene, so a piece that draws a warning is still
 * played.
 */
#include "GameContents/kits/find_a_match/FindMatchLogic.h"

#include "GameContents/kits/find_a_match/FindMatchElementActivator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::FindAMatch {

void FindMatchLogic::BeforeTheDriverStarts()
{
    for (auto& group : pair->groups)
        for (auto& gamePair : group.gamePairs) {
            if (!gamePair.parent || gamePair.parent->ChildCount() == 0) continue;
            // The slots are the children of the parent's first child, and just the first child of
            // each slot is looked at.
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
