#pragma once
// The local account service for development and tests: the app's REST API under "/v1.2/" on
// 127.0.0.1, kept in SQLite, with test hooks in-process and under "/_dev/".
#include "tools/devserver/Faults.h"
#include "tools/devserver/HttpLimits.h"
#include "tools/devserver/MakerServices.h"
#include "tools/devserver/RequestLog.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::devserver {

struct DevServerOptions {
    int port = 0;              // 0: an ephemeral port
    std::string dbPath;        // empty: in memory, gone when the server ends
    std::string seedPath;      // accounts to add at start, when given
    bool maintenance = false;  // answer every call with 5030
    std::string contentDir;    // served read-only under "/content" when given (the app's --cdn-url)
    // The maker's documents and pictures, served read-only at their own paths when given (the
    // app's --services-url); "{{services}}" in JSON files becomes BaseUrl().
    std::string makerDir;
    ApiSettings api;
    MakerSettings maker;       // the version check's builds (--app-versions)
    // Where the server's own lines go (method, path, status); null: standard error.
    std::function<void(const std::string&)> log;
    // Every request is read whole within requestDeadline of its connection, and its answer is
    // written with no stall longer than answerDeadline, by one thread for all connections; only
    // whole requests reach the workers, so clients that send slowly hold none of them. Bodies (as
    // read and as inflated), heads and headers are bounded by `limits`.
    std::chrono::milliseconds requestDeadline{10000};
    std::chrono::milliseconds answerDeadline{5000};
    int workers = 64;
    HttpLimits limits;
    // Test hook: runs outside the store's lock before a call's password hashes are computed.
    std::function<void()> hashing;
    // Test hook: runs with the request's path on the worker that handles it, before anything
    // of it is handled.
    std::function<void(const std::string& path)> serving;
};

// A line for the server's log: each control byte written as \xHH, each backslash doubled.
std::string LogSafe(std::string_view line);

class DevServer {
public:
    // Opens the store and applies the seed; throws std::runtime_error with the reason.
    explicit DevServer(DevServerOptions options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own; throws when the port is taken.
    void Start();
    // Releases stalled calls and waits for every handler to end.
    void Stop();

    int Port() const;
    std::string BaseUrl() const; // "http://127.0.0.1:PORT"
    std::string ApiUrl() const;  // BaseUrl() + "/v1.2"

    // Moves the server's clock (code expiry, lastActiveAt) by the offset from real time.
    void SetClockOffset(std::chrono::milliseconds offset);
    void SetMaintenance(bool on);
    // False when the fault queues are full (FaultQueue::MaxEntries, MaxBytes).
    bool AddFault(const Fault& fault);
    void ClearFaults();
    // The last code mailed to the address (letter case ignored).
    std::optional<std::string> LastCode(const std::string& email) const;
    // What the HTTP front holds for its clients (requests read, waiting, handled; answers not yet
    // sent), as allocated, as it last waited, and the most so far.
    size_t HeldBytes() const;
    size_t PeakHeldBytes() const;
    // Every API call so far, secrets included (in-process only).
    std::vector<LoggedRequest> Requests() const;
    void ClearRequests();
    // The measurement event documents received (a JSON array's text).
    std::string Events() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace velmora::devserver
