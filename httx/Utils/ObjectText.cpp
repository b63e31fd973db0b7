/*
 * Gives type-erased header and option values a text form by trying one exact stored type after
 * another.
 */
#include "httx/Utils/ObjectText.h"

#include "httx/Utils/TypeExtensions.h"

#include <cstdint>
#include <sstream>

namespace Httx::Utils {

namespace {
template <class T>
bool TryNumber(const std::any& value, std::string& out)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so `out` stays
    // untouched and the next type can be tried.
    if (auto* v = std::any_cast<T>(&value)) {
        std::ostringstream s;
        // Unary plus promotes small integers to int, so even a byte-sized type would print as a
        // number.
        s << +*v;
        out = s.str();
        return true;
    }
    return false;
}
} // namespace

std::string ObjectText(const std::any& value)
{
    if (!value.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    // A null C string becomes empty text, since a std::string must not be built from null.
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    std::string out;
    // any_cast does not convert between number types. Where int64_t is long, long long is a
    // separate type and needs its own test.
    if (TryNumber<std::int32_t>(value, out) || TryNumber<std::uint32_t>(value, out) || TryNumber<std::int64_t>(value, out) ||
        TryNumber<std::uint64_t>(value, out) || TryNumber<float>(value, out) || TryNumber<double>(value, out) ||
        TryNumber<long long>(value, out) || TryNumber<unsigned long long>(value, out) || TryNumber<std::int16_t>(value, out))
        return out;
    return ShortTypeName(value.type());
}

bool IsPlainValue(const std::any& value)
{
    // An empty value reports the type void, so the answer is false.
    auto& t = value.type();
    return t == typeid(std::string) || t == typeid(const char*) || t == typeid(bool) || t == typeid(std::int32_t) ||
           t == typeid(std::uint32_t) || t == typeid(std::int64_t) || t == typeid(std::uint64_t) || t == typeid(float) ||
           t == typeid(double) || t == typeid(long long) || t == typeid(unsigned long long);
}

} // namespace Httx::Utils
