#include "GameContents/games/word_family/QuillonCompany_word_family_32afbb72/WordFamily.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_word_family_32afbb72 {

void Register(engine::Registry& registry)
{
    auto mod = registry.ForModule("QuillonCompany_word_family_32afbb72");
    mod.RegisterComponent<GameMain>("GameMain");
    mod.RegisterComponent<Settings>("Settings");
    mod.RegisterComponent<FinalShape>("FinalShape");
    mod.RegisterComponent<CommonTask>("CommonTask");
    mod.RegisterComponent<PuzzleLeft>("PuzzleLeft");
    mod.RegisterComponent<PuzzleRight>("PuzzleRight");
    mod.RegisterComponent<PuzzleGhost>("PuzzleGhost");
    mod.RegisterComponent<Letter>("Letter");
    mod.RegisterMethod<GameMain>("TestRepetitionButton", &GameMain::TestRepetitionButton);
    engine::AssetTypes::RegisterDataAsset<PuzzleSettings>("QuillonCompany_word_family_32afbb72.PuzzleSettings");
    engine::AssetTypes::RegisterDataAsset<LetterSettings>("QuillonCompany_word_family_32afbb72.LetterSettings");
    engine::AssetTypes::RegisterDataAsset<FinalShapeSettings>("QuillonCompany_word_family_32afbb72.FinalShapeSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>("QuillonCompany_word_family_32afbb72.GameSettings");
}

} // namespace GameContents::QuillonCompany_word_family_32afbb72
