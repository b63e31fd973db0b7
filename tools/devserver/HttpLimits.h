#pragma once
// What one request may hold, and what the requests being read may hold together.
#include <cstddef>

namespace velmora::devserver {

struct HttpLimits {
    size_t headBytes = size_t(32) << 10; // the request line and the headers together
    size_t headers = 100;
    size_t bodyBytes = size_t(1) << 20;  // as read, and again as inflated
    // Requests being read at once (past it the oldest is dropped), and the bytes everything held
    // for the clients may hold together: requests being read, waiting for a worker or handled,
    // and answers until they are sent, as allocated. At that bound nothing more is read and the
    // largest request being read is dropped; past it the largest whole requests waiting are
    // answered 503, and only then are answers being written dropped, the oldest first.
    size_t connections = 1024;
    size_t bufferedBytes = size_t(64) << 20;
    // What handling the requests may make of their bodies together (the inflated body, the
    // documents read from it and the log's masked copy), taken to be DocumentPerBodyByte times
    // each body (the body bound, for an encoded one): a request waits for a worker while its
    // share has no room, unless nothing else is handled.
    size_t documentBytes = size_t(32) << 20;
    static constexpr size_t DocumentPerBodyByte = 16;
};

} // namespace velmora::devserver
