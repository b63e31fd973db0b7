/*
 * Registers the endless lesson's main class and settings under the module's name and hangs the
 * kept sound manager on the scope it gets back, which must therefore exist first.
 */
#include "GameContents/games/math/QuillonCompany_math_c623cbd0/GameMain.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_c623cbd0 {

void Register(engine::Registry& registry)
{
    auto scope = MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_c623cbd0");
    LessonTemplate::RegisterKeptSoundManager(scope, "QuillonCompany_math_c623cbd0");
}

} // namespace GameContents::QuillonCompany_math_c623cbd0
