/*
 * Registers the lesson, its components and the character settings asset under names of this
 * lesson, so that the engine can look them up.
 */
#include "GameContents/games/math/QuillonCompany_math_676e9004/GameMain.h"
#include "GameContents/games/math/QuillonCompany_math_676e9004/Shelf.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_676e9004 {

void Register(engine::Registry& registry)
{
    auto module = MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_676e9004");
    VELMORA_REGISTER_COMPONENTS(module, Movable, Podium, Shelf);
    // The text is the method's lookup name and does not follow a rename of the C++ method.
    module.RegisterMethod<Podium>("PlayMySoundsButton", &Podium::PlayMySoundsButton);
    engine::AssetTypes::RegisterDataAsset<MovableSettings>("QuillonCompany_math_676e9004.MovableSettings");
}

} // namespace GameContents::QuillonCompany_math_676e9004
