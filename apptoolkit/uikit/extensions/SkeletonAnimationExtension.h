#pragma once
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

namespace PelloMi {

class SkeletonAnimationExtension {
public:
    // Seconds of the named animation; 0 (with the runtime's log line) when the data lacks it.
    static float RigboneAnimationDuration(const engine::SkeletonAnimation* animation, const std::string& animationName);
    static float RigboneAnimationsTime(const engine::SkeletonAnimation* animation,
                                       const std::vector<std::string>& animationNames);
    // Sets each name in turn on the track; only the last one loops (when `loop`).
    static void AnimateRigbone(engine::SkeletonAnimation* animation, const std::vector<std::string>& animationSequence,
                               int trackId, bool loop);
    static void SetSortingOrder(engine::SkeletonAnimation* animation, int order);
    // An empty attachment name clears the slot.
    static void SetAttachmentToSlot(engine::SkeletonAnimation* animation, const std::string& slotName,
                                    const std::string& attachmentName);
};

} // namespace PelloMi
