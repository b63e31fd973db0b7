/*
 * Gives the account tab's screens fixed, consecutive values, from 0 for LoginRegister to 8 for
 * ResetPasswordPassword.
 */
#pragma once

namespace Velmora::Parents {

// The account tab's sub-screens.
enum class TabAccountState {
    LoginRegister = 0,
    Main = 1,
    ChangeEmail = 2,
    ConfirmEmail = 3,
    Password = 4,
    DeleteAccount = 5,
    ResetPasswordEmail = 6,
    ResetPasswordCode = 7,
    ResetPasswordPassword = 8,
};

} // namespace Velmora::Parents
