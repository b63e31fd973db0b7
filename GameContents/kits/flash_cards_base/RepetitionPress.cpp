#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

namespace GameContents::FlashCardsBase {

bool PressRepetition(bool repetitionButtonLocked, const engine::AudioClipPtr& clip)
{
    if (repetitionButtonLocked) return false;
    auto* voice = LessonTemplate::VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return false;
    const auto& sound = clip ? clip : voice->_repetitionSound;
    // Without a clip nothing plays and nothing would clear the flag again.
    if (!sound) return false;
    return LessonTemplate::VoiceOver::PlayRepeatVoice(false, sound);
}

} // namespace GameContents::FlashCardsBase
