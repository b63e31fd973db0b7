#pragma once
// What the app sent: method, raw path, headers and body of every API call, for tests to read.
#include "tools/devserver/Api.h"

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace velmora::devserver {

struct LoggedRequest {
    std::string method;
    std::string target; // the raw request target, query included
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// One page of the log as JSON text: an array of entries, and where the next page starts.
struct RequestLogPage {
    std::string json;
    std::optional<uint64_t> next; // the number of the first entry left out; none when the page ends the log
};

class RequestLog {
public:
    void Add(LoggedRequest request);
    // With its body as ParseBounded read it already: a body is read once for its call.
    void Add(LoggedRequest request, const Json& parsed);
    std::vector<LoggedRequest> Entries() const;
    void Clear();

    // The entries from number `from` on (each entry keeps its number while it is kept; numbers
    // below the oldest kept start at it), as a JSON array of {"n", "method", "path", "headers",
    // "body", "bodyBytes"}: passwords, tokens, confirmation codes and the Authorization value
    // shown as "-Stripped-", a body that is no JSON as "-Not JSON-" (its size only), a body past
    // ListedBodyBytes cut there ("bodyBytes" is its whole size), and entries only while the text
    // stays within PageBytes (one entry at least). Each entry is masked and cut once, as it is
    // added: a page is a copy of the texts.
    RequestLogPage Page(uint64_t from) const;
    static constexpr size_t ListedBodyBytes = size_t(64) << 10;
    static constexpr size_t PageBytes = size_t(1) << 20;

    // The oldest entries go once either bound is passed; one request is at most the body limit
    // and the header bounds, well inside the bytes.
    static constexpr size_t Capacity = 2000;
    static constexpr size_t CapacityBytes = size_t(8) << 20;

    // What an entry counts against CapacityBytes: the request as it came and as it is listed.
    static size_t SizeOf(const LoggedRequest& request);
    size_t Bytes() const;

private:
    struct Entry {
        LoggedRequest request;
        std::string listed; // its JSON text in a page, but for its number
    };
    static std::string Listed(const LoggedRequest& request, const Json& parsed);
    static size_t SizeOf(const Entry& entry);

    mutable std::mutex _mutex;
    // Shared with a page being written, so that the lock is held only to take the pointers.
    std::deque<std::shared_ptr<const Entry>> _entries;
    uint64_t _firstNumber = 0; // of _entries.front()
    size_t _bytes = 0;
};

} // namespace velmora::devserver
