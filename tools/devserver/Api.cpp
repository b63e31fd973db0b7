#include "tools/devserver/Api.h"

#include "tools/devserver/Handlers.h"
#include "tools/devserver/Secrets.h"

#include "engine/core/JsonDepth.h"

#include <algorithm>

namespace velmora::devserver {

std::string DefaultErrorText(int status)
{
    switch (status) {
    case Ok: return "";
    case CommonBadRequest: return "Bad request";
    case ApplicationUpgradeNeeded: return "Please update the app to continue";
    case Unauthorized: return "Unauthorized";
    case InvalidCredential: return "E-mail and password do not match";
    case EmailNotFound: return "No account has this e-mail";
    case ProfileNotFound: return "Profile not found";
    case ConfirmationCodeNotFound: return "The confirmation code is wrong";
    case EmailAlreadyInUse: return "This e-mail is already in use";
    case DeviceLimitExceeded: return "Too many devices are signed in to this account";
    case ProfilesLimitExceeded: return "The account already has 3 child profiles";
    case ConfirmationCodeExpired: return "The confirmation code has expired";
    case CantDeleteLastProfile: return "The last child profile cannot be deleted";
    case ServerError: return "Internal server error";
    case ServiceDownForMaintenance: return "The service is down for maintenance";
    default: return "Error " + std::to_string(status);
    }
}

Json ParseBounded(std::string_view text, size_t members)
{
    if (!engine::JsonDepthWithin(text, MaxJsonDepth)) return Json(Json::value_t::discarded);
    // The members so far of each open object (true) or array; once one has too many nothing
    // more is built (no key is looked up again), and the whole reads as discarded.
    std::vector<std::pair<bool, size_t>> open;
    bool past = false;
    auto member = [&](bool ofObject) {
        if (!open.empty() && open.back().first == ofObject && ++open.back().second > members) past = true;
    };
    using Event = Json::parse_event_t;
    Json json = Json::parse(text, [&](int, Event event, Json&) {
        if (past) return false;
        switch (event) {
        case Event::object_start: open.emplace_back(true, 0); break;
        case Event::array_start: open.emplace_back(false, 0); break;
        case Event::key: member(true); break;
        case Event::value: member(false); break; // an object's values were counted by their keys
        case Event::object_end:
        case Event::array_end:
            if (!open.empty()) open.pop_back();
            member(false);
            break;
        }
        return !past;
    }, false);
    if (past) return Json(Json::value_t::discarded);
    return json;
}

namespace {
std::string CodeKey(const std::string& purpose, const std::string& accountUuid) { return purpose + "/" + accountUuid; }
} // namespace

Attempts::CodeCounts Attempts::Codes(const std::string& purpose, const std::string& accountUuid, int64_t nowMs) const
{
    auto it = _codes.find(CodeKey(purpose, accountUuid));
    if (it == _codes.end() || !it->second.counts.OpenAt(nowMs)) return {};
    return it->second.counts;
}

Attempts::CodeWindow& Attempts::Window(const std::string& purpose, const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs)
{
    CodeWindow& window = _codes[CodeKey(purpose, accountUuid)];
    if (!window.counts.OpenAt(nowMs)) window.counts = CodeCounts{0, 0, nowMs + int64_t(settings.codeWindowSeconds) * 1000};
    return window;
}

Attempts::CodeCounts Attempts::WrongCode(const std::string& purpose, const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs)
{
    CodeCounts& counts = Window(purpose, accountUuid, settings, nowMs).counts;
    ++counts.wrong;
    return counts;
}

void Attempts::CodeMailed(const std::string& purpose, const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs)
{
    CodeWindow& window = Window(purpose, accountUuid, settings, nowMs);
    ++window.counts.mailed;
    window.spentHash.clear();
}

void Attempts::SpendByTries(const std::string& purpose, const std::string& accountUuid, const std::string& codeHash)
{
    _codes[CodeKey(purpose, accountUuid)].spentHash = codeHash;
}

bool Attempts::SpentByTries(const std::string& purpose, const std::string& accountUuid, const std::string& codeHash) const
{
    auto it = _codes.find(CodeKey(purpose, accountUuid));
    return it != _codes.end() && !it->second.spentHash.empty() && it->second.spentHash == codeHash;
}

void Attempts::ForgetCodes(const std::string& purpose, const std::string& accountUuid) { _codes.erase(CodeKey(purpose, accountUuid)); }

bool PasswordWork::Verify(const std::string& password, const std::string& stored)
{
    auto key = std::make_pair(password, stored);
    if (auto it = _verified.find(key); it != _verified.end()) return it->second;
    _toVerify.push_back(std::move(key));
    throw Pending{};
}

std::string PasswordWork::Hash(const std::string& password)
{
    if (auto it = _hashed.find(password); it != _hashed.end()) return it->second;
    _toHash.push_back(password);
    throw Pending{};
}

void PasswordWork::Compute()
{
    for (auto& key : _toVerify) {
        const bool matches = VerifyPassword(key.first, key.second);
        _verified[std::move(key)] = matches;
    }
    for (std::string& password : _toHash) {
        std::string hash = HashPassword(password, _iterations);
        _hashed[std::move(password)] = std::move(hash);
    }
    _toVerify.clear();
    _toHash.clear();
}

int64_t Attempts::SignInLockedUntil(const std::string& accountUuid) const
{
    auto it = _signIns.find(accountUuid);
    return it == _signIns.end() ? 0 : it->second.lockedUntil;
}

void Attempts::SignInFailed(const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs)
{
    constexpr int64_t kLongestLockMs = 15 * 60 * 1000;
    Failures& failures = _signIns[accountUuid];
    const int over = ++failures.count - settings.signInFailures;
    if (over < 0) return;
    const int64_t wait = std::min(kLongestLockMs, (int64_t(settings.signInLockSeconds) * 1000) << std::min(over, 20));
    failures.lockedUntil = nowMs + wait;
}

void Attempts::SignInSucceeded(const std::string& accountUuid) { _signIns.erase(accountUuid); }

std::string ApiAnswer::Envelope() const
{
    Json json = {{"status", status}};
    if (status != Ok) json["error"] = error.empty() ? DefaultErrorText(status) : error;
    json["data"] = data;
    return json.dump();
}

ApiAnswer Refuse(int status, std::string error)
{
    ApiAnswer answer;
    answer.status = status;
    answer.error = error.empty() ? DefaultErrorText(status) : std::move(error);
    return answer;
}

ApiAnswer Success(Json data)
{
    ApiAnswer answer;
    answer.data = std::move(data);
    return answer;
}

std::optional<Caller> Authorize(ApiContext& context, const ApiRequest& request)
{
    const std::string prefix = "Bearer ";
    if (!request.bearer || request.bearer->rfind(prefix, 0) != 0) return std::nullopt;
    std::string token = request.bearer->substr(prefix.size());
    if (token.empty()) return std::nullopt;
    std::optional<SessionRow> session = context.store.SessionByTokenHash(Sha256Hex(token));
    if (!session) return std::nullopt;
    std::optional<AccountRow> account = context.store.AccountByUuid(session->accountUuid);
    if (!account) return std::nullopt;
    context.store.TouchDevice(session->accountUuid, session->deviceUuid, context.nowMs);
    return Caller{*account, session->deviceUuid};
}

const std::vector<Route>& Routes()
{
    static const std::vector<Route> routes = {
        {"POST", "users/login", false, false, DataKind::Record, Login},
        {"POST", "users/create", false, false, DataKind::Record, Create},
        {"POST", "users/get_confirmation_code", false, false, DataKind::Text, GetConfirmationCode},
        {"POST", "users/check_confirmation_code", false, false, DataKind::Text, CheckConfirmationCode},
        {"POST", "users/set_password_with_confirmation_code", false, false, DataKind::Text, SetPasswordWithConfirmationCode},
        {"POST", "users/set_password", false, true, DataKind::Text, SetPassword},
        {"GET", "users/logout", false, true, DataKind::Text, Logout},
        {"POST", "users/delete", false, true, DataKind::Record, DeleteAccount},
        {"POST", "users/change_email/request", false, true, DataKind::Record, ChangeEmailRequest},
        {"POST", "users/change_email/retry_request", false, true, DataKind::Text, ChangeEmailRetry},
        {"POST", "users/change_email/confirm", false, true, DataKind::Text, ChangeEmailConfirm},
        {"PUT", "users/settings", false, true, DataKind::Text, UpdateSettings},
        {"POST", "profiles", false, true, DataKind::Record, CreateProfile},
        {"GET", "profiles", false, true, DataKind::Array, GetProfiles},
        {"GET", "profiles/stats", false, true, DataKind::Record, GetStats},
        {"PUT", "profiles", true, true, DataKind::Record, UpdateProfile},
        {"DELETE", "profiles", true, true, DataKind::Array, DeleteProfile},
        {"GET", "devices", false, true, DataKind::Array, GetDevices},
        {"DELETE", "devices", true, true, DataKind::Text, DeleteDevice},
        {"POST", "games/complete", false, true, DataKind::Text, CompleteGame},
    };
    return routes;
}

namespace {
std::vector<std::string> Split(const std::string& path)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        out.push_back(path.substr(start, slash - start));
    out.push_back(path.substr(start));
    return out;
}
} // namespace

const Route* FindRoute(const std::string& method, const std::vector<std::string>& segments, std::string& id)
{
    // Segments are compared one by one, so a decoded "/" inside a segment never joins two.
    for (const Route& route : Routes()) {
        if (method != route.method) continue;
        std::vector<std::string> fixed = Split(route.path);
        size_t expected = fixed.size() + (route.takesId ? 1 : 0);
        if (segments.size() != expected || !std::equal(fixed.begin(), fixed.end(), segments.begin())) continue;
        if (route.takesId) {
            if (segments.back().empty()) continue;
            id = segments.back();
        }
        return &route;
    }
    return nullptr;
}

const Route* FindRouteByName(const std::string& method, const std::string& path)
{
    for (const Route& route : Routes())
        if (method == route.method && path == route.path) return &route;
    return nullptr;
}

ApiAnswer Handle(const Route& route, ApiContext& context, const ApiRequest& request)
{
    try {
        if (route.takesToken) {
            context.caller = Authorize(context, request);
            if (!context.caller) return Refuse(Unauthorized);
        }
        return route.handle(context, request);
    } catch (const BadRequest& e) {
        return Refuse(CommonBadRequest, e.what());
    }
}

} // namespace velmora::devserver
