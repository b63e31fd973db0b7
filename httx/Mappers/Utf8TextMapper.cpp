/*
 * Maps empty text to a null array and a null array back to empty text, so empty text survives the
 * round trip; other text goes through the UTF-8 helpers.
 */
#include "httx/Mappers/Utf8TextMapper.h"

#include "httx/Mappers/Utf8.h"

namespace Httx::Mappers {

ByteArray Utf8TextMapper::AsBody(const std::string& value)
{
    if (value.empty()) return nullptr;
    return MakeBytes(value);
}

std::string Utf8TextMapper::FromResult(const std::any& result)
{
    if (!result.has_value()) return {};
    if (auto* bytes = std::any_cast<ByteArray>(&result)) return *bytes ? DecodeUtf8(AsTextView(**bytes)) : std::string();
    throw InvalidCastException("can't cast " + ShortTypeName(result.type()) + " to string");
}

} // namespace Httx::Mappers
