/*
 * Picks a random tap sound, or null when there are none; the upper bound of Range is exclusive.
 */
#include "GameContents/tap_kit/MainConfig.h"

#include "engine/core/Random.h"

namespace GameContents::TapKit {

engine::AudioClipPtr CommonData::GetTap() const
{
    if (_tapSounds.empty()) return nullptr;
    return _tapSounds[size_t(engine::Random::Range(0, int(_tapSounds.size())))];
}

} // namespace GameContents::TapKit
