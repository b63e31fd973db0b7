/*
 * Registers the kit's components by name in a registry module. Most need just their type, but the
 * hint cursor gets a creating function, because its form depends on the travel chosen by the
 * caller.
 */
#include "GameContents/tappable_kit/KitRegistration.h"

#include "GameContents/tappable_kit/AudioMng.h"
#include "GameContents/tappable_kit/Fishing.h"
#include "GameContents/tappable_kit/TappableFactory.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::TappableKit {

void RegisterKit(engine::Registry::Module& module, HintTravel travel)
{
    module.RegisterComponent<AudioMng>("AudioMng");
    module.RegisterComponent<HintCursor>("HintCursor",
                                         std::function<HintCursor*(engine::SceneObject&)>([travel](engine::SceneObject& obj) {
                                             // `travel` is captured by value, so the function
                                             // stays usable after RegisterKit has returned. The
                                             // form is set right after the component is added,
                                             // before the creator hands it back.
                                             auto* cursor = obj.AddComponent<HintCursor>();
                                             cursor->form = travel;
                                             return cursor;
                                         }));
    module.RegisterComponent<TappableFactory>("TappableFactory");
    module.RegisterComponent<HintChecker>("HintChecker");
    module.RegisterComponent<Fish>("Fish");
    module.RegisterComponent<Fisher>("Fisher");
    module.RegisterComponent<FishFactory>("FishFactory");
}

} // namespace GameContents::TappableKit
