#pragma once
#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Skeleton;
struct EventData;

// One animation of a skeleton's data: timelines for bones, slots, draw order and events.
class SkeletonClip {
public:
    struct KeyedEvent {
        const EventData* data = nullptr;
        float time = 0;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
        float volume = 1, balance = 0;
    };

    explicit SkeletonClip(std::string name = {}, float duration = 0) : _name(std::move(name)), _duration(duration) {}

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }
    const std::vector<KeyedEvent>& Events() const { return _events; }
    bool HasTimelines() const;

    // Poses `skeleton` at `time`: each keyed value moves `alpha` of the way from the pose the
    // skeleton has (bones start from the setup pose on every apply). Attachments and draw order
    // are set only when `setAttachments`.
    void Apply(Skeleton& skeleton, float time, float alpha, bool setAttachments) const;

private:
    friend class SkeletonDataReader;
    struct Curve {
        uint8_t type = 0; // 0 linear, 1 stepped, 2 Bezier
        float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
        float Percent(float t) const;
    };
    struct ValueKey {
        float time = 0;
        float a = 0, b = 0;
        Curve curve; // towards the next key
    };
    enum class BoneChannel : uint8_t { Rotate, Translate, Scale, Shear };
    struct BoneTimeline {
        int bone = -1;
        BoneChannel channel = BoneChannel::Rotate;
        std::vector<ValueKey> keys;
    };
    struct AttachmentKey {
        float time = 0;
        std::string name; // empty for none
    };
    struct AttachmentTimeline {
        int slot = -1;
        std::vector<AttachmentKey> keys;
    };
    struct ColorKey {
        float time = 0;
        Color color;
        Curve curve;
    };
    struct ColorTimeline {
        int slot = -1;
        std::vector<ColorKey> keys;
    };
    struct DrawOrderKey {
        float time = 0;
        std::vector<int> order; // slot indices in draw order; empty for the setup order
    };

    std::string _name;
    float _duration = 0;
    bool _shortestRotation = false; // older documents turn the short way between keys
    std::vector<BoneTimeline> _bones;
    std::vector<AttachmentTimeline> _attachments;
    std::vector<ColorTimeline> _colors;
    std::vector<DrawOrderKey> _drawOrder;
    std::vector<KeyedEvent> _events; // sorted by time
};

} // namespace engine
