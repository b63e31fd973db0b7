#pragma once
// A client on a bare loopback socket, for framings no HTTP library would send.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::devserver::test {

// With receiveBuffer, the socket takes only about so much before its reader reads: what the
// server has not sent yet stays with the server.
inline int Connect(int port, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends what the server takes; false once it stops taking (it may have answered already).
inline bool SendAll(int fd, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

// Everything the server writes until it closes, or until `limit` has passed; with headOnly, up
// to the end of the answer's head.
inline std::string ReadToEnd(int fd, std::chrono::milliseconds limit, bool headOnly = false)
{
    std::string out;
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return out;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return out;
        out.append(buffer, size_t(n));
        if (headOnly && out.find("\r\n\r\n") != std::string::npos) return out;
    }
}

// The HTTP status of a raw answer; 0 when there is none.
inline int StatusOf(const std::string& answer)
{
    if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12) return 0;
    return std::stoi(answer.substr(9, 3));
}

// The body of a raw answer.
inline std::string BodyOf(const std::string& answer)
{
    const size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

// Sends a whole request on a connection of its own and returns the answer (bounded by `limit`).
inline std::string Exchange(int port, const std::string& request, std::chrono::milliseconds limit = std::chrono::seconds(3))
{
    const int fd = Connect(port);
    if (fd < 0) return {};
    SendAll(fd, request);
    ::shutdown(fd, SHUT_WR); // the server, lingering after its answer, need not wait out its time
    std::string answer = ReadToEnd(fd, limit);
    ::close(fd);
    return answer;
}

// A JSON body of about `bytes` whose listing in the request log is as large as a listed body
// gets: escaped backslashes, written out twice over.
inline std::string BackslashesBody(size_t bytes) { return "[\"" + std::string((bytes - 4) / 2 * 2, '\\') + "\"]"; }

// Fills the request log with `count` entries of about 128 kB each as listed, so that a page of
// ten of them is about 1 MB; false unless each was answered (404: nothing is at the path).
inline bool FillRequestLogWithLargeListings(int port, int count = 10)
{
    const std::string body = BackslashesBody(size_t(200) << 10);
    const std::string request = "POST /v1.2/nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    for (int i = 0; i < count; ++i)
        if (StatusOf(Exchange(port, request)) != 404) return false;
    return true;
}

inline const char* const kLogReaderRequest = "GET /_dev/requests HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// `count` clients that each ask for the whole request log and then read nothing, on sockets that
// take about 4 kB: their answers stay with the server. The caller closes them; none when one of
// them could not connect or send.
inline std::vector<int> OpenStalledLogReaders(int port, int count)
{
    std::vector<int> readers;
    for (int i = 0; i < count; ++i) {
        const int fd = Connect(port, 4096);
        if (fd >= 0) readers.push_back(fd);
        if (fd < 0 || !SendAll(fd, kLogReaderRequest)) {
            for (int open : readers) ::close(open);
            return {};
        }
    }
    return readers;
}

// Many clients at once, on one thread of their own: each sends its request as the server takes
// it, shuts its side, and reads its answer until the server closes, all within one deadline.
class Crowd {
public:
    struct Answer {
        int status = 0;     // 0: none arrived
        bool whole = false; // the body arrived as long as its Content-Length
    };

    // `count` clients for each request, connected in this order.
    Crowd(int port, const std::vector<std::pair<std::string, int>>& groups, std::chrono::milliseconds limit)
    {
        for (const auto& [request, count] : groups) {
            auto shared = std::make_shared<const std::string>(request);
            for (int i = 0; i < count; ++i) {
                const int fd = Connect(port);
                if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
                Client client;
                client.fd = fd;
                client.request = shared;
                _clients.push_back(std::move(client));
            }
        }
        _thread = std::thread([this, limit] { Run(limit); });
    }
    ~Crowd()
    {
        Join();
        for (const Client& c : _clients)
            if (c.fd >= 0) ::close(c.fd);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Once every client ended or the deadline passed: the answers, in the clients' order.
    std::vector<Answer> Join()
    {
        if (_thread.joinable()) _thread.join();
        std::vector<Answer> out;
        for (const Client& c : _clients) {
            Answer a;
            a.status = StatusOf(c.head);
            const size_t at = c.head.find("Content-Length: ");
            a.whole = c.ended && at != std::string::npos && std::stoul(c.head.substr(at + 16)) == c.bodyBytes;
            out.push_back(a);
        }
        return out;
    }

private:
    struct Client {
        int fd = -1;
        std::shared_ptr<const std::string> request;
        size_t sent = 0;
        std::string head; // the answer up to its blank line
        size_t bodyBytes = 0;
        bool ended = false; // the server closed
    };

    void Receive(Client& c)
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) {
                c.ended = true;
                return;
            }
            size_t at = 0;
            if (c.head.size() < 4 || c.head.compare(c.head.size() - 4, 4, "\r\n\r\n") != 0) {
                const size_t before = c.head.size();
                c.head.append(buffer, size_t(n));
                const size_t end = c.head.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                c.head.resize(end + 4);
                at = end + 4 - before;
            }
            c.bodyBytes += size_t(n) - at;
        }
    }

    void Run(std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        std::vector<pollfd> fds;
        std::vector<Client*> which;
        while (std::chrono::steady_clock::now() < until) {
            fds.clear();
            which.clear();
            for (Client& c : _clients) {
                if (c.fd < 0 || c.ended) continue;
                fds.push_back({c.fd, short(POLLIN | (c.sent < c.request->size() ? POLLOUT : 0)), 0});
                which.push_back(&c);
            }
            if (fds.empty()) return;
            if (::poll(fds.data(), nfds_t(fds.size()), 100) <= 0) continue;
            for (size_t i = 0; i < fds.size(); ++i) {
                Client& c = *which[i];
                if ((fds[i].revents & POLLOUT) && c.sent < c.request->size()) {
                    const ssize_t n = ::send(c.fd, c.request->data() + c.sent, c.request->size() - c.sent, MSG_NOSIGNAL);
                    if (n > 0) c.sent += size_t(n);
                    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) c.sent = c.request->size(); // it takes no more
                    if (c.sent == c.request->size()) ::shutdown(c.fd, SHUT_WR);
                }
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) Receive(c);
            }
        }
    }

    std::vector<Client> _clients;
    std::thread _thread;
};

} // namespace velmora::devserver::test
