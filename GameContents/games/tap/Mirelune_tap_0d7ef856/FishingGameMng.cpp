/*
 * Starts the fisher first and the hint checker after it, skipping whichever of the two is unset.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/FishingGameMng.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18 {

void GameMng::Begin()
{
    if (auto* f = fisher.Get()) f->StartFishing();
    if (auto* checker = hintChecker.Get()) checker->StartHintCheck();
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18
