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
    context->Family<SortByColorFamily>().settings = settings;
    const auto& notCarried = context->Profile().notCarried;
    auto add = [&]<class T>(const char* name) {
        if (!notCarried.contains(name)) Toolkit::RegisterBound<T>(registry, context, typePrefix + name);
    };
    add.operator()<SortByColorController>("SortByColorController");
    add.operator()<Color6Controller>("Color6Controller");
    add.operator()<SortByColorGamePair>("SortByColorGamePair");
    add.operator()<SortByColorType7GamePair>("SortByColorType7GamePair");
    add.operator()<Color6GamePair>("Color6GamePair");
    add.operator()<SortByColorHandler>("SortByColorHandler");
    add.operator()<Color6Handler>("Color6Handler");
    add.operator()<SortByColorType1ElementActivator>("SortByColorType1ElementActivator");
    add.operator()<SortByColorType3ElementActivator>("SortByColorType3ElementActivator");
    add.operator()<SortByColorOnceAction>("SortByColorOnceAction");
    add.operator()<SortByColorNoHideOnceAction>("SortByColorNoHideOnceAction");
    add.operator()<SortByColorNothingOnceAction>("SortByColorNothingOnceAction");
    add.operator()<SortByColorType7OnceAction>("SortByColorType7OnceAction");
    add.operator()<FishFeedGameLogic>("FishFeedGameLogic");
    add.operator()<PipeFishFeed>("PipeFishFeed");
    add.operator()<FishBehaviour>("FishBehaviour");
    add.operator()<ZumaGameController>("ZumaGameController");
    add.operator()<GunBehaviour>("GunBehaviour");
    add.operator()<GunPointerInput>("GunPointerInput");
    add.operator()<BallBehaviour>("BallBehaviour");
    add.operator()<TargetBehaviour>("TargetBehaviour");
    add.operator()<ProgressListener>("ProgressListener");
}

} // namespace GameContents::SortByColor
