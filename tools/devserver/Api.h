#pragma once
// The account service's endpoints: one table of routes, each answering an envelope from the store.
#include "tools/devserver/Json.h"
#include "tools/devserver/Store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::devserver {

// How deeply an outside document may nest its arrays and objects: the app's own documents stay
// within a handful of levels, and walking, writing and freeing a document all recurse per level.
constexpr int MaxJsonDepth = 64;
// How many members one object or array of an outside document may have: an object finds each
// key by walking its members (its order is kept), so one read, merged or written is as long as
// its members times its bytes. The app's documents have a few dozen at most.
constexpr size_t MaxJsonMembers = 512;

// Every document from outside is read through this: a text that is no JSON, that nests deeper
// than MaxJsonDepth (checked on the text, before anything is built), or that has an object or
// array of more than `members` members (checked as it is read) reads as a discarded value.
Json ParseBounded(std::string_view text, size_t members = MaxJsonMembers);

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
    ConfirmationCodeExpired = 4122, // also a code spent by too many wrong tries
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
    Json body;                         // as ParseBounded read it, once for the call
};

struct ApiSettings {
    int deviceLimit = 3;
    // Registrations past this many accounts are refused, so that the accounts and what is kept
    // beside each (its attempts, devices, codes and profiles) stay bounded in all.
    int accountLimit = 10000;
    int codeTtlSeconds = 600;
    std::string fixedCode; // empty: random codes
    int passwordIterations = 100000;
    // Within a window of codeWindowSeconds from the first of them, an account takes codeTries
    // wrong codes, across every code mailed meanwhile, and is mailed codeRequests codes; past
    // either it waits for the window's end. The try that uses the last of them spends the code.
    int codeTries = 5;
    int codeRequests = 5;
    int codeWindowSeconds = 900;
    // Failed password sign-ins of one account before its sign-ins are refused for a while: the
    // wait starts at signInLockSeconds and doubles with each failure after it, up to a quarter hour.
    int signInFailures = 5;
    int signInLockSeconds = 30;
};

// Wrong codes and failed sign-ins, kept beside the store: a refused call rolls the store back,
// and these must outlive the refusal. The caller holds the store's lock.
class Attempts {
public:
    // Codes of one purpose for one account, counted in the window that holds `nowMs` (a window
    // that passed counts nothing).
    struct CodeCounts {
        int wrong = 0;
        int mailed = 0;
        int64_t windowEndsAt = 0; // 0: no window is open

        bool OpenAt(int64_t nowMs) const { return windowEndsAt > nowMs; }
    };
    CodeCounts Codes(const std::string& purpose, const std::string& accountUuid, int64_t nowMs) const;
    // Count one wrong code, opening a window when none is; the counts with it.
    CodeCounts WrongCode(const std::string& purpose, const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs);
    // Count one code mailed, likewise; the new code replaces one spent by its tries.
    void CodeMailed(const std::string& purpose, const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs);
    // A code spent by its wrong tries (its hash) stays spent even once the window passed.
    void SpendByTries(const std::string& purpose, const std::string& accountUuid, const std::string& codeHash);
    bool SpentByTries(const std::string& purpose, const std::string& accountUuid, const std::string& codeHash) const;
    // The code was used: its owner proved it, and the counts start again.
    void ForgetCodes(const std::string& purpose, const std::string& accountUuid);

    // Until when the account's password sign-ins are refused (Unix milliseconds; 0: they are not).
    int64_t SignInLockedUntil(const std::string& accountUuid) const;
    void SignInFailed(const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs);
    void SignInSucceeded(const std::string& accountUuid);

private:
    struct Failures {
        int count = 0;
        int64_t lockedUntil = 0;
    };
    struct CodeWindow {
        CodeCounts counts;
        std::string spentHash;
    };
    CodeWindow& Window(const std::string& purpose, const std::string& accountUuid, const ApiSettings& settings, int64_t nowMs);
    std::map<std::string, CodeWindow> _codes;
    std::map<std::string, Failures> _signIns;
};

// The signed-in account and device of a bearer token.
struct Caller {
    AccountRow account;
    std::string deviceUuid;
};

// Password hashes are slow on purpose, so a handler never computes one under the store's lock.
// A run that needs a hash or a check asks for it (Hash or Verify throws Pending); the caller rolls
// the run back, leaves the lock, computes what was asked (Compute), and runs the handler again
// from the start under the lock, on the rows as they are then: the answers it computed are
// taken, and a row that changed meanwhile asks for its own. No hash is computed under the lock:
// the caller runs a handler a bounded number of times, and answers "try again" past them.
// A rerun rolls back the store only: what is kept in memory beside it (the Attempts, the mail
// sent) is not, so a handler calls Verify and Hash before it touches any of it.
class PasswordWork {
public:
    struct Pending {}; // no std::exception: no handler's catch takes it on its way out

    explicit PasswordWork(int iterations) : _iterations(iterations) {}
    bool Verify(const std::string& password, const std::string& stored);
    // A salted hash of a new password: one per password for the call, whichever run asks.
    std::string Hash(const std::string& password);
    void Compute();

private:
    int _iterations;
    std::map<std::pair<std::string, std::string>, bool> _verified;
    std::map<std::string, std::string> _hashed;
    std::vector<std::pair<std::string, std::string>> _toVerify;
    std::vector<std::string> _toHash;
};

// What a handler works with; the caller holds the store's lock and transaction.
struct ApiContext {
    Store& store;
    const ApiSettings& settings;
    Attempts& attempts;
    PasswordWork& passwords;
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
