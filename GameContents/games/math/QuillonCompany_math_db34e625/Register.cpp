/*
 * Registers the lesson's main class with its settings under the module's name; the returned scope
 * is not needed further.
 */
#include "GameContents/games/math/QuillonCompany_math_db34e625/GameMain.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_db34e625 {

void Register(engine::Registry& registry)
{
    MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_db34e625");
}

} // namespace GameContents::QuillonCompany_math_db34e625
