#pragma once
#include "httx/Mappers/IMapper.h"

#include <optional>
#include <string>

namespace Httx::Mappers {

// "Content-Type" of a header map; none when the header is absent; the empty text when the
// result is not a header map.
class ContentTypeMapper : public IResultMapper<std::optional<std::string>> {
public:
    std::optional<std::string> FromResult(const std::any& result) override;
};

} // namespace Httx::Mappers
