/*
 * Gives each pad its index, listener and clip at the start; from then on every strike restarts the
 * idle hand's timer, if there is a hand.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/DrumSystem.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::Gravenbolt_musical_instruments_be5051d8 {

void DrumSystem::Start()
{
    for (size_t k = 0; k < tuneButtons.size(); ++k) {
        auto* pad = tuneButtons[k].Get();
        if (!pad) {
            engine::Log::Warning("[DrumSystem] pad " + std::to_string(k) + " is missing");
            // A missing pad does not shift the others: without pad 1, pad 2 still gets index 2 and
            // sounds[2].
            continue;
        }
        pad->Init(int(k));
        pad->OnTunePlayed.Add(this, &DrumSystem::OnTunePlayed);
        if (k < sounds.size()) pad->ChangeAudioClip(sounds[k]);
        else engine::Log::Warning("[DrumSystem] no clip for pad " + std::to_string(k) + ": it only taps");
    }
}

void DrumSystem::OnTunePlayed(DrumButton*)
{
    // The older hand: only the idle time starts over, a showing hand finishes its taps.
    if (auto* hint = hintTapController.Get()) hint->ResetTimer();
}

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
