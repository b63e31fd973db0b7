#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace ParentalGateMathUtils {

// The gate between a child and everything meant for adults.
class ParentalGate : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    // Shows the gate over the current scene and calls `callbackOnSuccess` once the adult has
    // answered; `callbackOnFail` (may be empty) when it is closed any other way.
    virtual void Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) = 0;
};

// The two-number addition gate, one long-lived object reached through `instance`. Its
// behaviour comes with the parents' area.
class ParentalGateMath : public ParentalGate {
public:
    static inline engine::Ref<ParentalGateMath> instance;

    void Show(Action callbackOnSuccess, Action callbackOnFail, bool withAnimation) override;

    const char* TypeName() const override { return "ParentalGateMath"; }
};

} // namespace ParentalGateMathUtils
