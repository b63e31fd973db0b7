/*
 * Groups five interface clips as plain data and names them for a field visitor.
 */
#pragma once
#include "engine/audio/AudioClip.h"

namespace KernUtils::SoundManager::Audio {

// The common interface clips, set in the editor.
struct CommonAudioClips {
    engine::AudioClipPtr clickClip;
    engine::AudioClipPtr parentalGateNumberClickClip;
    engine::AudioClipPtr parentalGateRightClip;
    engine::AudioClipPtr parentalGateWrongClip;
    engine::AudioClipPtr getClip;

    // Each call on v must return something callable, since the five pairs are chained. The texts
    // are the names the visitor sees.
    template <class V> void Fields(V& v)
    {
        v("clickClip", clickClip)("parentalGateNumberClickClip", parentalGateNumberClickClip)(
            "parentalGateRightClip", parentalGateRightClip)("parentalGateWrongClip", parentalGateWrongClip)("getClip", getClip);
    }
};

} // namespace KernUtils::SoundManager::Audio
