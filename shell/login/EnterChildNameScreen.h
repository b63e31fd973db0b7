/*
 * Offers a name-entry screen whose owner listens to three events and reads the text through
 * Name(); the buttons, field and keyboard controller may be unset, and the storage service arrives
 * through Inject.
 */
#pragma once
#include "shell/screens/SlideScreen.h"

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace Velmora {
class ILocalStorageService;
}

namespace Velmora::Login {

class KeyboardController;
class UIInputViewModel;

// The child's name; a stored "CreateProfileName" fills it in.
class EnterChildNameScreen : public ScreenMgr::SlideScreen, public engine::di::IInjectable {
public:
    static constexpr const char* NameKey = "CreateProfileName";
    // Seconds Submit waits before raising SubmitClicked; further taps in that time are dropped.
    static constexpr float SubmitGuardSeconds = 0.1f;

    engine::Ref<engine::Button> buttonSubmit;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSkip;
    engine::Ref<UIInputViewModel> _nameInputField;
    engine::Ref<KeyboardController> _keyboardController;
    // Raised after the guard delay, not at the tap; SkipClicked and BackClicked are raised at
    // once.
    engine::Event<> SubmitClicked;
    engine::Event<> SkipClicked;
    engine::Event<> BackClicked;

    void Construct(std::shared_ptr<ILocalStorageService> localStorageService);
    void Inject(engine::di::Container& container) override;
    // Empty when there is no input field.
    std::string Name() const;
    void SetName(const std::string& name);

    const char* TypeName() const override { return "EnterChildNameScreen"; }
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("buttonSubmit", buttonSubmit)("_buttonBack", _buttonBack)("_buttonSkip", _buttonSkip)(
            "_nameInputField", _nameInputField)("_keyboardController", _keyboardController);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Started by each OnEnable, so a stored name replaces what was typed before.
    engine::Task<> LoadSavedName();
    engine::Task<> Submit();
    void UpdateSubmitButton();

    std::shared_ptr<ILocalStorageService> _localStorageService;
    engine::Ref<engine::RectTransform> _myRectTransform;
    // True while the stored name is read or a submit waits.
    bool _isBlockedButton = false;
};

} // namespace Velmora::Login
