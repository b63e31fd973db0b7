/*
 * Makes this game's components creatable from the registry, each under its own name on a handle
 * made for kTypePrefix. All of them are registered by type alone except the hint controller, which
 * goes through a factory because it needs a setting changed on creation.
 */
#include "GameContents/CorvaneCompany_tap_10e8568c/Register.h"

#include "GameContents/CorvaneCompany_tap_10e8568c/GameController.h"

#include "GameContents/counting_kit/HintControllers.h"
#include "GameContents/counting_kit/HintHand.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::CorvaneCompany_tap_10e8568c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Card>("Card");
    module.RegisterComponent<CardController>("CardController");
    module.RegisterComponent<AudioController>("AudioController");
    module.RegisterComponent<Shelf>("Shelf");
    module.RegisterComponent<GameController>("GameController");
    // The counting kit's tap hand in its repeating form, shown where its card stands.
    module.RegisterComponent<CountingKit::HintTapController>(
        "HintController", std::function<CountingKit::HintTapController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // The flag is set only after AddComponent returns, so nothing the controller does
            // while being added sees it.
            auto* controller = obj.AddComponent<CountingKit::HintTapController>();
            controller->repeat = true;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintTap>("Hint");
}

} // namespace GameContents::CorvaneCompany_tap_10e8568c
