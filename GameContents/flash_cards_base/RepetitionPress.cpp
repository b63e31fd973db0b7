/*
 * Starts the voice helper's repetition voice unless the game's lock or the helper's own flag
 * forbids it, and reads the G key as that press.
 */
#include "GameContents/flash_cards_base/RepetitionPress.h"

#include "GameContents/lesson_template/voice/VoiceOver.h"

#include "engine/input/Input.h"

namespace GameContents::FlashCardsBase {

bool PressRepetition(bool repetitionButtonLocked)
{
    if (repetitionButtonLocked) return false;
    auto* voice = LessonTemplate::VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return false;
    // Without a clip nothing plays and nothing would clear the flag again.
    if (!voice->_repetitionSound) return false;
    // Set before the voice starts, so a further press is turned away by the test above.
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(voice->_repetitionSound, true, false, false, {});
    return true;
}

bool RepetitionKeyDown() { return engine::Input::GetKeyDown(engine::KeyCode::G); }

} // namespace GameContents::FlashCardsBase
