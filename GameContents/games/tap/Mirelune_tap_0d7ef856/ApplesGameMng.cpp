/*
 * Raises the factory's `spawn` flag before starting its Spawn routine, which the apple factory's
 * loop depends on.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/ApplesGameMng.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

void GameMng::Begin()
{
    if (auto* f = factory.Get()) {
        f->spawn = true;
        StartRoutine(f->Spawn());
    }
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
