#pragma once
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <charconv>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class FieldVisitor;

// A type with editor-set fields exposes them as
//   template <class V> void Fields(V& v) { v("_speed", _speed)("_target", _target); }
// Scene documents, prefab copies and inspection visit them through FieldVisitor.
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

// A Ref<T> field: read and written as a scene object, whatever T is.
struct ReferenceField {
    void* slot;
    const std::type_info* type; // T
    Object* (*get)(const void* slot);
    // False (field unchanged) when the object is not a T; null clears the field.
    bool (*set)(void* slot, Object* object);
};

// A std::shared_ptr<T> field holding an asset (a sprite, a clip, a prefab, a data asset...).
struct AssetField {
    void* slot;
    std::type_index type; // T
    std::shared_ptr<void> (*get)(const void* slot);
    void (*set)(void* slot, std::shared_ptr<void> asset); // the asset must be a T
};

// An enum stored by name. An enum gets names by a function found beside it:
//   enum class Mode { Easy, Hard };
//   inline std::span<const EnumName> EnumNames(Mode)
//   {
//       static constexpr EnumName names[] = {{Mode::Easy, "Easy"}, {Mode::Hard, "Hard"}};
//       return names;
//   }
// Enums without names travel as their integer value.
struct EnumName {
    template <class E>
        requires std::is_enum_v<E>
    constexpr EnumName(E e, const char* n) : value(static_cast<int64_t>(e)), name(n)
    {
    }
    int64_t value;
    const char* name;
};
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName>>;
};
struct EnumField {
    void* slot;
    std::span<const EnumName> names;
    int64_t (*get)(const void* slot);
    void (*set)(void* slot, int64_t value);
    // Null when the value has no name.
    const char* NameOf(int64_t value) const
    {
        for (auto& n : names)
            if (n.value == value) return n.name;
        return nullptr;
    }
};

// A std::map from text or whole numbers to any visitable value, stored as an object.
struct MapField {
    void* slot;
    std::vector<std::string> (*keys)(const void* slot);
    void (*clear)(void* slot);
    // Visits the value of `key` as an unnamed field, adding it when absent; false when the key
    // is no valid key of the map (not a number for a numbered map).
    bool (*element)(void* slot, const std::string& key, FieldVisitor& visitor);
};

// A nested record with its own Fields.
struct StructField {
    void* slot;
    void (*visit)(void* slot, FieldVisitor& visitor);
};

// A std::vector<T> of any visitable element type.
struct ArrayField {
    void* slot;
    size_t (*size)(const void* slot);
    void (*resize)(void* slot, size_t size);
    // Visits element `index` as an unnamed field.
    void (*element)(void* slot, size_t index, FieldVisitor& visitor);
};

// The one visitor interface every component's Fields is instantiated with. Numbers travel as
// 64-bit integers or doubles, enums by name (or, without names, as their integer value). A
// type that stands for another value (an event's wired calls, a scene named by a text) has
//   auto& FieldValue();
// and is visited as what that returns.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(const char* name, bool& value) = 0;
    virtual void Visit(const char* name, int64_t& value) = 0;
    virtual void Visit(const char* name, double& value) = 0;
    virtual void Visit(const char* name, std::string& value) = 0;
    virtual void Visit(const char* name, Vector2& value) = 0;
    virtual void Visit(const char* name, Vector3& value) = 0;
    virtual void Visit(const char* name, Vector4& value) = 0;
    virtual void Visit(const char* name, Quaternion& value) = 0;
    virtual void Visit(const char* name, Color& value) = 0;
    virtual void Visit(const char* name, Rect& value) = 0;
    virtual void VisitReference(const char* name, ReferenceField& field) = 0;
    virtual void VisitAsset(const char* name, AssetField& field) = 0;
    virtual void VisitStruct(const char* name, StructField& field) = 0;
    virtual void VisitArray(const char* name, ArrayField& field) = 0;
    virtual void VisitEnum(const char* name, EnumField& field) = 0;
    virtual void VisitMap(const char* name, MapField& field) = 0;
    // A value read into a field that cannot hold it (a number outside the field's range, a
    // count below -1 or beyond what any game shows): a reader reports it, and the field keeps its
    // value. Only values the visitor brings are judged; other visitors never meet one.
    virtual void Refuse(const char* /*name*/, const std::string& /*why*/) {}
    // Whether the values come from a document of content (a scene, prefab or data asset read
    // from its text) rather than from live objects being copied: the count rule holds for those.
    virtual bool ReadsContent() const { return false; }

    // The most things a count field may ask for.
    static constexpr int64_t kMaxCount = 100000;
    // Whether a whole-number field counts things: the last word of its name is "count",
    // "counts" or "amount" ("count", "_itemCount", "roundsCount", "startAmount"; not "Counter",
    // "account" or "_countSecondStepDelay"). Such a field is never below -1 (its "none").
    static bool CountsThings(const char* name)
    {
        const std::string_view text(name);
        size_t start = text.size();
        // Back to the start of the last word: a separator, or a capital after a small letter.
        while (start > 0 && IsLetter(text[start - 1])) {
            --start;
            if (start > 0 && text[start] >= 'A' && text[start] <= 'Z' && text[start - 1] >= 'a' && text[start - 1] <= 'z') break;
        }
        std::string word;
        for (char c : text.substr(start)) word += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return word == "count" || word == "counts" || word == "amount";
    }

    template <class T>
    FieldVisitor& operator()(const char* name, T& field)
    {
        Dispatch(name, field);
        return *this;
    }

private:
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    // Why `value` cannot go into a whole-number field of type T named `name`; empty when it can.
    template <class T>
    static std::string IntegerRefusal(const char* name, int64_t value, bool content)
    {
        bool fits;
        if constexpr (std::is_signed_v<T>)
            fits = value >= int64_t(std::numeric_limits<T>::min()) && value <= int64_t(std::numeric_limits<T>::max());
        else
            fits = value >= 0 && uint64_t(value) <= uint64_t(std::numeric_limits<T>::max());
        if (!fits)
            return "the number " + std::to_string(value) + " does not fit the field (" +
                   std::to_string(int64_t(std::numeric_limits<T>::min())) + " to " +
                   std::to_string(uint64_t(std::numeric_limits<T>::max())) + ")";
        if (!content || !CountsThings(name)) return {};
        // -1 is the usual "none" of a count; anything further below counts nothing.
        if (value < -1) return "a count cannot be negative (" + std::to_string(value) + ")";
        if (value > kMaxCount)
            return "a count of " + std::to_string(value) + " is more than the " + std::to_string(kMaxCount) + " a game may ask for";
        return {};
    }
    // Whether a number read as a double fits a float field.
    static bool FitsFloat(double value)
    {
        return value >= -double(std::numeric_limits<float>::max()) && value <= double(std::numeric_limits<float>::max());
    }

    template <class T>
    void Dispatch(const char* name, T& field)
    {
        if constexpr (std::is_same_v<T, bool>) {
            Visit(name, field);
        } else if constexpr (HasEnumNames<T>) {
            EnumField f{&field, EnumNames(field),
                        [](const void* slot) { return static_cast<int64_t>(*static_cast<const T*>(slot)); },
                        [](void* slot, int64_t value) { *static_cast<T*>(slot) = static_cast<T>(value); }};
            VisitEnum(name, f);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            const int64_t before = static_cast<int64_t>(field);
            int64_t value = before;
            Visit(name, value);
            // Only a value the visitor brought is judged: a field keeps its own value as it is.
            if constexpr (std::is_integral_v<T>) {
                const std::string why = value == before ? std::string() : IntegerRefusal<T>(name, value, ReadsContent());
                if (!why.empty()) return Refuse(name, why);
            }
            field = static_cast<T>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            const double before = static_cast<double>(field);
            double value = before;
            Visit(name, value);
            if constexpr (std::is_same_v<T, float>) {
                if (std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(before) && !FitsFloat(value))
                    return Refuse(name, "a number beyond the range of the field");
            }
            field = static_cast<T>(value);
        } else if constexpr (std::is_same_v<T, Vector2Int>) {
            const Vector2 before(float(field.x), float(field.y));
            Vector2 value = before;
            Visit(name, value);
            auto fits = [](float part) { return std::fabs(part) <= 2147483520.0f; }; // the largest float below 2^31
            auto brought = [](float now, float was) { return std::bit_cast<uint32_t>(now) != std::bit_cast<uint32_t>(was); };
            if ((brought(value.x, before.x) && !fits(value.x)) || (brought(value.y, before.y) && !fits(value.y)))
                return Refuse(name, "a whole-number vector's parts must lie within the range of whole numbers");
            field = Vector2Int{int(value.x), int(value.y)};
        } else if constexpr (std::is_same_v<T, Color32>) {
            Color value(field.r / 255.0f, field.g / 255.0f, field.b / 255.0f, field.a / 255.0f);
            Visit(name, value);
            field = Color32(value);
        } else if constexpr (requires(FieldVisitor& v) { v.Visit(name, field); }) {
            Visit(name, field);
        } else if constexpr (requires { field.FieldValue(); }) {
            Dispatch(name, field.FieldValue());
        } else {
            DispatchCompound(name, field);
        }
    }

    template <class T>
    void DispatchCompound(const char* name, Ref<T>& field)
    {
        ReferenceField f{&field, &typeid(T),
                         [](const void* slot) -> Object* { return static_cast<const Ref<T>*>(slot)->Get(); },
                         [](void* slot, Object* object) {
                             auto& ref = *static_cast<Ref<T>*>(slot);
                             if (!object) {
                                 ref = nullptr;
                                 return true;
                             }
                             auto* typed = dynamic_cast<T*>(object);
                             if (!typed) return false;
                             ref = typed;
                             return true;
                         }};
        VisitReference(name, f);
    }
    template <class T>
    void DispatchCompound(const char* name, std::shared_ptr<T>& field)
    {
        AssetField f{&field, std::type_index(typeid(T)),
                     [](const void* slot) -> std::shared_ptr<void> {
                         return std::const_pointer_cast<std::remove_const_t<T>>(*static_cast<const std::shared_ptr<T>*>(slot));
                     },
                     [](void* slot, std::shared_ptr<void> asset) {
                         *static_cast<std::shared_ptr<T>*>(slot) = std::static_pointer_cast<T>(std::move(asset));
                     }};
        VisitAsset(name, f);
    }
    template <class T>
    void DispatchCompound(const char* name, std::vector<T>& field)
    {
        ArrayField f{&field, [](const void* slot) { return static_cast<const std::vector<T>*>(slot)->size(); },
                     [](void* slot, size_t size) { static_cast<std::vector<T>*>(slot)->resize(size); },
                     [](void* slot, size_t index, FieldVisitor& v) { v("", (*static_cast<std::vector<T>*>(slot))[index]); }};
        VisitArray(name, f);
    }
    template <class K, class T, class C, class A>
        requires(std::is_same_v<K, std::string> || std::is_integral_v<K>)
    void DispatchCompound(const char* name, std::map<K, T, C, A>& field)
    {
        using Map = std::map<K, T, C, A>;
        MapField f{&field,
                   [](const void* slot) {
                       std::vector<std::string> keys;
                       for (auto& [k, v] : *static_cast<const Map*>(slot)) {
                           if constexpr (std::is_same_v<K, std::string>) keys.push_back(k);
                           else keys.push_back(std::to_string(k));
                       }
                       return keys;
                   },
                   [](void* slot) { static_cast<Map*>(slot)->clear(); },
                   [](void* slot, const std::string& key, FieldVisitor& v) {
                       auto& map = *static_cast<Map*>(slot);
                       if constexpr (std::is_same_v<K, std::string>) {
                           v("", map[key]);
                       } else {
                           K k{};
                           auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
                           if (ec != std::errc() || end != key.data() + key.size()) return false;
                           v("", map[k]);
                       }
                       return true;
                   }};
        VisitMap(name, f);
    }
    template <class T>
        requires HasFields<T>
    void DispatchCompound(const char* name, T& field)
    {
        StructField f{&field, [](void* slot, FieldVisitor& v) { static_cast<T*>(slot)->Fields(v); }};
        VisitStruct(name, f);
    }
};

} // namespace engine
