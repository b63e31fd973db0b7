/*
 * Keeps one shared reference to the live controller and ties the background music to a
 * controller's start and destruction. The controller registers at its start, or already at
 * creation when asked, and each of these steps also calls its game hook. End and back requests go
 * straight on to the hub's events.
 */
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/audio/SoundManager.h"
#include "protocol/GameEventManager.h"

namespace GameContents::GameControllerKit {

namespace {
engine::Ref<GameControllerBase>& Live()
{
    static engine::Ref<GameControllerBase> live;
    return live;
}
} // namespace

GameControllerBase* GameControllerBase::Instance() { return Live().Get(); }

void GameControllerBase::Awake()
{
    if (registersAtCreation) Live() = this;
    OnGameAwake();
}

void GameControllerBase::Start()
{
    Live() = this;
    AudioClipExtensions::PlayMusicIfNotPlaying(gameSounds.gameBackgroundMusic, musicVolume, true, false);
    OnGameStart();
}

void GameControllerBase::OnDestroy()
{
    OnGameDestroy();
    // Cleared only by its holder, so a controller registered since then keeps its place.
    if (Live().Get() == this) Live() = nullptr;
    AudioClipExtensions::Stop(gameSounds.gameBackgroundMusic);
}

void GameControllerBase::EndGameHandler() { GameEventManager::TriggerFinish(); }
void GameControllerBase::BackButtonClick() { GameEventManager::TriggerButtonBackClick(); }

void GameControllerBase::PlayEndGameSound()
{
    AudioClipExtensions::PlaySoundIfNotPlaying(gameSounds.endGameSound, 1, false);
}

engine::Routine GameControllerBase::PlayEndGameSoundAsync()
{
    if (!gameSounds.endGameSound) co_return;
    // An end sound already playing is kept, so the wait covers what is left of it.
    const int id = AudioClipExtensions::PlaySoundIfNotPlaying(gameSounds.endGameSound, 1, false);
    while (engine::SoundManager::IsPlaying(id)) co_yield nullptr;
}

} // namespace GameContents::GameControllerKit
