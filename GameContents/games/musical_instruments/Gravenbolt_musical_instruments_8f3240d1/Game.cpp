/*
 * Plays a whole tune for each guitar button on one shared audio source and keeps the idle hint
 * away meanwhile.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8f3240d1/Game.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::Gravenbolt_musical_instruments_8f3240d1 {

void Game::Start()
{
    audio = GetComponent<engine::AudioSource>();
    InstrumentKit::InitKeys(buttons, "button", [this](size_t, GuitarButton* btn) { btn->OnTunePlayed.Add(this, &Game::OnTunePlayed); });
    StartHint();
}

void Game::OnTunePlayed(GuitarButton* btn)
{
    // A null button becomes index -1 and takes the same warning path as an index past the end of
    // the tunes.
    const int index = btn ? btn->TuneIndex() : -1;
    if (index < 0 || size_t(index) >= musics.size()) {
        engine::Log::Warning("[Game] no tune for button " + std::to_string(index));
    } else if (auto* source = audio.Get()) {
        // A tune in progress is cut; the new one starts from its beginning.
        source->Stop();
        source->SetClip(musics[size_t(index)]);
        source->SetLoop(false);
        // An empty tune slot still stops the previous tune, then leaves the source silent.
        if (musics[size_t(index)]) source->Play();
    }
    ResetHint();
}

engine::Transform* Game::OnHintShouldBeShown()
{
    if (auto* source = audio.Get(); source && source->IsPlaying()) {
        // The idle wait starts over, so a tune ending just after this call isn't followed at once
        // by the hand.
        ResetHint();
        return nullptr;
    }
    return _drawTarget(buttons);
}

} // namespace GameContents::Gravenbolt_musical_instruments_8f3240d1
