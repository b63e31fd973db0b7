// Requests as a hostile client frames them, on bare sockets: each gets a definite answer, nothing
// past the bounds is kept, and the server goes on answering the others.
#include "tools/devserver/tests/DevServerFixture.h"
#include "tools/devserver/tests/RawClient.h"
#include "engine/testing/CaseNames.h"

#include <zlib.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace velmora::devserver::test {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMb = size_t(1) << 20;

// A gzip stream, or with windowBits 15 a zlib ("deflate") one.
std::string Gzip(const std::string& data, int windowBits = 15 + 16)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, uLong(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string LoginBody()
{
    return Json{{"email", "parent@x.org"}, {"password", "wrong-one"}, {"device", DeviceJson("d1")}}.dump();
}

std::string Post(const std::string& path, const std::string& headers, const std::string& body)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

std::string WithLength(const std::string& path, const std::string& body, const std::string& more = {})
{
    return Post(path, more + "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n", body);
}

std::string Chunked(const std::string& path, const std::string& body, size_t chunk)
{
    std::string chunks;
    char size[32];
    for (size_t at = 0; at < body.size(); at += chunk) {
        const size_t n = std::min(chunk, body.size() - at);
        std::snprintf(size, sizeof size, "%zx\r\n", n);
        chunks += size + body.substr(at, n) + "\r\n";
    }
    return Post(path, "Transfer-Encoding: chunked\r\n", chunks + "0\r\n\r\n");
}

std::string Headers(size_t count, size_t valueBytes)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) out += "X-H" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
    return out;
}

struct HostileCase {
    const char* name;
    std::function<std::string()> request;
    int http;             // the HTTP status the client gets
    int status;           // the envelope's status, when the API answered (-1: no envelope)
    size_t keptBodyBytes; // at most this much of the body is in the request log
};

class HostileRequestTest : public DevServerTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileRequestTest, GetsADefiniteAnswerKeepsNothingPastTheBoundsAndTheOthersAreAnswered)
{
    const HostileCase& c = GetParam();
    Register("parent@x.org");
    server->ClearRequests();
    const std::string answer = Exchange(server->Port(), c.request());
    EXPECT_EQ(StatusOf(answer), c.http) << answer.substr(0, 300);
    if (c.status >= 0) EXPECT_EQ(Json::parse(BodyOf(answer), nullptr, false).value("status", -100), c.status) << BodyOf(answer);
    else EXPECT_TRUE(Json::parse(BodyOf(answer), nullptr, false).contains("error")) << BodyOf(answer);
    for (const LoggedRequest& logged : server->Requests()) EXPECT_LE(logged.body.size(), c.keptBodyBytes);

    // The log still reads, and a plain call is answered.
    EXPECT_EQ(Send("GET", "/_dev/requests").http, 200);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 0);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Framings, HostileRequestTest, ::testing::Values(
    HostileCase{"NestedBody", [] { return WithLength("/v1.2/users/login", Nested(100000)); }, 200, 4000, 200000},
    HostileCase{"NestedBodyOfAnUnknownPath", [] { return WithLength("/v1.2/nowhere", Nested(100000)); }, 404, -1, 200000},
    HostileCase{"NestedFault", [] { return WithLength("/_dev/faults", Nested(100000)); }, 400, -1, 0},
    HostileCase{"NestedEvent", [] { return WithLength("/apps/stat/events", "{\"a\":" + Nested(100000) + "}"); }, 422, -1, 200010},
    HostileCase{"ChunkedWithinTheLimit", [] { return Chunked("/v1.2/users/login", LoginBody(), 7); }, 200, 4011, 1000},
    HostileCase{"ChunkedOverTheLimit", [] { return Chunked("/v1.2/users/login", std::string(2 * kMb, 'x'), 65536); }, 413, -1, 0},
    HostileCase{"ChunkedInTinyChunks", [] { return Chunked("/v1.2/users/login", std::string(kMb, 'x'), 1); }, 413, -1, 0},
    HostileCase{"LengthOverTheLimit", [] { return Post("/v1.2/users/login", "Content-Length: 20000000\r\n", std::string(64 * 1024, 'x')); }, 413, -1, 0},
    // A request without a length has no body: what follows the head is never read as one.
    HostileCase{"BodyWithoutALength", [] { return Post("/v1.2/users/login", "Content-Type: application/json\r\n", std::string(256 * 1024, 'x')); }, 200, 4000, 0},
    HostileCase{"GzipWithinTheLimit", [] { return WithLength("/v1.2/users/login", Gzip(LoginBody()), "Content-Encoding: gzip\r\n"); }, 200, 4011, 1000},
    HostileCase{"GzipInflatingPastTheLimit", [] { return WithLength("/v1.2/users/login", Gzip(std::string(20 * kMb, ' ')), "Content-Encoding: gzip\r\n"); }, 413, -1, 0},
    HostileCase{"DeflateInflatingPastTheLimit", [] { return WithLength("/v1.2/users/login", Gzip(std::string(3 * kMb, ' '), 15), "Content-Encoding: deflate\r\n"); }, 413, -1, 0},
    HostileCase{"GzipThatIsNot", [] { return WithLength("/v1.2/users/login", "plain text", "Content-Encoding: gzip\r\n"); }, 400, -1, 0},
    HostileCase{"EncodingNotRead", [] { return WithLength("/v1.2/users/login", LoginBody(), "Content-Encoding: br\r\n"); }, 415, -1, 0},
    HostileCase{"HeaderFlood", [] { return Post("/v1.2/users/login", Headers(200000, 4), ""); }, 431, -1, 0},
    HostileCase{"MoreThanAHundredHeaders", [] { return WithLength("/v1.2/users/login", LoginBody(), Headers(100, 1)); }, 431, -1, 0},
    HostileCase{"OneHugeHeader", [] { return WithLength("/v1.2/users/login", LoginBody(), Headers(1, 40000)); }, 431, -1, 0},
    HostileCase{"LengthAndChunks", [] { return Post("/v1.2/users/login", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"TwoLengths", [] { return Post("/v1.2/users/login", "Content-Length: 2\r\nContent-Length: 3\r\n", "{}"); }, 400, -1, 0},
    HostileCase{"NoRequestLine", [] { return std::string("hello\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"HeaderWithoutAColon", [] { return Post("/v1.2/users/login", "Broken header\r\n", ""); }, 400, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevServerTest, OrdinaryFramingsAreServed)
{
    Register("parent@x.org");
    const std::string login = Json{{"email", "parent@x.org"}, {"password", "secret1"}, {"device", DeviceJson("d2")}}.dump();
    // A client that waits for "100 Continue" before its body gets it, then its answer.
    const std::string request = WithLength("/v1.2/users/login", login, "Expect: 100-continue\r\n");
    const int fd = Connect(server->Port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, request.substr(0, request.size() - login.size())));
    EXPECT_EQ(ReadToEnd(fd, 3s, true), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(SendAll(fd, login));
    const std::string continued = ReadToEnd(fd, 3s);
    ::close(fd);
    EXPECT_EQ(StatusOf(continued), 200);
    EXPECT_EQ(Json::parse(BodyOf(continued), nullptr, false).value("status", -100), 0);
    // HTTP/1.0, and a second request behind the first on the connection: one answer, then the close.
    const std::string two = "GET /v1.2/profiles HTTP/1.0\r\n\r\nGET /v1.2/devices HTTP/1.0\r\n\r\n";
    const std::string answer = Exchange(server->Port(), two);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find("Connection: close\r\n"), std::string::npos);
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos);
    // HEAD: the length of what GET would carry, without it.
    const std::string head = Exchange(server->Port(), "HEAD /v1.2/profiles HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(StatusOf(head), 404);
    EXPECT_NE(head.find("Content-Length: 21\r\n"), std::string::npos) << head;
    EXPECT_EQ(BodyOf(head), "");
    EXPECT_EQ(StatusOf(Exchange(server->Port(), "OPTIONS / HTTP/1.1\r\n\r\n")), 405);
}

TEST_F(DevServerTest, DeepDocumentsReadAsNoJsonAndTheLogShowsThemAsText)
{
    // Nested as deeply as the bound allows, a body still reads; one level more reads as no JSON.
    const std::string bounded = "{\"a\":" + Nested(MaxJsonDepth - 1) + "}";
    EXPECT_FALSE(ParseBounded(bounded).is_discarded());
    EXPECT_TRUE(ParseBounded("{\"a\":" + Nested(MaxJsonDepth) + "}").is_discarded());
    // Brackets inside texts are no nesting, escaped quotes included; a stray closing is no JSON.
    EXPECT_EQ(ParseBounded("[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]").size(), 1u);
    EXPECT_TRUE(ParseBounded("]" + Nested(10)).is_discarded());

    Reply deep = Api("POST", "users/login", Json::parse(bounded));
    EXPECT_EQ(deep.Status(), 4000); // read, but no login
    ASSERT_EQ(Exchange(server->Port(), WithLength("/v1.2/users/login", "{\"n\":" + Nested(5000) + "}"))
                  .find("HTTP/1.1 200"), 0u);
    Reply log = Send("GET", "/_dev/requests");
    ASSERT_EQ(log.http, 200);
    ASSERT_EQ(log.json.size(), 2u);
    EXPECT_EQ(log.json[1]["body"].get<std::string>().size(), 5000u * 2 + 6); // shown as it came, unread
}

TEST_F(DevServerTest, TheRequestLogMasksConfirmationCodes)
{
    Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    const std::string code = *server->LastCode("parent@x.org");
    Api("POST", "users/check_confirmation_code", {{"email", "parent@x.org"}, {"confirmationCode", code}});
    Reply log = Send("GET", "/_dev/requests");
    ASSERT_EQ(log.json.size(), 3u);
    EXPECT_EQ(Json::parse(log.json[2]["body"].get<std::string>())["confirmationCode"], "-Stripped-");
    EXPECT_EQ(log.body.find(code), std::string::npos);
}

TEST_F(DevServerTest, TheRequestLogIsBoundedInBytesUnknownPathsIncluded)
{
    const std::string body(kMb - 1024, 'x');
    for (int i = 0; i < 12; ++i) {
        Reply r = Send("POST", "/v1.2/nowhere/" + std::to_string(i), body);
        ASSERT_EQ(r.http, 404);
    }
    std::vector<LoggedRequest> kept = server->Requests();
    size_t bytes = 0;
    for (const LoggedRequest& r : kept) bytes += RequestLog::SizeOf(r);
    EXPECT_LE(bytes, RequestLog::CapacityBytes);
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), 12u);
    EXPECT_EQ(kept.back().target, "/v1.2/nowhere/11"); // the newest stay
    EXPECT_EQ(Send("GET", "/_dev/requests").http, 200);
}

TEST_F(DevServerTest, BurstsOfConnectionsFromFiftyThreadsAreAllAnswered)
{
    std::atomic<int> answered{0}, unanswered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 50; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 40; ++i) {
                const std::string answer = Exchange(server->Port(), "GET /v1.2/profiles HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
                ++(StatusOf(answer) == 200 ? answered : unanswered);
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(answered, 2000);
}

} // namespace
} // namespace velmora::devserver::test
