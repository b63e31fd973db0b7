#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

// The sled's bounce: its four parts, one after another, down, up, down and back to rest, four
// times in a row on each call.
class SlegController : public engine::Behaviour {
public:
    static constexpr float kPartDelay = 0.1f;
    static constexpr int kRepeats = 2;

    engine::Ref<engine::Transform> upTrfnsform, downTrfnsform;
    std::vector<engine::Ref<engine::Transform>> slegs;
    float startPos = 0;
    engine::Sequence sequence, sequence1, sequence2, sequence3;
    int step = 0;

    template <class V>
    void Fields(V& v)
    {
        v("upTrfnsform", upTrfnsform)("downTrfnsform", downTrfnsform)("slegs", slegs);
    }

    // The bounce; the caller does not wait.
    void StartMowe();

protected:
    void Start() override;

private:
    engine::Routine Bouncing();
    engine::Sequence Bounce(engine::Transform* part);
};

} // namespace GameContents::Quest_drag_to_target_e54f403b
