#pragma once
#include "httx/Mappers/IMapper.h"

#include <optional>

namespace Httx::Mappers {

// The result of a HEAD answer, which has no body: the header map itself; anything else: none.
class HeadersMapper : public IResultMapper<std::optional<HeaderMap>> {
public:
    std::optional<HeaderMap> FromResult(const std::any& result) override;
};

} // namespace Httx::Mappers
