#pragma once
#include "engine/core/SceneObject.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/for_parents/pages/PageSetup.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>

namespace PelloMi::UIKit { class StateButton; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// The settings page: music, sound effects and thematic switches (a pressed switch means off),
// the orientation buttons and the notification settings. Each switch shows the stored setting
// and stores its change at once.
class SettingsController : public PageSetup {
public:
    engine::Ref<engine::SceneObject> _musicLabel;
    engine::Ref<PelloMi::UIKit::StateButton> _musicSwitcher;
    engine::Ref<engine::SceneObject> _sfxLabel;
    engine::Ref<PelloMi::UIKit::StateButton> _sfxSwitcher;
    engine::Ref<engine::SceneObject> _orientationLabel;
    engine::Ref<engine::SceneObject> _orientationButtons;
    engine::Ref<engine::SceneObject> _thematicModeLabel;
    engine::Ref<PelloMi::UIKit::StateButton> _thematicModeToggle;

    // For the host app; they outlive the page.
    static inline std::function<void()> OnThematicToggleSwitchedAction;
    static inline engine::Event<bool> OnMusicTogglePressed;
    static inline engine::Event<bool> OnSFXTogglePressed;

    void SetUpPage(std::shared_ptr<ForParentsSettings> settings) override;
    void OnMusicSwitchPressed();
    void OnSFXSwitchPressed();
    void OnThematicTogglePressed();
    void OpenSettings();

    const char* TypeName() const override { return "SettingsController"; }
    template <class V>
    void Fields(V& v)
    {
        PageSetup::Fields(v);
        v("_musicLabel", _musicLabel)("_musicSwitcher", _musicSwitcher)("_sfxLabel", _sfxLabel)("_sfxSwitcher", _sfxSwitcher)(
            "_orientationLabel", _orientationLabel)("_orientationButtons", _orientationButtons)(
            "_thematicModeLabel", _thematicModeLabel)("_thematicModeToggle", _thematicModeToggle);
    }

private:
    // A tap first turns the switch itself, then the page reads its new state.
    void WireSwitch(PelloMi::UIKit::StateButton* button, void (SettingsController::*handler)());
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
