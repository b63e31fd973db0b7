/*
 * Registers one controller class under three names, each with a factory that adds the component
 * and sets its form.
 */
#include "GameContents/silhouette_shelf/KitRegistration.h"

#include "GameContents/silhouette_shelf/GameController.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::SilhouetteShelf {
namespace {

// The lambda copies `form` because it outlives this call. The form is set once AddComponent has
// returned, so code run during the adding does not see it yet.
std::function<GameController*(engine::SceneObject&)> InForm(ShelfForm form)
{
    return [form](engine::SceneObject& object) {
        auto* made = object.AddComponent<GameController>();
        made->SetForm(form);
        return made;
    };
}

} // namespace

void RegisterShelfControllers(engine::Registry::Module& module)
{
    module.RegisterComponent<GameController>("GameController", InForm(ShelfForm::ThreeItems));
    module.RegisterComponent<GameController>("GameController2", InForm(ShelfForm::TwoBatches));
    module.RegisterComponent<GameController>("GameControllerForOcean25", InForm(ShelfForm::Ocean));
}

} // namespace GameContents::SilhouetteShelf
