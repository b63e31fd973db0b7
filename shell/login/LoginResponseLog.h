#pragma once
#include "shell/accounts/GenericResponse.h"
#include "shell/accounts/LoginRegisterResponse.h"

#include <string>

namespace Velmora::Authorization {

// The copy of a sign-in or registration answer that may be logged: the token replaced by
// "-Stripped-", and the e-mail and the children's names and birthdates masked the way every
// REST log line masks them.
struct LoginResponseLog {
    static GenericResponse<LoginRegisterResponse> Copy(const GenericResponse<LoginRegisterResponse>& response);
    // "Response-copy:" and the copy's JSON text; an error while copying is logged and swallowed.
    static void Write(const GenericResponse<LoginRegisterResponse>& response);
};

} // namespace Velmora::Authorization
