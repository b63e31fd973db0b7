/*
 * Builds the settings profiles that find-a-match modules start from and registers their component
 * types on a shared module context. RegisterModule runs the whole chain: the kit takes the profile
 * and yields the context, then the find-a-match, sort-by-colour and maze families are bound to it.
 * Games that only some modules have are added by RegisterCarried, on that same context. A profile
 * has to be complete before it is handed over, since nothing here changes it afterwards.
 */
#include "GameContents/kits/find_a_match/FindAMatchModule.h"

#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/find_a_match/FindMatch12Logic.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/toolkit/cloud/EmptyCloudController.h"
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include <utility>

namespace GameContents::FindAMatch {

Toolkit::ToolkitProfile CloudGroupProfile(const std::string& name)
{
    Toolkit::ToolkitProfile profile;
    profile.name = name;
    profile.tap.itemButtonInput = false;
    // Family settings are stored as whole structs and read back by type, the way FindMatch10Logic
    // asks for FindMatch10Settings. Fields not named in the initializer keep their defaults.
    profile.families.Set(EpisodeSettings{.greetingOpensWithEntry5 = false, .characterLeavesAtEnd = false});
    profile.families.Set(FindMatch8Settings{.wholeCloudScales = true});
    return profile;
}

Toolkit::ToolkitProfile OnDemandHelpersProfile(const std::string& name)
{
    // Starting from the cloud group's profile keeps its tap and family settings, so a change made
    // there reaches this profile too.
    Toolkit::ToolkitProfile profile = CloudGroupProfile(name);
    profile.helpers.queuedClipAtStart = true;
    profile.helpers.attachmentLogLine = false;
    profile.helpers.attachmentFindsSkeleton = true;
    profile.helpers.attachmentsShareSlotList = true;
    return profile;
}

Toolkit::ToolkitProfile SlimTapsProfile(const std::string& name)
{
    // Starts from the plain defaults, not from CloudGroupProfile: the episode and cloud settings
    // made there do not apply here.
    Toolkit::ToolkitProfile profile;
    profile.name = name;
    profile.helpers.fadeRenderers = true;
    profile.voice.queueClipless = true;
    profile.tap.pauseHintsOnTap = false;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.handOver = Toolkit::TapSettings::HandOver::TwoCallbacks;
    // The item's own button is not bound: the scene binds its press to the tap component.
    profile.tap.itemButtonInput = false;
    profile.helpers.randomSoundWaitsUntilPlaying = true;
    profile.helpers.zeroWaitTakesAFrame = true;
    return profile;
}

void RegisterFamilies(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                      const std::string& typePrefix, SortByColor::SortByColorSettings sortByColor,
                      Mazes::MazeSettings mazes)
{
    // All three calls get the same context and prefix, so the families share one profile and one
    // naming scheme. Unqualified, this name means the find-a-match family's own function.
    RegisterFamily(registry, context, typePrefix);
    SortByColor::RegisterFamily(registry, context, typePrefix, sortByColor);
    Mazes::RegisterFamily(registry, context, typePrefix, mazes);
}

std::shared_ptr<Toolkit::ModuleContext> RegisterModule(engine::Registry& registry, Toolkit::ToolkitProfile profile,
                                                       const std::string& typePrefix,
                                                       SortByColor::SortByColorSettings sortByColor,
                                                       Mazes::MazeSettings mazes)
{
    // The kit has to come first because its registration creates the context the families are
    // bound to. `profile` is moved from here and must not be read below this line.
    auto context = Toolkit::RegisterKit(registry, std::move(profile), typePrefix);
    RegisterFamilies(registry, context, typePrefix, sortByColor, mazes);
    return context;
}

void RegisterCarried(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                     const std::string& typePrefix, std::initializer_list<CarriedGame> games)
{
    using Toolkit::EmptyCloudController;
    using Toolkit::ScaleCloudController;
    // An empty list registers nothing. The switch has no default, so a new CarriedGame value needs
    // its own case or it is passed over silently.
    for (CarriedGame game : games) {
        switch (game) {
        case CarriedGame::Cloud:
            VELMORA_REGISTER_BOUND(registry, context, typePrefix, FindMatch8Logic, FindMatch8TapAction);
            break;
        case CarriedGame::PictureSet:
            VELMORA_REGISTER_BOUND(registry, context, typePrefix, FindMatch10Logic, FindMatch10TapAction);
            break;
        case CarriedGame::OrderedCloud:
            VELMORA_REGISTER_BOUND(registry, context, typePrefix, FindMatch12Logic, FindMatch12TapAction);
            break;
        case CarriedGame::CloudControllers:
            // The using declarations above let these toolkit classes be written as bare names,
            // like the family's own classes.
            VELMORA_REGISTER_BOUND(registry, context, typePrefix, EmptyCloudController, ScaleCloudController);
            break;
        }
    }
}

} // namespace GameContents::FindAMatch
