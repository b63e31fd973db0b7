#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/WebRequest.h"

#include <string>

namespace PelloMi {

// What came back from a JSON post to one of the maker's services.
struct JsonPostAnswer {
    engine::WebRequestResult result = engine::WebRequestResult::ConnectionError;
    long responseCode = 0; // 0: no answer
    std::string text;      // the answer's body
    std::string error;     // empty unless the request failed
    bool Succeeded() const { return result == engine::WebRequestResult::Success; }
};

// POSTs `json` as a UTF-8 body with "Content-Type: application/json" and waits on the frame
// loop. `timeoutSeconds` 0 keeps the engine's default. The request is released on every path;
// a canceled token ends the task canceled.
engine::Task<JsonPostAnswer> PostJson(std::string url, std::string json, engine::CancellationToken token = {},
                                      float timeoutSeconds = 0);

} // namespace PelloMi
