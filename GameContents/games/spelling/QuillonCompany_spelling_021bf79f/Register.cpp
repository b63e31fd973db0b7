/*
 * Makes this game's components, two methods callable by name and its settings assets known to the
 * engine's registry, all under the module's own name.
 */
#include "GameContents/games/spelling/QuillonCompany_spelling_021bf79f/Spelling.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

#include <typeindex>

namespace GameContents::QuillonCompany_spelling_021bf79f {

void Register(engine::Registry& registry)
{
    auto mod = registry.ForModule("QuillonCompany_spelling_021bf79f");
    LessonTemplate::RegisterKeptSoundManager(mod, "QuillonCompany_spelling_021bf79f");
    VELMORA_REGISTER_COMPONENTS(mod, SpellingGame, Settings, FinalShape, LetterStill, LetterMovable,
        LettersInitializer);
    // The string is what callers look the method up by, so it must stay the same even if the C++
    // method is renamed.
    mod.RegisterMethod<LetterStill>("MyClick", &LetterStill::MyClick);
    mod.RegisterMethod<SpellingGame>("RepetitionButtonTest", &SpellingGame::RepetitionButtonTest);
    // The module name in front keeps these asset types apart from equally named ones in other
    // games. A new settings class needs its own line here.
    engine::AssetTypes::RegisterDataAsset<SpellingGameSettings>("QuillonCompany_spelling_021bf79f.SpellingGameSettings");
    engine::AssetTypes::RegisterDataAsset<LetterStillSettings>("QuillonCompany_spelling_021bf79f.LetterStillSettings");
    engine::AssetTypes::RegisterDataAsset<LetterMovableSettings>("QuillonCompany_spelling_021bf79f.LetterMovableSettings");
    engine::AssetTypes::RegisterDataAsset<FinalShapeSettings>("QuillonCompany_spelling_021bf79f.FinalShapeSettings");
}

} // namespace GameContents::QuillonCompany_spelling_021bf79f
