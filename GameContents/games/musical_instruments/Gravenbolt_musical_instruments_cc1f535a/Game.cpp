/*
 * Chooses the clip a string rings from the chord in force or from its own default. Start hands out
 * the defaults, the toggle callbacks only move currentChordSoundsSet and play the bubble, and
 * OnStringTouched reads that index at the touch, so a ringing string is left alone when the chord
 * changes.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_cc1f535a/Game.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::Gravenbolt_musical_instruments_cc1f535a {

void Game::Start()
{
    audioSource = GetComponent<engine::AudioSource>();
    // An initially selected chord button shows, but puts no chord in force.
    StartStrings([this](size_t k, StringButton* st) {
        if (k < defaultSound.size()) st->ChangeAudioClip(defaultSound[k]);
        else engine::Log::Warning("[Game] no clip for string " + std::to_string(k));
    });
}

void Game::OnStringTouched(StringButton* st)
{
    if (!st) return;
    const size_t k = size_t(st->Index());
    // Checked again at every touch, because chordSounds is public and may have become shorter
    // since the chord was selected.
    const bool inForce = currentChordSoundsSet >= 0 && size_t(currentChordSoundsSet) < chordSounds.size();
    if (inForce) {
        st->ChangeAudioClip(chordSounds[size_t(currentChordSoundsSet)].ClipFor(k, defaultSound));
    } else {
        st->ChangeAudioClip(k < defaultSound.size() ? defaultSound[k] : nullptr);
    }
}

void Game::OnButtonSelected(ToggleButton* btn)
{
    const int index = btn ? btn->index : -1;
    if (index >= 0 && size_t(index) < chordSounds.size()) {
        currentChordSoundsSet = index;
    } else {
        engine::Log::Warning("[Game] no chord for button " + std::to_string(index) + ": the strings play their own clips");
        currentChordSoundsSet = -1;
    }
    PlayBubble();
}

void Game::OnButtonDeselected(ToggleButton*)
{
    // Moving from chord 1 to chord 2 passes through here first: the index goes 1, -1, 2. A
    // deselection arriving after the selection would clear the new chord.
    currentChordSoundsSet = -1;
    PlayBubble();
}

} // namespace GameContents::Gravenbolt_musical_instruments_cc1f535a
