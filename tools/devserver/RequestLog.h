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
    // The entries with passwords, tokens and the Authorization value shown as "-Stripped-".
    Json Masked() const;

    static constexpr size_t Capacity = 2000;

private:
    mutable std::mutex _mutex;
    std::deque<LoggedRequest> _entries;
};

} // namespace velmora::devserver
