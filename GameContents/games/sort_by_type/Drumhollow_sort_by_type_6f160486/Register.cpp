#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7Controller.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7ElementActivator.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7GamePair.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7Handler.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

Toolkit::ToolkitProfile ModuleProfile()
{
    // Tap items take the taps the scene wires to them; a queued animation's clip starts with the
    // animation; the attachment controllers write no line, find their skeleton when they need it
    // and share their object's slot list; the episode character greets with entry 0 (5, 1, 1, 2
    // queued) and stays at the end; the cloud game's whole cloud scales out and in, every item a
    // hint target from the start.
    Toolkit::ToolkitProfile profile = FindAMatch::OnDemandHelpersProfile("Drumhollow_sort_by_type_6f160486");
    // The runner writes no line while it starts its first step.
    profile.runnerStartLogLine.clear();
    // Pieces follow the finger that pressed them, through the event system. A silent return ends
    // the drag once the piece is back, before its release animation; start positions are not logged.
    profile.drag.input = Toolkit::DragSettings::Input::UiPointer;
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    profile.drag.logStartPosition = false;
    // A stage end may clear the drag layer; holders swap by one drawn permutation.
    profile.pairs.clearZOrder = true;
    profile.pairs.permutationSwap = true;
    // Every voice holds the queue to its end, `wait` only shows the blocker; games switch the
    // blocker through ActionBlock.
    profile.voice.everyVoiceWaitsForItsEnd = true;
    profile.voice.blockHook = true;
    // CheckTap writes the item's id instead of restarting the hints.
    profile.tap.checkTapResetsHints = false;
    profile.tap.checkTapLogsId = true;
    // The interface-layer skeleton step loops its clip with a looping animation; the world-layer
    // step keeps the kit's form.
    profile.helpers.loopingSkeletonGraphicStep = true;
    // Hint pairs only closer than 20 units, measured in all three axes.
    profile.hints.pairDistanceGate = 20;
    profile.hints.gateMeasuresDepth = true;
    return profile;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    Toolkit::RegisterBound<Toolkit::DynamicAnimationHelper>(registry, context, typePrefix + "DynamicAnimationHelper");
    using FindAMatch::CarriedGame;
    FindAMatch::RegisterCarried(registry, context, typePrefix,
                                {CarriedGame::Cloud, CarriedGame::PictureSet, CarriedGame::OrderedCloud,
                                 CarriedGame::CloudControllers});
    Toolkit::RegisterBound<FindAMatch::FindMatch13ElementActivator>(registry, context,
                                                                    typePrefix + "FindMatch13ElementActivator");
    Toolkit::RegisterBound<SortByType7Controller>(registry, context, typePrefix + "SortByType7Controller");
    Toolkit::RegisterBound<SortByType7GamePair>(registry, context, typePrefix + "SortByType7GamePair");
    Toolkit::RegisterBound<SortByType7ElementActivator>(registry, context, typePrefix + "SortByType7ElementActivator");
    Toolkit::RegisterBound<SortByType7Handler>(registry, context, typePrefix + "SortByType7Handler");
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    // Holes 550 apart; the colour pairs rise after their voice, and a piece takes the pictures
    // handed to it.
    return {.holeSpacing = 550,
            .activatorTakesPictures = true,
            .color6Form = SortByColor::SortByColorSettings::Color6Form::RisesAfterVoice};
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    FindAMatch::RegisterFamily(registry, context, kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
    RegisterGames(registry, context, kTypePrefix);
}

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
