/*
 * Declares the screen that ends a password reset, with two password fields that have to agree
 * before anything is sent. Submit does the work as a coroutine, and OnSubmit is its click handler.
 */
#pragma once
#include "shell/parents/account/ResetPasswordScreen.h"

namespace Velmora::Login {
class UIInputViewModel;
}

namespace Velmora::Parents {

// The last reset step: the new password twice.
class TabAccountResetPasswordPassword : public ResetPasswordScreen {
public:
    static constexpr const char* s_screenBlockRequest = "TabAccountResetPasswordPassword";
    // Shown at both fields, as either one may hold the typing error.
    static constexpr const char* s_mismatch = "Passwords do not match.";

    engine::Ref<Login::UIInputViewModel> _passwordField;
    engine::Ref<Login::UIInputViewModel> _repeatPasswordField;

    void OnSubmit();
    engine::Task<> Submit();
    void OnBack();
    // Marks the first field alone, since the repeated text is not what the service judges.
    void OnPasswordValidationError(const std::string& error);

    const char* TypeName() const override { return "TabAccountResetPasswordPassword"; }
    template <class V>
    void Fields(V& v)
    {
        ResetFields(v);
        v("_passwordField", _passwordField)("_repeatPasswordField", _repeatPasswordField);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora::Parents
