/*
 * Binds component names to controller classes, so that one class can be registered under several
 * names and behave by the form it is given. InForm makes the factory for such an entry, and the
 * Register functions pair names with forms. Names such as "GameController" recur between the
 * functions, so it is the module passed in that tells the entries apart.
 */
#include "GameContents/kits/silhouette_shelf/KitRegistration.h"

#include "GameContents/kits/silhouette_shelf/CardGameController.h"
#include "GameContents/kits/silhouette_shelf/GameController.h"
#include "GameContents/kits/silhouette_shelf/GameControllerForGeography.h"
#include "GameContents/kits/silhouette_shelf/RoundGameController.h"

// The registered fields name these types: their registration needs them whole.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

namespace GameContents::SilhouetteShelf {
namespace {

// The form is set before the factory hands the component back, so its receiver gets a controller
// that already knows its form. The form is captured by value, which keeps the factory usable after
// InForm has returned.
template <class T, class F>
std::function<T*(engine::SceneObject&)> InForm(F form)
{
    return [form](engine::SceneObject& object) {
        auto* made = object.AddComponent<T>();
        made->SetForm(form);
        return made;
    };
}

} // namespace

void RegisterShelfControllers(engine::Registry::Module& module)
{
    module.RegisterComponent<GameController>("GameController", InForm<GameController>(ShelfForm::ThreeItems));
    module.RegisterComponent<GameController>("GameController2", InForm<GameController>(ShelfForm::TwoBatches));
    module.RegisterComponent<GameController>("GameControllerForOcean25", InForm<GameController>(ShelfForm::Ocean));
    // This controller has no forms, so it needs no factory from InForm.
    module.RegisterComponent<GameControllerForGeography>("GameControllerForGeography");
}

void RegisterCardControllers(engine::Registry::Module& module, CardModule cards)
{
    // Both names are registered either way and only the forms differ: Masked gives MaskedThree and
    // MaskedSix, Plain gives PlainSix and PlainFive.
    const bool masked = cards == CardModule::Masked;
    module.RegisterComponent<CardGameController>(
        "GameController", InForm<CardGameController>(masked ? CardForm::MaskedThree : CardForm::PlainSix));
    module.RegisterComponent<CardGameController>(
        "GameController2", InForm<CardGameController>(masked ? CardForm::MaskedSix : CardForm::PlainFive));
}

void RegisterRoundControllers(engine::Registry::Module& module, RoundModule rounds)
{
    // There is no default, so a value without a case registers nothing.
    switch (rounds) {
    case RoundModule::IntroSound:
        module.RegisterComponent<RoundGameController>("GameController", InForm<RoundGameController>(RoundForm::IntroSound));
        break;
    case RoundModule::FunGames:
        module.RegisterComponent<RoundGameController>("GameController", InForm<RoundGameController>(RoundForm::Grasp));
        module.RegisterComponent<RoundGameController>("GameControllerForFunGames",
                                                      InForm<RoundGameController>(RoundForm::FunGames));
        break;
    case RoundModule::LastGame:
        module.RegisterComponent<RoundGameController>("GameController", InForm<RoundGameController>(RoundForm::OneTarget));
        module.RegisterComponent<RoundGameController>("GameContollerForLastGame",
                                                      InForm<RoundGameController>(RoundForm::LastGame));
        break;
    }
}

} // namespace GameContents::SilhouetteShelf
