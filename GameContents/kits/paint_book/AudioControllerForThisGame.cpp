/*
 * Passes the interface effects on to one audio player and lets the profile's `musicByPage` decide
 * about the music. With the flag set, Awake takes over the scene manager's player and Start plays
 * nothing; without it, the assigned player starts the music. Calls without a player do nothing.
 */
#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/SceneManager.h"

namespace GameContents::PaintBook {

void AudioControllerForThisGame::Awake()
{
    if (!profile->musicByPage) return;
    // If there is no scene manager, or it has no player, the assigned reference stays.
    if (auto* scene = SceneManager::Instance())
        if (scene->audioPlayer) audioPlayer = scene->audioPlayer;
}

void AudioControllerForThisGame::Start()
{
    if (profile->musicByPage) return;
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
}

void AudioControllerForThisGame::SelectSoundEffect()
{
    if (auto* player = audioPlayer.Get()) player->PlaySound1Effect(select);
}

void AudioControllerForThisGame::OpenSoundEffect()
{
    if (auto* player = audioPlayer.Get()) player->PlaySound2Effect(openPalette);
}

void AudioControllerForThisGame::OpenMenuSoundEffect()
{
    if (auto* player = audioPlayer.Get()) player->PlaySound2Effect(openMenu);
}

void AudioControllerForThisGame::RubberSoundEffect()
{
    if (auto* player = audioPlayer.Get()) player->PlaySound2Effect(rubber);
}

} // namespace GameContents::PaintBook
