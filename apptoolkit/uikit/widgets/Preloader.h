#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A spinner overlay: shown at once, spinning, hidden with a fade, and hidden by itself 10 s
// after each show.
class Preloader : public engine::Behaviour {
public:
    static constexpr float AutoHideSeconds = 10.0f;

    float _speed = 1.0f;
    engine::Ref<engine::Transform> _circle;

    void Show();
    void Hide();

    const char* TypeName() const override { return "Preloader"; }
    template <class V>
    void Fields(V& v)
    {
        v("_speed", _speed)("_circle", _circle);
    }

private:
    engine::Routine HideLater();
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
