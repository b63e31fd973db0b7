/*
 * Sends the background notes across one after another from a queue of free ones. Start fills the
 * queue, works out both edges from the background's size and starts the routine. The routine takes
 * a note from the front, and the end of its tween puts it back.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/BgTunesRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Gravenbolt_musical_instruments_d31488d9 {

void BgTunesRunner::Start()
{
    queue.clear();
    for (auto& note : bgTunes)
        if (note) queue.push_back(note);
    auto* bg = bgImageTr.Get();
    if (!bg || queue.empty()) {
        engine::Log::Warning("[BgTunesRunner] no background or no notes: nothing drifts");
        return;
    }
    const auto area = bg->GetRect();
    // The first note's width stands for all: a 1000 wide background and a 50 wide note give edges
    // at -550 and 550.
    const float w = queue.front()->GetRect().width;
    leftDownPos = {-area.width / 2 - w, -area.height / 2};
    rightTopPos = {area.width / 2 + w, area.height / 2};
    for (auto& note : queue) note->SetAnchoredPosition(rightTopPos);
    StartRoutine(startMoving());
}

engine::Routine BgTunesRunner::startMoving()
{
    while (true) {
        if (!queue.empty()) {
            auto note = queue.front();
            queue.pop_front();
            if (auto* rt = note.Get()) {
                rt->SetAnchoredPosition({rightTopPos.x, engine::Random::Range(leftDownPos.y, rightTopPos.y)});
                // Linked to this object because the callback uses its queue.
                engine::DOAnchorPosX(rt, leftDownPos.x, CROSSING_SECONDS)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(this)
                    .OnComplete([this, note] { queue.push_back(note); });
            }
        }
        // Also waited when no note is free, so the loop always yields.
        co_await engine::WaitForSeconds{engine::Random::Range(MIN_PAUSE, MAX_PAUSE)};
    }
}

} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9
