#pragma once
#include "shell/debug/ServiceVariableHandlers.h"
#include "shell/services/performance/IPerformanceService.h"

namespace Velmora::DebugConsole::VariableHandlers {

using LowFPSModeHandler = LowFPSModeHandlerOf<Performance::IPerformanceService>;
using PerformanceBenchmarkModeHandler = PerformanceBenchmarkModeHandlerOf<Performance::IPerformanceService>;

} // namespace Velmora::DebugConsole::VariableHandlers
