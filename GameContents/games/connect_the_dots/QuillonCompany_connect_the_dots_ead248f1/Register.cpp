/*
 * Registers this game by delegating to two shared kits. One prefix string ties the three calls
 * together: it selects the module, names the sound manager's registration and is passed to the
 * connect-the-dots kit with the AllShown form.
 */
#include "GameContents/kits/connect_the_dots/Register.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_connect_the_dots_ead248f1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("QuillonCompany_connect_the_dots_ead248f1");
    LessonTemplate::RegisterKeptSoundManager(module, "QuillonCompany_connect_the_dots_ead248f1");
    ConnectTheDots::RegisterModule(registry, "QuillonCompany_connect_the_dots_ead248f1", ConnectTheDots::ShapesForm::AllShown);
}

} // namespace GameContents::QuillonCompany_connect_the_dots_ead248f1
