/*
 * Decides whether the installed build must, may or need not be updated, and sees the resulting
 * prompt through. ValidateAppVersionAsync gathers the app's identity and build, asks the request
 * service for the published builds, turns both into a status with StatusOf, and hands that to the
 * popup service or, when nothing is due, to the analytics.
 */
#include "apptoolkit/update_app/UpdateAppService.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <charconv>
#include <stdexcept>

namespace PelloMi::UpdateApp::Service {

using Data::UpdateType;

namespace {
// Takes the whole text as one decimal int. "120" gives 120, while "", "12a", " 12", "+12" and a
// number too large for int all throw.
int ParseBuild(const std::string& text, const char* what)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string("[UpdateAppService] ") + what + " is no build number: \"" + text + "\"");
    return value;
}
} // namespace

UpdateAppService::UpdateAppService(std::shared_ptr<const Data::UpdateAppData> updateAppData,
                                   std::shared_ptr<UpdateAppRequestDataService> requestDataService,
                                   std::shared_ptr<IUpdateAppPopupService> updateAppPopupService,
                                   std::shared_ptr<Analytics::UpdateAppAnalytics> updateAppAnalytics)
    : _updateAppData(std::move(updateAppData)), _requestDataService(std::move(requestDataService)),
      _updateAppAnalytics(std::move(updateAppAnalytics)), _updateAppPopupService(std::move(updateAppPopupService))
{
}

// With minimum 10 and latest 15, build 9 gives Force, 12 gives Soft and 15 gives None. Should the
// minimum exceed the latest, a build below the minimum is still forced.
UpdateType UpdateAppService::StatusOf(int currentBuild, int minimumBuild, int latestBuild)
{
    if (currentBuild < minimumBuild) return UpdateType::Force;
    if (currentBuild < latestBuild) return UpdateType::Soft;
    return UpdateType::None;
}

engine::Task<> UpdateAppService::ValidateAppVersionAsync(engine::CancellationToken token)
{
    // Held by the check itself: its owner may let go of the service while it waits.
    const auto data = _updateAppData;
    const auto requests = _requestDataService;
    const auto popup = _updateAppPopupService;
    const auto analytics = _updateAppAnalytics;
    const bool editor = engine::Application::IsEditor();
    if (editor && !data->EnableInEditor()) co_return;
    const std::string appID = engine::Application::Identifier();
    const std::string platform = Data::UpdateAppExtensions::GetPlatformName(Data::UpdateAppExtensions::CurrentStoreType());
    // Parsed ahead of the request, so an unreadable installed build fails the task before anything
    // is asked of the service. The editor takes its number from the data instead.
    const int currentBuild =
        editor ? data->BuildNumber() : ParseBuild(MyNativeBindings::GetBuildCode(), "the installed build code");
    // From this wait on the code uses just the local copies and the static StatusOf; reading a
    // member here could touch a service that is already gone.
    auto answer = co_await requests->GetAppVersionDataAsync(appID, platform, token);
    // No answer ends the check quietly, with neither a prompt nor an analytics call.
    if (!answer) co_return;
    const UpdateType status = StatusOf(currentBuild, ParseBuild(answer->MinimumRequired.Build, "the minimum build"),
                                       ParseBuild(answer->Latest.Build, "the latest build"));
    engine::Log::Info(std::string("[UpdateAppService] Update status: ") + Data::ToString(status));
    if (status == UpdateType::None) {
        analytics->ValidateUpdate();
        co_return;
    }
    co_await popup->ShowAsync(status, token);
    co_await popup->WaitForPopupHideAsync(token);
}

} // namespace PelloMi::UpdateApp::Service
