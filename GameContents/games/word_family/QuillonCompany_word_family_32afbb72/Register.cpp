/*
 * Makes the word game known to the engine: its components, a kept sound manager, one GameMain
 * method that can be called by name, and its four kinds of settings asset.
 */
#include "GameContents/games/word_family/QuillonCompany_word_family_32afbb72/WordFamily.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_word_family_32afbb72 {

void Register(engine::Registry& registry)
{
    auto mod = registry.ForModule("QuillonCompany_word_family_32afbb72");
    LessonTemplate::RegisterKeptSoundManager(mod, "QuillonCompany_word_family_32afbb72");
    VELMORA_REGISTER_COMPONENTS(mod, GameMain, Settings, FinalShape, CommonTask, PuzzleLeft, PuzzleRight, PuzzleGhost,
        Letter);
    mod.RegisterMethod<GameMain>("TestRepetitionButton", &GameMain::TestRepetitionButton);
    // Asset types are registered globally and not through the module object, so each name spells
    // out the module prefix itself. Scene data that uses these names depends on the exact
    // spelling.
    engine::AssetTypes::RegisterDataAsset<PuzzleSettings>("QuillonCompany_word_family_32afbb72.PuzzleSettings");
    engine::AssetTypes::RegisterDataAsset<LetterSettings>("QuillonCompany_word_family_32afbb72.LetterSettings");
    engine::AssetTypes::RegisterDataAsset<FinalShapeSettings>("QuillonCompany_word_family_32afbb72.FinalShapeSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>("QuillonCompany_word_family_32afbb72.GameSettings");
}

} // namespace GameContents::QuillonCompany_word_family_32afbb72
