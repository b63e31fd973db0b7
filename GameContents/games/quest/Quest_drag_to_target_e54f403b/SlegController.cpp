/*
 * Bounces the sled parts in a wave, each part starting kPartDelay after the one before. StartMowe
 * runs Bouncing, which gets one tween sequence per part from Bounce, and the first part's
 * completion starts the next pass until step runs out. Start has to run before that, since it
 * reads the rest height.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/SlegController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <string>

namespace GameContents::Quest_drag_to_target_e54f403b {

void SlegController::Start()
{
    if (slegs.size() != 4 || !upTrfnsform || !downTrfnsform)
        engine::Log::Warning("[SlegController] " + std::to_string(slegs.size()) +
                             " sled parts and the reference heights as set: only what is there bounces");
    // The first part's height is the rest height for all parts, and stands in for a missing
    // reference height.
    if (!slegs.empty() && slegs[0]) startPos = slegs[0]->Position().y;
}

void SlegController::StartMowe() { StartRoutine(Bouncing()); }

engine::Sequence SlegController::Bounce(engine::Transform* part)
{
    const float down = downTrfnsform ? downTrfnsform->Position().y : startPos;
    const float up = upTrfnsform ? upTrfnsform->Position().y : startPos;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOMoveY(part, down, 0.2f))
        .Append(engine::DOMoveY(part, up, 0.3f))
        .Append(engine::DOMoveY(part, down, 0.3f))
        .Append(engine::DOMoveY(part, startPos, 0.3f))
        .SetLink(GetSceneObject());
    return sequence;
}

engine::Routine SlegController::Bouncing()
{
    engine::Sequence* kept[] = {&sequence, &sequence1, &sequence2, &sequence3};
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) co_await engine::WaitForSecondsRealtime{kPartDelay};
        auto* part = i < slegs.size() ? slegs[i].Get() : nullptr;
        if (!part) continue;
        *kept[i] = Bounce(part);
        if (i == 0)
            kept[i]->OnComplete([this] {
                // step is 0, 1, 2, then 3 at the four completions: the first three start another
                // pass and the last resets it for the next call.
                if (step <= kRepeats) {
                    ++step;
                    StartMowe();
                } else {
                    step = 0;
                }
            });
    }
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
