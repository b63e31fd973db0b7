#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// A bone's pose: local values (set by animations or code) and the world transform computed from
// them by Skeleton::UpdateWorldTransform.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { SetToSetupPose(); }
    const BoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    Bone* Parent() const { return _parent; }

    float X() const { return _x; }
    void SetX(float v) { _x = v; }
    float Y() const { return _y; }
    void SetY(float v) { _y = v; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float v) { _scaleX = v; }
    float ScaleY() const { return _scaleY; }
    void SetScaleY(float v) { _scaleY = v; }
    float ShearX() const { return _shearX; }
    void SetShearX(float v) { _shearX = v; }
    float ShearY() const { return _shearY; }
    void SetShearY(float v) { _shearY = v; }
    void SetToSetupPose();

    // World transform: x' = A x + B y + WorldX, y' = C x + D y + WorldY (skeleton space).
    float A() const { return _a; }
    float B() const { return _b; }
    float C() const { return _c; }
    float D() const { return _d; }
    float WorldX() const { return _worldX; }
    float WorldY() const { return _worldY; }
    float WorldRotationX() const;
    Vector2 LocalToWorld(Vector2 local) const { return {_a * local.x + _b * local.y + _worldX, _c * local.x + _d * local.y + _worldY}; }
    Vector2 WorldToLocal(Vector2 world) const;

private:
    friend class Skeleton;
    void UpdateWorldTransform(float rootX, float rootY, float scaleX, float scaleY);
    const BoneData* _data;
    Bone* _parent;
    float _x = 0, _y = 0, _rotation = 0, _scaleX = 1, _scaleY = 1, _shearX = 0, _shearY = 0;
    float _a = 1, _b = 0, _c = 0, _d = 1, _worldX = 0, _worldY = 0;
};

// A slot's state: its colour (which multiplies its attachment's) and the attachment it shows.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone, Skeleton& skeleton) : _data(&data), _bone(&bone), _skeleton(&skeleton) {}
    const SlotData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    Bone& GetBone() const { return *_bone; }
    Skeleton& GetSkeleton() const { return *_skeleton; }

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Null for none.
    const Attachment* GetAttachment() const { return _attachment; }
    void SetAttachment(const Attachment* attachment) { _attachment = attachment; }
    void SetToSetupPose();

private:
    const SlotData* _data;
    Bone* _bone;
    Skeleton* _skeleton;
    engine::Color _color = engine::Color::White();
    const Attachment* _attachment = nullptr;
};

// An image attachment ready to draw: the region, its size, where it sits in skeleton space
// (x' = a x + b y + tx for a point of the region, centred on 0) and its final colour.
struct SkeletonDrawItem {
    const Slot* slot = nullptr;
    const Attachment* attachment = nullptr;
    std::string region;
    float width = 0, height = 0;
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Color color = Color::White();
    SlotBlendMode blendMode = SlotBlendMode::Normal;
};

// A posed instance of skeleton data. Pointers to its bones and slots stay valid until it is
// rebuilt with other data.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& Data() const { return *_data; }
    const SkeletonDataPtr& DataPtr() const { return _data; }
    // Rebuilds the bones and slots for `data` (or resets them to the setup pose when it is the
    // same data), with the default skin.
    void Rebuild(SkeletonDataPtr data);

    const std::vector<std::unique_ptr<Bone>>& Bones() const { return _bones; }
    const std::vector<std::unique_ptr<Slot>>& Slots() const { return _slots; }
    // Slots in the order they are drawn.
    const std::vector<Slot*>& DrawOrder() const { return _drawOrder; }
    void SetDrawOrder(const std::vector<int>& slotIndices);
    Bone* RootBone() const { return _bones.empty() ? nullptr : _bones.front().get(); }
    Bone* FindBone(const std::string& name) const;
    Slot* FindSlot(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const { return _data->FindSlotIndex(name); }

    const Skin* GetSkin() const { return _skin; }
    // False (with a log line) when the data has no such skin; "" clears the skin.
    bool SetSkin(const std::string& name);
    void SetSkin(const Skin* skin);

    // The attachment of that name for a slot: from the skin, then the default skin; null when none.
    const Attachment* GetAttachment(int slotIndex, const std::string& attachmentName) const;
    const Attachment* GetAttachment(const std::string& slotName, const std::string& attachmentName) const;
    // Shows the named attachment in the slot, or none for an empty name. False (with a log line)
    // for an unknown slot or attachment, which leaves the slot as it was.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // The colour of the whole skeleton (multiplies every slot's).
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    float X() const { return _x; }
    void SetX(float x) { _x = x; }
    float Y() const { return _y; }
    void SetY(float y) { _y = y; }
    // A negative scale flips the skeleton.
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float s) { _scaleX = s; }
    float ScaleY() const { return _scaleY; }
    void SetScaleY(float s) { _scaleY = s; }
    bool FlipX() const { return _scaleX < 0; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _scaleY < 0; }
    void SetFlipY(bool flip);

    // The image attachments in draw order.
    void GetDrawItems(std::vector<SkeletonDrawItem>& out) const;

private:
    void Build();
    SkeletonDataPtr _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Slot*> _drawOrder;
    const Skin* _skin = nullptr;
    engine::Color _color = engine::Color::White();
    float _x = 0, _y = 0, _scaleX = 1, _scaleY = 1;
};

} // namespace engine
