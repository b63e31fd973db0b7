/*
 * Turns a JSON skeleton document into a SkeletonData and answers look-ups by name on it. Load
 * reads a file and gives its text to FromJson, which hands it to SkeletonDataReader. The reader
 * takes bones, slots, skins, events and animations in that order, because later stages resolve
 * names against what earlier ones stored. A structural fault is thrown by Fail and caught in Read,
 * which reports it and returns null, so a half-filled object does not reach the caller.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/JsonHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cfloat>
#include <algorithm>
#include <stdexcept>

namespace engine {

const Attachment* Skin::GetAttachment(int slotIndex, const std::string& name) const
{
    auto it = _attachments.find({slotIndex, name});
    return it == _attachments.end() ? nullptr : &it->second;
}

void Skin::SetAttachment(int slotIndex, Attachment attachment)
{
    std::string name = attachment.name;
    // Slot and name together form the key, so a second attachment with the same pair replaces the
    // first, while the same name may be used in other slots.
    _attachments[{slotIndex, name}] = std::move(attachment);
}

// The pointers refer to the skin's own entries, so they must not be used after the skin is gone.
std::vector<std::pair<int, const Attachment*>> Skin::Attachments() const
{
    std::vector<std::pair<int, const Attachment*>> out;
    for (const auto& [key, a] : _attachments) out.emplace_back(key.first, &a);
    return out;
}

const std::string& SkeletonEvent::Name() const
{
    // Static, so that the returned reference stays valid for an event without data.
    static const std::string none;
    return data ? data->name : none;
}

const BoneData* SkeletonData::FindBone(const std::string& name) const
{
    // The index doubles as the position in _bones, which holds because ReadBones numbers the bones
    // as it appends them.
    int i = FindBoneIndex(name);
    return i >= 0 ? &_bones[size_t(i)] : nullptr;
}

// Also used while the bones are still being read, when it sees only those stored so far; ReadBones
// relies on that to find duplicates and to check parents.
int SkeletonData::FindBoneIndex(const std::string& name) const
{
    for (const auto& b : _bones)
        if (b.name == name) return b.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(const std::string& name) const
{
    int i = FindSlotIndex(name);
    return i >= 0 ? &_slots[size_t(i)] : nullptr;
}

int SkeletonData::FindSlotIndex(const std::string& name) const
{
    // The first slot of the name is returned if several share it.
    for (const auto& s : _slots)
        if (s.name == name) return s.index;
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const
{
    for (const auto& s : _skins)
        if (s->Name() == name) return s.get();
    return nullptr;
}

const EventData* SkeletonData::FindEvent(const std::string& name) const
{
    for (const auto& e : _events)
        if (e.name == name) return &e;
    return nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(const std::string& name) const
{
    for (const auto& a : _animations)
        if (a->Name() == name) return a.get();
    return nullptr;
}

float SkeletonData::AnimationDuration(const std::string& name) const
{
    if (const SkeletonClip* clip = FindAnimation(name)) return clip->Duration();
    // An unknown name is logged and gives 0, the same value as a clip whose keys all lie at time
    // 0; use FindAnimation to tell the two apart.
    Log::Error("SkeletonData '" + _name + "': animation not found: " + name);
    return 0;
}

void SkeletonData::SetMix(const std::string& from, const std::string& to, float seconds)
{
    // Mixes have a direction: a time set for walk to run does not apply to run to walk. Negative
    // times become 0, and setting a pair again replaces its time.
    _mixes[{from, to}] = std::max(0.0f, seconds);
}

float SkeletonData::GetMix(const SkeletonClip* from, const SkeletonClip* to) const
{
    // A stored 0 is returned as it is; the default serves only pairs that were never set, or a
    // missing clip on either side.
    if (from && to && !_mixes.empty()) {
        auto it = _mixes.find({from->Name(), to->Name()});
        if (it != _mixes.end()) return it->second;
    }
    return _defaultMix;
}

// Reads the JSON document; any structural fault throws and becomes a null result.
class SkeletonDataReader {
public:
    using Json = detail::Json;

    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string name, std::string* error)
    {
        Json j;
        std::string why;
        if (!detail::ParseDocument(text, j, why, "skeleton document")) {
            detail::Refuse(error, "SkeletonData '" + name + "': " + why);
            return nullptr;
        }
        auto data = std::make_shared<SkeletonData>();
        // The name is moved only now because the parse failure above still needs it; from here on
        // messages take it from the data.
        data->_name = std::move(name);
        try {
            // The catch below takes anything derived from std::exception, so the readers can throw
            // from any depth, and the partly filled data is released on return.
            ReadInto(j, *data);
        } catch (const std::exception& e) {
            detail::Refuse(error, "SkeletonData '" + data->_name + "': " + e.what());
            return nullptr;
        }
        return data;
    }

private:
    static void Fail(const std::string& what) { throw std::runtime_error(what); }

    // A number of the document; one beyond the range of numbers a skeleton holds is damage.
    static float Number(const Json& j, const char* key, float fallback)
    {
        auto it = j.find(key);
        // A missing key or a value of another type quietly takes the fallback; only a number that
        // does not fit a float is refused.
        if (it == j.end() || !it->is_number()) return fallback;
        const double d = it->get<double>();
        // Tested as a double, before the cast: 1e39 is a valid double but exceeds the largest
        // float, about 3.4e38. Written as a negated range so that NaN, which fails every
        // comparison, is refused too.
        if (!(d >= -double(FLT_MAX) && d <= double(FLT_MAX)))
            Fail(std::string("\"") + key + "\": " + it->dump() + " is beyond the range of a number");
        return float(d);
    }
    // The longest an animation of a skeleton may run: an hour is far beyond any; a key past it
    // (or before its start) would hold a track that never completes.
    static constexpr double kMaxKeyTime = 3600;
    static float KeyTime(const Json& k)
    {
        const float time = Number(k, "time", 0);
        // Both ends are allowed: 0 and 3600 pass, -0.1 and 3601 do not. A missing time reads as 0
        // and passes, so the message's at("time") is reached only when the key exists.
        if (!(time >= 0 && time <= kMaxKeyTime))
            Fail("\"time\": " + k.at("time").dump() + " lies outside an animation (0 to " + std::to_string(int(kMaxKeyTime)) +
                 " seconds)");
        return time;
    }

    static void ReadInto(const Json& j, SkeletonData& data)
    {
        // Selects how ReadCurve and ReadAnimation interpret keys. A document without a header
        // object or version is read by the older rules.
        bool v4 = false;
        if (auto s = j.find("skeleton"); s != j.end() && s->is_object()) {
            // Editors write the format version under their own key; "version" is accepted too.
            data._version = detail::JsonString(*s, "version", detail::JsonString(*s, "spine"));
            data._x = Number(*s, "x", 0);
            data._y = Number(*s, "y", 0);
            data._width = Number(*s, "width", 0);
            data._height = Number(*s, "height", 0);
            // Only the first character is compared: "4.1" gives true, "3.8" false. The empty test
            // has to come first, as there may be no character to look at.
            v4 = !data._version.empty() && data._version[0] >= '4';
        }
        ReadBones(j, data);
        ReadSlots(j, data);
        ReadSkins(j, data);
        // Must be finished before the animations are read: their keyed events hold pointers into
        // _events, and appending to it later could move the entries.
        ReadEvents(j, data);
        if (auto a = j.find("animations"); a != j.end()) {
            if (!a->is_object()) Fail("\"animations\" is not an object");
            for (const auto& [animName, anim] : a->items()) {
                if (!anim.is_object()) Fail("animation '" + animName + "' is not an object");
                data._animations.push_back(ReadAnimation(animName, anim, data, v4));
            }
        }
        data.SetDefaultMix(Number(j, "defaultMix", 0));
        // Pairs are stored by name without checking that such animations exist. Entries that are
        // not objects are skipped, and a missing duration means 0, which overrides the default mix
        // for that pair.
        if (auto m = j.find("mixes"); m != j.end() && m->is_array())
            for (const auto& mix : *m)
                if (mix.is_object())
                    data.SetMix(detail::JsonString(mix, "from"), detail::JsonString(mix, "to"),
                                Number(mix, "duration", 0));
    }

    static void ReadBones(const Json& j, SkeletonData& data)
    {
        auto it = j.find("bones");
        if (it == j.end()) return;
        if (!it->is_array()) Fail("\"bones\" is not an array");
        for (const auto& b : *it) {
            if (!b.is_object()) Fail("a bone is not an object");
            BoneData bone;
            // Taken before the bone is appended, so it equals the bone's position; look-ups and
            // timelines use it as a subscript.
            bone.index = int(data._bones.size());
            bone.name = detail::JsonString(b, "name");
            if (bone.name.empty()) Fail("a bone has no name");
            if (data.FindBoneIndex(bone.name) >= 0) Fail("bone '" + bone.name + "' is defined twice");
            std::string parent = detail::JsonString(b, "parent");
            if (!parent.empty()) {
                // Only bones already read can be found, so a parent must come before its children
                // and a bone cannot name itself. A parent's index is therefore lower than its
                // child's, which rules out cycles and lets the bones be handled in one forward
                // pass.
                bone.parent = data.FindBoneIndex(parent);
                if (bone.parent < 0) Fail("parent bone not found: " + parent);
            }
            bone.length = Number(b, "length", 0);
            bone.x = Number(b, "x", 0);
            bone.y = Number(b, "y", 0);
            bone.rotation = Number(b, "rotation", 0);
            // Scales default to 1 rather than 0, since a missing scale must leave the size alone.
            bone.scaleX = Number(b, "scaleX", 1);
            bone.scaleY = Number(b, "scaleY", 1);
            bone.shearX = Number(b, "shearX", 0);
            bone.shearY = Number(b, "shearY", 0);
            data._bones.push_back(std::move(bone));
        }
    }

    static void ReadSlots(const Json& j, SkeletonData& data)
    {
        auto it = j.find("slots");
        if (it == j.end()) return;
        if (!it->is_array()) Fail("\"slots\" is not an array");
        for (const auto& s : *it) {
            if (!s.is_object()) Fail("a slot is not an object");
            SlotData slot;
            slot.index = int(data._slots.size());
            slot.name = detail::JsonString(s, "name");
            if (slot.name.empty()) Fail("a slot has no name");
            std::string bone = detail::JsonString(s, "bone");
            // A slot must have a bone. A missing "bone" gives an empty name, which matches nothing
            // because ReadBones refuses unnamed bones, so it fails here as well.
            slot.bone = data.FindBoneIndex(bone);
            if (slot.bone < 0) Fail("slot bone not found: " + bone);
            slot.color = detail::JsonColor(s, "color", Color::White());
            // Kept as a name and not checked, because the skins that hold the attachments are read
            // later.
            slot.attachmentName = detail::JsonString(s, "attachment");
            std::string blend = detail::JsonString(s, "blend", "normal");
            // An unknown blend name falls back to normal instead of failing the document.
            slot.blendMode = blend == "additive" ? SlotBlendMode::Additive
                             : blend == "multiply" ? SlotBlendMode::Multiply
                             : blend == "screen" ? SlotBlendMode::Screen
                                                 : SlotBlendMode::Normal;
            data._slots.push_back(std::move(slot));
        }
    }

    static Attachment ReadAttachment(const std::string& key, const Json& a)
    {
        Attachment att;
        // The key in the skin is the name used for look-ups; a "name" field inside the attachment
        // only supplies the image path.
        att.name = key;
        std::string type = detail::JsonString(a, "type", "region");
        static const std::pair<const char*, AttachmentType> types[] = {
            {"region", AttachmentType::Region},     {"mesh", AttachmentType::Mesh},
            {"linkedmesh", AttachmentType::LinkedMesh}, {"boundingbox", AttachmentType::BoundingBox},
            {"path", AttachmentType::Path},         {"point", AttachmentType::Point},
            {"clipping", AttachmentType::Clipping}};
        // A type not in the table leaves the attachment at its default type; no error is raised.
        for (const auto& [n, t] : types)
            if (type == n) att.type = t;
        // Older documents give the image in "name", newer ones in "path".
        att.path = detail::JsonString(a, "path", detail::JsonString(a, "name"));
        att.x = Number(a, "x", 0);
        att.y = Number(a, "y", 0);
        att.rotation = Number(a, "rotation", 0);
        att.scaleX = Number(a, "scaleX", 1);
        att.scaleY = Number(a, "scaleY", 1);
        att.width = Number(a, "width", 0);
        att.height = Number(a, "height", 0);
        att.color = detail::JsonColor(a, "color", Color::White());
        return att;
    }

    static void ReadSkin(const std::string& skinName, const Json& slots, SkeletonData& data)
    {
        // The skin is stored even if it ends up with no attachments, so its name can still be
        // found.
        auto skin = std::make_unique<Skin>(skinName);
        if (slots.is_object()) {
            for (const auto& [slotName, attachments] : slots.items()) {
                int slot = data.FindSlotIndex(slotName);
                // An unknown slot fails the whole document, whereas a slot entry or attachment
                // that is not an object is just skipped.
                if (slot < 0) Fail("skin '" + skinName + "' names unknown slot: " + slotName);
                if (!attachments.is_object()) continue;
                for (const auto& [attName, a] : attachments.items())
                    if (a.is_object()) skin->SetAttachment(slot, ReadAttachment(attName, a));
            }
        }
        data._skins.push_back(std::move(skin));
    }

    static void ReadSkins(const Json& j, SkeletonData& data)
    {
        auto it = j.find("skins");
        if (it == j.end()) return;
        // Two layouts are accepted: an array of objects with "name" and "attachments", or an
        // object that maps each skin name straight to its slots.
        if (it->is_array()) {
            for (const auto& s : *it) {
                if (!s.is_object()) Fail("a skin is not an object");
                auto att = s.find("attachments");
                ReadSkin(detail::JsonString(s, "name"), att != s.end() ? *att : Json::object(), data);
            }
        } else if (it->is_object()) {
            for (const auto& [skinName, slots] : it->items()) ReadSkin(skinName, slots, data);
        } else {
            Fail("\"skins\" is neither an array nor an object");
        }
        // Looked up once all skins are stored; null when none is called "default".
        data._defaultSkin = data.FindSkin("default");
    }

    static void ReadEvents(const Json& j, SkeletonData& data)
    {
        auto it = j.find("events");
        if (it == j.end() || !it->is_object()) return;
        for (const auto& [eventName, e] : it->items()) {
            EventData ev;
            ev.name = eventName;
            // An entry that is not an object still defines the event, with EventData's default
            // values, so animations may refer to it.
            if (e.is_object()) {
                ev.intValue = detail::JsonInt(e, "int", 0);
                ev.floatValue = Number(e, "float", 0);
                ev.stringValue = detail::JsonString(e, "string");
                ev.audioPath = detail::JsonString(e, "audio");
                ev.volume = Number(e, "volume", 1);
                ev.balance = Number(e, "balance", 0);
            }
            data._events.push_back(std::move(ev));
        }
    }

    // The curve of key `k` towards `next`; newer documents give Bezier handles in key space.
    static SkeletonClip::Curve ReadCurve(const Json& k, bool v4, float t0, float v0, float t1, float v1)
    {
        // Starts out linear, which is what the early returns below hand back.
        SkeletonClip::Curve c;
        auto it = k.find("curve");
        if (it == k.end()) return c;
        // "stepped" is the only word with an effect; any other string leaves the curve linear.
        if (it->is_string()) {
            if (it->get<std::string>() == "stepped") c.type = 1;
            return c;
        }
        float h[4];
        // The older layout spreads the handles over four fields: "curve" holds the first x, and
        // "c2", "c3" and "c4" the rest. Left out, they default to 0, 1 and 1.
        if (it->is_number()) {
            h[0] = it->get<float>();
            h[1] = Number(k, "c2", 0);
            h[2] = Number(k, "c3", 1);
            h[3] = Number(k, "c4", 1);
        } else if (it->is_array() && it->size() >= 4) {
            // Only the first four entries are used, and one that is not a number counts as 0. A
            // shorter array falls through to a linear curve.
            for (size_t i = 0; i < 4; ++i) h[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 0.0f;
        } else {
            return c;
        }
        // Rescales the handles to the 0 to 1 square that Percent works in. For keys (1, 10) and
        // (3, 30), handles (1.5, 10) and (2.5, 30) become (0.25, 0) and (0.75, 1).
        if (v4) {
            float dt = t1 - t0, dv = v1 - v0;
            // Two keys at the same time leave no span to divide by, so the curve stays linear.
            if (dt <= 0) return c;
            h[0] = (h[0] - t0) / dt;
            h[2] = (h[2] - t0) / dt;
            if (dv == 0) return c; // a flat segment is the same whatever its handles
            h[1] = (h[1] - v0) / dv;
            h[3] = (h[3] - v0) / dv;
        }
        c.type = 2;
        // Handle times are kept within 0 to 1 so that x(u) never turns back, which the search in
        // Percent depends on. The value handles are not limited, so a curve can overshoot its
        // keys.
        c.cx1 = std::clamp(h[0], 0.0f, 1.0f);
        c.cy1 = h[1];
        c.cx2 = std::clamp(h[2], 0.0f, 1.0f);
        c.cy2 = h[3];
        return c;
    }

    static std::unique_ptr<SkeletonClip> ReadAnimation(const std::string& name, const Json& a, const SkeletonData& data,
                                                       bool v4)
    {
        auto clip = std::make_unique<SkeletonClip>(name);
        clip->_shortestRotation = !v4;
        float duration = 0;
        // Checks that a timeline is an array and returns the same object by reference, so no keys
        // are copied. The name passed in is only for the message.
        auto keysOf = [&](const Json& list, const std::string& what) -> const Json& {
            if (!list.is_array()) Fail("timeline '" + what + "' of animation '" + name + "' is not an array");
            return list;
        };
        if (auto bones = a.find("bones"); bones != a.end() && bones->is_object()) {
            for (const auto& [boneName, timelines] : bones->items()) {
                int bone = data.FindBoneIndex(boneName);
                // An unknown bone fails the document, but a bone entry that is not an object is
                // skipped.
                if (bone < 0) Fail("animation '" + name + "' names unknown bone: " + boneName);
                if (!timelines.is_object()) continue;
                for (const auto& [type, list] : timelines.items()) {
                    SkeletonClip::BoneTimeline tl;
                    tl.bone = bone;
                    // Values for a key that leaves out x or y. They must change nothing: 0 for
                    // offsets, but 1 for scale, which Apply multiplies with the setup scale.
                    float da = 0, db = 0;
                    if (type == "rotate") tl.channel = SkeletonClip::BoneChannel::Rotate;
                    else if (type == "translate") tl.channel = SkeletonClip::BoneChannel::Translate;
                    else if (type == "scale") {
                        tl.channel = SkeletonClip::BoneChannel::Scale;
                        da = db = 1;
                    } else if (type == "shear") tl.channel = SkeletonClip::BoneChannel::Shear;
                    else continue; // timelines this runtime does not pose (ik, transform, paths)
                    // Checked only after the type is known, so a timeline of a type that is not
                    // posed may have any shape.
                    const Json& keys = keysOf(list, boneName + "." + type);
                    // Each key travels with a pointer to its JSON, because its curve can be read
                    // only after sorting, once the next key is known. The pointers stay valid
                    // since the document outlives this call.
                    std::vector<std::pair<SkeletonClip::ValueKey, const Json*>> read;
                    for (const auto& k : keys) {
                        if (!k.is_object()) continue;
                        SkeletonClip::ValueKey key;
                        key.time = KeyTime(k);
                        // "value" is preferred and "angle" is the fallback for documents that use
                        // the other name.
                        if (tl.channel == SkeletonClip::BoneChannel::Rotate)
                            key.a = Number(k, "value", Number(k, "angle", 0));
                        else {
                            key.a = Number(k, "x", da);
                            key.b = Number(k, "y", db);
                        }
                        read.emplace_back(key, &k);
                    }
                    SortPairs(read);
                    // The last key has no successor and keeps the linear default. Writing i + 1 <
                    // size also copes with an empty list, where size - 1 would wrap round. The
                    // handles are scaled by the first value only, so x and y of a key share one
                    // easing.
                    for (size_t i = 0; i + 1 < read.size(); ++i)
                        read[i].first.curve = ReadCurve(*read[i].second, v4, read[i].first.time, read[i].first.a,
                                                        read[i + 1].first.time, read[i + 1].first.a);
                    for (auto& r : read) tl.keys.push_back(r.first);
                    // Relies on the sort above: the last key is the latest.
                    if (!tl.keys.empty()) duration = std::max(duration, tl.keys.back().time);
                    clip->_bones.push_back(std::move(tl));
                }
            }
        }
        if (auto slots = a.find("slots"); slots != a.end() && slots->is_object()) {
            for (const auto& [slotName, timelines] : slots->items()) {
                int slot = data.FindSlotIndex(slotName);
                if (slot < 0) Fail("animation '" + name + "' names unknown slot: " + slotName);
                if (!timelines.is_object()) continue;
                for (const auto& [type, list] : timelines.items()) {
                    // Unlike the bone timelines, this check precedes the look at the type, so
                    // every slot timeline must be an array, even one that is then ignored.
                    const Json& keys = keysOf(list, slotName + "." + type);
                    if (type == "attachment") {
                        SkeletonClip::AttachmentTimeline tl;
                        tl.slot = slot;
                        for (const auto& k : keys) {
                            if (!k.is_object()) continue;
                            auto n = k.find("name");
                            // A missing or null name becomes an empty string, which Apply takes as
                            // showing no attachment.
                            tl.keys.push_back({KeyTime(k),
                                               n != k.end() && n->is_string() ? n->get<std::string>() : std::string()});
                        }
                        Sort(tl.keys);
                        if (!tl.keys.empty()) duration = std::max(duration, tl.keys.back().time);
                        clip->_attachments.push_back(std::move(tl));
                    } else if (type == "color" || type == "rgba") {
                        SkeletonClip::ColorTimeline tl;
                        tl.slot = slot;
                        std::vector<std::pair<SkeletonClip::ColorKey, const Json*>> read;
                        for (const auto& k : keys) {
                            if (!k.is_object()) continue;
                            SkeletonClip::ColorKey key;
                            key.time = KeyTime(k);
                            key.color = detail::JsonColor(k, "color", Color::White());
                            read.emplace_back(key, &k);
                        }
                        SortPairs(read);
                        // Colour handles are read against the red channel; a 0 to 1 span for older documents.
                        for (size_t i = 0; i + 1 < read.size(); ++i)
                            read[i].first.curve =
                                ReadCurve(*read[i].second, v4, read[i].first.time, v4 ? read[i].first.color.r : 0.0f,
                                          read[i + 1].first.time, v4 ? read[i + 1].first.color.r : 1.0f);
                        for (auto& r : read) tl.keys.push_back(r.first);
                        if (!tl.keys.empty()) duration = std::max(duration, tl.keys.back().time);
                        clip->_colors.push_back(std::move(tl));
                    }
                }
            }
        }
        if (auto events = a.find("events"); events != a.end()) {
            for (const auto& e : keysOf(*events, "events")) {
                if (!e.is_object()) continue;
                std::string eventName = detail::JsonString(e, "name");
                const EventData* ed = data.FindEvent(eventName);
                if (!ed) Fail("animation '" + name + "' names unknown event: " + eventName);
                SkeletonClip::KeyedEvent ev;
                // Points into the skeleton data, so the clip can be used only as long as that data
                // lives.
                ev.data = ed;
                ev.time = KeyTime(e);
                // Fields missing from the key take the event's own values: if the event has an int
                // of 5 and the key has none, the key fires with 5.
                ev.intValue = detail::JsonInt(e, "int", ed->intValue);
                ev.floatValue = Number(e, "float", ed->floatValue);
                ev.stringValue = detail::JsonString(e, "string", ed->stringValue);
                ev.volume = Number(e, "volume", ed->volume);
                ev.balance = Number(e, "balance", ed->balance);
                clip->_events.push_back(std::move(ev));
            }
            Sort(clip->_events);
            if (!clip->_events.empty()) duration = std::max(duration, clip->_events.back().time);
        }
        auto drawOrder = a.find("drawOrder");
        // Both spellings of the key are accepted; the second is tried only when the first is
        // absent.
        if (drawOrder == a.end()) drawOrder = a.find("draworder");
        if (drawOrder != a.end()) {
            for (const auto& k : keysOf(*drawOrder, "drawOrder")) {
                if (!k.is_object()) continue;
                SkeletonClip::DrawOrderKey key;
                key.time = KeyTime(k);
                // A key without offsets keeps an empty order, which is how a return to the setup
                // order is stored.
                if (auto offsets = k.find("offsets"); offsets != k.end() && offsets->is_array())
                    key.order = DrawOrder(*offsets, data, name);
                clip->_drawOrder.push_back(std::move(key));
            }
            Sort(clip->_drawOrder);
            if (!clip->_drawOrder.empty()) duration = std::max(duration, clip->_drawOrder.back().time);
        }
        // The latest key of all the timelines that were read: with a last rotation key at 1.2 and
        // an event at 1.5 the clip lasts 1.5 seconds. Without keys it is 0.
        clip->_duration = duration;
        return clip;
    }

    // The draw order after moving the listed slots by their offsets; the others keep their
    // relative order in the remaining places.
    static std::vector<int> DrawOrder(const Json& offsets, const SkeletonData& data, const std::string& anim)
    {
        int n = int(data.Slots().size());
        // -1 marks a place not yet taken.
        std::vector<int> order(size_t(n), -1);
        std::vector<int> unchanged;
        int original = 0;
        for (const auto& o : offsets) {
            int slot = data.FindSlotIndex(detail::JsonString(o, "slot"));
            int offset = detail::JsonInt(o, "offset", 0);
            // Slots must be listed in rising order. An unknown slot (-1) and one listed twice are
            // caught here too, and the loop below, which counts up to the slot, is sure to end.
            if (slot < original) Fail("draw order of animation '" + anim + "' is not in slot order");
            while (original != slot) unchanged.push_back(original++);
            // Added in 64 bits so that a huge offset cannot overflow before the range check. Two
            // slots moved to the same place are refused as well.
            const int64_t to = int64_t(original) + offset;
            if (to < 0 || to >= n || order[size_t(to)] != -1) Fail("draw order of animation '" + anim + "' is invalid");
            order[size_t(to)] = original++;
        }
        while (original < n) unchanged.push_back(original++);
        // Fills the free places from the back with the unmoved slots, last first, which keeps
        // their order. With four slots and slot 0 moved by 2, place 2 holds 0 and 1, 2, 3 are left
        // over; the result is 1, 2, 0, 3.
        for (int i = n - 1; i >= 0; --i) {
            if (order[size_t(i)] != -1) continue;
            if (unchanged.empty()) Fail("draw order of animation '" + anim + "' is invalid");
            order[size_t(i)] = unchanged.back();
            unchanged.pop_back();
        }
        return order;
    }

    template <class K>
    static void Sort(std::vector<K>& keys)
    {
        // Stable, so keys at the same time stay in document order. KeyAt picks the last of them,
        // hence the one written later takes effect.
        std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
    }

    template <class K>
    static void SortPairs(std::vector<std::pair<K, const Json*>>& keys)
    {
        // Compares times only and moves each key together with its JSON pointer, so the curve read
        // afterwards belongs to the right key.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
    }
};

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view json, std::string name, std::string* error)
{
    return SkeletonDataReader::Read(json, std::move(name), error);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::filesystem::path& path)
{
    auto text = Files::Read(path);
    if (!text) {
        Log::Error("SkeletonData: cannot read '" + path.string() + "'");
        return nullptr;
    }
    // The data is named after the file without its extension: "hero.json" gives "hero". The result
    // is null here too if the document is refused.
    return FromJson(*text, path.stem().string());
}

} // namespace engine
