/*
 * Hands the equation lesson's main class and both settings types to the engine's registry under
 * the lesson's own name.
 */
#include "GameContents/games/math/QuillonCompany_math_7c8c9c86/GameMain.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_7c8c9c86 {

void Register(engine::Registry& registry)
{
    MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_7c8c9c86");
}

} // namespace GameContents::QuillonCompany_math_7c8c9c86
