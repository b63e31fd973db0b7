#pragma once
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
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
// 64-bit integers or doubles and enums as their integer value.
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

    template <class T>
    FieldVisitor& operator()(const char* name, T& field)
    {
        Dispatch(name, field);
        return *this;
    }

private:
    template <class T>
    void Dispatch(const char* name, T& field)
    {
        if constexpr (std::is_same_v<T, bool>) {
            Visit(name, field);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            int64_t value = static_cast<int64_t>(field);
            Visit(name, value);
            field = static_cast<T>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            double value = static_cast<double>(field);
            Visit(name, value);
            field = static_cast<T>(value);
        } else if constexpr (std::is_same_v<T, Vector2Int>) {
            Vector2 value(float(field.x), float(field.y));
            Visit(name, value);
            field = Vector2Int{int(value.x), int(value.y)};
        } else if constexpr (std::is_same_v<T, Color32>) {
            Color value(field.r / 255.0f, field.g / 255.0f, field.b / 255.0f, field.a / 255.0f);
            Visit(name, value);
            field = Color32(value);
        } else if constexpr (requires(FieldVisitor& v) { v.Visit(name, field); }) {
            Visit(name, field);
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
    template <class T>
        requires HasFields<T>
    void DispatchCompound(const char* name, T& field)
    {
        StructField f{&field, [](void* slot, FieldVisitor& v) { static_cast<T*>(slot)->Fields(v); }};
        VisitStruct(name, f);
    }
};

} // namespace engine
