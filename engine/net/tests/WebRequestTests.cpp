/*
 * Drives HTTP, file and texture requests against a server in the same process and checks what each
 * one reports when it ends. The fixture registers the routes, starts the server and steps the
 * engine frame by frame, since a sent request moves on and completes only while frames run. Tests
 * set up a request first, send it through Run or by hand, then read result, code, error text and
 * body. The last two tests use no fixture: one covers URL escaping, the other sending with no
 * engine at all.
 */
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/UploadHandlerRaw.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/EngineTest.h"
#include "engine/image/tests/HostileImages.h"

#include "engine/async/Task.h"
#include "engine/core/Files.h"
#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using R = WebRequestResult;

// Encodes a w by h picture whose green channel is the pixel's index in rgba (modulo 256), so a
// test can tell which pixel landed where. For 3 by 2 the first row has greens 0, 1, 2 and the
// second 3, 4, 5. Red and alpha stay 255 and blue 0.
std::string Png(int w, int h)
{
    DecodedImage image;
    image.width = w;
    image.height = h;
    image.hasAlpha = true;
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
        image.rgba[i + 1] = uint8_t(i / 4);
        image.rgba[i + 2] = 0;
        image.rgba[i + 3] = 255;
    }
    auto png = ImageEncoder::EncodePng(image);
    return std::string(png.begin(), png.end());
}

// Engine and server for one test each. Two routes capture `this` and use srv from the server's
// threads, so the server has to stop before the fixture is destroyed; TearDown sees to it.
class WebRequestTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The engine comes up before the server and TearDown goes the other way round, so the
        // server is already stopped when the engine's own teardown runs.
        EngineTest::SetUp();
        auto& s = srv.server;
        s.Get("/text", [this](const httplib::Request& req, httplib::Response& res) {
            ++srv.hits;
            // Sends the request's X-Token back under another name, which lets a test see what was
            // really sent rather than what the request object remembers.
            res.set_header("X-Echo", req.get_header_value("X-Token"));
            res.set_header("X-Method", req.method);
            res.set_content("hello", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Token", req.get_header_value("X-Token"));
            res.set_content("echo:" + req.body, "text/plain");
        });
        s.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("put:" + req.body, "text/plain");
        });
        s.Patch("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + ":" + req.body, "text/plain");
        });
        // 204 has no body, so this route covers a success with nothing to download.
        s.Delete("/item", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 204;
            res.set_header("X-Method", req.method);
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_header("X-Why", "gone");
            res.set_content("not here", "text/plain");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        // 3 MiB, under the 8 MiB default body limit, yet large enough to arrive over many reads.
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3 << 20, 'x'), "application/octet-stream");
        });
        s.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.body.size()), "text/plain");
        });
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 1 MB, sends half, then drops the connection.
            res.set_content_provider(1 << 20, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Returning false makes the server give up on the answer.
                                         // With 64 KiB chunks, eight go out (offsets 0 to 458752)
                                         // and the ninth call, at offset 524288, ends it halfway
                                         // through the promised length.
                                         if (offset >= (1 << 19)) return false;
                                         std::string chunk(1 << 16, 'c');
                                         sink.write(chunk.data(), chunk.size());
                                         return true;
                                     });
        });
        s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // No length announced: a body that only ends when the client stops it.
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                std::string chunk(1 << 16, 'e');
                // The write's own outcome is returned, so the provider stops once the client has
                // closed the connection. A constant true would keep the server thread producing
                // data for nobody.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // The body's length comes from the query and is announced in Content-Length, so a test can
        // place it exactly at a limit or one byte beyond.
        s.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            size_t n = size_t(std::stoull(req.get_param_value("n")));
            res.set_content(std::string(n, 's'), "application/octet-stream");
        });
        s.Get("/png", [](const httplib::Request&, httplib::Response& res) { res.set_content(Png(3, 2), "image/png"); });
        // The content type claims a PNG while the body is not one: the decoder has to judge by the
        // bytes. The two routes after it serve prepared image data the texture test also expects
        // to fail.
        s.Get("/notpng", [](const httplib::Request&, httplib::Response& res) { res.set_content("nope", "image/png"); });
        s.Get("/jpeg35", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(test::kJpeg35.begin(), test::kJpeg35.end()), "image/jpeg");
        });
        s.Get("/tga18", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(test::kTga18.begin(), test::kTga18.end()), "image/png");
        });
        // The test picks the redirect's status and target through the query. The POST and GET
        // forms are both needed because whether a redirect is followed depends on the method and
        // on the body that would go along.
        s.Post("/moved", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_header("Location", req.get_param_value("to"));
        });
        s.Get("/moved", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_header("Location", req.get_param_value("to"));
            res.set_content("redirect body", "text/plain");
        });
        // For n=15 the body takes at least 15 x 40 = 600 ms, though no gap between bytes is much
        // longer than 40 ms. That separates a limit on the whole request from a limit on silence.
        s.Get("/drip", [](const httplib::Request& req, httplib::Response& res) {
            // A slow link: one byte every 40 ms for `n` bytes.
            int n = std::stoi(req.get_param_value("n"));
            res.set_chunked_content_provider("text/plain", [n](size_t offset, httplib::DataSink& sink) {
                // `offset` counts the bytes written so far, one per call, so the body is complete
                // when it reaches n. done() closes the chunked body properly; returning false here
                // would look like a broken connection.
                if (offset >= size_t(n)) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
                return sink.write("d", 1);
            });
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // One byte, then nothing until the test ends.
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
                if (offset > 0) {
                    // Blocks a server thread until the server is released. The false afterwards
                    // drops the answer unfinished, so this body is never seen as complete.
                    srv.WaitForRelease();
                    return false;
                }
                return sink.write("s", 1);
            });
        });
        srv.Start();
    }
    void TearDown() override
    {
        srv.Stop();
        EngineTest::TearDown();
    }
    // Sends and steps until the request ended.
    void Run(const std::shared_ptr<WebRequest>& request, int maxFrames = 2'000'000)
    {
        auto op = request->SendWebRequest();
        ASSERT_TRUE(op);
        ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }, maxFrames)) << request->Url();
    }

    TestServer srv;
};

// Covers the whole path of a plain GET: request headers, the completion callback, the answer's
// headers and the body. /text copies X-Token into X-Echo, which is how the test knows that
// "second" replaced "first" on the wire.
TEST_F(WebRequestTest, GetSendsHeadersAndReadsTheAnswer)
{
    auto request = WebRequest::Get(srv.Url("/text"));
    request->SetRequestHeader("X-Token", "first");
    request->SetRequestHeader("x-token", "second"); // replaces, whatever the case
    int completions = 0;
    auto op = request->SendWebRequest();
    op->OnCompleted([&](WebRequestAsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.IsDone());
    });
    EXPECT_FALSE(request->IsDone()); // never completes inside the call
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }, 2'000'000));
    // More frames after the end give a second completion the chance to show; the count must still
    // be 1.
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->GetResult(), R::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->GetDownloadHandler()->Text(), "hello");
    // The server set "X-Echo"; looking it up in lower case shows that answer headers are matched
    // without regard to case too.
    EXPECT_EQ(request->GetResponseHeader("x-echo"), "second");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain");
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    // A callback added after the end runs at once.
    op->OnCompleted([&](WebRequestAsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(WebRequestTest, PostPutDeleteHeadAndCustomVerbs)
{
    // No content type is given, so the form type checked below is the default for a string body.
    auto post = WebRequest::Post(srv.Url("/echo"), "a=1&b=2");
    post->SetRequestHeader("X-Token", "t");
    Run(post);
    EXPECT_EQ(post->GetResult(), R::Success);
    EXPECT_EQ(post->GetDownloadHandler()->Text(), "echo:a=1&b=2");
    EXPECT_EQ(post->GetResponseHeader("X-Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(post->GetResponseHeader("X-Token"), "t");

    auto json = WebRequest::Post(srv.Url("/echo"), R"({"k":1})", "application/json");
    json->SetRequestHeader("Content-Type", "application/json; charset=utf-8"); // the request's own wins
    Run(json);
    EXPECT_EQ(json->GetResponseHeader("X-Content-Type"), "application/json; charset=utf-8");

    auto put = WebRequest::Put(srv.Url("/echo"), std::vector<uint8_t>{'b', 0, 'c'});
    Run(put);
    EXPECT_EQ(put->GetDownloadHandler()->Data().size(), 7u); // "put:" + 3 bytes, the zero included

    auto del = WebRequest::Delete(srv.Url("/item"));
    // The handler is set by hand so that this DELETE has somewhere to put a body, even though the
    // 204 brings none.
    del->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>());
    Run(del);
    EXPECT_EQ(del->ResponseCode(), 204);
    EXPECT_EQ(del->GetResult(), R::Success);
    EXPECT_EQ(del->GetResponseHeader("X-Method"), "DELETE");

    auto head = WebRequest::Head(srv.Url("/text"));
    Run(head);
    EXPECT_EQ(head->ResponseCode(), 200);
    // A HEAD answer carries the headers of the GET but no body: 5 is the length of "hello", which
    // is not sent.
    EXPECT_EQ(head->GetResponseHeader("Content-Length"), "5");

    // The constructor takes any verb together with its handlers, where the factory functions above
    // fix the verb themselves. The route echoes the method it saw, so "PATCH:delta" proves verb
    // and body at once.
    auto custom = std::make_shared<WebRequest>(srv.Url("/echo"), "PATCH", std::make_shared<DownloadHandlerBuffer>(),
                                               std::make_shared<UploadHandlerRaw>("delta"));
    Run(custom);
    EXPECT_EQ(custom->GetDownloadHandler()->Text(), "PATCH:delta");

    // A verb no route serves is still sent as given, and answered.
    auto unrouted = std::make_shared<WebRequest>(srv.Url("/text"), "OPTIONS");
    Run(unrouted);
    EXPECT_TRUE(unrouted->IsDone());
    EXPECT_NE(unrouted->ResponseCode(), 0);
}

// An answer with an error status is a protocol error, not a network error: the server was reached.
// Code, headers and body therefore stay readable, and the error text is the status line.
TEST_F(WebRequestTest, NotFoundIsAProtocolErrorWithCodeHeadersAndBody)
{
    auto request = WebRequest::Get(srv.Url("/missing"));
    Run(request);
    EXPECT_EQ(request->GetResult(), R::ProtocolError);
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->GetResponseHeader("X-Why"), "gone");
    EXPECT_EQ(request->GetDownloadHandler()->Text(), "not here");
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError)
{
    // Starting and stopping a server yields a port that was free a moment ago and that nothing
    // listens on now. The URL is taken while the server runs, as the port belongs to that run.
    TestServer closed;
    closed.Start();
    auto url = closed.Url("/text");
    closed.Stop();
    auto request = WebRequest::Get(url);
    Run(request);
    EXPECT_EQ(request->GetResult(), R::ConnectionError);
    EXPECT_TRUE(request->IsNetworkError());
    // 0 means no answer ever came, in contrast to the 404 case, where the code is set.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Error(), "Cannot connect to destination host");
}

TEST_F(WebRequestTest, TimeOutEndsTheRequest)
{
    auto request = WebRequest::Get(srv.Url("/hang"));
    request->SetTimeoutSeconds(0.2f);
    Run(request, 50'000'000);
    EXPECT_EQ(request->GetResult(), R::ConnectionError);
    EXPECT_EQ(request->Error(), "Request timeout");
}

TEST_F(WebRequestTest, DefaultTimeOutAppliesToRequestsWithoutOne)
{
    // The default is a static shared by all requests in the process, so it is put back for later
    // tests. Since Run's asserts leave only Run, that happens even if the request never ends.
    float saved = WebRequest::DefaultTimeoutSeconds;
    WebRequest::DefaultTimeoutSeconds = 0.1f;
    auto request = WebRequest::Get(srv.Url("/hang"));
    EXPECT_FLOAT_EQ(request->EffectiveTimeoutSeconds(), 0.1f);
    Run(request, 50'000'000);
    WebRequest::DefaultTimeoutSeconds = saved;
    EXPECT_EQ(request->Error(), "Request timeout");
}

// The total time-out limits the whole request, the idle one the time without any byte. 15 bytes at
// 40 ms each take about 0.6 s: a total of 0.3 s cuts that off, whereas an idle limit of 0.5 s
// alone lets it finish, because each byte starts the idle wait afresh. A stall after one byte runs
// into the idle limit of 0.3 s.
TEST_F(WebRequestTest, IdleTimeOutEndsAStallAndATotalOneCanBeTurnedOff)
{
    EXPECT_EQ(WebRequest::DefaultIdleTimeoutSeconds, 30.0f);
    struct Case {
        const char* name;
        std::string path;
        float total;   // 0: off
        float idle;
        bool ok;
    };
    const Case cases[] = {
        {"drip beyond the total time-out", "/drip?n=15", 0.3f, 5.0f, false},
        {"drip with the total time-out off", "/drip?n=15", 0, 0.5f, true},
        {"stall after a byte", "/stall", 0, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto request = WebRequest::Get(srv.Url(c.path));
        // The table's 0 is not passed on as a time-out; it selects the separate switch that turns
        // the total limit off.
        if (c.total > 0) request->SetTimeoutSeconds(c.total);
        else request->SetTotalTimeoutEnabled(false);
        request->SetIdleTimeoutSeconds(c.idle);
        Run(request, 50'000'000);
        if (c.ok) {
            EXPECT_EQ(request->GetResult(), R::Success);
            EXPECT_EQ(request->GetDownloadHandler()->Text(), std::string(15, 'd'));
        } else {
            EXPECT_EQ(request->GetResult(), R::ConnectionError);
            EXPECT_EQ(request->Error(), "Request timeout");
        }
        // Both time-outs report the same error text, so the warning is what tells them apart: it
        // must appear for the stall and must be absent when the total limit struck.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "no byte moved for"), c.path == "/stall");
    }
}

TEST_F(WebRequestTest, AbortEndsOnceAndLateCallsDoNothing)
{
    auto request = WebRequest::Get(srv.Url("/hang"));
    int completions = 0;
    request->SendWebRequest()->OnCompleted([&](WebRequestAsyncOperation&) { ++completions; });
    // A few frames let the request get under way, so that Abort hits a running request and not one
    // just queued.
    Step(5);
    EXPECT_TRUE(request->IsRunning());
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult(), R::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    // Ending twice, and disposing after the end, must neither run the callback again nor disturb
    // the request; the count after five more frames shows it.
    request->Abort();
    request->Dispose();
    Step(5);
    EXPECT_EQ(completions, 1);
}

// Cancel acts at once: no frame is stepped between it and the checks, so both the task and its
// request have ended by the time Cancel returns. A task sent without a token completes with the
// request's result as its value.
TEST_F(WebRequestTest, CanceledTokenAbortsTheTask)
{
    CancellationTokenSource cts;
    auto request = WebRequest::Get(srv.Url("/hang"));
    auto task = request->SendAsync(cts.Token());
    Step(3);
    EXPECT_FALSE(task.IsCompleted());
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");

    auto ok = WebRequest::Get(srv.Url("/text"));
    auto okTask = ok->SendAsync();
    ASSERT_TRUE(StepUntil([&] { return okTask.IsCompleted(); }, 2'000'000));
    EXPECT_EQ(okTask.Result(), R::Success);
}

TEST_F(WebRequestTest, AwaitingInARoutineResumesWithTheRequest)
{
    std::string text;
    // The coroutine reaches `text` through the closure, not through a copy in its frame, so `run`
    // must stay alive until the routine is done. Calling a temporary lambda here would leave the
    // captures dangling after the first suspension.
    auto run = [&]() -> Task<> {
        auto request = WebRequest::Get(srv.Url("/text"));
        // Awaiting the operation gives back the request itself. The reference stays valid because
        // the local `request` lives in the coroutine's frame.
        WebRequest& done = co_await *request->SendWebRequest();
        text = done.GetDownloadHandler()->Text();
    };
    auto task = run();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 2'000'000)) << text << log->Lines().size();
    task.Result();
    EXPECT_EQ(text, "hello");
}

// Three kinds of waiter meet the engine's end: a callback, a task without a token and a task with
// a token nobody has cancelled. The callback is dropped without running, while both tasks end
// canceled, so whoever awaits them is not left waiting.
TEST_F(WebRequestTest, EngineGoingAwayEndsRunningRequests)
{
    auto request = WebRequest::Get(srv.Url("/hang"));
    bool called = false;
    request->SendWebRequest()->OnCompleted([&](WebRequestAsyncOperation&) { called = true; });
    auto other = WebRequest::Get(srv.Url("/hang"));
    auto task = other->SendAsync();
    // One whose waiter could still cancel it ends canceled too: its task does not wait for ever
    // on the token (whose holder may be waiting on this very task).
    CancellationTokenSource waiter;
    auto third = WebRequest::Get(srv.Url("/hang"));
    auto cancelable = third->SendAsync(waiter.Token());
    Step(3);
    RestartEngine();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_FALSE(called); // nothing of the old engine runs
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(cancelable.IsCanceled());
    waiter.Cancel(); // too late to matter
    EXPECT_TRUE(cancelable.IsCanceled());
}

TEST_F(WebRequestTest, RedirectsAreFollowedWithinTheLimitAndNeverToFiles)
{
    auto followed = WebRequest::Get(srv.Url("/redirect"));
    Run(followed);
    EXPECT_EQ(followed->ResponseCode(), 200);
    EXPECT_EQ(followed->GetDownloadHandler()->Text(), "hello");
    EXPECT_EQ(followed->EffectiveUrl(), srv.Url("/text"));

    auto held = WebRequest::Get(srv.Url("/redirect"));
    // A limit of 0 means redirects are not followed but handed to the caller: the 302 counts as a
    // success, with its Location header readable. Running over a limit above 0 is an error
    // instead, as the loop below shows.
    held->SetRedirectLimit(0);
    Run(held);
    EXPECT_EQ(held->ResponseCode(), 302);
    EXPECT_EQ(held->GetResult(), R::Success);
    EXPECT_EQ(held->GetResponseHeader("Location"), "/text");

    auto loop = WebRequest::Get(srv.Url("/loop"));
    loop->SetRedirectLimit(3);
    Run(loop);
    EXPECT_EQ(loop->GetResult(), R::ConnectionError);
    EXPECT_EQ(loop->Error(), "Redirect limit exceeded");

    // A server must not be able to point a request at the local disk, though file URLs work when
    // the caller asks for them. The empty body shows nothing was read before the request failed.
    auto toFile = WebRequest::Get(srv.Url("/to-file"));
    Run(toFile);
    EXPECT_EQ(toFile->GetResult(), R::ConnectionError);
    EXPECT_TRUE(toFile->GetDownloadHandler()->Data().empty());
}

TEST_F(WebRequestTest, RedirectsNeverCarryABodyOrCredentialsToAnotherOrigin)
{
    // The other origin: another port, and "localhost" as another host name for the same server.
    TestServer other;
    std::vector<std::string> seen; // method, body and the credential headers of what reached it
    // The handlers run on the servers' threads while the test clears and reads `seen`, so each
    // access takes the lock.
    std::mutex seenMutex;
    auto record = [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(seenMutex);
        std::string line = req.method + " body=" + req.body;
        // The names are tried in this fixed order, not in the order sent, so the recorded line can
        // be compared as a whole string.
        for (const char* h : {"Authorization", "Cookie", "X-Api-Key", "X-Token", "X-Plain"})
            if (req.has_header(h)) line += std::string(" ") + h;
        seen.push_back(line);
        res.set_content("landed", "text/plain");
    };
    other.server.Get("/land", record);
    other.server.Post("/land", record);
    srv.server.Get("/land", record);
    srv.server.Post("/land", record);
    other.Start();
    const std::string otherPort = other.Url("/land");
    const std::string otherHost = "http://localhost:" + std::to_string(srv.port) + "/land";
    const std::string sameOrigin = srv.Url("/land");

    struct Case {
        const char* name;
        int code;
        std::string to;
        bool post;
        std::vector<WebRequest::Header> headers;
        bool followed;
        std::string arrived; // the line the landing handler saw
    };
    // 307 and 308 repeat the method and body, so with a body they are refused towards another
    // origin. A 302 turns the POST into a GET without its body and may go on. Authorization causes
    // a refusal across origins, while Cookie, X-Api-Key and X-Token are left out and the redirect
    // is followed: in the last case only X-Plain of four headers arrives. Within the same origin,
    // body and headers all go along.
    const Case cases[] = {
        {"307 POST with a body to another port", 307, otherPort, true, {{"X-Api-Key", "k"}}, false, ""},
        {"308 POST with a body to another host", 308, otherHost, true, {}, false, ""},
        {"307 POST with a body, same origin", 307, sameOrigin, true, {{"X-Api-Key", "k"}}, true, "POST body=secret X-Api-Key"},
        {"302 POST becomes a GET without the body", 302, otherPort, true, {{"X-Api-Key", "k"}}, true, "GET body="},
        {"GET with Authorization to another port", 302, otherPort, false, {{"Authorization", "Bearer t"}}, false, ""},
        {"GET with Authorization, same origin", 302, sameOrigin, false, {{"Authorization", "Bearer t"}}, true,
         "GET body= Authorization"},
        {"GET with key headers to another host", 301, otherHost, false,
         {{"X-Api-Key", "k"}, {"Cookie", "c=1"}, {"X-Token", "t"}, {"X-Plain", "p"}}, true, "GET body= X-Plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(seenMutex);
            seen.clear();
        }
        LogCapture log;
        // The target is itself a URL inside a query value, so it is escaped; the server decodes it
        // before /moved copies it into Location.
        std::string url = srv.Url("/moved?code=" + std::to_string(c.code) + "&to=" + WebRequest::EscapeURL(c.to));
        auto request = c.post ? WebRequest::Post(url, "secret", "text/plain") : WebRequest::Get(url);
        for (auto& [name, value] : c.headers) request->SetRequestHeader(name, value);
        Run(request);
        std::lock_guard lock(seenMutex);
        if (c.followed) {
            EXPECT_EQ(request->GetResult(), R::Success);
            EXPECT_EQ(request->GetDownloadHandler()->Text(), "landed");
            EXPECT_EQ(request->EffectiveUrl(), c.to);
            // Exactly one request may land. If it arrived twice, checking only the first line
            // would hide the second.
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0], c.arrived);
        } else {
            EXPECT_EQ(request->GetResult(), R::ConnectionError);
            EXPECT_EQ(request->Error(), "Redirect refused");
            // Refused means that the other server saw no request at all, not merely that its
            // answer was thrown away.
            EXPECT_TRUE(seen.empty());
            EXPECT_TRUE(request->GetDownloadHandler()->Data().empty());
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "WebRequest: redirect of a " +
                                                            std::string(c.post ? "POST" : "GET") + " request refused: "));
        }
    }
    other.Stop();
}

TEST_F(WebRequestTest, ProgressOnlyGrowsAndEndsAtOne)
{
    auto down = WebRequest::Get(srv.Url("/big"));
    std::vector<float> seen;
    auto op = down->SendWebRequest();
    // Progress is sampled after every frame. A request does not complete inside SendWebRequest, so
    // at least one sample exists for back() below, and the size limit keeps a request that never
    // ends from hanging the test.
    while (!op->IsDone() && seen.size() < 2'000'000) {
        Step();
        seen.push_back(op->Progress());
    }
    ASSERT_TRUE(op->IsDone());
    // Sorted samples mean that progress never fell from one frame to the next; equal neighbours
    // are allowed.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(down->DownloadedBytes(), uint64_t(3 << 20));

    auto up = WebRequest::Post(srv.Url("/upload"), std::string(2 << 20, 'u'), "application/octet-stream");
    std::vector<float> upSeen;
    auto upOp = up->SendWebRequest();
    while (!upOp->IsDone() && upSeen.size() < 2'000'000) {
        Step();
        upSeen.push_back(up->UploadProgress());
    }
    EXPECT_TRUE(std::is_sorted(upSeen.begin(), upSeen.end()));
    EXPECT_EQ(upSeen.back(), 1.0f);
    // The route answers with the number of bytes it received, 2097152, so the body arrived whole
    // and not just the progress value.
    EXPECT_EQ(up->GetDownloadHandler()->Text(), std::to_string(2 << 20));
}

TEST_F(WebRequestTest, FileDownloadAppearsWholeOrNotAtAll)
{
    auto target = dataDir / "downloads" / "big.bin";
    auto ok = WebRequest::Get(srv.Url("/big"));
    ok->SetDownloadHandler(std::make_shared<DownloadHandlerFile>(target));
    Run(ok);
    EXPECT_EQ(ok->GetResult(), R::Success);
    EXPECT_EQ(fs::file_size(target), uint64_t(3 << 20));

    auto cutTarget = dataDir / "downloads" / "cut.bin";
    auto cut = WebRequest::Get(srv.Url("/cut"));
    cut->SetDownloadHandler(std::make_shared<DownloadHandlerFile>(cutTarget));
    Run(cut);
    // Half of the announced 1 MiB arrived before the connection dropped. Too short a body is a
    // connection error, and the partial data must not show up under the target's name.
    EXPECT_EQ(cut->GetResult(), R::ConnectionError);
    EXPECT_FALSE(fs::exists(cutTarget));

    // An error answer does not replace what the target held.
    auto missing = WebRequest::Get(srv.Url("/missing"));
    missing->SetDownloadHandler(std::make_shared<DownloadHandlerFile>(target));
    Run(missing);
    EXPECT_EQ(missing->GetResult(), R::ProtocolError);
    // The size still is that of the first download; the 8 bytes of "not here" did not overwrite
    // it.
    EXPECT_EQ(fs::file_size(target), uint64_t(3 << 20));

    // Aborted mid-way: nothing under the name either.
    auto abortedTarget = dataDir / "downloads" / "aborted.bin";
    auto aborted = WebRequest::Get(srv.Url("/hang"));
    aborted->SetDownloadHandler(std::make_shared<DownloadHandlerFile>(abortedTarget));
    aborted->SendWebRequest();
    Step(3);
    // The file is looked for right after Abort, without another frame, so the target's name must
    // already be clear when Abort returns.
    aborted->Abort();
    EXPECT_FALSE(fs::exists(abortedTarget));

    // Only the two finished files are left: no temporary files.
    int files = 0;
    for (auto& entry : fs::directory_iterator(dataDir / "downloads")) {
        (void)entry;
        ++files;
    }
    // big.bin is the one entry expected: the cut, failed and aborted downloads leave nothing
    // beside it.
    EXPECT_EQ(files, 1);
}

TEST_F(WebRequestTest, TextureIsDecodedOrFailsAsDataProcessing)
{
    auto good = WebRequest::GetTexture(srv.Url("/png"));
    Run(good);
    ASSERT_EQ(good->GetResult(), R::Success);
    auto* handler = good->GetDownloadHandlerAs<DownloadHandlerTexture>();
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->Width(), 3);
    EXPECT_EQ(handler->Height(), 2);
    // 3 x 2 pixels with 4 bytes each make 24.
    ASSERT_EQ(handler->Pixels().size(), 24u);
    EXPECT_EQ(handler->Pixels()[4 + 1], 1); // second pixel's green

#if VELMORA_NET_WITH_RENDER
    auto texture = DownloadHandlerTexture::GetContent(*good);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // The picture's top row is the texture's row 1 (row 0 is the bottom).
    EXPECT_EQ(texture->Texel(1, 1).g, 1);
    // The bottom row's second pixel has index 1 x 3 + 1 = 4 in the picture, hence green 4. If the
    // rows were not flipped, this and the check above would swap values.
    EXPECT_EQ(texture->Texel(1, 0).g, 4);
    EXPECT_EQ(DownloadHandlerTexture::GetContent(*good), texture); // made once
#endif

    // Each body arrives in full with status 200 and fails only in decoding, so the code stays 200
    // while the result is a data processing error. No texture is handed out then.
    for (const char* path : {"/notpng", "/jpeg35", "/tga18"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        auto bad = WebRequest::GetTexture(srv.Url(path));
        Run(bad);
        EXPECT_EQ(bad->GetResult(), R::DataProcessingError);
        EXPECT_EQ(bad->ResponseCode(), 200);
        EXPECT_EQ(bad->Error(), "Failed to decode texture");
        EXPECT_EQ(DownloadHandlerTexture::GetContent(*bad), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "DownloadHandlerTexture: "));
    }
}

TEST_F(WebRequestTest, BodiesOverTheirLimitAreStoppedWhileArriving)
{
    EXPECT_EQ(WebRequest::DefaultMaxBodyBytes, 8ull << 20);
    EXPECT_EQ(WebRequest::DefaultMaxBundleBodyBytes, 64ull << 20);
    // The limit depends on the kind of request and can be read before sending; these two requests
    // are never sent.
    EXPECT_EQ(WebRequest::Get("http://x/")->EffectiveMaxBodyBytes(), 8ull << 20);
    EXPECT_EQ(WebRequest::GetAssetBundle("http://x/b")->EffectiveMaxBodyBytes(), 64ull << 20);

    struct Case {
        const char* name;
        std::string path;
        uint64_t limit; // 0: the kind's default
        bool ok;
    };
    // The limit itself is still allowed: 1000 bytes pass at a limit of 1000 and 1001 do not. The
    // endless body announces no length, so only counting the bytes as they arrive can stop it. The
    // last case asks for 8388609 bytes, one over the default of 8388608.
    const Case cases[] = {
        {"endless body, own limit", "/endless", 300'000, false},
        {"endless body, default limit", "/endless", 0, false},
        {"announced length one over", "/sized?n=1001", 1000, false},
        {"announced length at the limit", "/sized?n=1000", 1000, true},
        {"default limit plus one", "/sized?n=" + std::to_string((8 << 20) + 1), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto request = WebRequest::Get(srv.Url(c.path));
        request->SetMaxBodyBytes(c.limit);
        Run(request);
        uint64_t limit = request->EffectiveMaxBodyBytes();
        // Holds for refused bodies as well: the count of downloaded bytes does not pass the limit,
        // even when the body has more to give.
        EXPECT_LE(request->DownloadedBytes(), limit);
        if (c.ok) {
            EXPECT_EQ(request->GetResult(), R::Success);
            EXPECT_EQ(request->DownloadedBytes(), limit);
        } else {
            EXPECT_EQ(request->GetResult(), R::DataProcessingError);
            EXPECT_EQ(request->Error(), "Body too large");
            EXPECT_TRUE(request->GetDownloadHandler()->Data().size() <= limit);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "is over its limit of " + std::to_string(limit) + " bytes"));
        }
    }
}

// A file that can be read reports 200 like a web answer, so callers need no separate check. One
// that is missing is a connection error with its own text, not a 404.
TEST_F(WebRequestTest, FileUrlsReadFilesAndReportMissingOnes)
{
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "local.txt", "from disk"));
    auto local = WebRequest::Get("file://" + (dataDir / "local.txt").string());
    Run(local);
    EXPECT_EQ(local->GetResult(), R::Success);
    EXPECT_EQ(local->ResponseCode(), 200);
    EXPECT_EQ(local->GetDownloadHandler()->Text(), "from disk");

    auto missing = WebRequest::Get("file://" + (dataDir / "nope.txt").string());
    Run(missing);
    EXPECT_EQ(missing->GetResult(), R::ConnectionError);
    EXPECT_EQ(missing->Error(), "Cannot read file");

    // An unknown scheme still gives an operation that ends in the usual way, so Run can wait for
    // it.
    auto ftp = WebRequest::Get("ftp://127.0.0.1/x");
    Run(ftp);
    EXPECT_EQ(ftp->GetResult(), R::ConnectionError);
    EXPECT_EQ(ftp->Error(), "Unsupported protocol");
}

TEST_F(WebRequestTest, SettingsAreFixedOnceSentAndUnsafeHeadersRefused)
{
    auto request = WebRequest::Get(srv.Url("/text"));
    // The line break would end this header and begin a second one on the wire. The header is
    // refused whole rather than cleaned up, as is the name with a space in it, which leaves the
    // list empty.
    request->SetRequestHeader("X-Bad", "a\r\nInjected: yes");
    request->SetRequestHeader("Bad Name", "v");
    EXPECT_TRUE(request->RequestHeaders().empty());
    auto op = request->SendWebRequest();
    request->SetUrl("http://elsewhere/");
    EXPECT_EQ(request->Url(), srv.Url("/text"));
    // Sending again starts nothing new: it returns the operation already running and logs the
    // message checked at the end.
    EXPECT_EQ(request->SendWebRequest(), op);
    // A second request runs to its end while the first may still be in flight, so the two must not
    // disturb each other.
    Run(WebRequest::Get(srv.Url("/text")));
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }, 2'000'000));
    EXPECT_TRUE(log->Contains("can be sent only once"));
}

TEST(WebRequestStatic, EscapeAndUnescape)
{
    struct Case {
        const char* plain;
        const char* escaped;
    };
    // A space becomes "+" by default and "%20" when the second argument is false. "ä" is two bytes
    // in UTF-8, C3 A4, and each is escaped on its own.
    for (auto c : {Case{"abc-_.~", "abc-_.~"}, Case{"a b", "a+b"}, Case{"ä/?&=", "%C3%A4%2F%3F%26%3D"},
                   Case{"100%", "100%25"}}) {
        EXPECT_EQ(WebRequest::EscapeURL(c.plain), c.escaped);
        EXPECT_EQ(WebRequest::UnEscapeURL(c.escaped), c.plain);
    }
    EXPECT_EQ(WebRequest::EscapeURL("a b", false), "a%20b");
    // A percent sign without two hex digits after it stays as it is: neither "%zz" nor the cut-off
    // "%4" is dropped or treated as an error.
    EXPECT_EQ(WebRequest::UnEscapeURL("%zz%4"), "%zz%4");
}

// Uses TEST rather than the fixture, so no engine exists to step the request. The caller still
// gets an operation, not null, and it is already done on return, so code that waits on it is not
// left hanging.
TEST(WebRequestStatic, SendingWithoutAnEngineFailsAtOnce)
{
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    auto op = request->SendWebRequest();
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
}

} // namespace
} // namespace engine::test
