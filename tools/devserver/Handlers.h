#pragma once
// The endpoint handlers behind the route table, and what they share.
#include "tools/devserver/Api.h"
#include "tools/devserver/Records.h"

namespace velmora::devserver {

ApiAnswer Refuse(int status, std::string error = {});
ApiAnswer Success(Json data);

// None when the header is missing, not "Bearer <token>", or the token was revoked.
std::optional<Caller> Authorize(ApiContext& context, const ApiRequest& request);

// Sign-in, registration and password reset (no bearer token).
ApiAnswer Login(ApiContext&, const ApiRequest&);
ApiAnswer Create(ApiContext&, const ApiRequest&);
ApiAnswer GetConfirmationCode(ApiContext&, const ApiRequest&);
ApiAnswer CheckConfirmationCode(ApiContext&, const ApiRequest&);
ApiAnswer SetPasswordWithConfirmationCode(ApiContext&, const ApiRequest&);

// The signed-in account.
ApiAnswer SetPassword(ApiContext&, const ApiRequest&);
ApiAnswer Logout(ApiContext&, const ApiRequest&);
ApiAnswer DeleteAccount(ApiContext&, const ApiRequest&);
ApiAnswer ChangeEmailRequest(ApiContext&, const ApiRequest&);
ApiAnswer ChangeEmailRetry(ApiContext&, const ApiRequest&);
ApiAnswer ChangeEmailConfirm(ApiContext&, const ApiRequest&);
ApiAnswer UpdateSettings(ApiContext&, const ApiRequest&);

// Child profiles, devices and completions.
ApiAnswer CreateProfile(ApiContext&, const ApiRequest&);
ApiAnswer GetProfiles(ApiContext&, const ApiRequest&);
ApiAnswer GetStats(ApiContext&, const ApiRequest&);
ApiAnswer UpdateProfile(ApiContext&, const ApiRequest&);
ApiAnswer DeleteProfile(ApiContext&, const ApiRequest&);
ApiAnswer GetDevices(ApiContext&, const ApiRequest&);
ApiAnswer DeleteDevice(ApiContext&, const ApiRequest&);
ApiAnswer CompleteGame(ApiContext&, const ApiRequest&);

} // namespace velmora::devserver
