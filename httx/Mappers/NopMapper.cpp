/*
 * Checks the held type and hands the value on without converting it; a type that doesn't fit
 * throws.
 */
#include "httx/Mappers/NopMapper.h"

namespace Httx::Mappers::detail {

ByteArray NopBody(const std::any& value)
{
    if (!value.has_value()) return nullptr;
    if (auto* bytes = std::any_cast<ByteArray>(&value)) return *bytes;
    throw InvalidCastException("can't cast " + ShortTypeName(value.type()) + " to a byte array");
}

std::any NopResult(const Type& type, const std::any& result)
{
    // An empty result has no type to check, so it becomes the default of the wanted type.
    if (!result.has_value()) return type.Default();
    if (type.Accepts(result)) return result;
    throw InvalidCastException("can't cast " + ShortTypeName(result.type()) + " to " + type.Name());
}

} // namespace Httx::Mappers::detail
