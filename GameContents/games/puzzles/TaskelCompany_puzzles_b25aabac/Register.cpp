/*
 * Registers the kit and four component names that map onto two classes. Each name carries a
 * factory that stamps the design on the component it makes, and that design steers the shared code
 * afterwards.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/Register.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanTap.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TaskelCompany_puzzles_b25aabac {
namespace {
// The design is captured by value, because the factory runs long after this call has returned.
template <class T>
std::function<T*(engine::SceneObject&)> InDesign(SceneDesign design)
{
    return [design](engine::SceneObject& object) {
        auto* made = object.AddComponent<T>();
        made->design = design;
        return made;
    };
}
} // namespace

void Register(engine::Registry& registry)
{
    // Names are looked up with this prefix and a dot, as in kTypePrefix + ".FarmTap".
    auto module = registry.ForModule(kTypePrefix);
    // The module's one copy of the kit; the farm's controller puts it in the farm form.
    CountingKit::RegisterKit(module, CountingKit::KitForm::Ocean);
    module.RegisterComponent<OceanController>("OceanController", InDesign<OceanController>(SceneDesign::Ocean));
    module.RegisterComponent<OceanController>("FarmController", InDesign<OceanController>(SceneDesign::Farm));
    module.RegisterComponent<OceanTap>("OceanTap", InDesign<OceanTap>(SceneDesign::Ocean));
    module.RegisterComponent<OceanTap>("FarmTap", InDesign<OceanTap>(SceneDesign::Farm));
}

} // namespace GameContents::TaskelCompany_puzzles_b25aabac
