/*
 * Stores a module's settings in its context and then registers the family's components for that
 * context. The name a component is found by is the prefix and the class name joined: prefix "Abc"
 * makes GunBehaviour "AbcGunBehaviour".
 */
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"

#include "GameContents/kits/sort_by_color/Color6GamePair.h"
#include "GameContents/kits/sort_by_color/FishFeedGameLogic.h"
#include "GameContents/kits/sort_by_color/SortByColorController.h"
#include "GameContents/kits/sort_by_color/SortByColorElementActivators.h"
#include "GameContents/kits/sort_by_color/SortByColorHandlers.h"
#include "GameContents/kits/sort_by_color/SortByColorType7GamePair.h"
#include "GameContents/kits/sort_by_color/ZumaGameController.h"

#include "GameContents/kits/toolkit/core/KitRegistration.h"

namespace GameContents::SortByColor {

void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix, SortByColorSettings settings)
{
    // The whole struct is replaced, so a second call for the same context overwrites the settings
    // of the first, also for components that read them on use, as the pair drivers do.
    context->Family<SortByColorFamily>().settings = settings;
    // SortByColorPairBase and SortByColorElementActivator are not listed, being only bases; a new
    // concrete component has to be added here to be registered.
    VELMORA_REGISTER_CARRIED(registry, context, typePrefix, SortByColorController, Color6Controller,
                             SortByColorGamePair, SortByColorType7GamePair, Color6GamePair, SortByColorHandler,
                             Color6Handler, SortByColorType1ElementActivator, SortByColorType3ElementActivator,
                             SortByColorOnceAction, SortByColorNoHideOnceAction, SortByColorNothingOnceAction,
                             SortByColorType7OnceAction, FishFeedGameLogic, PipeFishFeed, FishBehaviour,
                             ZumaGameController, GunBehaviour, GunPointerInput, BallBehaviour, TargetBehaviour,
                             ProgressListener);
}

} // namespace GameContents::SortByColor
