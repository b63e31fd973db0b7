// A test program's temporaries, its child programs' among them, lie in its own folder, which the
// program removes as it ends: a child that ends by _exit or a signal leaves nothing behind.
#include "engine/testing/ProgramFolder.h"

#include "engine/core/Files.h"
#include "engine/testing/ChildProgram.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// Everything below `folder`, each as its path from there.
std::vector<std::string> Below(const fs::path& folder)
{
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        found.push_back(fs::relative(it->path(), folder).string());
    std::sort(found.begin(), found.end());
    return found;
}

constexpr const char* kChildCase = "ADeathTestsChildMakesItsTemporariesInItsParentsFolder";

// The child, a program of its own (run anew, as the stop-signal tests run theirs), makes a
// folder as a test does and a file where the system's temporary folder is, and ends by _exit,
// as the app's stop does past its bound: both lie in this program's folder.
TEST(ProgramFolderTest, ADeathTestsChildMakesItsTemporariesInItsParentsFolder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto made = MakeTempDir("child");
            const bool written = Files::WriteAtomic(made / "record.json", "{}") &&
                                 Files::WriteAtomic(fs::temp_directory_path() / "scratch", "x");
            ::_exit(written ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    const auto below = Below(ProgramFolder());
    EXPECT_THAT(below, Contains(MatchesRegex("velmora-tests-[0-9]+/child-[0-9]+-[0-9]+/record\\.json")));
    EXPECT_THAT(below, Contains(MatchesRegex("velmora-tests-[0-9]+/scratch")));
}

// That case run as a program of its own, given an empty temporary folder: once it ends, the
// folder is empty again, its child's temporaries gone with its own.
TEST(ProgramFolderTest, AProgramLeavesItsTemporaryFolderAsItFoundItThoughItsChildEndedByExit)
{
    const auto machine = MakeTempDir("machine");
    const auto self = fs::read_symlink("/proc/self/exe");
    testing::ChildProgram run({"/usr/bin/env", "TMPDIR=" + machine.string(), self.string(),
                               std::string("--gtest_filter=ProgramFolderTest.") + kChildCase},
                              true);
    const auto status = run.Wait();
    ASSERT_TRUE(status) << run.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.Output();
    EXPECT_THAT(run.Output(), HasSubstr("[  PASSED  ] 1 test"));
    EXPECT_THAT(Below(machine), IsEmpty());
    std::error_code ec;
    fs::remove_all(machine, ec);
}

} // namespace
} // namespace engine::test
