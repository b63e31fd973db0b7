/*
 * Holds the live pose of a skeleton: bones and slots made from shared skeleton data, the world
 * matrices worked out from the bones' local values, and the list of images to draw. Changing a
 * bone's local values, the position or a flip shows only after UpdateWorldTransform, and
 * GetDrawItems reads the matrices as they stand, so it belongs after that call. Attachments are
 * looked up in the current skin first and then in the default one.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"

#include <cmath>

namespace engine {

namespace {
float CosDeg(float d) { return std::cos(d * Maths::Deg2Rad); }
float SinDeg(float d) { return std::sin(d * Maths::Deg2Rad); }
} // namespace

// Resets local values only; the world matrix stays as it was until the next UpdateWorldTransform.
void Bone::SetToSetupPose()
{
    _x = _data->x;
    _y = _data->y;
    _rotation = _data->rotation;
    _scaleX = _data->scaleX;
    _scaleY = _data->scaleY;
    _shearX = _data->shearX;
    _shearY = _data->shearY;
}

float Bone::WorldRotationX() const { return std::atan2(_c, _a) * Maths::Rad2Deg; }

// Undoes the bone's translation, then applies the inverse of its 2x2 matrix. For a bone at (10, 0)
// turned by 90 degrees (a 0, b -1, c 1, d 0), the world point (10, 5) gives local (5, 0).
Vector2 Bone::WorldToLocal(Vector2 world) const
{
    float det = _a * _d - _b * _c;
    // A bone scaled to nothing on an axis has no inverse, and dividing by its determinant would
    // give infinities or NaN.
    if (std::fabs(det) < 1e-12f) return {};
    float x = world.x - _worldX, y = world.y - _worldY;
    return {(x * _d - y * _b) / det, (y * _a - x * _c) / det};
}

// Reads the parent's world matrix, so the parent must be updated first. The root position and
// scale are applied to parentless bones only; the others inherit them through the chain.
void Bone::UpdateWorldTransform(float rootX, float rootY, float scaleX, float scaleY)
{
    // The y axis stands 90 degrees ahead of the x axis, and each axis has its own shear. With no
    // rotation or shear and a scale of 1, this gives the identity matrix.
    float rotationY = _rotation + 90 + _shearY;
    float la = CosDeg(_rotation + _shearX) * _scaleX;
    float lb = CosDeg(rotationY) * _scaleY;
    float lc = SinDeg(_rotation + _shearX) * _scaleX;
    float ld = SinDeg(rotationY) * _scaleY;
    if (!_parent) {
        _a = la * scaleX;
        _b = lb * scaleX;
        _c = lc * scaleY;
        _d = ld * scaleY;
        _worldX = _x * scaleX + rootX;
        _worldY = _y * scaleY + rootY;
        return;
    }
    const Bone& p = *_parent;
    _worldX = p._a * _x + p._b * _y + p._worldX;
    _worldY = p._c * _x + p._d * _y + p._worldY;
    _a = p._a * la + p._b * lc;
    _b = p._a * lb + p._b * ld;
    _c = p._c * la + p._d * lc;
    _d = p._c * lb + p._d * ld;
}

void Slot::SetToSetupPose()
{
    _color = _data->color;
    // The lookup goes through the skeleton, so the result depends on the skin in use at this
    // moment.
    _attachment = _data->attachmentName.empty() ? nullptr : _skeleton->GetAttachment(_data->index, _data->attachmentName);
}

Skeleton::Skeleton(SkeletonDataPtr data) : _data(std::move(data)) { Build(); }

// The skin is cleared before the slots are posed, because it may belong to the previous data and
// attachment lookups would consult it. Bones come before slots, which refer to them, and the draw
// order is emptied along with the slots it points to.
void Skeleton::Build()
{
    _bones.clear();
    _slots.clear();
    _drawOrder.clear();
    _skin = nullptr;
    for (const auto& bd : _data->Bones()) {
        // Only a bone already built can be a parent, so parents always precede their children in
        // the list. A parent index that points further on makes the bone a root.
        Bone* parent = bd.parent >= 0 && bd.parent < int(_bones.size()) ? _bones[size_t(bd.parent)].get() : nullptr;
        _bones.push_back(std::make_unique<Bone>(bd, parent));
    }
    for (const auto& sd : _data->Slots()) {
        if (sd.bone < 0 || sd.bone >= int(_bones.size())) continue; // the reader never makes such a slot
        _slots.push_back(std::make_unique<Slot>(sd, *_bones[size_t(sd.bone)], *this));
        _drawOrder.push_back(_slots.back().get());
    }
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

// New data replaces every bone and slot, so pointers to the old ones die. Null or the same data
// keeps the objects and only resets them, with the skin cleared first so that slots take their
// setup attachments from the default skin.
void Skeleton::Rebuild(SkeletonDataPtr data)
{
    if (data && data != _data) {
        _data = std::move(data);
        Build();
        return;
    }
    _skin = nullptr;
    _color = engine::Color::White();
    SetToSetupPose();
    UpdateWorldTransform();
}

// Entry i is the slot to draw at place i: {2, 0, 1} draws slot 2 first. An empty list restores the
// setup order.
void Skeleton::SetDrawOrder(const std::vector<int>& slotIndices)
{
    if (slotIndices.empty()) {
        for (size_t i = 0; i < _slots.size(); ++i) _drawOrder[i] = _slots[i].get();
        return;
    }
    if (slotIndices.size() != _slots.size()) return;
    // All indices are checked before any is written, so a bad list leaves the order untouched.
    for (size_t i = 0; i < slotIndices.size(); ++i) {
        int s = slotIndices[i];
        if (s < 0 || s >= int(_slots.size())) return;
    }
    for (size_t i = 0; i < slotIndices.size(); ++i) _drawOrder[i] = _slots[size_t(slotIndices[i])].get();
}

Bone* Skeleton::FindBone(const std::string& name) const
{
    for (const auto& b : _bones)
        if (b->Name() == name) return b.get();
    return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& name) const
{
    for (const auto& s : _slots)
        if (s->Name() == name) return s.get();
    return nullptr;
}

bool Skeleton::SetSkin(const std::string& name)
{
    if (name.empty()) {
        SetSkin(nullptr);
        return true;
    }
    const Skin* skin = _data->FindSkin(name);
    if (!skin) {
        Log::Error("Skeleton '" + _data->Name() + "': skin not found: " + name);
        return false;
    }
    SetSkin(skin);
    return true;
}

void Skeleton::SetSkin(const Skin* skin)
{
    // Setting the current skin again does not touch attachments that were changed since.
    if (skin == _skin) return;
    if (skin) {
        // Slots keep the attachment of the same name from the new skin; empty slots take their
        // setup attachment from it.
        for (size_t i = 0; i < _slots.size(); ++i) {
            Slot& slot = *_slots[i];
            const Attachment* current = slot.GetAttachment();
            const std::string& name = current ? current->name : slot.Data().attachmentName;
            if (name.empty()) continue;
            // A slot whose attachment the new skin lacks keeps what it shows. Clearing the skin
            // skips this loop, so slots keep their attachments until they are set again.
            if (const Attachment* a = skin->GetAttachment(int(i), name)) slot.SetAttachment(a);
        }
    }
    _skin = skin;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& attachmentName) const
{
    if (_skin)
        if (const Attachment* a = _skin->GetAttachment(slotIndex, attachmentName)) return a;
    const Skin* def = _data->DefaultSkin();
    return def ? def->GetAttachment(slotIndex, attachmentName) : nullptr;
}

const Attachment* Skeleton::GetAttachment(const std::string& slotName, const std::string& attachmentName) const
{
    int index = _data->FindSlotIndex(slotName);
    return index >= 0 ? GetAttachment(index, attachmentName) : nullptr;
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName)
{
    int index = _data->FindSlotIndex(slotName);
    if (index < 0 || index >= int(_slots.size())) {
        Log::Error("Skeleton '" + _data->Name() + "': slot not found: " + slotName);
        return false;
    }
    // An empty name empties the slot and counts as success; on failure the slot keeps what it had.
    if (attachmentName.empty()) {
        _slots[size_t(index)]->SetAttachment(nullptr);
        return true;
    }
    const Attachment* a = GetAttachment(index, attachmentName);
    if (!a) {
        Log::Error("Skeleton '" + _data->Name() + "': attachment not found: " + attachmentName + ", for slot: " + slotName);
        return false;
    }
    _slots[size_t(index)]->SetAttachment(a);
    return true;
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose()
{
    for (auto& b : _bones) b->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose()
{
    for (size_t i = 0; i < _slots.size(); ++i) _drawOrder[i] = _slots[i].get();
    for (auto& s : _slots) s->SetToSetupPose();
}

// One pass in list order is enough, as Build puts every parent before its children.
void Skeleton::UpdateWorldTransform()
{
    for (auto& b : _bones) b->UpdateWorldTransform(_x, _y, _scaleX, _scaleY);
}

void Skeleton::SetFlipX(bool flip)
{
    // Negating keeps the size of the scale, so 2 becomes -2 and not -1.
    if (flip != FlipX()) _scaleX = -_scaleX;
}

void Skeleton::SetFlipY(bool flip)
{
    if (flip != FlipY()) _scaleY = -_scaleY;
}

void Skeleton::GetDrawItems(std::vector<SkeletonDrawItem>& out) const
{
    out.clear();
    for (const Slot* slot : _drawOrder) {
        const Attachment* att = slot->GetAttachment();
        // Empty slots and attachments that are not images yield no item, so the list can be
        // shorter than the draw order.
        if (!att || !att->IsImage()) continue;
        const Bone& bone = slot->GetBone();
        float cr = CosDeg(att->rotation), sr = SinDeg(att->rotation);
        // The attachment's own rotation and scale, which are then multiplied by the bone's matrix
        // to carry the image straight into world space.
        float m00 = cr * att->scaleX, m01 = -sr * att->scaleY;
        float m10 = sr * att->scaleX, m11 = cr * att->scaleY;
        SkeletonDrawItem item;
        item.slot = slot;
        item.attachment = att;
        item.region = att->RegionName();
        item.width = att->width;
        item.height = att->height;
        item.a = bone.A() * m00 + bone.B() * m10;
        item.b = bone.A() * m01 + bone.B() * m11;
        item.c = bone.C() * m00 + bone.D() * m10;
        item.d = bone.C() * m01 + bone.D() * m11;
        // The attachment's offset is in bone space, so it needs the bone's full transform,
        // translation included.
        Vector2 t = bone.LocalToWorld({att->x, att->y});
        item.tx = t.x;
        item.ty = t.y;
        item.color = _color * slot->Color() * att->color;
        item.blendMode = slot->Data().blendMode;
        out.push_back(std::move(item));
    }
}

} // namespace engine
