#pragma once

namespace engine {

class Registry;

// Names the animation components for scene documents ("Animator", "SkeletonAnimation"...).
void RegisterAnim(Registry& registry);

} // namespace engine
