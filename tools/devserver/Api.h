#pragma once
// The account service's endpoints: one table of routes, each answering an envelope from the store.
#include "tools/devserver/Store.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::devserver {

using Json = nlohmann::ordered_json;

// Status codes of the envelope.
enum Status : int {
    Ok = 0,
    CommonBadRequest = 4000,
    ApplicationUpgradeNeeded = 4006,
    Unauthorized = 4010,
    InvalidCredential = 4011,
    EmailNotFound = 4041,
    ProfileNotFound = 4042,
    ConfirmationCodeNotFound = 4043,
    EmailAlreadyInUse = 4091,
    DeviceLimitExceeded = 4121,
    ProfilesLimitExceeded = 4125,
    ConfirmationCodeExpired = 4122,
    CantDeleteLastProfile = 4124,
    ServerError = 5000,
    ServiceDownForMaintenance = 5030,
};

// The error text the server gives with a status when nothing more precise is at hand.
std::string DefaultErrorText(int status);

struct ApiAnswer {
    int status = Ok;
    std::string error;
    Json data; // null unless set

    std::string Envelope() const;
};

// What the answer's `data` is read as by the app: it decides what a wrong shape looks like.
enum class DataKind { Text, Record, Array };

struct ApiRequest {
    std::string method;
    std::string id;                    // the decoded last segment of an item route
    std::optional<std::string> bearer; // the Authorization header, when sent
    std::string body;
};

struct ApiSettings {
    int deviceLimit = 3;
    int codeTtlSeconds = 600;
    std::string fixedCode; // empty: random codes
    int passwordIterations = 100000;
};

// The signed-in account and device of a bearer token.
struct Caller {
    AccountRow account;
    std::string deviceUuid;
};

// What a handler works with; the caller holds the store's lock and transaction.
struct ApiContext {
    Store& store;
    const ApiSettings& settings;
    int64_t nowMs;
    std::function<void(const std::string& email, const std::string& code)> mail;
    std::optional<Caller> caller; // set before a token route's handler runs
};

struct Route {
    const char* method;
    const char* path; // as the app names it, e.g. "profiles"
    bool takesId;     // one more segment: the item's id
    bool takesToken;  // answers 4010 unless a live bearer token comes with it
    DataKind kind;
    ApiAnswer (*handle)(ApiContext&, const ApiRequest&);
};

const std::vector<Route>& Routes();
// The route for a method and the decoded path segments after the version; none for unknown paths.
const Route* FindRoute(const std::string& method, const std::vector<std::string>& segments, std::string& id);
// The route named by a method and a path as in the table (for test hooks).
const Route* FindRouteByName(const std::string& method, const std::string& path);
// Runs a route's handler after its token check; a malformed body becomes 4000.
ApiAnswer Handle(const Route& route, ApiContext& context, const ApiRequest& request);

} // namespace velmora::devserver
