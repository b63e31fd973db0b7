/*
 * Enters this game's components into the registry through a handle made for kTypePrefix. The
 * round, letter, tab and game types need no setup, while the hint controller is built by a factory
 * that adjusts it before handing it over.
 */
#include "GameContents/CorvaneCompany_tap_80b5353f/Register.h"

#include "GameContents/CorvaneCompany_tap_80b5353f/GameController.h"

#include "GameContents/counting_kit/HintControllers.h"
#include "GameContents/counting_kit/HintHand.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::CorvaneCompany_tap_80b5353f {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Round>("Round");
    module.RegisterComponent<ButtonLetter>("ButtonLetter");
    module.RegisterComponent<TabButtons>("TabButtons");
    module.RegisterComponent<GameController>("GameController");
    // The counting kit's tap hand in its repeating form, armed with two points (the same one).
    module.RegisterComponent<CountingKit::HintTapController>(
        "HintController", std::function<CountingKit::HintTapController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // The factory must return the very component it added; repeat is switched on after the
            // add and before the registry's caller receives it.
            auto* controller = obj.AddComponent<CountingKit::HintTapController>();
            controller->repeat = true;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintTap>("Hint");
}

} // namespace GameContents::CorvaneCompany_tap_80b5353f
