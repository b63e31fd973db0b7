#include "GameContents/kits/mazes/DragMazeToolkit.h"

namespace GameContents::Mazes {

Toolkit::ToolkitProfile DragMazeToolkit()
{
    Toolkit::ToolkitProfile profile;
    // The runner finishes the game after its last step, writing no line while it starts.
    profile.runnerStartLogLine.clear();
    // Without a voice queue the intro plays its clip itself, with the megaphone around it.
    profile.helpers.intro = Toolkit::HelperSettings::Intro::PlaysItself;
    // The fade step fades the scene's renderers; skeleton tracks start at their beginning.
    profile.helpers.fadeRenderers = true;
    profile.helpers.animationStartTime = false;
    // Stopping a sound stops a paused one too; hidden attachments stay set; the music is a
    // looping sound of the scene.
    profile.helpers.stopInAnyState = true;
    profile.helpers.hidersNeverClear = true;
    profile.helpers.musicAsLoopingSound = true;
    profile.helpers.tapAnimationRoutine = true;
    // The maze's own steering dragger takes the kit dragger's name.
    profile.notCarried = {"DraggerForRigidbody2D"};
    return profile;
}

} // namespace GameContents::Mazes
