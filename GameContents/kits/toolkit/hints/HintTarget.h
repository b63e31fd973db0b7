#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <utility>
#include <vector>

namespace GameContents::Toolkit {

// What the hint hand should point at, as (from, to) pairs, oldest first; a tap target is
// (t, t). One registry per module. Pausing holds every hand until resumed.
class HintTarget {
public:
    struct Pair {
        engine::Ref<engine::Transform> from;
        engine::Ref<engine::Transform> to;
        // Identity for removal, also once the transforms are gone.
        const engine::Transform* fromKey = nullptr;
        const engine::Transform* toKey = nullptr;
    };

    engine::Event<> DisableHint; // hints paused
    engine::Event<> EnableHint;  // hints resumed

    // Ignored when the module gates pairs by distance and the ends lie too far apart.
    void AddTargetTuple(engine::Transform* from, engine::Transform* to);
    void AddSingleTarget(engine::Transform* t);
    // The first occurrence; nothing when absent.
    void RemoveTupleTarget(const engine::Transform* from, const engine::Transform* to);
    void RemoveSingleTarget(const engine::Transform* t) { RemoveTupleTarget(t, t); }
    void ClearTargetsQueue() { _targets.clear(); }
    void Wait(bool value);
    // Resumes the hints, which restarts a hand's idle delay.
    void ResetTime() { Wait(false); }
    bool IsWaiting() const { return _waitValue; }
    const std::vector<Pair>& Targets() const { return _targets; }

    // Waits until hints are not paused and a pair exists, then answers with the first pair
    // (which stays registered).
    engine::Routine GetTargetTuple(std::function<void(const Pair&)> callback);
    bool HasPairToShow() const { return !_waitValue && !_targets.empty(); }
    // Pairs whose ends lie `gate` or more apart in x and y (with `depth`, in all three axes)
    // are not registered (0: no gate).
    void SetPairDistanceGate(float gate, bool depth = false)
    {
        _pairDistanceGate = gate;
        _gateMeasuresDepth = depth;
    }
    // Single-target registrations and every removal write a line each.
    void SetLogsCalls(bool value) { _logsCalls = value; }

private:
    bool _logsCalls = false;
    float _pairDistanceGate = 0;
    bool _gateMeasuresDepth = false;
    std::vector<Pair> _targets;
    bool _waitValue = false;
};

} // namespace GameContents::Toolkit
