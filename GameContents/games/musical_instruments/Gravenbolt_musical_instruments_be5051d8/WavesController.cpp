/*
 * Starts looping waves one after another and moves each to a random spot on the canvas whenever
 * its loop completes. Start() takes the corners from the canvas, hooks Place() to the waves and
 * then runs StartAnimating(). The lists waves, wavesTr and _jumps share one index, so their order
 * must stay the same.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/WavesController.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameContents::Gravenbolt_musical_instruments_be5051d8 {

// The delegates hold this, so they must be off the animation states before it goes. If Start()
// never ran, _jumps is empty and the loop does nothing.
WavesController::~WavesController()
{
    for (size_t k = 0; k < waves.size() && k < _jumps.size(); ++k)
        if (auto* wave = waves[k].Get())
            if (auto* state = wave->GetAnimationState()) state->OnComplete().Remove(_jumps[k]);
}

void WavesController::Start()
{
    if (auto* rect = canvas.Get()) {
        const auto r = rect->GetRect();
        // Positions count from the centre: a canvas of 800 by 600 gives corners (-400, -300) and
        // (400, 300).
        leftBottom = {-r.width / 2, -r.height / 2};
        rightTop = {r.width / 2, r.height / 2};
    } else {
        engine::Log::Warning("[WavesController] no canvas: the waves stay at its centre");
    }
    wavesTr.assign(waves.size(), nullptr);
    _jumps.clear();
    for (size_t k = 0; k < waves.size(); ++k) {
        auto* wave = waves[k].Get();
        // Added even for a missing wave, to keep the indices in step.
        _jumps.emplace_back([this, k](engine::TrackEntry*) { Place(k); });
        if (!wave) continue;
        wavesTr[k] = dynamic_cast<engine::RectTransform*>(wave->GetTransform());
        if (auto* state = wave->GetAnimationState()) state->OnComplete().Add(_jumps[k]);
    }
    StartRoutine(StartAnimating());
}

engine::Vector2 WavesController::GetRandomAnchoredPosition() const
{
    const float x = engine::Random::Range(leftBottom.x, rightTop.x);
    const float y = engine::Random::Range(leftBottom.y, rightTop.y);
    return {x, y};
}

void WavesController::Place(size_t k)
{
    if (k >= wavesTr.size()) return;
    if (auto* tr = wavesTr[k].Get()) tr->SetAnchoredPosition(GetRandomAnchoredPosition());
}

engine::Routine WavesController::StartAnimating()
{
    const size_t n = waves.size();
    for (size_t i = 0; i < n; ++i) {
        co_await engine::WaitForSeconds{float(i) / float(n) * SPREAD_SECONDS};
        auto* wave = waves[i].Get();
        if (!wave) continue;
        if (auto* state = wave->GetAnimationState()) state->SetAnimation(0, "tap", true);
        // Gives the first loop its place; later ones get theirs on completion.
        Place(i);
    }
}

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
