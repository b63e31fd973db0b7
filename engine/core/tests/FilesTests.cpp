#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/DeniedReads.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <unistd.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = test::MakeTempDir("velmora-files");
        target = dir / "settings.json";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
    // The host's calls, each one written down as "<call> <file>", the file named "target",
    // "temp" (a file beside the target whose name begins with the target's and ".tmp") or by
    // its path.
    Files::Operations Watched(std::vector<std::string>& calls)
    {
        auto real = Files::SystemOperations();
        auto name = [this](const fs::path& p) -> std::string {
            if (p == target) return "target";
            if (p.parent_path() == target.parent_path() &&
                p.filename().string().starts_with(target.filename().string() + ".tmp"))
                return "temp";
            return p.string();
        };
        auto files = std::make_shared<std::map<int, std::string>>();
        Files::Operations ops = real;
        ops.open = [=, &calls](const Files::At& file, int flags, mode_t mode) {
            int fd = real.open(file, flags, mode);
            (*files)[fd] = name(file.path);
            calls.push_back("open " + (*files)[fd]);
            return fd;
        };
        ops.write = [=, &calls](int fd, const void* data, std::size_t size) {
            calls.push_back("write " + (*files)[fd]);
            return real.write(fd, data, size);
        };
        ops.fsync = [=, &calls](int fd) {
            calls.push_back("fsync " + (*files)[fd]);
            return real.fsync(fd);
        };
        ops.close = [=, &calls](int fd) {
            calls.push_back("close " + (*files)[fd]);
            return real.close(fd);
        };
        ops.rename = [=, &calls](const Files::At& from, const Files::At& to) {
            calls.push_back("rename " + name(from.path) + " " + name(to.path));
            return real.rename(from, to);
        };
        return ops;
    }

    fs::path dir, target;
};

TEST_F(FilesTest, EveryWriterForcesTheBytesToTheDiskBeforeTheFileIsInPlace)
{
    struct Case {
        const char* name;
        std::function<bool(const fs::path&, std::string_view)> write;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> atomic = {"open temp", "write temp", "fsync temp", "close temp", "rename temp target"};
    const Case cases[] = {
        {"atomic", [](const fs::path& p, std::string_view c) { return Files::WriteAtomic(p, c); }, atomic},
        {"atomic, owner only",
         [](const fs::path& p, std::string_view c) { return Files::WriteAtomic(p, c, fs::perms::owner_read | fs::perms::owner_write); },
         atomic},
        {"durable, in place", [](const fs::path& p, std::string_view c) { return Files::WriteDurably(p, c); },
         {"open target", "write target", "fsync target", "close target"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAtomic(target, "old"));
        std::vector<std::string> calls;
        {
            Files::ScopedOperations watch(Watched(calls));
            ASSERT_TRUE(c.write(target, "new content"));
        }
        EXPECT_THAT(calls, ElementsAreArray(c.calls));
        EXPECT_EQ(Files::Read(target), "new content");
        EXPECT_THAT(FolderNames(), ElementsAre("settings.json"));
    }
}

TEST_F(FilesTest, AnAtomicWriteThatFailsPartWayLeavesThePreviousFileWhole)
{
    struct Case {
        const char* name;
        std::function<void(Files::Operations&, const Files::Operations& real)> fail;
    };
    const Case cases[] = {
        {"the temporary file cannot be made",
         [](Files::Operations& ops, const Files::Operations&) {
             ops.open = [](const Files::At&, int, mode_t) {
                 errno = EACCES;
                 return -1;
             };
         }},
        {"the disk fills after the first bytes",
         [](Files::Operations& ops, const Files::Operations& real) {
             auto wrote = std::make_shared<bool>(false);
             ops.write = [real, wrote](int fd, const void* data, std::size_t size) -> ssize_t {
                 if (*wrote) {
                     errno = ENOSPC;
                     return -1;
                 }
                 *wrote = true;
                 return real.write(fd, data, size / 2);
             };
         }},
        {"the flush fails",
         [](Files::Operations& ops, const Files::Operations&) {
             ops.fsync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
        {"the close reports a late error",
         [](Files::Operations& ops, const Files::Operations& real) {
             ops.close = [real](int fd) {
                 real.close(fd);
                 errno = EIO;
                 return -1;
             };
         }},
        {"the rename fails",
         [](Files::Operations& ops, const Files::Operations&) {
             ops.rename = [](const Files::At&, const Files::At&) {
                 errno = EXDEV;
                 return -1;
             };
         }},
    };
    const std::string previous = "{\"volume\": 0.8, \"language\": \"en\"}";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAtomic(target, previous));
        {
            auto real = Files::SystemOperations();
            auto ops = real;
            c.fail(ops, real);
            Files::ScopedOperations failing(ops);
            EXPECT_FALSE(Files::WriteAtomic(target, "{\"volume\": 0.2, \"language\": \"de\", \"music\": false}"));
        }
        EXPECT_EQ(Files::Read(target), previous);
        EXPECT_THAT(FolderNames(), ElementsAre("settings.json")) << "no temporary file is left behind";
    }
}

} // namespace

// A writer killed after its temporary file and before the rename leaves the temporary behind;
// the next start takes it when it is whole, within the cap and not older than the file. A newer
// one that is not is set aside and the file stays; an older one is removed.
TEST_F(FilesTest, AWriteKilledBeforeItsRenameIsTakenWhenItsRecordIsWhole)
{
    using namespace std::chrono_literals;
    constexpr std::size_t cap = 64;
    // Whole records here are the texts that end in "}"; the longest text the check is given.
    std::size_t longest = 0;
    const auto whole = [&longest](std::string_view text) {
        longest = std::max(longest, text.size());
        return !text.empty() && text.back() == '}';
    };
    struct Left {
        std::string content;
        fs::file_time_type::duration age; // against the file's time (negative: newer)
        bool ownProcess = false;
        off_t sparse = 0; // the size it is stretched to (a hole after the content)
    };
    struct Case {
        const char* name;
        std::optional<std::string> file; // the file as it stands; none when missing
        std::vector<Left> left;
        bool checkable;
        std::string after; // the file's content afterwards ("" when none)
        std::vector<std::string> names; // what the folder holds afterwards
        bool taken;
    };
    const std::string own = std::to_string(::getpid());
    // Another process's temporaries are dealt with under the lock the merged writes take.
    const std::vector<std::string> cleaned = {"settings.json", "settings.json.lock"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), cleaned.begin(), cleaned.end());
        std::sort(more.begin(), more.end());
        return more;
    };
    const Case cases[] = {
        {"a whole newer record is taken", "{old}", {{"{new}", -2s}}, true, "{new}", cleaned, true},
        {"a record of the same time is taken", "{old}", {{"{new}", 0s}}, true, "{new}", cleaned, true},
        {"a record at the cap is taken", "{old}", {{std::string(cap - 1, 'n') + "}", -2s}}, true,
         std::string(cap - 1, 'n') + "}", cleaned, true},
        {"a cut-off newer record is set aside", "{old}", {{"{ne", -2s}}, true, "{old}",
         with({"settings.json.tmp4194304-0.damaged-1"}), false},
        {"a whole newer record over the cap is set aside", "{old}", {{std::string(cap, 'n') + "}", -2s}}, true, "{old}",
         with({"settings.json.tmp4194304-0.damaged-1"}), false},
        {"a newer 3 GB file is set aside unread", "{old}", {{"{new}", -2s, false, off_t(3) << 30}}, true, "{old}",
         with({"settings.json.tmp4194304-0.damaged-1"}), false},
        {"an older whole record goes", "{old}", {{"{older}", 5s}}, true, "{old}", cleaned, false},
        {"a record where the file is missing is taken", std::nullopt, {{"{first}", 0s}}, true, "{first}", cleaned, true},
        {"of two, the newest whole one is taken", "{old}", {{"{one}", -2s}, {"{two}", -4s}, {"{thr", -6s}}, true, "{two}",
         with({"settings.json.tmp4194304-2.damaged-1"}), true},
        {"without a check every one goes", "{old}", {{"{new}", -2s}}, false, "{old}", cleaned, false},
        {"this process's own is left alone", "{old}", {{"{mine}", -2s, true}}, true, "{old}",
         {"settings.json", "settings.json.tmp" + own + "-7"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.file) {
            ASSERT_TRUE(Files::WriteAtomic(target, *c.file));
        }
        const auto base = c.file ? fs::last_write_time(target) : fs::file_time_type::clock::now();
        int n = 0;
        for (const auto& left : c.left) {
            const auto name = target.string() + ".tmp" + (left.ownProcess ? own + "-7" : "4194304-" + std::to_string(n++));
            ASSERT_TRUE(Files::WriteDurably(name, left.content));
            if (left.sparse) {
                ASSERT_EQ(::truncate(name.c_str(), left.sparse), 0);
            }
            fs::last_write_time(name, base - left.age);
        }
        longest = 0;
        LogCapture log;
        const bool taken = Files::TakeNewerTemporary(target, cap, c.checkable ? std::function<bool(std::string_view)>(whole) : nullptr, "Test");
        EXPECT_EQ(taken, c.taken);
        EXPECT_LE(longest, cap) << "nothing past the cap is read";
        EXPECT_EQ(Files::Read(target).value_or(""), c.after);
        auto names = FolderNames();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
        const auto asideNames = std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".damaged-1"); });
        EXPECT_EQ(log.Count("Test: set aside"), int(asideNames)) << "one line each";
    }
}

namespace {

// A process of its own that holds a file the way a writer of another app would, until told to
// end. Made by fork; the child makes only system calls.
class Holder {
public:
    enum class Hold { OpenAndLocked, OpenOnly, Nothing };

    explicit Holder(Hold hold)
    {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            static char path[4096];
            ssize_t n = ::read(toChild[0], path, sizeof path - 1);
            if (n <= 0) ::_exit(1);
            path[n] = '\0';
            if (hold != Hold::Nothing) {
                int fd = ::open(path, O_RDWR);
                if (fd < 0 || (hold == Hold::OpenAndLocked && ::flock(fd, LOCK_EX) != 0)) ::_exit(1);
            }
            char ready = 'r';
            if (::write(fromChild[1], &ready, 1) != 1) ::_exit(1);
            char end;
            while (::read(toChild[0], &end, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _to = toChild[1];
        _from = fromChild[0];
    }
    ~Holder() { End(); }

    pid_t Pid() const { return _pid; }
    // Hands the child the file to hold and waits until it holds it.
    bool Take(const fs::path& file)
    {
        const std::string path = file.string();
        char ready = 0;
        return _pid > 0 && ::write(_to, path.data(), path.size()) == ssize_t(path.size()) && ::read(_from, &ready, 1) == 1 &&
               ready == 'r';
    }
    // Ends the child and reaps it: its pid is then no live process.
    void End()
    {
        if (_to >= 0) ::close(_to);
        if (_from >= 0) ::close(_from);
        _to = _from = -1;
        if (_pid > 0) ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _to = -1, _from = -1;
};

} // namespace

// Two apps on one data folder: what one app is still writing (its temporary, named after its
// pid) is never removed or taken by the other's start; once its writer is gone it is. The lock
// tells a live writer whatever its pid reads as here (another pid namespace), and a process
// whose open files cannot be listed (another user's) is taken to hold its temporary.
TEST_F(FilesTest, ALiveWritersTemporaryFileSurvivesAnotherStoresStart)
{
    const auto whole = [](std::string_view text) { return !text.empty() && text.back() == '}'; };
    struct Case {
        const char* name;
        Holder::Hold hold;
        bool live; // it survives while the child lives
        bool namedAfterHolder = true; // else after a pid no process has here
        bool listable = true;         // the child's open files can be listed
    };
    const Case cases[] = {
        {"held open and locked, as a writer holds it", Holder::Hold::OpenAndLocked, true},
        {"held open before its lock is taken", Holder::Hold::OpenOnly, true},
        {"named after a live process that does not hold it (a pid used again)", Holder::Hold::Nothing, false},
        {"locked by a writer whose pid is no process here (another pid namespace)", Holder::Hold::OpenAndLocked, true,
         false},
        {"held open before its lock by a writer whose open files cannot be listed (another user)",
         Holder::Hold::OpenOnly, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(Files::WriteAtomic(target, "{old}"));
        Holder holder(c.hold);
        ASSERT_GT(holder.Pid(), 0);
        auto ops = Files::SystemOperations();
        if (!c.listable) ops.openFiles = [this](long) { return dir / "no-listing"; };
        Files::ScopedOperations listing(ops);
        const fs::path temporary =
            target.string() + ".tmp" + (c.namedAfterHolder ? std::to_string(holder.Pid()) : std::string("4194304")) + "-0";
        ASSERT_TRUE(Files::WriteDurably(temporary, "{new"));
        ASSERT_TRUE(holder.Take(temporary));
        fs::last_write_time(temporary, fs::last_write_time(target) + std::chrono::seconds(2));

        EXPECT_EQ(Files::RemoveTemporaries(target), c.live ? 0 : 1);
        EXPECT_FALSE(Files::TakeNewerTemporary(target, 64, whole, "Test"));
        EXPECT_EQ(fs::exists(temporary), c.live);
        EXPECT_EQ(Files::Read(target), "{old}");
        if (!c.live) continue;

        // The writer finishes its record (in the file it holds); until it is gone, nothing of it
        // is touched.
        {
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "{new}", 5), 5);
            ::close(fd);
        }
        EXPECT_FALSE(Files::TakeNewerTemporary(target, 64, whole, "Test"));
        EXPECT_EQ(Files::Read(target), "{old}");
        // Killed before its rename: the next start takes its whole record as before.
        holder.End();
        fs::last_write_time(temporary, fs::last_write_time(target) + std::chrono::seconds(2));
        EXPECT_TRUE(Files::TakeNewerTemporary(target, 64, whole, "Test"));
        EXPECT_EQ(Files::Read(target), "{new}");
        EXPECT_FALSE(fs::exists(temporary));
    }
}

// What a writer of this app holds while it writes: its temporary is locked from before its first
// byte to its rename, and nothing is left locked after.
TEST_F(FilesTest, AnAtomicWriteHoldsItsTemporaryLockedUntilItIsInPlace)
{
    std::vector<std::string> seen;
    auto ops = Files::SystemOperations();
    auto real = ops;
    ops.rename = [&, real](const Files::At& from, const Files::At& to) {
        const int fd = ::open(from.path, O_RDONLY);
        seen.push_back(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? "locked" : "free");
        if (fd >= 0) ::close(fd);
        return real.rename(from, to);
    };
    {
        Files::ScopedOperations watched(ops);
        ASSERT_TRUE(Files::WriteAtomic(target, "{one}"));
    }
    EXPECT_THAT(seen, ElementsAre("locked"));
    const int fd = ::open(target.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock ends with the write";
    ::close(fd);
}

// A stored file is read without waiting on what stands in its place and never past its cap:
// anything but a regular file (or a link to one) and a file over the cap is refused with one
// line and kept aside, as a damaged file is.
TEST_F(FilesTest, AStoredFileThatIsNoRegularFileOrOverItsCapIsRefusedAndKeptAside)
{
    LogCapture log;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        Files::StoredText::Outcome outcome;
        std::string reason; // in the refusal's line
        std::string text;   // what is read
    };
    using Outcome = Files::StoredText::Outcome;
    const Case cases[] = {
        {"a regular file", [](const fs::path& p) { Files::WriteAtomic(p, "{saved}"); }, Outcome::Read, "", "{saved}"},
        {"a link to a regular file",
         [this](const fs::path& p) {
             Files::WriteAtomic(dir / "real.json", "{linked}");
             fs::create_symlink(dir / "real.json", p);
         },
         Outcome::Read, "", "{linked}"},
        {"a file at the cap", [](const fs::path& p) { Files::WriteAtomic(p, std::string(64, 'x')); }, Outcome::Read, "",
         std::string(64, 'x')},
        {"nothing", [](const fs::path&) {}, Outcome::Missing, "", ""},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, Outcome::Refused,
         "not a regular file but a named pipe", ""},
        {"a character device",
         [](const fs::path& p) {
             if (::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", p);
         },
         Outcome::Refused, "not a regular file but a character device", ""},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, Outcome::Refused,
         "not a regular file but a character device", ""},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, Outcome::Refused,
         "not a regular file but a folder", ""},
        {"a file over the cap", [](const fs::path& p) { Files::WriteAtomic(p, std::string(65, 'x')); }, Outcome::Refused,
         "larger than 64 bytes", ""},
        {"a link that leads nowhere", [this](const fs::path& p) { fs::create_symlink(dir / "gone.json", p); },
         Outcome::Refused, "a link that leads to no file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(target);
        log.Clear();
        const auto stored = Files::ReadStored(target, 64, "Test");
        EXPECT_EQ(stored.outcome, c.outcome);
        EXPECT_EQ(stored.text, c.text);
        const auto aside = fs::path(target.string() + ".damaged-1");
        if (c.outcome != Outcome::Refused) {
            EXPECT_FALSE(log.Contains(LogLevel::Error, "Test:"));
            EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
            continue;
        }
        EXPECT_EQ(log.Count("Test: damaged file " + target.string() + " (" + c.reason + "); starting empty"), 1);
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "kept aside";
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "so the next write makes a file there";
    }
}

// A file under its cap when it was looked at can be written on while it is read: once it has
// grown past the cap it is refused, not taken cut at the cap.
TEST_F(FilesTest, AStoredFileThatGrowsPastItsCapWhileItIsReadIsRefusedWithNothingTaken)
{
    LogCapture log;
    Files::WriteAtomic(target, "{small}");
    auto ops = Files::SystemOperations();
    bool grown = false;
    ops.pread = [&, real = ops.pread](int fd, void* data, std::size_t size, off_t offset) {
        if (!grown) {
            grown = true;
            std::ofstream(target, std::ios::app) << std::string(200, 'x');
        }
        return real(fd, data, size, offset);
    };
    Files::ScopedOperations growing(ops);
    const auto stored = Files::ReadStored(target, 64, "Test");
    EXPECT_TRUE(grown);
    EXPECT_EQ(stored.outcome, Files::StoredText::Outcome::Refused);
    EXPECT_EQ(stored.text, "");
    EXPECT_EQ(log.Count("Test: damaged file " + target.string() + " (larger than 64 bytes); starting empty"), 1);
}

// A merged write reads the record it folds into as a store reads it: a pipe put in the record's
// place holds no writer up, and the write still lands.
TEST_F(FilesTest, AMergedWriteOverAPipeInTheRecordsPlaceNeitherWaitsNorFails)
{
    ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    std::vector<std::optional<std::string>> seen;
    EXPECT_TRUE(Files::WriteMerged(target, [&](const std::optional<std::string>& onDisk) {
        seen.push_back(onDisk);
        return std::optional<std::string>("{merged}");
    }));
    EXPECT_THAT(seen, ElementsAre(std::nullopt));
    EXPECT_EQ(Files::Read(target), "{merged}");
    EXPECT_TRUE(fs::is_fifo(fs::path(target.string() + ".damaged-1"))) << "the pipe is kept aside";
}

// A record this run may not open is not damaged: no temporary left beside it takes its place, no
// merged write replaces it with what knows nothing of it, and it is not kept aside.
TEST_F(FilesTest, ARecordThatCannotBeOpenedIsNeitherReplacedByATemporaryNorWrittenOver)
{
    const auto whole = [](std::string_view text) { return text.size() >= 2 && text.front() == '{' && text.back() == '}'; };
    for (const auto& [name, error] : test::DenialErrors()) {
        SCOPED_TRACE(name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(Files::WriteAtomic(target, "{old}"));
        const fs::path temporary = target.string() + ".tmp4194304-0";
        ASSERT_TRUE(Files::WriteDurably(temporary, "{new}"));
        fs::last_write_time(temporary, fs::last_write_time(target) + std::chrono::seconds(2));
        Files::ScopedOperations denied(test::DeniedReads(target, error));
        LogCapture log;

        EXPECT_TRUE(Files::CannotBeRead(target));
        EXPECT_EQ(Files::ReadStored(target, 64, "Test").outcome, Files::StoredText::Outcome::Unreadable);
        EXPECT_FALSE(Files::TakeNewerTemporary(target, 64, whole, "Test"));
        int composed = 0;
        EXPECT_FALSE(Files::WriteMerged(target, [&](const std::optional<std::string>&) {
            ++composed;
            return std::optional<std::string>("{merged}");
        }));
        EXPECT_EQ(composed, 0);
        EXPECT_EQ(test::BytesOf(target), "{old}");
        EXPECT_THAT(test::BesideRecord(target), ElementsAre(temporary.filename().string()))
            << "the temporary waits for a run that can read the record; nothing is kept aside";
        EXPECT_EQ(log.Count("cannot read " + target.string()), 1);
    }
    EXPECT_FALSE(Files::CannotBeRead(dir / "nothing.json"));
}

// Only what lies under the data folder is read as a stored file (refused where it is no regular
// file): an input script given as a pipe from outside it is read to its end, however deep it
// lies, as the README says.
using FilesOutsideTheDataFolderTest = test::EngineTest;

TEST_F(FilesOutsideTheDataFolderTest, APipeGivenFromOutsideTheDataFolderIsReadToItsEnd)
{
    const std::string script = "tap 100 200\nwait 0.5\n";
    // Beside the data folder and deeper than it.
    const fs::path folder = dataDir.parent_path() / (dataDir.filename().string() + "-scripts") / "input";
    fs::create_directories(folder);
    const fs::path pipe = folder / "play.input";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // The writer's end opens once the read has opened its own; it gives up once the read is
    // over, so a read that never opens the pipe fails the test instead of holding it.
    std::atomic<bool> over{false};
    std::thread writer([&] {
        while (!over) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::yield();
                continue;
            }
            const ssize_t written = ::write(fd, script.data(), script.size());
            (void)written;
            ::close(fd);
            return;
        }
    });
    const auto read = Files::Read(pipe);
    over = true;
    writer.join();
    EXPECT_EQ(read, std::optional<std::string>(script));
    EXPECT_TRUE(fs::is_fifo(pipe)) << "left where it stands";
    std::error_code ec;
    fs::remove_all(folder.parent_path(), ec);
}

// Every new name the file layer makes (a write's temporary, a download's part, a write check, a
// run's folder) has a part no one can foresee: names planted where a counter would have gone,
// more than any loop would try, cost nothing, and nothing is written through them.
TEST_F(FilesTest, NamesPlantedAtEveryForeseeableTemporaryCostNoWrite)
{
    const fs::path outside = test::MakeTempDir("velmora-files-outside") / "kept";
    { std::ofstream(outside) << "outside"; }
    const std::string pid = std::to_string(::getpid());
    // The names an earlier writer took, by pid and counter from 0: links to the outside file,
    // pipes and folders, 100 of each kind.
    for (int n = 0; n < 300; ++n) {
        const fs::path planted = Files::TemporaryPrefix(target, ::getpid()).string() + std::to_string(n);
        if (n % 3 == 0) fs::create_symlink(outside, planted);
        else if (n % 3 == 1) ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
        else fs::create_directory(planted);
    }
    for (int save = 0; save < 20; ++save) {
        ASSERT_TRUE(Files::WriteAtomic(target, "save " + std::to_string(save))) << save;
        ASSERT_TRUE(Files::WriteReplacing(target, "again " + std::to_string(save))) << save;
    }
    EXPECT_EQ(test::BytesOf(target), "again 19");
    EXPECT_EQ(test::BytesOf(outside), "outside");
    EXPECT_EQ(FolderNames().size(), 301u) << "every planted name stands as it was, and no temporary is left";
    std::error_code ec;
    fs::remove_all(outside.parent_path(), ec);
}

TEST_F(FilesTest, ANewNameIsDrawnAnewEachTimeAndOnlyATakenNameIsPassedOver)
{
    // Twelve letters or digits after the prefix, never the same twice.
    std::set<std::string> seen;
    for (int n = 0; n < 2000; ++n) {
        const std::string part = Files::UnforeseenPart();
        ASSERT_EQ(part.size(), 12u);
        ASSERT_EQ(part.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
        ASSERT_TRUE(seen.insert(part).second) << part;
    }
    struct Case {
        const char* name;
        std::vector<int> answers; // what `make` gives at each try, the last one repeated
        bool made;
        int error;
        std::size_t tries;
    };
    const Case cases[] = {
        {"made at once", {0}, true, 0, 1},
        {"a taken name is passed over", {EEXIST, EEXIST, 0}, true, 0, 3},
        {"no room ends the search at once", {ENOSPC}, false, ENOSPC, 1},
        {"no access ends it at once", {EEXIST, EACCES}, false, EACCES, 2},
        {"names taken without end end it, bounded", {EEXIST}, false, EEXIST, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<fs::path> tried;
        int error = -1;
        const auto made = Files::MakeUnderNewName(dir / "x.part", ".zip", [&](const fs::path& name) {
            tried.push_back(name);
            return c.answers[std::min(tried.size(), c.answers.size()) - 1];
        }, error);
        EXPECT_EQ(made.has_value(), c.made);
        EXPECT_EQ(error, c.error);
        ASSERT_EQ(tried.size(), c.tries);
        for (const auto& name : tried) {
            const auto file = name.filename().string();
            EXPECT_TRUE(file.starts_with("x.part") && file.ends_with(".zip") && file.size() == 6 + 12 + 4) << file;
        }
        if (made) {
            EXPECT_EQ(*made, tried.back());
        }
    }
    // The two makers: a file opened for writing, a folder, each with the mode asked.
    fs::path file;
    const auto opened = Files::CreateUnderNewName(dir / "check-", {}, 0600, file);
    ASSERT_TRUE(opened.IsOpen());
    Files::CloseFile(opened.fd);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    std::error_code ec;
    const auto folder = Files::MakeFolderUnderNewName(dir / "run-", 0700, ec);
    ASSERT_TRUE(folder) << ec.message();
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(*folder)));
    EXPECT_EQ(fs::status(*folder).permissions() & fs::perms::all, fs::perms::owner_all);
    // Where nothing can be made the cause is said.
    const auto none = Files::CreateUnderNewName(dir / "no-such-folder" / "check-", {}, 0600, file);
    EXPECT_FALSE(none.IsOpen());
    EXPECT_EQ(none.error, ENOENT);
    EXPECT_TRUE(file.empty());
}

// The temporary a write renames into its record's place is the file it wrote, checked by the
// writer before the rename, whatever calls the table holds: whatever was put at the temporary's
// name after its last byte (a link to a file outside, another file) never becomes the record. The
// write fails with its line and the record stays as it was.
TEST_F(FilesTest, WhatReplacedATemporaryJustBeforeItsRenameNeverTakesTheRecordsPlace)
{
    const fs::path outside = test::MakeTempDir("velmora-files-outside") / "kept";
    { std::ofstream(outside) << "outside"; }
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> replace;
        bool leftThere; // what replaced the temporary stays at its name
    };
    const Case cases[] = {
        {"a link to a file outside", [&](const fs::path& tmp) { fs::create_symlink(outside, tmp); }, false},
        {"another file", [](const fs::path& tmp) { std::ofstream(tmp) << "{\"planted\": true}"; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& name : FolderNames()) fs::remove(dir / name);
        ASSERT_TRUE(Files::WriteAtomic(target, "{\"old\": 1}"));
        auto ops = Files::SystemOperations();
        // The table's open and rename are the test's own plain calls: the check is the writer's.
        std::map<int, std::string> opened;
        int renames = 0;
        ops.open = [&](const Files::At& file, int flags, mode_t mode) {
            const int fd = ::openat(file.folder, file.name, flags, mode);
            if (fd >= 0) opened[fd] = file.path;
            return fd;
        };
        ops.rename = [&](const Files::At& from, const Files::At& to) {
            ++renames;
            return ::renameat(from.folder, from.name, to.folder, to.name);
        };
        // Replaced once its bytes are on the disk, the last the writer does to it before its rename.
        ops.fsync = [&](int fd) {
            const int done = ::fsync(fd);
            fs::remove(opened[fd]);
            c.replace(opened[fd]);
            return done;
        };
    LogCapture log;
        {
            Files::ScopedOperations swapped(ops);
            EXPECT_FALSE(Files::WriteAtomic(target, "{\"new\": 2}"));
        }
        EXPECT_EQ(renames, 0);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << "no link in the record's place";
        EXPECT_EQ(test::BytesOf(target), "{\"old\": 1}") << "the record is unchanged";
        EXPECT_EQ(test::BytesOf(outside), "outside");
        EXPECT_EQ(log.Count("was replaced while it was written"), 1);
        EXPECT_EQ(log.Count("settings.json is not written and stays as it was"), 1);
        std::size_t links = 0;
        for (const auto& entry : fs::directory_iterator(dir)) links += entry.is_symlink();
        EXPECT_EQ(links, 0u) << "no link is left in the folder";
        EXPECT_EQ(FolderNames().size(), c.leftThere ? 2u : 1u);
    }
    std::error_code ec;
    fs::remove_all(outside.parent_path(), ec);
}
