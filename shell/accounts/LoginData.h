#pragma once
#include <string>

namespace Velmora {

// What a sign-in is given: the stored token, or the typed e-mail and password.
struct LoginData {
    std::string AuthToken;
    std::string Email;
    std::string Password;
};

} // namespace Velmora
