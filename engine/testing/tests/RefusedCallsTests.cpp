// The refusals a test makes in its child answer as a filesystem without those calls does, and
// only there: the test's own process keeps the system's answers.
#include "engine/testing/EngineTest.h"
#include "engine/testing/RefusedCalls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

TEST(RefusedCallsTest, EachRefusedCallAnswersItsErrnoInTheChildAndEveryOtherCallRuns)
{
    const auto folder = MakeTempDir("velmora-refused");
    for (const auto& refused : FilesystemRefusals()) {
        SCOPED_TRACE(refused.Name());
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        std::ofstream(folder / "a") << "a";
        EXPECT_TRUE(InChildRefusing(refused, [&] {
            const auto a = folder / "a", b = folder / "b", c = folder / "c";
            errno = 0;
            // The call itself: the library's wrapper answers EINVAL for ENOSYS.
            const int flagged = int(::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE));
            EXPECT_EQ(flagged == 0 ? 0 : errno, refused.renameFlags);
            if (flagged == 0) {
                ASSERT_EQ(::rename(b.c_str(), a.c_str()), 0);
            }
            errno = 0;
            const int linked = ::link(a.c_str(), c.c_str());
            EXPECT_EQ(linked == 0 ? 0 : errno, refused.links);
            errno = 0;
            EXPECT_EQ(::linkat(AT_FDCWD, a.c_str(), AT_FDCWD, (folder / "d").c_str(), 0) == 0 ? 0 : errno, refused.links);
            EXPECT_EQ(::rename(a.c_str(), b.c_str()), 0) << "a plain rename runs";
            EXPECT_EQ(::renameat2(AT_FDCWD, b.c_str(), AT_FDCWD, a.c_str(), 0), 0) << "and renameat2 without flags";
            EXPECT_EQ(::mkdir((folder / "made").c_str(), 0700), 0);
        }));
    }
    // The test's own process is as it was.
    std::ofstream(folder / "mine") << "x";
    EXPECT_EQ(::renameat2(AT_FDCWD, (folder / "mine").c_str(), AT_FDCWD, (folder / "new").c_str(), RENAME_NOREPLACE), 0);
    EXPECT_EQ(::link((folder / "new").c_str(), (folder / "other").c_str()), 0);
    fs::remove_all(folder);
}

// Modes that hold for the owner: root's child is refused a folder of mode 000 as its user is.
TEST(RefusedCallsTest, WithModesHoldingAFolderOfMode000IsClosedToItsOwner)
{
    const auto folder = MakeTempDir("velmora-refused");
    fs::create_directories(folder / "closed");
    std::ofstream(folder / "closed" / "in") << "x";
    ::chmod((folder / "closed").c_str(), 0);
    RefusedCalls refused;
    refused.modesHold = true;
    EXPECT_TRUE(InChildRefusing(refused, [&] {
        errno = 0;
        EXPECT_LT(::open((folder / "closed" / "in").c_str(), O_RDONLY), 0);
        EXPECT_EQ(errno, EACCES);
    }));
    ::chmod((folder / "closed").c_str(), 0700);
    fs::remove_all(folder);
}

} // namespace
} // namespace engine::test
