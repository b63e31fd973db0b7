/*
 * Supplies the tables that pair the enumerators of two enums with their text names, as overloads
 * of one function told apart by parameter type. Each overload returns a view of a table it keeps
 * itself, so callers own and free nothing. The tables are written by hand and not derived from the
 * enums, so a new enumerator needs a row here as well.
 */
#include "GameContents/kits/lesson_template/sound/EmotionSoundType.h"
#include "GameContents/kits/lesson_template/sound/SignType.h"

namespace GameContents::LessonTemplate {

// The unnamed parameter only selects the overload: its value is not read, and the whole table
// comes back whichever word is passed.
std::span<const engine::EnumName> EnumNames(EmotionSoundType)
{
    // The span merely points at these rows, so they need static storage; an ordinary local array
    // would be gone once the function returned.
    static constexpr engine::EnumName names[] = {
        {EmotionSoundType::None, "None"},
        {EmotionSoundType::Yeeha, "Yeeha"},
        {EmotionSoundType::VeryWell, "VeryWell"},
        {EmotionSoundType::Fabulous, "Fabulous"},
        {EmotionSoundType::Cool, "Cool"},
        {EmotionSoundType::AmazingWork, "AmazingWork"},
        {EmotionSoundType::Wonderful, "Wonderful"},
        {EmotionSoundType::GoodJob, "GoodJob"},
        {EmotionSoundType::ThatsRight, "ThatsRight"},
        {EmotionSoundType::Awesome, "Awesome"},
        {EmotionSoundType::Amazing, "Amazing"},
        {EmotionSoundType::Excellent, "Excellent"},
        {EmotionSoundType::Fabulous2, "Fabulous2"},
        {EmotionSoundType::Great, "Great"},
        {EmotionSoundType::GreatWork, "GreatWork"},
        {EmotionSoundType::Perfect, "Perfect"},
        {EmotionSoundType::Splendid, "Splendid"},
        {EmotionSoundType::VeryWell2, "VeryWell2"},
        {EmotionSoundType::Cool2, "Cool2"},
        {EmotionSoundType::Hooray, "Hooray"},
        {EmotionSoundType::Yeeha2, "Yeeha2"},
        {EmotionSoundType::Yoohoo, "Yoohoo"},
        {EmotionSoundType::Yaay, "Yaay"},
        {EmotionSoundType::Wow, "Wow"},
        {EmotionSoundType::Woohoo, "Woohoo"},
        {EmotionSoundType::GreatJob, "GreatJob"},
        {EmotionSoundType::Neat, "Neat"},
        {EmotionSoundType::NiceWork, "NiceWork"},
        {EmotionSoundType::ThatIsCorrect, "ThatIsCorrect"},
        {EmotionSoundType::WellDone, "WellDone"},
        {EmotionSoundType::WellPlayed, "WellPlayed"},
    };
    return names;
}

std::span<const engine::EnumName> EnumNames(SignType)
{
    static constexpr engine::EnumName names[] = {
        {SignType::None, "None"}, {SignType::Equals, "Equals"}, {SignType::Plus, "Plus"}, {SignType::Minus, "Minus"}};
    return names;
}

} // namespace GameContents::LessonTemplate
