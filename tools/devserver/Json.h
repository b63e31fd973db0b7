#pragma once
// The server's JSON documents, and their text where it may hold any bytes from outside.
#include <nlohmann/json.hpp>

#include <string>

namespace velmora::devserver {

using Json = nlohmann::ordered_json;

// The document as compact text: bytes that are no UTF-8 (a logged request, a client's own
// text echoed back) show as replacement characters instead of failing the answer.
inline std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace velmora::devserver
