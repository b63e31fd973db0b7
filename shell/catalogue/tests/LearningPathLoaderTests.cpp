/*
 * Tests LearningPathLoader against an HTTP server run by the test. One fixture makes a small
 * catalog with two room bundles and can hold back or refuse the second; the other serves the
 * packed content. A test starts a loader, steps the engine until the loader reports or reaches a
 * state, and compares the recorded events, progress, log and alert. Two tests also restart the
 * engine to check that rooms already on the device are not downloaded again.
 */
#include "shell/catalogue/LearningPathLoader.h"
#include "shell/services/InternetManager.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/core/Application.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/Hash128.h"
#include "engine/net/tests/ZipMaker.h"
#include "engine/platform/DesktopNativeDialogs.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/TreePaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using engine::Application;
using engine::NetworkReachability;
using Json = nlohmann::json;

// One named object is enough, since these tests download the rooms and never open them.
constexpr const char* s_roomScene = R"({"objects": [{"name": "Room"}]})";

// A main catalog naming two room scenes, each in a bundle of its own, on a local server.
class LearningPathLoaderTest : public engine::test::EngineTest {
protected:
    // The bundles are made before the server starts, because its handlers read them from other
    // threads without a lock.
    void SetUp() override
    {
        EngineTest::SetUp();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        for (int room = 1; room <= 2; ++room)
            bundles.push_back(engine::test::MakeZip(dataDir / ("room" + std::to_string(room) + ".zip"),
                                                    {{"Rooms/Room" + std::to_string(room) + ".kern", s_roomScene}}));
        srv.server.Get(R"(/content/room_(\d)\.bundle)", [this](const httplib::Request& req, httplib::Response& res) {
            const int room = std::stoi(req.matches[1]);
            // Blocks the server's thread, not the engine's, so the test can go on stepping while
            // the second room is under way. Whether the bundle is missing is looked up after the
            // release.
            if (room == 2 && holdSecond) srv.WaitForRelease();
            if (room == 2 && missingSecond) {
                res.status = 404;
                return;
            }
            // Rooms count from 1 and the vector from 0.
            auto& bytes = bundles[size_t(room - 1)];
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
        });
        srv.server.Get("/aa/catalog.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Catalog().dump(), "application/json");
        });
        srv.Start();
        engine::AssetDelivery::SetPlaceholder("FetchablesWrapper.BASE_URL", srv.Url("/content"));
        // A value resolved earlier could still name another test's server, so it is dropped after
        // the new address is set.
        engine::AssetDelivery::ClearCachedPlaceholderValues();
        engine::AssetDelivery::SetMainCatalogUrl(srv.Url("/aa/catalog.json"));
    }
    void TearDown() override
    {
        // The loader goes first, so that it is not left downloading from a server that has
        // stopped.
        Stop();
        srv.Stop();
        engine::AssetDelivery::SetMainCatalogUrl("");
        // Reachability is static state and a test may have changed it, so it is put back for the
        // next one.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        EngineTest::TearDown();
    }
    // The id is the bundle's index in m_InternalIds; provider 0 and type 0 point into the
    // catalog's other tables in the same way. Hash, crc and size come from the very bytes that are
    // served, so catalog and download agree.
    Json Bundle(int room, int id)
    {
        const auto& bytes = bundles[size_t(room - 1)];
        const std::string name = "room_" + std::to_string(room) + ".bundle";
        return {{"internalId", id}, {"provider", 0}, {"type", 0}, {"primaryKey", name},
                {"data", {{"bundleName", name},
                          {"hash", engine::Hash128::Compute(std::string(bytes.begin(), bytes.end())).ToString()},
                          {"crc", engine::AssetBundle::ComputeCrc(bytes)}, {"bundleSize", bytes.size()}}}};
    }
    // The tables refer to each other by index. "Room 2" names location 3, whose internal id 3 is
    // Rooms/Room2.kern and whose dependency 1 is the second bundle. Adding an entry in the middle
    // of a table would shift these numbers.
    Json Catalog()
    {
        return {{"m_LocatorId", "AssetDeliveryMainContentCatalog"},
                {"m_InternalIds", {"{FetchablesWrapper.BASE_URL}/room_1.bundle", "{FetchablesWrapper.BASE_URL}/room_2.bundle",
                                   "Rooms/Room1.kern", "Rooms/Room2.kern"}},
                {"m_ProviderIds", {"AssetBundleProvider", "SceneProvider"}},
                {"m_ResourceTypes", {"AssetBundle", "Scene"}},
                {"m_Locations",
                 {Bundle(1, 0), Bundle(2, 1),
                  {{"internalId", 2}, {"provider", 1}, {"type", 1}, {"dependencies", {0}}},
                  {{"internalId", 3}, {"provider", 1}, {"type", 1}, {"dependencies", {1}}}}},
                {"m_Keys", {{{"key", "Room 1"}, {"locations", {2}}}, {{"key", "Room 2"}, {"locations", {3}}}}}};
    }
    // A loader made and started as the container does, its events written down.
    void Start()
    {
        loader = std::make_shared<LearningPathLoader>(std::make_shared<InternetManager>());
        // The handlers are attached before Initialize, so no event of the first pass can be
        // missed.
        loader->LoadingStarted() += [this] { events.push_back("started"); };
        loader->ProgressUpdated() += [this](float p) { progress.push_back(p); };
        loader->LoadingFinished() += [this](bool ok) { events.push_back(ok ? "finished:true" : "finished:false"); };
        loader->Initialize();
    }
    void Stop()
    {
        // A test may stop the loader itself and TearDown calls this again; after the reset the
        // second call does nothing.
        if (loader) loader->Dispose();
        loader.reset();
    }
    // Looks at the last event alone and accepts either result, so callers still have to check
    // which one it was.
    bool Finished() const { return !events.empty() && events.back().starts_with("finished"); }
    std::optional<engine::NativeDialogRecord> Alert() const { return engine::NativeDialogs::Desktop().Top(); }

    engine::test::TestServer srv;
    std::vector<std::vector<uint8_t>> bundles;
    // Atomic because the test's thread sets them while the server's threads read them.
    std::atomic<bool> holdSecond{false}, missingSecond{false};
    std::shared_ptr<LearningPathLoader> loader;
    std::vector<std::string> events;
    std::vector<float> progress;
};

// The first run downloads and reports. After an engine restart the rooms are already on the
// device, so the loader must reach success without a single event.
TEST_F(LearningPathLoaderTest, TheRoomsDownloadOnceAndARestartHasNothingToDo)
{
    Start();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }, 2000000)) << ::testing::PrintToString(log->Lines());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished:true"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(loader->IsLoadedSuccessfully());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(loader->Progress(), 1.0f);
    EXPECT_TRUE(log->Contains("[LearningPathLoader] download required"));
    EXPECT_FALSE(log->Contains("Download failed"));

    // The loader is let go before the engine beneath it is restarted.
    Stop();
    RestartEngine();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Emptied so that the checks below see the second run alone.
    events.clear();
    progress.clear();
    log->Clear();
    Start();
    // Waits for the state and not for Finished, because no finishing event is expected.
    ASSERT_TRUE(StepUntil([&] { return loader->IsLoadedSuccessfully(); }, 2000000));
    // A few more steps, so that a stray late event would still show up.
    Step(10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(log->Contains("[LearningPathLoader] download required"));
}

// A Reload without internet starts nothing and reports nothing. The loader then begins by itself
// once a connection appears, with no second Reload.
TEST_F(LearningPathLoaderTest, NothingStartsWithoutInternetAndAnEarlyReloadDoesNoHarm)
{
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Start();
    loader->Reload();
    Step(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(loader->IsLoadedSuccessfully());
    // Mobile data is enough; the loader does not wait for a local network.
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(StepUntil([&] { return Finished(); }, 2000000));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished:true"}));
}

// Holding the second bundle keeps the loader busy for as long as the test needs, so the cut surely
// falls in the middle of the download.
TEST_F(LearningPathLoaderTest, LosingTheInternetMidwayAlertsAndAReloadWhileLoadingIsIgnored)
{
    holdSecond = true;
    Start();
    ASSERT_TRUE(StepUntil([&] { return loader->IsLoading(); }, 2000000));
    Step(5);
    loader->Reload(); // a second pass would mix its events with this one
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    // Taken right before the cut, so the next check counts just the progress that the cut itself
    // reports.
    const size_t before = progress.size();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // One step has to be enough for the loader to notice the loss and finish the pass.
    Step();
    EXPECT_EQ(progress.size(), before + 1) << "the fraction reached, once";
    // The second room is still held, so the fraction cannot have reached 1.
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished:false"}));
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(loader->IsLoadedSuccessfully());
    EXPECT_TRUE(log->Contains("Download failed"));
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Error");
    EXPECT_EQ(alert->message, "Failed to download Learning Path");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Ok"}));
    // Frees the waiting server thread. Its late answer belongs to the dropped pass and must not
    // raise further events.
    srv.Release();
    Step(30);
    EXPECT_EQ(events.size(), 2u) << "the dropped download tells nothing more";

    // Back online, the child opens the learning path again.
    holdSecond = false;
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    loader->Reload();
    // Four in all: started and finished from the failed pass, then the same pair from the new one,
    // which puts the last result at index 3.
    ASSERT_TRUE(StepUntil([&] { return events.size() == 4; }, 2000000));
    EXPECT_EQ(events[3], "finished:true");
    EXPECT_TRUE(loader->IsLoadedSuccessfully());
}

// A refused bundle ends the pass as a failure with the same log line and alert as a lost
// connection.
TEST_F(LearningPathLoaderTest, AMissingBundleFailsTheDownload)
{
    missingSecond = true;
    Start();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }, 2000000));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished:false"}));
    // Progress reaches 1 although the download failed, so a full bar does not mean success; the
    // flag of LoadingFinished does. After a lost connection it stays below 1.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(loader->IsLoadedSuccessfully());
    EXPECT_TRUE(log->Contains("Download failed"));
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->message, "Failed to download Learning Path");
}

// The app's own main catalog and room bundles, as packed, served over HTTP.
class PackedLearningPathTest : public engine::test::EngineTest {};

TEST_F(PackedLearningPathTest, ThePackedRoomsDownloadOverHttpOnce)
{
    engine::test::TestServer srv;
    // Both folders are read from the build directory, so the content must have been packed there
    // before this test runs.
    ASSERT_TRUE(srv.server.set_mount_point("/aa", (engine::testing::BinaryDir() / "content" / "aa").string()));
    ASSERT_TRUE(srv.server.set_mount_point("/server", (engine::testing::BinaryDir() / "content-server").string()));
    srv.Start();
    // The name has to match the placeholder inside the packed catalog, which differs from the one
    // in the catalog made by the other fixture.
    engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.BASE_URL", srv.Url("/server"));
    engine::AssetDelivery::ClearCachedPlaceholderValues();
    engine::AssetDelivery::SetMainCatalogUrl(srv.Url("/aa/catalog.json"));
    std::vector<std::string> events;
    float last = 0.0f;
    // The handlers write to this test's locals by reference, which is why each loader is disposed
    // before the test ends.
    auto start = [&] {
        auto loader = std::make_shared<LearningPathLoader>(std::make_shared<InternetManager>());
        loader->LoadingStarted() += [&] { events.push_back("started"); };
        loader->ProgressUpdated() += [&](float p) { last = p; };
        loader->LoadingFinished() += [&](bool ok) { events.push_back(ok ? "finished:true" : "finished:false"); };
        loader->Initialize();
        return loader;
    };
    auto loader = start();
    // Two events make a whole pass: one start and one finish.
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }, 2000000));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished:true"}));
    EXPECT_EQ(last, 1.0f);
    EXPECT_EQ(engine::AssetDelivery::LoadedBundleCount(), 0) << "the download was released";
    loader->Dispose();

    RestartEngine();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    events.clear();
    loader = start();
    // Again waits for the state, since a run with nothing to download raises no events to wait
    // for.
    ASSERT_TRUE(StepUntil([&] { return loader->IsLoadedSuccessfully(); }, 2000000));
    EXPECT_TRUE(events.empty()) << "the rooms are on the device";
    loader->Dispose();
    srv.Stop();
    // This fixture has no TearDown of its own, so the static catalog address is cleared here.
    engine::AssetDelivery::SetMainCatalogUrl("");
}

} // namespace
} // namespace Velmora
