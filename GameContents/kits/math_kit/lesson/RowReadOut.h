#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::MathKit {

using Elements = std::vector<engine::Ref<engine::Behaviour>>;

// Reads a solved row out element by element: each number or sign punches, says its clip, and
// the next follows `delayBetween` seconds after both have ended.
engine::Routine ReadOutRow(Elements elements, float delayBetween);

// A one-shot flag that a tween's or a voice's callback raises and a routine polls. The callback
// holds the flag itself, so a routine stopped early leaves nothing dangling.
class Signal {
public:
    std::function<void()> Raiser() const
    {
        return [flag = _flag] { *flag = true; };
    }
    bool Raised() const { return *_flag; }
    void Reset() { *_flag = false; }

private:
    std::shared_ptr<bool> _flag = std::make_shared<bool>(false);
};

// Waits frame by frame until the signal is raised.
engine::Routine WaitFor(Signal signal);

float LengthOf(const engine::AudioClipPtr& clip);

} // namespace GameContents::MathKit
