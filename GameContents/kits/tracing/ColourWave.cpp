/*
 * Runs two chains of delayed callbacks over parts reached only through the functions passed in.
 * Each call tints one part and queues the next on its own sequence, killing the previous one
 * first, so neither chain overlaps itself. Past the last part the dye chain queues nothing and
 * waits for the white chain to start it again.
 */
#include "GameContents/kits/tracing/ColourWave.h"

#include <utility>

namespace GameContents::Tracing {

ColourWave::ColourWave(std::function<int()> count, std::function<int()> fadeFrom,
                       std::function<void(int, engine::Color)> tint)
    : _count(std::move(count)), _fadeFrom(std::move(fadeFrom)), _tint(std::move(tint))
{
}

void ColourWave::Stop()
{
    if (_dyeSequence.IsActive()) _dyeSequence.Kill();
    if (_fadeSequence.IsActive()) _fadeSequence.Kill();
}

void ColourWave::Dye()
{
    if (colorIndex >= _count()) return;
    // Asked again at each part; with an answer of 3, the white wave starts in the same call that
    // dyes part 3.
    if (colorIndex == _fadeFrom()) {
        fadeIndex = 0;
        Fade();
    }
    _tint(colorIndex, color);
    ++colorIndex;
    if (_dyeSequence.IsActive()) _dyeSequence.Kill();
    _dyeSequence = engine::Sequence::Create();
    _dyeMade = true;
    _dyeSequence.AppendInterval(kStep).AppendCallback([this] { Dye(); });
}

void ColourWave::Fade()
{
    if (!_dyeMade) return;
    if (_fadeSequence.IsActive()) _fadeSequence.Kill();
    _fadeSequence = engine::Sequence::Create();
    if (fadeIndex >= _count()) {
        colorIndex = 0;
        _fadeSequence.AppendInterval(kRestart).AppendCallback([this] { Dye(); });
        return;
    }
    _tint(fadeIndex, {1, 1, 1, 1});
    ++fadeIndex;
    _fadeSequence.AppendInterval(kStep).AppendCallback([this] { Fade(); });
}

} // namespace GameContents::Tracing
