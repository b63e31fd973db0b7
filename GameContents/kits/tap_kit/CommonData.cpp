/*
 * Hands out the kit's sound clips, a random tap sound or a number's clip by index, with null when
 * there is none to give.
 */
#include "GameContents/kits/tap_kit/MainConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameContents::TapKit {

engine::AudioClipPtr CommonData::GetTap() const
{
    if (_tapSounds.empty()) return nullptr;
    // Depends on Range leaving out its upper end.
    return _tapSounds[size_t(engine::Random::Range(0, int(_tapSounds.size())))];
}

engine::AudioClipPtr CommonData::GetNumSound(int i) const
{
    if (i < 0 || i >= int(_numSounds.size())) {
        engine::Log::Warning("[CommonData] no number clip " + std::to_string(i) + "; nothing is played");
        return nullptr;
    }
    return _numSounds[size_t(i)];
}

} // namespace GameContents::TapKit
