#pragma once
// Scripted faults for the app's tests: per endpoint a queue of wrong answers that the next calls
// get in order, before the real answers resume.
#include "tools/devserver/Api.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace velmora::devserver {

enum class FaultKind {
    Http401,    // HTTP 401 with an envelope body
    Http500,    // HTTP 500 with an envelope body
    Empty,      // HTTP 200 with no bytes
    Null,       // HTTP 200 with the JSON literal null
    WrongShape, // an envelope whose data has the wrong JSON type for the endpoint
    Stall,      // no answer until the faults are cleared or the server stops
    Status,     // an envelope with the given status and error
};

struct Fault {
    std::string method;
    std::string path; // as in the route table, e.g. "profiles"
    FaultKind kind = FaultKind::Status;
    int status = 0;
    std::string error;
    int count = 1;
};

// Reads {"method", "path", "kind", "status", "error", "count"}; false with a reason when it does not fit.
// `served` accepts a path that is no API endpoint (a served file).
bool ParseFault(const std::string& body, Fault& fault, std::string& reason,
                const std::function<bool(const std::string& method, const std::string& path)>& served = {});

struct FaultReply {
    int httpStatus = 200;
    std::string body;
};
// The bytes a fault answers with (not for stalls).
FaultReply ReplyOf(const Fault& fault, DataKind kind);

class FaultQueue {
public:
    // False with a reason when the queues are full (see MaxEntries, MaxBytes).
    bool Add(const Fault& fault, std::string& reason);
    // The fault for this call, counted off its entry; none when real answers are due. `generation`
    // receives the point from which a stall waits for its release.
    std::optional<Fault> Take(const std::string& method, const std::string& path, uint64_t& generation);
    // Forgets every queued fault and lets stalled calls go on.
    void Clear();
    // Blocks the calling thread until Clear() or Shutdown() after `generation`; false when it
    // was the shutdown.
    bool Stall(uint64_t generation);
    // From now on nothing stalls; stalled calls go on.
    void Shutdown();

    // What the queues keep at most, in entries and in bytes (each entry's error text with its
    // method and path); past it a fault is refused until they are cleared.
    static constexpr size_t MaxEntries = 1000;
    static constexpr size_t MaxBytes = size_t(4) << 20;
    static size_t SizeOf(const Fault& fault);

private:
    std::mutex _mutex;
    size_t _entries = 0, _bytes = 0;
    std::condition_variable _released;
    std::map<std::pair<std::string, std::string>, std::deque<Fault>> _queues;
    uint64_t _releases = 0;
    bool _shutDown = false;
};

} // namespace velmora::devserver
