#include "engine/testing/EngineTest.h"

#include "engine/async/HandedOffWork.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"

#include <atomic>
#include <unistd.h>

namespace engine::test {

std::filesystem::path MakeTempDir(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::unique_ptr<Engine> EngineTest::MakeEngine()
{
    auto made = std::make_unique<Engine>();
    HandedOffWork::FinishEachFrame(*made, [this] { return settleWritesEachFrame; });
    return made;
}

void EngineTest::SetUp()
{
    Log::SetConsoleEnabled(false);
    log = std::make_unique<LogCapture>();
    dataDir = MakeTempDir("velmora-test");
    engine = MakeEngine();
    Application::SetPersistentDataPath(dataDir);
}

void EngineTest::RestartEngine()
{
    engine.reset();
    Preferences::Unload(); // preferences are read again, as after a restart
    engine = MakeEngine();
    Application::SetPersistentDataPath(dataDir);
}

void EngineTest::TearDown()
{
    engine.reset();
    Preferences::Unload();
    log.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    Log::SetConsoleEnabled(true);
}

} // namespace engine::test
