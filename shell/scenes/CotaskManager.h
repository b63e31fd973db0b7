#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Velmora {

// Runs frame-stepped routines on a hidden runner object that survives scene loads, for work
// that must outlive the scene that started it (the toolkit's fade between two scenes).
class CotaskManager : public engine::Behaviour {
public:
    static constexpr const char* RunnerName = "_Cotasker";

    // Runs `routine` on the runner (made on first use, and again once destroyed).
    static engine::RoutineHandle Start(engine::Routine routine);
    // The current runner, or null.
    static CotaskManager* Runner() { return s_instance.Get(); }

protected:
    void Awake() override;

private:
    static inline engine::Ref<CotaskManager> s_instance;
};

} // namespace Velmora
