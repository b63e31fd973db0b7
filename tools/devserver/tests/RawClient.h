#pragma once
// A client on a bare loopback socket, for framings no HTTP library would send.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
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

// Fills the request log with ten entries of about 128 kB each as listed, so that a page of it is
// about 1 MB; false unless each was answered (404: nothing is at the path).
inline bool FillRequestLogWithLargeListings(int port)
{
    const std::string body = BackslashesBody(size_t(200) << 10);
    const std::string request = "POST /v1.2/nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    for (int i = 0; i < 10; ++i)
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

} // namespace velmora::devserver::test
