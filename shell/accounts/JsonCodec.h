#pragma once
// The one JSON form of the account records: each record names its members once, in its
// `Fields(v)` list, and this codec writes and reads every record from that list.
//
// Writing: members in list order, indented; a member that is none, 0 or false is left out
// unless it is marked `Json::Always`; texts (also empty ones, unless marked `Json::NoneIfEmpty`),
// lists and nested records are written. Reading: keys a record lacks are ignored, missing members keep their defaults, a
// JSON null leaves a member at its default; a value of the wrong JSON type fails the whole
// read with `Json::ReadError`.
#include "shell/accounts/GenericResponse.h"
#include "shell/accounts/JsonFields.h"
#include "shell/accounts/OrderedJson.h"
#include "shell/accounts/OrderedMap.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Json {

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Writer;
class Reader;

inline std::string Dump(const Value& json, bool indented)
{
    return json.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsStringMap<OrderedMap<T>> : std::true_type {};

template <class T>
concept Record = requires(T& t, Writer& w) { t.Fields(w); };

[[noreturn]] inline void Fail(const std::string& path, const Value& value, const char* expected)
{
    throw ReadError("Error reading JSON at '" + (path.empty() ? std::string("$") : path) + "': " +
                    std::string(value.type_name()) + " where " + expected + " was expected");
}

template <class T>
bool IsDefault(const T& value)
{
    if constexpr (IsOptional<T>::value) return !value.has_value();
    else if constexpr (std::is_same_v<T, bool>) return !value;
    else if constexpr (std::is_arithmetic_v<T>) return value == T{};
    else return false; // texts, lists, maps and records are written
}

} // namespace detail

template <class T>
Value ToJson(const T& value, bool all = false);
template <class T>
void FromJson(const Value& json, T& out, const std::string& path);

// Collects a record's members into a JSON object.
class Writer {
public:
    // `all`: every member, none and defaults included (as null, 0, false).
    explicit Writer(Value& object, bool all = false) : _object(object), _all(all) {}
    template <class M>
    Writer& operator()(const char* key, const M& member)
    {
        if (_all || !detail::IsDefault(member)) _object[key] = ToJson(member, _all);
        return *this;
    }
    template <class M>
    Writer& operator()(const char* key, const M& member, AlwaysTag)
    {
        _object[key] = ToJson(member, _all);
        return *this;
    }
    Writer& operator()(const char* key, const std::string& member, NoneIfEmptyTag)
    {
        if (_all || !member.empty()) _object[key] = member;
        return *this;
    }

private:
    Value& _object;
    bool _all;
};

// Fills a record's members from a JSON object.
class Reader {
public:
    Reader(const Value& object, const std::string& path) : _object(object), _path(path) {}
    template <class M>
    Reader& operator()(const char* key, M& member, AlwaysTag = {})
    {
        auto found = _object.find(key);
        if (found != _object.end()) FromJson(*found, member, _path.empty() ? std::string(key) : _path + "." + key);
        return *this;
    }
    Reader& operator()(const char* key, std::string& member, NoneIfEmptyTag) { return (*this)(key, member); }

private:
    const Value& _object;
    const std::string& _path;
};

template <class T>
Value ToJson(const T& value, bool all)
{
    (void)all;
    if constexpr (detail::IsOptional<T>::value) {
        return value ? ToJson(*value, all) : Value();
    } else if constexpr (std::is_same_v<T, JsonObject>) {
        // Raw JSON kept as it came; text that is not JSON is shown as text.
        Value json = ParseOrdered(value.text);
        return json.is_discarded() ? Value(value.text) : json;
    } else if constexpr (detail::Record<T>) {
        Value object = Value::object();
        Writer writer(object, all);
        // The field list is the same for reading; writing only looks.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else if constexpr (detail::IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& item : value) array.push_back(ToJson(item, all));
        return array;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Value object = Value::object();
        // A map's keys are unique.
        for (const auto& [key, item] : value) AppendMember(object, key, ToJson(item, all));
        return object;
    } else {
        static_assert(std::is_same_v<T, std::string> || std::is_arithmetic_v<T>, "no JSON form for this member type");
        return Value(value);
    }
}

template <class T>
void FromJson(const Value& json, T& out, const std::string& path)
{
    if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type item{};
        FromJson(json, item, path);
        out = std::move(item);
    } else if constexpr (std::is_same_v<T, JsonObject>) {
        out.text = Dump(json, false);
    } else if constexpr (detail::Record<T>) {
        if (json.is_null()) return;
        if (!json.is_object()) detail::Fail(path, json, "an object");
        Reader reader(json, path);
        out.Fields(reader);
    } else if constexpr (detail::IsVector<T>::value) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_array()) detail::Fail(path, json, "an array");
        out.reserve(json.size());
        size_t index = 0;
        for (const auto& item : json) {
            typename T::value_type element{};
            FromJson(item, element, path + "[" + std::to_string(index++) + "]");
            out.push_back(std::move(element));
        }
    } else if constexpr (detail::IsStringMap<T>::value) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_object()) detail::Fail(path, json, "an object");
        for (auto it = json.begin(); it != json.end(); ++it) {
            typename T::mapped_type item{};
            FromJson(it.value(), item, path + "." + it.key());
            out[it.key()] = std::move(item);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A number or a bool where text is read reads as its JSON text.
        if (json.is_null()) return;
        if (json.is_string()) out = json.get<std::string>();
        else if (json.is_number() || json.is_boolean()) out = json.dump();
        else detail::Fail(path, json, "text");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_null()) return;
        if (!json.is_boolean()) detail::Fail(path, json, "a boolean");
        out = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_null()) return;
        // A whole number written with a fraction part ("3.0") reads as that number.
        if (auto v = engine::JsonInteger<T>(json, engine::WholeFractions::Accepted)) {
            out = *v;
            return;
        }
        const bool whole = json.is_number_integer() ||
                           (json.is_number_float() && std::isfinite(json.get<double>()) &&
                            json.get<double>() == std::trunc(json.get<double>()));
        detail::Fail(path, json, whole ? "an integer in range" : "an integer");
    } else {
        static_assert(std::is_floating_point_v<T>, "no JSON form for this member type");
        if (json.is_null()) return;
        if (!json.is_number()) detail::Fail(path, json, "a number");
        out = json.get<T>();
    }
}

// Parses JSON text; malformed, empty or too deeply nested text fails with ReadError.
inline Value Parse(std::string_view text)
{
    if (!engine::JsonDepthWithin(text)) throw ReadError("JSON nested too deeply");
    if (engine::HasNulByte(text)) throw ReadError("The text is not JSON");
    Value json = ParseOrdered(text);
    if (json.is_discarded()) throw ReadError("The text is not JSON");
    return json;
}

// Reads a value of T from JSON text. A record read from the JSON literal null fails: there
// is nothing to read it from.
template <class T>
T Read(std::string_view text)
{
    Value json = Parse(text);
    if constexpr (detail::Record<T>)
        if (json.is_null()) throw ReadError("Error reading JSON: null where an object was expected");
    T out{};
    FromJson(json, out, "");
    return out;
}

// The text of a value: indented (the form of bodies, save files, stored values and logs).
template <class T>
std::string Write(const T& value)
{
    return Dump(ToJson(value), true);
}
// The same without blanks or line breaks.
template <class T>
std::string WriteCompact(const T& value)
{
    return Dump(ToJson(value), false);
}
// Every member, none and defaults included, without blanks (for logs of what was sent).
template <class T>
std::string WriteAllCompact(const T& value)
{
    return Dump(ToJson(value, true), false);
}

} // namespace Velmora::Json
