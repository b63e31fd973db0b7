/*
 * Posts a small JSON request to the settings' URL and turns the answer into an optional version
 * model. PostRequestAsync does the transfer and reports failure by throwing.
 * GetAppVersionDataAsync catches that and parsing errors alike, logs them and returns an empty
 * optional, but lets a cancellation through.
 */
#include "apptoolkit/update_app/UpdateAppRequestDataService.h"

#include "apptoolkit/platform/JsonPost.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace PelloMi::UpdateApp::Service {

engine::Task<std::optional<Data::UpdateAppRequestModel>>
UpdateAppRequestDataService::GetAppVersionDataAsync(std::string appID, std::string platform, engine::CancellationToken token)
{
    // The ordered type keeps the members in the order written here. The replace handler swaps
    // invalid UTF-8 for a replacement character, where the default would throw, and this line
    // stands outside the try block.
    const std::string body = nlohmann::ordered_json{{"platform", platform}, {"app_id", appID}, {"environment", "production"}}
                                 .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::optional<Data::UpdateAppRequestModel> model;
    try {
        const std::string url = _updateAppData->URL();
        const std::string answer = co_await PostRequestAsync(url, body, token);
        model = Data::UpdateAppRequestModel::FromJson(answer);
    } catch (const engine::OperationCanceledException&) {
        // Passed on so that a cancelled check is not taken for a failed request.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[UpdateAppRequestDataService] Error: ") + e.what());
    }
    co_return model;
}

engine::Task<std::string> UpdateAppRequestDataService::PostRequestAsync(std::string url, std::string postData,
                                                                        engine::CancellationToken token)
{
    // Logged before the text is moved into the post below.
    engine::Log::Info("[UpdateAppRequestDataService] PostRequest:\n" + postData);
    const float timeout = float(_updateAppData->RequestTimeoutSeconds());
    JsonPostAnswer answer = co_await PostJson(std::move(url), std::move(postData), token, timeout);
    // This error text ends up behind "Error: " in the caller's log line.
    if (!answer.Succeeded()) throw std::runtime_error(answer.error);
    engine::Log::Info("[UpdateAppRequestDataService] Response:\n" + answer.text);
    co_return answer.text;
}

} // namespace PelloMi::UpdateApp::Service
