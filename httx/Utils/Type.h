#pragma once
#include "httx/Utils/Errors.h"
#include "httx/Utils/TypeExtensions.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"

#include <any>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Httx {

namespace detail {
template <class T>
concept JsonReadable = requires(const nlohmann::json& j, T& value) { nlohmann::adl_serializer<T>::from_json(j, value); };
template <class T>
concept JsonWritable = requires(nlohmann::json& j, const T& value) { nlohmann::adl_serializer<T>::to_json(j, value); };
} // namespace detail

// A closed type as a value: what a generic awaiter or mapper is completed with when a request
// resolves it. Values travel as std::any ("any object"); the object type itself is std::any,
// and a value of it is never nested inside another std::any.
class Type {
public:
    template <class T>
    static const Type& Of();
    static const Type& Object() { return Of<std::any>(); }

    std::type_index Id() const { return _id; }
    std::string Name() const { return ShortTypeName(_id.name()); }
    bool IsObject() const { return _id == std::type_index(typeid(std::any)); }
    bool operator==(const Type& other) const { return _id == other._id; }

    // The default value of the type as an object (none for the object type).
    std::any Default() const { return _default(); }
    // True when `value` is of this type; the object type accepts anything, none included.
    bool Accepts(const std::any& value) const { return IsObject() || (value.has_value() && value.type() == _id); }

    // True for a value that stands for none: no value, a null pointer, an empty optional.
    bool IsNone(const std::any& value) const { return !value.has_value() || (value.type() == _id && _isNone(value)); }

    bool CanReadJson() const { return _readJson != nullptr; }
    // Parses `text` into a new value of this type; malformed JSON raises nlohmann's parse error.
    std::any ReadJson(std::string_view text) const
    {
        if (!_readJson) throw InvalidCastException("type " + Name() + " cannot be read from JSON");
        if (!engine::JsonDepthWithin(text))
            throw InvalidOperationException("JSON nested deeper than " + std::to_string(engine::kMaxJsonDepth) +
                                            " levels is refused");
        return _readJson(text);
    }
    bool CanWriteJson() const { return _writeJson != nullptr; }
    std::string WriteJson(const std::any& value) const
    {
        if (!_writeJson) throw InvalidCastException("type " + Name() + " cannot be written as JSON");
        return _writeJson(value);
    }
    // A 32-bit integer converted to this type: integer types take it, the object type boxes it.
    std::optional<std::any> FromInt32(std::int32_t value) const { return _fromInt32(value); }

    // Boxing and unboxing between `T` and objects.
    template <class T>
    static std::any Box(T&& value)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::any>) return std::forward<T>(value);
        else return std::any(std::forward<T>(value));
    }
    // `value` as a `T`; a value of another type raises an invalid-cast error, none gives the
    // default of `T` when `noneIsDefault`.
    template <class T>
    static T Unbox(const std::any& value, bool noneIsDefault = false);

private:
    Type(std::type_index id) : _id(id) {}
    std::type_index _id;
    std::any (*_default)() = nullptr;
    std::any (*_readJson)(std::string_view) = nullptr;
    std::string (*_writeJson)(const std::any&) = nullptr;
    std::optional<std::any> (*_fromInt32)(std::int32_t) = nullptr;
    bool (*_isNone)(const std::any&) = nullptr;
};

namespace detail {
template <class T>
struct NoneTest {
    static bool IsNone(const T&) { return false; }
};
template <class T>
struct NoneTest<std::shared_ptr<T>> {
    static bool IsNone(const std::shared_ptr<T>& v) { return !v; }
};
template <class T>
struct NoneTest<std::optional<T>> {
    static bool IsNone(const std::optional<T>& v) { return !v.has_value(); }
};
} // namespace detail

template <class T>
const Type& Type::Of()
{
    static const Type type = [] {
        Type t{std::type_index(typeid(T))};
        t._default = [] {
            if constexpr (std::is_default_constructible_v<T>) return Box(T{});
            else return std::any();
        };
        if constexpr (std::is_same_v<T, std::any>) {
            t._readJson = [](std::string_view text) { return std::any(nlohmann::json::parse(text)); };
            t._writeJson = [](const std::any& v) -> std::string {
                if (auto* j = std::any_cast<nlohmann::json>(&v)) return j->dump();
                throw InvalidCastException("an object of type " + ShortTypeName(v.type()) + " cannot be written as JSON");
            };
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            t._readJson = [](std::string_view text) { return std::any(nlohmann::json::parse(text)); };
            t._writeJson = [](const std::any& v) { return Unbox<nlohmann::json>(v).dump(); };
        } else if constexpr (std::integral<T> && !std::is_same_v<T, bool>) {
            // A whole number from outside only when it fits: a plain get would wrap it round, or
            // be undefined for a fraction beyond the type's range.
            t._readJson = [](std::string_view text) {
                if (auto whole = engine::JsonInteger<T>(nlohmann::json::parse(text))) return std::any(*whole);
                throw InvalidCastException("the answer is no whole number that fits a " + ShortTypeName(typeid(T)));
            };
            t._writeJson = [](const std::any& v) { return nlohmann::json(Unbox<T>(v)).dump(); };
        } else {
            if constexpr (detail::JsonReadable<T> && std::is_default_constructible_v<T>)
                t._readJson = [](std::string_view text) { return std::any(nlohmann::json::parse(text).get<T>()); };
            if constexpr (detail::JsonWritable<T>)
                t._writeJson = [](const std::any& v) { return nlohmann::json(Unbox<T>(v)).dump(); };
        }
        t._isNone = [](const std::any& v) {
            if constexpr (std::is_same_v<T, std::any>) return !v.has_value();
            else if (auto* typed = std::any_cast<T>(&v)) return detail::NoneTest<T>::IsNone(*typed);
            else return false;
        };
        t._fromInt32 = [](std::int32_t v) -> std::optional<std::any> {
            if constexpr (std::is_same_v<T, std::any>) return std::any(v);
            else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return std::any(static_cast<T>(v));
            else return std::nullopt;
        };
        return t;
    }();
    return type;
}

template <class T>
T Type::Unbox(const std::any& value, bool noneIsDefault)
{
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if constexpr (std::is_default_constructible_v<T>)
            if (!value.has_value() && noneIsDefault) return T{};
        if (auto* v = std::any_cast<T>(&value)) return *v;
        throw InvalidCastException("can't cast " + (value.has_value() ? ShortTypeName(value.type()) : std::string("null")) +
                                   " to " + ShortTypeName(typeid(T)));
    }
}

} // namespace Httx
