// The records' one JSON form, the URL helpers, the bounded wait and the log masking.
#include "shell/accounts/AccountRequests.h"
#include "shell/accounts/AccountResponses.h"
#include "shell/accounts/CompleteData.h"
#include "shell/accounts/Data.h"
#include "shell/accounts/JsonCodec.h"
#include "shell/accounts/LoginRegisterResponse.h"
#include "shell/accounts/OrderedJson.h"
#include "shell/rest/ApiUtils.h"
#include "shell/rest/QueryHelpers.h"
#include "shell/rest/RestCall.h"
#include "shell/rest/RestLogMasking.h"

#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

using namespace Velmora;
using namespace Velmora::Rest;

namespace {

TEST(Records, WriteIndentedLeavingOutNoneAndDefaults)
{
    // Nothing set: an empty object; only the newsletter flag is always written.
    EXPECT_EQ(LoginWithData{}.ToString(), "{}");
    EXPECT_EQ(UserSettingsData{}.ToString(), "{\n  \"emailNewsletterEnabled\": false\n}");
    EXPECT_EQ((UserSettingsData{true, true}.ToString()),
              "{\n  \"emailNewsletterEnabled\": true,\n  \"pushNotificationsEnabled\": true\n}");
    // Declaration order; an empty text is written, a 0 and a false are not.
    RegisterData reg;
    reg.email = "a@b.c";
    reg.concentText = "";
    Device device;
    device.uuid = "d1";
    device.pushToken = "";
    reg.device = device;
    EXPECT_EQ(reg.ToString(), "{\n  \"email\": \"a@b.c\",\n  \"device\": {\n    \"uuid\": \"d1\",\n    \"pushToken\": \"\"\n  },\n"
                              "  \"concentText\": \"\"\n}");
    // A profile's stories list is always there; its pack-games text is written under its key.
    Profile profile;
    profile.uuid = "p";
    PackGamesMap map;
    map["Room 2"] = {"g1", "g1"};
    map["pack"] = {"x"};
    profile.SetPackGames(map);
    EXPECT_EQ(profile.ToString(), "{\n  \"uuid\": \"p\",\n  \"stories\": [],\n  \"packGames\": \"{\\\"Room 2\\\":[\\\"g1\\\",\\\"g1\\\"],\\\"pack\\\":[\\\"x\\\"]}\"\n}");
    EXPECT_EQ(profile.PackGames(), map);
    // A completion: 0 story left out, an empty list written, a null one left out.
    CompleteData data;
    data.stories = std::vector<StoryData>{};
    EXPECT_EQ(data.ToString(), "{\n  \"stories\": []\n}");
    data.stories.reset();
    data.currentStoryId = 3;
    EXPECT_EQ(data.ToString(), "{\n  \"currentStoryId\": 3\n}");
}

// A saved record may hold maps of a hundred thousand keys; each key is read and written once.
TEST(Records, MapsOfVeryManyKeysReadAndWriteBackInOrder)
{
    constexpr int Rooms = 110000;
    auto room = [](int i) { return "room" + std::to_string(Rooms - i); };
    std::string text = "{";
    for (int i = 0; i < Rooms; ++i) text += "\"" + room(i) + "\":[\"g" + std::to_string(i) + "\",\"x\"],";
    // A repeated room keeps its place and takes the later list, as it always read.
    text += "\"" + room(20) + "\":[\"again\"]}";
    CompleteData data;
    data.packGames = text;
    const PackGamesMap packs = data.PackGames();
    ASSERT_EQ(packs.size(), size_t(Rooms));
    int i = 0;
    for (const auto& [id, games] : packs) {
        ASSERT_EQ(id, room(i));
        const std::vector<std::string> expected = i == 20 ? std::vector<std::string>{"again"}
                                                          : std::vector<std::string>{"g" + std::to_string(i), "x"};
        ASSERT_EQ(games, expected) << id;
        ++i;
    }
    ASSERT_NE(packs.Find(room(Rooms - 1)), nullptr);
    EXPECT_EQ(packs.Find(room(Rooms - 1))->front(), "g" + std::to_string(Rooms - 1));
    data.SetPackGames(packs);
    std::string written = text.substr(0, text.rfind(",\"" + room(20) + "\":")) + "}";
    const std::string twentieth = "\"" + room(20) + "\":[\"g20\",\"x\"]";
    written.replace(written.find(twentieth), twentieth.size(), "\"" + room(20) + "\":[\"again\"]");
    EXPECT_EQ(*data.packGames, written);
    EXPECT_EQ(Json::Read<CompleteData>(Json::Write(data)).PackGames(), packs);

    // A record's flag map: written in key order, read back whole.
    DataSaveTutorial flags;
    for (int k = 0; k < Rooms; ++k) flags.tutorials[room(k)] = k % 2 == 0;
    EXPECT_EQ(Json::Read<DataSaveTutorial>(Json::Write(flags)).tutorials, flags.tutorials);
}

// A key that comes again in an object keeps its first place and takes the later value, as the
// ordered parser reads it, whether it comes before the object is indexed or after.
TEST(Records, ARepeatedKeyKeepsItsPlaceAndTakesTheLaterValue)
{
    constexpr int Keys = 20;
    for (const int repeated : {3, 17, 18, 20}) {
        SCOPED_TRACE("key " + std::to_string(repeated) + " of " + std::to_string(Keys) + " again");
        std::string text = "{";
        for (int k = 1; k <= Keys; ++k) text += "\"k" + std::to_string(k) + "\":" + std::to_string(k) + ",";
        text += "\"k" + std::to_string(repeated) + "\":\"again\"}";
        const Json::Value read = Json::ParseOrdered(text);
        ASSERT_TRUE(read.is_object());
        EXPECT_EQ(read, Json::Value::parse(text));
        ASSERT_EQ(read.size(), size_t(Keys));
        int k = 1;
        for (const auto& [key, value] : read.items()) {
            EXPECT_EQ(key, "k" + std::to_string(k));
            EXPECT_EQ(value, k == repeated ? Json::Value("again") : Json::Value(k));
            ++k;
        }
    }
}

TEST(Records, ReadIgnoringUnknownKeysAndRefusingWrongTypes)
{
    auto envelope = Json::Read<GenericResponse<std::string>>(R"({"data": 5, "extra": {"x": 1}})");
    EXPECT_EQ(envelope.status, 0);
    EXPECT_EQ(envelope.data, std::optional<std::string>("5"));
    EXPECT_FALSE(Json::Read<GenericResponse<std::string>>("{}").data);
    struct Bad {
        const char* name;
        const char* text;
    };
    for (const Bad& bad : {Bad{"object as text", R"({"data": {"a": 1}})"}, Bad{"array as record", R"({"data": [1]})"},
                           Bad{"text as status", R"({"status": "0"})"}, Bad{"null", "null"}, Bad{"empty", ""},
                           Bad{"not JSON", "<html>"}}) {
        SCOPED_TRACE(bad.name);
        if (std::string(bad.name) == "array as record")
            EXPECT_THROW(Json::Read<GenericResponse<Profile>>(bad.text), Json::ReadError);
        else
            EXPECT_THROW(Json::Read<GenericResponse<std::string>>(bad.text), Json::ReadError);
    }
    // Whatever object stands where nothing is read reads as an empty record.
    EXPECT_TRUE(Json::Read<GenericResponse<DeleteUserResponse>>(R"({"data": {"deleted": true}})").data);
    // A device as the server answers it.
    auto d = Json::Read<Device>(R"({"uuid": "d", "lastActiveAt": 1767000000000, "unknown": null})");
    EXPECT_EQ(d.lastActiveAt, 1767000000000);
}

TEST(Records, WholeNumbersReadOnlyWithinTheirMembersRange)
{
    // A whole number written with a fraction part reads as that number.
    EXPECT_EQ(Json::Read<GenericResponse<std::string>>(R"({"status": 5030.0})").status, 5030);
    EXPECT_EQ(Json::Read<Device>(R"({"lastActiveAt": 1.767e12})").lastActiveAt, 1767000000000);
    // Beyond the member's range, or beyond any whole number's, is a wrong answer, not a number.
    for (const char* text : {R"({"status": 1e30})", R"({"status": -1e300})", R"({"status": 4294967296})",
                             R"({"status": 2147483648.0})", R"({"status": 18446744073709551615})", R"({"status": 1.5})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::Read<GenericResponse<std::string>>(text), Json::ReadError);
    }
    EXPECT_THROW(Json::Read<Device>(R"({"lastActiveAt": 9.3e18})"), Json::ReadError);
}

TEST(Records, PackGamesOfAProfileRaiseOnBadTextThoseOfACompletionDoNot)
{
    Profile profile;
    EXPECT_TRUE(profile.PackGames().empty());
    profile.packGames = "";
    EXPECT_TRUE(profile.PackGames().empty());
    profile.packGames = "[1,2]";
    EXPECT_THROW(profile.PackGames(), Json::ReadError);
    CompleteData data;
    data.packGames = "{broken";
    EXPECT_TRUE(data.PackGames().empty());
    data.packGames = R"({"r": ["a", {"b": 3}]})";
    EXPECT_TRUE(data.PackGames().empty());
}

TEST(Urls, JoinEscapeAndQuery)
{
    EXPECT_EQ(JoinUrl("http://h/v1.2", "users/login"), "http://h/v1.2/users/login");
    EXPECT_EQ(JoinUrl("http://h/v1.2/", "users/login"), "http://h/v1.2/users/login");
    EXPECT_EQ(EscapeSegment("a/../b?c#d"), "a%2F..%2Fb%3Fc%23d");
    EXPECT_EQ(EscapeSegment("Az09-._~"), "Az09-._~");
    EXPECT_EQ(EscapeSegment("."), "%2E");
    EXPECT_EQ(QueryHelpers::BuildUrl("http://h/p", {}), "http://h/p");
    EXPECT_EQ(QueryHelpers::BuildUrl("http://h/p", {{"a", "x y"}, {"b", "&"}}), "http://h/p?a=x+y&b=%26");
    EXPECT_EQ(QueryHelpers::BuildUrl("http://h/p?z=1", {{"a", "1"}}), "http://h/p?z=1&a=1");
}

TEST(LogMasking, OneListStripsSecretsAndPersonalData)
{
    std::string masked = RestLogMasking::MaskJson(
        "{\n  \"status\": 0,\n  \"data\": {\n    \"email\": \"p@x.org\",\n    \"token\": \"t0k\",\n    \"profiles\": [{\"name\": \"Mia\", "
        "\"birthdate\": \"05/14/2019\", \"avatar\": \"fox\"}]\n  },\n  \"error\": \"for q@x.org\"\n}");
    EXPECT_EQ(masked.find("t0k"), std::string::npos);
    EXPECT_EQ(masked.find("Mia"), std::string::npos);
    EXPECT_EQ(masked.find("05/14"), std::string::npos);
    EXPECT_EQ(masked.find("p@x.org"), std::string::npos);
    EXPECT_NE(masked.find("-Stripped-@x.org"), std::string::npos);
    EXPECT_NE(masked.find("\"fox\""), std::string::npos);
    EXPECT_NE(masked.find('\n'), std::string::npos); // still indented
    EXPECT_EQ(RestLogMasking::MaskText("confirmationCode=123&newEmail=a@b.org"), "confirmationCode=-Stripped-&newEmail=-Stripped-");
    // The library keeps its own mask for everybody else.
    EXPECT_EQ(Httx::Loggers::LogMasker::MaskBody(R"({"password":"p","name":"n"})", 256), R"({"password":"***","name":"n"})");
    EXPECT_EQ(Httx::Loggers::LogMasker::MaskBody(R"({"password":"p","name":"n"})", 256, RestLogMasking::Rules()),
              R"({"password":"-Stripped-","name":"-Stripped-"})");
}

class ApiUtilsTest : public engine::test::EngineTest {};

TEST_F(ApiUtilsTest, RequestWithTimeoutKeepsTheLateTaskAndDropsItsResult)
{
    engine::TaskCompletionSource<int> early;
    auto inTime = ApiUtils::RequestWithTimeout(early.GetTask(), 1.0f);
    Step(10);
    early.TrySetResult(7);
    ASSERT_TRUE(StepUntil([&] { return inTime.IsCompleted(); }));
    EXPECT_EQ(inTime.Result(), std::make_pair(true, 7));

    engine::TaskCompletionSource<int> late;
    auto timedOut = ApiUtils::RequestWithTimeout(late.GetTask(), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return timedOut.IsCompleted(); }));
    EXPECT_EQ(timedOut.Result(), std::make_pair(false, 0));
    late.TrySetResult(9); // ends later: nothing is waiting for it, nothing breaks
    Step(2);

    engine::TaskCompletionSource<int> failing;
    auto failed = ApiUtils::RequestWithTimeout(failing.GetTask(), 1.0f);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("gone")));
    ASSERT_TRUE(StepUntil([&] { return failed.IsCompleted(); }));
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

} // namespace
