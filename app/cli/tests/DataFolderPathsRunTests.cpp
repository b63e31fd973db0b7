// The built executable on data folders whose own path holds what a JSON text must escape, or
// cannot hold at all: the sample downloads its game once (the loader's look at the stored catalog after the download
// finds the game complete) and plays it to its finish.
#include "engine/testing/ChildProgram.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

namespace Velmora::Cli::PathsRun {
namespace {

namespace fs = std::filesystem;

// A short sample that plays by itself to its finish from the menu, downloading its game first.
constexpr const char* kSample = "toolkit_steps";
// A safety net only: each run ends by its frames long before.
constexpr std::chrono::seconds kBound{120};
constexpr const char* kDownloaded = "All AssetBundles downloaded successfully!";

struct Ran {
    std::optional<int> status;
    std::string output;
};

Ran RunApp(const fs::path& data)
{
    const auto fixture = engine::testing::SourceDir() / "content/games" / kSample / "play.input";
    const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
    engine::testing::ChildProgram app({exe.string(), "--data", data.string(), "--play", kSample, "--input",
                                       fixture.string(), "--frames", "3000"},
                                      true);
    Ran ran;
    ran.status = app.Wait(std::chrono::duration_cast<std::chrono::milliseconds>(kBound));
    ran.output = app.Output();
    return ran;
}

int Occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(DataFolderPathsRunTest, EveryPathPlaysWithOneDownload)
{
    const fs::path folder = engine::test::MakeTempDir("velmora-paths");
    struct Case {
        const char* name;
        std::string path;
        Ran ran;
    };
    std::vector<Case> cases = {
        {"a quote", "child's \"data\"", {}},
        {"a backslash", "back\\slash\\", {}},
        {"a line break", "two\nlines", {}},
        {"all of them as JSON would read them", "\"}\\n\n{\"", {}},
        {"a byte that is no UTF-8", "caf\xe9", {}},
    };
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < cases.size();) {
                const fs::path data = folder / std::to_string(i) / cases[i].path;
                std::error_code ec;
                fs::create_directories(data, ec);
                cases[i].ran = RunApp(data);
            }
        });
    for (auto& worker : workers) worker.join();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran& ran = c.ran;
        ASSERT_TRUE(ran.status) << "the app did not end within " << kBound.count() << " s:\n" << ran.output;
        EXPECT_TRUE(WIFEXITED(*ran.status) && WEXITSTATUS(*ran.status) == 0) << ran.output;
        EXPECT_EQ(Occurrences(ran.output, kDownloaded), 1) << ran.output;
        EXPECT_EQ(ran.output.find("is unusable"), std::string::npos) << ran.output;
        EXPECT_EQ(Occurrences(ran.output, "UICanvasGame.OnFinish:"), 1) << "the sample plays to its finish:\n" << ran.output;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli::PathsRun
