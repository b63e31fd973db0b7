/*
 * Reads a row aloud by starting an element's punch and clip together and waiting for both before
 * the pause.
 */
#include "GameContents/kits/math_kit/lesson/RowReadOut.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/Sign.h"

namespace GameContents::MathKit {

float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }

// The signal is taken by value, but the copy shares its flag with the raiser, so the callback is
// still seen.
engine::Routine WaitFor(Signal signal)
{
    while (!signal.Raised()) co_await engine::NextFrame{};
}

engine::Routine ReadOutRow(Elements elements, float delayBetween)
{
    for (const auto& element : elements) {
        Signal punched;
        engine::AudioClipPtr clip;
        if (auto* ns = dynamic_cast<NumberStill*>(element.Get())) {
            ns->DenoteAuto(punched.Raiser());
            clip = ns->MySound();
        } else if (auto* sign = dynamic_cast<Sign*>(element.Get())) {
            sign->DenoteAuto(punched.Raiser());
            clip = sign->MySound();
        } else {
            // Raised at once, as nothing here will punch; otherwise the wait below would hang on a
            // live element of another kind.
            punched.Raiser()();
        }
        LessonTemplate::SoundManager::Play(clip);
        // Clip and punch overlap: a 0.8 s clip with a 1.2 s punch takes about 1.2 s, then the
        // pause.
        co_await engine::WaitForSeconds{LengthOf(clip)};
        // An element destroyed mid-way never calls back; it counts as read.
        while (!punched.Raised() && element) co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{delayBetween};
    }
}

} // namespace GameContents::MathKit
