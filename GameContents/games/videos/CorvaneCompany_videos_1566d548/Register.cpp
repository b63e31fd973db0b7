/*
 * Registers the video screen kit under this module's type-name prefix; the game adds no component
 * of its own here.
 */
#include "GameContents/games/videos/CorvaneCompany_videos_1566d548/Register.h"

#include "GameContents/kits/video_screen/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_videos_1566d548 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VideoScreen::RegisterKit(module);
}

} // namespace GameContents::CorvaneCompany_videos_1566d548
