#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A pop-up window that pops out of nothing (0.3 s, out-back) and back (in-back).
class Popup : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _window;

    void Show();
    void Hide();

    const char* TypeName() const override { return "Popup"; }
    template <class V>
    void Fields(V& v)
    {
        v("_window", _window);
    }

protected:
    void Awake() override;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
