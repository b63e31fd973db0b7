/*
 * Sends one JSON post as a coroutine and copies status, body and error text out of the request
 * before disposing of it. The address and body are taken by value, so the coroutine owns them
 * while it waits.
 */
#include "apptoolkit/platform/JsonPost.h"

namespace PelloMi {

engine::Task<JsonPostAnswer> PostJson(std::string url, std::string json, engine::CancellationToken token,
                                      float timeoutSeconds)
{
    auto request = engine::WebRequest::Post(std::move(url), json, "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    // A negative timeout is treated like 0.
    if (timeoutSeconds > 0) request->SetTimeoutSeconds(timeoutSeconds);
    JsonPostAnswer answer;
    try {
        answer.result = co_await request->SendAsync(token);
    } catch (...) {
        request->Dispose();
        throw;
    }
    answer.responseCode = request->ResponseCode();
    if (const auto& download = request->GetDownloadHandler()) answer.text = download->Text();
    answer.error = request->Error();
    request->Dispose();
    co_return answer;
}

} // namespace PelloMi
