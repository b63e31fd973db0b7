#include "GameContents/games/maze/Fenwarlo_maze_af74f2d2/ModuleProfile.h"

#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_maze_af74f2d2 {

Toolkit::ToolkitProfile ToolkitProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_maze_af74f2d2";
    // The runner writes no line while it starts and leaves the finish to the maze's door.
    profile.runnerStartLogLine.clear();
    profile.runnerRaisesFinish = false;
    // Every voice holds the megaphone and the queue to its end; `wait` only blocks input. The
    // queue hears ActionBlock.
    profile.voice.everyVoiceWaitsForItsEnd = true;
    profile.voice.blockHook = true;
    // The intro queues its voice and goes on after its two delays.
    profile.helpers.intro = Toolkit::HelperSettings::Intro::QueueThenGoOn;
    // A queued animation's clip starts with the animation.
    profile.helpers.queuedClipAtStart = true;
    profile.pairs.permutationSwap = true;
    // Hint pairs only closer than 20 units; the hand's delay is not cut short.
    profile.hints.pairDistanceGate = 20;
    profile.hints.uncancellableDelay = true;
    // The skeleton steps loop their clip with a looping animation; the attachment controllers
    // write no line.
    profile.helpers.loopingSkeletonGraphicStep = true;
    profile.helpers.loopingSkeletonAnimationStep = true;
    profile.helpers.attachmentLogLine = false;
    // A silent return ends the drag once the piece is back, before its release animation; new
    // start positions are not logged.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    profile.drag.logStartPosition = false;
    return profile;
}

Mazes::MazeSettings MazeProfile()
{
    Mazes::MazeSettings settings;
    settings.keyDigitsAsWritten = true;
    settings.tapLoader = true;
    return settings;
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ToolkitProfile(), kTypePrefix);
    Mazes::RegisterFamily(registry, context, kTypePrefix, MazeProfile());
    Toolkit::RegisterBound<Toolkit::DynamicAnimationHelper>(registry, context, kTypePrefix + "DynamicAnimationHelper");
}

} // namespace GameContents::Fenwarlo_maze_af74f2d2
