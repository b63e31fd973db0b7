#pragma once
#include "engine/audio/AudioClip.h"

#include <vector>

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A sound table left from a mini-game module: clips by sound type.
class Sounds {
public:
    // No named values in this build.
    enum class TypeSound : int {};

    struct Sound {
        TypeSound typeSound{};
        std::vector<engine::AudioClipPtr> clip;
        template <class V> void Fields(V& v) { v("typeSound", typeSound)("clip", clip); }
    };

    std::vector<Sound> _sounds;

    // The first clip of the first entry of that type; none when there is no entry or no clip.
    engine::AudioClipPtr GetSound(TypeSound typeSound) const;

    template <class V> void Fields(V& v) { v("_sounds", _sounds); }
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
