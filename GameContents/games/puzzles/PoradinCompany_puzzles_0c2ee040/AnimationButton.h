#pragma once
#include "engine/core/Behaviour.h"

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

// An arrow's pulse when it is pressed.
class AnimationButton : public engine::Behaviour {
public:
    static constexpr float TAP_DURATION = 0.1f;
    static constexpr float TAP_SCALE = 1.0f;
    static constexpr float TAP_PERCENT = 10.0f;

    template <class V>
    void Fields(V&)
    {
    }

    void TapItem();
};

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
