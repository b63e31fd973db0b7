/*
 * Hooks the shelf lesson into the engine's registry by passing its game, settings and game
 * settings types to RegisterLesson.
 */
#include "GameContents/games/math/QuillonCompany_math_adf56eaf/GameMain.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_adf56eaf {

void Register(engine::Registry& registry)
{
    MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_adf56eaf");
}

} // namespace GameContents::QuillonCompany_math_adf56eaf
