/*
 * Drives the performance service, the per-game resolution scale and the canvas match setting
 * against the engine's test doubles. The first test uses a real PerformanceService and reads its
 * effect back from the recorded screen requests and the log. The game tests raise events by hand:
 * a fake loader announces a game, a fake scene loader reports the end of its preload, and a
 * recording service collects the scales that come out in between. Their order matters, because a
 * game start by itself must change nothing until the preload event follows. The last test covers
 * the canvas component, the limits of the blend and the library that fills the data service.
 */
#include "shell/layout/GameResolutionDataScriptableLibrary.h"
#include "shell/layout/UICanvasScaler.h"
#include "shell/services/performance/GamesResolutionScaleConfigScriptable.h"
#include "shell/games/GamesResolutionService.h"
#include "shell/tests/NullGameLoader.h"
#include "shell/services/performance/GraphicsFormats.h"
#include "shell/services/performance/PerformanceService.h"

#include "protocol/GameEventManager.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasScaler.h"

using namespace Velmora;
using namespace Velmora::Performance;

namespace {

class PerformanceTest : public engine::test::EngineTest {
protected:
    // Screen requests pile up over a test, so the tests check both their number and the last one.
    std::vector<engine::Resolution> Requests() const { return engine::ScreenSettings::ResolutionRequests(); }
};

TEST_F(PerformanceTest, TheServiceScalesFromTheNativeResolution)
{
    // The display size has to be in place before Initialize, which logs it as the starting
    // resolution and scales from it.
    engine::ScreenSettings::SetDisplayResolution({1920, 1080, 60});
    PerformanceService service(60);
    EXPECT_EQ(service.ResolutionScale(), 1.0f);
    service.Initialize();
    EXPECT_TRUE(log->Contains("[PerformanceService] initial resolution: (1920, 1080)"));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);

    service.SetResolutionScale(0.75f);
    EXPECT_TRUE(log->Contains("[PerformanceService] set resolution scale: 0.75"));
    // This is the first request, so Initialize made none of its own. The size is the native one
    // times the scale: 1920 * 0.75 = 1440 and 1080 * 0.75 = 810.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests().back().width, 1440);
    EXPECT_EQ(Requests().back().height, 810);
    EXPECT_TRUE(engine::ScreenSettings::FullScreen());

    // With the log emptied first, the check below sees just what the repeated call writes.
    log->Clear();
    service.SetResolutionScale(0.75f);
    EXPECT_TRUE(log->Lines().empty()) << "the current scale again changes nothing";
    EXPECT_EQ(Requests().size(), 1u);

    // A new resolution puts the scale back to 1 and makes the second request. The same resolution
    // again makes no third one, which is why the count stays at 2 below.
    service.SetResolution({1280, 720});
    EXPECT_TRUE(log->Contains("[PerformanceService] set resolution: (1280, 720)"));
    EXPECT_EQ(service.ResolutionScale(), 1.0f);
    EXPECT_EQ(Requests().back().width, 1280);
    service.SetResolution({1280, 720});
    EXPECT_EQ(Requests().size(), 2u);
    // Half of 1280x720 is 640x360. Had the native size still been the base, the width would be
    // 960.
    service.SetResolutionScale(0.5f);
    EXPECT_EQ(Requests().back().width, 640) << "the set resolution is the new base";
    EXPECT_EQ(Requests().back().height, 360);

    service.SetTargetFrameRate(30);
    EXPECT_EQ(service.TargetFrameRate(), 30);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    // A tick leaves the benchmark value at 0 until the fake load is switched on. The later
    // comparison is an exact float match, so a change in the precision or order of that arithmetic
    // fails here.
    service.Tick();
    EXPECT_EQ(service.DummyBenchmarkVar(), 0);
    service.SetFakeCPULoad(true);
    service.Tick();
    EXPECT_EQ(service.DummyBenchmarkVar(), 3162.2776f);
}

// Stands in for the game loader with a start event and a loading id that are independent of each
// other. Raising the event does not set the id, so a test has to keep the two in step, as LoadGame
// does.
class FakeGameLoader : public shell_tests::NullGameLoader {
public:
    engine::Event<std::string> startLoading;
    std::optional<std::string> loading;
    engine::EventAccessor<std::string> OnGameSceneStartLoading() override { return engine::EventAccessor<std::string>(startLoading); }
    bool IsInitialized() const override { return true; }
    std::optional<std::string> LoadingGameId() const override { return loading; }
    bool IsGameLoaded() const override { return false; }
    engine::Task<> UnloadActiveGame() override { return engine::CompletedTask(); }
};

// Only the preload event is used by the resolution service.
class PreloadOnlySceneLoader : public ISceneLoader {
public:
    // Shared by the started and finished accessors. Listeners can subscribe to it, but these tests
    // do not raise it.
    engine::Event<> none;
    engine::Event<SceneId> preload;
    engine::EventAccessor<> OnLoadingStarted() override { return engine::EventAccessor<>(none); }
    engine::EventAccessor<> OnLoadingFinished() override { return engine::EventAccessor<>(none); }
    engine::EventAccessor<SceneId> OnPreloadFinished() override { return engine::EventAccessor<SceneId>(preload); }
    SceneId CurrentSceneId() const override { return SceneId::None; }
    SceneId PreviousSceneId() const override { return SceneId::None; }
    void SetUseTransitionScene(bool) override {}
    void LoadWithTransition(SceneId) override {}
    engine::Task<> LoadWithTransitionAsync(SceneId) override { return engine::CompletedTask(); }
    engine::Task<> LoadWithTransitionAsync(std::string) override { return engine::CompletedTask(); }
    engine::Task<SceneHandle> LoadFetchablesSceneAsync(std::string) override { return engine::FromResult(SceneHandle()); }
    engine::Task<SceneHandle> ReloadFetchablesSceneAsync(std::string, SceneHandle, bool) override
    {
        return engine::FromResult(SceneHandle());
    }
    engine::Task<> UnloadFetchablesSceneAsync(SceneHandle, bool) override { return engine::CompletedTask(); }
    engine::Task<bool> LoadPreviousSceneAsync() override { return engine::FromResult(false); }
};

// Keeps each scale it is given, repeats included. The real service drops a repeated scale, so a
// needless second call would go unnoticed there but shows up here as an extra entry.
class RecordingPerformance : public IPerformanceService {
public:
    std::vector<float> scales;
    engine::Vector2Int Resolution() const override { return {}; }
    // Reports 1.0 until a first scale arrives, the same starting value the real service has.
    float ResolutionScale() const override { return scales.empty() ? 1.0f : scales.back(); }
    int TargetFrameRate() const override { return 60; }
    void SetTargetFrameRate(int) override {}
    void SetFakeCPULoad(bool) override {}
    void SetResolution(engine::Vector2Int) override {}
    void SetResolutionScale(float value) override { scales.push_back(value); }
};

class GamesResolutionTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto config = std::make_shared<GamesResolutionScaleConfigScriptable>();
        config->_defaultScale = 0.9f;
        // "space" is listed twice on purpose: the lookup must give 0.75 from the later row, not
        // 0.5 from the earlier one.
        config->_gameResolutions = {{"space", 0.5f}, {"farm", 0.6f}, {"space", 0.75f}};
        service = std::make_shared<GamesResolutionService>(loader, scenes, performance, config);
        service->Initialize();
    }
    // The platform and the ASTC block list are set through static calls and would leak into the
    // next test, so both are put back here. Dispose can run a second time at this point, since one
    // test has already called it, so it must tolerate being repeated.
    void TearDown() override
    {
        service->Dispose();
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        GraphicsFormats::SetSupportedAstcBlocks({});
        EngineTest::TearDown();
    }
    void LoadGame(const std::string& id)
    {
        // The id is set before the event goes out, so a listener that asks for LoadingGameId while
        // handling it gets the same game.
        loader->loading = id;
        loader->startLoading.Raise(id);
    }

    std::shared_ptr<FakeGameLoader> loader = std::make_shared<FakeGameLoader>();
    std::shared_ptr<PreloadOnlySceneLoader> scenes = std::make_shared<PreloadOnlySceneLoader>();
    std::shared_ptr<RecordingPerformance> performance = std::make_shared<RecordingPerformance>();
    std::shared_ptr<GamesResolutionService> service;
};

TEST_F(GamesResolutionTest, OnlyIosWithoutAstcRendersGamesAtTheirOwnScale)
{
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        std::vector<int> astc;
        std::vector<float> expected;
        const char* line;
    } cases[] = {
        {"android", engine::RuntimePlatform::Android, {}, {}, nullptr},
        {"ios with 6x6", engine::RuntimePlatform::IPhonePlayer, {6, 8}, {}, "ASTC 6x6 is supported on this device."},
        {"ios without astc", engine::RuntimePlatform::IPhonePlayer, {}, {0.75f}, "ASTC is not supported on this device."},
    };
    // One service, initialized in SetUp, goes through the three cases. It must therefore look at
    // the platform and the ASTC blocks after Initialize, because a value cached there would give
    // each case the same answer.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        performance->scales.clear();
        log->Clear();
        engine::Application::SetPlatform(c.platform);
        GraphicsFormats::SetSupportedAstcBlocks(c.astc);
        LoadGame("space");
        EXPECT_TRUE(performance->scales.empty()) << "nothing before the cover is up";
        scenes->preload.Raise(SceneId::None);
        EXPECT_EQ(performance->scales, c.expected) << "the later row of a game wins";
        if (c.line) {
            EXPECT_TRUE(log->Contains(c.line));
        }
        // A second preload end without a new game start must add nothing: the pending scale is
        // used up by the first one.
        scenes->preload.Raise(SceneId::None);
        EXPECT_EQ(performance->scales, c.expected) << "one preload end per event";
    }
}

TEST_F(GamesResolutionTest, LeavingAGameRestoresTheDefaultScale)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // No ASTC blocks are set in this test. It relies on the list being empty, otherwise the 0.6 of
    // "farm" would not be applied.
    LoadGame("farm");
    scenes->preload.Raise(SceneId::None);
    // The loading id is cleared before the back click, so the service sees no game under way when
    // it handles the click. The next preload end then applies the default, which gives 0.6
    // followed by 0.9.
    loader->loading.reset();
    GameEventManager::TriggerButtonBackClick();
    scenes->preload.Raise(SceneId::Menu);
    EXPECT_EQ(performance->scales, (std::vector<float>{0.6f, 0.9f}));

    LoadGame("unknown");
    scenes->preload.Raise(SceneId::None);
    EXPECT_EQ(performance->scales.back(), 0.9f) << "a game without a row gets the default";

    // The list holds 0.6, 0.9 and 0.9 by now. A game start, a back click and a preload end after
    // the dispose must leave it at three, and the listener count of 0 shows that the subscription
    // itself is gone.
    service->Dispose();
    LoadGame("farm");
    GameEventManager::TriggerButtonBackClick();
    scenes->preload.Raise(SceneId::None);
    EXPECT_EQ(performance->scales.size(), 3u) << "nothing after the dispose step";
    EXPECT_EQ(scenes->preload.Count(), 0u);
}

// Gives a constant 0.3, so the test sees whether the canvas component passes the value on, apart
// from how it would be chosen.
class FixedProvider : public PelloMi::IResolutionDataProvider<ResolutionData::GameResolutionScaleData> {
public:
    ResolutionData::GameResolutionScaleData GetData() const override { return ResolutionData::GameResolutionScaleData(0.3f); }
};

TEST_F(PerformanceTest, CanvasesTakeTheMatchChosenForTheScreen)
{
    auto* obj = engine::SceneObject::Create("Canvas");
    // The object stays inactive while it is put together, so the provider is already there when
    // activation and the following step apply the match.
    obj->SetActive(false);
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    auto* fit = obj->AddComponent<ResolutionData::UICanvasScaler>();
    fit->Construct(std::make_shared<FixedProvider>());
    obj->SetActive(true);
    Step(1);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.3f);

    ResolutionData::GameResolutionScaleData wide(0.0f), tall(1.0f);
    EXPECT_FLOAT_EQ(wide.Lerp(tall, 0.25f).WidthHeightMatch, 0.25f);
    EXPECT_FLOAT_EQ(wide.Lerp(tall, 3.0f).WidthHeightMatch, 1.0f) << "t is limited to 0..1";
    EXPECT_FLOAT_EQ(wide.Lerp(tall, -1.0f).WidthHeightMatch, 0.0f);

    // The library fills a service that blends between the two shapes around the screen's.
    ResolutionData::GameResolutionDataScriptableLibrary library;
    // The shapes are 1600/1200 = 1.333 and 2400/1200 = 2.0. The screen set below has 2000/1200 =
    // 1.667, half way between them, so the match is half way between 0 and 1. The divisions are
    // not exact in floating point, hence the tolerance.
    library._resolutionData = {{PelloMi::DeviceData{{1600, 1200}}, wide}, {PelloMi::DeviceData{{2400, 1200}}, tall}};
    PelloMi::ResolutionDataService<ResolutionData::GameResolutionScaleData> data(true);
    library.RegisterTo(data);
    data.SetResolution({2000, 1200});
    EXPECT_NEAR(data.GetData().WidthHeightMatch, 0.5f, 1e-4f);
}

} // namespace
