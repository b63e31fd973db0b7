/*
 * Keeps every string's next clip in line with the chosen bank and chord. Start and OnSwitched go
 * through UpdateGuitar, which copies the bank's lists, while the chord buttons change only the
 * chord within that bank; each path ends by handing out clips again.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Game.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::Gravenbolt_musical_instruments_e877a543 {

void Game::Start()
{
    audioSource = GetComponent<engine::AudioSource>();
    auto* sw = switcher.Get();
    if (sw) {
        // Init has to come before IsTurnedOn is read below, or the first bank would ignore the
        // switch's initial state.
        sw->Init();
        sw->OnSwitched.Add(this, &Game::OnSwitched);
    } else {
        engine::Log::Warning("[Game] no switcher: the strings keep the off bank");
    }
    UpdateGuitar(sw && sw->IsTurnedOn());
    // The strings start on their plain clips, whatever chord the index points at.
    StartStrings([this](size_t k, StringButton* st) {
        st->ChangeAudioClip(k < currentDefaultSound.size() ? currentDefaultSound[k] : nullptr);
    });
}

ChordStringSounds Game::ChordAt(int index) const
{
    // With one chord in the bank, index 2 logs and falls back to the plain clips; -1 does so
    // silently.
    if (index >= 0 && size_t(index) < currentCordsSet.size()) return currentCordsSet[size_t(index)];
    if (index >= 0) engine::Log::Warning("[Game] no chord " + std::to_string(index) + " in this bank: plain clips");
    return ChordStringSounds{currentDefaultSound};
}

void Game::UpdateGuitar(bool isOn)
{
    // The plain clips are replaced first because ChordAt may fall back on them.
    currentDefaultSound = isOn ? defaultSoundON : defaultSoundOFF;
    currentCordsSet = isOn ? chordSounds_ON : chordSounds_OFF;
    currentChord = ChordAt(currentChordIndex);
    changeStringsSounds();
}

void Game::changeStringsSounds()
{
    for (size_t k = 0; k < strings.size(); ++k)
        if (auto* st = strings[k].Get()) st->ChangeAudioClip(currentChord.ClipFor(k, currentDefaultSound));
}

void Game::OnStringTouched(StringButton*) {}

void Game::OnButtonSelected(ToggleButton* btn)
{
    currentChordIndex = btn ? btn->index : -1;
    currentChord = ChordAt(currentChordIndex);
    PlayBubble();
    changeStringsSounds();
}

void Game::OnButtonDeselected(ToggleButton*)
{
    currentChord = ChordStringSounds{currentDefaultSound};
    currentChordIndex = -1;
    PlayBubble();
    changeStringsSounds();
}

void Game::OnSwitched(bool isTurnedOn) { UpdateGuitar(isTurnedOn); }

} // namespace GameContents::Gravenbolt_musical_instruments_e877a543
