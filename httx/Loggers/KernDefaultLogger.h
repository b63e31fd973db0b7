#pragma once
#include "httx/Loggers/ILogger.h"

namespace Httx::Loggers {

// Writes "{prefix} {message}" to the engine's log at information level.
class KernDefaultLogger : public ILogger {
public:
    KernDefaultLogger() : _prefix("[Httx]") {}
    explicit KernDefaultLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(const std::string& message) override;
    const std::string& Prefix() const { return _prefix; }

private:
    std::string _prefix;
};

} // namespace Httx::Loggers
