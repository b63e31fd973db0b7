/*
 * Puts the video screen kit's components into the registry under this module's prefix, with no
 * component of the game's own.
 */
#include "GameContents/games/videos/CorvaneCompany_videos_205bf8de/Register.h"

#include "GameContents/kits/video_screen/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_videos_205bf8de {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VideoScreen::RegisterKit(module);
}

} // namespace GameContents::CorvaneCompany_videos_205bf8de
