/*
 * Declares the screen with the address field that starts a password reset, on top of what
 * ResetPasswordScreen shares between the steps.
 */
#pragma once
#include "shell/parents/account/ResetPasswordScreen.h"

namespace Velmora::Login {
class UIInputViewModel;
}

namespace Velmora::Parents {

// The first reset step: the account's address, to which the code is sent.
class TabAccountResetPasswordEmail : public ResetPasswordScreen {
public:
    static constexpr const char* s_screenBlockRequest = "TabAccountResetPasswordEmail";

    engine::Ref<Login::UIInputViewModel> _emailField;

    void OnSubmit();
    // Cancels a reset in progress before it asks for a code, so calling it twice gives up the
    // first request.
    engine::Task<> Submit();
    void OnEmailValidationError(const std::string& error);

    const char* TypeName() const override { return "TabAccountResetPasswordEmail"; }
    template <class V>
    void Fields(V& v)
    {
        // ResetFields lists the shared step's fields; just the address field is added here.
        ResetFields(v);
        v("_emailField", _emailField);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora::Parents
