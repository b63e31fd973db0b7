#include "apptoolkit/for_parents/pages/SettingsController.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/thematic/ThematicMode.h"
#include "apptoolkit/ui_kit/Checkbox.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

using PelloMi::AppPlayerPrefs;
using PelloMi::AppSection;
using PelloMi::AppStorageKey;

// The switch's knob slides when it has one; a plain state button just turns.
void TurnSwitch(PelloMi::UIKit::StateButton* button)
{
    if (!button) return;
    if (auto* switcher = button->GetSceneObject()->GetComponent<PelloMi::UIKit::Switcher>()) switcher->ChangeState();
    else button->ChangeState();
}

void ShowSettingsPart(engine::SceneObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ShowSwitchParent(PelloMi::UIKit::StateButton* button, bool shown)
{
    auto* parent = button ? button->GetTransform()->Parent() : nullptr;
    if (parent) parent->GetSceneObject()->SetActive(shown);
}

bool IsSwitchOn(const engine::Ref<PelloMi::UIKit::StateButton>& button) { return button && !button->IsPressedState(); }

} // namespace

void SettingsController::SetUpPage(std::shared_ptr<ForParentsSettings> settings)
{
    PageSetup::SetUpPage(settings);
    if (AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1) == 0) TurnSwitch(_musicSwitcher.Get());
    if (AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1) == 0) TurnSwitch(_sfxSwitcher.Get());
    if (AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, PelloMi::ThematicMode::NoChoice) !=
        PelloMi::ThematicMode::s_themeEnabled)
        TurnSwitch(_thematicModeToggle.Get());

    WireSwitch(_musicSwitcher.Get(), &SettingsController::OnMusicSwitchPressed);
    WireSwitch(_sfxSwitcher.Get(), &SettingsController::OnSFXSwitchPressed);
    WireSwitch(_thematicModeToggle.Get(), &SettingsController::OnThematicTogglePressed);
    if (!settings) return;
    ShowSettingsPart(_musicLabel.Get(), settings->HasMusicSwitch);
    ShowSwitchParent(_musicSwitcher.Get(), settings->HasMusicSwitch);
    ShowSettingsPart(_sfxLabel.Get(), settings->HasSFXSwitch);
    ShowSwitchParent(_sfxSwitcher.Get(), settings->HasSFXSwitch);
    ShowSettingsPart(_orientationLabel.Get(), settings->HasOrientationButtons);
    ShowSettingsPart(_orientationButtons.Get(), settings->HasOrientationButtons);
    if (auto* label = _thematicModeLabel.Get(); label && label->GetTransform()->ChildCount() > 0)
        if (auto* text = label->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>())
            text->SetText(settings->GetThematicToggleLabel());
    ShowSettingsPart(_thematicModeLabel.Get(), settings->HasThematicModeToggle);
    ShowSwitchParent(_thematicModeToggle.Get(), settings->HasThematicModeToggle);
}

void SettingsController::WireSwitch(PelloMi::UIKit::StateButton* button, void (SettingsController::*handler)())
{
    if (!button) return;
    engine::Ref<SettingsController> self(this);
    engine::Ref<PelloMi::UIKit::StateButton> target(button);
    button->OnClick().AddListener([self, target, handler] {
        TurnSwitch(target.Get());
        if (auto* page = self.Get()) (page->*handler)();
    });
}

void SettingsController::OnMusicSwitchPressed()
{
    const bool on = IsSwitchOn(_musicSwitcher);
    const float value = on ? 1.0f : 0.0f;
    engine::SoundManager::SetGlobalMusicVolume(value);
    KernUtils::SoundManager::Audio::BackgroundMusic::MuteBackgroundMusic(!on);
    if (!OnMusicTogglePressed.IsEmpty()) OnMusicTogglePressed.Raise(on);
    AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, value);
}

void SettingsController::OnSFXSwitchPressed()
{
    const bool on = IsSwitchOn(_sfxSwitcher);
    const float value = on ? 1.0f : 0.0f;
    engine::SoundManager::SetGlobalSoundsVolume(value);
    engine::SoundManager::SetGlobalUISoundsVolume(value);
    if (!OnSFXTogglePressed.IsEmpty()) OnSFXTogglePressed.Raise(on);
    AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::SfxVolume, value);
}

void SettingsController::OnThematicTogglePressed()
{
    PelloMi::ThematicMode::SaveChoice(IsSwitchOn(_thematicModeToggle));
    if (OnThematicToggleSwitchedAction) OnThematicToggleSwitchedAction();
}

void SettingsController::OpenSettings() { PelloMi::MyNativeBindings::OpenNotificationIntent(); }

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
