/*
 * Sends real requests from a WebContentRequester to an httplib server on the local machine and
 * checks which events come back and what gets logged. The server answers on its own thread while
 * the test steps engine frames until the expected number of events has arrived. The fixture
 * collects texts, failures and textures in members, and the tests compare these with what the
 * handlers received and sent. Several tests also check that bodies and query strings stay out of
 * the log.
 */
#include "apptoolkit/storage/AppStorage.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"

#include <httplib.h>

#include <atomic>
#include <thread>

using PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::WebContentRequester;

namespace toolkit_test {
namespace {

// Frames can pass much faster than a network answer arrives, so the limit is high; it only ends a
// wait that would otherwise never finish.
constexpr int kMaxFrames = 2'000'000;

class WebContentRequesterTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Each connection serves one request, so no idle connection is kept open when the server
        // is stopped.
        server.set_keep_alive_max_count(1);
        server.Get("/pages/check", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"hash\":\"secret-response\"}", "application/json");
        });
        server.Get("/pages/second", [](const httplib::Request&, httplib::Response& res) { res.set_content("two", "text/plain"); });
        server.Get("/pages/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Post("/api/report", [this](const httplib::Request& req, httplib::Response& res) {
            // Written on the server's thread before the answer goes out; the tests read these
            // members only after the answer has raised its event.
            postedType = req.get_header_value("Content-Type");
            postedBody = req.body;
            res.set_content("accepted:" + req.body, "application/json");
        });
        server.Post("/api/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Width and height differ so that a swap of the two would show.
        engine::Texture2D picture(2, 3);
        picture.Fill(engine::Color(0, 1, 0, 1));
        auto png = picture.EncodeToPNG();
        // Filled before the server thread starts and only read afterwards.
        pngBytes.assign(png.begin(), png.end());
        server.Get("/cdn/a/b.png", [this](const httplib::Request& req, httplib::Response& res) {
            requestedPicture = req.path;
            res.set_content(pngBytes, "image/png");
        });
        server.Get("/cdn/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("nope", "image/png");
        });
        // The system picks a free port, which Url() then puts into every address. Binding comes
        // before the thread starts, so the port is known here.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();

        requester = engine::SceneObject::Create("Requester")->AddComponent<WebContentRequester>();
        requester->SubscribeOnSuccess([this](const std::string& text) { successes.push_back(text); });
        requester->SubscribeOnFail([this] { ++failures; });
        requester->_onTextureRequestSuccess.Add(
            [this](const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
                textureUrls.push_back(url);
                textures.push_back(texture);
            });
    }
    // The thread is joined before the fixture goes away, since its handlers use members of it. One
    // test stops and joins the server itself, hence the joinable check.
    void TearDown() override
    {
        server.stop();
        if (thread.joinable()) thread.join();
        // Takes back the domain set by the picture tests, so that no later test inherits it.
        PelloMi::AppStorage::SetCdnDomain(std::nullopt);
        EngineTest::TearDown();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Counts all events since the test began, not new ones: a second wait in the same test asks
    // for 2. Failed pictures raise no event and cannot be awaited this way.
    bool StepUntilEvents(size_t count)
    {
        return StepUntil([&] { return successes.size() + size_t(failures) + textures.size() >= count; }, kMaxFrames);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string pngBytes;
    std::string postedType, postedBody, requestedPicture;

    // Belongs to its scene object, so it must not be used once that object is destroyed.
    WebContentRequester* requester = nullptr;
    std::vector<std::string> successes;
    int failures = 0;
    std::vector<std::string> textureUrls;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
};

TEST_F(WebContentRequesterTest, AGetRaisesSuccessWithTheTextAndLogsOnlyItsSize)
{
    requester->SendRequest(Url("/pages/check?token=abc"));
    EXPECT_TRUE(successes.empty()) << "the call returns at once";
    ASSERT_TRUE(StepUntilEvents(1));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0], "{\"hash\":\"secret-response\"}");
    EXPECT_EQ(failures, 0);
    // The logged address ends before the question mark. The body {"hash":"secret-response"} is 26
    // characters long.
    EXPECT_TRUE(log->Contains("GET response: " + Url("/pages/check") + " (26 bytes)"));
    EXPECT_FALSE(log->Contains("secret-response")) << "response bodies stay out of the log";
    EXPECT_FALSE(log->Contains("token=abc")) << "so do query strings";
}

TEST_F(WebContentRequesterTest, TwoGetsRaiseTwoSuccesses)
{
    requester->SendRequest(Url("/pages/check"));
    requester->SendRequest(Url("/pages/second"));
    ASSERT_TRUE(StepUntilEvents(2));
    ASSERT_EQ(successes.size(), 2u);
    // Searched for rather than read by index, since the two answers may arrive in either order.
    EXPECT_TRUE(std::find(successes.begin(), successes.end(), "two") != successes.end());
    EXPECT_EQ(failures, 0);
}

TEST_F(WebContentRequesterTest, AnHttpErrorAndANetworkErrorEachFailOnce)
{
    requester->SendRequest(Url("/pages/missing"));
    ASSERT_TRUE(StepUntilEvents(1));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "missing: HTTP Error: "));
    EXPECT_FALSE(log->Contains("not here"));

    // With the server stopped and its thread joined, the next request finds nobody listening,
    // which gives a network error instead of an HTTP status.
    server.stop();
    thread.join();
    requester->SendRequest(Url("/pages/check"));
    // The total of 2 includes the 404 from above.
    ASSERT_TRUE(StepUntilEvents(2));
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "check: Error: "));
    // A few more frames give a wrongly repeated event the chance to show up.
    Step(3);
    EXPECT_EQ(failures, 2) << "once per request";
    EXPECT_TRUE(successes.empty());
}

TEST_F(WebContentRequesterTest, APostSendsJsonAndLogsSizesNotBodies)
{
    requester->SendPostRequest(Url("/api/report"), R"({"pin":"1234"})");
    ASSERT_TRUE(StepUntilEvents(1));
    EXPECT_EQ(postedType, "application/json");
    EXPECT_EQ(postedBody, R"({"pin":"1234"})");
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0], R"(accepted:{"pin":"1234"})");
    EXPECT_TRUE(log->Contains("POST path: " + Url("/api/report")));
    // {"pin":"1234"} has 14 characters; the answer puts the 9 of "accepted:" in front, which makes
    // 23.
    EXPECT_TRUE(log->Contains("POST data: 14 bytes"));
    EXPECT_TRUE(log->Contains("POST response: 23 bytes"));
    EXPECT_FALSE(log->Contains("1234")) << "neither the body sent nor the one received is logged";

    requester->SendPostRequest(Url("/api/broken"), "{}");
    // One success from the first post and one failure from this one make 2.
    ASSERT_TRUE(StepUntilEvents(2));
    EXPECT_EQ(failures, 1);
}

TEST_F(WebContentRequesterTest, PicturesComeFromTheContentServer)
{
    // The relative path is joined to this domain with a slash: "a/b.png" becomes /cdn/a/b.png on
    // the server.
    PelloMi::AppStorage::SetDomain(Url("/cdn"));
    requester->DownloadImage("a/b.png");
    ASSERT_TRUE(StepUntilEvents(1));
    EXPECT_EQ(requestedPicture, "/cdn/a/b.png");
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textureUrls[0], Url("/cdn/a/b.png"));
    EXPECT_EQ(textures[0]->Width(), 2);
    EXPECT_EQ(textures[0]->Height(), 3);
    EXPECT_TRUE(textures[0]->IsReadable());
    EXPECT_TRUE(log->Contains("GET Texture response: " + Url("/cdn/a/b.png")));
}

TEST_F(WebContentRequesterTest, AFailedPictureIsOnlyLogged)
{
    PelloMi::AppStorage::SetDomain(Url("/cdn"));
    // Two ways to fail: this one answers with status 200 but bytes that are no picture, while
    // absent.png has no handler and gets a 404.
    requester->DownloadImage("not-a-picture.png");
    requester->DownloadImage("absent.png");
    // Counts error entries by adding the comparison as 0 or 1, because the log is the only sign of
    // a failed picture.
    auto errors = [&] {
        int n = 0;
        for (const auto& e : log->Entries()) n += e.level == engine::LogLevel::Error;
        return n;
    };
    ASSERT_TRUE(StepUntil([&] { return errors() >= 2; }, kMaxFrames));
    Step(3);
    EXPECT_TRUE(textures.empty());
    EXPECT_EQ(failures, 0) << "no event for a failed picture";

    PelloMi::AppStorage::SetCdnDomain(std::nullopt);
    requester->DownloadImage("a/b.png");
    // No frame is stepped before this check, so the missing domain must be reported within the
    // call itself.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no content-server domain"));
}

TEST_F(WebContentRequesterTest, ADestroyedRequesterRaisesNothing)
{
    requester->SendRequest(Url("/pages/check"));
    // Destroyed while its request is still under way; the fixture's listeners must then hear
    // nothing of the answer.
    engine::Object::DestroyImmediate(requester->GetSceneObject());
    // A second requester's answer to the same server comes after the first one's.
    auto* second = engine::SceneObject::Create("Second")->AddComponent<WebContentRequester>();
    int secondSuccesses = 0;
    second->SubscribeOnSuccess([&](const std::string&) { ++secondSuccesses; });
    second->SendRequest(Url("/pages/check"));
    ASSERT_TRUE(StepUntil([&] { return secondSuccesses == 1; }, kMaxFrames));
    // Leaves a few frames for a late event of the destroyed requester.
    Step(3);
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace toolkit_test
