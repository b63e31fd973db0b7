#pragma once
#include "engine/async/Task.h"

namespace ParentalGateMathUtils {

class ParentalGate;

struct ParentalGateExtensions {
    // True once the adult answered, false when the gate was closed (or replaced by a later
    // Show, or there is no gate at all).
    static engine::Task<bool> ShowAsync(ParentalGate* gate, bool withAnimation);
};

} // namespace ParentalGateMathUtils
