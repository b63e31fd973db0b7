#pragma once

#include "engine/audio/AudioClip.h"

namespace GameContents::FlashCardsBase {
// The flash-card games' repetition press: ignored while the game locks it or while the voice
// helper's repetition voice still plays; otherwise `voice` (the helper's repetition voice when
// none is given) plays with the megaphone, cutting off any voice. True when it played.
bool PressRepetition(bool repetitionButtonLocked, const engine::AudioClipPtr& voice = {});

} // namespace GameContents::FlashCardsBase
