/*
 * Chooses at compile time how a C++ type is stored as JSON text. Each Codec specialisation offers
 * a Name, an Encode and a Decode; the scalar ones end in the free functions, while enumerations
 * and optionals delegate to the codec of the type they wrap. Decode gives nothing when the text
 * does not fit the type, so a caller can tell that apart from a stored value.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace Velmora::LocalStorageValue {

// The JSON texts of the key-value store's scalar values. A decoder gives nothing for text that
// is not JSON of that type.
std::string Encode(bool value);
std::string Encode(std::int64_t value);
// Pass a std::string, not a literal: a character pointer converts to bool by a standard
// conversion, so the bool overload would be chosen.
std::string Encode(const std::string& value);
std::optional<bool> DecodeBool(const std::string& text);
// Nothing as well for a number outside [min, max].
std::optional<std::int64_t> DecodeInteger(const std::string& text, std::int64_t min, std::int64_t max);
std::optional<std::string> DecodeString(const std::string& text);
bool IsNull(const std::string& text);

// A record that writes and reads its own JSON text.
template <class T>
concept JsonRecord = requires(const T& record, const std::string& text) {
    { record.ToJson() } -> std::convertible_to<std::string>;
    { T::FromJson(text) } -> std::same_as<std::optional<T>>;
};

// Left undefined, so using a type without a specialisation fails to compile.
template <class T>
struct Codec;

template <>
struct Codec<bool> {
    static constexpr const char* Name = "bool";
    static std::string Encode(bool value) { return LocalStorageValue::Encode(value); }
    static std::optional<bool> Decode(const std::string& text) { return DecodeBool(text); }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static constexpr const char* Name = "whole number";
    // The cast selects the 64-bit overload; a plain int would be ambiguous between it and bool.
    static std::string Encode(T value) { return LocalStorageValue::Encode(static_cast<std::int64_t>(value)); }
    static std::optional<T> Decode(const std::string& text)
    {
        // Checked only where Decode is instantiated. Decoding passes through std::int64_t, which
        // cannot hold the upper half of an unsigned 64-bit range.
        static_assert(sizeof(T) <= sizeof(std::int64_t) && std::is_signed_v<T>, "signed integers up to 64 bits");
        // T's own limits make the cast below lossless: for an 8-bit T, "300" gives nothing instead
        // of wrapping to 44.
        auto value = DecodeInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    }
};

// An enumeration by its number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr const char* Name = "whole number";
    static std::string Encode(T value) { return Codec<Underlying>::Encode(static_cast<Underlying>(value)); }
    static std::optional<T> Decode(const std::string& text)
    {
        auto value = Codec<Underlying>::Decode(text);
        if (!value) return std::nullopt;
        // Only the range of the underlying type is checked. With enumerators 0 and 1 over an int,
        // "7" still decodes, to a value that has no enumerator.
        return static_cast<T>(*value);
    }
};

template <>
struct Codec<std::string> {
    static constexpr const char* Name = "text";
    static std::string Encode(const std::string& value) { return LocalStorageValue::Encode(value); }
    static std::optional<std::string> Decode(const std::string& text) { return DecodeString(text); }
};

template <JsonRecord T>
struct Codec<T> {
    static constexpr const char* Name = "record";
    static std::string Encode(const T& value) { return value.ToJson(); }
    static std::optional<T> Decode(const std::string& text) { return T::FromJson(text); }
};

// None is JSON null.
template <class T>
struct Codec<std::optional<T>> {
    static constexpr const char* Name = Codec<T>::Name;
    static std::string Encode(const std::optional<T>& value) { return value ? Codec<T>::Encode(*value) : "null"; }
    // The outer optional says whether the text was readable, the inner one whether it held a
    // value. For an int, "null" gives a present but empty inner optional, "5" gives 5, and "true"
    // gives nothing at all.
    static std::optional<std::optional<T>> Decode(const std::string& text)
    {
        if (IsNull(text)) return std::optional<T>();
        auto value = Codec<T>::Decode(text);
        if (!value) return std::nullopt;
        return std::optional<T>(std::move(*value));
    }
};

} // namespace Velmora::LocalStorageValue
