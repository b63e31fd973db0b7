#pragma once
// What the find-a-match modules share beyond the family itself: the profiles of the groups that
// carry the cloud game, the sort-by-colour and maze families they register beside it, and the
// games only some of them carry.
#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include "engine/core/Registry.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace GameContents::FindAMatch {

// The revision the cloud-game modules of the second and third groups carry: tap items take the
// taps the scene wires to them, the episode character greets after a pause and stays at the
// end, the cloud game's whole cloud scales.
Toolkit::ToolkitProfile CloudGroupProfile(const std::string& name);

// The cloud-group revision whose animation helpers work on demand: a queued animation's clip
// sounds when the animation starts; attachment controllers write no line, find their skeleton
// when they need it and share their object's list.
Toolkit::ToolkitProfile OnDemandHelpersProfile(const std::string& name);

// The slim revision of the lean modules: fades work on the scene's renderers, clipless voice
// entries take their turn, the hints go on during a tap, a wrong tap frees the lock at once and a
// right one hands over with two callbacks; a random sound step waits until its sound has started.
Toolkit::ToolkitProfile SlimTapsProfile(const std::string& name);

// Registers the find-a-match, sort-by-colour and maze families on `context`, with the module's
// settings for the last two.
void RegisterFamilies(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                      const std::string& typePrefix, SortByColor::SortByColorSettings sortByColor = {},
                      Mazes::MazeSettings mazes = {});

// Registers the kit with `profile` and the three families on the module's new context.
std::shared_ptr<Toolkit::ModuleContext> RegisterModule(engine::Registry& registry, Toolkit::ToolkitProfile profile,
                                                       const std::string& typePrefix,
                                                       SortByColor::SortByColorSettings sortByColor = {},
                                                       Mazes::MazeSettings mazes = {});

// The games of the family that only some modules carry, each registered under its class names.
enum class CarriedGame {
    Cloud,            // FindMatch8Logic, FindMatch8TapAction
    PictureSet,       // FindMatch10Logic, FindMatch10TapAction
    OrderedCloud,     // FindMatch12Logic, FindMatch12TapAction
    CloudControllers, // EmptyCloudController, ScaleCloudController
};

void RegisterCarried(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                     const std::string& typePrefix, std::initializer_list<CarriedGame> games);

} // namespace GameContents::FindAMatch
