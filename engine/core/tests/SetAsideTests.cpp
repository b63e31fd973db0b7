// The one set-aside of the file layer, for records and folders alike, wherever the data folder can
// be written (renameat2's flags refused, links refused): it moves only the thing it saw, never
// over what stands at its new name, and the app's writers meeting one thing at once each land.
#include "engine/core/FilePlaces.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/RefusedCalls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string BytesAt(const fs::path& at)
{
    std::ifstream in(at, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct stat LookAt(const fs::path& at)
{
    struct stat st {};
    EXPECT_EQ(::lstat(at.c_str(), &st), 0) << at;
    return st;
}

bool Stands(const fs::path& at)
{
    struct stat st {};
    return ::lstat(at.c_str(), &st) == 0;
}

// The refusals these cases meet: the system's own answers, and none of the flags nor links.
const test::RefusedCalls s_nothingButPlainRenames{EINVAL, EPERM};

class SetAsideTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        outside = test::MakeTempDir("velmora-outside");
        std::ofstream(outside / "kept.txt") << "the other user's file";
        ::chmod((outside / "kept.txt").c_str(), 0644);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(outside, ec);
        EngineTest::TearDown();
    }
    void Empty()
    {
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
    }
    fs::path outside;
};

// What the set-aside finds at a name when its turn comes, after it saw a link there: only that
// link moves; anything put in its place since (another link, a folder made by another thread, a
// save) stays where it is and nothing is kept aside, nor when nothing stands there any more.
TEST_F(SetAsideTest, ASetAsideMovesOnlyTheThingItSaw)
{
    struct Row {
        const char* name;
        std::function<void(const fs::path& at, const fs::path& outside)> replace; // after the look
        bool moved;
    };
    const Row rows[] = {
        {"the link it saw", [](const fs::path&, const fs::path&) {}, true},
        {"a new link planted in its place",
         [](const fs::path& at, const fs::path& outside) {
             // Renamed over it, as a planter does it: the two stand at once, so they are two things.
             fs::create_symlink(outside / "kept.txt", at.string() + ".new");
             fs::rename(at.string() + ".new", at);
         },
         false},
        {"a folder made in its place",
         [](const fs::path& at, const fs::path&) {
             fs::remove(at);
             fs::create_directory(at);
         },
         false},
        {"a save renamed over it",
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at.string() + ".save") << "saved";
             fs::rename(at.string() + ".save", at);
         },
         false},
        {"nothing", [](const fs::path& at, const fs::path&) { fs::remove(at); }, false},
    };
    for (const auto& refused : test::FilesystemRefusals())
        EXPECT_TRUE(test::InChildRefusing(refused, [&] {
            for (const auto& row : rows) {
                SCOPED_TRACE(std::string(row.name) + ", " + refused.Name());
                Empty();
                const auto at = dataDir / "cache";
                fs::create_symlink(outside, at);
                const struct stat seen = LookAt(at);
                const struct stat before = LookAt(outside);
                row.replace(at, outside);
                const bool stood = Stands(at);
                struct stat now {};
                if (stood) now = LookAt(at);
                fs::path aside;
                const auto result = Files::Places::SetAside(at, seen, aside);
                if (row.moved) {
                    EXPECT_EQ(result, Files::Places::SetAsideOutcome::Kept);
                    EXPECT_EQ(aside, dataDir / "cache.damaged-1");
                    EXPECT_EQ(LookAt(dataDir / "cache.damaged-1").st_ino, seen.st_ino) << "the link it saw";
                    EXPECT_FALSE(Stands(at));
                    continue;
                }
                EXPECT_EQ(result, Files::Places::SetAsideOutcome::Gone);
                EXPECT_FALSE(Stands(dataDir / "cache.damaged-1")) << "nothing kept aside";
                EXPECT_FALSE(Stands(dataDir / "cache.damaged-2"));
                EXPECT_EQ(Stands(at), stood);
                if (stood) {
                    EXPECT_EQ(LookAt(at).st_ino, now.st_ino) << "what stands there now is left where it is";
                }
                EXPECT_EQ(LookAt(outside).st_mtime, before.st_mtime);
            }
        }));
}

// The new name a set-aside takes is never one where something stands, whatever the filesystem
// refuses: a file, a folder, a link, a pipe at "<name>.damaged-1" are passed over, each left as
// it is; a folder is set aside as a file is.
TEST_F(SetAsideTest, ASetAsideNeverLandsOverWhatStandsAtItsNewNameWhateverTheFilesystemRefuses)
{
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> taken = {
        {"a file", [](const fs::path& at) { std::ofstream(at) << "kept before"; }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"an empty folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a link", [&](const fs::path& at) { fs::create_symlink(outside / "kept.txt", at); }},
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> things = {
        {"a damaged record", [](const fs::path& at) { std::ofstream(at) << "{damaged"; }},
        {"a link", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "held"); }},
    };
    for (const auto& refused : test::FilesystemRefusals())
        EXPECT_TRUE(test::InChildRefusing(refused, [&] {
            for (const auto& [takenName, take] : taken)
                for (const auto& [thingName, make] : things) {
                    SCOPED_TRACE(std::string(thingName) + " beside " + takenName + ", " + refused.Name());
                    Empty();
                    const auto at = dataDir / "record.json";
                    take(dataDir / "record.json.damaged-1");
                    const struct stat first = LookAt(dataDir / "record.json.damaged-1");
                    make(at);
                    const struct stat seen = LookAt(at);
                    fs::path aside;
                    ASSERT_EQ(Files::Places::SetAside(at, seen, aside), Files::Places::SetAsideOutcome::Kept);
                    EXPECT_EQ(aside, dataDir / "record.json.damaged-2");
                    const struct stat kept = LookAt(dataDir / "record.json.damaged-2");
                    EXPECT_EQ(kept.st_ino, seen.st_ino);
                    EXPECT_EQ(kept.st_mode & S_IFMT, seen.st_mode & S_IFMT) << "kept as it was, not in a folder";
                    EXPECT_EQ(LookAt(dataDir / "record.json.damaged-1").st_ino, first.st_ino) << "left as it was";
                    EXPECT_FALSE(Stands(at));
                }
        }));
}

// Eight threads writing one record over a link, 40 rounds: every write lands, the record is one of
// them, the link alone is kept aside (never a whole record), and what it leads to is unchanged;
// with renameat2's flags and links, and without either.
TEST_F(SetAsideTest, EightWritersOfOneRecordOverALinkEachLandAndKeepNoWholeRecordAside)
{
    constexpr int kThreads = 8;
    for (const auto& refused : {test::RefusedCalls{}, s_nothingButPlainRenames})
        EXPECT_TRUE(test::InChildRefusing(refused, [&] {
            LogCapture log;
            for (int round = 0; round < 40; ++round) {
                SCOPED_TRACE(refused.Name() + ", round " + std::to_string(round));
                Empty();
                const auto record = dataDir / "record.json";
                fs::create_symlink(outside / "kept.txt", record);
                std::atomic<int> ready{0}, written{0};
                std::vector<std::thread> threads;
                for (int t = 0; t < kThreads; ++t)
                    threads.emplace_back([&, t] {
                        ++ready;
                        while (ready.load() < kThreads) std::this_thread::yield(); // all start at once
                        written += Files::WriteAtomic(record, "whole " + std::to_string(t));
                    });
                for (auto& thread : threads) thread.join();
                EXPECT_EQ(written.load(), kThreads) << "every write lands";
                EXPECT_EQ(BytesAt(record).rfind("whole ", 0), 0u);
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dataDir / "record.json.damaged-1"))) << "the link is kept";
                EXPECT_FALSE(Stands(dataDir / "record.json.damaged-2")) << "no whole record kept aside";
                EXPECT_EQ(BytesAt(outside / "kept.txt"), "the other user's file");
                if (HasFailure()) return;
            }
            EXPECT_FALSE(log.Contains(LogLevel::Error, "record.json"));
        }));
}

// A save renamed over a record while the layer sets aside the link it saw there, 4,000 times
// where the filesystem has neither renameat2's flags nor links (and 1,000 with them): the save is
// never lost, nor kept aside in the record's place.
TEST_F(SetAsideTest, ASaveRenamedOverARecordWhileItIsSetAsideIsNeverLost)
{
    for (const auto& [refused, rounds] : {std::pair{s_nothingButPlainRenames, 4000}, std::pair{test::RefusedCalls{}, 1000}})
        EXPECT_TRUE(test::InChildRefusing(refused, [&, rounds = rounds, refused = refused] {
            const auto record = dataDir / "record.json";
            const auto save = dataDir / "record.json.save";
            int lost = 0, keptAside = 0;
            for (int round = 0; round < rounds; ++round) {
                Empty();
                fs::create_symlink(outside / "kept.txt", record);
                std::ofstream(save) << "saved " << round;
                const struct stat seen = LookAt(record);
                std::atomic<int> ready{0};
                std::thread saver([&] {
                    ++ready;
                    while (ready.load() < 2) std::this_thread::yield();
                    ::rename(save.c_str(), record.c_str());
                });
                ++ready;
                while (ready.load() < 2) std::this_thread::yield();
                fs::path aside;
                Files::Places::SetAside(record, seen, aside);
                saver.join();
                const std::string expected = "saved " + std::to_string(round);
                if (BytesAt(record) != expected || fs::is_symlink(fs::symlink_status(record))) ++lost;
                for (int n = 1; n <= 2; ++n)
                    if (BytesAt(dataDir / ("record.json.damaged-" + std::to_string(n))) == expected) ++keptAside;
            }
            EXPECT_EQ(lost, 0) << refused.Name() << ": saves not in the record's place";
            EXPECT_EQ(keptAside, 0) << refused.Name() << ": saves kept aside as damaged";
        }));
}

// A folder of the app's own that its user cannot open (mode 000: a "chmod -R", a backup restored),
// at each depth of a record's path: its mode is given back with one line, the record is written,
// and a removal of the folders beneath it empties them.
TEST_F(SetAsideTest, AFolderOfItsOwnThatItsUserCannotOpenIsGivenBackItsModeWithOneLine)
{
    test::RefusedCalls asTheUser;
    asTheUser.modesHold = true;
    EXPECT_TRUE(test::InChildRefusing(asTheUser, [&] {
        LogCapture log;
        for (const std::string at : {"cache", "cache/games", "cache/games/one"}) {
            // Closed to all, or to its own user's entering.
            for (const mode_t mode : {mode_t(0), mode_t(0600)}) {
                char shown[8];
                std::snprintf(shown, sizeof shown, "%04o", unsigned(mode));
                SCOPED_TRACE(at + " of mode " + shown);
                Empty();
                fs::create_directories(dataDir / "cache/games/one/held");
                std::ofstream(dataDir / "cache/games/one/held/old") << "old";
                ASSERT_EQ(::chmod((dataDir / at).c_str(), mode), 0);
                log.Clear();
                const auto record = dataDir / "cache/games/one/record.json";
                EXPECT_TRUE(Files::WriteAtomic(record, "whole"));
                EXPECT_EQ(BytesAt(record), "whole");
                EXPECT_EQ(log.Count((dataDir / at).string() + " could not be opened by its own user (mode " + shown +
                                    "); it is given back mode 0700"),
                          1);
                EXPECT_EQ(log.Entries().size(), 1u) << "one line";
                EXPECT_EQ(LookAt(dataDir / at).st_mode & 07777, 0700u);
                log.Clear();
                EXPECT_TRUE(Files::WriteAtomic(record, "again"));
                EXPECT_TRUE(log.Entries().empty()) << "the next write says nothing";
                // A removal meets one beneath it too.
                ASSERT_EQ(::chmod((dataDir / "cache/games/one/held").c_str(), 0), 0);
                EXPECT_TRUE(Files::RemoveAll(dataDir / "cache/games", "Test"));
                EXPECT_FALSE(Stands(dataDir / "cache/games"));
                if (HasFailure()) return;
            }
        }
    }));
}

// The app's threads meet one closed folder at once (the icons and the games loading side by side):
// its mode is given back once, with one line, and every write beneath it lands.
TEST_F(SetAsideTest, AClosedFolderMetByManyWritersAtOnceIsMendedWithOneLine)
{
    test::RefusedCalls asTheUser;
    asTheUser.modesHold = true;
    EXPECT_TRUE(test::InChildRefusing(asTheUser, [&] {
        LogCapture log;
        constexpr int kWriters = 8;
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            Empty();
            fs::create_directories(dataDir / "cache");
            ASSERT_EQ(::chmod((dataDir / "cache").c_str(), 0), 0);
            log.Clear();
            std::atomic<int> ready{0};
            std::atomic<int> landed{0};
            std::vector<std::thread> writers;
            for (int n = 0; n < kWriters; ++n)
                writers.emplace_back([&, n] {
                    ready.fetch_add(1);
                    while (ready.load() < kWriters) std::this_thread::yield();
                    landed += Files::WriteAtomic(dataDir / "cache" / ("record-" + std::to_string(n)), "whole");
                });
            for (auto& writer : writers) writer.join();
            EXPECT_EQ(landed.load(), kWriters);
            EXPECT_EQ(log.Count((dataDir / "cache").string() + " could not be opened by its own user (mode 0000)"), 1);
            if (HasFailure()) return;
        }
    }));
}

} // namespace
} // namespace engine
