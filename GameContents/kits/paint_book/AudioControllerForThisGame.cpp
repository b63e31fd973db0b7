#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"

namespace GameContents::PaintBook {

void AudioControllerForThisGame::Start()
{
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
