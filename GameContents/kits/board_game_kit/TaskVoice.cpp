/*
 * Speaks one clip as a routine that lasts as long as the clip, so a caller waiting on it goes on
 * after the voice; the wait goes by the clip's length alone.
 */
#include "GameContents/kits/board_game_kit/TaskVoice.h"

#include "protocol/GameEventManager.h"

#include "engine/audio/SoundManager.h"

namespace GameContents::BoardGameKit {

engine::Routine TaskVoice::Play(engine::AudioClipPtr sound, bool showRepeatAfterSound)
{
    if (!sound) co_return;
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    engine::SoundManager::PlaySound(sound);
    co_await engine::WaitForSeconds{sound->Length()};
    GameEventManager::TriggerHideIconMegafone();
    if (showRepeatAfterSound) GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::BoardGameKit
