#pragma once
#include "GameContents/kits/color_sort_kit/HintController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"

#include <functional>
#include <utility>

namespace GameContents::ColorSortKit {

// The idle timer: 8 s after the last reset it asks the game where the hand goes, shows it and
// starts over; a touch on the screen hides a hand on the way.
class HintTrigger : public engine::Behaviour {
public:
    static constexpr int s_time = 8;
    static constexpr float showHideDuration = 0.35f;
    static constexpr float moveDuration = 1.5f;
    static constexpr float HintDelay = showHideDuration + moveDuration;

    using Directions = std::pair<engine::Transform*, engine::Transform*>;

    engine::Ref<HintController> _hintObj;
    std::function<Directions()> GetHintDicrectionsDelegate;
    // The shelves game's form: a touch on a hand on its way also starts the idle time over, and a
    // hint due in a frame the screen is touched while the hand is busy is skipped.
    bool touchRestartsTimer = false;

    template <class V>
    void Fields(V& v)
    {
        v("_hintObj", _hintObj);
    }

    void ResetTimer();
    void Hide();
    void ShowHint();
    static bool ScreenTouchedThisFrame();
    engine::Routine Timer();

protected:
    void Update() override;

private:
    engine::RoutineHandle _timerCotask;
    bool _timerRunning = false;
};

} // namespace GameContents::ColorSortKit
