/*
 * Runs whole request chains against HTTP servers inside the test process and checks the values,
 * errors, cache use and log lines that come out. A chain is built from nodes, As fixes the awaited
 * type, and the awaiter and result mapper come from the context, which is global: a test that
 * instantiates another one changes the requests that follow. Await gives the value, while Run
 * gives an ended task whose Result raises on failure. The routes count their calls, and that count
 * is how a test tells a cached answer from a fetched one.
 */
#include "HttxTest.h"
#include "TestData.h"

#include "httx/Caches/Disk/DiskCache.h"
#include "httx/Caches/Memory/MemoryCache.h"
#include "httx/Requests/Awaiters/Async/KernAsyncOperation.h"
#include "httx/Requests/Awaiters/KernWebRequestAwaiter.h"
#include "httx/Requests/Extensions/KernWebRequestReporter.h"
#include "httx/Sources/AssetBundlePool.h"
#include "httx/Utils/Crypto.h"

#include "engine/core/Files.h"

#include "engine/net/AssetBundle.h"
#include "engine/net/AssetBundleManifest.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Httx;
using namespace Httx::Requests;
using Httx::Requests::Exceptions::HttpException;
using Httx::Requests::Exceptions::NotModifiedException;
using engine::WebRequest;

// The request body of the log test. It carries an address, a password and a code, which must not
// appear in clear in the log.
struct Login {
    std::string email, password, code;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Login, email, password, code)
};

// Serves as both request and answer. In the answer, auth holds the Authorization header that the
// server received, so a test can see what was really sent.
struct Profile {
    std::string name;
    std::string auth;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Profile, name, auth)
};

class AwaiterTest : public httx_test::HttxTest {
protected:
    void SetUp() override
    {
        HttxTest::SetUp();
        auto& s = server.server;
        s.Post("/profile", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            auto body = nlohmann::json::parse(req.body);
            nlohmann::json answer{{"name", body.value("name", "")}, {"auth", req.get_header_value("Authorization")}};
            res.set_content(answer.dump(), "application/json");
        });
        s.Get("/count", [this](const httplib::Request& req, httplib::Response& res) {
            // The increment and the read are one atomic step, so n belongs to this call. GET and
            // POST share the counter: after "post 1" and "post 2" the next GET answers "hit 3".
            int n = ++hits;
            lastAuthorization = req.get_header_value("Authorization");
            res.set_content("hit " + std::to_string(n), "text/plain");
        });
        s.Post("/count", [this](const httplib::Request&, httplib::Response& res) {
            int n = ++hits;
            res.set_content("post " + std::to_string(n), "text/plain");
        });
        s.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
            res.set_header("X-Reason", "gone");
            // 300 characters are more than the 256 that an error keeps, so the cut can be checked.
            res.set_content(std::string(300, 'n'), "text/plain");
        });
        s.Get("/etag", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            // The current tag is v2. A request that names v2 gets 304 without a body; one that
            // names v1, or no tag, gets "fresh" and the tag.
            if (req.get_header_value("If-None-Match") == "v2") {
                res.status = 304;
                return;
            }
            res.set_header("ETag", "v2");
            res.set_content("fresh", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(200000, 'b'), "text/plain"); });
        s.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Custom") + "|" + req.get_header_value("Authorization"), "text/plain");
        });
        s.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            auto png = httx_test::MakePng(3, 2);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
            res.status = 204;
            res.set_header("X-Only", "headers");
        });
        // 60 KB of nesting: balanced, unclosed, and as an error answer that is logged with its body.
        s.Post("/deep", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(30000, '[') + std::string(30000, ']'), "application/json");
        });
        s.Post("/deep-open", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(60000, '['), "application/json");
        });
        s.Post("/deep-error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            // The token stands before the nesting, so it is near the start of whatever part of the
            // body is logged.
            res.set_content(R"({"token":"DEEP-SECRET","x":)" + std::string(30000, '[') + std::string(30000, ']') + "}",
                            "application/json");
        });
        // Heard, then answered only when the test ends.
        s.Post("/held", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a test can see that the request has arrived while its
            // answer is still held back.
            ++hits;
            server.WaitForRelease();
            res.set_content(R"({"name":"late","auth":""})", "application/json");
        });
        // The server starts once its routes are in place, and the default context comes last;
        // tests then adjust that context through a Builder.
        server.Start();
        InitDefault();
    }

    // Atomic because the handlers run on the server's threads while the test reads it on its own.
    std::atomic<int> hits{0};
    std::string lastAuthorization;
};

TEST_F(AwaiterTest, JsonPostWithBearerReturnsTheMappedRecord)
{
    auto profile = Await(Json(server.Url("/profile"), Profile{"Mia", ""})->Bearer("tok")->Post()->As<Profile>());
    EXPECT_EQ(profile.name, "Mia");
    EXPECT_EQ(profile.auth, "Bearer tok");
}

TEST_F(AwaiterTest, TwoBearerNodesSendTheInnerValue)
{
    // The Bearer nearest the request wins: the one added later does not replace its value.
    auto profile = Await(Json(server.Url("/profile"), Profile{"Leo", ""})->Bearer("inner")->Bearer("outer")->Post()->As<Profile>());
    EXPECT_EQ(profile.auth, "Bearer inner");
}

TEST_F(AwaiterTest, ErrorStatusRaisesHttpExceptionWithCodeHeadersAndBodyExcerpt)
{
    auto task = Run(Text(server.Url("/missing"))->Get()->As<std::string>());
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL();
    } catch (const HttpException& e) {
        EXPECT_EQ(e.Code(), 404);
        EXPECT_EQ(e.Url(), server.Url("/missing"));
        bool reason = false;
        for (auto& [n, v] : e.Headers()) reason |= n == "X-Reason" && v == "gone";
        EXPECT_TRUE(reason);
        // The 300-character body is cut to its first 256 characters, and three dots mark the cut.
        EXPECT_EQ(std::string(e.Body().begin(), e.Body().end()), std::string(256, 'n') + "...");
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_TRUE(log->Contains("\"code\":404"));
}

TEST_F(AwaiterTest, RefusedConnectionRaisesHttpExceptionWithoutCode)
{
    // Starting and stopping a server yields a local address on which nothing listens any more, so
    // the connection is refused at once.
    httx_test::LocalServer unused;
    unused.Start();
    std::string url = unused.Url("/x");
    unused.Stop();
    auto task = Run(Bytes(url)->Get()->As<ByteArray>());
    try {
        task.Result();
        FAIL();
    } catch (const HttpException& e) {
        // Code 0 means that no HTTP answer came at all, so callers can tell a failed connection
        // from an error status.
        EXPECT_EQ(e.Code(), 0);
    }
}

TEST_F(AwaiterTest, EveryRequestGetsTheContextTimeOut)
{
    auto ctx = Context::Instance();
    // The builder starts from the current context, so the awaiters and mappers stay registered and
    // only the timeout differs.
    Context::Builder(*ctx).WithRequestTimeout(0.3f).Instantiate();
    auto task = Run(Text(server.Url("/hang"))->Get()->As<std::string>());
    try {
        task.Result();
        FAIL();
    } catch (const HttpException& e) {
        // A timeout looks like a refused connection by its code, 0; only the message tells them
        // apart.
        EXPECT_EQ(e.Code(), 0);
        EXPECT_NE(std::string(e.what()).find("timeout"), std::string::npos) << e.what();
    }
}

TEST_F(AwaiterTest, TextBytesHeadLengthContentTypeAndCode)
{
    EXPECT_EQ(Await(Text(server.Url("/count"))->Get()->As<std::string>()), "hit 1");
    auto bytes = Await(Bytes(server.Url("/count"))->Get()->As<ByteArray>());
    EXPECT_EQ(AsTextView(*bytes), "hit 2");
    // Length gives the size as a number, while the header map of Head keeps the same value as the
    // string "200000".
    EXPECT_EQ(Await(Length(server.Url("/big"))), 200000);
    EXPECT_EQ(Await(ContentType(server.Url("/big"))), std::optional<std::string>("text/plain"));
    auto headers = Await(Head(server.Url("/big")));
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers->at("Content-Length"), "200000");
    // With Code in the chain the result is the status itself, either as an int or as an int inside
    // a std::any.
    EXPECT_EQ(Await(Bytes(server.Url("/empty"))->Code()->Get()->As<int>()), 204);
    EXPECT_EQ(std::any_cast<int>(Await(Bytes(server.Url("/empty"))->Code()->Get()->As<std::any>())), 204);
    // A failed answer raises even when only its code was asked for.
    EXPECT_THROW(Run(Bytes(server.Url("/missing"))->Code()->Get()->As<int>()).Result(), HttpException);
    // An empty body maps the header map: the text mapper refuses it.
    auto empty = Run(Text(server.Url("/empty"))->Get()->As<std::string>());
    EXPECT_THROW(empty.Result(), InvalidCastException);
}

TEST_F(AwaiterTest, MemoryCacheAnswersWithoutTheNetwork)
{
    using namespace std::chrono_literals;
    // Builds the same chain afresh for each use. The URL stays the same, and with it the cache
    // key.
    auto chain = [&] { return Text(server.Url("/count"))->Get()->Cache(Storage::Memory)->As<std::string>(); };
    EXPECT_EQ(Await(chain()), "hit 1");
    // Emptied so that the later check for a missing "code" entry covers the second request alone;
    // the first one did reach the server.
    log->Clear();
    auto awaiter = chain()->GetAwaiter();
    // A memory hit is complete on the first call, with no engine step in between.
    EXPECT_TRUE(awaiter->IsCompleted());
    EXPECT_EQ(awaiter->GetResult(), "hit 1");
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(log->Contains("\"code\""));
    // The key is the URL's SHA-256.
    EXPECT_TRUE(Context::Instance()->MemoryCache()->Get(Utils::Crypto::Sha256(server.Url("/count"))).has_value());
    // A cancelled token ends even a memory hit, at GetResult.
    engine::CancellationTokenSource source;
    source.Cancel();
    // Next steps from the As node to the node it wraps, so that Cancel can be put in before a new
    // As.
    auto cancelled = chain()->Next()->Cancel(source.Token())->As<std::string>()->GetAwaiter();
    EXPECT_TRUE(cancelled->IsCompleted());
    EXPECT_THROW(cancelled->GetResult(), engine::OperationCanceledException);
    // A stored value of another type is an invalid-cast error.
    auto other = Run(Text(server.Url("/count"))->Get()->Cache(Storage::Memory)->As<ByteArray>());
    EXPECT_ANY_THROW(other.Result());
}

// Maps every text answer to none.
class NoneMapper : public Mappers::IResultMapper<std::optional<std::string>> {
public:
    std::optional<std::string> FromResult(const std::any&) override { return std::nullopt; }
};

TEST_F(AwaiterTest, AStoredNoneIsAMiss)
{
    // Replaces the text mapper in a copy of the current context, so every text answer becomes an
    // empty optional.
    Context::Builder(*Context::Instance()).WithMapper<Requests::Types::Text, NoneMapper>().Instantiate();
    auto chain = [&] { return Text(server.Url("/count"))->Get()->Cache(Storage::Memory)->As<std::optional<std::string>>(); };
    EXPECT_EQ(Await(chain()), std::nullopt);
    EXPECT_EQ(Await(chain()), std::nullopt);
    // Both awaits reached the server although the first one had stored its none. The count of one
    // below shows that the second store replaced the entry under the same key.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Context::Instance()->MemoryCache()->Count(), 1u);
}

TEST_F(AwaiterTest, CachesServeOnlyGetRequestsWithoutCredentials)
{
    // The rising number shows that each POST reached the server in spite of the Cache node.
    EXPECT_EQ(Await(Text(server.Url("/count"))->Post()->Cache(Storage::Memory)->As<std::string>()), "post 1");
    EXPECT_EQ(Await(Text(server.Url("/count"))->Post()->Cache(Storage::Memory)->As<std::string>()), "post 2");
    EXPECT_TRUE(log->Contains("memory cache is not used for POST"));
    // One user's answer is never handed to another.
    EXPECT_EQ(Await(Text(server.Url("/count"))->Bearer("a")->Get()->Cache(Storage::Memory)->As<std::string>()), "hit 3");
    EXPECT_EQ(Await(Text(server.Url("/count"))->Bearer("b")->Get()->Cache(Storage::Memory)->As<std::string>()), "hit 4");
    // The disk cache follows the same rule even for one and the same token: the second request is
    // sent again and gets "hit 6".
    EXPECT_EQ(Await(Text(server.Url("/count"))->Bearer("b")->Get()->Cache(Storage::Disk)->As<std::string>()), "hit 5");
    EXPECT_EQ(Await(Text(server.Url("/count"))->Bearer("b")->Get()->Cache(Storage::Disk)->As<std::string>()), "hit 6");
    EXPECT_TRUE(log->Contains("disk cache is not used for GET"));
}

TEST_F(AwaiterTest, MemoryOptionWithoutAMemoryCacheFails)
{
    // A null cache removes the memory cache from the context. Asking for it is then an error, not
    // a silent fall back to the network.
    Context::Builder(*Context::Instance()).WithMemoryCache(nullptr).Instantiate();
    auto task = Run(Text(server.Url("/count"))->Get()->Cache(Storage::Memory)->As<std::string>());
    try {
        task.Result();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "memory cache operation requested, but cache is not initialized");
    }
    Context::Builder(*Context::Instance()).WithDiskCache(nullptr).Instantiate();
    auto disk = Run(Text(server.Url("/count"))->Get()->Cache(Storage::Disk)->As<std::string>());
    EXPECT_THROW(disk.Result(), InvalidOperationException);
    // Both requests failed before anything was sent.
    EXPECT_EQ(hits, 0);
}

TEST_F(AwaiterTest, DiskRoadStoresFreshAnswersAndServesThemFromTheFile)
{
    std::string firstUrl, secondUrl;
    auto hook = std::make_shared<Decorators::Callback<std::shared_ptr<WebRequest>>>();
    // The conditional picks which string is assigned: the first response fills firstUrl, later
    // ones go to secondUrl.
    hook->OnResponseReceived = [&](const std::shared_ptr<WebRequest>& r) { (firstUrl.empty() ? firstUrl : secondUrl) = r->Url(); };
    EXPECT_EQ(Await(Text(server.Url("/count"))->Get()->Cache(Storage::Disk)->Hook(hook)->As<std::string>()), "hit 1");
    EXPECT_EQ(Await(Text(server.Url("/count"))->Get()->Cache(Storage::Disk)->Hook(hook)->As<std::string>()), "hit 1");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(firstUrl, server.Url("/count"));
    // A disk hit still runs as a web request, but on a file URL, so the response hook fires for it
    // as well.
    EXPECT_EQ(secondUrl.rfind("file://", 0), 0u);
    // The stored body is named by the SHA-256 of the URL followed by ".0".
    auto stored = Context::DiskCachePath() / (Utils::Crypto::Sha256(server.Url("/count")) + ".0");
    EXPECT_EQ(engine::Files::Read(stored).value_or(""), "hit 1");
    // The answer read from the file is not stored again: one CLEAN record only.
    auto journal = engine::Files::Read(Context::DiskCachePath() / "journal").value_or("");
    size_t cleans = 0;
    // Each search starts one character after the last match, so every occurrence is counted once.
    for (size_t at = journal.find("CLEAN"); at != std::string::npos; at = journal.find("CLEAN", at + 1)) ++cleans;
    EXPECT_EQ(cleans, 1u);
}

TEST_F(AwaiterTest, ErrorsAreNeverStoredOnDisk)
{
    auto task = Run(Text(server.Url("/missing"))->Get()->Cache(Storage::Disk)->As<std::string>());
    EXPECT_THROW(task.Result(), HttpException);
    auto again = Run(Text(server.Url("/missing"))->Get()->Cache(Storage::Disk)->As<std::string>());
    EXPECT_THROW(again.Result(), HttpException);
    // Had the first 404 been stored, the second request would have been answered from the file and
    // the count would be 1.
    EXPECT_EQ(hits, 2);
}

TEST_F(AwaiterTest, ConditionsGoToTheNetworkAndReportTags)
{
    std::vector<std::string> tags;
    // The callback receives the tag of the answer, which a caller can keep for its next condition.
    auto condition = std::make_shared<Decorators::Condition>(Decorators::If::NoneMatch, "v1",
                                                             [&](const std::string& tag) { tags.push_back(tag); });
    // The server holds v2, so v1 does not match and the full body comes back along with the new
    // tag.
    EXPECT_EQ(Await(Text(server.Url("/etag"))->Get()->Match(condition)->Cache(Storage::Disk)->As<std::string>()), "fresh");
    EXPECT_EQ(tags, std::vector<std::string>{"v2"});
    // Stored although conditional; the next conditional request still asks the server.
    EXPECT_EQ(Await(Text(server.Url("/etag"))->Get()->Match(condition)->Cache(Storage::Disk)->As<std::string>()), "fresh");
    EXPECT_EQ(hits, 2);
    // This tag equals the server's, so the answer is 304 without a body. It comes out as an
    // exception, since there is no text to map.
    auto current = std::make_shared<Decorators::Condition>(Decorators::If::NoneMatch, "v2");
    auto task = Run(Text(server.Url("/etag"))->Get()->Match(current)->As<std::string>());
    try {
        task.Result();
        FAIL();
    } catch (const NotModifiedException& e) {
        EXPECT_EQ(e.Code(), 304);
        EXPECT_STREQ(e.what(), "content with given tag was not modified.");
    }
}

TEST_F(AwaiterTest, ProgressIsReportedAndRealHeadersStillSent)
{
    std::vector<float> seen;
    auto sink = std::make_shared<ProgressSink>([&](float p) { seen.push_back(p); });
    auto hook = std::make_shared<Decorators::Callback<std::shared_ptr<WebRequest>>>();
    // Runs before the request is sent, so the header still goes out. The answer joins both
    // headers, which shows that neither the hook nor the progress sink displaces the Bearer value.
    hook->OnBeforeRequestSent = [](const std::shared_ptr<WebRequest>& r) { r->SetRequestHeader("X-Custom", "hooked"); };
    auto text = Await(Text(server.Url("/headers"))->Get(sink)->Bearer("t1")->Hook(hook)->As<std::string>());
    EXPECT_EQ(text, "hooked|Bearer t1");
    auto big = Await(Text(server.Url("/big"))->Get(sink)->As<std::string>());
    EXPECT_EQ(big.size(), 200000u);
    EXPECT_FALSE(seen.empty());
    // One sink takes the values of both requests, and the check runs across the two: no value may
    // be lower than the one before it.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // No reporter may stay registered once its request has ended.
    EXPECT_EQ(Extensions::KernWebRequestReporter::Count(), 0u);
}

TEST_F(AwaiterTest, CancellationEndsTheAwaitAndAbortsTheRequest)
{
    engine::CancellationTokenSource source;
    // ToTask starts the request and returns without waiting for it, so the test can step the
    // engine itself and cancel halfway.
    auto task = Httx::ToTask(Text(server.Url("/hang"))->Get()->Cancel(source.Token())->As<std::string>());
    Step(5);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    // The task ends as canceled, not as faulted, although Result raises in both cases.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), engine::OperationCanceledException);

    engine::CancellationTokenSource early;
    // A token that is cancelled before the start gives the same canceled end as one cancelled on
    // the way.
    early.Cancel();
    auto before = Run(Text(server.Url("/count"))->Get()->Cancel(early.Token())->As<std::string>());
    EXPECT_TRUE(before.IsCanceled());
}

TEST_F(AwaiterTest, AnAwaitTheEngineLeavesRunningEndsCanceledAndIsFreed)
{
    // The pointer is moved into the coroutine below, so its frame holds the only strong reference.
    // The weak pointer expires exactly when that frame is destroyed.
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> frame = held;
    // A task awaiting the chain, as the app's services do; its frame holds `held`.
    auto caller = [](std::shared_ptr<int>, std::string url) -> engine::Task<Profile> {
        auto request = Httx::ToTask(Json(std::move(url), Profile{"Mia", ""})->Post()->As<Profile>());
        co_return co_await request;
    }(std::move(held), server.Url("/held"));
    // Waits until the server has the request, so the engine is torn down during a real wait for an
    // answer and not before sending.
    ASSERT_TRUE(Until([&] { return hits == 1; }));
    Step(3);
    ASSERT_FALSE(caller.IsCompleted());

    // Destroys the engine while the await is pending. This must free the suspended frames and end
    // the task as canceled, or the caller would wait for ever.
    engine.reset();
    EXPECT_TRUE(frame.expired()) << "the awaiting frames are kept";
    ASSERT_TRUE(caller.IsCompleted());
    EXPECT_TRUE(caller.IsCanceled());
}

TEST_F(AwaiterTest, TexturesDecodeAndKeepTheirReadableFlag)
{
    auto texture = Await(Texture(server.Url("/picture.png"), false)->Get()->As<std::shared_ptr<engine::Texture2D>>());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->IsReadable());
    auto readable = Await(Texture(server.Url("/picture.png"), true)->Get()->As<std::shared_ptr<engine::Texture2D>>());
    ASSERT_NE(readable, nullptr);
    EXPECT_TRUE(readable->IsReadable());
    // Awaited as anything else, a texture chain is an invalid cast.
    EXPECT_THROW(Texture(server.Url("/picture.png"))->Get()->As<std::string>()->GetAwaiter(), InvalidCastException);
}

TEST_F(AwaiterTest, WithoutAContextNothingIsSent)
{
    Context::SetInstance(nullptr);
    auto task = Run(Text(server.Url("/count"))->Get()->As<std::string>());
    try {
        task.Result();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "request context is not set, instantiate default context before usage");
    }
    // An awaiter made while a context existed fails the same way when it starts without one.
    InitDefault();
    auto awaiter = Text(server.Url("/count"))->Get()->As<std::string>()->GetAwaiter();
    Context::SetInstance(nullptr);
    EXPECT_THROW(awaiter->IsCompleted(), InvalidOperationException);
    EXPECT_EQ(hits, 0);
}

TEST_F(AwaiterTest, FileRequestsAreNotImplemented)
{
    // Building and running the chain do not throw here: the error is kept in the task and comes
    // out at Result.
    auto task = Run(File(server.Url("/count"), (dataDir / "f").string())->Get()->As<int>());
    EXPECT_THROW(task.Result(), NotImplementedException);
}

TEST_F(AwaiterTest, UnregisteredRequestKindsFail)
{
    // An empty builder registers no awaiters and no mappers, so the lookup of the awaiter is the
    // first thing to fail.
    Context::Builder builder;
    builder.Instantiate();
    auto task = Run(Text(server.Url("/count"))->Get()->As<std::string>());
    try {
        task.Result();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "[resolve awaiter]: awaiter not found");
    }
    // Registered after Instantiate and without a second call to it, yet the next request already
    // finds the awaiter. It then fails one step later, at the missing mapper.
    builder.WithAwaiter<Requests::Types::Text, Awaiters::KernWebRequestAwaiter<Open>>();
    auto noMapper = Run(Text(server.Url("/count"))->Get()->As<std::string>());
    try {
        noMapper.Result();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "[resolve result mapper]: result of not found");
    }
}

// ---------------------------------------------------------------- secrets and the log

TEST_F(AwaiterTest, NoTokenReachesAnyLogLine)
{
    server.Stop();
    httx_test::LocalServer secret;
    secret.server.Post("/login", [](const httplib::Request&, httplib::Response& res) {
        // Each secret has its own number, so a line printed by a failed check tells where it came
        // from: a header, an answer, a request body, the credentials or the query.
        res.set_header("Set-Cookie", "session=COOKIE-SECRET-1");
        res.set_content(R"({"status":0,"data":{"email":"parent@example.org","token":"TOKEN-SECRET-2","refreshToken":"TOKEN-SECRET-3"}})", "application/json");
    });
    secret.server.Post("/denied", [](const httplib::Request&, httplib::Response& res) {
        res.status = 401;
        res.set_header("Set-Cookie", "sid=COOKIE-SECRET-4");
        // The padding takes the body past the 256 characters kept as an excerpt, so an excerpt of
        // it ends in the middle of the JSON.
        res.set_content(R"({"status":401,"error":"bad","user":"parent@example.org","token":"TOKEN-SECRET-5","padding":")" + std::string(400, 'p') + "\"}",
                        "application/json");
    });
    secret.Start();
    Login login{"parent@example.org", "PASSWORD-SECRET-6", "CODE-SECRET-7"};
    // No continuation is registered for an answer that is ready at once, so the response is
    // logged too: await through the awaiter by hand after the request ended.
    auto awaiter = Json(secret.Url("/login"), login)->Bearer("TOKEN-SECRET-8")->Post()->As<nlohmann::json>()->GetAwaiter();
    // The first call starts the request and its value does not matter; the loop below then polls
    // until the answer is there.
    awaiter->IsCompleted();
    ASSERT_TRUE(Until([&] { return awaiter->IsCompleted(); }));
    auto answer = awaiter->GetResult();
    // Masking applies to the log alone: the caller still receives the real token.
    EXPECT_EQ(answer["data"]["token"], "TOKEN-SECRET-2");

    auto denied = Run(Json(secret.Url("/denied"), login)->Basic("parent", "PASSWORD-SECRET-9")->Post()->As<nlohmann::json>());
    EXPECT_THROW(denied.Result(), HttpException);
    // This server has no such route and answers 404. The token in the query must be masked in the
    // log, while the harmless page=2 stays readable.
    auto queried = Run(Text(secret.Url("/missing?token=TOKEN-SECRET-10&page=2"))->Get()->As<std::string>());
    EXPECT_THROW(queried.Result(), HttpException);

    EXPECT_TRUE(log->Contains("[Httx] "));
    EXPECT_TRUE(log->Contains("***@example.org")) << "the address is masked, its domain kept";
    EXPECT_TRUE(log->Contains("\"code\":401"));
    EXPECT_TRUE(log->Contains("page=2"));
    for (auto& line : log->Lines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("parent@"), std::string::npos) << line;
        // Basic credentials travel as Base64, in which the word SECRET can't be found, so the
        // encoded form is searched for separately.
        EXPECT_EQ(line.find(Utils::Crypto::Base64("parent:PASSWORD-SECRET-9")), std::string::npos) << line;
    }
    secret.Stop();
}

TEST_F(AwaiterTest, DeeplyNestedAnswersFailAndAreLoggedWithoutCrashing)
{
    // Both paths answer with a success status, so the failure comes from turning the body into
    // JSON and appears at GetResult.
    for (const char* path : {"/deep", "/deep-open"}) {
        SCOPED_TRACE(path);
        auto awaiter = Json(server.Url(path), Profile{"Mia", ""})->Post()->As<nlohmann::json>()->GetAwaiter();
        awaiter->IsCompleted();
        ASSERT_TRUE(Until([&] { return awaiter->IsCompleted(); }));
        EXPECT_ANY_THROW(awaiter->GetResult());
    }
    auto failed = Run(Json(server.Url("/deep-error"), Profile{"Mia", ""})->Post()->As<nlohmann::json>());
    EXPECT_THROW(failed.Result(), HttpException);
    EXPECT_TRUE(log->Contains("\"code\":500"));
    // A failed check prints only the first 200 characters, since a logged line may hold a long run
    // of brackets.
    for (auto& line : log->Lines()) EXPECT_EQ(line.find("DEEP-SECRET"), std::string::npos) << line.substr(0, 200);
}

TEST_F(AwaiterTest, CompleteResultsNeedNoNetwork)
{
    EXPECT_EQ(Await(Complete<std::int32_t>(7)->As<std::int32_t>()), 7);
    // The type must match exactly: a 32-bit value is not widened to 64 bits but refused.
    EXPECT_THROW(Complete<std::int32_t>(7)->As<std::int64_t>()->GetAwaiter()->GetResult(), InvalidCastException);
}

// ---------------------------------------------------------------- bundles

class BundleTest : public AwaiterTest {
protected:
    // The base goes first because it sets the context. Its server is then stopped, as these tests
    // use bundleServer alone.
    void SetUp() override
    {
        AwaiterTest::SetUp();
        engine::AssetBundleManifest manifest;
        manifest.Add("content", engine::Hash128(1, 2), {});
        // The archive holds a text file and a manifest, so the same bytes serve as a plain bundle
        // and as the source of a manifest.
        bundleBytes = httx_test::MakeZip({{"readme.txt", "hello"}, {"assetbundlemanifest", manifest.ToJson()}});
        server.Stop();
        bundleServer.server.Get("/bundles/content", [this](const httplib::Request&, httplib::Response& res) {
            ++bundleHits;
            res.set_content(std::string(bundleBytes.begin(), bundleBytes.end()), "application/octet-stream");
        });
        bundleServer.server.Get("/bundles/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        bundleServer.Start();
    }
    void TearDown() override
    {
        // Stopped before the base is torn down, because its handlers use this fixture's members.
        bundleServer.Stop();
        AwaiterTest::TearDown();
    }
    std::vector<std::uint8_t> bundleBytes;
    std::atomic<int> bundleHits{0};
    // Declared after the bytes and the counter, so it is destroyed before them and its handlers
    // can't outlive what they read.
    httx_test::LocalServer bundleServer;
};

TEST_F(BundleTest, BundlesAndManifestsDownload)
{
    auto bundle = Await(Bundle(bundleServer.Url("/bundles/content"))->Get()->As<std::shared_ptr<engine::AssetBundle>>());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->ReadText("readme.txt"), std::optional<std::string>("hello"));
    // The pool keeps the bundle's name under its URL, which is how a later download of that URL
    // finds the bundle to unload.
    EXPECT_EQ(Sources::AssetBundlePool::Instance().NameOf(bundleServer.Url("/bundles/content")), bundle->GetName());
    EXPECT_TRUE(log->Contains("AssetBundlePool [Retain]: "));

    // Downloading the URL again unloads the pooled bundle first.
    auto again = Await(Bundle(bundleServer.Url("/bundles/content"))->Get()->As<std::shared_ptr<engine::AssetBundle>>());
    ASSERT_NE(again, nullptr);
    // The old pointer is still valid, but the bundle behind it is unloaded: holders must check
    // IsLoaded after the URL was downloaded again.
    EXPECT_FALSE(bundle->IsLoaded());

    auto manifest = Await(Manifest(bundleServer.Url("/bundles/content"))->Get()->As<std::shared_ptr<engine::AssetBundleManifest>>());
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), std::vector<std::string>{"content"});
    // A plain bundle request awaited as a manifest gives none.
    auto none = Await(Bundle(bundleServer.Url("/bundles/content"))->Get()->As<std::shared_ptr<engine::AssetBundleManifest>>());
    EXPECT_EQ(none, nullptr);
}

TEST_F(BundleTest, AnAssetLoadOperationGivesTheLoadedAsset)
{
    auto bundle = Await(Bundle(bundleServer.Url("/bundles/content"))->Get()->As<std::shared_ptr<engine::AssetBundle>>());
    ASSERT_NE(bundle, nullptr);
    // The type given to CreateFor decides what Result holds: a shared pointer to the manifest,
    // which the cast below must name exactly.
    auto op = Awaiters::Async::KernAsyncOperation::CreateFor<engine::AssetBundleManifest>(
        [&] { return bundle->LoadAssetAsync<engine::AssetBundleManifest>(engine::AssetBundleManifest::EntryName); });
    ASSERT_TRUE(Until([&] { return op->Done(); }));
    auto manifest = std::any_cast<std::shared_ptr<engine::AssetBundleManifest>>(op->Result());
    ASSERT_NE(manifest, nullptr);
    // An asset load has no web request behind it, so code that reads Request must expect null.
    EXPECT_EQ(op->Request(), nullptr);
}

TEST_F(BundleTest, AFailedManifestDownloadEndsWithAnError)
{
    auto task = Run(Manifest(bundleServer.Url("/bundles/broken"))->Get()->As<std::shared_ptr<engine::AssetBundleManifest>>());
    // The 500 ends the task as faulted; the manifest request does not turn a failed download into
    // a null manifest.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), HttpException);
}

TEST_F(BundleTest, AHashUsesTheBundleCacheAndPlainRequestsDoNot)
{
    auto hash = engine::Hash128(7, 9);
    auto first = Await(Bundle(bundleServer.Url("/bundles/content"), hash)->Get()->As<std::shared_ptr<engine::AssetBundle>>());
    ASSERT_NE(first, nullptr);
    // Unloading drops the bundle but not its stored copy: the next request with the same hash gets
    // a bundle while the server count stays at 1.
    first->Unload(false);
    auto cached = Await(Bundle(bundleServer.Url("/bundles/content"), hash)->Get()->As<std::shared_ptr<engine::AssetBundle>>());
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(bundleHits, 1);
    cached->Unload(false);
    // Without a hash the request goes to the server even with the disk option set, so the count
    // rises to 2.
    Await(Bundle(bundleServer.Url("/bundles/content"))->Get()->Cache(Storage::Disk)->As<std::shared_ptr<engine::AssetBundle>>());
    EXPECT_EQ(bundleHits, 2);
    // The stored copy lies in the native cache folder under "content", the last part of the URL.
    EXPECT_TRUE(std::filesystem::exists(Context::NativeCachePath() / "content"));
}

} // namespace
