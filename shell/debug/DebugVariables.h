/*
 * Holds the console's on/off variables with their labels and start values. Being inline statics,
 * they are single objects across all units that include this header, so a handler and the console
 * act on the same one.
 */
#pragma once
#include "engine/platform/ConsoleBoolVariable.h"

namespace Velmora::Debug {

// The developer console's variables, one per process, listed with the console from start.
struct DebugVariables {
    // The false is only a start value: DevModeHandler's constructor replaces it with the stored
    // preference.
    static inline engine::ConsoleBoolVariable IsDevMode{"Dev mode", false};
    static inline engine::ConsoleBoolVariable UseAlternativeURL{"Use alternative url", false};
    static inline engine::ConsoleBoolVariable IsMainenanceMode{"Maintenance mode", false};
    static inline engine::ConsoleBoolVariable IsUseTransitionScene{"Use Transition scene", true};
    static inline engine::ConsoleBoolVariable IsLowFPSMode{"Low FPS mode", false};
    static inline engine::ConsoleBoolVariable IsFakeCPULoadOn{"Fake CPU Load On", false};
    static inline engine::ConsoleBoolVariable InitializeMenuFactoriesAndServices{
        "Initialize menu factories and services", true};
    static inline engine::ConsoleBoolVariable DontUsePhoneTag{"UI Test fix: don't user phone tag", false};
};

} // namespace Velmora::Debug
