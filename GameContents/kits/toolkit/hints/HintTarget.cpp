/*
 * Keeps the module's list of hint pairs and its pause flag, and tells listeners when the hints
 * pause or resume. Pieces add and remove pairs, while the hand polls the list and shows its front
 * entry.
 */
#include "GameContents/kits/toolkit/hints/HintTarget.h"

#include "engine/core/Log.h"

#include <cmath>

namespace GameContents::Toolkit {

void HintTarget::AddTargetTuple(engine::Transform* from, engine::Transform* to)
{
    if (_pairDistanceGate > 0 && from && to) {
        const engine::Vector3 a = from->Position();
        const engine::Vector3 b = to->Position();
        // With offsets 3, 4 and 12 the distance is 5, or 13 with depth; a gate of 10 takes the
        // first and refuses the second.
        const float distance = _gateMeasuresDepth ? std::hypot(a.x - b.x, a.y - b.y, a.z - b.z)
                                                  : std::hypot(a.x - b.x, a.y - b.y);
        if (distance >= _pairDistanceGate) return;
    }
    _targets.push_back({from, to, from, to});
}

void HintTarget::AddSingleTarget(engine::Transform* t)
{
    if (_logsCalls) engine::Log::Info("AddSingleTarget");
    AddTargetTuple(t, t);
}

void HintTarget::RemoveTupleTarget(const engine::Transform* from, const engine::Transform* to)
{
    if (_logsCalls) engine::Log::Info("RemoveTupleTarget");
    for (auto it = _targets.begin(); it != _targets.end(); ++it)
        if (it->fromKey == from && it->toKey == to) {
            // One entry goes per call, so a pair registered twice is still there once.
            _targets.erase(it);
            return;
        }
}

void HintTarget::Wait(bool value)
{
    // Set before the event, so listeners already see the new state. The event is raised even when
    // the value is unchanged, which ResetTime relies on.
    _waitValue = value;
    if (value) DisableHint.Raise();
    else EnableHint.Raise();
}

engine::Routine HintTarget::GetTargetTuple(std::function<void(const Pair&)> callback)
{
    co_await engine::WaitWhile{[this] { return _waitValue; }};
    co_await engine::WaitWhile{[this] { return _targets.empty(); }};
    if (callback && !_targets.empty()) callback(_targets.front());
}

} // namespace GameContents::Toolkit
