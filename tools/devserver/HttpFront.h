#pragma once
// The server's HTTP/1.1 front. One thread reads every connection's request whole, against one
// deadline per request and within bounds (head, headers, body as read and as inflated); only a
// whole request reaches a worker, and the same thread writes the answers back. A client that
// sends slowly, or not at all, costs a socket and a buffer until its deadline, never a worker.
// Every byte held for a client, from its request's first read to its answer's last write,
// counts against one bound (see HttpLimits).
// One request per connection: every answer says "Connection: close".
#include "tools/devserver/HttpLimits.h"

#include <httplib.h> // the request and response types only

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::devserver {

struct HttpFrontOptions {
    std::chrono::milliseconds requestDeadline{10000}; // from the connection's start to its request read whole
    // How long writing the answer may stall; it is also the whole answer's time once more for
    // every 256 kB of it, however the client takes it.
    std::chrono::milliseconds answerDeadline{5000};
    int workers = 64;
    // The requests `aside` picks are handled by asideWorkers threads of their own: however many
    // of them wait, they take no worker from the others.
    std::function<bool(const httplib::Request&)> aside;
    int asideWorkers = 2;
    // What a request's answer will hold at least, when its handler can tell beforehand (a
    // file's size); 0 when it cannot. Its room is kept while it is made.
    std::function<size_t(const httplib::Request&)> answerBytes;
    HttpLimits limits;
    std::function<void(const std::string&)> log; // refused requests, one line each
};

// "%XX" decoded; with plusIsSpace (a query's parts) "+" is a blank too.
std::string PercentDecoded(std::string_view text, bool plusIsSpace);

// A number written in decimal digits only; none for anything else (nothing, a sign, a blank).
// One of more than 18 digits reads as the largest number, past every bound.
std::optional<uint64_t> Decimal(std::string_view text);

class HttpFront {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HttpFront(HttpFrontOptions options, Handler handler);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one) and returns the port; -1 when it cannot.
    int Listen(int port);
    void Start();
    // Stops accepting and drops requests still being read; requests waiting for a worker are
    // answered 503; handlers that run finish, and the answers are written (each within its
    // deadline, and half a second at most from the stop or from when it was made) before it
    // returns, as soon as none is left.
    void Stop();

    // The bytes held for the clients (requests being read, waiting for a worker or handled,
    // answers not yet sent), as allocated, as the front last waited, and the most it held so
    // far: `limits.bufferedBytes` bounds both.
    size_t HeldBytes() const;
    size_t PeakHeldBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace velmora::devserver
