#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

#include <deque>
#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_d31488d9 {

// The notes drifting across the background from right to left: every 2.5 s to 4 s a free note
// starts at a random height just outside the right edge and takes 12 s to just outside the left.
class BgTunesRunner : public engine::Behaviour {
public:
    static constexpr float CROSSING_SECONDS = 12;
    static constexpr float MIN_PAUSE = 2.5f;
    static constexpr float MAX_PAUSE = 4;

    engine::Ref<engine::RectTransform> bgImageTr;
    std::vector<engine::Ref<engine::RectTransform>> bgTunes;
    // The notes that are free, first in first out.
    std::deque<engine::Ref<engine::RectTransform>> queue;
    engine::Vector2 leftDownPos;
    engine::Vector2 rightTopPos;

    template <class V>
    void Fields(V& v)
    {
        v("bgImageTr", bgImageTr)("bgTunes", bgTunes);
    }

    // Runs for as long as the scene lives.
    engine::Routine startMoving();

protected:
    void Start() override;
};

} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9
