// Requests as a hostile client frames them, on bare sockets: each gets a definite answer, nothing
// past the bounds is kept, and the server goes on answering the others.
#include "tools/devserver/tests/DevServerFixture.h"
#include "tools/devserver/tests/HeapBytes.h"
#include "tools/devserver/tests/RawClient.h"
#include "engine/testing/CaseNames.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/Gate.h"

#include <sys/ioctl.h>
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::devserver::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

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

// A sign-in body whose object has `count` short keys, a password among them.
std::string ManyKeys(size_t count)
{
    std::string body = R"({"email":"parent@x.org","password":"hunter2-l","device":{"uuid":"d1"})";
    for (size_t i = 0; i < count; ++i) body += ",\"k" + std::to_string(i) + "\":0";
    return body + "}";
}

// A completion listing `count` stories.
std::string ManyStories(size_t count)
{
    std::string stories;
    for (size_t i = 0; i < count; ++i) stories += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + ",\"completedGames\":1}";
    return R"({"profileUUID":"p","stories":[)" + stories + "]}";
}

// A sign-in body that does not read, a password in it.
std::string UnreadableSignIn(const std::string& text) { return WithLength("/v1.2/users/login", text); }

std::string Registration(const std::string& email)
{
    return WithLength("/v1.2/users/create", Json{{"email", email}, {"password", "secret1"}, {"device", DeviceJson("d9")}}.dump());
}

std::string Headers(size_t count, size_t valueBytes)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) out += "X-H" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
    return out;
}

// A devserver whose own log the test reads.
class LoggedServerTest : public DevServerTest {
public:
    using DevServerTest::Api;
    using DevServerTest::CreateProfile;
    using DevServerTest::Register;
    using DevServerTest::Send;
    using DevServerTest::SignIn;
    using DevServerTest::server;

    void SetUp() override { StartLogged({}); }
    void TearDown() override { server.reset(); } // before the lines it writes to go

    void StartLogged(DevServerOptions options)
    {
        server.reset();
        options.log = log.Sink();
        StartServer(options);
    }

    std::vector<std::string> LogLines() const { return log.Lines(); }
    bool WaitForLines(const std::string& text, size_t count, std::chrono::milliseconds limit) { return log.WaitForLines(text, count, limit); }

private:
    ServerLog log;
};

// No line the server writes holds a control byte, C1 controls (0x80-0x9F) included: none starts
// a line of its own or reaches a terminal. What the tests send logs as plain ASCII.
void ExpectPrintableLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; })) << line;
}

struct HostileCase {
    const char* name;
    std::function<std::string()> request;
    int http;             // the HTTP status the client gets
    int status;           // the envelope's status, when the API answered (-1: no envelope)
    size_t keptBodyBytes; // at most this much of the body is in the request log
    const char* secret = "hunter2"; // never shown in the log's pages
};

class HostileRequestTest : public LoggedServerTest, public ::testing::WithParamInterface<HostileCase> {};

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

    // The log still reads, shows no secret in clear, and a plain call is answered.
    const Reply page = Send("GET", "/_dev/requests");
    EXPECT_EQ(page.http, 200);
    EXPECT_EQ(page.body.find(c.secret), std::string::npos) << page.body.substr(0, 2000);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 0);
    ExpectPrintableLines(LogLines());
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
    // Host, Content-Type and Content-Length are three of them.
    HostileCase{"ExactlyAHundredHeaders", [] { return WithLength("/v1.2/users/login", LoginBody(), Headers(97, 1)); }, 200, 4011, 1000},
    HostileCase{"ExactlyAHundredAndOneHeaders", [] { return WithLength("/v1.2/users/login", LoginBody(), Headers(98, 1)); }, 431, -1, 0},
    HostileCase{"LengthOfTwentyThreeDigits", [] { return Post("/v1.2/users/login", "Content-Length: 99999999999999999999999\r\n", "{}"); }, 413, -1, 0},
    HostileCase{"NulInAHeaderValue", [] { return Post("/v1.2/users/login", "Content-Length: 2\0\r\n"s, "{}"); }, 400, -1, 0},
    HostileCase{"BareLineBreakInAHeaderValue", [] { return Post("/v1.2/users/login", "X-A: a\nContent-Length: 2\r\n", "{}"); }, 400, -1, 0},
    // A target that would write a line of its own, in red, into the server's log.
    HostileCase{"TargetWithALineBreakAndAnEscape", [] { return std::string("GET /v1.2/x\nvelmora-devserver:\x1b[31mFORGED-LINE HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"TargetWithANul", [] { return "GET /v1.2/profiles\0x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"s; }, 400, -1, 0},
    HostileCase{"TargetWithATab", [] { return std::string("GET /v1.2/pro\tfiles HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"TargetWithADel", [] { return std::string("GET /v1.2/pro\x7f HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"OneHugeHeader", [] { return WithLength("/v1.2/users/login", LoginBody(), Headers(1, 40000)); }, 431, -1, 0},
    HostileCase{"LengthAndChunks", [] { return Post("/v1.2/users/login", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"TwoLengths", [] { return Post("/v1.2/users/login", "Content-Length: 2\r\nContent-Length: 3\r\n", "{}"); }, 400, -1, 0},
    HostileCase{"NoRequestLine", [] { return std::string("hello\r\n\r\n"); }, 400, -1, 0},
    HostileCase{"HeaderWithoutAColon", [] { return Post("/v1.2/users/login", "Broken header\r\n", ""); }, 400, -1, 0},
    // An 8-bit CSI that would turn the log red on a terminal that reads C1 controls.
    HostileCase{"TargetWithAnEightBitCsi", [] { return std::string("GET /v1.2/x\x9b" "31mFORGED HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }, 404, -1, 0},
    // Addresses as long as mail carries, one byte more, and a megabyte of one.
    HostileCase{"AnAddressOf254Bytes", [] { return Registration(std::string(248, 'a') + "@x.org"); }, 200, 0, 1000},
    HostileCase{"AnAddressOf255Bytes", [] { return Registration(std::string(249, 'a') + "@x.org"); }, 200, 4000, 1000},
    HostileCase{"AMegabyteAddress", [] { return Registration(std::string(kMb - 1024, 'a') + "@x.org"); }, 200, 4000, kMb},
    // Bodies that do not read, each with a secret in it: the log shows them by their size only.
    HostileCase{"SignInWithoutItsClosingBrace", [] { return UnreadableSignIn(R"({"email":"parent@x.org","password":"hunter2-a","device":{"uuid":"d1"})"); }, 200, 4000, 1000},
    HostileCase{"SignInWithTrailingJunk", [] { return UnreadableSignIn(R"({"email":"parent@x.org","password":"hunter2-b"} x)"); }, 200, 4000, 1000},
    HostileCase{"SignInWithANumberPastEveryDouble", [] { return UnreadableSignIn(R"({"email":"parent@x.org","password":"hunter2-c","n":1e999999})"); }, 200, 4000, 1000},
    HostileCase{"SignInWithALoneSurrogate", [] { return UnreadableSignIn(R"({"email":"parent@x.org","password":"hunter2-d","name":"\ud800"})"); }, 200, 4000, 1000},
    HostileCase{"SignInNestedPastTheBound", [] { return UnreadableSignIn(R"({"password":"hunter2-e","a":)" + Nested(MaxJsonDepth) + "}"); }, 200, 4000, 1000},
    HostileCase{"SignInWithARawFf", [] { return UnreadableSignIn("{\"email\":\"parent@x.org\",\"password\":\"hunter2-f\xff\"}"); }, 200, 4000, 1000},
    HostileCase{"SignInInSingleQuotes", [] { return UnreadableSignIn("{'email':'parent@x.org','password':'hunter2-g'}"); }, 200, 4000, 1000},
    HostileCase{"TokenSignInThatDoesNotRead", [] { return UnreadableSignIn(R"({"token":"hunter2-h","device":{"uuid":"d1"}}})"); }, 200, 4000, 1000},
    HostileCase{"CodeCheckThatDoesNotRead", [] { return WithLength("/v1.2/users/check_confirmation_code", R"({"email":"parent@x.org","confirmationCode":"hunter2-i")"); }, 200, 4000, 1000},
    // Secrets that are no text: hidden by their name, whatever they hold.
    HostileCase{"APasswordThatIsANumber", [] { return UnreadableSignIn(R"({"email":"parent@x.org","password":87654321,"device":{"uuid":"d1"}})"); }, 200, 4000, 1000, "87654321"},
    HostileCase{"ACodeThatIsANumber", [] { return WithLength("/v1.2/users/check_confirmation_code", R"({"email":"parent@x.org","confirmationCode":975312})"); }, 200, 4000, 1000, "975312"},
    HostileCase{"ACodeInAList", [] { return WithLength("/v1.2/users/check_confirmation_code", R"({"email":"parent@x.org","confirmationCode":["hunter2-j"]})"); }, 200, 4000, 1000},
    HostileCase{"APasswordInAnObject", [] { return UnreadableSignIn(R"({"email":"parent@x.org","password":{"value":"hunter2-k"},"device":{"uuid":"d1"}})"); }, 200, 4000, 1000},
    // Members past the bound, in an object and in a list: refused as a body that does not read.
    HostileCase{"ASignInOfManyKeys", [] { return UnreadableSignIn(ManyKeys(80000)); }, 200, 4000, kMb},
    HostileCase{"ACompletionOfManyStories", [] { return WithLength("/v1.2/games/complete", ManyStories(30000)); }, 200, 4010, kMb}),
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

TEST_F(DevServerTest, DeepDocumentsReadAsNoJsonAndTheLogShowsThemByTheirSize)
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
    EXPECT_EQ(log.json[1]["body"], "-Not JSON-");
    EXPECT_EQ(log.json[1]["bodyBytes"], 5000u * 2 + 6);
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

// Clients that hold the server in other ways than by one request's framing: by answers they
// never take, by slow hashes, by codes asked for again and again. Each case runs on a server of
// its own, with its own options, and ends by a plain call answered.
class HostileClientsTest;
struct HostileClientsCase {
    const char* name;
    void (*run)(HostileClientsTest&);
};

class HostileClientsTest : public LoggedServerTest, public ::testing::WithParamInterface<HostileClientsCase> {};

void TwentyLogReadersThatNeverRead(HostileClientsTest& t)
{
    DevServerOptions options;
    options.limits.bufferedBytes = 4 * kMb;
    options.answerDeadline = 1s;
    t.StartLogged(options);
    const std::string token = t.Register("parent@x.org");
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port()));
    const std::vector<int> readers = OpenStalledLogReaders(t.server->Port(), 20);
    ASSERT_EQ(readers.size(), 20u);
    // Their answers together would pass the bound: the pages wait for room, a plain call is
    // answered meanwhile, and the stalled answers go at their deadline.
    EXPECT_EQ(t.Api("GET", "profiles", nullptr, token).Status(), 0);
    EXPECT_TRUE(t.WaitForLines("GET /_dev/requests dropped its answer", 1, 10s));
    EXPECT_LE(t.server->PeakHeldBytes(), options.limits.bufferedBytes);
    EXPECT_LE(t.server->HeldBytes(), options.limits.bufferedBytes);
    for (int fd : readers) ::close(fd);
}

// A file (4 MB unless told) served as /content/big.bin by a server whose answers stall out after
// 400 ms; the folder goes with it.
struct BigFileServer {
    explicit BigFileServer(HostileClientsTest& t, size_t bytes = 4 * kMb, std::chrono::milliseconds answerDeadline = 400ms,
        size_t bufferedBytes = HttpLimits{}.bufferedBytes)
        : folder(engine::test::MakeTempDir("devserver-big")), file(bytes, '\0')
    {
        for (size_t i = 0; i < file.size(); ++i) file[i] = char('a' + i % 23);
        { std::ofstream(folder / "big.bin", std::ios::binary) << file; }
        DevServerOptions options;
        options.contentDir = folder.string();
        options.answerDeadline = answerDeadline;
        options.limits.bufferedBytes = bufferedBytes;
        t.StartLogged(options);
    }
    ~BigFileServer() { std::filesystem::remove_all(folder); }
    BigFileServer(const BigFileServer&) = delete;
    BigFileServer& operator=(const BigFileServer&) = delete;

    std::filesystem::path folder;
    std::string file;
};

// A client that takes nothing of its answer is dropped at the answer's stall deadline.
void AReaderThatTakesNothing(HostileClientsTest& t)
{
    const BigFileServer big(t);
    const int fd = Connect(t.server->Port(), 4096);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, "GET /content/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const auto waitFor = [&](auto holds) {
        for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until; std::this_thread::yield())
            if (holds()) return true;
        return false;
    };
    EXPECT_TRUE(waitFor([&] { return t.server->HeldBytes() > 3 * kMb; })) << "the answer was never written";
    // Its first bytes arrived, left unread: the server still holds the whole answer until the
    // kernel has taken all of it.
    EXPECT_TRUE(waitFor([&] {
        int arrived = 0;
        return ::ioctl(fd, FIONREAD, &arrived) == 0 && arrived > 0;
    }));
    const size_t whole = t.server->HeldBytes();
    EXPECT_GT(whole, 4 * kMb);
    EXPECT_TRUE(waitFor([&] { return t.server->HeldBytes() != whole; }));
    EXPECT_EQ(t.server->HeldBytes(), 0u) << "only what is still to be sent is counted";
    EXPECT_TRUE(waitFor([&] { return t.server->HeldBytes() == 0; })) << "the stalled answer is still held";
    EXPECT_EQ(t.Api("GET", "profiles").Status(), 4010);
    ::close(fd);
}

// Reads the big file's answer taking `bytes` once every `period` (unless told, each tenth of the
// answer deadline), for 20 s at the most; returns what arrived and whether the server closed.
// The socket's buffer is as small as what is taken at once, so that what the client takes is
// what the server sees go.
std::pair<std::string, bool> ReadPaced(int port, size_t bytes, std::chrono::milliseconds period = 40ms)
{
    std::pair<std::string, bool> out{{}, false};
    const int fd = Connect(port, int(bytes));
    if (fd < 0 || !SendAll(fd, "GET /content/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) return out;
    std::vector<char> buffer(bytes);
    for (auto until = std::chrono::steady_clock::now() + 20s; !out.second && std::chrono::steady_clock::now() < until;) {
        const auto next = std::chrono::steady_clock::now() + period;
        for (size_t taken = 0; taken < bytes && std::chrono::steady_clock::now() < until;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) continue;
            const ssize_t n = ::recv(fd, buffer.data(), bytes - taken, 0);
            if (n <= 0) {
                out.second = true;
                break;
            }
            out.first.append(buffer.data(), size_t(n));
            taken += size_t(n);
        }
        std::this_thread::sleep_until(next); // the client's pace, not a wait for the server
    }
    ::close(fd);
    return out;
}

void PacedReaders(HostileClientsTest& t, size_t bytesPerRead, bool whole)
{
    const BigFileServer big(t);
    const std::string& file = big.file;
    const auto [answer, closed] = ReadPaced(t.server->Port(), bytesPerRead);
    EXPECT_TRUE(closed);
    if (whole) {
        EXPECT_EQ(StatusOf(answer), 200);
        EXPECT_EQ(BodyOf(answer).size(), file.size());
        EXPECT_TRUE(BodyOf(answer) == file);
    } else {
        // 400 kB a second, steady enough for the stall deadline, would take 10 s: the answer's
        // size gives it 6.8 s (the deadline once more for every 256 kB).
        EXPECT_GT(BodyOf(answer).size(), kMb) << "dropped as a stall while it took its answer";
        EXPECT_LT(BodyOf(answer).size(), file.size());
    }
    EXPECT_EQ(t.Api("GET", "profiles").Status(), 4010);
}

// A client that sends more than its request, bytes the server never reads, and shuts its side
// before it takes the answer: the answer still arrives whole, never cut off by a reset.
void AClientThatHungUpLeavingBytesUnread(HostileClientsTest& t)
{
    const BigFileServer big(t);
    const int fd = Connect(t.server->Port(), 4096);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, "GET /content/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" + std::string(64 * 1024, 'x')));
    ::shutdown(fd, SHUT_WR);
    const std::string answer = ReadToEnd(fd, 10s);
    ::close(fd);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_TRUE(BodyOf(answer) == big.file) << BodyOf(answer).size() << " of " << big.file.size() << " bytes arrived";
    EXPECT_EQ(t.Api("GET", "profiles").Status(), 4010);
}

void ASlowSteadyReaderOfAFourMegabyteAnswer(HostileClientsTest& t) { PacedReaders(t, 131072, true); }

// A reader that takes 17 kB each time half the stall deadline passed: never a stall, though its
// socket does not turn writable between (what the kernel holds of the answer is far more). It
// is let go at its answer's whole time (for 1.5 MB, 400 ms seven times over), and not before.
void ALittleTakenWithinEachStallDeadline(HostileClientsTest& t)
{
    const BigFileServer big(t, 3 * kMb / 2);
    const auto [answer, closed] = ReadPaced(t.server->Port(), 17 * 1024, 200ms);
    EXPECT_TRUE(closed);
    EXPECT_GT(BodyOf(answer).size(), 8u * 17 * 1024) << "dropped as a stall while it took its answer";
    EXPECT_LT(BodyOf(answer).size(), big.file.size());
    EXPECT_EQ(t.Api("GET", "profiles").Status(), 4010);
}
void ATrickleAboveAStallBelowItsSizesRate(HostileClientsTest& t) { PacedReaders(t, 16384, false); }

// A reader taking 17 kB each time 1.9 s of a 2 s stall deadline passed, on a socket of about
// that size: its kernel tells the server of the room it made only when the server's probes of
// a closed window come by, seconds late, so a deadline may see less than 16 kB taken. It keeps
// to the rule on the whole, and is let go at its answer's whole time (for 1.25 MB, the deadline
// six times over), not before.
void ALittleTakenWithinEachLongStallDeadline(HostileClientsTest& t)
{
    const BigFileServer big(t, 5 * kMb / 4, 2s);
    const auto start = std::chrono::steady_clock::now();
    const auto [answer, closed] = ReadPaced(t.server->Port(), 17 * 1024, 1900ms);
    EXPECT_TRUE(closed);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2s * 6) << "dropped as a stall while it kept to the rule";
    EXPECT_LT(BodyOf(answer).size(), big.file.size());
}

// Holds the next call that hashes a password inside its hash (outside the store's lock) until
// released; every other call hashes as it comes.
struct HashHold {
    std::atomic<bool> armed{false};
    std::mutex mutex;
    std::condition_variable entered;
    bool inside = false;
    engine::test::Gate release;

    // Starts the server with the hook (the hold outlives it: the hook keeps it).
    static std::shared_ptr<HashHold> On(HostileClientsTest& t)
    {
        auto hold = std::make_shared<HashHold>();
        DevServerOptions options;
        options.hashing = [hold] {
            if (!hold->armed.exchange(false)) return;
            {
                std::lock_guard lock(hold->mutex);
                hold->inside = true;
            }
            hold->entered.notify_all();
            hold->release.Pass();
        };
        t.StartLogged(options);
        return hold;
    }

    bool WaitInside()
    {
        std::unique_lock lock(mutex);
        return entered.wait_for(lock, 10s, [&] { return inside; });
    }
};

// A sign-in held in the hook, on a thread of its own, with what it got once answered.
struct HeldSignIn {
    std::atomic<bool> answered{false};
    Reply reply;
    std::thread thread;

    HeldSignIn(HostileClientsTest& t, HashHold& hold, const std::string& password)
    {
        hold.armed = true;
        thread = std::thread([this, &t, password] {
            reply = t.SignIn("parent@x.org", password, "d2");
            answered = true;
        });
    }
    ~HeldSignIn()
    {
        if (thread.joinable()) thread.join();
    }
};

// One sign-in stays inside its password hash while other calls, a registration's hash among
// them, are answered.
void ASignInHeldInItsHash(HostileClientsTest& t)
{
    auto hold = HashHold::On(t);
    const std::string token = t.Register("parent@x.org");
    HeldSignIn signIn(t, *hold, "secret1");
    EXPECT_TRUE(hold->WaitInside());
    EXPECT_EQ(t.Api("GET", "profiles", nullptr, token).Status(), 0);
    EXPECT_FALSE(t.Register("other@x.org").empty());
    EXPECT_FALSE(signIn.answered) << "the held sign-in did not wait in its hash";
    hold->release.Open();
    signIn.thread.join();
    EXPECT_EQ(signIn.reply.Status(), 0) << signIn.reply.body;
}

// The password changes while a sign-in with the old one hashes: the sign-in is judged on the
// account as it is when it goes on, and refused.
void APasswordChangedWhileASignInHashes(HostileClientsTest& t)
{
    auto hold = HashHold::On(t);
    t.Register("parent@x.org");
    HeldSignIn signIn(t, *hold, "secret1");
    EXPECT_TRUE(hold->WaitInside());
    ASSERT_EQ(t.Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    Reply reset = t.Api("POST", "users/set_password_with_confirmation_code",
        {{"email", "parent@x.org"}, {"newPassword", "secret2"}, {"confirmationCode", *t.server->LastCode("parent@x.org")}});
    EXPECT_EQ(reset.Status(), 0) << reset.body;
    hold->release.Open();
    signIn.thread.join();
    EXPECT_EQ(signIn.reply.Status(), 4011) << signIn.reply.body;
    EXPECT_EQ(t.SignIn("parent@x.org", "secret2", "d1").Status(), 0);
}

// Codes asked for again and again with wrong tries between: the account's wrong tries are
// counted across its codes, and its code requests too; its owner goes on once the window passed.
void CodesAskedAgainAndAgain(HostileClientsTest& t)
{
    t.Register("parent@x.org");
    auto check = [&](const std::string& code) {
        return t.Api("POST", "users/check_confirmation_code", {{"email", "parent@x.org"}, {"confirmationCode", code}});
    };
    int mailed = 0, refusedMail = 0, wrongAnswered = 0;
    for (int round = 0; round < 8; ++round) {
        Reply asked = t.Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}});
        if (asked.Status() == 0) {
            ++mailed;
        } else {
            ++refusedMail;
            EXPECT_EQ(asked.Status(), 4000);
            EXPECT_EQ(asked.json.value("error", "").rfind("Too many codes were asked for: try again in ", 0), 0u) << asked.body;
        }
        const std::string code = *t.server->LastCode("parent@x.org");
        for (int i = 0; i < 4; ++i) {
            Reply r = check(code == "000000" ? "111111" : "000000");
            if (r.Status() == 4043) ++wrongAnswered;
            else EXPECT_EQ(r.Status(), 4122) << r.body;
        }
    }
    EXPECT_EQ(wrongAnswered, 5); // the account's tries, however many codes were mailed
    EXPECT_EQ(mailed, 5);
    EXPECT_EQ(refusedMail, 3);
    EXPECT_EQ(check(*t.server->LastCode("parent@x.org")).Status(), 4122); // the right one too

    t.server->SetClockOffset(901s);
    ASSERT_EQ(t.Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    EXPECT_EQ(check(*t.server->LastCode("parent@x.org")).Status(), 0);
}

// A locked account's owner resets the password with the mailed code and signs in with it at once.
void ALockedAccountResetByItsCode(HostileClientsTest& t)
{
    t.Register("parent@x.org");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(t.SignIn("parent@x.org", "guess" + std::to_string(i), "d1").Status(), 4011);
    ASSERT_EQ(t.SignIn("parent@x.org", "secret1", "d1").Status(), 4000);
    ASSERT_EQ(t.Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    Reply reset = t.Api("POST", "users/set_password_with_confirmation_code",
        {{"email", "parent@x.org"}, {"newPassword", "secret2"}, {"confirmationCode", *t.server->LastCode("parent@x.org")}});
    ASSERT_EQ(reset.Status(), 0) << reset.body;
    EXPECT_EQ(t.SignIn("parent@x.org", "secret2", "d1").Status(), 0);
    EXPECT_EQ(t.SignIn("parent@x.org", "secret1", "d1").Status(), 4011);
}

// A signed-in call on a client that waits `limit` at most for its answer.
Reply CallWithin(HostileClientsTest& t, const std::string& token, std::chrono::milliseconds limit)
{
    httplib::Client client("127.0.0.1", t.server->Port());
    client.set_connection_timeout(limit);
    client.set_read_timeout(limit);
    client.set_write_timeout(limit);
    Reply reply;
    auto result = client.Get("/v1.2/profiles", {{"Accept", "application/json;charset=UTF-8"}, {"Authorization", "Bearer " + token}});
    if (!result) return reply;
    reply.http = result->status;
    reply.body = result->body;
    reply.json = Json::parse(reply.body, nullptr, false);
    return reply;
}

// Forty connections, one after the other, each sending the request and left open once its
// answer arrived: what the server holds meanwhile, by its own count and by the heap, stays
// within its bound (4 MB, where the forty requests are 20 to 40 MB).
void FortyLeftOpen(HostileClientsTest& t, const std::string& request, int status)
{
    DevServerOptions options;
    options.limits.bufferedBytes = 4 * kMb;
    t.StartLogged(options);
    std::vector<int> open;
    const size_t heapBefore = HeapBytes();
    size_t mostHeap = 0;
    for (int i = 0; i < 40; ++i) {
        const int fd = Connect(t.server->Port());
        ASSERT_GE(fd, 0);
        open.push_back(fd);
        SendAll(fd, request);
        ASSERT_EQ(StatusOf(ReadToEnd(fd, 5s, true)), status) << "request " << i;
        mostHeap = std::max(mostHeap, HeapBytes() - std::min(heapBefore, HeapBytes()));
    }
    EXPECT_LE(mostHeap, options.limits.bufferedBytes) << "the heap grew past the bound";
    EXPECT_LE(t.server->PeakHeldBytes(), options.limits.bufferedBytes);
    for (int fd : open) ::close(fd);
    EXPECT_EQ(t.Api("GET", "profiles").Status(), 4010);
}

// Refused part-way (a chunk whose size is no number after 512 kB of them): the body goes with
// the refusal, not with the connection.
void FortyRefusedChunkedRequestsLeftOpen(HostileClientsTest& t)
{
    std::string chunked = Chunked("/v1.2/users/login", std::string(512 * 1024, 'x'), 65536);
    chunked.resize(chunked.size() - 5); // "0\r\n\r\n"
    FortyLeftOpen(t, chunked + "zz\r\n", 400);
}

// Answered (404 at a test hook's path): the read buffer goes once the request is whole.
void FortyAnsweredMegabytePostsKeptOpen(HostileClientsTest& t)
{
    FortyLeftOpen(t, WithLength("/_dev/nowhere", std::string(kMb - 1024, 'x')), 404);
}

// No line names a dropped request by nothing: each says which request, and which limit.
void ExpectNamedDrops(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.find("dropped") != std::string::npos) {
            EXPECT_NE(line.rfind(" dropped", 0), 0u) << line;
        }
}

// 150 clients reading log pages and 120 posting 250 kB bodies at once, to a server of two
// workers and an 8 MB bound: what it holds stays within the bound, the posts give way (read
// no further, or refused 503), and every page reader and a plain call are answered whole.
void PageReadersBesidePostsOfLargeBodies(HostileClientsTest& t)
{
    DevServerOptions options;
    options.limits.bodyBytes = 256 * 1024;
    options.limits.bufferedBytes = 8 * kMb;
    options.workers = 2;
    t.StartLogged(options);
    const std::string token = t.Register("parent@x.org");
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port(), 3));
    const std::string post = WithLength("/v1.2/users/login", BackslashesBody(250 * 1024));
    Crowd crowd(t.server->Port(), {{kLogReaderRequest, 150}, {post, 120}}, 60s);
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0);
    const std::vector<Crowd::Answer> answers = crowd.Join();
    int pagesWhole = 0, postsAnswered = 0;
    for (size_t i = 0; i < answers.size(); ++i) {
        if (i < 150) pagesWhole += answers[i].status == 200 && answers[i].whole;
        else postsAnswered += answers[i].status != 0;
    }
    EXPECT_EQ(pagesWhole, 150);
    EXPECT_GT(postsAnswered, 0);
    EXPECT_LE(t.server->PeakHeldBytes(), options.limits.bufferedBytes);
    for (const std::string& line : t.LogLines()) EXPECT_EQ(line.find("dropped its answer"), std::string::npos) << line;
    ExpectNamedDrops(t.LogLines());
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0);
}

// 200 clients reading pages of about 1 MB: they wait for workers of their own, so a plain call
// is answered at once (bounded here by 2 s), and a stop with pages still waiting ends at once.
void TwoHundredPageReadersBesideACallThenAStop(HostileClientsTest& t)
{
    const std::string token = t.Register("parent@x.org");
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port()));
    Crowd readers(t.server->Port(), {{kLogReaderRequest, 200}}, 60s);
    ASSERT_TRUE(t.WaitForLines("GET /_dev/requests 200", 1, 10s));
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0);
    auto stopped = std::async(std::launch::async, [&] { t.server->Stop(); });
    EXPECT_EQ(stopped.wait_for(3s), std::future_status::ready) << "the stop waited for the pages";
    stopped.wait();
    for (const Crowd::Answer& answer : readers.Join())
        if (answer.status != 0) {
            EXPECT_TRUE(answer.status == 200 || answer.status == 503) << answer.status;
        }
}

// 48 clients of one account setting its password to itself again and again, each change making
// the others' checked hash stale: each is answered (changed, or "try again" once its runs are
// spent), and a call of another account goes on.
void OwnersSettingTheirPasswordToItself(HostileClientsTest& t)
{
    DevServerOptions options;
    options.api.passwordIterations = 10000;
    t.StartLogged(options);
    const std::string owner = t.Register("parent@x.org");
    const std::string other = t.Register("other@x.org");
    std::atomic<int> changed{0}, tryAgain{0}, wrong{0};
    std::vector<std::thread> owners;
    for (int i = 0; i < 48; ++i)
        owners.emplace_back([&] {
            for (int round = 0; round < 2; ++round) {
                Reply r = t.Api("POST", "users/set_password", {{"password", "secret1"}, {"newPassword", "secret1"}}, owner);
                if (r.Status() == 0) ++changed;
                else if (r.Status() == 5000 && r.json.value("error", "").find("try again") != std::string::npos) ++tryAgain;
                else ++wrong;
            }
        });
    const Reply call = CallWithin(t, other, 2s);
    for (auto& owner : owners) owner.join();
    EXPECT_EQ(call.Status(), 0) << "no answer within 2 s beside the changes";
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(changed + tryAgain, 48 * 2);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(t.SignIn("parent@x.org", "secret1", "d2").Status(), 0);
}

// Each time a sign-in has computed its hash (outside the lock) the account's password is set
// again, to itself with a new salt: every run finds its hash stale, and after the last the
// sign-in is answered "try again"; no run computes the hash it needs under the lock.
void ASignInWhoseAccountChangesAtEveryRun(HostileClientsTest& t)
{
    struct Changer {
        std::atomic<bool> armed{false}, inside{false};
        std::atomic<int> changes{0};
        std::string token;
        HostileClientsTest* test = nullptr;
    };
    auto changer = std::make_shared<Changer>();
    changer->test = &t;
    DevServerOptions options;
    options.hashing = [changer] {
        if (!changer->armed || changer->inside.exchange(true)) return; // the change's own hashes go on
        const Reply r = changer->test->Api("POST", "users/set_password", {{"password", "secret1"}, {"newPassword", "secret1"}}, changer->token);
        if (r.Status() == 0) ++changer->changes;
        changer->inside = false;
    };
    t.StartLogged(options);
    changer->token = t.Register("parent@x.org");
    changer->armed = true;
    const Reply signIn = t.SignIn("parent@x.org", "secret1", "d2");
    changer->armed = false;
    EXPECT_EQ(signIn.Status(), 5000) << signIn.body;
    EXPECT_NE(signIn.json.value("error", "").find("try again"), std::string::npos) << signIn.body;
    EXPECT_EQ(changer->changes, 3); // one before each run after the first
    EXPECT_EQ(t.SignIn("parent@x.org", "secret1", "d2").Status(), 0);
}

// Waits, 10 s at the most, until `holds` is true; false when it never was.
template <class Holds>
bool WaitUntil(Holds holds)
{
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until; std::this_thread::yield())
        if (holds()) return true;
    return false;
}

// Holds each request whose path starts with `prefix` on its worker, before it is handled, until
// released (armed: from then on; the hold outlives the server, whose hook keeps it).
struct ServingHold {
    std::string prefix;
    std::atomic<bool> armed{true};
    std::mutex mutex;
    std::condition_variable entered;
    size_t inside = 0;
    std::function<void()> onEntry; // runs as each one enters, before it waits
    engine::test::Gate release;

    static std::shared_ptr<ServingHold> On(HostileClientsTest& t, std::string prefix, DevServerOptions options = {})
    {
        auto hold = std::make_shared<ServingHold>();
        hold->prefix = std::move(prefix);
        options.serving = [hold](const std::string& path) {
            if (!hold->armed || path.rfind(hold->prefix, 0) != 0) return;
            if (hold->onEntry) hold->onEntry();
            {
                std::lock_guard lock(hold->mutex);
                ++hold->inside;
            }
            hold->entered.notify_all();
            hold->release.Pass();
        };
        t.StartLogged(options);
        return hold;
    }

    bool WaitInside(size_t count)
    {
        std::unique_lock lock(mutex);
        return entered.wait_for(lock, 10s, [&] { return inside >= count; });
    }
};

// A raw request on a connection of its own, left open for the test to read; -1 when it failed.
int SendOpen(int port, const std::string& request, int receiveBuffer = 0)
{
    const int fd = Connect(port, receiveBuffer);
    if (fd >= 0 && !SendAll(fd, request)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// More events of about 1 MB than the server keeps: the oldest go, the heap stays within what it
// keeps (the events and the request log, 8 MB each, and room for the calls' and the store's), a
// plain call is answered meanwhile, and the events read back, the newest last.
void LargeEventsThenReadBack(HostileClientsTest& t)
{
    const std::string token = t.Register("parent@x.org");
    auto event = [](int n) {
        return WithLength("/apps/stat/events", Json{{"event_type", "large"}, {"vendor_id", "v"}, {"timestamp", n},
            {"text", std::string(kMb - 1024, 'e')}}.dump());
    };
    const size_t heapBefore = HeapBytes();
    for (int i = 0; i < 12; ++i) ASSERT_EQ(StatusOf(Exchange(t.server->Port(), event(i))), 200) << "event " << i;
    EXPECT_LE(HeapBytes() - std::min(heapBefore, HeapBytes()), MakerServices::MaxEventBytes + RequestLog::CapacityBytes + 8 * kMb);
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0);
    const Reply events = t.Send("GET", "/_dev/events");
    ASSERT_EQ(events.http, 200);
    ASSERT_TRUE(events.json.is_array()) << events.body.substr(0, 200);
    EXPECT_LE(events.body.size(), MakerServices::MaxEventBytes + MakerServices::MaxEvents + 2);
    ASSERT_GT(events.json.size(), 0u);
    EXPECT_LT(events.json.size(), 12u);
    EXPECT_EQ(events.json.back()["timestamp"], 11);
}

// Sixteen sign-ins at once, each a body of 250 kB that reads as a document of megabytes: what
// handling makes of them has its own bound (4 MB here), so the heap stays within the front's
// bound, that one and the request log's, and a plain call is answered meanwhile.
void LargeSignInsAtOnce(HostileClientsTest& t)
{
    DevServerOptions options;
    options.limits.bufferedBytes = 8 * kMb;
    options.limits.documentBytes = 4 * kMb;
    t.StartLogged(options);
    const std::string token = t.Register("parent@x.org");
    std::string row = "[";
    for (size_t i = 0; i < MaxJsonMembers; ++i) row += i ? ",0" : "0";
    row += "]";
    std::string rows;
    for (int i = 0; i < 240; ++i) rows += (i ? "," : "") + row;
    const std::string signIn = WithLength("/v1.2/users/login",
        R"({"email":"parent@x.org","password":"hunter2-m","device":{"uuid":"d1"},"rows":[)" + rows + "]}");
    const size_t heapBefore = HeapBytes() + signIn.size(); // the crowd's own copy
    size_t mostHeap = 0;
    auto answers = std::async(std::launch::async, [&] { return Crowd(t.server->Port(), {{signIn, 16}}, 30s).Join(); });
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0) << "no answer within 2 s beside the sign-ins";
    while (answers.wait_for(0s) != std::future_status::ready)
        mostHeap = std::max(mostHeap, HeapBytes() - std::min(heapBefore, HeapBytes()));
    for (const Crowd::Answer& answer : answers.get()) EXPECT_EQ(answer.status, 200);
    EXPECT_LE(mostHeap, options.limits.bufferedBytes + options.limits.documentBytes + RequestLog::CapacityBytes)
        << "the heap grew past the bounds";
}

// Sixteen clients at once asking a 3 MB file of a server bound to 16 MB, after the API answered
// only small calls: the file's size is known before it is read, so only as many are made at
// once as the bound holds, the heap stays within it, and every answer arrives whole.
void AsksForALargeFileAtOnce(HostileClientsTest& t)
{
    const BigFileServer big(t, 3 * kMb, 5s, 16 * kMb);
    const std::string token = t.Register("parent@x.org");
    const std::string ask = "GET /content/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const size_t heapBefore = HeapBytes();
    size_t mostHeap = 0;
    auto answers = std::async(std::launch::async, [&] { return Crowd(t.server->Port(), {{ask, 16}}, 30s).Join(); });
    while (answers.wait_for(0s) != std::future_status::ready)
        mostHeap = std::max(mostHeap, HeapBytes() - std::min(heapBefore, HeapBytes()));
    int whole = 0;
    for (const Crowd::Answer& answer : answers.get()) whole += answer.status == 200 && answer.whole;
    EXPECT_EQ(whole, 16);
    // Each client's own buffer takes its answer as it comes: a few hundred kB of them at once.
    EXPECT_LE(mostHeap, 16 * kMb + 16 * 65536) << "the heap grew past the bound";
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0);
}

// Faults with large texts, more than the queues keep: past them a fault is refused, naming the
// bound, until they are cleared; the heap holds no more than the queues' bound.
void FaultsOfLargeTexts(HostileClientsTest& t)
{
    const std::string token = t.Register("parent@x.org");
    const std::string fault = WithLength("/_dev/faults",
        Json{{"method", "GET"}, {"path", "devices"}, {"kind", "status"}, {"status", 4000}, {"error", std::string(256 * 1024, 'e')}}.dump());
    const size_t heapBefore = HeapBytes();
    size_t accepted = 0, refused = 0;
    for (int i = 0; i < 40; ++i) {
        const std::string answer = Exchange(t.server->Port(), fault);
        if (StatusOf(answer) == 200) {
            ++accepted;
            continue;
        }
        ++refused;
        EXPECT_EQ(StatusOf(answer), 400) << answer.substr(0, 300);
        EXPECT_NE(BodyOf(answer).find("at most: clear them first"), std::string::npos) << BodyOf(answer);
    }
    EXPECT_GT(accepted, 0u);
    EXPECT_GT(refused, 0u);
    EXPECT_LE(HeapBytes() - std::min(heapBefore, HeapBytes()), FaultQueue::MaxBytes + 2 * kMb);
    EXPECT_EQ(CallWithin(t, token, 2s).Status(), 0);
    EXPECT_EQ(t.Send("DELETE", "/_dev/faults").http, 200);
    EXPECT_EQ(StatusOf(Exchange(t.server->Port(), fault)), 200);
}

// Twenty completions each adding many stories, games and pack games to one profile: past the
// profile's bounds they are refused and change nothing, the profile and its stats read back
// within a bound, and a plain call beside them is answered.
void CompletionsOfLargeProfiles(HostileClientsTest& t)
{
    const std::string token = t.Register("parent@x.org");
    const std::string profile = t.CreateProfile(token);
    std::atomic<int> saved{0}, refused{0}, wrong{0};
    std::thread completions([&] {
        for (int call = 0; call < 20; ++call) {
            Json stories = Json::array(), games = Json::array(), packs = Json::object();
            for (int i = 0; i < 100; ++i) stories.push_back({{"id", call * 100 + i}, {"completedGames", 1}});
            for (int i = 0; i < 500; ++i) games.push_back("game-" + std::to_string(call) + "-" + std::to_string(i));
            for (int room = 0; room < 40; ++room)
                for (int i = 0; i < 10; ++i) packs["room-" + std::to_string(room)].push_back("pack-" + std::to_string(call) + "-" + std::to_string(i));
            const Reply r = t.Api("POST", "games/complete",
                {{"profileUUID", profile}, {"stories", stories}, {"games", games}, {"packGames", packs.dump()}}, token);
            if (r.Status() == 0) ++saved;
            else if (r.Status() == 4000 && r.json.value("error", "").find("at most") != std::string::npos) ++refused;
            else ++wrong;
        }
    });
    const Reply call = CallWithin(t, token, 2s);
    completions.join();
    EXPECT_EQ(call.Status(), 0) << "no answer within 2 s beside the completions";
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(saved, 0);
    EXPECT_GT(refused, 0);
    const Reply profiles = CallWithin(t, token, 2s);
    ASSERT_EQ(profiles.Status(), 0);
    // A profile keeps 512 stories, 2,000 pack games and counts 2,000 games at most.
    for (const Json& p : profiles.Data())
        if (p.value("uuid", "") == profile) {
            EXPECT_EQ(p["stories"].size(), size_t(saved) * 100);
            EXPECT_LE(p["stories"].size(), 512u);
            const Json packs = Json::parse(p.value("packGames", "{}"));
            EXPECT_EQ(packs.size(), 40u);
            size_t packGames = 0;
            for (const auto& [room, games] : packs.items()) packGames += games.size();
            EXPECT_LE(packGames, 2000u);
        }
    httplib::Client client("127.0.0.1", t.server->Port());
    client.set_read_timeout(2s);
    auto stats = client.Get("/v1.2/profiles/stats", {{"Authorization", "Bearer " + token}});
    ASSERT_TRUE(stats) << "no statistics within 2 s";
    const size_t counted = Json::parse(stats->body)["data"][profile]["gamesStat"].size();
    EXPECT_EQ(counted, size_t(saved) * 500);
    EXPECT_LE(counted, 2000u);
}

// A reader that takes nothing of a 4 MB answer and 200 that take nothing of their log pages,
// then a stop: it ends within a second, however long the answers' own deadlines.
void AStopWhileAnswersAreWritten(HostileClientsTest& t)
{
    const BigFileServer big(t, 4 * kMb, 5s);
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port()));
    const int reader = SendOpen(t.server->Port(), "GET /content/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 4096);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(WaitUntil([&] { return t.server->HeldBytes() > 4 * kMb; })) << "the answer was never written";
    const std::vector<int> readers = OpenStalledLogReaders(t.server->Port(), 200);
    ASSERT_EQ(readers.size(), 200u);
    ASSERT_TRUE(t.WaitForLines("GET /_dev/requests 200", 4, 10s));
    const auto start = std::chrono::steady_clock::now();
    t.server->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "the stop outlived its grace";
    for (int fd : readers) ::close(fd);
    ::close(reader);
}

// Sign-ins being hashed and completions stalled, then a stop: the stalled completions are
// answered 503 and not run, and every call is answered (none reset after it was made).
void AStopWhileCallsRunAndStall(HostileClientsTest& t)
{
    const std::filesystem::path folder = engine::test::MakeTempDir("devserver-stop");
    DevServerOptions options;
    options.dbPath = (folder / "store.db").string();
    options.api.passwordIterations = 20000;
    t.StartLogged(options);
    const std::string token = t.Register("parent@x.org");
    const std::string profile = t.CreateProfile(token);
    ASSERT_EQ(t.Send("POST", "/_dev/faults", R"({"method":"POST","path":"games/complete","kind":"stall","count":16})").http, 200);
    const std::string complete = WithLength("/v1.2/games/complete",
        Json{{"profileUUID", profile}, {"games", {"g1"}}}.dump(), "Authorization: Bearer " + token + "\r\n");
    const std::string signIn = WithLength("/v1.2/users/login",
        Json{{"email", "parent@x.org"}, {"password", "secret1"}, {"device", DeviceJson("d1")}}.dump());
    Crowd crowd(t.server->Port(), {{complete, 16}, {signIn, 16}}, 20s);
    ASSERT_TRUE(WaitUntil([&] { return t.server->Requests().size() >= 2 + 16 + 16; }));
    t.server->Stop();
    const std::vector<Crowd::Answer> answers = crowd.Join();
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_TRUE(answers[i].whole) << "call " << i << " was not answered";
        if (i < 16) EXPECT_EQ(answers[i].status, 503) << "completion " << i;
        else EXPECT_TRUE(answers[i].status == 200 || answers[i].status == 503) << "sign-in " << i << ": " << answers[i].status;
    }
    t.server.reset();
    t.StartLogged(options);
    const Reply stats = t.Api("GET", "profiles/stats", nullptr, t.SignIn("parent@x.org", "secret1", "d2").Data().value("token", ""));
    EXPECT_EQ(stats.Data()[profile]["gamesStat"], Json::object()) << "a completion was made that was never answered";
    t.server.reset();
    std::filesystem::remove_all(folder);
}

// The test hooks' workers held, a large page being made: a second large page waits for the
// room of the first, so that both are never made at once past the hooks' share of the bound
// (half of it); both arrive whole.
void ASecondLargePageWaitsForTheFirstsRoom(HostileClientsTest& t)
{
    DevServerOptions options;
    options.limits.bufferedBytes = 3 * kMb;
    auto hold = ServingHold::On(t, "/_dev/requests", options);
    hold->armed = false;
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port()));
    const Reply first = t.Send("GET", "/_dev/requests"); // the hooks' largest answer so far
    ASSERT_EQ(first.http, 200);
    ASSERT_GT(first.body.size() * 2, options.limits.bufferedBytes / 2);
    // Whether the first answer was being written when the second page was handed a worker.
    std::atomic<bool> firstWritten{false}, secondAfterFirst{false};
    std::atomic<int> entries{0};
    hold->onEntry = [&] {
        if (++entries == 2) secondAfterFirst = firstWritten.load();
    };
    hold->armed = true;
    const int a = SendOpen(t.server->Port(), kLogReaderRequest, 4096);
    ASSERT_TRUE(hold->WaitInside(1));
    const size_t oneHeld = t.server->HeldBytes();
    const int b = SendOpen(t.server->Port(), kLogReaderRequest, 4096);
    ASSERT_TRUE(WaitUntil([&] { return t.server->HeldBytes() > oneHeld; })) << "the second page was never read";
    hold->release.Open();
    ASSERT_TRUE(WaitUntil([&] { return t.server->HeldBytes() > first.body.size() / 2; })) << "the first page was never written";
    firstWritten = true;
    const std::string firstAnswer = ReadToEnd(a, 10s);
    const std::string secondAnswer = ReadToEnd(b, 10s);
    ::close(a);
    ::close(b);
    EXPECT_EQ(BodyOf(firstAnswer).size(), first.body.size());
    EXPECT_EQ(BodyOf(secondAnswer).size(), first.body.size());
    EXPECT_TRUE(secondAfterFirst) << "the second page was made beside the first";
    EXPECT_LE(t.server->PeakHeldBytes(), options.limits.bufferedBytes);
}

// Forty posts at once to a server whose two workers are held: those waiting for them count, so
// the heap stays within the 4 MB bound, and those past it are dropped while read or refused 503,
// each logged with the bound; the others are answered once the workers go on.
void PostsBesideHeldWorkers(HostileClientsTest& t, const std::string& post)
{
    DevServerOptions options;
    options.workers = 2;
    options.limits.bufferedBytes = 4 * kMb;
    auto hold = ServingHold::On(t, "/v1.2/users/login", options);
    hold->armed = false;
    t.Register("parent@x.org");
    hold->armed = true;
    const size_t heapBefore = HeapBytes() + post.size(); // the crowd's own copy of the post
    size_t mostHeap = 0;
    {
        Crowd crowd(t.server->Port(), {{post, 40}}, 20s);
        ASSERT_TRUE(hold->WaitInside(2));
        // What is past the bound is let go while the workers stay held.
        ASSERT_TRUE(t.WaitForLines(": what is held for the clients reached 4194304 bytes", 1, 10s));
        for (auto until = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < until; std::this_thread::yield())
            mostHeap = std::max(mostHeap, HeapBytes() - std::min(heapBefore, HeapBytes()));
        hold->release.Open();
        int answered = 0, other = 0;
        for (const Crowd::Answer& answer : crowd.Join()) {
            answered += answer.status == 200;
            other += answer.status != 503 && answer.status != 200 && answer.status != 0;
        }
        EXPECT_GT(answered, 2);
        EXPECT_EQ(other, 0);
    }
    // Beside what the bound counts, each connection has its own state (its socket's, its
    // request's fields): a few kB.
    EXPECT_LE(mostHeap, options.limits.bufferedBytes + 40 * 8192) << "the heap grew past the bound";
    EXPECT_LE(t.server->PeakHeldBytes(), options.limits.bufferedBytes);
}
void FortyPostsBesideHeldWorkers(HostileClientsTest& t) { PostsBesideHeldWorkers(t, WithLength("/v1.2/users/login", BackslashesBody(250 * 1024))); }
void FortyGzipPostsBesideHeldWorkers(HostileClientsTest& t)
{
    PostsBesideHeldWorkers(t, WithLength("/v1.2/users/login", Gzip(BackslashesBody(kMb - 1024)), "Content-Encoding: gzip\r\n"));
}

// Requests waiting for two held workers, then a stop: each waiting one is answered 503 while the
// workers are still held, and the held ones are answered once they go on.
void AStopWithRequestsWaitingForHeldWorkers(HostileClientsTest& t)
{
    DevServerOptions options;
    options.workers = 2;
    auto hold = ServingHold::On(t, "/v1.2/profiles", options);
    const std::string request = "GET /v1.2/profiles HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<int> held, waiting;
    held.push_back(SendOpen(t.server->Port(), request));
    ASSERT_TRUE(hold->WaitInside(1));
    const size_t one = t.server->HeldBytes();
    held.push_back(SendOpen(t.server->Port(), request));
    ASSERT_TRUE(hold->WaitInside(2));
    const size_t two = t.server->HeldBytes();
    ASSERT_GT(two, one);
    for (int i = 0; i < 5; ++i) waiting.push_back(SendOpen(t.server->Port(), request));
    ASSERT_TRUE(WaitUntil([&] { return t.server->HeldBytes() >= two + 5 * (two - one); })) << "the waiting requests were never read";
    auto stopped = std::async(std::launch::async, [&] { t.server->Stop(); });
    for (int fd : waiting) {
        EXPECT_EQ(StatusOf(ReadToEnd(fd, 3s)), 503);
        ::close(fd);
    }
    hold->release.Open();
    for (int fd : held) {
        EXPECT_EQ(StatusOf(ReadToEnd(fd, 3s)), 200);
        ::close(fd);
    }
    EXPECT_EQ(stopped.wait_for(3s), std::future_status::ready);
}

// After one 3 MB answer of the API and one log page of about 1.3 MB, twenty clients asking log
// pages and never reading them, far more than the 8 MB bound holds: the hooks' answers take
// half of it at most (three pages), so once the third page is made a plain call is answered
// within a second, long before the pages' answers go at their deadline.
void LogReadersThatNeverReadBesideALargeAnswer(HostileClientsTest& t)
{
    const BigFileServer big(t, 3 * kMb, 5s, 8 * kMb);
    const std::string token = t.Register("parent@x.org");
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port()));
    ASSERT_GT(t.Send("GET", "/_dev/requests").body.size(), kMb);
    ASSERT_EQ(BodyOf(Exchange(t.server->Port(), "GET /content/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 10s)).size(), big.file.size());
    const std::vector<int> readers = OpenStalledLogReaders(t.server->Port(), 20);
    ASSERT_EQ(readers.size(), 20u);
    ASSERT_TRUE(t.WaitForLines("GET /_dev/requests 200", 1 + 3, 10s));
    EXPECT_EQ(CallWithin(t, token, 1s).Status(), 0) << "the call waited for the hooks' answers";
    EXPECT_LE(t.server->PeakHeldBytes(), 8 * kMb);
    for (int fd : readers) ::close(fd);
}

// A page held by a reader that takes nothing, posts of large bodies waiting for two held workers
// and filling the bound, then page readers: their answers have no room, so the largest posts
// waiting give it (503, naming the bound) before the bound is passed, and every page arrives
// whole while the posts' workers and the first page are held, long before the first page's
// answer goes at its deadline.
void PageReadersBesidePostsWaitingForHeldWorkers(HostileClientsTest& t)
{
    DevServerOptions options;
    options.workers = 2;
    options.answerDeadline = 10s;
    options.limits.bodyBytes = 256 * 1024;
    options.limits.bufferedBytes = 8 * kMb;
    auto hold = ServingHold::On(t, "/v1.2/users/login", options);
    hold->armed = false;
    ASSERT_TRUE(FillRequestLogWithLargeListings(t.server->Port(), 3));
    const Reply first = t.Send("GET", "/_dev/requests"); // the pages' largest answer so far
    ASSERT_EQ(first.http, 200);
    const std::vector<int> stalled = OpenStalledLogReaders(t.server->Port(), 1);
    ASSERT_EQ(stalled.size(), 1u);
    ASSERT_TRUE(WaitUntil([&] { return t.server->HeldBytes() > first.body.size() / 2; })) << "the stalled page was never written";
    hold->armed = true;
    const std::string post = WithLength("/v1.2/users/login", BackslashesBody(250 * 1024));
    std::vector<Crowd::Answer> pages;
    {
        Crowd posts(t.server->Port(), {{post, 60}}, 30s);
        ASSERT_TRUE(hold->WaitInside(2));
        ASSERT_TRUE(WaitUntil([&] { return t.server->HeldBytes() > options.limits.bufferedBytes / 2; })) << "the posts were never read";
        pages = Crowd(t.server->Port(), {{kLogReaderRequest, 20}}, 5s).Join();
        hold->release.Open();
    }
    ::close(stalled.front());
    int whole = 0;
    for (const Crowd::Answer& page : pages) whole += page.status == 200 && page.whole;
    EXPECT_EQ(whole, 20) << "the pages waited for the posts";
    EXPECT_TRUE(t.WaitForLines("POST /v1.2/users/login 503 refused: what is held for the clients reached 8388608 bytes", 1, 0s));
    EXPECT_LE(t.server->PeakHeldBytes(), options.limits.bufferedBytes);
}

// One worker for the API, and a test hook held in its handler: the hook has workers of its own,
// so an API call is answered within a second.
void AHookHeldBesideTheOneApiWorker(HostileClientsTest& t)
{
    DevServerOptions options;
    options.workers = 1;
    auto hold = ServingHold::On(t, "/_dev/", options);
    hold->armed = false;
    const std::string token = t.Register("parent@x.org");
    hold->armed = true;
    const int hook = SendOpen(t.server->Port(), "GET /_dev/outbox?email=parent%40x.org HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(hold->WaitInside(1));
    EXPECT_EQ(CallWithin(t, token, 1s).Status(), 0) << "the API call waited for the hook";
    hold->release.Open();
    EXPECT_EQ(StatusOf(ReadToEnd(hook, 3s)), 404);
    ::close(hook);
}

TEST_P(HostileClientsTest, TheBoundsHoldAndAPlainCallIsAnswered)
{
    GetParam().run(*this);
    ExpectPrintableLines(LogLines());
    ExpectNamedDrops(LogLines());
}

INSTANTIATE_TEST_SUITE_P(Clients, HostileClientsTest, ::testing::Values(
    HostileClientsCase{"TwentyLogReadersThatNeverRead", TwentyLogReadersThatNeverRead},
    HostileClientsCase{"AReaderThatTakesNothing", AReaderThatTakesNothing},
    HostileClientsCase{"ASlowSteadyReaderOfAFourMegabyteAnswer", ASlowSteadyReaderOfAFourMegabyteAnswer},
    HostileClientsCase{"ALittleTakenWithinEachStallDeadline", ALittleTakenWithinEachStallDeadline},
    HostileClientsCase{"FortyRefusedChunkedRequestsLeftOpen", FortyRefusedChunkedRequestsLeftOpen},
    HostileClientsCase{"FortyAnsweredMegabytePostsKeptOpen", FortyAnsweredMegabytePostsKeptOpen},
    HostileClientsCase{"PageReadersBesidePostsOfLargeBodies", PageReadersBesidePostsOfLargeBodies},
    HostileClientsCase{"TwoHundredPageReadersBesideACallThenAStop", TwoHundredPageReadersBesideACallThenAStop},
    HostileClientsCase{"OwnersSettingTheirPasswordToItself", OwnersSettingTheirPasswordToItself},
    HostileClientsCase{"ASignInWhoseAccountChangesAtEveryRun", ASignInWhoseAccountChangesAtEveryRun},
    HostileClientsCase{"ATrickleAboveAStallBelowItsSizesRate", ATrickleAboveAStallBelowItsSizesRate},
    HostileClientsCase{"ALittleTakenWithinEachLongStallDeadline", ALittleTakenWithinEachLongStallDeadline},
    HostileClientsCase{"AClientThatHungUpLeavingBytesUnread", AClientThatHungUpLeavingBytesUnread},
    HostileClientsCase{"ASignInHeldInItsHash", ASignInHeldInItsHash},
    HostileClientsCase{"APasswordChangedWhileASignInHashes", APasswordChangedWhileASignInHashes},
    HostileClientsCase{"CodesAskedAgainAndAgain", CodesAskedAgainAndAgain},
    HostileClientsCase{"ALockedAccountResetByItsCode", ALockedAccountResetByItsCode},
    HostileClientsCase{"LargeEventsThenReadBack", LargeEventsThenReadBack},
    HostileClientsCase{"LargeSignInsAtOnce", LargeSignInsAtOnce},
    HostileClientsCase{"AsksForALargeFileAtOnce", AsksForALargeFileAtOnce},
    HostileClientsCase{"FaultsOfLargeTexts", FaultsOfLargeTexts},
    HostileClientsCase{"CompletionsOfLargeProfiles", CompletionsOfLargeProfiles},
    HostileClientsCase{"AStopWhileAnswersAreWritten", AStopWhileAnswersAreWritten},
    HostileClientsCase{"AStopWhileCallsRunAndStall", AStopWhileCallsRunAndStall},
    HostileClientsCase{"ASecondLargePageWaitsForTheFirstsRoom", ASecondLargePageWaitsForTheFirstsRoom},
    HostileClientsCase{"FortyPostsBesideHeldWorkers", FortyPostsBesideHeldWorkers},
    HostileClientsCase{"FortyGzipPostsBesideHeldWorkers", FortyGzipPostsBesideHeldWorkers},
    HostileClientsCase{"AStopWithRequestsWaitingForHeldWorkers", AStopWithRequestsWaitingForHeldWorkers},
    HostileClientsCase{"PageReadersBesidePostsWaitingForHeldWorkers", PageReadersBesidePostsWaitingForHeldWorkers},
    HostileClientsCase{"AHookHeldBesideTheOneApiWorker", AHookHeldBesideTheOneApiWorker},
    HostileClientsCase{"LogReadersThatNeverReadBesideALargeAnswer", LogReadersThatNeverReadBesideALargeAnswer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RequestLogTest, ALargeEntryAfterManySmallOnesLeavesTheLogWithinItsBytes)
{
    RequestLog log;
    const size_t small = RequestLog::CapacityBytes / 1000;
    for (int i = 0; i < 1000; ++i) log.Add(LoggedRequest{"POST", "/v1.2/x", {}, std::string(small - 16, 's')});
    ASSERT_GT(log.Bytes(), RequestLog::CapacityBytes - kMb);
    log.Add(LoggedRequest{"POST", "/v1.2/large", {}, std::string(kMb, 'l')});
    size_t bytes = 0;
    const std::vector<LoggedRequest> kept = log.Entries();
    for (const LoggedRequest& r : kept) bytes += RequestLog::SizeOf(r);
    EXPECT_LE(bytes, RequestLog::CapacityBytes);
    EXPECT_EQ(log.Bytes(), bytes);
    EXPECT_EQ(kept.back().target, "/v1.2/large");
}

TEST(RequestLogTest, ThePagesOfAFullLogAreBoundedCutTheirBodiesAndLeadThroughEveryEntry)
{
    RequestLog log;
    for (int i = 0; i < 9; ++i) log.Add(LoggedRequest{"POST", "/v1.2/n" + std::to_string(i), {}, BackslashesBody(kMb - 4096)});
    for (int i = 0; i < 500; ++i) log.Add(LoggedRequest{"GET", "/v1.2/s" + std::to_string(i), {{"Authorization", "Bearer t"}}, "{\"password\":\"p\"}"});
    const std::vector<LoggedRequest> kept = log.Entries();
    std::vector<std::string> listed;
    std::optional<uint64_t> from = 0;
    for (int page = 0; from && page < 100; ++page) {
        RequestLogPage read = log.Page(*from);
        // A page ends once past its bytes: the entry that passes them is the most it holds over.
        EXPECT_LE(read.json.size(), RequestLog::PageBytes + 2 * RequestLog::ListedBodyBytes + 4096);
        Json entries = Json::parse(read.json);
        ASSERT_TRUE(entries.is_array());
        ASSERT_FALSE(entries.empty());
        for (const Json& entry : entries) {
            listed.push_back(entry["path"]);
            EXPECT_LE(entry["body"].get<std::string>().size(), RequestLog::ListedBodyBytes);
            if (entry["path"].get<std::string>().rfind("/v1.2/s", 0) == 0) {
                EXPECT_EQ(entry["headers"]["Authorization"], "Bearer -Stripped-");
                EXPECT_EQ(entry["body"], "{\"password\":\"-Stripped-\"}");
            } else {
                EXPECT_EQ(entry["bodyBytes"], kMb - 4096);
            }
        }
        from = read.next;
        if (from) {
            EXPECT_EQ(*from, entries.back()["n"].get<uint64_t>() + 1);
        }
    }
    ASSERT_EQ(listed.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(listed[i], kept[i].target);
}

TEST(LogSafeTest, ControlBytesAndBackslashesAreWrittenOut)
{
    EXPECT_EQ(LogSafe("GET /a\nb\x1b[31m\\x\r\x7f"s + '\0' + "end"), "GET /a\\x0ab\\x1b[31m\\\\x\\x0d\\x7f\\x00end");
    EXPECT_EQ(LogSafe("POST /v1.2/users/login 200 status 0"), "POST /v1.2/users/login 200 status 0");
    // An 8-bit CSI, and so every byte past ASCII.
    EXPECT_EQ(LogSafe("GET /a\x9b" "31m\x80\xc3\xa9"), "GET /a\\x9b31m\\x80\\xc3\\xa9");
}

TEST_F(DevServerTest, TheRequestLogOverHttpReadsInPagesLinkedByTheirNextPage)
{
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Send("POST", "/v1.2/nowhere/" + std::to_string(i), BackslashesBody(200 * 1024)).http, 404);
    httplib::Client client("127.0.0.1", server->Port());
    auto first = client.Get("/_dev/requests");
    ASSERT_TRUE(first);
    const std::string link = first->get_header_value("Link");
    ASSERT_FALSE(link.empty()) << "ten entries of 128 kB listed pass a page";
    EXPECT_EQ(link, "</_dev/requests?from=" + std::to_string(Json::parse(first->body).size()) + ">; rel=\"next\"");
    auto second = client.Get(link.substr(1, link.find('>') - 1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 200);
    EXPECT_EQ(second->get_header_value("Link"), "");
    EXPECT_EQ(Json::parse(first->body).size() + Json::parse(second->body).size(), 10u);
    EXPECT_EQ(Send("GET", "/_dev/requests?from=x").http, 400);
}

} // namespace
} // namespace velmora::devserver::test
