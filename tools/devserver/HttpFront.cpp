#include "tools/devserver/HttpFront.h"

#include "tools/devserver/Json.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <linux/sockios.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora::devserver {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A chunk's size line, extensions included, is never longer than this.
constexpr size_t kChunkLineBytes = 1024;
// Lingering after an answer, so that a body left unread does not turn the close into a reset
// that loses the answer on its way.
constexpr milliseconds kLinger{2000};
// What the client must have taken of its answer since the stall deadline last started, for it to
// start again: a client taking a few bytes at a time is no progress.
constexpr size_t kProgressBytes = 16384;
// However it takes it, a client has the answer deadline once more for every so many bytes of the
// answer: a trickle just above a stall cannot hold its connection for ever.
constexpr size_t kBytesPerAnswerDeadline = size_t(256) << 10;
// What the kernel may hold of an answer (it keeps about twice this): the rest waits in the
// front's own bound, where it counts and can be dropped.
constexpr int kSendBuffer = 128 << 10;
// How often an answer wholly handed to the kernel is looked at until its client has taken it.
constexpr milliseconds kFlushTick{20};
// Once the server stops, how long the answers still being written have at most.
constexpr milliseconds kStopGrace{500};

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Answer";
    }
}

std::string LowerCase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsToken(std::string_view text)
{
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && !std::strchr("!#$%&'*+-.^_`|~", c)) return false;
    return true;
}

bool SameName(const std::string& a, const char* b) { return LowerCase(a) == LowerCase(b); }

// What a text holds on the heap: nothing while it is short enough to live inside the string.
size_t HeapBytes(const std::string& text) { return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0; }

// An answer as it goes out: its head, and the handler's body taken over, not copied.
struct Outgoing {
    std::string head;
    std::string body;

    size_t Size() const { return head.size() + body.size(); }
};

size_t HeapBytes(const Outgoing& out) { return HeapBytes(out.head) + HeapBytes(out.body); }

Outgoing Answer(httplib::Response&& res, bool head)
{
    const int status = res.status < 100 ? 500 : res.status;
    Outgoing out;
    out.head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    for (const auto& [name, value] : res.headers)
        if (!SameName(name, "Content-Length") && !SameName(name, "Connection")) out.head += name + ": " + value + "\r\n";
    out.head += "Content-Length: " + std::to_string(res.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (!head) out.body = std::move(res.body);
    // What the answer holds until it is sent is its size, not what building it left over.
    out.body.shrink_to_fit();
    return out;
}

httplib::Response Refusal(int status, const std::string& reason)
{
    httplib::Response res;
    res.status = status;
    res.set_content(JsonText({{"error", reason}}), "application/json");
    return res;
}

// A request target is visible text: no blank, no control byte, no DEL.
bool IsTarget(std::string_view target)
{
    return !target.empty() && target[0] == '/' &&
           std::all_of(target.begin(), target.end(), [](unsigned char c) { return c > 0x20 && c != 0x7F; });
}

// A header value holds no NUL and no line break (a bare one would start a line of its own).
bool IsHeaderValue(std::string_view value)
{
    return value.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

void ParseQuery(std::string_view query, httplib::Params& params)
{
    while (!query.empty()) {
        const size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        params.emplace(PercentDecoded(pair.substr(0, eq), true),
            eq == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(eq + 1), true));
    }
}

enum class Inflated { Whole, TooLarge, Corrupt };

// A gzip or zlib stream, inflated up to `limit` bytes.
Inflated Inflate(const std::string& in, size_t limit, std::string& out)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return Inflated::Corrupt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    char buffer[16384];
    Inflated result = Inflated::Whole;
    for (int rc = Z_OK; rc != Z_STREAM_END;) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR: the stream ends before its end.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            result = Inflated::Corrupt;
            break;
        }
        const size_t got = sizeof buffer - z.avail_out;
        if (out.size() + got > limit) {
            result = Inflated::TooLarge;
            break;
        }
        out.append(buffer, got);
    }
    inflateEnd(&z);
    return result;
}

struct Refused {
    int status;
    std::string reason;
};

// Flushing: the whole answer, and its end, were handed to the kernel, which still holds some of it.
enum class Phase { Reading, Working, Writing, Flushing, Draining };

struct Connection {
    int fd = -1;
    Phase phase = Phase::Reading;
    Clock::time_point deadline;
    std::string in;        // arrived and not yet taken
    size_t received = 0;   // every byte read, framing included
    size_t scanned = 0;    // how far the head's end was looked for
    bool headRead = false;
    bool chunked = false;
    bool inTrailers = false;
    size_t trailerBytes = 0;
    size_t length = 0;     // the body's Content-Length
    bool expectsContinue = false;
    httplib::Request request;
    std::string name;      // "METHOD path" once the head is read: what the log calls the request
    std::string encoding;  // the body's Content-Encoding, lower case; empty: none
    size_t lane = 0;       // whose workers handle the request
    size_t jobBytes = 0;   // what the whole request counts, from its last byte read until its answer is taken
    Outgoing out;                 // released once handed to the kernel whole
    size_t answerBytes = 0;       // out's head and body together
    size_t written = 0;           // handed to the kernel
    size_t progressAt = 0;        // what the client had taken when the stall deadline last started again
    Clock::time_point stallDeadline;
    Clock::time_point finalDeadline; // the whole answer's, by its size
    Clock::time_point startedAt;     // when the answer was first handed to be written
    // Once the server stops: when the answer goes at the latest, the stop's grace from when it
    // was ready (an answer made after the stop began has its grace too).
    Clock::time_point stopDue = Clock::time_point::max();
};

struct Job {
    uint64_t id = 0;
    httplib::Request request;
    std::string encoding;
    size_t bytes = 0;         // what it counts against the bound
    size_t documentBytes = 0; // what its handling may make of its body (see HttpLimits)
    // What its answer is taken to hold: as its handler foretold (0: it cannot), and once handed
    // to a worker at least the lane's largest so far.
    size_t answerBytes = 0;
};

// What a request holds in memory: its text as parsed, its body as allocated.
size_t RequestBytes(const httplib::Request& req)
{
    // A map's node costs about four pointers beside its texts.
    constexpr size_t kNode = 4 * sizeof(void*);
    size_t bytes = HeapBytes(req.method) + HeapBytes(req.target) + HeapBytes(req.path) + HeapBytes(req.version) + HeapBytes(req.body);
    for (const auto& [name, value] : req.headers) bytes += kNode + sizeof name + sizeof value + HeapBytes(name) + HeapBytes(value);
    for (const auto& [name, value] : req.params) bytes += kNode + sizeof name + sizeof value + HeapBytes(name) + HeapBytes(value);
    return bytes;
}

// Frees what a value holds: moving it out takes its allocations along, where assigning an empty
// value would keep them (a string keeps its capacity).
template <class T>
void Release(T& value)
{
    T gone = std::move(value);
    value = T{};
}

struct Done {
    uint64_t id;
    size_t lane; // whose worker answered
    size_t documentBytes; // what its handling was taken to make of its body
    size_t answerBytes;   // and its answer, while it was made
    Outgoing answer;
};

} // namespace

std::string PercentDecoded(std::string_view text, bool plusIsSpace)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (plusIsSpace && text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<uint64_t> Decimal(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    if (text.size() > 18) return std::numeric_limits<uint64_t>::max();
    return uint64_t(std::stoull(std::string(text)));
}

struct HttpFront::Impl {
    Impl(HttpFrontOptions o, Handler h) : options(std::move(o)), handler(std::move(h)) {}

    void Log(const std::string& line) const
    {
        if (options.log) options.log(line);
    }

    static std::string Name(const Connection& c) { return c.name.empty() ? std::string("a request") : c.name; }

    // The request line and the headers; throws Refused.
    void ParseHead(Connection& c, std::string_view head) const
    {
        const HttpLimits& limits = options.limits;
        httplib::Request& req = c.request;
        size_t lineEnd = head.find("\r\n");
        std::string_view line = head.substr(0, lineEnd);
        const size_t sp1 = line.find(' ');
        const size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos)
            throw Refused{400, "the request line is not METHOD TARGET VERSION"};
        req.method = std::string(line.substr(0, sp1));
        req.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
        req.version = std::string(line.substr(sp2 + 1));
        if (!IsToken(req.method) || (req.version != "HTTP/1.1" && req.version != "HTTP/1.0"))
            throw Refused{400, "the request line is not METHOD TARGET VERSION"};
        if (!IsTarget(req.target)) throw Refused{400, "the request target is not a path of visible characters"};
        const size_t question = req.target.find('?');
        req.path = req.target.substr(0, question);
        if (question != std::string::npos) ParseQuery(std::string_view(req.target).substr(question + 1), req.params);
        c.headRead = true;
        c.name = req.method + " " + req.path; // from here on the log names the request

        size_t count = 0;
        while (lineEnd != std::string_view::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            line = head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
            if (++count > limits.headers) throw Refused{431, "more than " + std::to_string(limits.headers) + " headers"};
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
                throw Refused{400, "a header line is not NAME: VALUE"};
            if (!IsHeaderValue(line.substr(colon + 1))) throw Refused{400, "a header value holds a NUL or a line break"};
            req.headers.emplace(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
        }

        static const char* const kMethods[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH"};
        if (std::find(std::begin(kMethods), std::end(kMethods), req.method) == std::end(kMethods))
            throw Refused{405, "the method is not served"};
        const size_t lengths = req.get_header_value_count("Content-Length");
        if (req.has_header("Transfer-Encoding")) {
            if (LowerCase(Trim(req.get_header_value("Transfer-Encoding"))) != "chunked" || req.get_header_value_count("Transfer-Encoding") > 1)
                throw Refused{501, "only the chunked transfer coding is read"};
            if (lengths > 0) throw Refused{400, "a body has either a Content-Length or chunks"};
            c.chunked = true;
        } else if (lengths > 1) {
            throw Refused{400, "more than one Content-Length"};
        } else if (lengths == 1) {
            const std::optional<uint64_t> length = Decimal(req.get_header_value("Content-Length"));
            if (!length) throw Refused{400, "the Content-Length is no number"};
            if (*length > limits.bodyBytes) throw Refused{413, TooLarge()};
            c.length = size_t(*length);
        }
        // A request with neither has no body; whatever follows is never read as one.
        if (req.has_header("Content-Encoding")) {
            const std::string encoding = LowerCase(Trim(req.get_header_value("Content-Encoding")));
            if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
                c.encoding = encoding;
            else if (!encoding.empty() && encoding != "identity")
                throw Refused{415, "only gzip and deflate bodies are read"};
        }
        c.expectsContinue = LowerCase(req.get_header_value("Expect")) == "100-continue";
    }

    std::string TooLarge() const { return "the body is larger than " + std::to_string(options.limits.bodyBytes) + " bytes"; }

    // The chunks that arrived so far; true when the last one and the trailers did.
    bool Dechunk(Connection& c) const
    {
        const HttpLimits& limits = options.limits;
        size_t pos = 0;
        for (;;) {
            const size_t eol = c.in.find("\r\n", pos);
            if (c.inTrailers) {
                const size_t taken = (eol == std::string::npos ? c.in.size() : eol + 2) - pos;
                if (c.trailerBytes + taken > limits.headBytes)
                    throw Refused{431, "the trailers are larger than " + std::to_string(limits.headBytes) + " bytes"};
                if (eol == std::string::npos) break;
                if (eol == pos) {
                    c.in.clear();
                    return true;
                }
                c.trailerBytes += taken;
                pos = eol + 2;
                continue;
            }
            if ((eol == std::string::npos ? c.in.size() : eol) - pos > kChunkLineBytes)
                throw Refused{400, "a chunk's size line is too long"};
            if (eol == std::string::npos) break;
            std::string_view sizeText = Trim(std::string_view(c.in).substr(pos, eol - pos));
            sizeText = Trim(sizeText.substr(0, sizeText.find(';')));
            if (sizeText.empty() || !std::all_of(sizeText.begin(), sizeText.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
                throw Refused{400, "a chunk's size is no hex number"};
            if (sizeText.size() > 8) throw Refused{413, TooLarge()};
            const size_t size = size_t(std::stoul(std::string(sizeText), nullptr, 16));
            if (size == 0) {
                c.inTrailers = true;
                pos = eol + 2;
                continue;
            }
            if (c.request.body.size() + size > limits.bodyBytes) throw Refused{413, TooLarge()};
            if (c.in.size() < eol + 2 + size + 2) break;
            if (c.in.compare(eol + 2 + size, 2, "\r\n") != 0) throw Refused{400, "a chunk is longer than its size"};
            c.request.body.append(c.in, eol + 2, size);
            pos = eol + 2 + size + 2;
        }
        c.in.erase(0, pos);
        return false;
    }

    // Takes what arrived; true once the request is whole. Throws Refused.
    bool Advance(Connection& c) const
    {
        const HttpLimits& limits = options.limits;
        // Framing counts too, but only so much of it: chunk lines and trailers are bounded one by one.
        if (c.received > limits.headBytes * 2 + limits.bodyBytes * 2) throw Refused{413, "the request is too large"};
        if (!c.headRead) {
            const size_t end = c.in.find("\r\n\r\n", c.scanned >= 3 ? c.scanned - 3 : 0);
            if (end == std::string::npos || end + 4 > limits.headBytes) {
                c.scanned = c.in.size();
                if (c.in.size() > limits.headBytes || end != std::string::npos)
                    throw Refused{431, "the request head is larger than " + std::to_string(limits.headBytes) + " bytes"};
                return false;
            }
            ParseHead(c, std::string_view(c.in).substr(0, end));
            c.in.erase(0, end + 4);
            if (c.expectsContinue && (c.chunked || c.length > c.in.size())) {
                static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
                // Small enough for an empty send buffer; a client that cannot take it only waits longer.
                (void)::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        if (c.chunked) {
            if (!Dechunk(c)) return false;
            c.request.body.shrink_to_fit();
        } else {
            if (c.in.size() < c.length) return false;
            c.request.body = c.in.substr(0, c.length);
        }
        Release(c.in); // its capacity too: the buffer held as much as the request
        return true;
    }

    void Close(uint64_t id)
    {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        ::close(it->second.fd);
        connections.erase(it);
    }

    // An answer given up: a reset, so that the kernel frees what it holds of it at once.
    void Abort(uint64_t id)
    {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        const linger reset{1, 0};
        ::setsockopt(it->second.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        Close(id);
    }

    void Write(Connection& c, Outgoing answer, Clock::time_point now)
    {
        c.out = std::move(answer);
        c.answerBytes = c.out.Size();
        c.written = 0;
        c.progressAt = 0;
        c.phase = Phase::Writing;
        c.stallDeadline = now + options.answerDeadline;
        c.startedAt = now;
        c.finalDeadline = now + options.answerDeadline * int64_t(1 + c.answerBytes / kBytesPerAnswerDeadline);
        c.deadline = std::min(c.stallDeadline, c.finalDeadline);
        if (stopping) c.stopDue = std::min(c.stopDue, now + kStopGrace);
    }

    // What the request held goes at once: a refused connection lingers, and holds nothing meanwhile.
    void Refuse(Connection& c, const Refused& refused, Clock::time_point now)
    {
        Log(Name(c) + " " + std::to_string(refused.status) + " refused: " + refused.reason);
        Release(c.in);
        Release(c.request);
        Write(c, Answer(Refusal(refused.status, refused.reason), false), now);
    }

    // What a connection holds in this process, as allocated, whatever its phase: the request
    // being read, the request a worker has (until its answer is taken), the answer being written
    // (all of it: it is freed only once the kernel has taken it whole).
    static size_t HeldBy(const Connection& c)
    {
        return HeapBytes(c.name) + HeapBytes(c.in) + RequestBytes(c.request) + c.jobBytes + HeapBytes(c.out);
    }

    std::string PastTheBound() const
    {
        return "what is held for the clients reached " + std::to_string(options.limits.bufferedBytes) + " bytes";
    }

    // Keeps what is held within the bound. Past the requests being read at once the oldest goes.
    // At the bound nothing more is read (see Read) and the largest request being read goes, so
    // that the others go on; while the answers of the requests waiting for a worker have no
    // room (see Dispatch), the largest of those requests with a body are refused; only past the
    // bound do answers being written go, the test hooks' first, then the oldest first. What is
    // left held is what the test hooks read.
    void Bound(Clock::time_point now)
    {
        const HttpLimits& limits = options.limits;
        size_t reading = 0, bytes = 0;
        size_t answers[2] = {0, 0}; // by lane
        {
            std::lock_guard lock(mutex);
            for (size_t lane = 0; lane < 2; ++lane) answers[lane] = doneBytes[lane];
        }
        bytes = answers[0] + answers[1];
        for (const auto& [id, c] : connections) {
            reading += c.phase == Phase::Reading;
            bytes += HeldBy(c);
            if (c.phase == Phase::Writing) answers[c.lane] += HeldBy(c);
        }
        for (auto it = connections.begin(); it != connections.end() && reading > limits.connections;) {
            const uint64_t id = it->first;
            Connection& c = (it++)->second;
            if (c.phase != Phase::Reading) continue;
            Log(Name(c) + " dropped: more than " + std::to_string(limits.connections) + " requests are being read at once");
            bytes -= HeldBy(c);
            --reading;
            Close(id);
        }
        while (bytes >= limits.bufferedBytes) {
            auto largest = connections.end();
            for (auto it = connections.begin(); it != connections.end(); ++it)
                if (it->second.phase == Phase::Reading && HeldBy(it->second) > 0 &&
                    (largest == connections.end() || HeldBy(it->second) > HeldBy(largest->second)))
                    largest = it;
            if (largest == connections.end()) break;
            Log(Name(largest->second) + " dropped while it was read: " + PastTheBound());
            bytes -= HeldBy(largest->second);
            Close(largest->first);
        }
        // Room for the answers of the requests waiting: the largest requests with a body give it.
        size_t need = 0;
        for (size_t lane = 0; lane < 2; ++lane)
            if (!pending[lane].empty()) need = std::max(need, largestAnswer[lane]);
        while (bytes + need > limits.bufferedBytes) {
            std::optional<Job> job = TakeQueued(true, limits.headBytes);
            if (!job) break;
            auto it = connections.find(job->id);
            if (it == connections.end()) continue;
            bytes -= HeldBy(it->second);
            it->second.jobBytes = 0;
            Refuse(it->second, Refused{503, PastTheBound()}, now);
            bytes += HeldBy(it->second);
            answers[it->second.lane] += HeldBy(it->second);
        }
        for (size_t lane : {size_t(1), size_t(0)})
            for (auto it = connections.begin(); it != connections.end() && bytes > limits.bufferedBytes;) {
                const uint64_t id = it->first;
                Connection& c = (it++)->second;
                if (c.phase != Phase::Writing || c.lane != lane) continue;
                Log(Name(c) + " dropped its answer: " + PastTheBound());
                bytes -= HeldBy(c);
                answers[lane] -= HeldBy(c);
                Abort(id);
            }
        for (size_t lane = 0; lane < 2; ++lane) answerBytes[lane] = answers[lane];
        room = limits.bufferedBytes - std::min(limits.bufferedBytes, bytes);
        held = bytes;
        if (bytes > peakHeld) peakHeld = bytes;
    }

    // A whole request waiting for a worker that holds more than `over`, taken off its queue: the
    // largest, or with largest unset the first; none when none waits.
    std::optional<Job> TakeQueued(bool largest, size_t over = 0)
    {
        std::deque<Job>* from = nullptr;
        std::deque<Job>::iterator pick;
        for (std::deque<Job>& queue : pending)
            for (auto it = queue.begin(); it != queue.end(); ++it) {
                if (it->bytes <= over || (from && (!largest || it->bytes <= pick->bytes))) continue;
                from = &queue;
                pick = it;
            }
        if (!from) return std::nullopt;
        Job job = std::move(*pick);
        from->erase(pick);
        return job;
    }

    void Accept(Clock::time_point now)
    {
        for (int i = 0; i < 256; ++i) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR) continue;
                if (errno == EMFILE || errno == ENFILE) {
                    // Out of descriptors: the oldest request being read makes room, else accepting waits a moment.
                    auto oldest = std::find_if(connections.begin(), connections.end(),
                        [](const auto& entry) { return entry.second.phase == Phase::Reading; });
                    if (oldest != connections.end()) {
                        Log(Name(oldest->second) + " dropped: no file descriptor is left");
                        Close(oldest->first);
                        continue;
                    }
                    acceptPausedUntil = now + milliseconds(50);
                }
                break;
            }
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
            Connection c;
            c.fd = fd;
            c.deadline = now + options.requestDeadline;
            connections.emplace(nextId++, std::move(c));
        }
    }

    // Reads what arrived, within the room the bound leaves; a whole request goes to its workers.
    void Read(uint64_t id, Connection& c, short revents, Clock::time_point now)
    {
        if (room == 0) {
            // Paused at the bound: only a connection that failed is let go meanwhile.
            if (revents & (POLLERR | POLLHUP)) Close(id);
            return;
        }
        char buffer[16384];
        // A bounded share per turn, so one fast sender never keeps the loop to itself.
        for (int turn = 0; turn < 16 && room > 0; ++turn) {
            const ssize_t n = ::recv(c.fd, buffer, std::min(sizeof buffer, room), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                Close(id); // the client went before its request was whole
                return;
            }
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            const size_t before = HeldBy(c);
            c.in.append(buffer, size_t(n));
            c.received += size_t(n);
            bool whole = false;
            try {
                whole = Advance(c);
            } catch (const Refused& refused) {
                Refuse(c, refused, now);
            }
            if (whole) Queue(id, c);
            const size_t after = HeldBy(c);
            room = after > before ? room - std::min(room, after - before) : std::min(options.limits.bufferedBytes, room + (before - after));
            if (c.phase != Phase::Reading) return;
        }
    }

    // A whole request goes to the workers of its kind, and counts as it was read until its answer is taken.
    void Queue(uint64_t id, Connection& c)
    {
        Job job{id, std::move(c.request), c.encoding, 0};
        Release(c.request);
        // An encoded body may inflate to the body bound while it is handled.
        job.bytes = sizeof(Job) + RequestBytes(job.request) + (job.encoding.empty() ? 0 : options.limits.bodyBytes);
        job.documentBytes = HttpLimits::DocumentPerBodyByte * (job.encoding.empty() ? job.request.body.size() : options.limits.bodyBytes);
        job.answerBytes = options.answerBytes ? options.answerBytes(job.request) : 0;
        c.jobBytes = job.bytes;
        c.phase = Phase::Working;
        c.lane = options.aside && options.aside(job.request) ? 1 : 0;
        pending[c.lane].push_back(std::move(job));
    }

    // Hands waiting requests to free workers while there is room for their answers, each taken
    // to be as large as the lane's largest so far, or as its handler foretold when that is more;
    // the answers still being made, of both lanes, have their room kept first. The test hooks' answers, made and in the making, take half the
    // bound at most, so that the API's always have the other half. With nothing of its lane
    // handled and no answer held, one goes whatever its answer may take: what holds the bound
    // then is requests, which Bound lets go. What handling makes of the bodies has a bound of
    // its own (HttpLimits::documentBytes), which a request with no body always fits.
    void Dispatch()
    {
        size_t making[2] = {answersMaking[0], answersMaking[1]}; // room for the answers in the making, by lane
        size_t left = room - std::min(room, making[0] + making[1]);
        const size_t hooksShare = options.limits.bufferedBytes / 2;
        for (size_t lane = 0; lane < 2; ++lane) {
            auto fits = [&](size_t answer) {
                const bool inShare = lane == 0 || answerBytes[1] + making[1] + answer <= hooksShare;
                return (left >= answer && inShare) || (handling[lane] == 0 && answerBytes[0] + answerBytes[1] == 0);
            };
            // The first in line whose body has room for what handling makes of it: a small call
            // does not wait behind large bodies.
            auto next = [&] {
                return std::find_if(pending[lane].begin(), pending[lane].end(), [&](const Job& job) {
                    return job.documentBytes == 0 || documentBytes == 0 || documentBytes + job.documentBytes <= options.limits.documentBytes;
                });
            };
            bool handed = false;
            for (auto job = next(); job != pending[lane].end() && handling[lane] < laneWorkers[lane] &&
                                    fits(std::max(largestAnswer[lane], job->answerBytes));
                 job = next()) {
                job->answerBytes = std::max(largestAnswer[lane], job->answerBytes);
                documentBytes += job->documentBytes;
                left -= std::min(left, job->answerBytes);
                making[lane] += job->answerBytes;
                answersMaking[lane] += job->answerBytes;
                {
                    std::lock_guard lock(mutex);
                    jobs[lane].push_back(std::move(*job));
                }
                pending[lane].erase(job);
                ++handling[lane];
                handed = true;
            }
            if (handed) jobReady[lane].notify_all();
        }
    }

    void Send(uint64_t id, Connection& c, Clock::time_point now)
    {
        while (c.written < c.answerBytes) {
            iovec parts[2];
            int count = 0;
            const size_t headSize = c.out.head.size();
            if (c.written < headSize) parts[count++] = {c.out.head.data() + c.written, headSize - c.written};
            const size_t bodyAt = c.written > headSize ? c.written - headSize : 0;
            if (bodyAt < c.out.body.size()) parts[count++] = {c.out.body.data() + bodyAt, c.out.body.size() - bodyAt};
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = size_t(count);
            const ssize_t n = ::sendmsg(c.fd, &message, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                Close(id);
                return;
            }
            c.written += size_t(n);
        }
        Progress(c, Unsent(c.fd), now);
        if (c.written < c.answerBytes) return;
        ::shutdown(c.fd, SHUT_WR); // the end goes behind the answer
        Release(c.out);
        c.phase = Phase::Flushing;
        Flush(id, c, now);
    }

    // What the kernel holds of what was handed to it: sent but not yet taken by the client.
    static size_t Unsent(int fd)
    {
        int bytes = 0;
        return ::ioctl(fd, SIOCOUTQ, &bytes) == 0 && bytes > 0 ? size_t(bytes) : 0;
    }

    // A large answer to a client that reads as it goes: only what the client takes is progress;
    // a stall ends the answer, and so does taking longer than its size allows. `unsent`: what
    // the kernel still holds of it.
    void Progress(Connection& c, size_t unsent, Clock::time_point now) const
    {
        const size_t taken = c.written - std::min(c.written, unsent);
        if (taken - c.progressAt >= std::min(kProgressBytes, c.answerBytes - c.progressAt)) {
            c.progressAt = taken;
            c.stallDeadline = now + options.answerDeadline;
        }
        // What the client's kernel acknowledges trails what the client read, by steps of a
        // window it opens late: a client that took its 16 kB for every deadline since the answer
        // started keeps to the rule, whatever the last deadline saw.
        const Clock::time_point paced = c.startedAt + options.answerDeadline * int64_t(1 + taken / kProgressBytes);
        c.deadline = std::min(std::max(c.stallDeadline, paced), c.finalDeadline);
    }

    // Once the client has taken the whole answer the connection lingers: it is not closed while
    // the kernel still holds some of the answer, which a close could lose.
    void Flush(uint64_t id, Connection& c, Clock::time_point now)
    {
        if (const size_t unsent = Unsent(c.fd); unsent > 0) {
            Progress(c, unsent, now);
            return;
        }
        if (stopping) {
            Close(id);
            return;
        }
        c.phase = Phase::Draining;
        c.deadline = now + std::min<milliseconds>(kLinger, options.answerDeadline);
    }

    void Drain(uint64_t id, Connection& c)
    {
        char buffer[16384];
        for (int turn = 0; turn < 16; ++turn) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            break;
        }
        Close(id);
    }

    void TakeAnswers(Clock::time_point now)
    {
        std::deque<Done> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(done);
            doneBytes[0] = doneBytes[1] = 0;
        }
        for (Done& d : taken) {
            --handling[d.lane];
            documentBytes -= std::min(documentBytes, d.documentBytes);
            answersMaking[d.lane] -= std::min(answersMaking[d.lane], d.answerBytes);
            largestAnswer[d.lane] = std::max(largestAnswer[d.lane], HeapBytes(d.answer));
            auto it = connections.find(d.id);
            if (it == connections.end()) continue;
            it->second.jobBytes = 0;
            Write(it->second, std::move(d.answer), now);
        }
    }

    // When the connection's deadline is due; once stopping, its answer has the stop's grace at most.
    static Clock::time_point Due(const Connection& c) { return std::min(c.deadline, c.stopDue); }

    void Loop()
    {
        std::vector<pollfd> fds;
        std::vector<uint64_t> ids;
        std::vector<size_t> readable;
        for (;;) {
            Clock::time_point now = Clock::now();
            TakeAnswers(now);
            if (stopping) {
                if (!stopBegun) {
                    stopBegun = true;
                    for (auto& [id, c] : connections)
                        if (c.phase == Phase::Writing || c.phase == Phase::Flushing) c.stopDue = now + kStopGrace;
                }
                if (listenFd >= 0) {
                    ::close(listenFd);
                    listenFd = -1;
                }
                // No request waiting for a worker holds the stop up: each is told at once.
                while (std::optional<Job> job = TakeQueued(false)) {
                    auto it = connections.find(job->id);
                    if (it == connections.end()) continue;
                    it->second.jobBytes = 0;
                    Refuse(it->second, Refused{503, "the server is stopping"}, now);
                }
                for (auto it = connections.begin(); it != connections.end();) {
                    if (it->second.phase == Phase::Reading || it->second.phase == Phase::Draining) {
                        ::close(it->second.fd);
                        it = connections.erase(it);
                    } else {
                        ++it;
                    }
                }
                if (connections.empty()) break;
            }
            for (auto it = connections.begin(); it != connections.end();) {
                Connection& c = it->second;
                const uint64_t id = it->first;
                ++it;
                if (c.phase == Phase::Flushing) {
                    Flush(id, c, now);
                    if (!connections.count(id)) continue;
                }
                if (c.phase == Phase::Working) continue;
                // What the client took since its socket last turned writable counts before its deadline ends the answer.
                if (c.phase == Phase::Writing && now >= Due(c)) Progress(c, Unsent(c.fd), now);
                if (now < Due(c)) continue;
                if (c.phase == Phase::Reading) {
                    Refuse(c, Refused{408, "the request was not read whole within " + std::to_string(options.requestDeadline.count()) + " ms"}, now);
                } else if (c.phase == Phase::Writing || c.phase == Phase::Flushing) {
                    Log(Name(c) + " dropped its answer: " + (stopping ? std::string("the server is stopping") : "the client stalled or took too long"));
                    Abort(id);
                } else {
                    Close(id);
                }
            }
            Bound(now);
            Dispatch();
            // The stop ends as soon as nothing is left, not at the next wait's end.
            if (stopping && connections.empty()) break;

            fds.clear();
            ids.clear();
            fds.push_back({wakeFd, POLLIN, 0});
            ids.push_back(0);
            const bool accepting = listenFd >= 0 && now >= acceptPausedUntil;
            if (accepting) {
                fds.push_back({listenFd, POLLIN, 0});
                ids.push_back(0);
            }
            Clock::time_point next = now + milliseconds(1000);
            if (listenFd >= 0 && !accepting) next = std::min(next, acceptPausedUntil);
            for (const auto& [id, c] : connections) {
                if (c.phase == Phase::Working) continue;
                // A flushing answer is looked at by the tick; what its client sends meanwhile waits
                // for the drain. At the bound nothing more is read.
                const short events = c.phase == Phase::Writing    ? POLLOUT
                                     : c.phase == Phase::Flushing ? 0
                                     : c.phase == Phase::Reading && room == 0 ? 0
                                                                              : POLLIN;
                fds.push_back({c.fd, events, 0});
                ids.push_back(id);
                next = std::min(next, c.phase == Phase::Flushing ? std::min(Due(c), now + kFlushTick) : Due(c));
            }
            const auto wait = std::chrono::duration_cast<milliseconds>(next - now) + milliseconds(1);
            if (::poll(fds.data(), nfds_t(fds.size()), int(std::max<int64_t>(0, wait.count()))) < 0 && errno != EINTR) break;

            now = Clock::now();
            if (fds[0].revents) {
                uint64_t count = 0;
                (void)!::read(wakeFd, &count, sizeof count);
            }
            size_t first = 1;
            if (accepting) {
                if (fds[1].revents) Accept(now);
                first = 2;
            }
            readable.clear();
            for (size_t i = first; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                auto it = connections.find(ids[i]);
                if (it == connections.end()) continue;
                Connection& c = it->second;
                if (c.phase == Phase::Reading) readable.push_back(i);
                else if (c.phase == Phase::Writing) Send(ids[i], c, now);
                // Flushing, an error or a hang-up: what the client sent is read out before the
                // close, which would otherwise be a reset that loses what the kernel still holds.
                else Drain(ids[i], c);
            }
            // The room goes to the requests holding least first: a small call is not kept
            // waiting behind large bodies.
            std::stable_sort(readable.begin(), readable.end(),
                [&](size_t a, size_t b) { return HeldBy(connections.at(ids[a])) < HeldBy(connections.at(ids[b])); });
            for (size_t i : readable) {
                auto it = connections.find(ids[i]);
                if (it != connections.end() && it->second.phase == Phase::Reading) Read(ids[i], it->second, fds[i].revents, now);
            }
        }
        for (auto& [id, c] : connections) ::close(c.fd);
        connections.clear();
        if (listenFd >= 0) ::close(listenFd);
        listenFd = -1;
    }

    void Work(size_t lane)
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                jobReady[lane].wait(lock, [&] { return workersStopping || !jobs[lane].empty(); });
                if (jobs[lane].empty()) return;
                job = std::move(jobs[lane].front());
                jobs[lane].pop_front();
            }
            const bool head = job.request.method == "HEAD";
            httplib::Response res;
            std::string inflated;
            Inflated state = job.encoding.empty() ? Inflated::Whole : Inflate(job.request.body, options.limits.bodyBytes, inflated);
            const std::string name = job.request.method + " " + job.request.path;
            if (state == Inflated::TooLarge) {
                const std::string reason = "the body inflates to more than " + std::to_string(options.limits.bodyBytes) + " bytes";
                Log(name + " 413 refused: " + reason);
                res = Refusal(413, reason);
            } else if (state == Inflated::Corrupt) {
                Log(name + " 400 refused: the body is not the " + job.encoding + " data it says");
                res = Refusal(400, "the body is not the " + job.encoding + " data it says");
            } else {
                if (!job.encoding.empty()) job.request.body = std::move(inflated);
                try {
                    handler(job.request, res);
                } catch (const std::exception& e) {
                    Log(name + " 500 failed: " + e.what());
                    res = Refusal(500, "internal error");
                }
            }
            Outgoing answer = Answer(std::move(res), head);
            const uint64_t id = job.id;
            const size_t document = job.documentBytes, expected = job.answerBytes;
            job = Job{}; // the request goes before its answer counts
            {
                std::lock_guard lock(mutex);
                doneBytes[lane] += HeapBytes(answer);
                done.push_back(Done{id, lane, document, expected, std::move(answer)});
            }
            Wake();
        }
    }

    void Wake() const
    {
        const uint64_t one = 1;
        (void)!::write(wakeFd, &one, sizeof one);
    }

    HttpFrontOptions options;
    Handler handler;
    int listenFd = -1;
    int wakeFd = -1;
    Clock::time_point acceptPausedUntil{};
    std::map<uint64_t, Connection> connections; // by id, which is the order of arrival
    uint64_t nextId = 1;
    std::atomic<bool> stopping{false};
    bool stopBegun = false; // the loop's: the stop's grace was given to the answers then held
    std::atomic<size_t> held{0}, peakHeld{0}; // as Bound left them
    size_t room = 0;                          // what may still be read: the bound less what is held
    std::thread io;
    std::vector<std::thread> workers;
    std::mutex mutex; // jobs, done, doneBytes, workersStopping
    // By lane: 0 for the requests `aside` leaves, 1 for those it picks; each lane has workers of its own.
    std::condition_variable jobReady[2];
    std::deque<Job> jobs[2]; // handed to the workers, one for each free worker at most
    // The loop's own: whole requests waiting for a free worker, requests handed to workers and
    // not yet answered, and how many workers each lane has.
    std::deque<Job> pending[2];
    size_t handling[2] = {0, 0};
    size_t laneWorkers[2] = {0, 0};
    size_t largestAnswer[2] = {0, 0}; // of each lane so far
    size_t documentBytes = 0;         // what the requests being handled may make of their bodies
    size_t answersMaking[2] = {0, 0}; // and of their answers, by lane (see Dispatch)
    size_t answerBytes[2] = {0, 0};   // held by answers being written, by lane, as Bound left them
    std::deque<Done> done;
    size_t doneBytes[2] = {0, 0}; // the answers in `done`, by lane
    bool workersStopping = false;
};

HttpFront::HttpFront(HttpFrontOptions options, Handler handler) : _impl(std::make_unique<Impl>(std::move(options), std::move(handler)))
{
    _impl->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_impl->wakeFd < 0) throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
}

size_t HttpFront::HeldBytes() const { return _impl->held; }
size_t HttpFront::PeakHeldBytes() const { return _impl->peakHeld; }

HttpFront::~HttpFront()
{
    Stop();
    if (_impl->listenFd >= 0) ::close(_impl->listenFd);
    ::close(_impl->wakeFd);
}

int HttpFront::Listen(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The kernel's own bound on the queue (somaxconn): bursts of connections wait in it rather than being reset.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    _impl->listenFd = fd;
    return ntohs(address.sin_port);
}

void HttpFront::Start()
{
    Impl& impl = *_impl;
    if (impl.io.joinable()) return;
    impl.room = impl.options.limits.bufferedBytes;
    impl.laneWorkers[0] = size_t(std::max(1, impl.options.workers));
    impl.laneWorkers[1] = impl.options.aside ? size_t(std::max(1, impl.options.asideWorkers)) : 0;
    for (size_t lane = 0; lane < 2; ++lane)
        for (size_t i = 0; i < impl.laneWorkers[lane]; ++i) impl.workers.emplace_back([&impl, lane] { impl.Work(lane); });
    impl.io = std::thread([&impl] { impl.Loop(); });
}

void HttpFront::Stop()
{
    Impl& impl = *_impl;
    if (impl.io.joinable()) {
        impl.stopping = true;
        impl.Wake();
        impl.io.join();
    }
    {
        std::lock_guard lock(impl.mutex);
        impl.workersStopping = true;
    }
    for (std::condition_variable& ready : impl.jobReady) ready.notify_all();
    for (auto& worker : impl.workers) worker.join();
    impl.workers.clear();
}

} // namespace velmora::devserver
