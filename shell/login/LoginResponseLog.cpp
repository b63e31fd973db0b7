/*
 * Makes a second response that leaves out the token, then masks its JSON text and writes that to
 * the log.
 */
#include "shell/login/LoginResponseLog.h"

#include "shell/accounts/JsonCodec.h"
#include "shell/rest/RestLogMasking.h"

#include "engine/core/Log.h"

#include <exception>

namespace Velmora::Authorization {

// The fields are copied one by one, so a field added to the response later stays out of the log
// until it is named here.
GenericResponse<LoginRegisterResponse> LoginResponseLog::Copy(const GenericResponse<LoginRegisterResponse>& response)
{
    GenericResponse<LoginRegisterResponse> copy;
    copy.status = response.status;
    copy.error = response.error;
    LoginRegisterResponse data;
    // An answer without data still gets a data object in the copy, with default fields and the
    // token's replacement text.
    if (response.data) {
        data.uuid = response.data->uuid;
        data.email = response.data->email;
        data.profiles = response.data->profiles;
        data.settings = response.data->settings;
    }
    data.token = Rest::RestLogMasking::Stripped;
    copy.data = std::move(data);
    return copy;
}

void LoginResponseLog::Write(const GenericResponse<LoginRegisterResponse>& response)
{
    try {
        engine::Log::Info("Response-copy:" + Rest::RestLogMasking::MaskJson(Json::Write(Copy(response))));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The answer could not be logged: ") + e.what());
    }
}

} // namespace Velmora::Authorization
