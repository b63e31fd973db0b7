// Profiles and completions: the merge into the profile, the counts, and counts under parallel calls.
#include "tools/devserver/tests/DevServerFixture.h"

#include <atomic>
#include <thread>

namespace velmora::devserver::test {
namespace {

TEST_F(DevServerTest, ProfilesAreCreatedUpdatedListedAndDeleted)
{
    std::string token = Register("parent@x.org");
    Reply created = Api("POST", "profiles", {{"name", "Mia"}, {"birthdate", "05/14/2019"}, {"avatar", "fox"}}, token);
    ASSERT_EQ(created.Status(), 0);
    EXPECT_EQ(created.Data(), Json({{"uuid", created.Data()["uuid"]}, {"name", "Mia"}, {"birthdate", "05/14/2019"},
                                   {"avatar", "fox"}, {"currentStoryId", 0}, {"stories", Json::array()}}));
    std::string mia = created.Data()["uuid"];
    std::string leo = CreateProfile(token, "Leo");
    CreateProfile(token, "Ada");
    EXPECT_EQ(Api("POST", "profiles", {{"name", "Max"}}, token).Status(), 4125);

    Reply updated = Api("PUT", "profiles/" + mia, {{"name", "Mila"}}, token);
    EXPECT_EQ(updated.Data()["name"], "Mila");
    EXPECT_EQ(updated.Data()["avatar"], "fox");

    Reply left = Api("DELETE", "profiles/" + leo, nullptr, token);
    ASSERT_EQ(left.Status(), 0);
    ASSERT_EQ(left.Data().size(), 2u);
    EXPECT_EQ(left.Data()[0]["name"], "Mila");
    EXPECT_EQ(left.Data()[1]["name"], "Ada");
    EXPECT_EQ(Api("GET", "profiles", nullptr, token).Data(), left.Data());

    // Another account cannot reach these profiles.
    std::string stranger = Register("other@x.org");
    EXPECT_EQ(Api("PUT", "profiles/" + mia, {{"name", "X"}}, stranger).Status(), 4042);
    EXPECT_EQ(Api("DELETE", "profiles/" + mia, nullptr, stranger).Status(), 4042);
    EXPECT_EQ(Api("POST", "games/complete", {{"profileUUID", mia}}, stranger).Status(), 4042);
}

TEST_F(DevServerTest, TheLastProfileCannotBeDeleted)
{
    std::string token = Register("parent@x.org");
    std::string only = CreateProfile(token);
    EXPECT_EQ(Api("DELETE", "profiles/" + only, nullptr, token).Status(), 4124);
    EXPECT_EQ(Api("GET", "profiles", nullptr, token).Data().size(), 1u);
}

TEST_F(DevServerTest, CompletionsMergeIntoTheProfileAndCountForStats)
{
    std::string token = Register("parent@x.org");
    std::string mia = CreateProfile(token, "Mia");
    std::string leo = CreateProfile(token, "Leo");
    auto complete = [&](Json body) {
        body["profileUUID"] = mia;
        Reply r = Api("POST", "games/complete", body, token);
        EXPECT_EQ(r.Status(), 0) << r.body;
    };
    complete({{"games", {"g1"}}, {"stories", {{{"id", 1}, {"completedGames", 3}}}}, {"currentStoryId", 1}});
    complete({{"games", {"g1", "g2"}}, {"stories", {{{"id", 1}, {"completedGames", 2}}, {{"id", 2}, {"completedGames", 1}}}},
        {"currentStoryId", 2}});
    complete({{"games", {"g3"}}, {"packGames", R"({"Room 7":["g3","g1"]})"}});
    complete({{"games", {"g4"}}, {"packGames", R"({"Room 7":["g1","g4"],"Room 2":["g5"]})"}, {"stories", Json::array()}});

    Json profile = Api("GET", "profiles", nullptr, token).Data()[0];
    EXPECT_EQ(profile["currentStoryId"], 2); // a completion without a story leaves it
    EXPECT_EQ(profile["stories"], Json::parse(R"([{"id":1,"completedGames":3},{"id":2,"completedGames":1}])"));
    EXPECT_EQ(profile["packGames"], R"({"Room 7":["g3","g1","g4"],"Room 2":["g5"]})");

    Json stats = Api("GET", "profiles/stats", nullptr, token).Data();
    EXPECT_EQ(stats[mia]["gamesStat"], Json::parse(R"({"g1":2,"g2":1,"g3":1,"g4":1})"));
    EXPECT_EQ(stats[leo], Json::parse(R"({"gamesStat":{}})"));
}

TEST_F(DevServerTest, ParallelCallsKeepCountsExact)
{
    std::string token = Register("parent@x.org");
    std::string mia = CreateProfile(token);
    constexpr int kThreads = 8, kCalls = 15;
    std::vector<std::thread> threads;
    std::atomic<int> accepted{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                Json body = {{"profileUUID", mia}, {"games", {"shared", "game" + std::to_string(t)}},
                    {"packGames", Json{{"Room 1", {"p" + std::to_string(t)}}}.dump()}};
                if (Api("POST", "games/complete", body, token).Status() == 0) ++accepted;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(accepted, kThreads * kCalls);
    Json stats = Api("GET", "profiles/stats", nullptr, token).Data()[mia]["gamesStat"];
    EXPECT_EQ(stats["shared"], kThreads * kCalls);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(stats["game" + std::to_string(t)], kCalls);
    Json packs = Json::parse(Api("GET", "profiles", nullptr, token).Data()[0]["packGames"].get<std::string>());
    EXPECT_EQ(packs["Room 1"].size(), size_t(kThreads));
}

} // namespace
} // namespace velmora::devserver::test
