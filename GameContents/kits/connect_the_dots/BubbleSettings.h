/*
 * Holds the times, pop effect and sounds of a bubble, which Bubble reads through a const pointer
 * and which Fields passes by name to a visitor.
 */
#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace GameContents::ConnectTheDots {

// How a bubble pops in, flies and pops.
class BubbleSettings {
public:
    // Zero matches the duration Bubble falls back to without settings.
    float _bubbleLZoomTime = 0;
    float _bubbleMoveToPosTime = 0;
    float _bubbleFadoutTime = 0;
    std::shared_ptr<engine::Prefab> _bubblePopPsPref;
    engine::AudioClipPtr _popupSound, _appearSound;

    template <class V>
    void Fields(V& v)
    {
        // Each call's result is called again, so a visitor has to return something callable with
        // the next name and member.
        v("_bubbleLZoomTime", _bubbleLZoomTime)("_bubbleMoveToPosTime", _bubbleMoveToPosTime)(
            "_bubbleFadoutTime", _bubbleFadoutTime)("_bubblePopPsPref", _bubblePopPsPref)("_popupSound", _popupSound)(
            "_appearSound", _appearSound);
    }

    float BubbleLZoomTime() const { return _bubbleLZoomTime; }
    float BubbleMoveToPosTime() const { return _bubbleMoveToPosTime; }
    float BubbleFadoutTime() const { return _bubbleFadoutTime; }
    // Returned by reference, so it is valid only while these settings live.
    const std::shared_ptr<engine::Prefab>& BubblePopPsPref() const { return _bubblePopPsPref; }
    const engine::AudioClipPtr& PopupSound() const { return _popupSound; }
    const engine::AudioClipPtr& AppearSound() const { return _appearSound; }
};

} // namespace GameContents::ConnectTheDots
