#pragma once
#include "httx/Requests/Exceptions/HttpException.h"

namespace Httx::Requests::Exceptions {

// A conditional request answered 304: the content with the given tag did not change.
class NotModifiedException : public HttpException {
public:
    NotModifiedException(std::string url, const std::string& message, HeaderPairs headers)
        : HttpException(std::move(url), 304, message, std::move(headers), {})
    {
    }
};

} // namespace Httx::Requests::Exceptions
