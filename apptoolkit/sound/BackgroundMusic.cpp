/*
 * Keeps one code for the menu melody and one for the game melody, and moves between them through
 * the shared music player. Going to the game pauses the menu melody, so its code stays good for a
 * later resume, while going to the menu stops the game melody. Until a Start has connected the
 * player and controller, the calls start no sound and change no setting, so AudioManager must have
 * built its controller before Start runs.
 */
#include "apptoolkit/sound/BackgroundMusic.h"

#include "apptoolkit/sound/AudioManager.h"
#include "engine/audio/AudioResources.h"

namespace KernUtils::SoundManager::Audio {

void BackgroundMusic::Start()
{
    // Each pointer is filled only while empty, so a later component keeps the controller an
    // earlier one found.
    if (!iMusicPlayer) iMusicPlayer = AudioManager::audioController;
    if (!iAudioController) iAudioController = AudioManager::audioController;
    if (!_instance) _instance = this;
}

void BackgroundMusic::StartMenuMelody(const engine::AudioClipPtr& music)
{
    // The old menu code is ended before it is overwritten, since after that nothing here could
    // stop it.
    if (menuBgMusicID != NoMusic) iMusicPlayer->StopPlayingMusicClip(menuBgMusicID);
    menuMelody = music;
    menuBgMusicID = iMusicPlayer->PlayMusicClip(music, 1);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const engine::AudioClipPtr& music)
{
    if (!music || !iMusicPlayer) return;
    if (gameBgMusicID != NoMusic) iMusicPlayer->StopPlayingMusicClip(gameBgMusicID);
    if (music != menuMelody) {
        StartMenuMelody(music);
        return;
    }
    // The same melody asked for again goes on from its pause instead of starting over.
    if (menuBgMusicID != NoMusic) {
        iMusicPlayer->ResumeClipIfInPause(menuBgMusicID);
        return;
    }
    StartMenuMelody(music);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const std::string& pathToMenuMelodyFromResources)
{
    if (auto clip = engine::AudioResources::Load(pathToMenuMelodyFromResources)) PlayMainMenuBackgroundMusic(clip);
}

void BackgroundMusic::PlayGameBackgroundMusic(const engine::AudioClipPtr& g_melody)
{
    // A null clip means the game melody remembered from an earlier call; with none remembered,
    // nothing happens.
    if (g_melody) gameMelody = g_melody;
    if (!gameMelody) return;
    if (!iMusicPlayer) return;
    if (menuBgMusicID != NoMusic) iMusicPlayer->PausePlayingClip(menuBgMusicID);
    if (!iMusicPlayer->IsMusicClipCodePlaying(gameBgMusicID)) {
        // A paused earlier game melody would otherwise stay recorded, silent, for the rest of
        // the run.
        if (gameBgMusicID != NoMusic) iMusicPlayer->StopPlayingMusicClip(gameBgMusicID);
        gameBgMusicID = iMusicPlayer->PlayMusicClip(gameMelody, 1);
    }
}

void BackgroundMusic::PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources)
{
    if (auto clip = engine::AudioResources::Load(pathToGameMelodyFromResources)) PlayGameBackgroundMusic(clip);
}

void BackgroundMusic::PauseAllBackgroundMusics()
{
    if (!iMusicPlayer) return;
    if (menuBgMusicID != NoMusic) iMusicPlayer->PausePlayingClip(menuBgMusicID);
    if (gameBgMusicID != NoMusic) iMusicPlayer->PausePlayingClip(gameBgMusicID);
}

void BackgroundMusic::MuteBackgroundMusic(bool mute)
{
    if (!iAudioController) return;
    iAudioController->SetMusicEnabled(!mute);
    // Listeners get the music switch, not the mute flag, read back from the controller after the
    // change.
    if (!_soundEndableSwitched.IsEmpty()) _soundEndableSwitched.Raise(iAudioController->IsMusicEnabled());
}

bool BackgroundMusic::IsBackgroundMusicMuted() { return iAudioController ? !iAudioController->IsMusicEnabled() : false; }

void BackgroundMusic::SetVolume(float value)
{
    if (iAudioController) iAudioController->SetMusicVolume(value);
}

void BackgroundMusic::SoundVolume(float value)
{
    if (iAudioController) iAudioController->SetSoundVolume(value);
}

void BackgroundMusic::ResetClassState()
{
    iMusicPlayer.reset();
    iAudioController.reset();
    gameBgMusicID = NoMusic;
    menuBgMusicID = NoMusic;
    menuMelody.reset();
    gameMelody.reset();
    _instance = nullptr;
    _soundEndableSwitched.Clear();
}

} // namespace KernUtils::SoundManager::Audio
