/*
 * Registers the lesson's main class and settings under the module's name, then adds the kept sound
 * manager to the scope that this returns, so the two calls cannot change places.
 */
#include "GameContents/games/math/QuillonCompany_math_afc1210e/GameMain.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_afc1210e {

void Register(engine::Registry& registry)
{
    auto scope = MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_afc1210e");
    LessonTemplate::RegisterKeptSoundManager(scope, "QuillonCompany_math_afc1210e");
}

} // namespace GameContents::QuillonCompany_math_afc1210e
