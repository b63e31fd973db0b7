#include "httx/Loggers/KernDefaultLogger.h"

#include "engine/core/Log.h"

namespace Httx::Loggers {

void KernDefaultLogger::Log(const std::string& message) { engine::Log::Info(_prefix + " " + message); }

} // namespace Httx::Loggers
