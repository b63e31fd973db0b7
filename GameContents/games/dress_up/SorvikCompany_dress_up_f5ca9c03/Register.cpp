/*
 * Gets the module for kTypePrefix from the registry and registers the dress-up base kit in it,
 * with DressUpForm::Levels as the form.
 */
#include "GameContents/games/dress_up/SorvikCompany_dress_up_f5ca9c03/Register.h"

#include "GameContents/kits/dress_up_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::SorvikCompany_dress_up_f5ca9c03 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    DressUpBase::RegisterKit(module, DressUpBase::DressUpForm::Levels);
}

} // namespace GameContents::SorvikCompany_dress_up_f5ca9c03
