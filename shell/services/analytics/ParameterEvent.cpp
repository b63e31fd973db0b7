#include "shell/services/analytics/ParameterEvent.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Velmora::Analytics {

namespace {

// The indices here and in the switches below follow the order of ValueType's alternatives;
// reordering the variant means changing each switch.
const char* TypeName(const ParameterEvent::ValueType& value)
{
    switch (value.index()) {
    case 1: return "string";
    case 2: return "int64";
    case 3: return "double";
    default: return "null";
    }
}

// Marked noreturn because the converters end with this call and have no return after it.
[[noreturn]] void CastFailure(const ParameterEvent::ValueType& value, const char* target)
{
    throw InvalidCastException(std::string("Unable to cast value of type ") + TypeName(value) + " to " + target + ".");
}

// Shortest text that reads back to the same double; std::to_chars ignores the C locale.
std::string FormatDouble(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest round-trip form of a double needs at most 24 characters, so 64 leaves ample
    // room and the result code goes unchecked.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class N>
bool ParseWhole(const std::string& text, N& out)
{
    auto begin = text.data();
    auto end = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is skipped by hand; a lone "+" then
    // leaves nothing to parse and fails.
    if (begin != end && *begin == '+') ++begin;
    auto result = std::from_chars(begin, end, out);
    // The whole text must be used up: "12" passes, "12px" and "12 " fail.
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

bool ParseDouble(const std::string& text, double& out)
{
    auto begin = text.data();
    auto end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto result = std::from_chars(begin, end, out);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

// A fraction becomes a whole number by rounding half to even, as a general conversion does.
bool WholeFromDouble(double value, std::int64_t& out)
{
    if (!std::isfinite(value)) return false;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(value);
    // The limits are -2^63 and 2^63. The upper test uses >= because 2^63 is exactly representable
    // as a double but is one more than int64 can hold; the lower limit itself fits. Without this
    // check the cast would be undefined.
    if (rounded < -9.2233720368547758e18 || rounded >= 9.2233720368547758e18) return false;
    out = std::int64_t(rounded);
    return true;
}

// Text must itself be a whole number: the double 2.5 gives 2, but the text "2.5" throws. The
// target name serves only the error message, so a failed int read says "int" although the work is
// done in int64.
std::int64_t ToInt64(const ParameterEvent::ValueType& value, const char* target)
{
    std::int64_t out = 0;
    switch (value.index()) {
    case 0: return 0;
    case 1:
        if (ParseWhole(std::get<std::string>(value), out)) return out;
        break;
    case 2: return std::get<std::int64_t>(value);
    case 3:
        if (WholeFromDouble(std::get<double>(value), out)) return out;
        break;
    }
    CastFailure(value, target);
}

double ToDouble(const ParameterEvent::ValueType& value, const char* target)
{
    double out = 0;
    switch (value.index()) {
    case 0: return 0;
    case 1:
        if (ParseDouble(std::get<std::string>(value), out)) return out;
        break;
    case 2: return double(std::get<std::int64_t>(value));
    case 3: return std::get<double>(value);
    }
    CastFailure(value, target);
}

} // namespace

template <>
std::string ParameterEvent::GetValue<std::string>() const
{
    switch (_value.index()) {
    case 1: return std::get<std::string>(_value);
    case 2: return std::to_string(std::get<std::int64_t>(_value));
    case 3: return FormatDouble(std::get<double>(_value));
    default: return {};
    }
}

template <>
std::int64_t ParameterEvent::GetValue<std::int64_t>() const
{
    return ToInt64(_value, "int64");
}

template <>
int ParameterEvent::GetValue<int>() const
{
    std::int64_t whole = ToInt64(_value, "int");
    // A second range check for the narrower type: 3000000000 fits int64 but throws here instead of
    // wrapping.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) CastFailure(_value, "int");
    return int(whole);
}

template <>
double ParameterEvent::GetValue<double>() const
{
    return ToDouble(_value, "double");
}

template <>
float ParameterEvent::GetValue<float>() const
{
    return float(ToDouble(_value, "float"));
}

} // namespace Velmora::Analytics
