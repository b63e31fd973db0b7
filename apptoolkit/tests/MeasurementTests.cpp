// The measurement sender and the attribution token against a real local server, stepped by the frame loop.
#include "apptoolkit/tests/AttributionStartLines.h"
#include "apptoolkit/mmp/AdAttributionSender.h"
#include "apptoolkit/mmp/AdAttributionTokenService.h"
#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/AnalyticsStorage.h"
#include "apptoolkit/mmp/AttributionTokenProvider.h"
#include "apptoolkit/mmp/MeasurementComponents.h"
#include "apptoolkit/more_apps/ComponentShelfClickObserver.h"
#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/more_apps/ShelfLayout.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/CaseNames.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>

using MMP::Analytics::AdAttributionTokenService;
using MMP::Analytics::AnalyticsSender;
using MMP::Analytics::AnalyticsStorage;
using Json = nlohmann::json;

namespace toolkit_test {
namespace {

// Scripted statuses per path (200 once the script runs out) and the bodies received.
class MakerServer {
public:
    MakerServer()
    {
        for (const char* path : {"/apps/stat/events", "/stat/ads/apple/search-ads"}) {
            server.server.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex);
                bodies[path].push_back(req.body);
                contentTypes.push_back(req.get_header_value("Content-Type"));
                int status = 200;
                if (!scripts[path].empty()) {
                    status = scripts[path].front();
                    scripts[path].pop_front();
                }
                res.status = status;
                res.set_content(status == 200 ? "{\"ok\":true}" : "", "application/json");
            });
        }
        server.Start();
    }
    void Script(const std::string& path, std::initializer_list<int> statuses)
    {
        std::lock_guard lock(mutex);
        scripts[path].insert(scripts[path].end(), statuses);
    }
    std::vector<std::string> Bodies(const std::string& path)
    {
        std::lock_guard lock(mutex);
        return bodies[path];
    }

    engine::test::TestServer server;
    std::mutex mutex;
    std::map<std::string, std::deque<int>> scripts;
    std::map<std::string, std::vector<std::string>> bodies;
    std::vector<std::string> contentTypes;
};

constexpr const char* kEvents = "/apps/stat/events";
constexpr const char* kAttribution = "/stat/ads/apple/search-ads";

class MeasurementTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseMaker();
    }
    void TearDown() override
    {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        PelloMi::AdServices::AttributionTokenProvider::Reset();
        EngineTest::TearDown();
    }
    void UseMaker() { PelloMi::ServiceAddresses::SetHost(maker.server.Url("")); }
    bool StepUntilPosts(const std::string& path, size_t count)
    {
        return StepUntil([&] { return maker.Bodies(path).size() >= count; }, 200000);
    }
    // Steps a few seconds of frames more, for posts that must not come.
    void Settle(float seconds = 1.0f) { Step(int(seconds * 60)); }

    MakerServer maker;
};

TEST_F(MeasurementTest, AFreshInstallSendsFirstStartOnceWithAllSevenMembers)
{
    auto sender = std::make_unique<AnalyticsSender>(true);
    const std::string guid = AnalyticsSender::GUID();
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_TRUE(sender->FirstInstall());
    sender->TrackFirstStart(std::nullopt, "");
    sender->TrackFirstStart(std::nullopt, "");
    ASSERT_TRUE(StepUntilPosts(kEvents, 1));
    Settle();
    ASSERT_EQ(maker.Bodies(kEvents).size(), 1u) << "once per run";
    EXPECT_EQ(maker.contentTypes.front(), "application/json");
    const std::string body = maker.Bodies(kEvents).front();
    const Json event = Json::parse(body);
    std::vector<std::string> members;
    for (auto it = event.begin(); it != event.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(body.find("\"bundle_id\""), 1u) << "members in the record's order: " << body;
    EXPECT_EQ(members.size(), 7u);
    EXPECT_EQ(event["bundle_id"], engine::Application::Identifier());
    EXPECT_EQ(event["platform"], "android");
    EXPECT_TRUE(event["device"] == "phone" || event["device"] == "tablet");
    EXPECT_EQ(event["vendor_id"], guid);
    EXPECT_EQ(event["event_type"], "first-start");
    EXPECT_TRUE(event["timestamp"].is_number_integer());
    EXPECT_TRUE(event["payload"]["ab_test"].is_null()) << "a null member is written, not left out";
    EXPECT_EQ(event["payload"]["appsflyer_id"], "");
    EXPECT_EQ(engine::Preferences::GetInt(AnalyticsSender::FirstStartKey, 0), 1);
    sender.reset();

    RestartEngine();
    UseMaker();
    AnalyticsSender second(true);
    EXPECT_EQ(AnalyticsSender::GUID(), guid) << "the install id never changes";
    second.TrackFirstStart(AnalyticsSender::AbTestVariant{"e", "v"}, "");
    Settle();
    EXPECT_TRUE(log->Contains("[AnalyticsSender] [MMP] is not first"));
    EXPECT_EQ(maker.Bodies(kEvents).size(), 1u) << "never on a later start";
}

TEST_F(MeasurementTest, AnInstallWithShelfMetadataNeverSendsFirstStart)
{
    engine::Preferences::SetString(AnalyticsSender::ShelfHashKey, "abc");
    AnalyticsSender sender(true);
    EXPECT_FALSE(sender.FirstInstall());
    sender.TrackFirstStart(std::nullopt, "");
    Settle();
    EXPECT_TRUE(maker.Bodies(kEvents).empty());
    EXPECT_FALSE(engine::Preferences::HasKey(AnalyticsSender::FirstStartKey));
}

TEST_F(MeasurementTest, AFailedPostIsQueuedAndResentRestampedOnTheNextPass)
{
    maker.Script(kEvents, {500});
    AnalyticsSender sender(true);
    sender.TrackShelfClick("com.maker.other", true, "");
    ASSERT_TRUE(StepUntilPosts(kEvents, 1));
    ASSERT_TRUE(StepUntil([] { return AnalyticsStorage::GetEvents().size() == 1; }, 200000));
    EXPECT_TRUE(log->Contains("eventToAddL: shelf-click"));
    int errors = 0, warnings = 0;
    for (const auto& entry : log->Entries()) {
        errors += entry.level == engine::LogLevel::Error;
        warnings += entry.level == engine::LogLevel::Warning;
    }
    EXPECT_EQ(errors, 1) << "the failed post is an error line";
    EXPECT_EQ(warnings, 0);
    ASSERT_TRUE(StepUntilPosts(kEvents, 2)) << "the loop's next pass, 30 s on";
    EXPECT_TRUE(log->Contains("[MMP] sending=====analyticsEvent: shelf-click"));
    Settle();
    EXPECT_TRUE(AnalyticsStorage::GetEvents().empty());
    const Json first = Json::parse(maker.Bodies(kEvents)[0]);
    const Json resent = Json::parse(maker.Bodies(kEvents)[1]);
    EXPECT_EQ(resent["vendor_id"], first["vendor_id"]);
    EXPECT_GE(resent["timestamp"].get<int64_t>(), first["timestamp"].get<int64_t>());
    EXPECT_EQ(resent["payload"]["installed"], true) << "a JSON boolean";
    EXPECT_EQ(resent["payload"]["bundle_id"], "com.maker.other");
}

TEST_F(MeasurementTest, WithTheAndroidSwitchOffNothingIsSentOrQueued)
{
    AnalyticsSender sender(false);
    sender.TrackShelfClick("com.maker.other", false, "");
    sender.TrackFirstStart(std::nullopt, "");
    Settle(40);
    EXPECT_TRUE(maker.Bodies(kEvents).empty());
    EXPECT_TRUE(AnalyticsStorage::GetEvents().empty());

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    sender.TrackShelfClick("com.maker.other", false, "");
    ASSERT_TRUE(StepUntilPosts(kEvents, 1)) << "the switch is for Android only";
    EXPECT_EQ(Json::parse(maker.Bodies(kEvents)[0])["platform"], "ios");
}

// A scene that holds the services as components: a tile's press goes out as "shelf-click" until
// the observer's component is destroyed.
TEST_F(MeasurementTest, TheSceneComponentsTurnATilePressIntoAShelfClickUntilTheObserverGoes)
{
    // Set up inactive, so that the fields are in place when the components wake, as when loaded.
    auto* holder = engine::SceneObject::Create("Measurement");
    holder->SetActive(false);
    auto* sender = holder->AddComponent<MMP::Analytics::ComponentAnalyticsSender>();
    sender->_enableEventsOnAndroid = true;
    auto* flyer = holder->AddComponent<MMP::Analytics::ComponentAppsFlyerService>();
    auto* observerObject = engine::SceneObject::Create("Observer");
    observerObject->SetActive(false);
    auto* observer = observerObject->AddComponent<PelloMi::MoreApps::ComponentShelfClickObserver>();
    observer->_analyticsSender = sender;
    observer->_appsFlyerService = flyer;
    holder->SetActive(true);
    observerObject->SetActive(true);
    Step(2);
    ASSERT_NE(observer->ClickObserver(), nullptr);
    EXPECT_EQ(sender->AnalyticsSender(), sender->AnalyticsSender()) << "one sender per component";

    PelloMi::MoreApps::ShelfItem::OnGetNowButtonClicked.Raise("com.maker.other", 2, false);
    ASSERT_TRUE(StepUntilPosts(kEvents, 1));
    const Json event = Json::parse(maker.Bodies(kEvents)[0]);
    EXPECT_EQ(event["event_type"], "shelf-click");
    EXPECT_EQ(event["payload"]["bundle_id"], "com.maker.other");
    EXPECT_EQ(event["payload"]["installed"], false);

    engine::Object::Destroy(observer->GetSceneObject());
    Step(2);
    PelloMi::MoreApps::ShelfItem::OnGetNowButtonClicked.Raise("com.maker.other", 2, false);
    Settle();
    EXPECT_EQ(maker.Bodies(kEvents).size(), 1u) << "the observer stopped listening";
}

TEST_F(MeasurementTest, DisposingWhileOfflineEndsTheLoopAndNothingMoreGoesOut)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    AnalyticsSender sender(true);
    AnalyticsStorage::AddEvent({"", "", "", "", "shelf-click", 0, "null"});
    Step(60);
    sender.Dispose();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Settle(45);
    EXPECT_TRUE(maker.Bodies(kEvents).empty());
    EXPECT_EQ(AnalyticsStorage::GetEvents().size(), 1u) << "the queue was never passed again";
    sender.TrackShelfClick("a", true, "");
    Settle();
    EXPECT_TRUE(maker.Bodies(kEvents).empty());
}

TEST_F(MeasurementTest, OnAndroidTheAttributionOnlyLogs)
{
    AdAttributionTokenService service;
    EXPECT_TRUE(engine::Preferences::HasKey(AdAttributionTokenService::TokenKey));
    EXPECT_EQ(engine::Preferences::GetString(AdAttributionTokenService::TokenKey, "x"), "");
    service.TrackFirstStart().Forget();
    Settle();
    EXPECT_TRUE(log->Contains("Attribution data fetching implemented only for iOS"));
    EXPECT_TRUE(log->Contains("[MMP] attribution only for iOS platform"));
    EXPECT_TRUE(log->Contains("[AttributionTokenService] [MMP] token send FAILED"));
    EXPECT_TRUE(maker.Bodies(kAttribution).empty());
    EXPECT_FALSE(engine::Preferences::HasKey(AdAttributionTokenService::FirstSuccessKey));
}

// The token service as a scene component: made when asked for before the component wakes (and
// kept when it wakes), its post started when the component starts, so each start writes the
// attribution's lines on Android; destroyed, it no longer answers the post's outcome.
TEST_F(MeasurementTest, TheAttributionComponentTracksTheStartAndLetsGoWhenDestroyed)
{
    using MMP::Analytics::ComponentAdAttributionTokenService;
    auto* holder = engine::SceneObject::Create("Attribution");
    holder->SetActive(false);
    // By its registered name, as a scene document names it.
    PelloMi::MoreApps::RegisterShelfTypes(engine->GetRegistry());
    auto* component = dynamic_cast<ComponentAdAttributionTokenService*>(
        engine->GetRegistry().CreateComponent("ComponentAdAttributionTokenService", *holder));
    ASSERT_NE(component, nullptr);
    const auto early = component->AdAttribution();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(log->Count("[AdAttributionTokenService] [MMP] SERVICE"), 1);
    EXPECT_FALSE(log->Contains("[MMP] handle PostAdAttribution request")) << "nothing is posted before the start";
    holder->SetActive(true);
    Step(2);
    EXPECT_EQ(component->AdAttribution(), early) << "the woken component keeps the service it made";
    EXPECT_EQ(log->Count("[AdAttributionTokenService] [MMP] SERVICE"), 1);
    EXPECT_EQ(log->FirstMissingInOrder(MMP::Analytics::Tests::AttributionStartLinesOffIOS()), "") << "missing or out of order";
    EXPECT_EQ(engine::Preferences::GetString(AdAttributionTokenService::TokenKey, "x"), "");
    EXPECT_FALSE(engine::Preferences::HasKey(AdAttributionTokenService::FirstSuccessKey));
    Settle();
    EXPECT_EQ(log->Count("[MMP] handle PostAdAttribution request"), 1) << "once a start";
    EXPECT_TRUE(maker.Bodies(kAttribution).empty());

    engine::Object::Destroy(holder);
    Step(2);
    MMP::Analytics::AdAttributionSender::OnSentFailed.Raise();
    EXPECT_EQ(log->Count("[AttributionTokenService] [MMP] token send FAILED"), 1) << "the destroyed component's service let go";
}

// On iOS the started component posts the stored token, and the answer ends its need.
TEST_F(MeasurementTest, TheStartedAttributionComponentPostsTheTokenOnIOS)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Preferences::SetString(AdAttributionTokenService::TokenKey, "stored-token");
    engine::SceneObject::Create("Attribution")->AddComponent<MMP::Analytics::ComponentAdAttributionTokenService>();
    ASSERT_TRUE(StepUntilPosts(kAttribution, 1));
    EXPECT_EQ(Json::parse(maker.Bodies(kAttribution)[0])["attributionToken"], "stored-token");
    ASSERT_TRUE(StepUntil([] { return engine::Preferences::HasKey(AdAttributionTokenService::FirstSuccessKey); }, 600));
    EXPECT_FALSE(engine::Preferences::HasKey(AdAttributionTokenService::TokenKey));
}

struct AttributionCase {
    const char* name;
    int status;       // 0: the server is gone
    bool succeeded;
    int failedLines;  // "token send FAILED"
    const char* line; // expected in the log
};

class AttributionTest : public MeasurementTest, public ::testing::WithParamInterface<AttributionCase> {};

TEST_P(AttributionTest, OnIOSTheAnswerDecidesWhetherTheTokenIsKept)
{
    const AttributionCase& c = GetParam();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    const std::string token = "secret-attribution-token";
    engine::Preferences::SetString(AdAttributionTokenService::TokenKey, token);
    if (c.status) maker.Script(kAttribution, {c.status});
    else PelloMi::ServiceAddresses::SetHost("http://127.0.0.1:9"); // nothing listens there
    AdAttributionTokenService service;
    EXPECT_EQ(service.Token(), token);
    auto task = service.TrackFirstStart();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 200000));
    if (c.status) {
        ASSERT_EQ(maker.Bodies(kAttribution).size(), 1u);
        EXPECT_EQ(Json::parse(maker.Bodies(kAttribution)[0]),
                  Json({{"attributionToken", token}, {"vendorID", "no_vendor"}, {"bundleID", engine::Application::Identifier()}}));
    }
    EXPECT_EQ(engine::Preferences::HasKey(AdAttributionTokenService::FirstSuccessKey), c.succeeded);
    EXPECT_EQ(engine::Preferences::HasKey(AdAttributionTokenService::TokenKey), !c.succeeded);
    EXPECT_EQ(log->Count("[AttributionTokenService] [MMP] token send FAILED"), c.failedLines);
    EXPECT_TRUE(log->Contains(c.line));
    EXPECT_FALSE(log->Contains(token)) << "the token never reaches the log";

    if (c.succeeded) {
        AdAttributionTokenService later;
        later.TrackFirstStart().Forget();
        Settle();
        EXPECT_TRUE(log->Contains("[AttributionTokenService] [MMP] token has been sent already"));
        EXPECT_EQ(maker.Bodies(kAttribution).size(), 1u);
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Answers, AttributionTest,
                         ::testing::Values(AttributionCase{"Ok", 200, true, 0, "[MMP] Request sent successfully"},
                                           AttributionCase{"NotValid", 400, false, 1, "[MMP] Attribution token not valid"},
                                           AttributionCase{"Validation", 422, false, 2, "[MMP] Validation error"},
                                           AttributionCase{"ServerError", 500, false, 1, "[MMP] "},
                                           AttributionCase{"NoAnswer", 0, false, 1, "[MMP] "}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace toolkit_test
