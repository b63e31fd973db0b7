#pragma once
#include "shell/accounts/Device.h"
#include "shell/accounts/GenericResponse.h"
#include "shell/accounts/LoginRegisterResponse.h"
#include "shell/accounts/OrderedMap.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// What an endpoint operation yields: whether it succeeded, and the envelope when one was read.
template <class T>
struct ApiResult {
    bool success = false;
    std::optional<GenericResponse<T>> response;
};

// What a sign-in yields: the envelope as read first (its status decides), the same answer as
// account data (status 0 only) and as the account's devices (device limit only).
struct LoginResult {
    std::optional<GenericResponse<JsonObject>> response;
    std::optional<GenericResponse<LoginRegisterResponse>> loginData;
    std::optional<GenericResponse<std::vector<Device>>> devices;
};

// Profile uuid -> statistics section -> game id -> count; the games in the server's order.
using ProfileStats = std::map<std::string, std::map<std::string, OrderedMap<int>>>;

} // namespace Velmora
