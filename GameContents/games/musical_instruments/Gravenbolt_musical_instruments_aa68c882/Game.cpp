/*
 * Sets up the bells and ties them to the idle hand: a ring restarts the hint's wait, and when the
 * hand is due the hint gets its place from a draw among hintPositions.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Game.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::Gravenbolt_musical_instruments_aa68c882 {

void Game::Start()
{
    InstrumentKit::InitKeys(buttons, "bell", [this](size_t k, BellButton* bell) {
        bell->OnTunePlayed.Add(this, &Game::OnSoundPlayed);
        // The clip list may be shorter than the list of bells.
        if (k < bellSounds.size()) bell->ChangeAudioClip(bellSounds[k]);
        else engine::Log::Warning("[Game] no clip for bell " + std::to_string(k) + ": it only taps");
    });
    StartHint();
}

void Game::OnSoundPlayed(BellButton*)
{
    ResetHint();
}

engine::Transform* Game::OnHintShouldBeShown() { return _drawTarget(hintPositions); }

} // namespace GameContents::Gravenbolt_musical_instruments_aa68c882
