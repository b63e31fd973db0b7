#pragma once
#include "httx/Requests/Exceptions/HttpException.h"

#include <string>

namespace Httx::Requests::Extensions {

struct HttpExceptionExtensions {
    // The error as a JSON object for the log (url, code, message, headers, body), with
    // credentials and secrets masked.
    static std::string AsJson(const Exceptions::HttpException& e);
};

} // namespace Httx::Requests::Extensions
