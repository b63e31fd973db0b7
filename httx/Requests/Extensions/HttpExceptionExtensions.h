#pragma once
#include "httx/Loggers/LogMasker.h"
#include "httx/Requests/Exceptions/HttpException.h"

#include <string>

namespace Httx::Requests::Extensions {

struct HttpExceptionExtensions {
    // The error as a JSON object for the log (url, code, message, headers, body), with
    // credentials and secrets masked.
    static std::string AsJson(const Exceptions::HttpException& e,
                              const Loggers::LogMasker::Rules& rules = Loggers::LogMasker::DefaultRules());
};

} // namespace Httx::Requests::Extensions
