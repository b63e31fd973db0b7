/*
 * Tests the journalled cache directly on a temporary folder. The value of key k lives in k.0, an
 * edit writes k.0.tmp, and a commit renames that file into place. The journal begins with five
 * header lines, followed by DIRTY for a begun edit, CLEAN with the length for a commit, and READ
 * and REMOVE; opening the cache replays them. The tests therefore either work through the cache
 * and compare the journal text, or write a journal and value files by hand and see what an open
 * makes of them. Two tests fork a child that stops in the middle of a commit.
 */
#include "httx/Caches/Disk/DiskLruCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Httx;
using Httx::Caches::Disk::DiskLruCache;
namespace fs = std::filesystem;

// The third line is the application version and the fourth the number of values in an entry. The
// fifth is empty and ends the header.
const std::string kHeader = "libcore.io.DiskLruCache\n1\n1\n1\n\n";

class DiskLruCacheTest : public ::testing::Test {
protected:
    // The cache folder is only named here, not made, so the first open has to create it.
    void SetUp() override
    {
        engine::Log::SetConsoleEnabled(false);
        root = engine::test::MakeTempDir("httx-disklru");
        dir = root / "cache";
    }
    void TearDown() override
    {
        // The error_code form keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
        engine::Log::SetConsoleEnabled(true);
    }
    // The marker text keeps a missing journal apart from an empty one in a failure message.
    std::string Journal() const { return engine::Files::Read(dir / "journal").value_or("<missing>"); }
    // Creates the folder first, since it does not exist until a cache has been opened or a test
    // has made it.
    void WriteJournal(const std::string& text) const
    {
        fs::create_directories(dir);
        ASSERT_TRUE(engine::Files::WriteAtomic(dir / "journal", text));
    }
    void WriteFile(const std::string& name, const std::string& content) const
    {
        ASSERT_TRUE(engine::Files::WriteAtomic(dir / name, content));
    }
    // The number of values in an entry is fixed at one. With the default threshold the journal is
    // left alone until 2000 of its lines are redundant.
    std::shared_ptr<DiskLruCache> Open(std::int64_t maxSize = 1 << 20, int version = 1, int threshold = 2000)
    {
        return DiskLruCache::Open(dir, version, 1, maxSize, threshold);
    }
    // A failed ASSERT leaves this helper but not the calling test, which then goes on and fails in
    // its own checks.
    static void Put(DiskLruCache& cache, const std::string& key, const std::string& value)
    {
        auto editor = cache.Edit(key);
        ASSERT_NE(editor, nullptr) << key;
        editor->Put(value);
        ASSERT_TRUE(editor->Commit());
    }

    fs::path root, dir;
    engine::LogCapture log;
};

TEST_F(DiskLruCacheTest, NewFolderGetsExactlyTheFiveHeaderLines)
{
    auto cache = Open();
    EXPECT_EQ(Journal(), kHeader);
    EXPECT_FALSE(cache->Closed());
    cache->Dispose();
    EXPECT_TRUE(cache->Closed());
    // Use after Dispose is an error, not a miss.
    EXPECT_THROW(cache->Get("k"), InvalidOperationException);
}

TEST_F(DiskLruCacheTest, WritesReadsAndJournalsOneEntry)
{
    auto cache = Open();
    Put(*cache, "k1", std::string(5120, 'x'));
    auto snapshot = cache->Get("k1");
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->Length(), 5120);
    EXPECT_EQ(snapshot->StringValue(), std::string(5120, 'x'));
    EXPECT_EQ(snapshot->UnsafeUrl(), "file://" + fs::absolute(dir / "k1.0").string());
    // One put and one read leave three lines: the edit begun, its commit with the length, and the
    // read.
    EXPECT_EQ(Journal(), kHeader + "DIRTY k1\nCLEAN k1 5120\nREAD k1\n");
    // The size counts the bytes of the values; the journal is not included.
    EXPECT_EQ(cache->Size(), 5120);
}

// A pipe or a device in a cached value's place is refused (kept aside) before it is opened, by a
// snapshot and by an editor: the read of a pipe would wait for a writer, that of a device never
// end. (The pipe has a writer
// here, the test itself, so that a read that opens it fails the test instead of hanging it.)
TEST_F(DiskLruCacheTest, APipeOrADeviceInAValuesPlaceIsRefusedUnopened)
{
    struct Case {
        const char* name;
        std::function<int(const fs::path&)> make; // gives a descriptor to close afterwards, or -1
    };
    const Case cases[] = {
        {"a named pipe",
         [](const fs::path& p) {
             if (::mkfifo(p.c_str(), 0644) != 0) return -1;
             // Opening a pipe for both reading and writing does not wait for a partner on Linux,
             // and the held descriptor then acts as its writer.
             return ::open(p.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
         }},
        {"a link to a device", [](const fs::path& p) {
             // Reading /dev/zero does not end, so a cache that followed the link would hang or run
             // out of memory.
             fs::create_symlink("/dev/zero", p);
             return -1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for the next case, so the numbers of the set-aside copies start
        // again at 1.
        fs::remove_all(dir);
        auto cache = Open();
        Put(*cache, "k1", "hello");
        const auto value = dir / "k1.0";
        fs::remove(value);
        int held = c.make(value);
        EXPECT_EQ(cache->Get("k1"), nullptr);
        if (held >= 0) ::close(held);
        // symlink_status looks at the link itself; a plain exists would follow it to the device.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "k1.0.damaged-1"))) << "kept aside";
        // An editor's read of the committed value is refused the same way.
        held = c.make(value);
        auto editor = cache->Edit("k1");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->ReaderInstanceAt(0), nullptr);
        if (held >= 0) ::close(held);
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "k1.0.damaged-2"))) << "kept aside";
        editor->Abort();
        cache->Dispose();
    }
}

// A value file of another size than the journal records for it (grown by a disk fault or padding,
// cut short), or larger than the whole cache may be, is damaged: a snapshot and an editor refuse
// it unread with one line, and the snapshot drops the entry with its file as a miss.
// What stands at the journal's names is said as what really happens to it: a pipe in the
// journal's place goes with the cache when it is emptied, one in the rebuild's place is kept
// aside (and stays), and a link to a journal elsewhere is read but never written through.
TEST_F(DiskLruCacheTest, WhatStandsAtTheJournalsNamesIsSaidAsWhatHappensToIt)
{
    // This file lies beside the cache folder, so emptying the folder between cases does not remove
    // it. Its record of three bytes for k1 matches the "abc" written by the link cases.
    const auto outside = root / "outside-journal";
    const std::string elsewhere = kHeader + "CLEAN k1 3\n";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string said;
        std::string left; // what stands beside the journal after the open ("" nothing)
    };
    const Case cases[] = {
        {"a pipe at the journal",
         [&] { ASSERT_EQ(::mkfifo((dir / "journal").c_str(), 0644), 0); },
         "[Httx] disk cache " + dir.string() + " has an unusable journal (journal is not a regular file but a named pipe); it is emptied",
         ""},
        {"a pipe at the journal's rebuild",
         [&] { ASSERT_EQ(::mkfifo((dir / "journal.tmp").c_str(), 0644), 0); },
         "[Httx] disk cache: " + (dir / "journal.tmp").string() +
             " is not a regular file but a named pipe; it is kept as journal.tmp.damaged-1 and the file is written in its place",
         "journal.tmp.damaged-1"},
        {"a link to a journal outside the folder",
         [&] {
             ASSERT_TRUE(engine::Files::WriteAtomic(outside, elsewhere));
             WriteFile("k1.0", "abc");
             fs::create_symlink(outside, dir / "journal");
         },
         "[Httx] disk cache: " + (dir / "journal").string() +
             " is a link, which is not written through; the journal is written again in its place and the link removed",
         ""},
        {"a link at the journal's rebuild beside a journal",
         [&] {
             // A good journal is present here, so the link at the rebuild's name is of no use and
             // is only moved aside.
             WriteFile("journal", kHeader);
             ASSERT_TRUE(engine::Files::WriteAtomic(outside, elsewhere));
             fs::create_symlink(outside, dir / "journal.tmp");
         },
         "[Httx] disk cache: " + (dir / "journal.tmp").string() +
             " is a link, which is not written through; it is kept as journal.tmp.damaged-1 and nothing is read from it",
         "journal.tmp.damaged-1"},
        {"a folder at the journal's backup",
         [&] { fs::create_directories(dir / "journal.bkp" / "inside"); },
         "[Httx] disk cache: " + (dir / "journal.bkp").string() +
             " is not a regular file but a folder; it is kept as journal.bkp.damaged-1 and nothing is read from it",
         "journal.bkp.damaged-1"},
        {"a link at the journal's backup to a journal outside",
         [&] {
             ASSERT_TRUE(engine::Files::WriteAtomic(outside, elsewhere));
             WriteFile("k1.0", "abc");
             fs::create_symlink(outside, dir / "journal.bkp");
         },
         "[Httx] disk cache: " + (dir / "journal.bkp").string() +
             " is a link, which is not written through; it is kept as journal.bkp.damaged-1 and nothing is read from it",
         "journal.bkp.damaged-1"},
        {"a second name of a file outside at the journal",
         [&] {
             // Both names point to one file. Appending to the journal in place would change the
             // outside file too, so the cache has to write a new one.
             ASSERT_TRUE(engine::Files::WriteAtomic(outside, elsewhere));
             WriteFile("k1.0", "abc");
             ASSERT_EQ(::link(outside.c_str(), (dir / "journal").c_str()), 0);
         },
         "[Httx] disk cache: " + (dir / "journal").string() +
             " has another name (a hard link); it is written anew, and the other name keeps what it held",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
        // The captured lines of the case before are dropped, so the counts below belong to this
        // open alone.
        log.Clear();
        auto cache = Open();
        EXPECT_EQ(log.Count(c.said), 1) << "its line";
        EXPECT_EQ(log.Count("kept as"), c.left.empty() ? 0 : 1) << "no copy is named that is not kept";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "journal"))) << "the journal is in the folder";
        // An entry written after the repair must be found by the next open. If the journal still
        // went to the pipe or through the link, k2 would be lost or recorded elsewhere.
        Put(*cache, "k2", "xyz");
        cache->Dispose();
        auto again = Open();
        EXPECT_NE(again->Get("k2"), nullptr) << "the journal holds what was written after";
        again->Dispose();
        if (!c.left.empty()) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(dir / c.left))) << "kept, as its line says";
        }
        // Apart from the copy announced in the log, no set-aside file may lie in the folder.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename() != c.left) {
                EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
            }
        }
        if (fs::exists(outside)) {
            // The outside journal must be unchanged to the byte, even though k2 was recorded after
            // it had been read.
            EXPECT_EQ(engine::Files::Read(outside), elsewhere) << "not written through the link";
        }
    }
}

TEST_F(DiskLruCacheTest, AValueFileOfAnotherSizeThanItsRecordIsRefusedAsAMiss)
{
    constexpr std::int64_t kHuge = std::int64_t(3) << 30; // sparse: costs no disk
    constexpr std::int64_t kMaxSize = 1 << 20;
    struct Case {
        const char* name;
        // The first number goes into the journal, the second is the real length of the file. In
        // the case "larger than the cache" the two agree, so only the comparison with the cache's
        // limit can refuse the file.
        std::int64_t recorded, size;
        std::string damage; // empty: sound
    };
    const Case cases[] = {
        {"grown past its record", 5, kHuge, "3221225472 bytes where the journal records 5"},
        {"cut short", 5, 2, "2 bytes where the journal records 5"},
        {"larger than the cache", kHuge, kHuge, "3221225472 bytes, more than the cache's 1048576"},
        {"sound", 5, 5, ""},
    };
    const auto value = dir / "k1.0";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the whole state anew, because the first half of a case deletes the damaged file.
        // The five bytes of "hello" are then cut or stretched: truncate to 2 leaves "he", and a
        // larger size adds zero bytes.
        auto open = [&] {
            fs::remove_all(dir);
            WriteJournal(kHeader + "CLEAN k1 " + std::to_string(c.recorded) + "\n");
            WriteFile("k1.0", "hello");
            EXPECT_EQ(::truncate(value.c_str(), off_t(c.size)), 0);
            log.Clear();
            return Open(kMaxSize);
        };
        const std::string line = "[Httx] disk cache: damaged file " + value.string() + " (" + c.damage + "); read as a miss";

        auto cache = open();
        auto snapshot = cache->Get("k1");
        // The snapshot is null exactly when the case names a damage.
        ASSERT_EQ(snapshot == nullptr, !c.damage.empty());
        if (snapshot) {
            EXPECT_EQ(snapshot->StringValue(), "hello");
            EXPECT_EQ(log.Count("damaged file"), 0);
        } else {
            EXPECT_EQ(log.Count("damaged file"), 1);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line));
            // The refusal cleans up after itself: the file, the entry and its share of the size
            // are gone, and a REMOVE line keeps the next open from bringing the entry back.
            EXPECT_FALSE(fs::exists(value));
            EXPECT_EQ(cache->EntryCount(), 0u);
            EXPECT_EQ(cache->Size(), 0);
            EXPECT_TRUE(Journal().ends_with("\nREMOVE k1\n")) << Journal();
            cache->Dispose();
            cache = Open(kMaxSize); // the journal replays to the same miss
            EXPECT_EQ(cache->Get("k1"), nullptr);
            EXPECT_EQ(cache->EntryCount(), 0u);
        }
        cache->Dispose();

        // An editor's read of the committed value is refused the same way.
        cache = open();
        auto editor = cache->Edit("k1");
        ASSERT_NE(editor, nullptr);
        auto reader = editor->ReaderInstanceAt(0);
        ASSERT_EQ(reader == nullptr, !c.damage.empty());
        if (reader) {
            // The editor's reader gives the committed value, not anything written in the open
            // edit.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*reader), std::istreambuf_iterator<char>()), "hello");
        } else {
            EXPECT_EQ(log.Count("damaged file"), 1);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line));
        }
        // The edit is ended without a change before the cache closes.
        editor->Abort();
        cache->Dispose();
    }
}

// A value file that grows after it was opened is read no further than its recorded length.
TEST_F(DiskLruCacheTest, ReadersStopAtTheRecordedLengthOfAFileGrownSince)
{
    auto cache = Open();
    Put(*cache, "k1", "hello");
    // Both snapshots and the reader are taken while the file still has five bytes, so the length
    // check at opening has already passed when the file grows.
    auto forText = cache->Get("k1");
    auto forBytes = cache->Get("k1");
    ASSERT_NE(forText, nullptr);
    ASSERT_NE(forBytes, nullptr);
    auto editor = cache->Edit("k1");
    ASSERT_NE(editor, nullptr);
    auto reader = editor->ReaderInstanceAt(0);
    ASSERT_NE(reader, nullptr);
    {
        // The inner block closes the stream, so the added bytes are in the file before the reads
        // begin.
        std::ofstream grow(dir / "k1.0", std::ios::binary | std::ios::app);
        grow << " and bytes written after the record";
    }
    EXPECT_EQ(forText->StringValue(), "hello");
    EXPECT_EQ(AsTextView(forBytes->ByteValue()), "hello");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*reader), std::istreambuf_iterator<char>()), "hello");
    editor->Abort();
}

TEST_F(DiskLruCacheTest, SurvivesAReopen)
{
    {
        auto cache = Open();
        Put(*cache, "k1", "hello");
        cache->Dispose();
    }
    auto cache = Open();
    auto snapshot = cache->Get("k1");
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->StringValue(), "hello");
    // The size of a reopened cache is rebuilt from the recorded lengths.
    EXPECT_EQ(cache->Size(), 5);
}

TEST_F(DiskLruCacheTest, UnfinishedEditKeepsTheLastCommittedValue)
{
    // An update never committed: the old value stays, its half-written file goes.
    WriteJournal(kHeader + "DIRTY k1\nCLEAN k1 3\nDIRTY k1\nDIRTY k2\n");
    WriteFile("k1.0", "abc");
    WriteFile("k1.0.tmp", "partial");
    WriteFile("k2.0.tmp", "never committed");
    {
        auto cache = Open();
        auto snapshot = cache->Get("k1");
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->StringValue(), "abc");
        EXPECT_EQ(cache->EntryCount(), 1u);
        EXPECT_EQ(cache->Size(), 3);
        EXPECT_FALSE(fs::exists(dir / "k1.0.tmp"));
        EXPECT_FALSE(fs::exists(dir / "k2.0.tmp"));
        // The open wrote the journal again without the two unfinished edits. The READ line comes
        // from the lookup above.
        EXPECT_EQ(Journal(), kHeader + "CLEAN k1 3\nREAD k1\n");
    }
    // The journal left no edit open: the value survives the next start too.
    auto cache = Open();
    ASSERT_NE(cache->Get("k1"), nullptr);
    EXPECT_EQ(cache->Get("k1")->StringValue(), "abc");
}

TEST_F(DiskLruCacheTest, AProcessKilledDuringAnUpdateLeavesThePreviousValue)
{
    {
        auto cache = Open();
        Put(*cache, "k1", "previous value");
        cache->Dispose();
    }
    // The order matters: the first pass must leave the previous value in place, because the second
    // pass starts from it.
    for (bool afterRename : {false, true}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto cache = Open();
            auto editor = cache->Edit("k1");
            // _exit ends the child without destructors or test framework code, so neither the
            // editor nor the cache can tidy up.
            if (!editor) ::_exit(2);
            editor->Put(afterRename ? "new whole value" : "half of the new");
            // Does by hand the rename of a commit but not the journal line that follows, which is
            // the state left by a kill between the two.
            if (afterRename) fs::rename(dir / "k1.0.tmp", dir / "k1.0");
            ::_exit(0); // killed: no commit, no abort, no close
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        auto cache = Open();
        auto snapshot = cache->Get("k1");
        ASSERT_NE(snapshot, nullptr) << afterRename;
        // Before the value was renamed into place the old one is whole; after, the new one is.
        const std::string value = snapshot->StringValue();
        EXPECT_EQ(value, afterRename ? "new whole value" : "previous value");
        // After the rename the file has 15 bytes while the last CLEAN line says 14. The open must
        // go by the file for such an entry, or a whole value would be refused as damaged.
        EXPECT_EQ(snapshot->Length(), std::int64_t(value.size()));
        EXPECT_EQ(cache->Size(), std::int64_t(value.size()));
        cache->Dispose();
    }
}

TEST_F(DiskLruCacheTest, RemoveAndReadRecordsReplayAsWritten)
{
    // REMOVE cancels the CLEAN before it. The READ names a key without a committed value, which
    // makes an entry that is counted but gives a miss.
    WriteJournal(kHeader + "CLEAN k1 3\nREMOVE k1\nREAD k2\n");
    WriteFile("k1.0", "abc");
    auto cache = Open();
    EXPECT_EQ(cache->Get("k1"), nullptr);
    EXPECT_EQ(cache->Get("k2"), nullptr);
    EXPECT_EQ(cache->EntryCount(), 1u); // k2 exists but is not readable
}

TEST_F(DiskLruCacheTest, ForeignOrCorruptJournalsEmptyTheFolder)
{
    // The journals differ from a good one in the header, in a record, or by ending too soon. In
    // the outcome they are alike: the cache starts empty and the open does not fail.
    struct Case {
        const char* name;
        std::string journal;
    } cases[] = {
        {"other application version", "libcore.io.DiskLruCache\n1\n2\n1\n\nCLEAN k1 3\n"},
        {"other value count", "libcore.io.DiskLruCache\n1\n1\n2\n\nCLEAN k1 3 4\n"},
        {"wrong magic", "libcore.io.Other\n1\n1\n1\n\nCLEAN k1 3\n"},
        {"two lengths for one value", kHeader + "CLEAN k1 3 4\n"},
        {"length that is no number", kHeader + "CLEAN k1 x\n"},
        {"negative length", kHeader + "CLEAN k1 -3\n"},
        {"unknown record", kHeader + "TOUCH k1\n"},
        {"line without a space", kHeader + "CLEAN\n"},
        {"key that leaves the folder", kHeader + "DIRTY ../victim\n"},
        {"truncated header", "libcore.io.DiskLruCache\n1\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        WriteJournal(c.journal);
        WriteFile("k1.0", "abc");
        // This file lands next to the cache folder. The key "../victim" in one of the journals
        // would reach it if keys were used as paths unchecked.
        WriteFile("../victim.0", "keep me");
        auto cache = Open();
        EXPECT_EQ(cache->Get("k1"), nullptr);
        EXPECT_FALSE(fs::exists(dir / "k1.0"));
        EXPECT_EQ(Journal(), kHeader);
        EXPECT_TRUE(fs::exists(root / "victim.0"));
        EXPECT_TRUE(log.Contains("has an unusable journal"));
        cache->Dispose();
    }
}

TEST_F(DiskLruCacheTest, AppVersionChangeWipesTheFolder)
{
    {
        auto cache = Open(1 << 20, 1);
        Put(*cache, "k1", "abc");
        cache->Dispose();
    }
    // The same folder opened under another application version: the header no longer matches, so
    // the old values are discarded and a new header is written.
    auto cache = Open(1 << 20, 2);
    EXPECT_EQ(cache->Get("k1"), nullptr);
    EXPECT_FALSE(fs::exists(dir / "k1.0"));
    EXPECT_EQ(Journal(), "libcore.io.DiskLruCache\n1\n2\n1\n\n");
}

TEST_F(DiskLruCacheTest, TornLastLineIsDroppedAndTheRestKept)
{
    // The last line has no line break, so it may have been cut off: "CLEAN k2 1" could be the
    // start of a longer length. It is ignored, which leaves k2 with an unfinished edit.
    WriteJournal(kHeader + "DIRTY k1\nCLEAN k1 3\nDIRTY k2\nCLEAN k2 1");
    WriteFile("k1.0", "abc");
    auto cache = Open();
    ASSERT_NE(cache->Get("k1"), nullptr);
    EXPECT_EQ(cache->Get("k2"), nullptr);
    // A new record must start on a line of its own. If it were joined to the torn one, the
    // reopening below would not find k3.
    Put(*cache, "k3", "z");
    cache->Dispose();
    auto again = Open();
    EXPECT_NE(again->Get("k1"), nullptr);
    EXPECT_NE(again->Get("k3"), nullptr);
}

TEST_F(DiskLruCacheTest, OlderEntryLeavesWhenTheLimitIsPassed)
{
    auto cache = Open(100);
    Put(*cache, "a", std::string(60, 'a'));
    // 60 + 50 = 110 passes the limit of 100, so the entry used longest ago leaves and 50 bytes
    // remain.
    Put(*cache, "b", std::string(50, 'b'));
    EXPECT_EQ(cache->Get("a"), nullptr);
    EXPECT_NE(cache->Get("b"), nullptr);
    EXPECT_EQ(cache->Size(), 50);
    EXPECT_FALSE(fs::exists(dir / "a.0"));
}

TEST_F(DiskLruCacheTest, TrimmingEndsWhenTheOldestEntryIsBeingEdited)
{
    auto cache = Open(100);
    Put(*cache, "a", std::string(60, 'a'));
    // An entry with an open edit may not be removed, which leaves the trimming with an oldest
    // entry it has to pass over.
    auto held = cache->Edit("a"); // the oldest entry is being edited
    ASSERT_NE(held, nullptr);
    Put(*cache, "b", std::string(50, 'b')); // over the limit: must not loop for ever
    EXPECT_EQ(cache->Get("b"), nullptr);    // the entry that could leave did
    EXPECT_EQ(cache->Size(), 60);
    // With nothing else left to remove, trimming stops even though the size stays above the limit.
    cache->SetMaxSize(10);
    EXPECT_EQ(cache->Size(), 60);
    held->Abort();
    // With the edit ended the entry can leave, and Flush trims down to the new limit: 60 is more
    // than 10, so nothing is left.
    cache->Flush();
    EXPECT_EQ(cache->Size(), 0);
}

TEST_F(DiskLruCacheTest, RedundantLinesRebuildTheJournal)
{
    auto cache = Open();
    Put(*cache, "a", "1");
    Put(*cache, "b", "2");
    // Two commits made 2 redundant lines; each read adds one more.
    for (int i = 0; i < 1997; ++i) ASSERT_NE(cache->Get("a"), nullptr);
    EXPECT_EQ(cache->RedundantOpCount(), 1999);
    // This read makes the 2000th redundant line, which reaches the threshold. The journal is
    // rebuilt and the count starts again at zero.
    EXPECT_NE(cache->Get("b"), nullptr);
    EXPECT_EQ(cache->RedundantOpCount(), 0);
    // The rebuilt journal lists entries from the one used longest ago to the latest. b was read
    // last and therefore stands after a.
    EXPECT_EQ(Journal(), kHeader + "CLEAN a 1\nCLEAN b 1\n");
    EXPECT_TRUE(fs::exists(dir / "journal"));
    // The names used during a rebuild are gone once it has ended.
    EXPECT_FALSE(fs::exists(dir / "journal.tmp"));
    EXPECT_FALSE(fs::exists(dir / "journal.bkp"));
}

TEST_F(DiskLruCacheTest, TheJournalIsRebuiltOnceItsRedundantLinesReachTheThresholdAndTheEntryCount)
{
    struct Case {
        const char* name;
        // A rebuild needs both conditions: the redundant lines must reach the threshold and also
        // the number of entries. With threshold 5 and 12 entries it therefore comes at the 12th
        // read, not at the 5th.
        std::optional<int> threshold; // none: the cache's default, as the disk cache front opens it
        int entries;
        int rebuildingRead; // the read after which the journal is rebuilt
    };
    const Case cases[] = {
        {"default threshold, few entries", std::nullopt, 3, 2000},
        {"small threshold, few entries", 5, 3, 5},
        {"more entries than the threshold", 5, 12, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        std::string clean;
        // The journal is written by hand with one CLEAN line for an entry, so the count starts at
        // zero and the reads alone move it.
        for (int i = 0; i < c.entries; ++i) {
            std::string key = "k" + std::to_string(i);
            clean += "CLEAN " + key + " 1\n";
            fs::create_directories(dir);
            WriteFile(key + ".0", "v");
        }
        WriteJournal(kHeader + clean); // read back with nothing redundant
        auto cache = c.threshold ? Open(1 << 20, 1, *c.threshold) : DiskLruCache::Open(dir, 1, 1 << 20);
        ASSERT_EQ(cache->RedundantOpCount(), 0);
        std::string appended;
        for (int read = 1; read < c.rebuildingRead; ++read) {
            // The reads go round the keys: with three entries the order is k1, k2, k0, k1 and so
            // on.
            std::string key = "k" + std::to_string(read % c.entries);
            ASSERT_NE(cache->Get(key), nullptr);
            appended += "READ " + key + "\n";
            ASSERT_EQ(cache->RedundantOpCount(), read) << "the journal was rebuilt early, at read " << read;
        }
        EXPECT_EQ(Journal(), kHeader + clean + appended) << "every read so far was only appended";
        ASSERT_NE(cache->Get("k0"), nullptr);
        EXPECT_EQ(cache->RedundantOpCount(), 0);
        auto journal = Journal();
        // After the rebuild there are the five header lines and one line for an entry, so 12
        // entries give 17 lines.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 5 + c.entries) << journal;
        cache->Dispose();
    }
}

TEST_F(DiskLruCacheTest, ARebuildDuringAnOpenEditKeepsThatEntryDirty)
{
    struct Case {
        const char* name;
        bool commit; // else the edit is still open when the cache closes
    };
    for (Case c : {Case{"edit committed", true}, Case{"edit open at close", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        {
            // With threshold 4 the count is reached quickly: two commits make two redundant lines
            // and the two reads below make two more.
            auto cache = Open(1 << 20, 1, 4);
            Put(*cache, "a", "1");
            Put(*cache, "b", "2");
            auto editor = cache->Edit("new");
            ASSERT_NE(editor, nullptr);
            editor->Put("3");
            // Reads raise the redundant count to the threshold: the journal is rebuilt mid-edit.
            ASSERT_NE(cache->Get("a"), nullptr);
            ASSERT_NE(cache->Get("a"), nullptr);
            ASSERT_EQ(cache->RedundantOpCount(), 0);
            // The open edit is carried over as DIRTY, so the CLEAN line of a later commit follows
            // its own beginning. The lines stand in order of use: a was read last and comes at the
            // end.
            EXPECT_EQ(Journal(), kHeader + "CLEAN b 1\nDIRTY new\nCLEAN a 1\n");
            if (c.commit) {
                ASSERT_TRUE(editor->Commit());
            }
            // In the second case Dispose ends the open edit, so the new key and its temporary file
            // must be gone after the reopening.
            cache->Dispose();
        }
        auto reopened = Open(1 << 20, 1, 4);
        EXPECT_FALSE(log.Contains("has an unusable journal"));
        ASSERT_NE(reopened->Get("a"), nullptr);
        EXPECT_EQ(reopened->Get("a")->StringValue(), "1");
        ASSERT_NE(reopened->Get("b"), nullptr);
        EXPECT_EQ(reopened->Get("b")->StringValue(), "2");
        auto added = reopened->Get("new");
        if (c.commit) {
            ASSERT_NE(added, nullptr);
            EXPECT_EQ(added->StringValue(), "3");
        } else {
            EXPECT_EQ(added, nullptr);
            EXPECT_FALSE(fs::exists(dir / "new.0.tmp"));
        }
        reopened->Dispose();
    }
}

TEST_F(DiskLruCacheTest, BackupJournalIsRestoredOrDropped)
{
    fs::create_directories(dir);
    // There is a backup but no journal, as after a stop in the middle of replacing it. The backup
    // is then taken as the journal.
    WriteFile("journal.bkp", kHeader + "CLEAN k1 3\n");
    WriteFile("k1.0", "abc");
    {
        auto cache = Open();
        EXPECT_NE(cache->Get("k1"), nullptr);
        EXPECT_FALSE(fs::exists(dir / "journal.bkp"));
        cache->Dispose();
    }
    // Now both files are there. The journal wins and the backup is deleted: k1 is still found
    // although the backup does not name it.
    WriteFile("journal.bkp", kHeader + "CLEAN other 3\n");
    auto cache = Open();
    EXPECT_FALSE(fs::exists(dir / "journal.bkp"));
    EXPECT_NE(cache->Get("k1"), nullptr);
}

TEST_F(DiskLruCacheTest, AnOpenEditBlocksEditAndRemove)
{
    auto cache = Open();
    Put(*cache, "k", "v");
    auto editor = cache->Edit("k");
    ASSERT_NE(editor, nullptr);
    // A second edit of the same key gives null and does not wait. Callers must test the result
    // before they write.
    EXPECT_EQ(cache->Edit("k"), nullptr);
    // Remove answers false both for an entry being edited and, as the last line shows, for a key
    // that is not there.
    EXPECT_FALSE(cache->Remove("k"));
    editor->Abort();
    EXPECT_TRUE(cache->Remove("k"));
    EXPECT_FALSE(cache->Remove("k"));
}

TEST_F(DiskLruCacheTest, DroppedEditorIsAborted)
{
    auto cache = Open();
    {
        // The block holds the last reference to the editor. Leaving it ends the edit as Abort
        // would, which frees the key for the next one.
        auto editor = cache->Edit("k");
        ASSERT_NE(editor, nullptr);
        editor->Put("half");
    }
    EXPECT_FALSE(fs::exists(dir / "k.0.tmp"));
    EXPECT_EQ(cache->EntryCount(), 0u);
    EXPECT_NE(cache->Edit("k"), nullptr);
}

TEST_F(DiskLruCacheTest, CommittingANewEntryWithoutItsValueFails)
{
    auto cache = Open();
    auto editor = cache->Edit("k");
    try {
        // Completes the edit directly to see the error itself, since Commit turns it into a return
        // value.
        cache->UnsafeCompleteEdit(*editor, true);
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "newly created entry didn't create value for index 0");
    }
    // The failed edit is closed by REMOVE, so no DIRTY line is left open in the journal.
    EXPECT_EQ(Journal(), kHeader + "DIRTY k\nREMOVE k\n");
    EXPECT_EQ(cache->EntryCount(), 0u);
    // Through Commit the failure becomes an abort: nothing stored, nothing raised.
    auto again = cache->Edit("k");
    EXPECT_FALSE(again->Commit());
    // The editor counts as finished although Commit returned false, so it cannot be used for a
    // second attempt.
    EXPECT_TRUE(again->Committed());
    EXPECT_EQ(cache->Get("k"), nullptr);
}

TEST_F(DiskLruCacheTest, SnapshotCannotEditAnEntryCommittedSince)
{
    auto cache = Open();
    Put(*cache, "k", "1");
    auto first = cache->Get("k");
    auto second = cache->Get("k");
    // Nothing was committed since this snapshot was taken, so it may still open an edit.
    auto editor = first->Edit();
    ASSERT_NE(editor, nullptr);
    editor->Put("2");
    ASSERT_TRUE(editor->Commit());
    // The second snapshot shows the value from before the commit. Its edit is refused with null,
    // so a change based on old data cannot overwrite the newer value.
    EXPECT_EQ(second->Edit(), nullptr);
    EXPECT_EQ(cache->Get("k")->StringValue(), "2");
}

TEST_F(DiskLruCacheTest, SnapshotOfAnEntryLoadedFromTheJournalSeesALaterCommit)
{
    {
        auto cache = Open();
        Put(*cache, "k", "1");
        cache->Dispose();
    }
    auto cache = Open();
    auto stale = cache->Get("k");
    // The entry's state as loaded must differ from its state after the first commit of this run.
    // If the two looked alike, the old snapshot would pass as current.
    Put(*cache, "k", "2"); // the first commit of this run
    EXPECT_EQ(stale->Edit(), nullptr);
}

TEST_F(DiskLruCacheTest, EditorRewritesAValueFromTheStart)
{
    auto cache = Open();
    fs::create_directories(dir);
    // The leftover is longer than the new value. Without cutting the file first, the result would
    // begin with "new" and go on with old bytes.
    WriteFile("k.0.tmp", "stale bytes from an edit that never ended");
    auto editor = cache->Edit("k");
    editor->Put("new");
    ASSERT_TRUE(editor->Commit());
    EXPECT_EQ(cache->Get("k")->StringValue(), "new");
}

// A value longer than the writer's buffer, written and then appended to through the editor's
// stream (as a download is, a piece at a time), reads back whole: no byte is lost where the
// buffer fills.
TEST_F(DiskLruCacheTest, AValueLongerThanTheWritersBufferWrittenInPiecesReadsBackWhole)
{
    auto cache = Open();
    std::string value;
    // Counting numbers make the text differ along its length, so a lost or repeated piece changes
    // the value and does not go unseen.
    for (int i = 0; value.size() < 70 * 1024; ++i) value += std::to_string(i) + ",";
    const size_t half = value.size() / 2;
    auto editor = cache->Edit("k");
    ASSERT_NE(editor, nullptr);
    // The value is written through two streams of one edit. The second must continue after the
    // first half, not start the file again.
    for (auto [from, to] : {std::pair{size_t(0), half}, std::pair{half, value.size()}}) {
        auto out = editor->WriterInstanceAt(0);
        ASSERT_NE(out, nullptr);
        // Byte by byte for a while, then in pieces that do not end where the buffer does.
        size_t at = from;
        for (; at < std::min(to, from + 20000); ++at) out->put(value[at]);
        // 777 does not divide the usual buffer sizes, so pieces fall across the buffer's end. The
        // last piece is shortened to what is left.
        for (; at < to; at += 777) out->write(value.data() + at, std::streamsize(std::min<size_t>(777, to - at)));
        // Closing writes out what is still buffered, so a failure there is seen by the check that
        // follows.
        out->close();
        ASSERT_FALSE(out->fail());
    }
    ASSERT_TRUE(editor->Commit());
    auto snapshot = cache->Get("k");
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->Length(), std::int64_t(value.size()));
    // Comparing to a bool keeps some 70 KB of text out of the failure message.
    EXPECT_TRUE(snapshot->StringValue() == value) << "the value read back differs";
}

TEST_F(DiskLruCacheTest, BadArgumentsAndKeys)
{
    // A limit of zero bytes and an entry of zero values are refused before anything is opened.
    EXPECT_THROW(DiskLruCache::Open(dir, 1, 1, 0, 2000), ArgumentException);
    EXPECT_THROW(DiskLruCache::Open(dir, 1, 0, 10, 2000), ArgumentException);
    auto cache = Open();
    try {
        // The key becomes part of a file name, so capitals and slashes are refused. The message
        // names the key at fault.
        cache->Get("Upper/Case");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "invalid key: keys must match regex ^[a-z0-9_-]{1,120}$: Upper/Case");
    }
    // One character more than the 120 allowed.
    EXPECT_THROW(cache->Edit(std::string(121, 'a')), ArgumentException);
    auto editor = cache->Edit("k");
    try {
        // With one value in an entry the only valid index is 0.
        editor->PutAt(1, "x");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Expected index 1 to be greater than 0 and less than the maximum value count of 1");
    }
}

TEST_F(DiskLruCacheTest, DisposeAbortsOpenEdits)
{
    auto cache = Open();
    Put(*cache, "kept", "v");
    auto editor = cache->Edit("fresh");
    editor->Put("x");
    cache->Dispose();
    EXPECT_FALSE(fs::exists(dir / "fresh.0.tmp"));
    // The editor outlives the cache. Its Commit then reports failure and neither throws nor stores
    // anything.
    EXPECT_FALSE(editor->Commit());
    auto again = Open();
    EXPECT_NE(again->Get("kept"), nullptr);
    EXPECT_EQ(again->Get("fresh"), nullptr);
}

TEST_F(DiskLruCacheTest, DeleteRemovesTheFolder)
{
    auto cache = Open();
    Put(*cache, "k", "v");
    cache->Delete();
    EXPECT_FALSE(fs::exists(dir));
    // Deleting the folder also closes the cache, so a new one must be opened to go on.
    EXPECT_TRUE(cache->Closed());
}

TEST_F(DiskLruCacheTest, ConcurrentWritersAndReadersKeepTheJournalParseable)
{
    {
        auto cache = Open(4000, 1, 50); // small limit and threshold: trimming and rebuilds happen all the time
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&cache, t] {
                for (int i = 0; i < 300; ++i) {
                    // Steps of three go through all 40 keys, and the thread number shifts the
                    // start, so the threads meet on the same keys at different times.
                    std::string key = "k" + std::to_string((i * 3 + t) % 40);
                    // Edit gives null while another thread is editing the key; the round is then
                    // skipped.
                    if (auto editor = cache->Edit(key)) {
                        editor->Put(std::string(50 + i % 50, char('a' + t)));
                        editor->Commit();
                    }
                    if (auto snapshot = cache->Get("k" + std::to_string(i % 40))) snapshot->StringValue();
                    if (i % 37 == 0) cache->Remove("k" + std::to_string((i + t) % 40));
                }
            });
        // The size is compared after the threads have ended, when no edit is open any more.
        for (auto& th : threads) th.join();
        EXPECT_LE(cache->Size(), 4000);
        cache->Dispose();
    }
    auto reopened = Open(4000, 1, 50);
    EXPECT_FALSE(log.Contains("has an unusable journal"));
    std::int64_t total = 0;
    for (int k = 0; k < 40; ++k)
        if (auto s = reopened->Get("k" + std::to_string(k))) total += std::int64_t(s->StringValue().size());
    // The lengths replayed from the journal must add up to the bytes that can really be read. A
    // record lost or doubled by a race would make the two differ.
    EXPECT_EQ(total, reopened->Size());
}

// The child commits a sequence of values and is killed at its n-th write, fsync or rename (for
// n = 1, 2, ... until it runs to the end). Whatever it reported committed is there at the next
// open, and the value it was replacing is never lost.
TEST_F(DiskLruCacheTest, AKillAtAnyWriteFsyncOrRenameOfACommitLosesNoCommittedValue)
{
    const std::string oldA = "old a", newA = "new a value", newerA = "newer a", valueB = "b value";
    // Sets up the same starting state for each kill point: one committed value under "a".
    auto prepare = [&] {
        std::error_code ec;
        fs::remove_all(dir, ec);
        auto cache = Open(1 << 20, 1, 3);
        Put(*cache, "a", oldA);
        cache->Dispose();
    };
    // Capitals report finished commits, while the small letters w, f and r report single file
    // operations, so both can share one pipe.
    enum Step : char { CommittedA = 'A', CommittedB = 'B', CommittedNewerA = 'C' };
    int renamesSeen = 0, fsyncsSeen = 0, writesSeen = 0;
    bool finished = false;
    // The upper bound ends the loop should the child not reach its end; the check of finished
    // after the loop then fails.
    for (int killAt = 1; !finished && killAt < 500; ++killAt) {
        prepare();
        // What the child has written to the pipe can still be read after it is gone, so its
        // reports survive the kill.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            int count = 0;
            // The child ends before the counted operation is carried out, so kill point n leaves n
            // - 1 operations done. The counter is captured by reference, so the three hooks that
            // copy this lambda count together.
            auto step = [&count, killAt, out = pipeFds[1]](char kind) {
                if (++count == killAt) ::_exit(3);
                // Counts of each kind the run made, for the parent's check that all were reached.
                char tag = char(kind + 32);
                if (::write(out, &tag, 1) != 1) ::_exit(4);
            };
            auto ops = engine::Files::SystemOperations();
            // The untouched operations are kept for the hooks to call; calling the replaced ones
            // would count without end.
            auto real = ops;
            ops.write = [=](int fd, const void* data, std::size_t size) {
                step('W');
                return real.write(fd, data, size);
            };
            ops.fsync = [=](int fd) {
                step('F');
                return real.fsync(fd);
            };
            ops.rename = [=](const engine::Files::At& from, const engine::Files::At& to) {
                step('R');
                return real.rename(from, to);
            };
            engine::Files::ScopedOperations hooked(ops);
            // Writes to the pipe directly and not through the hooked operations, so a report is
            // not itself a kill point.
            auto report = [out = pipeFds[1]](char what) {
                if (::write(out, &what, 1) != 1) ::_exit(4);
            };
            // An exception must not leave the child, or it would go on running the parent's tests.
            try {
                // Threshold 3: the journal is rebuilt during the second commit.
                auto cache = Open(1 << 20, 1, 3);
                auto commit = [&](const std::string& key, const std::string& value) {
                    auto editor = cache->Edit(key);
                    if (!editor) ::_exit(2);
                    editor->Put(value);
                    if (!editor->Commit()) ::_exit(2);
                };
                commit("a", newA);
                // The report is sent after Commit has returned, so a reported value must be found
                // by the parent.
                report(CommittedA);
                commit("b", valueB);
                report(CommittedB);
                commit("a", newerA);
                report(CommittedNewerA);
                cache->Dispose();
            } catch (...) {
                ::_exit(5);
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        // The parent has closed its own writing end, so the loop below meets the end of the pipe
        // once the child is gone.
        std::string reported;
        char c;
        while (::read(pipeFds[0], &c, 1) == 1) reported += c;
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << killAt;
        const int code = WEXITSTATUS(status);
        // 0 means the child ran to its end and 3 that it stopped at the chosen operation. The
        // other codes stand for a failed edit, pipe or cache and fail the test.
        ASSERT_TRUE(code == 0 || code == 3) << "kill at " << killAt << " exit " << code;
        finished = code == 0;
        // The counts are taken from the complete run, the only one that passes through all
        // operations.
        if (finished) {
            renamesSeen = int(std::count(reported.begin(), reported.end(), 'r'));
            fsyncsSeen = int(std::count(reported.begin(), reported.end(), 'f'));
            writesSeen = int(std::count(reported.begin(), reported.end(), 'w'));
        }
        auto has = [&](char step) { return reported.find(step) != std::string::npos; };

        auto cache = Open(1 << 20, 1, 3);
        EXPECT_FALSE(log.Contains("has an unusable journal")) << "kill at " << killAt;
        auto valueOf = [&](const std::string& key) -> std::optional<std::string> {
            auto snapshot = cache->Get(key);
            if (!snapshot) return std::nullopt;
            // The length taken from the journal must agree with the file really on disk.
            EXPECT_EQ(snapshot->Length(), std::int64_t(engine::Files::Read(dir / (key + ".0")).value_or("").size()));
            return snapshot->StringValue();
        };
        auto a = valueOf("a");
        auto b = valueOf("b");
        ASSERT_TRUE(a.has_value()) << "the value of a was lost at kill " << killAt;
        // A kill can fall after the value is in place but before the report, so the value next in
        // line is accepted as well. With "A" reported, a may hold newA or newerA, but no longer
        // oldA.
        if (has(CommittedNewerA)) EXPECT_EQ(*a, newerA) << killAt;
        else if (has(CommittedA)) EXPECT_TRUE(*a == newA || *a == newerA) << killAt << ": " << *a;
        else EXPECT_TRUE(*a == oldA || *a == newA) << killAt << ": " << *a;
        // Without a report b may be missing, but if it is there it must be whole.
        if (has(CommittedB)) EXPECT_EQ(b, valueB) << killAt;
        else if (b) { EXPECT_EQ(*b, valueB) << killAt; }
        std::int64_t total = std::int64_t(a->size() + (b ? b->size() : 0));
        // The size must match the values found, so no half-finished commit is counted.
        EXPECT_EQ(cache->Size(), total) << killAt;
        cache->Dispose();
    }
    ASSERT_TRUE(finished);
    // The run reached every kind of step the commits make: value and journal writes, the
    // fsyncs of the values and of the rebuilt journal, and the renames into place.
    EXPECT_GE(renamesSeen, 5);
    EXPECT_GE(fsyncsSeen, 4);
    EXPECT_GE(writesSeen, 8);
}

} // namespace
