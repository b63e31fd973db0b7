#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace GameContents::Tracing {

// The colour wave along a guide's parts: the dye runs along them from the first, a part every
// kStep; when it reaches the part `fadeFrom` names, a white wave follows it; once the white one
// has passed the end the dye starts again kRestart later. The parts stay the owner's: it says how
// many there are and tints one.
class ColourWave {
public:
    ColourWave(std::function<int()> count, std::function<int()> fadeFrom, std::function<void(int, engine::Color)> tint);
    ~ColourWave() { Stop(); }
    ColourWave(const ColourWave&) = delete;
    ColourWave& operator=(const ColourWave&) = delete;

    void Dye();
    // The white wave starts only once a dye has run.
    void Fade();
    // Both waves stop where they are.
    void Stop();
    void Restart()
    {
        colorIndex = 0;
        fadeIndex = 0;
    }

    int colorIndex = 0;
    int fadeIndex = 0;
    engine::Color color{1, 1, 1, 1};

    // The wave's timings in seconds: from part to part, a part's change of colour, the pause
    // before the dye runs again.
    static constexpr float kStep = 0.2f;
    static constexpr float kTint = 0.3f;
    static constexpr float kRestart = 0.5f;

private:
    std::function<int()> _count;
    std::function<int()> _fadeFrom;
    std::function<void(int, engine::Color)> _tint;
    engine::Sequence _dyeSequence;
    engine::Sequence _fadeSequence;
    bool _dyeMade = false;
};

} // namespace GameContents::Tracing
