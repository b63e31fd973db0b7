#pragma once
// What one request may hold, and what the requests being read may hold together.
#include <cstddef>

namespace velmora::devserver {

struct HttpLimits {
    size_t headBytes = size_t(32) << 10; // the request line and the headers together
    size_t headers = 100;
    size_t bodyBytes = size_t(1) << 20;  // as read, and again as inflated
    // Requests being read at once, and the bytes they and the whole requests waiting for a worker
    // may hold: past either, the oldest request being read is dropped.
    size_t connections = 1024;
    size_t bufferedBytes = size_t(64) << 20;
};

} // namespace velmora::devserver
