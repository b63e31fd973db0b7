/*
 * Tests what the result holds before the lookup, so nullopt can only mean a header map without
 * Content-Type.
 */
#include "httx/Mappers/ContentTypeMapper.h"

namespace Httx::Mappers {

std::optional<std::string> ContentTypeMapper::FromResult(const std::any& result)
{
    auto* headers = std::any_cast<HeaderMap>(&result);
    if (!headers) return std::string();
    auto found = headers->find("Content-Type");
    if (found == headers->end()) return std::nullopt;
    return found->second;
}

} // namespace Httx::Mappers
