/*
 * Makes the video screen kit available under this module's type-name prefix, without adding a
 * component of its own.
 */
#include "GameContents/games/videos/Plumtide_videos_7b861f1d/Register.h"

#include "GameContents/kits/video_screen/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Plumtide_videos_7b861f1d {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VideoScreen::RegisterKit(module);
}

} // namespace GameContents::Plumtide_videos_7b861f1d
