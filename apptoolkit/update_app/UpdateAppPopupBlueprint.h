#pragma once
#include <memory>

namespace engine {
class Prefab;
}

namespace PelloMi::UpdateApp::View {

// The update prompt's blueprint: a full-screen canvas under the parental gate with a dimmed
// backdrop, a panel with two titles and the buttons "UpdateNowButton", "UpdateLaterButton"
// (inside "UpdateLaterButtonContainer") and "UpdateCloseButton", made equally wide.
struct UpdateAppPopupBlueprint {
    static constexpr const char* ObjectName = "UpdateAppPopup";
    static constexpr int SortingOrder = 30000; // below the gate, which opens over it

    static std::shared_ptr<engine::Prefab> Create();
};

} // namespace PelloMi::UpdateApp::View
