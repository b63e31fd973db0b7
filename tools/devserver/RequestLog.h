#pragma once
// What the app sent: method, raw path, headers and body of every API call, for tests to read.
#include "tools/devserver/Api.h"

#include <deque>
#include <mutex>
#include <utility>

namespace velmora::devserver {

struct LoggedRequest {
    std::string method;
    std::string target; // the raw request target, query included
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

class RequestLog {
public:
    void Add(LoggedRequest request);
    std::vector<LoggedRequest> Entries() const;
    void Clear();
    // The entries with passwords, tokens, confirmation codes and the Authorization value shown as "-Stripped-".
    Json Masked() const;

    // The oldest entries go once either bound is passed; one request is at most the body limit
    // and the header bounds, well inside the bytes.
    static constexpr size_t Capacity = 2000;
    static constexpr size_t CapacityBytes = size_t(8) << 20;

    // What an entry counts against CapacityBytes.
    static size_t SizeOf(const LoggedRequest& request);
    size_t Bytes() const;

private:
    mutable std::mutex _mutex;
    std::deque<LoggedRequest> _entries;
    size_t _bytes = 0;
};

} // namespace velmora::devserver
