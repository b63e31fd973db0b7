#pragma once
#include "httx/Mappers/IMapper.h"

#include <string>

namespace Httx::Mappers {

// Text bodies and results in UTF-8.
class Utf8TextMapper : public IMapper<std::string> {
public:
    // None or empty text: none; otherwise the UTF-8 bytes.
    ByteArray AsBody(const std::string& value) override;
    // None: the empty text; bytes: their UTF-8 decoding (ill-formed sequences become U+FFFD);
    // anything else: an invalid-cast error.
    std::string FromResult(const std::any& result) override;
};

} // namespace Httx::Mappers
