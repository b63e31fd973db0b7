#pragma once
#include "engine/anim/SkeletonClip.h"
#include "engine/core/Color.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct BoneData {
    int index = -1;
    std::string name;
    int parent = -1;
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
};

enum class SlotBlendMode { Normal, Additive, Multiply, Screen };

struct SlotData {
    int index = -1;
    std::string name;
    int bone = -1;
    Color color = Color::White();
    std::string attachmentName; // the setup attachment; empty for none
    SlotBlendMode blendMode = SlotBlendMode::Normal;
};

enum class AttachmentType { Region, Mesh, LinkedMesh, BoundingBox, Path, Point, Clipping };

// What a slot shows. Images are drawn by the renderer from the region name and the placement
// here (relative to the slot's bone).
struct Attachment {
    std::string name;
    AttachmentType type = AttachmentType::Region;
    std::string path; // the image region; empty means the name
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color = Color::White();

    const std::string& RegionName() const { return path.empty() ? name : path; }
    bool IsImage() const
    {
        return type == AttachmentType::Region || type == AttachmentType::Mesh || type == AttachmentType::LinkedMesh;
    }
};

// Named attachments per slot.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
    void SetAttachment(int slotIndex, Attachment attachment);
    // Every (slot index, attachment) pair, by slot then name.
    std::vector<std::pair<int, const Attachment*>> Attachments() const;

private:
    std::string _name;
    std::map<std::pair<int, std::string>, Attachment> _attachments;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1, balance = 0;
};

// One event of an animation as it fires.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1, balance = 0;
    const std::string& Name() const;
};

// A skeleton read from a JSON document: bones, slots, skins with attachments, events and
// animations. Shared and unchanged while skeletons use it (the mix table aside).
class SkeletonData {
public:
    // The common skeleton JSON layout ("skeleton", "bones", "slots", "skins" as an array or an
    // object, "events", "animations" with bone rotate/translate/scale/shear, slot attachment and
    // colour, event and draw-order timelines; linear, stepped and Bezier keys). Two extra keys
    // are read: "defaultMix" and "mixes": [{"from", "to", "duration"}]. Null when the document is
    // malformed, too large or nested too deep, with the reason in `error`, or in a log line when
    // `error` is null.
    static std::shared_ptr<SkeletonData> FromJson(std::string_view json, std::string name = {},
                                                  std::string* error = nullptr);
    static std::shared_ptr<SkeletonData> Load(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    const std::string& Version() const { return _version; }
    float X() const { return _x; }
    float Y() const { return _y; }
    float Width() const { return _width; }
    float Height() const { return _height; }

    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<std::unique_ptr<Skin>>& Skins() const { return _skins; }
    const Skin* DefaultSkin() const { return _defaultSkin; }
    const std::vector<EventData>& Events() const { return _events; }
    const std::vector<std::unique_ptr<SkeletonClip>>& Animations() const { return _animations; }

    const BoneData* FindBone(const std::string& name) const;
    int FindBoneIndex(const std::string& name) const;
    const SlotData* FindSlot(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;
    const EventData* FindEvent(const std::string& name) const;
    const SkeletonClip* FindAnimation(const std::string& name) const;
    // Seconds; 0 with a log line when there is no such animation.
    float AnimationDuration(const std::string& name) const;

    // Mix durations used when one animation replaces another on a track.
    float DefaultMix() const { return _defaultMix; }
    void SetDefaultMix(float seconds) { _defaultMix = seconds < 0 ? 0 : seconds; }
    void SetMix(const std::string& from, const std::string& to, float seconds);
    float GetMix(const SkeletonClip* from, const SkeletonClip* to) const;

private:
    friend class SkeletonDataReader;
    std::string _name;
    std::string _version;
    float _x = 0, _y = 0, _width = 0, _height = 0;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::unique_ptr<Skin>> _skins;
    const Skin* _defaultSkin = nullptr;
    std::vector<EventData> _events;
    std::vector<std::unique_ptr<SkeletonClip>> _animations;
    float _defaultMix = 0;
    std::map<std::pair<std::string, std::string>, float> _mixes;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

} // namespace engine
