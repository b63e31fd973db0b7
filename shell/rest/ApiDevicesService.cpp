// The devices endpoint: the plain procedure, with the bearer token.
#include "shell/rest/ApiDevicesService.h"

#include "shell/rest/RestApiService.h"
#include "shell/rest/RestCall.h"

namespace Velmora::Rest {

namespace {
// Goes to TokenCall with the method name in both methods and stands in brackets in front of
// Delete's own log line, so the two names cannot drift apart.
constexpr const char* DevicesServiceName = "ApiDevicesService";
} // namespace

ApiDevicesService::ApiDevicesService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                                     std::shared_ptr<IUserAccountService> userAccountService)
    : _appSettings(std::move(appSettings)), _restApiService(std::move(restApiService)),
      _userAccountService(std::move(userAccountService))
{
}

// No coroutine itself: the URL is built and the token read at the call, and the caller gets Send's
// own task.
engine::Task<ApiResult<std::vector<Device>>> ApiDevicesService::GetDevices()
{
    return Send<std::vector<Device>>(TokenCall(DevicesServiceName, "GetDevices", JoinUrl(_appSettings->ApiUrl(), "devices"),
                                               Verb::Get, _userAccountService->AuthToken()));
}

engine::Task<ApiResult<std::string>> ApiDevicesService::Delete(std::string deviceId)
{
    // The id is escaped on its own before it is joined, so the separators of the finished URL are
    // not touched.
    std::string url = JoinUrl(JoinUrl(_appSettings->ApiUrl(), "devices"), EscapeSegment(deviceId));
    // Logged before the call below, which moves url away.
    engine::Log::Info(std::string("[") + DevicesServiceName + "] Delete: " + RestLogMasking::MaskText(url));
    return Send<std::string>(TokenCall(DevicesServiceName, "Delete", std::move(url), Verb::Delete,
                                       _userAccountService->AuthToken()));
}

} // namespace Velmora::Rest
