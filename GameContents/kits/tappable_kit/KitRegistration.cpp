/*
 * Gives a module the kit's components under their names. Types that come in several forms are
 * registered with a factory function that sets the form on each new component before handing it
 * over, so nothing outside has to choose it afterwards.
 */
#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Fishing.h"
#include "GameContents/kits/tappable_kit/TappableFactory.h"

#include "engine/core/SceneObject.h"

#include <functional>
#include <string>

namespace GameContents::TappableKit {

namespace {
// Registers `T` so that every one made, in the scene or as a copy, carries the module's pond form.
template <class T>
void RegisterInForm(engine::Registry::Module& module, const std::string& name, const FishingForm& fishing)
{
    // The form is captured by copy because the factory outlives this call, and the reference may
    // be bound to a temporary such as the default argument.
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([fishing](engine::SceneObject& obj) {
                                    auto* piece = obj.AddComponent<T>();
                                    piece->form = fishing;
                                    return piece;
                                }));
}
} // namespace

void RegisterKit(engine::Registry::Module& module, HintTravel travel, const FishingForm& fishing)
{
    module.RegisterComponent<AudioMng>("AudioMng");
    module.RegisterComponent<HintCursor>("HintCursor",
                                         std::function<HintCursor*(engine::SceneObject&)>([travel](engine::SceneObject& obj) {
                                             auto* cursor = obj.AddComponent<HintCursor>();
                                             // HintCursor::Fields looks at the form to decide
                                             // which fields exist, so it has to be set before they
                                             // are visited.
                                             cursor->form = travel;
                                             return cursor;
                                         }));
    VELMORA_REGISTER_COMPONENTS(module, TappableFactory, HintChecker);
    RegisterInForm<Fish>(module, "Fish", fishing);
    RegisterInForm<Fisher>(module, "Fisher", fishing);
    RegisterInForm<FishFactory>(module, "FishFactory", fishing);
}

} // namespace GameContents::TappableKit
