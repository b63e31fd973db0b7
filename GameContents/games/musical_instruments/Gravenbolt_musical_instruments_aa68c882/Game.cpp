#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Game.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::Gravenbolt_musical_instruments_aa68c882 {

Game::~Game()
{
    _hintSupply.Withdraw();
}

void Game::Start()
{
    for (size_t k = 0; k < buttons.size(); ++k) {
        auto* bell = buttons[k].Get();
        if (!bell) {
            engine::Log::Warning("[Game] bell " + std::to_string(k) + " is missing");
            continue;
        }
        bell->Init(int(k));
        bell->OnTunePlayed.Add(this, &Game::OnSoundPlayed);
        if (k < bellSounds.size()) bell->ChangeAudioClip(bellSounds[k]);
        else engine::Log::Warning("[Game] no clip for bell " + std::to_string(k) + ": it only taps");
    }
    if (auto* hint = hintController.Get()) {
        hint->StartTimer();
        _hintSupply.Supply(hint, [this] { return OnHintShouldBeShown(); });
    }
}

void Game::OnSoundPlayed(BellButton*)
{
    if (auto* hint = hintController.Get()) hint->ResetTimer();
}

engine::Transform* Game::OnHintShouldBeShown() { return _drawTarget(hintPositions); }

} // namespace GameContents::Gravenbolt_musical_instruments_aa68c882
