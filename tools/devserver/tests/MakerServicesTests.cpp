// The maker's services: measurement events kept for the tests, the attribution record's answers,
// the version check's builds, and faults on their routes.
#include "tools/devserver/tests/DevServerFixture.h"

namespace velmora::devserver::test {
namespace {

TEST_F(DevServerTest, MeasurementEventsAreKeptInArrivalOrderAndMalformedOnesRefused)
{
    Json first = {{"bundle_id", "app"}, {"platform", "android"}, {"device", "tablet"}, {"vendor_id", "v"},
                  {"event_type", "first-start"}, {"timestamp", 1}, {"payload", nullptr}};
    Json second = first;
    second["event_type"] = "shelf-click";
    EXPECT_EQ(Send("POST", "/apps/stat/events", first.dump()).http, 200);
    EXPECT_EQ(Send("POST", "/apps/stat/events", "not json").http, 422);
    EXPECT_EQ(Send("POST", "/apps/stat/events", R"({"event_type":"x","vendor_id":"v","timestamp":"1"})").http, 422);
    EXPECT_EQ(Send("POST", "/apps/stat/events", second.dump()).http, 200);
    Reply events = Send("GET", "/_dev/events");
    ASSERT_EQ(events.http, 200);
    EXPECT_EQ(events.json, Json::array({first, second}));
    EXPECT_EQ(Json::parse(server->Events()), events.json);
    EXPECT_EQ(Send("DELETE", "/_dev/events").http, 200);
    EXPECT_EQ(Send("GET", "/_dev/events").json, Json::array());
    EXPECT_EQ(Send("GET", "/apps/stat/events").http, 404) << "only POST is a service";
}

TEST_F(DevServerTest, TheAttributionRecordIsAnsweredByItsToken)
{
    struct Case {
        const char* body;
        int http;
    };
    for (const Case& c : {Case{R"({"attributionToken":"abc","vendorID":"no_vendor","bundleID":"app"})", 200},
                          Case{R"({"attributionToken":"","vendorID":"no_vendor","bundleID":"app"})", 400},
                          Case{R"({"attributionToken":1,"vendorID":"no_vendor","bundleID":"app"})", 422},
                          Case{"[]", 422}}) {
        Reply reply = Send("POST", "/stat/ads/apple/search-ads", c.body);
        EXPECT_EQ(reply.http, c.http) << c.body;
        if (c.http == 400) {
            EXPECT_TRUE(reply.body.empty());
        }
    }
}

TEST_F(DevServerTest, TheVersionCheckAnswersTheConfiguredBuilds)
{
    const std::string check = R"({"platform":"android","app_id":"app","environment":"production"})";
    Reply defaults = Send("POST", "/version-manager/shared-api/check-version", check);
    ASSERT_EQ(defaults.http, 200);
    EXPECT_EQ(defaults.json["minimumRequired"]["build"], "1");
    EXPECT_EQ(defaults.json["latest"]["build"], "1");
    EXPECT_EQ(Send("POST", "/version-manager/shared-api/check-version", "{}").http, 422);

    server.reset();
    DevServerOptions options;
    ASSERT_TRUE(ParseAppVersions("120,121", options.maker));
    StartServer(options);
    Reply configured = Send("POST", "/version-manager/shared-api/check-version", check);
    EXPECT_EQ(configured.json["minimumRequired"]["build"], "120");
    EXPECT_EQ(configured.json["latest"]["build"], "121");

    MakerSettings settings;
    for (const char* wrong : {"", "1", "1,", ",2", "a,2", "-1,2", "1,2,3"})
        EXPECT_FALSE(ParseAppVersions(wrong, settings)) << wrong;
}

TEST_F(DevServerTest, MakerRoutesAreFaultedAndLoggedLikeTheApi)
{
    ASSERT_EQ(Send("POST", "/_dev/faults", R"({"method":"POST","path":"apps/stat/events","kind":"http500"})").http, 200);
    const std::string event = R"({"event_type":"first-start","vendor_id":"v","timestamp":2})";
    EXPECT_EQ(Send("POST", "/apps/stat/events", event).http, 500);
    EXPECT_EQ(Send("POST", "/apps/stat/events", event).http, 200);
    EXPECT_EQ(Send("GET", "/_dev/events").json.size(), 1u);
    EXPECT_EQ(server->Requests().size(), 2u);
    EXPECT_EQ(Send("POST", "/_dev/faults", R"({"method":"POST","path":"apps/nothing","kind":"http500"})").http, 400);
}

} // namespace
} // namespace velmora::devserver::test
