#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Plumtide_coloring_b44f1ed6 {

class DefaultGameController;

// The colour-by-number hand: after 8 s without progress it shows over a piece of the chosen
// colour, taps once and fades.
class HintController : public engine::Behaviour {
public:
    static constexpr float kTimeout = 8.0f;
    static constexpr float kFade = 0.5f;

    engine::Ref<DefaultGameController> _defaultGameController;
    engine::Ref<engine::SceneObject> _cursor;
    float timeout = kTimeout;
    bool _isWorkIdle = false;

    template <class V>
    void Fields(V& v)
    {
        v("_defaultGameController", _defaultGameController)("_cursor", _cursor)("timeout", timeout);
    }

    void ShowHint();
    int HintsShown() const { return _shown; }

protected:
    void Update() override;

private:
    int _shown = 0;
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
