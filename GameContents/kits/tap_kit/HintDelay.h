#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <utility>

namespace GameContents::TapKit {

// The delay before the tap games' kept hint hand shows again: `show` runs `delay` s after the
// last Restart, which replaces a delay still running; it dies with the object it is linked to.
// (The counting kit's HintTimer counts game time down and makes a new hand; this one only waits.)
class HintDelay {
public:
    void Restart(float delay, const engine::Object* link, std::function<void()> show)
    {
        Cancel();
        _sequence = engine::Sequence::Create();
        _sequence.AppendInterval(delay).AppendCallback(std::move(show));
        _sequence.SetLink(link);
    }
    void Cancel()
    {
        if (_sequence.IsActive()) _sequence.Kill();
    }
    bool Running() const { return _sequence.IsActive(); }

private:
    engine::Sequence _sequence;
};

} // namespace GameContents::TapKit
