#pragma once
#include "shell/parents/account/ResetPasswordScreen.h"

namespace engine {
class Text;
}

namespace Velmora::Login {
class UIInputViewModel;
}

namespace Velmora::Parents {

// The second reset step: the code from the e-mail, with the countdown after which another
// code may be asked for.
class TabAccountResetPasswordCode : public ResetPasswordScreen {
public:
    static constexpr const char* s_screenBlockRequest = "TabAccountResetPasswordCode";

    engine::Ref<engine::Button> _retryButton;
    engine::Ref<Login::UIInputViewModel> _codeField;
    engine::Ref<engine::Text> _timerText;

    void OnSubmit();
    engine::Task<> Submit();
    void OnBack();
    void OnRetryCode();
    engine::Task<> RetryCode();
    void OnInputUpdated(const std::string& code);
    void OnCodeTimerUpdated(float timer);
    // "mm:ss" of the whole minutes and seconds left.
    static std::string FormatTimer(float seconds);

    const char* TypeName() const override { return "TabAccountResetPasswordCode"; }
    template <class V>
    void Fields(V& v)
    {
        ResetFields(v);
        v("_retryButton", _retryButton)("_codeField", _codeField)("_timerText", _timerText);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora::Parents
