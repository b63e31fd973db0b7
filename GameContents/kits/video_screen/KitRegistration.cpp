/*
 * Adds the video screen's controller and its seek bar to the registry module the caller passes in,
 * through one list of types.
 */
#include "GameContents/kits/video_screen/KitRegistration.h"

#include "GameContents/kits/video_screen/VideoController.h"
#include "GameContents/kits/video_screen/VideoProgressSlider.h"

#include "engine/core/SceneObject.h"

namespace GameContents::VideoScreen {

void RegisterKit(engine::Registry::Module& module)
{
    VELMORA_REGISTER_COMPONENTS(module, VideoController, VideoProgressSlider);
}

} // namespace GameContents::VideoScreen
