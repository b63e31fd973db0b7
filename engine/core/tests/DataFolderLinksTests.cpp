// Beneath the data folder every path is reached from the data folder's own handle, one folder at
// a time, following no link: a link at a folder (to a folder outside) is set aside with its line
// and the folder made in its place, so nothing is made, written, renamed or removed where it
// leads. A file with another name (a hard link, as backups make them) is never written in place.
// What the app writes there is its user's alone; what it writes anywhere else keeps the umask's
// modes. A write that fails says why.
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/DeniedReads.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/PlantedSocket.h"
#include "engine/testing/RefusedCalls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every name under `folder` with what stands there, links not followed.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(fs::relative(it->path(), folder).string() + (it->is_symlink() ? " (link)" : ""));
    std::sort(names.begin(), names.end());
    return names;
}

// Puts `bytes` at `at` past the file layer, as another program would.
bool Plant(const fs::path& at, const std::string& bytes)
{
    std::ofstream out(at, std::ios::binary);
    out << bytes;
    return bool(out);
}

class DataFolderLinksTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        outside = test::MakeTempDir("velmora-outside");
        ASSERT_TRUE(Files::WriteAtomic(outside / "kept.txt", "the other user's file"));
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(outside, ec);
        EngineTest::TearDown();
    }
    fs::path outside;
};

struct Writer {
    const char* name;
    std::function<bool(const fs::path&)> write; // true when the record was written
    std::string holds;                          // what the record holds then
};

const Writer s_writers[] = {
    {"WriteAtomic", [](const fs::path& p) { return Files::WriteAtomic(p, "whole"); }, "whole"},
    {"WriteAtomic, owner only",
     [](const fs::path& p) { return Files::WriteAtomic(p, "whole", fs::perms::owner_read | fs::perms::owner_write); }, "whole"},
    {"WriteReplacing", [](const fs::path& p) { return Files::WriteReplacing(p, "whole"); }, "whole"},
    {"WriteMerged",
     [](const fs::path& p) { return Files::WriteMerged(p, [](const auto&) { return std::optional<std::string>("whole"); }); },
     "whole"},
    {"WriteDurably",
     [](const fs::path& p) {
         std::error_code ec;
         Files::MakeFolders(p.parent_path(), ec);
         return Files::WriteDurably(p, "whole");
     },
     "whole"},
    {"OpenForAppend",
     [](const fs::path& p) {
         std::error_code ec;
         Files::MakeFolders(p.parent_path(), ec);
         const int fd = Files::OpenForAppend(p).fd;
         return fd >= 0 && Files::AppendAll(fd, "line\n") && Files::CloseFile(fd);
     },
     "line\n"},
    {"CreateUnderNewName, then Rename",
     [](const fs::path& p) {
         std::error_code ec;
         Files::MakeFolders(p.parent_path(), ec);
         fs::path part;
         auto prefix = p;
         prefix += ".part";
         const auto opened = Files::CreateUnderNewName(prefix, {}, Files::RecordMode, part);
         return opened.IsOpen() && Files::AppendAll(opened.fd, "whole") && Files::CloseFile(opened.fd) &&
                Files::Rename(part, p);
     },
     "whole"},
};

// What a case puts where a folder belongs, and how its set-aside line names it.
struct Standing {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& outside)> make;
    fs::file_type kind;
    std::string said;
};

const Standing s_standing[] = {
    {"a link to a folder outside", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); },
     fs::file_type::symlink, "is a link at a folder, which is not followed here"},
    {"a file", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(Plant(at, "left")); }, fs::file_type::regular,
     "is a file where a folder belongs"},
    {"a named pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
     fs::file_type::fifo, "is a named pipe where a folder belongs"},
    {"a socket", [](const fs::path& at, const fs::path&) { test::PlantSocket(at); },
     fs::file_type::socket, "is a socket where a folder belongs"},
};

// Anything standing where a folder of a record's path belongs (a link to a folder outside, a file,
// a named pipe, a socket), the first folder or one deeper, with or without renameat2's flags: every
// writer writes its record beneath the data folder, what stood there is kept aside once with its
// line and nothing outside is made or changed; the next write finds the folder and says nothing.
TEST_F(DataFolderLinksTest, WhateverStandsAtAnyFolderOfARecordsPathIsSetAsideAndNothingLandsOutside)
{
    const std::vector<std::string> depths = {"cache", "cache/games", "cache/games/one"};
    LogCapture log;
    for (const auto& refused : test::FilesystemRefusals()) {
        EXPECT_TRUE(test::InChildRefusing(refused, [&] {
        for (const auto& standing : s_standing) {
            for (const auto& writer : s_writers) {
                for (const auto& at : depths) {
                    SCOPED_TRACE(refused.Name() + ", " + writer.name + ", " + standing.name + " at " + at);
                    for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
                    fs::create_directories((dataDir / at).parent_path());
                    standing.make(dataDir / at, outside);
                    const auto before = Listing(outside);
                    log.Clear();
                    const auto record = dataDir / "cache/games/one/record.json";
                    EXPECT_TRUE(writer.write(record));
                    EXPECT_EQ(Listing(outside), before) << "nothing made outside";
                    EXPECT_EQ(test::BytesOf(outside / "kept.txt"), "the other user's file");
                    EXPECT_EQ(test::BytesOf(record), writer.holds);
                    for (auto folder = record.parent_path(); folder != dataDir; folder = folder.parent_path()) {
                        SCOPED_TRACE(folder.string());
                        EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder))) << "a folder of its own";
                    }
                    EXPECT_EQ(fs::symlink_status(dataDir / (at + ".damaged-1")).type(), standing.kind) << "kept as it was";
                    const std::string line = (dataDir / at).string() + " " + standing.said + "; it is kept as " +
                                             fs::path(at).filename().string() + ".damaged-1 and the folder is made in its place";
                    EXPECT_EQ(log.Count(line), 1);
                    log.Clear();
                    EXPECT_TRUE(writer.write(record)) << "once more";
                    EXPECT_FALSE(log.Contains(LogLevel::Warning, "damaged")) << "the next write finds the folder";
                    EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / (at + ".damaged-2"))));
                }
            }
        }
        })) << refused.Name();
    }
}

// The app's threads reach one folder at once (its caches share their top folders): whatever
// stood there is set aside once, by one of them, and every thread's record is written beneath
// the folder made in its place, with or without renameat2's flags.
TEST_F(DataFolderLinksTest, ThreadsMeetingWhatStandsAtOneFolderSetItAsideOnceAndEachWrites)
{
    constexpr int kThreads = 8;
    LogCapture log;
    for (const auto& refused : test::FilesystemRefusals()) {
        EXPECT_TRUE(test::InChildRefusing(refused, [&] {
        for (const auto& standing : s_standing) {
            for (int round = 0; round < 20; ++round) {
                SCOPED_TRACE(refused.Name() + ", " + standing.name + ", round " + std::to_string(round));
                for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
                standing.make(dataDir / "cache", outside);
                log.Clear();
                std::atomic<int> ready{0};
                std::atomic<int> written{0};
                std::vector<std::thread> threads;
                for (int t = 0; t < kThreads; ++t)
                    threads.emplace_back([&, t] {
                        ++ready;
                        while (ready.load() < kThreads) std::this_thread::yield(); // all start at once
                        written += Files::WriteAtomic(dataDir / "cache" / std::to_string(t) / "record.json", "whole");
                    });
                for (auto& thread : threads) thread.join();
                EXPECT_EQ(written.load(), kThreads) << "every thread's record";
                EXPECT_EQ(fs::symlink_status(dataDir / "cache.damaged-1").type(), standing.kind) << "kept as it was";
                EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / "cache.damaged-2"))) << "set aside once";
                EXPECT_EQ(log.Count("it is kept as cache.damaged-"), 1);
                EXPECT_FALSE(log.Contains(LogLevel::Error, "cache")) << "no thread failed";
                EXPECT_EQ(Listing(outside), std::vector<std::string>{"kept.txt"});
                if (HasFailure()) return;
            }
        }
        })) << refused.Name();
    }
}

// A name already taken beside what is set aside is never written over, whatever renameat2 knows:
// a link at a folder goes to the next free name, a damaged record too.
TEST_F(DataFolderLinksTest, ASetAsideNeverLandsOverWhatStandsAtItsName)
{
    LogCapture log;
    for (const auto& refused : test::FilesystemRefusals()) {
        SCOPED_TRACE(refused.Name());
        EXPECT_TRUE(test::InChildRefusing(refused, [&] {
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
        ASSERT_TRUE(Plant(dataDir / "cache.damaged-1", "kept before"));
        fs::create_directories(dataDir / "record.json.damaged-1");
        fs::create_symlink(outside, dataDir / "cache");
        ASSERT_TRUE(Plant(dataDir / "record.json", "{damaged"));
        log.Clear();
        ASSERT_TRUE(Files::WriteAtomic(dataDir / "cache/record.json", "whole"));
        EXPECT_EQ(test::BytesOf(dataDir / "cache.damaged-1"), "kept before");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dataDir / "cache.damaged-2")));
        EXPECT_TRUE(Files::KeepAside(dataDir / "record.json", "Test", "not JSON"));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(dataDir / "record.json.damaged-1"))) << "left as it was";
        EXPECT_EQ(test::BytesOf(dataDir / "record.json.damaged-2"), "{damaged");
        EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / "record.json")));
        EXPECT_EQ(log.Count("Test: damaged file kept as " + (dataDir / "record.json.damaged-2").string()), 1);
        EXPECT_EQ(Listing(outside), std::vector<std::string>{"kept.txt"});
        }));
    }
}

// The layer's own checks are its writers', not the system calls' they go through: with the test's
// own plain open and rename in the table, a link at a folder is still set aside and the record
// written beneath the data folder, and a temporary replaced before its rename (by a link to a file
// outside) still never takes the record's place.
TEST_F(DataFolderLinksTest, AReplacedOpenOrRenameStillMeetsTheWalkAndTheWritersCheck)
{
    auto ops = Files::SystemOperations();
    std::map<int, std::string> opened;
    bool swap = false;
    ops.open = [&](const Files::At& file, int flags, mode_t mode) {
        const int fd = ::openat(file.folder, file.name, flags, mode);
        if (fd >= 0) opened[fd] = file.path;
        return fd;
    };
    ops.rename = [](const Files::At& from, const Files::At& to) { return ::renameat(from.folder, from.name, to.folder, to.name); };
    ops.fsync = [&](int fd) {
        const int done = ::fsync(fd);
        if (swap && opened[fd].find(".tmp") != std::string::npos) {
            fs::remove(opened[fd]);
            fs::create_symlink(outside / "kept.txt", opened[fd]);
        }
        return done;
    };
    Files::ScopedOperations own(ops);
    const auto record = dataDir / "cache/record.json";
    fs::create_symlink(outside, dataDir / "cache");
    LogCapture log;
    ASSERT_TRUE(Files::WriteAtomic(record, "whole"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dataDir / "cache.damaged-1")));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dataDir / "cache")));
    EXPECT_EQ(test::BytesOf(record), "whole");
    EXPECT_EQ(Listing(outside), std::vector<std::string>{"kept.txt"});
    swap = true;
    EXPECT_FALSE(Files::WriteAtomic(record, "replaced"));
    EXPECT_EQ(test::BytesOf(record), "whole");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
    EXPECT_EQ(test::BytesOf(outside / "kept.txt"), "the other user's file");
    EXPECT_EQ(log.Count("was replaced while it was written (by a link, which is removed)"), 1);
}

// The table's open is handed the folder the walk reached, not the path as written: a link planted
// at a folder of the path just before the open (the folder itself moved away) is not followed, and
// nothing lands outside, whatever the write comes to.
TEST_F(DataFolderLinksTest, ALinkPlantedAtAFolderJustBeforeTheTablesOpenIsNotFollowed)
{
    auto ops = Files::SystemOperations();
    bool planted = false;
    ops.open = [&](const Files::At& file, int flags, mode_t mode) {
        if (!planted && std::string_view(file.path).find("/cache/games/record.json.tmp") != std::string_view::npos) {
            planted = true;
            fs::rename(dataDir / "cache/games", dataDir / "games-moved");
            fs::create_symlink(outside, dataDir / "cache/games");
        }
        return ::openat(file.folder, file.name, flags, mode);
    };
    Files::ScopedOperations own(ops);
    fs::create_directories(dataDir / "cache/games");
    LogCapture log;
    Files::WriteAtomic(dataDir / "cache/games/record.json", "whole");
    EXPECT_TRUE(planted);
    EXPECT_EQ(Listing(outside), std::vector<std::string>{"kept.txt"}) << "nothing made outside";
    EXPECT_EQ(test::BytesOf(outside / "kept.txt"), "the other user's file");
}

// A read meeting a link at a folder that is set aside meanwhile, the folder standing in its place
// (the two exchanged at once, as another thread's set-aside and making leave them; the exchange
// needs renameat2's flags, so the filesystem here has them): a read that saw the link reads what
// the folder holds, never "missing".
TEST_F(DataFolderLinksTest, AReadThatMeetsALinkSetAsideMeanwhileReadsTheFolderInItsPlace)
{
    int exchanged = 0, missing = 0;
    for (int round = 0; round < 2000; ++round) {
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
        fs::create_directories(dataDir / "ready");
        ASSERT_TRUE(Plant(dataDir / "ready/record.json", "whole"));
        fs::create_symlink(outside, dataDir / "cache");
        std::atomic<int> ready{0};
        bool swapped = false;
        // A different moment each round: one side or the other waits a little first.
        const int wait = round % 80 - 40;
        std::thread exchanger([&] {
            ++ready;
            while (ready.load() < 2) std::this_thread::yield();
            for (int spin = wait; spin > 0; --spin) std::this_thread::yield();
            swapped = ::renameat2(AT_FDCWD, (dataDir / "ready").c_str(), AT_FDCWD, (dataDir / "cache").c_str(), RENAME_EXCHANGE) == 0;
        });
        ++ready;
        while (ready.load() < 2) std::this_thread::yield();
        for (int spin = -wait; spin > 0; --spin) std::this_thread::yield();
        const auto read = Files::Read(dataDir / "cache/record.json");
        exchanger.join();
        // Where the reader set the link aside first there was nothing to exchange.
        if (!swapped) continue;
        ++exchanged;
        if (!read) ++missing;
        else EXPECT_EQ(*read, "whole");
    }
    EXPECT_GT(exchanged, 0);
    EXPECT_EQ(missing, 0) << "of " << exchanged << " reads where the folder stood";
}

// Folders are made beneath the data folder only for a path inside it: one that lies elsewhere is
// refused with its errno, and nothing is made.
TEST_F(DataFolderLinksTest, FoldersBeneathTheDataFolderAreMadeOnlyForAPathInsideIt)
{
    bool made = true;
    errno = 0;
    EXPECT_EQ(Files::Places::MakeFoldersBeneath(outside / "made" / "here", "Test", made), -1);
    EXPECT_EQ(errno, EXDEV);
    EXPECT_FALSE(made);
    EXPECT_FALSE(fs::exists(outside / "made"));
    EXPECT_EQ(Files::Places::MakeFoldersBeneath(dataDir / "made" / "here", "Test", made), 0);
    EXPECT_TRUE(made);
    EXPECT_TRUE(fs::is_directory(dataDir / "made" / "here"));
}

// A link at a folder that leads to another folder inside the data folder (relative, as a copy of
// the folder keeps it) is no folder of the path either: it is kept aside with its line, the record
// is written under a folder of its own, and what the link led to is left as it was.
TEST_F(DataFolderLinksTest, ALinkAtAFolderThatLeadsInsideTheDataFolderIsSetAsideToo)
{
    fs::create_directories(dataDir / "other" / "one");
    ASSERT_TRUE(Plant(dataDir / "other" / "one" / "kept.json", "{\"other\": 1}"));
    fs::create_directories(dataDir / "cache");
    fs::create_symlink("../other", dataDir / "cache" / "games");
    const auto before = Listing(dataDir / "other");
    LogCapture log;
    const auto record = dataDir / "cache/games/one/record.json";
    ASSERT_TRUE(Files::WriteAtomic(record, "whole"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dataDir / "cache/games.damaged-1")));
    EXPECT_EQ(fs::read_symlink(dataDir / "cache/games.damaged-1"), "../other");
    EXPECT_EQ(log.Count((dataDir / "cache/games").string() +
                        " is a link at a folder, which is not followed here; it is kept as games.damaged-1 and the folder is made in its place"),
              1);
    for (auto at = record.parent_path(); at != dataDir; at = at.parent_path()) {
        SCOPED_TRACE(at.string());
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(at))) << "a folder of its own";
    }
    EXPECT_EQ(test::BytesOf(record), "whole");
    EXPECT_EQ(Listing(dataDir / "other"), before) << "nothing made where the link led";
    EXPECT_EQ(test::BytesOf(dataDir / "other" / "one" / "kept.json"), "{\"other\": 1}");
}

// A data folder that is not there (removed while the app runs, or never made): a read, a look
// and a removal beneath it each find nothing, and none of them makes it.
TEST_F(DataFolderLinksTest, AReadALookOrARemovalBeneathAMissingDataFolderFindsNothingAndMakesNothing)
{
    fs::remove_all(dataDir);
    const auto record = dataDir / "cache" / "record.json";
    int error = 0;
    EXPECT_FALSE(Files::Read(record, error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(Files::IsFile(record));
    EXPECT_EQ(Files::ReadStored(record, 1024, "Test").outcome, Files::StoredText::Outcome::Missing);
    EXPECT_TRUE(Files::Discard(record, "Test")) << "nothing there to remove";
    EXPECT_TRUE(Files::RemoveAll(record.parent_path(), "Test"));
    EXPECT_EQ(Files::RemoveTemporaries(record), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir))) << "the data folder is not made by a read";
}

// A link planted again at a folder whose first link was kept aside: it is kept aside beside the
// first, under the next free name, and the record is written.
TEST_F(DataFolderLinksTest, ALinkPlantedAgainAtAFolderIsKeptAsideBesideTheFirst)
{
    const auto record = dataDir / "cache" / "record.json";
    LogCapture log;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("link " + std::to_string(n));
        if (n == 2) fs::remove_all(dataDir / "cache");
        fs::create_symlink(outside, dataDir / "cache");
        ASSERT_TRUE(Files::WriteAtomic(record, "whole " + std::to_string(n)));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dataDir / ("cache.damaged-" + std::to_string(n)))));
        EXPECT_EQ(log.Count("it is kept as cache.damaged-" + std::to_string(n) + " and the folder is made in its place"), 1);
        EXPECT_EQ(test::BytesOf(record), "whole " + std::to_string(n));
        EXPECT_EQ(Listing(outside), std::vector<std::string>{"kept.txt"});
    }
}

// The reads, looks and removals of a record beneath a place where nothing of the app's stands:
// each finds nothing there (a removal has nothing to remove).
struct FindingNothing {
    const char* name;
    std::function<void(const fs::path&)> call;
};
const FindingNothing s_findingNothing[] = {
    {"ReadStored", [](const fs::path& p) { EXPECT_EQ(Files::ReadStored(p, 1024, "Test").outcome, Files::StoredText::Outcome::Missing); }},
    {"Read", [](const fs::path& p) { EXPECT_FALSE(Files::Read(p)); }},
    {"IsFile", [](const fs::path& p) { EXPECT_FALSE(Files::IsFile(p)); }},
    {"Discard", [](const fs::path& p) { EXPECT_TRUE(Files::Discard(p, "Test")); }},
    {"WipeFile", [](const fs::path& p) { EXPECT_FALSE(Files::WipeFile(p)); }},
    {"RemoveTemporaries", [](const fs::path& p) { EXPECT_EQ(Files::RemoveTemporaries(p, true), 0); }},
    {"RemoveAll", [](const fs::path& p) { EXPECT_TRUE(Files::RemoveAll(p.parent_path(), "Test")); }},
};

// A reader finds nothing beneath a link at a folder (what it leads to is no record of the app's),
// and the link is set aside with its line; a removal removes nothing where it leads.
TEST_F(DataFolderLinksTest, AReadOrARemovalBeneathALinkedFolderReachesNothingOutside)
{
    ASSERT_TRUE(Files::WriteAtomic(outside / "record.json", "{\"outside\": true}"));
    LogCapture log;
    for (const auto& use : s_findingNothing) {
        SCOPED_TRACE(use.name);
        fs::remove_all(dataDir / "cache");
        fs::create_directories(dataDir / "cache");
        fs::create_symlink(outside, dataDir / "cache" / "games");
        // A dead writer's temporary, outside, where the link leads.
        ASSERT_TRUE(Files::WriteAtomic(outside / "record.json.tmp999999-0", "secret"));
        const auto before = Listing(outside);
        log.Clear();
        use.call(dataDir / "cache/games/record.json");
        EXPECT_EQ(Listing(outside), before);
        EXPECT_EQ(test::BytesOf(outside / "record.json"), "{\"outside\": true}");
        EXPECT_EQ(test::BytesOf(outside / "record.json.tmp999999-0"), "secret");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dataDir / "cache/games.damaged-1")));
        EXPECT_EQ(log.Count((dataDir / "cache/games").string() +
                            " is a link at a folder, which is not followed here; it is kept as games.damaged-1 and the "
                            "folder counts as missing"),
                  1);
        fs::remove(outside / "record.json.tmp999999-0");
    }
}

// Beneath a file, a named pipe or a socket where a folder belongs nothing stands: a read finds
// nothing, a removal has nothing to remove and says no error, and the thing stays as it stands
// (a write sets it aside when it makes the folder).
TEST_F(DataFolderLinksTest, BeneathWhatStandsWhereAFolderBelongsAReadOrARemovalFindsNothing)
{
    LogCapture log;
    for (const auto& standing : s_standing) {
        if (standing.kind == fs::file_type::symlink) continue; // a link is set aside by every use (above)
        for (const auto& use : s_findingNothing) {
            SCOPED_TRACE(std::string(standing.name) + ", " + use.name);
            for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
            fs::create_directories(dataDir / "cache");
            standing.make(dataDir / "cache/games", outside);
            log.Clear();
            use.call(dataDir / "cache/games/one/record.json");
            EXPECT_FALSE(log.Contains(LogLevel::Error, "cache")) << "nothing failed";
            EXPECT_EQ(fs::symlink_status(dataDir / "cache/games").type(), standing.kind) << "left as it stands";
        }
    }
}

// A second name of a file outside (a hard link at a record's name, or at a dead writer's
// temporary): nothing is written into the file both names show. An append writes the record
// anew under its own name, a wipe removes the name, a write replaces it.
TEST_F(DataFolderLinksTest, AFileWithAnotherNameIsNeverWrittenInPlace)
{
    const auto other = outside / "kept.txt";
    const std::string kept = "the other user's file";
    struct Use {
        const char* name;
        std::string at; // the name beneath the data folder the second name takes
        std::function<void(const fs::path&)> call;
        std::optional<std::string> after; // what that name then holds; none: it is gone
    };
    const Use uses[] = {
        {"an append", "analytics-events.log",
         [](const fs::path& p) {
             const int fd = Files::OpenForAppend(p, "Analytics").fd;
             ASSERT_GE(fd, 0);
             EXPECT_TRUE(Files::AppendAll(fd, "event\n"));
             EXPECT_TRUE(Files::CloseFile(fd));
         },
         std::string("the other user's fileevent\n")},
        {"a wipe", "secrets.json", [](const fs::path& p) { EXPECT_TRUE(Files::WipeFile(p)); }, std::nullopt},
        {"a dead writer's temporary wiped", "secrets.json.tmp999999-0",
         [](const fs::path& p) { EXPECT_EQ(Files::RemoveTemporaries(p.parent_path() / "secrets.json", true), 1); }, std::nullopt},
        {"a write", "localdata.json", [](const fs::path& p) { EXPECT_TRUE(Files::WriteAtomic(p, "{}")); }, std::string("{}")},
        {"a durable write", "journal.tmp", [](const fs::path& p) { EXPECT_TRUE(Files::WriteDurably(p, "{}")); }, std::string("{}")},
        {"an open to write in place", "journal",
         [](const fs::path& p) {
             const auto opened = Files::OpenChecked(p, O_WRONLY, 0, "Test");
             EXPECT_EQ(opened.outcome, Files::Opened::Outcome::Refused);
             EXPECT_EQ(opened.reason, "a file with another name (a hard link), which is not written in place");
         },
         std::string("the other user's file")},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.name);
        const auto at = dataDir / use.at;
        ASSERT_EQ(::link(other.c_str(), at.c_str()), 0);
        use.call(at);
        EXPECT_EQ(test::BytesOf(other), kept) << "the other name shows what it showed";
        EXPECT_EQ(test::BytesOf(at), use.after);
        if (use.after && *use.after != kept) {
            struct stat st {};
            ASSERT_EQ(::lstat(at.c_str(), &st), 0);
            EXPECT_EQ(st.st_nlink, 1u) << "a file of its own";
        }
        std::error_code ec;
        fs::remove(at, ec);
    }
}

// In the data folder (and the data folder itself, made anew) the app's files are its user's alone
// whatever the umask; elsewhere (a build's output, a tool's) they keep what the umask leaves, so
// every user may read a build.
TEST_F(DataFolderLinksTest, ThePrivateModesAreTheDataFoldersAloneAndTheUmasksElsewhere)
{
    struct Modes {
        mode_t umask, file, folder;
    };
    auto modeOf = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    };
    const mode_t was = ::umask(022);
    for (const auto& modes : {Modes{022, 0644, 0755}, Modes{077, 0600, 0700}, Modes{002, 0664, 0775}, Modes{0, 0666, 0777}}) {
        SCOPED_TRACE("umask " + std::to_string(modes.umask));
        ::umask(modes.umask);
        fs::remove_all(outside / "build");
        fs::remove_all(dataDir);
        std::error_code ec;
        ASSERT_TRUE(Files::MakeFolders(dataDir, ec)) << ec.message();
        EXPECT_EQ(modeOf(dataDir), 0700u);
        const auto built = outside / "build" / "resources" / "games.json";
        ASSERT_TRUE(Files::WriteReplacing(built, "{}"));
        ASSERT_TRUE(Files::WriteAtomic(outside / "build" / "content-server" / "catalog.json", "{}"));
        EXPECT_EQ(modeOf(built), modes.file);
        EXPECT_EQ(modeOf(outside / "build" / "content-server" / "catalog.json"), modes.file);
        EXPECT_EQ(modeOf(built.parent_path()), modes.folder);
        EXPECT_EQ(modeOf(outside / "build"), modes.folder);
        const auto record = dataDir / "records" / "deep" / "localdata.json";
        ASSERT_TRUE(Files::WriteAtomic(record, "{}"));
        const int fd = Files::OpenForAppend(dataDir / "records" / "events.log").fd;
        ASSERT_GE(fd, 0);
        Files::CloseFile(fd);
        EXPECT_EQ(modeOf(record), 0600u);
        EXPECT_EQ(modeOf(dataDir / "records" / "events.log"), 0600u);
        EXPECT_EQ(modeOf(record.parent_path()), 0700u);
        EXPECT_EQ(modeOf(dataDir / "records"), 0700u);
    }
    ::umask(was);
}

// A write that fails says why in the system's words; the record stays as it was.
TEST_F(DataFolderLinksTest, AFailedWriteSaysWhy)
{
    const auto record = dataDir / "localdata.json";
    struct Case {
        const char* name;
        std::function<void(Files::Operations&)> fail;
        std::string why;
    };
    const Case cases[] = {
        {"no room", [](Files::Operations& ops) { ops.write = [](int, const void*, std::size_t) -> ssize_t { errno = ENOSPC; return -1; }; },
         "No space left on device"},
        {"no access",
         [](Files::Operations& ops) {
             ops.open = [real = ops.open](const Files::At& path, int flags, mode_t mode) {
                 if (flags & O_CREAT) {
                     errno = EACCES;
                     return -1;
                 }
                 return real(path, flags, mode);
             };
         },
         "Permission denied"},
        {"no inodes at the rename", [](Files::Operations& ops) { ops.rename = [](const Files::At&, const Files::At&) { errno = ENOSPC; return -1; }; },
         "No space left on device"},
        {"a quota", [](Files::Operations& ops) { ops.fsync = [](int) { errno = EDQUOT; return -1; }; }, "Disk quota exceeded"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAtomic(record, "{\"old\": 1}"));
        auto ops = Files::SystemOperations();
        c.fail(ops);
        log.Clear();
        {
            Files::ScopedOperations failing(ops);
            EXPECT_FALSE(Files::WriteAtomic(record, "{\"new\": 2}"));
        }
        EXPECT_EQ(log.Count("Files: " + record.string() + " is not written (" + c.why + ")"), 1);
        EXPECT_EQ(test::BytesOf(record), "{\"old\": 1}");
        EXPECT_EQ(test::BesideRecord(record), std::vector<std::string>{}) << "no temporary is left";
    }
}

} // namespace
} // namespace engine
