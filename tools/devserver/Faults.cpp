/*
 * Turns a JSON description of a scripted fault into a Fault, queues it under its method and path,
 * and builds the HTTP reply it stands for. ParseFault checks the text, FaultQueue::Add stores the
 * result, and Take hands it out call by call. A stalled call passes the generation it got from
 * Take to Stall and sleeps there until Clear or Shutdown. One mutex guards the queues, their
 * totals and the release counter.
 */
#include "tools/devserver/Faults.h"

#include "tools/devserver/MakerServices.h"

namespace velmora::devserver {

// Fills `fault` while it checks, so after a false return it may be partly written.
bool ParseFault(const std::string& body, Fault& fault, std::string& reason,
                const std::function<bool(const std::string& method, const std::string& path)>& served)
{
    static const std::map<std::string, FaultKind> kinds = {{"http401", FaultKind::Http401}, {"http500", FaultKind::Http500},
        {"empty", FaultKind::Empty}, {"null", FaultKind::Null}, {"wrong-shape", FaultKind::WrongShape},
        {"stall", FaultKind::Stall}, {"status", FaultKind::Status}};
    Json json = ParseBounded(body);
    // Settled first because json.value() below throws on a non-object or a mismatched type.
    if (!json.is_object() || (json.contains("status") && !json["status"].is_number_integer()) ||
        (json.contains("count") && !json["count"].is_number_integer())) {
        reason = "the body must be a JSON object with whole-number \"status\" and \"count\"";
        return false;
    }
    auto text = [&](const char* key) {
        auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    fault.method = text("method");
    fault.path = text("path");
    // The queue's key has no leading slash: "/profiles" and "profiles" name the same endpoint.
    if (!fault.path.empty() && fault.path.front() == '/') fault.path.erase(0, 1);
    if (!FindRouteByName(fault.method, fault.path) && MakerServices::RouteOf(fault.method, "/" + fault.path).empty() &&
        !(served && served(fault.method, fault.path))) {
        reason = "no endpoint " + fault.method + " " + fault.path;
        return false;
    }
    auto kind = kinds.find(text("kind"));
    if (kind == kinds.end()) {
        reason = "\"kind\" must be one of http401, http500, empty, null, wrong-shape, stall, status";
        return false;
    }
    fault.kind = kind->second;
    fault.status = json.value("status", 0);
    fault.error = text("error");
    fault.count = json.value("count", 1);
    if (fault.kind == FaultKind::Status && fault.status == 0) {
        reason = "a \"status\" fault needs a non-zero \"status\"";
        return false;
    }
    // Take counts down before it tests, so a count of 0 would still spoil one call.
    if (fault.count < 1) {
        reason = "\"count\" must be at least 1";
        return false;
    }
    return true;
}

FaultReply ReplyOf(const Fault& fault, DataKind kind)
{
    ApiAnswer envelope;
    switch (fault.kind) {
    case FaultKind::Http401:
        // A status of 0 means none was given, so the kind's usual one stands in.
        envelope.status = fault.status ? fault.status : Unauthorized;
        envelope.error = fault.error;
        return {401, envelope.Envelope()};
    case FaultKind::Http500:
        envelope.status = fault.status ? fault.status : ServerError;
        envelope.error = fault.error;
        return {500, envelope.Envelope()};
    case FaultKind::Empty: return {200, ""};
    case FaultKind::Null: return {200, "null"};
    case FaultKind::WrongShape:
        // An object where the app reads text, an array where it reads a record, an object where a list.
        envelope.data = kind == DataKind::Record ? Json::array() : Json{{"unexpected", "shape"}};
        return {200, envelope.Envelope()};
    case FaultKind::Status:
    case FaultKind::Stall:
        break;
    }
    envelope.status = fault.status;
    envelope.error = fault.error;
    return {200, envelope.Envelope()};
}

size_t FaultQueue::SizeOf(const Fault& fault) { return sizeof(Fault) + fault.method.size() + fault.path.size() + fault.error.size(); }

bool FaultQueue::Add(const Fault& fault, std::string& reason)
{
    std::lock_guard lock(_mutex);
    const size_t size = SizeOf(fault);
    // An entry counts once whatever its count: the 1000th is kept, the next refused.
    if (_entries + 1 > MaxEntries || _bytes + size > MaxBytes) {
        reason = "the fault queues keep " + std::to_string(MaxEntries) + " entries and " + std::to_string(MaxBytes) +
                 " bytes at most: clear them first";
        return false;
    }
    _queues[{fault.method, fault.path}].push_back(fault);
    ++_entries;
    _bytes += size;
    return true;
}

std::optional<Fault> FaultQueue::Take(const std::string& method, const std::string& path, uint64_t& generation)
{
    std::lock_guard lock(_mutex);
    // Read under the same lock as the lookup: a Clear() between Take and Stall changes _releases,
    // so Stall returns at once instead of missing its wake-up.
    generation = _releases;
    auto it = _queues.find({method, path});
    if (it == _queues.end() || it->second.empty()) return std::nullopt;
    // Copied before the countdown: an entry with count 2 is returned with 2, then with 1, and then
    // removed.
    Fault fault = it->second.front();
    if (--it->second.front().count <= 0) {
        --_entries;
        // Subtracted before the pop destroys the entry; the size ignores count, so it equals what
        // Add added.
        _bytes -= SizeOf(it->second.front());
        it->second.pop_front();
        if (it->second.empty()) _queues.erase(it);
    }
    return fault;
}

void FaultQueue::Clear()
{
    {
        std::lock_guard lock(_mutex);
        _queues.clear();
        _entries = 0;
        _bytes = 0;
        // Stalls holding an older generation see the difference and end, while later ones wait for
        // the next Clear.
        ++_releases;
    }
    _released.notify_all();
}

bool FaultQueue::Stall(uint64_t generation)
{
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return _shutDown || _releases != generation; });
    // Shutdown wins when both happened.
    return !_shutDown;
}

void FaultQueue::Shutdown()
{
    {
        std::lock_guard lock(_mutex);
        // Stays set, so later Stall calls return false immediately; queued faults are kept.
        _shutDown = true;
    }
    _released.notify_all();
}

} // namespace velmora::devserver
