/*
 * Numbers the praise words and declares the lookup of their names, so that a clip entry can be
 * tagged with a word and found by it.
 */
#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>

namespace GameContents::LessonTemplate {

// The praise words that tag praise clips; None is no word.
enum class EmotionSoundType : std::int32_t {
    // The values are written out, so moving an enumerator keeps its number, which is also what
    // ByEmotion logs.
    None = 0, Yeeha = 1, VeryWell = 2, Fabulous = 3, Cool = 4, AmazingWork = 5, Wonderful = 6, GoodJob = 7,
    ThatsRight = 8, Awesome = 9, Amazing = 10, Excellent = 11, Fabulous2 = 12, Great = 13, GreatWork = 14,
    Perfect = 15, Splendid = 16, VeryWell2 = 17, Cool2 = 18, Hooray = 19, Yeeha2 = 20, Yoohoo = 21, Yaay = 22,
    Wow = 23, Woohoo = 24, GreatJob = 25, Neat = 26, NiceWork = 27, ThatIsCorrect = 28, WellDone = 29,
    WellPlayed = 30,
};

std::span<const engine::EnumName> EnumNames(EmotionSoundType);

} // namespace GameContents::LessonTemplate
