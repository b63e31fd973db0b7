#pragma once
#include <string>

namespace Httx::Loggers {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& message) = 0;
};

} // namespace Httx::Loggers
