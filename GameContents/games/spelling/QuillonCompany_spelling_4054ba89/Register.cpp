/*
 * Makes the game known to the engine: its sound manager and scene components go under the module's
 * name, and its two settings types are registered as data assets.
 */
#include "GameContents/games/spelling/QuillonCompany_spelling_4054ba89/AnswerList.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_spelling_4054ba89 {

void Register(engine::Registry& registry)
{
    auto mod = registry.ForModule("QuillonCompany_spelling_4054ba89");
    LessonTemplate::RegisterKeptSoundManager(mod, "QuillonCompany_spelling_4054ba89");
    VELMORA_REGISTER_COMPONENTS(mod, LetterGame, Settings, Answer, LetterStill, LetterMovable);
    // Settings is a scene component, while the data it points to is registered by type name.
    engine::AssetTypes::RegisterDataAsset<GameSettings>("QuillonCompany_spelling_4054ba89.GameSettings");
    engine::AssetTypes::RegisterDataAsset<AnswerSettings>("QuillonCompany_spelling_4054ba89.AnswerSettings");
}

} // namespace GameContents::QuillonCompany_spelling_4054ba89
