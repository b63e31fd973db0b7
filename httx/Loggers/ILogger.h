#pragma once
#include "httx/Loggers/LogMasker.h"

#include <string>

namespace Httx::Loggers {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& message) = 0;
    // How the library masks the lines it hands to this logger.
    virtual const LogMasker::Rules& MaskRules() const { return LogMasker::DefaultRules(); }
};

} // namespace Httx::Loggers
