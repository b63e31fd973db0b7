/*
 * Answers a tap by asking the item whether it is the right one, then either starts its found
 * animation or plays a clip for the wrong item. Both ways return true and see to it that the
 * unblocking callback is run: after the animation, or at once.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_d01b550b/FindMatch12LettersTapHandler.h"

#include "GameContents/kits/find_a_match/FindMatch12Logic.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace GameContents::Fenwarlo_find_a_match_d01b550b {

using Toolkit::Callback;

bool FindMatch12LettersTapHandler::Interaction(Toolkit::BaseTapAction* gameAction, Callback unblocking)
{
    Toolkit::ModuleContext& context = Context();
    context.hints.Wait(true);
    if (gameAction->CheckTap()) {
        RemoveTarget(gameAction);
        engine::Ref<FindMatch12LettersTapHandler> self(this);
        gameAction->Tap([self, unblocking] {
            if (self) self->EndOfAction(unblocking);
            else if (unblocking) unblocking();
        });
        // The handler may be gone before the animation ends, so the callback above holds a Ref and
        // runs the unblocking itself if the handler no longer exists.
        engine::Object::Destroy(this, 0.01f);
        return true;
    }
    auto* item = dynamic_cast<FindAMatch::FindMatch12TapAction*>(gameAction);
    // Another kind of item counts as -1. With three clips, ids 0 to 2 play and -1 or 3 only warn.
    const int id = item ? item->Id() : -1;
    if (id >= 0 && size_t(id) < wrong.size()) {
        engine::Ref<FindMatch12LettersTapHandler> self(this);
        Toolkit::GameUtility::IfCanPlayAudioClip2D(context, wrong[size_t(id)], soundId, [self] {
            if (self) self->soundId = kNoSound;
        });
    } else {
        // Nothing to say for an item outside the clips; the tap is still answered.
        engine::Log::Warning("FindMatch12LettersTapHandler: no clip for item id " + std::to_string(id));
    }
    if (unblocking) unblocking();
    return true;
}

} // namespace GameContents::Fenwarlo_find_a_match_d01b550b
