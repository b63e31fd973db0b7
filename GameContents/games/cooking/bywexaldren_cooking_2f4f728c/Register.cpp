/*
 * Registers the game's components on top of the cooking kit in its mixing-box form. Four types
 * carry a "WexAldren." prefix in their registered names, while Nums and HintGetter go through the
 * macro.
 */
#include "GameContents/games/cooking/bywexaldren_cooking_2f4f728c/Register.h"

#include "GameContents/games/cooking/bywexaldren_cooking_2f4f728c/MixingBox.h"
#include "GameContents/kits/cooking_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::bywexaldren_cooking_2f4f728c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CookingKit::RegisterKit(module, CookingKit::KitForm::MixingBox);
    module.RegisterComponent<WexAldren::Manager>("WexAldren.Manager");
    module.RegisterComponent<WexAldren::MixerControl>("WexAldren.MixerControl");
    module.RegisterComponent<WexAldren::Box>("WexAldren.Box");
    module.RegisterComponent<WexAldren::Shelf>("WexAldren.Shelf");
    VELMORA_REGISTER_COMPONENTS(module, Nums, HintGetter);
    // Makes the button's handler reachable by name; the game's own classes never call it directly.
    registry.RegisterMethod<WexAldren::MixerControl>("TryToPlayMix", &WexAldren::MixerControl::TryToPlayMix);
}

} // namespace GameContents::bywexaldren_cooking_2f4f728c
