/*
 * Hooks this lesson into the engine's registry by passing its game, settings and game settings
 * types to RegisterLesson with its name.
 */
#include "GameContents/games/math/QuillonCompany_math_a194e524/GameMain.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_a194e524 {

void Register(engine::Registry& registry)
{
    MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_a194e524");
}

} // namespace GameContents::QuillonCompany_math_a194e524
