/*
 * Decides whether somebody is signed in and forgets the identity on log-out; a token or uuid of
 * spaces alone counts as missing.
 */
#include "shell/userdata/UserAccountService.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Authorization {

namespace {
bool HasText(const std::optional<std::string>& value)
{
    return value && std::any_of(value->begin(), value->end(), [](unsigned char c) { return !std::isspace(c); });
}
} // namespace

bool UserAccountService::IsLoggedIn() const { return HasText(_authToken) && HasText(_uuid); }

void UserAccountService::LogOut()
{
    // Engaged but empty texts, which HasText rejects.
    _uuid = std::string();
    _email = std::string();
    _authToken = std::string();
}

} // namespace Velmora::Authorization
