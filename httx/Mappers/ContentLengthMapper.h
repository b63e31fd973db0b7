#pragma once
#include "httx/Mappers/IMapper.h"

#include <cstdint>

namespace Httx::Mappers {

// "Content-Length" of a header map as a decimal 64-bit integer (surrounding white space and a
// sign allowed); 0 when absent, not a number, or the result is not a header map.
class ContentLengthMapper : public IResultMapper<std::int64_t> {
public:
    std::int64_t FromResult(const std::any& result) override;
};

} // namespace Httx::Mappers
