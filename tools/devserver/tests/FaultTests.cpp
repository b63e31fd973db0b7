// Scripted faults: each kind's exact bytes, queues per call, stalls and their release.
#include "tools/devserver/tests/DevServerFixture.h"
#include "engine/testing/CaseNames.h"
#include "engine/testing/EngineTest.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace velmora::devserver::test {
namespace {

// One fault and the call that should meet it. The method and path repeat those inside the fault's
// JSON and must agree with them, or the call would get its real answer at once.
struct FaultCase {
    const char* name;
    const char* fault; // body of POST /_dev/faults
    const char* method;
    const char* path;
    // The HTTP code itself. Only the http401 and http500 kinds change it; the other kinds answer
    // 200.
    int http;
    // The whole body, compared as text, so the order of the members and the spacing count.
    const char* bytes;
};

class FaultKindTest : public DevServerTest, public ::testing::WithParamInterface<FaultCase> {};

// Makes the same call twice: the first must get the fault, the second the real answer, which shows
// that a fault without a count is used up by one call.
TEST_P(FaultKindTest, AnswersExactlyItsBytesOnceThenTheRealAnswer)
{
    const FaultCase& c = GetParam();
    std::string token = Register("parent@x.org");
    ASSERT_EQ(Send("POST", "/_dev/faults", c.fault).http, 200);
    httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    // The same request must succeed once the fault is gone, so it needs a body that its endpoint
    // accepts: a sign-in by token for users/login, a setting for users/settings. The GET rows send
    // no body.
    std::string body = std::string(c.path) == "users/login"
                           ? Json{{"token", token}, {"device", DeviceJson("d1")}}.dump()
                           : std::string(R"({"emailNewsletterEnabled":true})");
    Reply faulty = Send(c.method, std::string("/v1.2/") + c.path, body, headers);
    EXPECT_EQ(faulty.http, c.http);
    // Compared as raw text because an empty body is not JSON and could not be checked through the
    // parsed reply.
    EXPECT_EQ(faulty.body, c.bytes);
    Reply real = Send(c.method, std::string("/v1.2/") + c.path, body, headers);
    EXPECT_EQ(real.http, 200);
    EXPECT_EQ(real.Status(), 0) << real.body;
}

using ::engine::testing::PrintTo; // cases print by their fields
// The wrong shape depends on the endpoint: users/login gets a list as its data, while
// users/settings and devices get an object with an unexpected member. A status fault has a text of
// its own for 4006, and a given "error" is used as it stands.
INSTANTIATE_TEST_SUITE_P(Kinds, FaultKindTest, ::testing::Values(
    FaultCase{"Http401", R"({"method":"GET","path":"profiles","kind":"http401"})", "GET", "profiles", 401,
        R"({"status":4010,"error":"Unauthorized","data":null})"},
    FaultCase{"Http500", R"({"method":"GET","path":"devices","kind":"http500"})", "GET", "devices", 500,
        R"({"status":5000,"error":"Internal server error","data":null})"},
    FaultCase{"Empty", R"({"method":"GET","path":"profiles/stats","kind":"empty"})", "GET", "profiles/stats", 200, ""},
    FaultCase{"Null", R"({"method":"PUT","path":"users/settings","kind":"null"})", "PUT", "users/settings", 200, "null"},
    FaultCase{"WrongShapeText", R"({"method":"PUT","path":"users/settings","kind":"wrong-shape"})", "PUT", "users/settings",
        200, R"({"status":0,"data":{"unexpected":"shape"}})"},
    FaultCase{"WrongShapeRecord", R"({"method":"POST","path":"users/login","kind":"wrong-shape"})", "POST", "users/login",
        200, R"({"status":0,"data":[]})"},
    FaultCase{"WrongShapeList", R"({"method":"GET","path":"devices","kind":"wrong-shape"})", "GET", "devices", 200,
        R"({"status":0,"data":{"unexpected":"shape"}})"},
    FaultCase{"Upgrade", R"({"method":"GET","path":"profiles","kind":"status","status":4006})", "GET", "profiles", 200,
        R"({"status":4006,"error":"Please update the app to continue","data":null})"},
    FaultCase{"StatusWithText", R"({"method":"POST","path":"users/login","kind":"status","status":5000,"error":"boom"})",
        "POST", "users/login", 200, R"({"status":5000,"error":"boom","data":null})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevServerTest, QueuedFaultsApplyInOrderThenRealAnswersResume)
{
    std::string token = Register("parent@x.org");
    std::string profile = CreateProfile(token);
    Json complete = {{"profileUUID", profile}, {"games", {"g1"}}};
    // With the fault added next, the queue holds three answers for this endpoint, so four calls
    // give 5000, 5000, an empty body and then 0.
    ASSERT_EQ(Send("POST", "/_dev/faults", R"({"method":"POST","path":"games/complete","kind":"status","status":5000,"count":2})").http, 200);
    ASSERT_EQ(Send("POST", "/_dev/faults", R"({"method":"POST","path":"games/complete","kind":"empty"})").http, 200);
    EXPECT_EQ(Api("POST", "games/complete", complete, token).Status(), 5000);
    // Made between the two 5000 answers to show that a call to another endpoint takes nothing from
    // this queue.
    EXPECT_EQ(Api("GET", "profiles", nullptr, token).Status(), 0); // another endpoint's queue
    EXPECT_EQ(Api("POST", "games/complete", complete, token).Status(), 5000);
    EXPECT_EQ(Api("POST", "games/complete", complete, token).body, "");
    EXPECT_EQ(Api("POST", "games/complete", complete, token).Status(), 0);
    // The faulty calls changed nothing: one completion counted.
    EXPECT_EQ(Api("GET", "profiles/stats", nullptr, token).Data()[profile]["gamesStat"]["g1"], 1);
}

TEST_F(DevServerTest, ClearingFaultsDropsTheQueue)
{
    std::string token = Register("parent@x.org");
    // Of the five faults one is used below, so four are left for the DELETE to drop. If any
    // stayed, the last call would be answered 500.
    ASSERT_EQ(Send("POST", "/_dev/faults", R"({"method":"GET","path":"devices","kind":"http500","count":5})").http, 200);
    EXPECT_EQ(Api("GET", "devices", nullptr, token).http, 500);
    EXPECT_EQ(Send("DELETE", "/_dev/faults").http, 200);
    EXPECT_EQ(Api("GET", "devices", nullptr, token).Status(), 0);
}

TEST_F(DevServerTest, MalformedFaultsAreRefused)
{
    // In order: an unknown path, an unknown kind, a status fault without its status, a count of
    // zero, a status given as text, and a body that is no object. Unlike the API's refusals, these
    // come with HTTP 400.
    for (const char* body : {R"({"method":"GET","path":"nowhere","kind":"empty"})", R"({"method":"GET","path":"devices","kind":"boom"})",
             R"({"method":"GET","path":"devices","kind":"status"})", R"({"method":"GET","path":"devices","kind":"empty","count":0})",
             R"({"method":"GET","path":"devices","kind":"status","status":"5000"})", "[]"}) {
        Reply r = Send("POST", "/_dev/faults", body);
        EXPECT_EQ(r.http, 400) << body;
        EXPECT_FALSE(r.json.value("error", "").empty()) << body;
    }
}

// Waits, without sleeping, until the server has received `count` API calls.
void WaitForCalls(DevServer& server, size_t count)
{
    while (server.Requests().size() < count) std::this_thread::yield();
}

TEST_F(DevServerTest, StallHoldsTheReplyUntilCleared)
{
    std::string token = Register("parent@x.org");
    Fault stall;
    stall.method = "GET";
    stall.path = "profiles";
    stall.kind = FaultKind::Stall;
    server->AddFault(stall);
    // Written by the thread below, so it may be read only after the join.
    Reply stalled;
    // Atomic because the thread sets it while this one reads it before the join.
    std::atomic<bool> answered{false};
    std::thread call([&] {
        stalled = Api("GET", "profiles", nullptr, token);
        answered = true;
    });
    // The registration is the first call and the stalled one the second. Without this wait the
    // DELETE could arrive before the stalled call, which would then never be held.
    WaitForCalls(*server, 2);
    // Other calls go on meanwhile, and the stalled one is still held after them.
    EXPECT_EQ(Api("GET", "devices", nullptr, token).Status(), 0);
    EXPECT_FALSE(answered);
    EXPECT_EQ(Send("DELETE", "/_dev/faults").http, 200);
    call.join();
    EXPECT_EQ(stalled.Status(), 0);
}

// A stop releases a stalled call without running it: it is answered 503 and changes nothing, so
// that no client is left to retry a write that was made.
TEST_F(DevServerTest, AStallReleasedByTheStopIsAnswered503AndNotRun)
{
    const std::filesystem::path folder = engine::test::MakeTempDir("devserver-stall");
    DevServerOptions options;
    // A database file lets the second server below read what the first one stored.
    options.dbPath = (folder / "store.db").string();
    // Replaces the server that SetUp has started.
    StartServer(options);
    const std::string token = Register("parent@x.org");
    const std::string profile = CreateProfile(token);
    ASSERT_EQ(Send("POST", "/_dev/faults", R"({"method":"POST","path":"games/complete","kind":"stall"})").http, 200);
    Reply stalled;
    std::thread call([&] { stalled = Api("POST", "games/complete", {{"profileUUID", profile}, {"games", {"g1"}}}, token); });
    // Registration, profile and the stalled call make three; the request to "/_dev/faults" is not
    // counted. Stopping earlier could meet a call that had not yet arrived.
    WaitForCalls(*server, 3);
    server->Stop();
    call.join();
    EXPECT_EQ(stalled.http, 503) << stalled.body;
    EXPECT_EQ(stalled.json.value("error", ""), "the server is stopping");
    // StartServer constructs the new server before its assignment destroys the old one, so without
    // this reset both would exist at once over the same file.
    server.reset();
    StartServer(options);
    const Reply stats = Api("GET", "profiles/stats", nullptr, SignIn("parent@x.org", "secret1", "d1").Data().value("token", ""));
    // An empty object means that the completion was not stored; had the call run, "g1" would be
    // counted here.
    EXPECT_EQ(stats.Data()[profile]["gamesStat"], Json::object()) << stats.body;
    // The server goes before the folder that holds its database.
    server.reset();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace velmora::devserver::test
