#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

namespace GameContents::FlashCardsBase {

bool PressRepetition(bool repetitionButtonLocked, const engine::AudioClipPtr& clip)
{
    // Without a clip of its own the press repeats the helper's repetition sound.
    auto* voice = LessonTemplate::VoiceOver::Inst();
    const engine::AudioClipPtr sound = clip || !voice ? clip : voice->_repetitionSound;
    return LessonTemplate::VoiceOver::PlayRepeatVoice(repetitionButtonLocked, sound);
}

} // namespace GameContents::FlashCardsBase
