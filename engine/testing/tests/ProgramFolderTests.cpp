// A test program's temporaries, its child programs' among them, lie in its own folder, which the
// program removes as it ends: a child that ends by _exit or a signal leaves nothing behind.
#include "engine/testing/ProgramFolder.h"

#include "engine/core/Files.h"
#include "engine/testing/ChildProgram.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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
    EXPECT_THAT(below, Contains(MatchesRegex("velmora-tests-[0-9]+-[A-Za-z0-9]+/child-[0-9]+-[0-9]+/record\\.json")));
    EXPECT_THAT(below, Contains(MatchesRegex("velmora-tests-[0-9]+-[A-Za-z0-9]+/scratch")));
}

// GoogleTest takes settings from its environment too (a runner's shards, filter, output file):
// the command that runs this program for one case of its own, with none of them, whatever this
// program was given.
std::vector<std::string> ThisProgramAloneFor(const std::string& test, const std::vector<std::string>& settings)
{
    std::vector<std::string> args{"/usr/bin/env"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view whole(*entry);
        const std::string name(whole.substr(0, whole.find('=')));
        if (name.starts_with("GTEST_") || name.starts_with("TESTBRIDGE_") || name == "XML_OUTPUT_FILE" ||
            name == "TEST_PREMATURE_EXIT_FILE" || name == "TEST_WARNINGS_OUTPUT_FILE")
            args.insert(args.end(), {"-u", name});
    }
    args.insert(args.end(), settings.begin(), settings.end());
    args.insert(args.end(), {fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + test});
    return args;
}

// An environment variable set for a case's time.
class SetFor {
public:
    SetFor(std::string name, const std::string& value) : _name(std::move(name))
    {
        if (const char* was = std::getenv(_name.c_str())) _was = was;
        ::setenv(_name.c_str(), value.c_str(), 1);
    }
    ~SetFor()
    {
        if (_was) ::setenv(_name.c_str(), _was->c_str(), 1);
        else ::unsetenv(_name.c_str());
    }
    SetFor(const SetFor&) = delete;
    SetFor& operator=(const SetFor&) = delete;

private:
    std::string _name;
    std::optional<std::string> _was;
};

// That case run as a program of its own, given an empty temporary folder: once it ends, the
// folder is empty again, its child's temporaries gone with its own. It runs its case whatever
// GoogleTest settings this program runs under (one shard of a runner's, which would hold no
// case or the other, an output file or a status file of its own in that folder).
TEST(ProgramFolderTest, AProgramLeavesItsTemporaryFolderAsItFoundItThoughItsChildEndedByExit)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> given; // "@" in a value is the case's folder
    };
    const Case cases[] = {
        {"none", {}},
        {"the first of two shards", {{"GTEST_TOTAL_SHARDS", "2"}, {"GTEST_SHARD_INDEX", "0"}, {"GTEST_SHARD_STATUS_FILE", "@/shard"}}},
        {"the second of two shards", {{"GTEST_TOTAL_SHARDS", "2"}, {"GTEST_SHARD_INDEX", "1"}}},
        {"an output file and a filter", {{"GTEST_OUTPUT", "xml:@/results.xml"}, {"GTEST_FILTER", "-*"}, {"XML_OUTPUT_FILE", "@/x.xml"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto machine = MakeTempDir("machine");
        std::vector<std::unique_ptr<SetFor>> given;
        for (auto [name, value] : c.given) {
            if (const auto at = value.find('@'); at != std::string::npos) value.replace(at, 1, machine.string());
            given.push_back(std::make_unique<SetFor>(name, value));
        }
        testing::ChildProgram run(
            ThisProgramAloneFor(std::string("ProgramFolderTest.") + kChildCase, {"TMPDIR=" + machine.string()}), true);
        given.clear();
        const auto status = run.Wait();
        ASSERT_TRUE(status) << run.Output();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.Output();
        EXPECT_THAT(run.Output(), HasSubstr("[  PASSED  ] 1 test"));
        EXPECT_THAT(Below(machine), IsEmpty());
        std::error_code ec;
        fs::remove_all(machine, ec);
    }
}

// A program that cannot make its folder says so and stops before any test: none of its
// temporaries would be made.
TEST(ProgramFolderTest, AProgramThatCannotMakeItsFolderSaysSoAndStops)
{
    const auto machine = MakeTempDir("machine");
    const auto missing = machine / "missing";
    testing::ChildProgram run(
        ThisProgramAloneFor(std::string("ProgramFolderTest.") + kChildCase, {"TMPDIR=" + missing.string()}), true);
    const auto status = run.Wait();
    ASSERT_TRUE(status) << run.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << run.Output();
    EXPECT_THAT(run.Output(), HasSubstr("The test program's temporary folder cannot be made in " + missing.string() +
                                        ": No such file or directory"));
    EXPECT_THAT(run.Output(), ::testing::Not(HasSubstr("[ RUN")));
    EXPECT_FALSE(fs::exists(missing));
    std::error_code ec;
    fs::remove_all(machine, ec);
}

} // namespace
} // namespace engine::test
