/*
 * Poses a skeleton from keyframes. Apply looks up the last key at or before the time, eases
 * towards the next one through Curve::Percent and writes the result to bones and slots. KeyAt
 * searches by halves, so keys have to be sorted by time. Only local bone values are written; the
 * world transforms must be updated afterwards.
 */
#include "engine/anim/SkeletonClip.h"

#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SkeletonClip::Curve::Percent(float t) const
{
    // Stepped: 0 keeps the key's own value until the next key is reached.
    if (type == 1) return 0;
    if (type == 0) return t;
    // Bezier through (0,0), (cx1,cy1), (cx2,cy2), (1,1): find u with x(u) = t, return y(u).
    auto bx = [&](float u) { float v = 1 - u; return 3 * v * v * u * cx1 + 3 * v * u * u * cx2 + u * u * u; };
    auto by = [&](float u) { float v = 1 - u; return 3 * v * v * u * cy1 + 3 * v * u * u * cy2 + u * u * u; };
    // Halves the range around u, which works because x(u) rises when cx1 and cx2 lie in 0 to 1.
    // With cx1 = 0, cx2 = 1 and t = 0.25, the first guess gives x = 0.156, too small, so lo
    // becomes 0.25 and u 0.625.
    float lo = 0, hi = 1, u = t;
    for (int i = 0; i < 24; ++i) {
        float x = bx(u);
        if (std::fabs(x - t) < 1e-5f) break;
        if (x < t) lo = u;
        else hi = u;
        u = 0.5f * (lo + hi);
    }
    return by(u);
}

bool SkeletonClip::HasTimelines() const
{
    return !_bones.empty() || !_attachments.empty() || !_colors.empty() || !_drawOrder.empty();
}

namespace {
// Index of the last key at or before `time` (keys sorted); -1 before the first.
template <class K>
int KeyAt(const std::vector<K>& keys, float time)
{
    // With keys at 0, 1, 1, 2 and time 1 this returns 2: the last of several keys at one time
    // wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
    return int(it - keys.begin()) - 1;
}
} // namespace

void SkeletonClip::Apply(Skeleton& skeleton, float time, float alpha, bool setAttachments) const
{
    const auto& bones = skeleton.Bones();
    for (const auto& tl : _bones) {
        if (tl.bone < 0 || tl.bone >= int(bones.size()) || tl.keys.empty()) continue;
        int i = KeyAt(tl.keys, time);
        if (i < 0) continue; // before the first key the setup pose holds
        const ValueKey& k = tl.keys[size_t(i)];
        float va = k.a, vb = k.b;
        if (size_t(i) + 1 < tl.keys.size()) {
            const ValueKey& n = tl.keys[size_t(i) + 1];
            float span = n.time - k.time;
            float p = k.curve.Percent(span > 0 ? (time - k.time) / span : 1.0f);
            float da = n.a - k.a;
            // From 350 to 10 degrees da is -340; adding one full turn makes it 20.
            if (tl.channel == BoneChannel::Rotate && _shortestRotation) da -= 360.0f * std::round(da / 360.0f);
            va = k.a + da * p;
            vb = k.b + (n.b - k.b) * p;
        }
        Bone& bone = *bones[size_t(tl.bone)];
        const BoneData& setup = bone.Data();
        // Rotate, translate and shear keys are offsets added to the setup pose, while scale keys
        // are factors of it.
        switch (tl.channel) {
        case BoneChannel::Rotate: {
            float target = setup.rotation + va;
            float current = bone.Rotation();
            float d = target - current;
            // From 170 to -170 the plain difference is -340; this makes it 20, so an alpha of 0.5
            // gives 180.
            d -= 360.0f * std::round(d / 360.0f); // blend the short way round
            bone.SetRotation(alpha >= 1 ? target : current + d * alpha);
            break;
        }
        case BoneChannel::Translate:
            bone.SetX(bone.X() + (setup.x + va - bone.X()) * alpha);
            bone.SetY(bone.Y() + (setup.y + vb - bone.Y()) * alpha);
            break;
        case BoneChannel::Scale:
            bone.SetScaleX(bone.ScaleX() + (setup.scaleX * va - bone.ScaleX()) * alpha);
            bone.SetScaleY(bone.ScaleY() + (setup.scaleY * vb - bone.ScaleY()) * alpha);
            break;
        case BoneChannel::Shear:
            bone.SetShearX(bone.ShearX() + (setup.shearX + va - bone.ShearX()) * alpha);
            bone.SetShearY(bone.ShearY() + (setup.shearY + vb - bone.ShearY()) * alpha);
            break;
        }
    }
    const auto& slots = skeleton.Slots();
    for (const auto& tl : _colors) {
        if (tl.slot < 0 || tl.slot >= int(slots.size()) || tl.keys.empty()) continue;
        int i = KeyAt(tl.keys, time);
        if (i < 0) continue;
        const ColorKey& k = tl.keys[size_t(i)];
        Color c = k.color;
        if (size_t(i) + 1 < tl.keys.size()) {
            const ColorKey& n = tl.keys[size_t(i) + 1];
            float span = n.time - k.time;
            c = Color::LerpUnclamped(k.color, n.color, k.curve.Percent(span > 0 ? (time - k.time) / span : 1.0f));
        }
        Slot& slot = *slots[size_t(tl.slot)];
        slot.SetColor(alpha >= 1 ? c : Color::LerpUnclamped(slot.Color(), c, alpha));
    }
    if (!setAttachments) return;
    for (const auto& tl : _attachments) {
        if (tl.slot < 0 || tl.slot >= int(slots.size()) || tl.keys.empty()) continue;
        int i = KeyAt(tl.keys, time);
        if (i < 0) continue;
        const std::string& name = tl.keys[size_t(i)].name;
        // Names are not blended: the key in force applies whatever the alpha. An empty name clears
        // the slot.
        slots[size_t(tl.slot)]->SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(tl.slot, name));
    }
    if (!_drawOrder.empty()) {
        int i = KeyAt(_drawOrder, time);
        if (i >= 0) skeleton.SetDrawOrder(_drawOrder[size_t(i)].order);
    }
}

} // namespace engine
