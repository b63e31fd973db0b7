/*
 * Registers the dress-up base kit in the registry's module for kTypePrefix, passing
 * DressUpForm::Batches to choose the form of the game.
 */
#include "GameContents/games/dress_up/SorvikCompany_dress_up_17dc08d1/Register.h"

#include "GameContents/kits/dress_up_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::SorvikCompany_dress_up_17dc08d1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    DressUpBase::RegisterKit(module, DressUpBase::DressUpForm::Batches);
}

} // namespace GameContents::SorvikCompany_dress_up_17dc08d1
