/*
 * Copies the header map out, so the returned value doesn't depend on the result's lifetime.
 */
#include "httx/Mappers/HeadersMapper.h"

namespace Httx::Mappers {

std::optional<HeaderMap> HeadersMapper::FromResult(const std::any& result)
{
    if (auto* headers = std::any_cast<HeaderMap>(&result)) return *headers;
    return std::nullopt;
}

} // namespace Httx::Mappers
