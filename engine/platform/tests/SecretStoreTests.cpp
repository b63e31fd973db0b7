#include "engine/core/Files.h"
#include "engine/platform/SecretStore.h"
#include "engine/testing/EngineTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace engine;

namespace {

class SecretStoreTest : public test::EngineTest {
protected:
    std::filesystem::path File() const { return dataDir / SecretStore::FileName; }
    mode_t Mode(const std::filesystem::path& path) const
    {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    // A folder outside the data folder holding "shared.json", the secrets `held` readable by others.
    void MakeOutside(const std::string& held)
    {
        outside = test::MakeTempDir("velmora-secrets-outside");
        other = outside / "shared.json";
        ASSERT_TRUE(Files::WriteAtomic(other, held));
        ASSERT_EQ(::chmod(other.c_str(), 0644), 0);
    }
    void TearDown() override
    {
        std::error_code ec;
        if (!outside.empty()) std::filesystem::remove_all(outside, ec);
        test::EngineTest::TearDown();
    }
    std::filesystem::path outside, other;
};

TEST_F(SecretStoreTest, TheFileIsReadableByItsOwnerOnly)
{
    // A permissive umask must not widen the file, not even for a moment.
    mode_t old = ::umask(0);
    EXPECT_TRUE(SecretStore::Instance().Set("access_token", "eyJ.secret-token"));
    ::umask(old);
    EXPECT_EQ(Mode(File()), mode_t(0600));
    EXPECT_TRUE(S_ISREG([&] {
        struct stat st {};
        ::stat(File().c_str(), &st);
        return st.st_mode;
    }()));

    EXPECT_TRUE(SecretStore::Instance().Set("refresh_token", "r-123"));
    EXPECT_EQ(Mode(File()), mode_t(0600)) << "every rewrite keeps it owner-only";
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file is left";
}

TEST_F(SecretStoreTest, ValuesSurviveARestartAndNeverReachTheLog)
{
    auto& store = SecretStore::Instance();
    ASSERT_TRUE(store.Set("access_token", "token-value-1"));
    ASSERT_TRUE(store.Set("user", "ünïcode"));
    ASSERT_TRUE(store.Set("access_token", "token-value-2"));
    ASSERT_TRUE(store.Set("gone", "x"));
    ASSERT_TRUE(store.Remove("gone"));
    EXPECT_FALSE(store.Set("binary", std::string("\xff\xfe", 2))) << "only text can be kept";
    EXPECT_FALSE(store.Set("", "empty key"));

    RestartEngine();
    auto& again = SecretStore::Instance();
    EXPECT_EQ(again.Get("access_token"), "token-value-2");
    EXPECT_EQ(again.Get("user"), "ünïcode");
    EXPECT_FALSE(again.Has("gone"));
    EXPECT_FALSE(again.Get("binary"));
    ASSERT_TRUE(again.Clear());
    EXPECT_FALSE(again.Has("access_token"));
    RestartEngine();
    EXPECT_FALSE(SecretStore::Instance().Has("access_token"));

    for (const auto& line : log->Lines())
        for (const char* secret : {"token-value", "ünïcode", "\xff", "empty key"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(SecretStoreTest, AWideFileIsNarrowedAndADamagedOneKeptAsideWithoutQuotingIt)
{
    ASSERT_TRUE(Files::WriteAtomic(File(), R"({"format": 1, "secrets": {"access_token": "abc"}})"));
    ::chmod(File().c_str(), 0644);
    EXPECT_EQ(SecretStore::Instance().Get("access_token"), "abc");
    EXPECT_EQ(Mode(File()), mode_t(0600));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "was readable by others"));

    for (const char* damaged : {"{\"secrets\": {\"access_token\": \"leaky-secret", R"({"format": 1, "secrets": {"a": 5}})",
                                R"({"format": 1, "secrets": []})"}) {
        SCOPED_TRACE(damaged);
        RestartEngine();
        log->Clear();
        ASSERT_TRUE(Files::WriteAtomic(File(), damaged, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write));
        EXPECT_FALSE(SecretStore::Instance().Has("access_token"));
        EXPECT_TRUE(log->Contains(LogLevel::Error, "SecretStore: damaged file"));
        EXPECT_FALSE(log->Contains("leaky-secret"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_TRUE(SecretStore::Instance().Set("access_token", "new"));
    }
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().filename().string().find(".damaged-") == std::string::npos) continue;
        ++aside;
        EXPECT_EQ(Mode(entry.path()), mode_t(0600)) << "a copy kept aside stays owner-only";
    }
    EXPECT_EQ(aside, 3);
}

// A second name (a hard link) at the store's file, of a file outside readable by others: the store
// reads it and writes it anew under its own name, owner-only, and the file outside keeps its
// content, its mode and its times.
TEST_F(SecretStoreTest, AFileWithAnotherNameIsWrittenAnewAndTheOtherNameKeepsItsModeAndTimes)
{
    const std::string held = R"({"format": 1, "secrets": {"access_token": "abc"}})";
    MakeOutside(held);
    const auto time = std::filesystem::last_write_time(other) - std::chrono::hours(1);
    std::filesystem::last_write_time(other, time);
    ASSERT_EQ(::link(other.c_str(), File().c_str()), 0);

    EXPECT_EQ(SecretStore::Instance().Get("access_token"), "abc");
    EXPECT_EQ(Mode(other), mode_t(0644)) << "the other name is not narrowed";
    EXPECT_EQ(Files::Read(other), held);
    EXPECT_EQ(std::filesystem::last_write_time(other), time);
    EXPECT_EQ(std::filesystem::hard_link_count(other), 1u);
    EXPECT_EQ(std::filesystem::hard_link_count(File()), 1u) << "a file of its own";
    EXPECT_EQ(Mode(File()), mode_t(0600));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "has another name (a hard link); it is written anew"));
    EXPECT_FALSE(log->Contains(LogLevel::Warning, "narrowed"));
    RestartEngine();
    EXPECT_EQ(SecretStore::Instance().Get("access_token"), "abc");
}

// The store's file swapped for a link to a file outside readable by others while it loads (a
// thread exchanging the two names in a loop): whatever it meets, the file outside keeps its mode;
// only the store's own file is narrowed.
TEST_F(SecretStoreTest, AFileSwappedForALinkWhileItLoadsLeavesTheOutsideFilesModeAsItWas)
{
    const std::string held = R"({"format": 1, "secrets": {"access_token": "abc"}})";
    MakeOutside(held);
    ASSERT_TRUE(Files::WriteAtomic(File(), held));
    const int own = ::open(File().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(own, 0);
    const auto swap = dataDir / "swap";
    std::filesystem::create_symlink(other, swap);
    std::atomic<bool> done{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&, record = File()] {
        while (!done.load()) swaps += ::renameat2(AT_FDCWD, record.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) == 0;
    });
    // Loads go on until the swapper has met a good many of them, bounded by time served: a loaded
    // machine may start the swapper late.
    int narrowedOutside = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto served = [&] { return std::chrono::steady_clock::now() - start; };
    for (int round = 0; narrowedOutside == 0 && served() < std::chrono::seconds(10) &&
                        (round < 300 || swaps.load() < 100);
         ++round) {
        ::fchmod(own, 0644); // the store's own file wide again, wherever its name is now
        SecretStore store(File());
        store.Has("access_token");
        narrowedOutside += Mode(other) != mode_t(0644);
    }
    done = true;
    swapper.join();
    ::close(own);
    EXPECT_GT(swaps.load(), 0) << "the names were swapped";
    EXPECT_EQ(narrowedOutside, 0) << "the file outside was narrowed through the link";
    EXPECT_EQ(Files::Read(other), held);
}

} // namespace

namespace {

// Whether any file in `folder` holds `secret`.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& secret)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            if (auto text = Files::Read(entry.path()); text && text->find(secret) != std::string::npos) return true;
    return false;
}

TEST_F(SecretStoreTest, KilledSavesLeaveNoTokenBehindAndClearLeavesNoneOnDisk)
{
    const std::string token = "planted-token-7f3a";
    // What killed saves of another run left: temporaries beside the file.
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "secrets.json.tmp999999-3", R"({"format": 1, "secrets": {"t": ")" + token + "\"}}"));
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "secrets.json.tmp1-0", token));
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "secrets.json.tmpfoo", "not ours"));
    // And one named as this release names them, of a pid no process has: wiped before it goes.
    const std::filesystem::path today = Files::TemporaryPrefix(File(), 4194304).string() + Files::UnforeseenPart();
    ASSERT_TRUE(Files::WriteAtomic(today, R"({"format": 1, "secrets": {"t": ")" + token + "\"}}"));
    const int seen = ::open(today.c_str(), O_RDONLY | O_CLOEXEC); // to see what it holds once it is gone
    ASSERT_GE(seen, 0);
    auto& store = SecretStore::Instance();
    EXPECT_FALSE(store.Has("t"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "secrets.json.tmp999999-3"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "secrets.json.tmp1-0"));
    EXPECT_FALSE(std::filesystem::exists(today));
    std::string after(4096, 'x');
    const ssize_t got = ::pread(seen, after.data(), after.size(), 0);
    ::close(seen);
    ASSERT_GT(got, 0);
    after.resize(std::size_t(got));
    EXPECT_EQ(after, std::string(after.size(), '\0')) << "wiped before it went";
    EXPECT_TRUE(std::filesystem::exists(dataDir / "secrets.json.tmpfoo")) << "only the writer's own names go";
    EXPECT_FALSE(AnyFileHolds(dataDir, token));

    ASSERT_TRUE(store.Set("access_token", token));
    // A damaged copy kept aside earlier, and a temporary of a save killed since.
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "secrets.json.damaged-1", "{\"access_token\": \"" + token + "\""));
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "secrets.json.tmp999998-0", token));
    ASSERT_TRUE(AnyFileHolds(dataDir, token));
    ASSERT_TRUE(store.Clear());
    EXPECT_FALSE(store.Has("access_token"));
    EXPECT_FALSE(AnyFileHolds(dataDir, token));
    RestartEngine();
    EXPECT_FALSE(SecretStore::Instance().Has("access_token"));
}

} // namespace
