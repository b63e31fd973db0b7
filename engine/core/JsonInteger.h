#pragma once
// Whole numbers read from JSON that came from outside (a server, a catalog, a content or a saved
// file). A plain get<T>() converts whatever is there: a negative number wraps round into an
// unsigned type, a large one into a narrower type, and a fraction beyond T's range is undefined
// behaviour. Every such read goes through here and gets the number only when it fits T.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

// Whether a number written with a fraction part ("3.0", "1e3") counts as a whole number when its
// fraction is zero.
enum class WholeFractions : bool { Refused, Accepted };

// `d` as a T when it is a whole number in T's range; none for a fraction, an infinity, a NaN or a
// number beyond T.
template <std::integral T>
std::optional<T> WholeNumberIn(double d)
{
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    // Both bounds are powers of two and so exact in a double; the upper one is just past T's range.
    const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -above : 0.0;
    if (d < lowest || d >= above) return std::nullopt;
    return T(d);
}

// The whole number `value` holds when it lies in T's range; none for anything else (a text, a
// fraction, a number beyond T). `value` is a nlohmann JSON value (a template, so that this header
// stays light).
template <std::integral T, class Json>
std::optional<T> JsonInteger(const Json& value, WholeFractions fractions = WholeFractions::Refused)
{
    if (value.is_number_unsigned()) {
        const auto u = value.template get<std::uint64_t>();
        if (!std::in_range<T>(u)) return std::nullopt;
        return T(u);
    }
    if (value.is_number_integer()) {
        const auto i = value.template get<std::int64_t>();
        if (!std::in_range<T>(i)) return std::nullopt;
        return T(i);
    }
    if (!value.is_number_float() || fractions == WholeFractions::Refused) return std::nullopt;
    return WholeNumberIn<T>(value.template get<double>());
}

// The whole number under `key` of the JSON object `object`: `fallback` when the key is missing,
// none when what it holds is not a whole number in T's range.
template <std::integral T, class Json>
std::optional<T> JsonIntegerMember(const Json& object, const char* key, T fallback,
                                   WholeFractions fractions = WholeFractions::Refused)
{
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return JsonInteger<T>(*it, fractions);
}

} // namespace engine
