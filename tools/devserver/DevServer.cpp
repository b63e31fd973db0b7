#include "tools/devserver/DevServer.h"

#include "tools/devserver/HttpFront.h"
#include "tools/devserver/Seed.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace velmora::devserver {
namespace {

const char* const kApiVersion = "v1.2";
const char* const kJson = "application/json";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Splits the raw path first and decodes each segment after, so an encoded "/" stays inside its segment.
std::vector<std::string> Segments(const std::string& rawPath)
{
    std::vector<std::string> out;
    size_t start = rawPath.empty() || rawPath[0] != '/' ? 0 : 1;
    for (;;) {
        size_t slash = rawPath.find('/', start);
        out.push_back(PercentDecoded(std::string_view(rawPath).substr(start, slash - start), false));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

// How often a call's handler runs at most: each run that asks for password hashes runs again
// once they are computed outside the lock. A call whose rows changed under every one of them
// (an account changing its password again and again) is answered "try again"; no hash is ever
// computed under the lock.
constexpr int kPasswordRuns = 4;
const char* const kTryAgain = "The account changed while the call ran: try again";

} // namespace

std::string LogSafe(std::string_view line)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(line.size());
    for (unsigned char c : line) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) { // C1 controls (0x80-0x9F) too, and so every byte past ASCII
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

struct DevServer::Impl {
    explicit Impl(DevServerOptions o) : options(std::move(o)), maker(options.maker), store(options.dbPath.empty() ? ":memory:" : options.dbPath)
    {
        maintenance = options.maintenance;
        if (!options.seedPath.empty()) ApplySeed(store, options.seedPath, options.api, NowMs());
    }

    HttpFrontOptions FrontOptions()
    {
        HttpFrontOptions front;
        front.requestDeadline = options.requestDeadline;
        front.answerDeadline = options.answerDeadline;
        front.workers = options.workers;
        front.limits = options.limits;
        // The test hooks (a page of the request log among them) never take a worker from a call.
        front.aside = [](const httplib::Request& req) { return req.path.rfind("/_dev/", 0) == 0; };
        front.answerBytes = [this](const httplib::Request& req) { return AnswerBytes(req); };
        front.log = [this](const std::string& line) { Log(line); };
        return front;
    }

    int64_t NowMs() const
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + clockOffsetMs.load();
    }

    // Every line the server writes of a request passes here: what a client sent cannot start a
    // line of its own, nor reach the terminal as a control sequence.
    void Log(const std::string& text) const
    {
        const std::string line = LogSafe(text);
        if (options.log) {
            options.log(line);
        } else {
            std::fprintf(stderr, "velmora-devserver: %s\n", line.c_str());
            std::fflush(stderr);
        }
    }

    enum class Served { Content, Dev, MakerService, MakerFile, Api };

    // Whose the request is, by its raw path.
    Served ServedBy(const std::string& method, const std::string& rawPath) const
    {
        const bool read = method == "GET" || method == "HEAD";
        if (!options.contentDir.empty() && rawPath.rfind("/content/", 0) == 0 && read) return Served::Content;
        if (rawPath.rfind("/_dev/", 0) == 0) return Served::Dev;
        if (!MakerServices::RouteOf(method, rawPath).empty()) return Served::MakerService;
        if (!options.makerDir.empty() && rawPath.rfind("/" + std::string(kApiVersion) + "/", 0) != 0 && read) return Served::MakerFile;
        return Served::Api;
    }

    // A served file's size, known before it is read: the front keeps room for its answer.
    size_t AnswerBytes(const httplib::Request& req) const
    {
        if (req.method != "GET") return 0;
        const std::string rawPath = req.target.substr(0, req.target.find('?'));
        std::optional<std::filesystem::path> file;
        switch (ServedBy(req.method, rawPath)) {
        case Served::Content: file = ServedFile(options.contentDir, rawPath.substr(9)); break;
        case Served::MakerFile: file = ServedFile(options.makerDir, rawPath.substr(1)); break;
        default: return 0;
        }
        std::error_code ec;
        const uintmax_t size = file ? std::filesystem::file_size(*file, ec) : 0;
        return ec ? 0 : size_t(size);
    }

    void Serve(const httplib::Request& req, httplib::Response& res)
    {
        if (options.serving) options.serving(req.path);
        std::string rawPath = req.target.substr(0, req.target.find('?'));
        int status = -1;
        switch (ServedBy(req.method, rawPath)) {
        case Served::Content: ServeContent(rawPath.substr(9), res); break;
        case Served::Dev: ServeDev(rawPath, req, res); break;
        case Served::MakerService: ServeMakerService(MakerServices::RouteOf(req.method, rawPath), req, res); break;
        case Served::MakerFile: ServeMaker(rawPath, req, res); break;
        case Served::Api: status = ServeApi(rawPath, req, res); break;
        }
        Log(req.method + " " + rawPath + " " + std::to_string(res.status) +
            (status >= 0 ? " status " + std::to_string(status) : std::string()));
    }

    // A file under `root`, by a path of plain names only.
    static std::optional<std::filesystem::path> ServedFile(const std::string& root, const std::string& relative)
    {
        std::vector<std::string> parts = Segments("/" + relative);
        bool plain = !parts.empty();
        for (const auto& part : parts)
            plain = plain && !part.empty() && part != "." && part != ".." && part.find_first_of("/\\") == std::string::npos;
        std::filesystem::path file = root;
        for (const auto& part : parts) file /= part;
        std::error_code ec;
        if (!plain || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
        return file;
    }

    static std::optional<std::string> ReadServedFile(const std::string& root, const std::string& relative)
    {
        std::optional<std::string> bytes;
        if (std::optional<std::filesystem::path> file = ServedFile(root, relative)) {
            // Read at its size, in one allocation: what its answer holds is what the front kept room for.
            std::error_code ec;
            const uintmax_t size = std::filesystem::file_size(*file, ec);
            std::ifstream in(*file, std::ios::binary);
            if (!ec && in) {
                bytes.emplace(size_t(size), '\0');
                if (!in.read(bytes->data(), std::streamsize(size))) bytes.reset();
            }
        }
        return bytes;
    }

    // A maker document or picture at its own path; scripted faults apply by that path (without
    // the leading "/"), as they do to the API's endpoints.
    void ServeMaker(const std::string& rawPath, const httplib::Request& req, httplib::Response& res)
    {
        std::string relative = rawPath.substr(1);
        if (ApplyFault(req.method, relative, DataKind::Record, res)) return;
        std::optional<std::string> bytes = ReadServedFile(options.makerDir, relative);
        if (!bytes) {
            res.status = 404;
            res.set_content(R"({"error":"not found"})", kJson);
            return;
        }
        res.status = 200;
        if (relative.ends_with(".json")) {
            const std::string marker = "{{services}}";
            const std::string base = "http://127.0.0.1:" + std::to_string(port);
            for (size_t at = bytes->find(marker); at != std::string::npos; at = bytes->find(marker, at + base.size()))
                bytes->replace(at, marker.size(), base);
            res.set_header("Content-Type", "application/json");
            res.body = std::move(*bytes);
        } else {
            res.set_header("Content-Type", relative.ends_with(".png") ? "image/png" : "application/octet-stream");
            res.body = std::move(*bytes);
        }
    }

    // A file of the content folder, by a path of plain names only.
    void ServeContent(const std::string& relative, httplib::Response& res)
    {
        std::optional<std::string> bytes = ReadServedFile(options.contentDir, relative);
        if (!bytes) {
            res.status = 404;
            res.set_content(R"({"error":"not found"})", kJson);
            return;
        }
        res.status = 200;
        res.set_header("Content-Type", relative.ends_with(".json") ? "application/json" : "application/octet-stream");
        res.body = std::move(*bytes); // taken, not copied: a bundle is megabytes
    }

    void LogRequest(const httplib::Request& req, const Json& body)
    {
        LoggedRequest logged{req.method, req.target, {}, req.body};
        for (const auto& [name, value] : req.headers) logged.headers.emplace_back(name, value);
        requests.Add(std::move(logged), body);
    }

    // Stalls the call or gives the fault's reply when one is queued for the route.
    bool ApplyFault(const std::string& method, const std::string& route, DataKind kind, httplib::Response& res)
    {
        uint64_t generation = 0;
        std::optional<Fault> fault = faults.Take(method, route, generation);
        if (!fault) return false;
        if (fault->kind == FaultKind::Stall) {
            if (faults.Stall(generation)) return false;
            // Released by the stop: the call is not run, so nothing is made that its client
            // would not hear of.
            res.status = 503;
            res.set_content(R"({"error":"the server is stopping"})", kJson);
            return true;
        }
        FaultReply reply = ReplyOf(*fault, kind);
        res.status = reply.httpStatus;
        res.set_content(reply.body, kJson);
        return true;
    }

    // The maker's services: logged and faulted as the API routes are, answered by plain HTTP statuses.
    void ServeMakerService(const std::string& route, const httplib::Request& req, httplib::Response& res)
    {
        const Json body = ParseBounded(req.body);
        LogRequest(req, body);
        if (ApplyFault(req.method, route, DataKind::Record, res)) return;
        MakerAnswer answer = maker.Serve(route, body);
        res.status = answer.httpStatus;
        res.set_content(answer.body, kJson);
    }

    // Returns the real answer's status; -1 for unknown paths and scripted faults.
    int ServeApi(const std::string& rawPath, const httplib::Request& req, httplib::Response& res)
    {
        Json body = ParseBounded(req.body);
        LogRequest(req, body);

        std::vector<std::string> segments = Segments(rawPath);
        ApiRequest request;
        const Route* route = nullptr;
        if (!segments.empty() && segments[0] == kApiVersion)
            route = FindRoute(req.method, std::vector<std::string>(segments.begin() + 1, segments.end()), request.id);
        if (!route) {
            res.status = 404;
            res.set_content(R"({"error":"not found"})", kJson);
            return -1;
        }
        if (ApplyFault(req.method, route->path, route->kind, res)) return -1;
        ApiAnswer answer;
        if (maintenance) {
            answer.status = ServiceDownForMaintenance;
        } else {
            request.method = req.method;
            request.body = std::move(body);
            if (req.has_header("Authorization")) request.bearer = req.get_header_value("Authorization");
            answer = Run(*route, request);
        }
        res.status = 200;
        res.set_content(answer.Envelope(), kJson);
        return answer.status;
    }

    // One request, one transaction; a refused request changes nothing. Password hashes are
    // computed between runs, outside the lock (see PasswordWork).
    ApiAnswer Run(const Route& route, const ApiRequest& request)
    {
        PasswordWork passwords(options.api.passwordIterations);
        for (int run = 1;; ++run) {
            if (std::optional<ApiAnswer> answer = RunLocked(route, request, passwords)) return *answer;
            if (run == kPasswordRuns) {
                ApiAnswer busy;
                busy.status = ServerError;
                busy.error = kTryAgain;
                return busy;
            }
            if (options.hashing) options.hashing();
            passwords.Compute();
        }
    }

    // None when the run asked for password hashes first.
    std::optional<ApiAnswer> RunLocked(const Route& route, const ApiRequest& request, PasswordWork& passwords)
    {
        std::lock_guard lock(storeMutex);
        try {
            Transaction tx(store.Db());
            ApiContext context{store, options.api, attempts, passwords, NowMs(),
                [this](const std::string& email, const std::string& code) { Mail(email, code); }, std::nullopt};
            ApiAnswer answer = Handle(route, context, request);
            if (answer.status == Ok) tx.Commit();
            return answer;
        } catch (const PasswordWork::Pending&) {
            return std::nullopt;
        } catch (const std::exception& e) {
            Log(std::string("internal error: ") + e.what());
            ApiAnswer answer;
            answer.status = ServerError;
            return answer;
        }
    }

    // An entry leaves the outbox with its code's life, so that the outbox keeps no more than the
    // codes that could still be used.
    void Mail(const std::string& email, const std::string& code)
    {
        const int64_t now = NowMs();
        std::lock_guard lock(outboxMutex);
        std::erase_if(outbox, [&](const auto& entry) { return entry.second.expiresAt < now; });
        outbox[Lower(email)] = Mailed{code, now + int64_t(options.api.codeTtlSeconds) * 1000};
    }

    void ServeDev(const std::string& rawPath, const httplib::Request& req, httplib::Response& res)
    {
        auto reply = [&](int status, const Json& body) {
            res.status = status;
            res.set_content(JsonText(body), kJson);
        };
        const std::string& m = req.method;
        if (rawPath == "/_dev/faults" && m == "POST") {
            Fault fault;
            std::string reason;
            auto makerFile = [this](const std::string& method, const std::string& path) {
                return !options.makerDir.empty() && method == "GET" && ReadServedFile(options.makerDir, path).has_value();
            };
            if (!ParseFault(req.body, fault, reason, makerFile) || !faults.Add(fault, reason)) return reply(400, {{"error", reason}});
            return reply(200, Json::object());
        }
        if (rawPath == "/_dev/faults" && m == "DELETE") {
            faults.Clear();
            return reply(200, Json::object());
        }
        if (rawPath == "/_dev/maintenance" && m == "POST") {
            Json body = ParseBounded(req.body);
            if (!body.is_object() || !body.contains("on") || !body["on"].is_boolean())
                return reply(400, {{"error", "the body must be {\"on\": true or false}"}});
            maintenance = body["on"].get<bool>();
            return reply(200, Json::object());
        }
        if (rawPath == "/_dev/outbox" && m == "GET") {
            std::string email = req.get_param_value("email");
            std::lock_guard lock(outboxMutex);
            auto it = outbox.find(Lower(email));
            if (it == outbox.end()) return reply(404, {{"error", "no code was mailed to " + email}});
            return reply(200, {{"email", email}, {"code", it->second.code}});
        }
        if (rawPath == "/_dev/events" && m == "GET") {
            res.status = 200;
            res.set_content(maker.Events(), kJson);
            return;
        }
        if (rawPath == "/_dev/events" && m == "DELETE") {
            maker.ClearEvents();
            return reply(200, Json::object());
        }
        if (rawPath == "/_dev/requests" && m == "GET") {
            const std::string from = req.get_param_value("from");
            const std::optional<uint64_t> first = from.empty() ? 0 : Decimal(from);
            if (!first || from.size() > 18) return reply(400, {{"error", "\"from\" is an entry's number"}});
            RequestLogPage page = requests.Page(*first);
            res.status = 200;
            if (page.next) res.set_header("Link", "</_dev/requests?from=" + std::to_string(*page.next) + ">; rel=\"next\"");
            res.set_header("Content-Type", kJson);
            res.body = std::move(page.json);
            return;
        }
        if (rawPath == "/_dev/requests" && m == "DELETE") {
            requests.Clear();
            return reply(200, Json::object());
        }
        reply(404, {{"error", "not found"}});
    }

    DevServerOptions options;
    MakerServices maker;
    Store store;
    std::mutex storeMutex;
    Attempts attempts; // under storeMutex
    FaultQueue faults;
    RequestLog requests;
    mutable std::mutex outboxMutex;
    struct Mailed {
        std::string code;
        int64_t expiresAt; // the code's, on the server's clock
    };
    std::map<std::string, Mailed> outbox; // by address, lower case
    std::atomic<bool> maintenance{false};
    std::atomic<int64_t> clockOffsetMs{0};
    HttpFront front{FrontOptions(), [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); }};
    bool started = false;
    int port = 0;
};

DevServer::DevServer(DevServerOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

DevServer::~DevServer() { Stop(); }

void DevServer::Start()
{
    Impl& impl = *_impl;
    if (impl.started) return;
    impl.port = impl.front.Listen(impl.options.port);
    if (impl.port <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(impl.options.port));
    impl.front.Start();
    impl.started = true;
}

void DevServer::Stop()
{
    _impl->faults.Shutdown();
    _impl->front.Stop();
}

int DevServer::Port() const { return _impl->port; }
std::string DevServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->port); }
std::string DevServer::ApiUrl() const { return BaseUrl() + "/" + kApiVersion; }
void DevServer::SetClockOffset(std::chrono::milliseconds offset) { _impl->clockOffsetMs = offset.count(); }
void DevServer::SetMaintenance(bool on) { _impl->maintenance = on; }
bool DevServer::AddFault(const Fault& fault)
{
    std::string reason;
    return _impl->faults.Add(fault, reason);
}
void DevServer::ClearFaults() { _impl->faults.Clear(); }

std::optional<std::string> DevServer::LastCode(const std::string& email) const
{
    std::lock_guard lock(_impl->outboxMutex);
    auto it = _impl->outbox.find(Lower(email));
    if (it == _impl->outbox.end()) return std::nullopt;
    return it->second.code;
}

size_t DevServer::HeldBytes() const { return _impl->front.HeldBytes(); }
size_t DevServer::PeakHeldBytes() const { return _impl->front.PeakHeldBytes(); }

std::vector<LoggedRequest> DevServer::Requests() const { return _impl->requests.Entries(); }
void DevServer::ClearRequests() { _impl->requests.Clear(); }
std::string DevServer::Events() const { return _impl->maker.Events(); }

} // namespace velmora::devserver
