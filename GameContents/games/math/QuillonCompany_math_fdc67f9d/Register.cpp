/*
 * Registers the lesson with its settings, then adds the task card as a component and makes its
 * ClickMe callable by name.
 */
#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/GameMain.h"
#include "GameContents/kits/math_kit/core/RegisterLesson.h"

namespace GameContents::QuillonCompany_math_fdc67f9d {

void Register(engine::Registry& registry)
{
    auto module = MathKit::RegisterLesson<GameMain, Settings, GameSettings>(registry, "QuillonCompany_math_fdc67f9d");
    module.RegisterComponent<Card>("Card");
    module.RegisterMethod<Card>("ClickMe", &Card::ClickMe);
}

} // namespace GameContents::QuillonCompany_math_fdc67f9d
