/*
 * Converts between values and JSON bytes through the run-time Type, which does the writing and
 * reading. Ill-formed UTF-8 is replaced before parsing, while a std::string result is parsed as it
 * stands.
 */
#include "httx/Mappers/Utf8JsonUtilityMapper.h"

#include "httx/Mappers/Utf8.h"

namespace Httx::Mappers::detail {

ByteArray JsonBody(const Type& type, const std::any& value)
{
    if (!type.Accepts(value))
        throw InvalidCastException("can't cast " + (value.has_value() ? ShortTypeName(value.type()) : std::string("null")) +
                                   " to " + type.Name());
    return MakeBytes(type.WriteJson(value));
}

std::any JsonResult(const Type& type, const std::any& result)
{
    // A null array fails this test, matches no later case and ends in the throw.
    if (auto* bytes = std::any_cast<ByteArray>(&result); bytes && *bytes)
        return type.ReadJson(DecodeUtf8(AsTextView(**bytes)));
    if (auto* text = std::any_cast<std::string>(&result)) return type.ReadJson(*text);
    throw InvalidOperationException();
}

} // namespace Httx::Mappers::detail
