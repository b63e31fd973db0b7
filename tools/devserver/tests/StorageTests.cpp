// The store on disk: restarts, secrets at rest, the schema version, and seed files.
#include "tools/devserver/tests/DevServerFixture.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <sqlite3.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace velmora::devserver::test {
namespace {

// Opened in binary mode so that the bytes compared or searched are exactly those on disk. A file
// that can't be opened reads as an empty string, with no error.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream is closed at the end of the statement, so the whole text is on disk before
// the caller opens the file. What the file held before is replaced.
void WriteAll(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// SetUp here does not call the one of DevServerTest, so a test has no server until it calls
// StartServer with its own options.
class StorageTest : public DevServerTest {
protected:
    void SetUp() override { dir = engine::test::MakeTempDir("devserver"); }
    // The server goes first, so that it no longer holds the store when its folder is deleted.
    void TearDown() override
    {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // Names the same path at each call within a test, so a second StartServer(OnFile()) after
    // server.reset() opens the store that the first one left behind. That is how these tests play
    // a restart.
    DevServerOptions OnFile()
    {
        DevServerOptions options;
        options.dbPath = (dir / "accounts.db").string();
        return options;
    }
    std::filesystem::path dir;
};

TEST_F(StorageTest, TheFileIsKeptToItsOwner)
{
    const std::filesystem::path file = dir / "accounts.db";
    StartServer(OnFile());
    Register("parent@x.org");
    server.reset();
    using std::filesystem::perms;
    // Masking with perms::all keeps only the nine read, write and execute bits, so the comparison
    // demands exactly 0600: one more bit for group or others fails it, and so does a missing owner
    // bit.
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write);
    // A file that others could read is kept to its owner once the server opens it.
    std::filesystem::permissions(file, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
    StartServer(OnFile());
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write);
    // Narrowing the rights must not cost the data: the account registered before the restart still
    // signs in, from a second device.
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d2").Status(), 0);
}

// Three things have to outlive the server: the token (used below without signing in again), the
// count of completed games, and the account with its profile.
TEST_F(StorageTest, AFileStoreSurvivesARestart)
{
    StartServer(OnFile());
    std::string token = Register("parent@x.org", "secret1");
    std::string profile = CreateProfile(token);
    ASSERT_EQ(Api("POST", "games/complete", {{"profileUUID", profile}, {"games", {"g1"}}}, token).Status(), 0);
    server.reset();

    StartServer(OnFile());
    // The game g1 was completed once before the restart, so its count is 1. A lost store would
    // leave no count, and one applied twice would give 2.
    EXPECT_EQ(Api("GET", "profiles/stats", nullptr, token).Data()[profile]["gamesStat"]["g1"], 1);
    Reply r = SignIn("parent@x.org", "secret1", "d2");
    ASSERT_EQ(r.Status(), 0);
    EXPECT_EQ(r.Data()["profiles"][0]["uuid"], profile);
}

TEST_F(StorageTest, NoPasswordOrTokenIsStoredInTheClear)
{
    StartServer(OnFile());
    std::string token = Register("parent@x.org", "Plain-Secret-42");
    // The store is closed before its bytes are read, so the search runs over what the server
    // leaves behind rather than over a file in use.
    server.reset();
    std::string bytes = ReadAll(dir / "accounts.db");
    // The two searches below expect to find nothing, which an empty or missing file would satisfy
    // as well. Finding the address first proves that the file holds this account.
    ASSERT_NE(bytes.find("parent@x.org"), std::string::npos); // the file is readable as text at all
    EXPECT_EQ(bytes.find("Plain-Secret-42"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
    EXPECT_NE(bytes.find("pbkdf2-sha256$"), std::string::npos);
}

TEST_F(StorageTest, AStoreOfAnotherSchemaVersionIsRefusedUntouched)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "accounts.db").c_str(), &db), SQLITE_OK);
    // The table has the name accounts, but user_version is 7, which is the number the refusal has
    // to report.
    sqlite3_exec(db, "CREATE TABLE accounts (x); PRAGMA user_version = 7;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string before = ReadAll(dir / "accounts.db");
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too. FAIL
    // returns from the test at once if the constructor accepts the file.
    try {
        DevServer refused(OnFile());
        FAIL() << "opened a store of version 7";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("schema version 7"), std::string::npos) << e.what();
    }
    // Byte for byte the same: the version has to be checked before anything is written, or a
    // refused store would already be altered.
    EXPECT_EQ(ReadAll(dir / "accounts.db"), before);
}

// Two cases share the loop: plain text, which has no SQLite header, and a real SQLite database
// whose only table is foreign. The empty string just marks the second case.
TEST_F(StorageTest, FilesThatAreNoStoreAreRefused)
{
    for (const char* content : {"not a database at all, just text that is long enough to be a header....", ""}) {
        // Replaces the file of the turn before, so the second case starts from zero bytes and
        // SQLite builds a fresh database in it.
        WriteAll(dir / "accounts.db", content);
        if (*content == '\0') {
            // An empty file is a new store; a foreign database is not.
            sqlite3* db = nullptr;
            sqlite3_open((dir / "accounts.db").c_str(), &db);
            sqlite3_exec(db, "CREATE TABLE notes (text)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        EXPECT_THROW(DevServer refused(OnFile()), std::runtime_error) << content;
    }
}

// The expected address, password and name are read from the sample itself, so they may be edited
// freely; the test relies only on a first account that has one profile.
TEST_F(StorageTest, TheSampleSeedSignsInItsParentWithOneChild)
{
    std::filesystem::path seedPath = engine::testing::SourceDir() / "tools/devserver/sample-seed.json";
    Json seed = Json::parse(ReadAll(seedPath));
    const Json& account = seed["accounts"][0];
    DevServerOptions options = OnFile();
    options.seedPath = seedPath.string();
    StartServer(options);
    Reply r = SignIn(account["email"], account["password"], "d1");
    ASSERT_EQ(r.Status(), 0) << r.body;
    ASSERT_EQ(r.Data()["profiles"].size(), 1u);
    EXPECT_EQ(r.Data()["profiles"][0]["name"], account["profiles"][0]["name"]);
    std::string token = r.Data()["token"];
    // A change made after seeding, for the restart below to find: one seeded profile and Leo make
    // two.
    ASSERT_EQ(Api("POST", "profiles", {{"name", "Leo"}}, token).Status(), 0);
    server.reset();

    // Seeding again keeps what the account has become.
    StartServer(options);
    // Two means that the second seeding neither reset the account to its one seeded profile nor
    // added that profile again, which would give 3. The token of the first run still works as
    // well.
    EXPECT_EQ(Api("GET", "profiles", nullptr, token).Data().size(), 2u);
}

TEST_F(StorageTest, ABadSeedIsRefusedWithItsReason)
{
    struct Case {
        const char* seed;
        const char* reason;
    };
    // Broken JSON and an "accounts" that is no list give the same reason. Errors within an account
    // carry its index, counted from 0, and a device's missing field is named with the prefix
    // "device.".
    for (const Case& c : {Case{"{", "list \"accounts\""}, Case{R"({"accounts":{}})", "list \"accounts\""},
             Case{R"({"accounts":[{"password":"secret1"}]})", "accounts[0]: \"email\" is required"},
             Case{R"({"accounts":[{"email":"a@x.org","password":"secret1","devices":[{"name":"x"}]}]})",
                 "accounts[0]: \"device.uuid\" is required"},
             Case{R"({"accounts":[{"email":"a@x.org","password":"secret1","profiles":"Mia"}]})", "\"profiles\" must be a list"}}) {
        WriteAll(dir / "seed.json", c.seed);
        DevServerOptions options;
        options.seedPath = (dir / "seed.json").string();
        try {
            DevServer refused(options);
            // ADD_FAILURE records the failure and goes on, so one accepted seed does not hide the
            // results of the cases after it.
            ADD_FAILURE() << "accepted " << c.seed;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // A seed path that leads to no file is an error too, not an empty seed.
    DevServerOptions missing;
    missing.seedPath = (dir / "none.json").string();
    EXPECT_THROW(DevServer refused(missing), std::runtime_error);
}

TEST_F(StorageTest, SeededDevicesTakeTheirSlots)
{
    WriteAll(dir / "seed.json",
        R"({"accounts":[{"email":"a@x.org","password":"secret1","devices":[{"uuid":"old1"},{"uuid":"old2"},{"uuid":"old3"}]}]})");
    DevServerOptions options;
    options.seedPath = (dir / "seed.json").string();
    StartServer(options);
    Reply r = SignIn("a@x.org", "secret1", "new");
    // The three seeded devices count like devices that signed in, so a fourth one is turned away
    // with 4121, and the answer lists the three.
    ASSERT_EQ(r.Status(), 4121);
    EXPECT_EQ(r.Data().size(), 3u);
}

} // namespace
} // namespace velmora::devserver::test

namespace velmora::devserver::test {
namespace {

TEST_F(DevServerTest, ContentFolderIsServedUnderContent)
{
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("devserver-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "fakes");
    { std::ofstream(folder / "fakes" / "a.json") << "{}"; }
    server.reset();
    DevServerOptions options;
    options.contentDir = folder.string();
    StartServer(options);
    EXPECT_EQ(Send("GET", "/content/fakes/a.json").body, "{}");
    EXPECT_NE(Send("GET", "/content/../etc/passwd").http, 200);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace velmora::devserver::test

namespace velmora::devserver::test {
namespace {

TEST_F(DevServerTest, MakerDocumentsAreServedAtTheirOwnPathsWithTheServicesBase)
{
    const auto folder = std::filesystem::temp_directory_path() / ("devserver-maker-" + std::to_string(::getpid()));
    const auto pages = folder / "apps-parents-page" / "for-parents" / "android";
    std::filesystem::create_directories(pages);
    { std::ofstream(pages / "metadata.json") << R"({"Domain":"{{services}}/pics","DataPath":"{{services}}/d.json"})"; }
    { std::ofstream(pages / "a.png", std::ios::binary) << std::string("\x89PNG{{services}}", 13); }
    // The server writes to this local log through its sink, so the server is dropped at the end of
    // the test, before the log goes out of scope.
    ServerLog log;
    server.reset();
    DevServerOptions options;
    options.makerDir = folder.string();
    options.log = log.Sink();
    StartServer(options);
    // Known only once the server runs, so the expected document is put together from it:
    // "{{services}}/pics" has to come out as this base followed by "/pics".
    const std::string base = server->BaseUrl();

    Reply meta = Send("GET", "/apps-parents-page/for-parents/android/metadata.json");
    EXPECT_EQ(meta.http, 200);
    EXPECT_EQ(meta.body, R"({"Domain":")" + base + R"(/pics","DataPath":")" + base + R"(/d.json"})");
    EXPECT_EQ(Send("GET", "/apps-parents-page/for-parents/android/a.png").body, std::string("\x89PNG{{services}}", 13))
        << "only JSON is rewritten";
    EXPECT_EQ(Send("GET", "/apps-parents-page/missing.json").http, 404);
    EXPECT_NE(Send("GET", "/apps-parents-page/../../etc/passwd").http, 200);
    EXPECT_EQ(Api("POST", "users/login", {{"email", "x@y.z"}}).http, 200) << "the API keeps its own paths";

    // The fault names its path without the leading slash that the request below has; both must
    // meet for the fault to strike.
    ASSERT_EQ(Send("POST", "/_dev/faults",
                   R"({"method":"GET","path":"apps-parents-page/for-parents/android/metadata.json","kind":"http500"})")
                  .http,
              200);
    EXPECT_EQ(Send("GET", "/apps-parents-page/for-parents/android/metadata.json").http, 500);
    // The fault is used up by one request: the first gets 500, the second the real document.
    EXPECT_EQ(Send("GET", "/apps-parents-page/for-parents/android/metadata.json").http, 200) << "then real answers resume";
    const std::vector<std::string> lines = log.Lines();
    // The log has to show the 500 that the client got, not the answer that the fault replaced.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "GET /apps-parents-page/for-parents/android/metadata.json 500"), lines.end());
    server.reset();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace velmora::devserver::test
