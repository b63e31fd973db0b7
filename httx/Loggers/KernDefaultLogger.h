#pragma once
#include "httx/Loggers/ILogger.h"

namespace Httx::Loggers {

// Writes "{prefix} {message}" to the engine's log at information level.
class KernDefaultLogger : public ILogger {
public:
    KernDefaultLogger() : _prefix("[Httx]") {}
    explicit KernDefaultLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    KernDefaultLogger(std::string prefix, LogMasker::Rules rules) : _prefix(std::move(prefix)), _rules(std::move(rules)) {}
    void Log(const std::string& message) override;
    const LogMasker::Rules& MaskRules() const override { return _rules; }
    const std::string& Prefix() const { return _prefix; }

private:
    std::string _prefix;
    LogMasker::Rules _rules;
};

} // namespace Httx::Loggers
