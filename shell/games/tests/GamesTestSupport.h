#pragma once
// The packed sample content on a real local server, and small stand-ins for the device.
#include "engine/testing/ServedWait.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/scenes/ITransition.h"
#include "shell/services/IInternetManager.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/platform/Context.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/TreePaths.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Velmora::games_tests {

namespace fs = std::filesystem;

class FakeInternet final : public IInternetManager {
public:
    bool online = true;
    bool IsInternetWorking() const override { return online; }
    NetworkTypes NetworkType() const override { return online ? NetworkTypes::WiFi : NetworkTypes::None; }
};

// Shows and hides at once, counting.
class InstantTransition final : public ITransition {
public:
    int shows = 0, hides = 0;
    engine::EventAccessor<> OnShowFinished() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<> OnHideFinished() override { return engine::EventAccessor(_e); }
    bool IsInProgress() const override { return false; }
    engine::Task<> Show(engine::CancellationToken, float) override
    {
        ++shows;
        return engine::CompletedTask();
    }
    engine::Task<> Hide(engine::CancellationToken, float) override
    {
        ++hides;
        return engine::CompletedTask();
    }

private:
    engine::Event<> _e;
};

class FakeStorage final : public PelloMi::Utils::Environment::IStorageService {
public:
    uint64_t freeBytes = uint64_t(1) << 40;
    uint64_t GetFreeSpaceSize() override { return freeBytes; }
};

inline fs::path PackedContent() { return engine::testing::BinaryDir() / "content-server"; }

// The packed games list with the game-session samples added: packed on the content server for
// these tests, in no list the app reads (their scenes are the placeholder's component).
inline std::string WithSessionSamples(const std::string& packedList)
{
    const std::string samples = R"({"gameId": "sort_by_size_1", "mechanic": "sort_by_size", "cdn": "v2/"},
        {"gameId": "videos_1", "mechanic": "videos", "cdn": ""},
        {"gameId": "endless_drawing_page_1", "mechanic": "drawing", "cdn": ""}, )";
    const auto at = packedList.find('[');
    return at == std::string::npos ? packedList : packedList.substr(0, at + 1) + samples + packedList.substr(at + 1);
}
inline fs::path PackedResources() { return engine::testing::BinaryDir() / "resources"; }

// A copy of the packed content served under "/content" (so a test may damage it), with a
// count of the requests per path.
class ContentServerTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        content = dataDir.parent_path() / (dataDir.filename().string() + "-content");
        fs::remove_all(content);
        fs::copy(PackedContent(), content, fs::copy_options::recursive);
        srv.server.set_mount_point("/content", content.string());
        srv.server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(hitsMutex);
            ++hits[req.path];
        });
        srv.Start();
        settings = std::make_shared<AppSettings>();
        settings->_cdnUrlProd = settings->_cdnUrlAlt = srv.Url("/content");
        internet = std::make_shared<FakeInternet>();
        storage = std::make_shared<FakeStorage>();
        auto list = engine::Files::Read(PackedResources() / "games.json");
        ASSERT_TRUE(list) << "the packed games list is missing";
        database = std::make_shared<GamesDatabase>();
        database->LoadData(WithSessionSamples(*list));
    }
    void TearDown() override
    {
        srv.Stop();
        EngineTest::TearDown();
        std::error_code ec;
        fs::remove_all(content, ec);
    }
    int Hits(const std::string& path)
    {
        std::lock_guard lock(hitsMutex);
        auto found = hits.find(path);
        return found == hits.end() ? 0 : found->second;
    }
    int AllHits()
    {
        std::lock_guard lock(hitsMutex);
        int total = 0;
        for (auto& [path, count] : hits) total += count;
        return total;
    }
    template <class T>
    bool Finish(const engine::Task<T>& task, int maxFrames = 200000)
    {
        // File work finishes before each look, so a busy machine only costs frames.
        return StepUntil([&] {
            engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
            return task.IsCompleted();
        }, maxFrames);
    }
    // Steps until `done` holds; frames spent waiting on the test server are not counted.
    bool StepUntilServed(const std::function<bool()>& done, int maxFrames = 20000)
    {
        return engine::test::StepUntilServed(*engine, done, maxFrames);
    }

    engine::test::TestServer srv;
    fs::path content;
    std::mutex hitsMutex;
    std::map<std::string, int> hits;
    std::shared_ptr<AppSettings> settings;
    std::shared_ptr<FakeInternet> internet;
    std::shared_ptr<FakeStorage> storage;
    std::shared_ptr<GamesDatabase> database;
};

} // namespace Velmora::games_tests
