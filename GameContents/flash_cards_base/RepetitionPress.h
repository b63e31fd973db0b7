#pragma once

namespace GameContents::FlashCardsBase {

// The flash-card games' repetition press: ignored while the game locks it or while the voice
// helper's repetition voice still plays; otherwise the helper's repetition voice plays with the
// megaphone, cutting off any voice. True when it played.
bool PressRepetition(bool repetitionButtonLocked);

// The keyboard's G acts as the repetition press.
bool RepetitionKeyDown();

} // namespace GameContents::FlashCardsBase
