/*
 * Adds one connect-the-dots module to the engine's registry: a kept sound manager registered under
 * the module's name, then the kit's shared module code, told to use the Revealing form for its
 * shapes.
 */
#include "GameContents/kits/connect_the_dots/Register.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_connect_the_dots_8a9f76b7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("QuillonCompany_connect_the_dots_8a9f76b7");
    LessonTemplate::RegisterKeptSoundManager(module, "QuillonCompany_connect_the_dots_8a9f76b7");
    ConnectTheDots::RegisterModule(registry, "QuillonCompany_connect_the_dots_8a9f76b7", ConnectTheDots::ShapesForm::Revealing);
}

} // namespace GameContents::QuillonCompany_connect_the_dots_8a9f76b7
