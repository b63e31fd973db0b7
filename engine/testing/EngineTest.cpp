#include "engine/testing/EngineTest.h"

#include "engine/async/HandedOffWork.h"
#include "engine/core/Application.h"
#include "engine/testing/ProgramFolder.h"
#include "engine/testing/ServedWait.h"
#include "engine/storage/Preferences.h"

#include <atomic>
#include <unistd.h>

namespace engine::test {

std::filesystem::path MakeTempDir(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    auto dir = ProgramFolder() / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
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

bool EngineTest::StepCounted(float dt)
{
    // A request ends by its own time-out, so a wait on one is bounded; the cap on uncounted
    // frames only stops a game that keeps one request after another in flight from never
    // counting a frame.
    constexpr int kMaxUncounted = 100'000;
    engine->Step(dt);
    return FrameCounts() || ++uncountedFrames > kMaxUncounted;
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames, float dt)
{
    for (int counted = 0; !done();) {
        if (counted >= maxFrames) return false;
        if (StepCounted(dt)) ++counted;
    }
    return true;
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
