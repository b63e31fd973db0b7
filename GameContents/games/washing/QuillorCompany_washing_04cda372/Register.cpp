/*
 * Registers the wash's own WashedObject, plus a ShapeMover whose _reachesOnPlane is switched on,
 * in one module named by kTypePrefix.
 */
#include "GameContents/games/washing/QuillorCompany_washing_04cda372/Register.h"

#include "GameContents/games/washing/QuillorCompany_washing_04cda372/WashedObject.h"

#include "GameContents/kits/lesson_template/core/FormRegistration.h"
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"
#include "GameContents/kits/washing_kit/core/WashedObjectParts.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillorCompany_washing_04cda372 {

void Register(engine::Registry& registry)
{
    // Both registrations below go through this module object, so the component names are given
    // without the prefix; scene documents refer to them with it.
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<WashedObject>("WashedObject");
    // The tools catch up with the finger on the screen's plane.
    LessonTemplate::RegisterShaped<LessonTemplate::ShapeMover>(module, "ShapeMover",
                                                               [](LessonTemplate::ShapeMover& c) { c._reachesOnPlane = true; });
}

} // namespace GameContents::QuillorCompany_washing_04cda372
