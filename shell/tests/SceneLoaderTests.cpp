/*
 * Runs the scene loader under a white cover and checks the order of what happens. The fixture
 * turns scene builds, resource releases and the loader's events into one list of marks, each with
 * its time and the cover's alpha, and the tests compare that list with the expected sequence.
 * Loads by id, by name and by content key share the same cover but differ in what they remember as
 * the previous scene and in who takes the cover down after a failure. The last tests cover
 * download callbacks and the runner that keeps routines alive across scene loads.
 */
#include "shell/scenes/CotaskManager.h"
#include "shell/tests/FrameStep.h"
#include "shell/scenes/FetchableUtils.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/WhiteScreenSceneTransitionView.h"
#include "shell/tests/TestThemes.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"

#include <set>

using namespace Velmora;
using Velmora::Scenes::WhiteScreenSceneTransitionView;

namespace {

using Velmora::shell_tests::kDt;

using Testing::TestThemes;

// What happened, in order, with the time and the overlay's alpha at that moment.
struct Mark {
    std::string what;
    double time;
    // Holds -1 when there was no cover to read at that moment.
    float alpha;
};

class SceneLoaderTest : public engine::test::EngineTest {
protected:
    // The scenes are registered first, because the loader is given their references. The mark
    // listeners are attached after Initialize, before a test starts a load.
    void SetUp() override
    {
        EngineTest::SetUp();
        themes = std::make_shared<TestThemes>();
        themes->transition = Register("Transition");
        themes->login = Register("Login");
        themes->menu = Register("MainMenu");
        themes->learningPath = Register("LearningPathMap");
        auto forParents = Register("ForParents");
        // The fade length of 0.4 s is what the timeline test measures against.
        view = std::make_shared<WhiteScreenSceneTransitionView>(0.4f);
        view->Initialize();
        // Called when the engine unloads unused resources, which places that step in the list of
        // marks. The callback captures the fixture, so TearDown has to remove it by the returned
        // id.
        unloader = engine::Resources::AddUnloader([this] { Note("release"); });
        loader = std::make_shared<SceneLoader>(themes, view, forParents, SceneReference{}, SceneReference{});
        loader->Initialize();
        loader->OnLoadingStarted() += [this] { Note("started"); };
        loader->OnLoadingFinished() += [this] { Note("finished"); };
        loader->OnPreloadFinished() += [this](SceneId id) { Note(std::string("preload:") + ToString(id)); };
    }
    void TearDown() override
    {
        engine::Resources::RemoveUnloader(unloader);
        // The loader goes before the view it was built with. Alpha also copes with a view that is
        // already gone, so a late mark does no harm.
        loader->Dispose();
        loader.reset();
        view.reset();
        EngineTest::TearDown();
    }
    // The builder runs each time the scene is loaded. It leaves a mark and creates an object named
    // after the scene with "Root" appended, which lets a test look up whether the scene is still
    // present.
    SceneReference Register(const std::string& name)
    {
        int index = engine->GetRegistry().RegisterScene(name, [this, name](engine::Scene&) {
            Note("build:" + name);
            engine::SceneObject::Create(name + "Root");
        });
        return SceneReference{index};
    }
    void Note(std::string what) { marks.push_back({std::move(what), engine::Time::TimeSinceStart(), Alpha()}); }
    std::vector<std::string> What() const
    {
        std::vector<std::string> out;
        for (auto& m : marks) out.push_back(m.what);
        return out;
    }
    int Count(const std::string& what) const
    {
        int n = 0;
        for (auto& m : marks) n += m.what == what;
        return n;
    }
    // Returns the first match. The reference points into marks, so it must not be kept across a
    // call that adds one. A missing mark fails the test without stopping it and returns a static
    // placeholder whose -1 values make the following comparisons fail too.
    const Mark& At(const std::string& what) const
    {
        for (auto& m : marks)
            if (m.what == what) return m;
        static Mark none{"", -1, -1};
        ADD_FAILURE() << "no mark " << what;
        return none;
    }
    float Alpha() const { return view && view->CanvasGroup() ? view->CanvasGroup()->Alpha() : -1; }
    bool Blocks() const { return view->CanvasGroup()->BlocksRaycasts(); }
    std::string ActiveScene() const
    {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }
    // Steps until the task has ended, whether in success, failure or cancellation, and returns
    // false if the frame limit comes first. The caller still has to check how it ended.
    template <class T>
    bool Finish(const engine::Task<T>& task, int frames = 400)
    {
        return StepUntil([&] { return task.IsCompleted(); }, frames, kDt);
    }
    // For loads that return no task. A load counts as settled when the cover is idle and the last
    // mark is "finished", so a failed load, which leaves no such mark, runs into the frame limit
    // and gives false.
    bool Settle() { return StepUntil([&] { return !view->IsInProgress() && marks.size() && marks.back().what == "finished"; }, 400, kDt); }

    // A content catalog that delivers "game_scene" from a scene document on disk.
    void AddGameCatalog()
    {
        auto scenePath = dataDir / "Main.kern";
        engine::Files::WriteAtomic(scenePath, R"({"name": "Main", "objects": [{"id": "root", "name": "GameRoot"}]})");
        // The catalog refers to its entries by index: the key "game_scene" points to location 0,
        // and that location takes path 0, provider 0 and type 0. Adding an entry before these
        // would shift the numbers.
        std::string catalog = R"({"m_LocatorId": "game", "m_InternalIds": [")" + scenePath.string() +
                              R"("], "m_ProviderIds": ["SceneProvider"], "m_ResourceTypes": ["Scene"],
            "m_Locations": [{"internalId": 0, "provider": 0, "type": 0, "primaryKey": "game_scene"}],
            "m_Keys": [{"key": "game_scene", "locations": [0]}]})";
        std::string error;
        auto locator = engine::ResourceLocator::Parse(catalog, "game", &error);
        ASSERT_TRUE(locator) << error;
        engine::AssetDelivery::AddResourceLocator(locator);
    }

    std::shared_ptr<TestThemes> themes;
    std::shared_ptr<WhiteScreenSceneTransitionView> view;
    std::shared_ptr<SceneLoader> loader;
    std::vector<Mark> marks;
    int unloader = 0;
};

TEST_F(SceneLoaderTest, ALoadByIdRunsTheCoveredTimeline)
{
    // This call returns no task and sets both ids at once, unlike the awaited form, which leaves
    // the previous id alone until the load ends.
    loader->LoadWithTransition(SceneId::Menu);
    EXPECT_EQ(loader->CurrentSceneId(), SceneId::Menu);
    EXPECT_EQ(loader->PreviousSceneId(), SceneId::Menu) << "both right after the call";
    EXPECT_TRUE(Blocks()) << "the cover swallows input from the start";
    ASSERT_TRUE(Settle());

    // The order is the point of the test. The old scene gives way to the transition scene, the
    // resources are released while that one is up, and then the menu is built, so the old and the
    // new scene need not be in memory together.
    EXPECT_EQ(What(), (std::vector<std::string>{"started", "preload:Menu", "build:Transition", "release",
                                                "build:MainMenu", "finished"}));
    const double start = At("started").time;
    EXPECT_EQ(At("preload:Menu").alpha, 1) << "the cover is fully shown before anything unloads";
    // The preload event is expected one frame after the fade of 0.4 s, with two frames of slack
    // either way for where the frame boundaries fall.
    EXPECT_NEAR(At("preload:Menu").time - start, 0.4 + kDt, 2 * kDt) << "0.4 s of fade and one frame";
    EXPECT_GT(At("build:Transition").time, At("preload:Menu").time);
    EXPECT_GT(At("build:MainMenu").time, At("build:Transition").time) << "one frame on the transition scene at least";
    EXPECT_NEAR(At("finished").time - At("build:MainMenu").time, 0.4 + kDt, 3 * kDt);
    EXPECT_EQ(At("finished").alpha, 0);
    EXPECT_FALSE(Blocks());
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(engine::SceneObject::Find("TransitionRoot"), nullptr) << "the transition scene went with the load";
}

TEST_F(SceneLoaderTest, ALoadByNameForgetsThePreviousAppScene)
{
    loader->LoadWithTransition(SceneId::Menu);
    ASSERT_TRUE(Settle());
    // The string overload has no id to remember, so the current id is None from the call on and
    // the previous one becomes None when the load ends. The menu loaded before it is thereby
    // forgotten.
    auto load = loader->LoadWithTransitionAsync(std::string("Login"));
    EXPECT_EQ(loader->CurrentSceneId(), SceneId::None);
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(ActiveScene(), "Login");
    EXPECT_EQ(loader->PreviousSceneId(), SceneId::None);
    marks.clear();
    // With no previous scene the task is complete on return and holds false. The empty list of
    // marks shows that the cover was not raised for it.
    auto back = loader->LoadPreviousSceneAsync();
    EXPECT_TRUE(back.IsCompleted()) << "nothing to go back to";
    EXPECT_FALSE(back.Result());
    EXPECT_TRUE(marks.empty());
}

TEST_F(SceneLoaderTest, AnAwaitedLoadByIdSetsThePreviousSceneWhenItEnds)
{
    // The current id changes with the call, but the previous id waits for the end of the load.
    auto load = loader->LoadWithTransitionAsync(SceneId::LearningPathMap);
    EXPECT_EQ(loader->CurrentSceneId(), SceneId::LearningPathMap);
    EXPECT_EQ(loader->PreviousSceneId(), SceneId::None);
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(loader->PreviousSceneId(), SceneId::LearningPathMap);
    EXPECT_EQ(ActiveScene(), "LearningPathMap");
}

TEST_F(SceneLoaderTest, AnIdWithoutASceneFailsBeforeAnythingChanges)
{
    loader->LoadWithTransition(SceneId::Menu);
    ASSERT_TRUE(Settle());
    marks.clear();
    // These ids have no scene in this fixture. The plain call throws, whereas the awaited one
    // returns a faulted task. In both cases the check comes before the ids or the cover change, so
    // the menu stays current and previous.
    for (SceneId id : {SceneId::None, SceneId::NewGames, SceneId::Category}) {
        SCOPED_TRACE(ToString(id));
        EXPECT_THROW(loader->LoadWithTransition(id), std::out_of_range);
        EXPECT_EQ(loader->CurrentSceneId(), SceneId::Menu);
        auto load = loader->LoadWithTransitionAsync(id);
        EXPECT_TRUE(load.IsFaulted());
        EXPECT_EQ(loader->CurrentSceneId(), SceneId::Menu);
        EXPECT_EQ(loader->PreviousSceneId(), SceneId::Menu);
    }
    EXPECT_TRUE(marks.empty()) << "no load started";
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(SceneLoaderTest, AFailedLoadTakesTheCoverDownAgain)
{
    // A scene the build does not hold, by name; then an id whose scene fails to build.
    auto byName = loader->LoadWithTransitionAsync(std::string("Missing"));
    ASSERT_TRUE(Finish(byName));
    EXPECT_TRUE(byName.IsFaulted());
    // The task can end before the cover has finished fading, so the fade is waited for separately.
    // A timeout is caught by the alpha check that follows.
    StepUntil([&] { return !view->IsInProgress(); }, 100, kDt);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Blocks()) << "input reaches the app again";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[SceneLoader] Loading scene \"Missing\" failed"));
    EXPECT_EQ(Count("finished"), 0);

    log->Clear();
    marks.clear();
    // This scene is known to the registry but throws while being built, so the failure comes later
    // in the load than that of a missing name.
    int broken = engine->GetRegistry().RegisterScene("Broken", [](engine::Scene&) { throw std::runtime_error("bad scene"); });
    themes->login = SceneReference{broken};
    // Created after the login reference was changed, and it shares the view with the fixture's
    // loader. The mark listeners are not attached to it, so the result is read from the log and
    // the cover.
    auto other = std::make_shared<SceneLoader>(themes, view, SceneReference{}, SceneReference{}, SceneReference{});
    other->Initialize();
    other->LoadWithTransition(SceneId::Login);
    // The plain call gives nothing to wait on, so the error line serves as the sign that the load
    // has failed. The log was cleared above so that the earlier failure cannot match.
    StepUntil([&] { return log->Contains("[SceneLoader] Loading scene \"Broken\" failed"); }, 200, kDt);
    StepUntil([&] { return !view->IsInProgress(); }, 100, kDt);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Blocks());
    other->Dispose();
}

TEST_F(SceneLoaderTest, WithoutTheTransitionSceneOnlyExplicitRequestsPassThroughIt)
{
    // This switch affects the load by id, which now goes directly from the release to the menu.
    // The flag passed to the reload and the unload below is an explicit request and still brings
    // in the transition scene.
    loader->SetUseTransitionScene(false);
    loader->LoadWithTransition(SceneId::Menu);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(What(), (std::vector<std::string>{"started", "preload:Menu", "release", "build:MainMenu", "finished"}));

    AddGameCatalog();
    marks.clear();
    auto load = loader->LoadFetchablesSceneAsync("game_scene");
    ASSERT_TRUE(Finish(load));
    SceneHandle handle = load.Result();
    marks.clear();
    auto reload = loader->ReloadFetchablesSceneAsync("game_scene", handle, true);
    ASSERT_TRUE(Finish(reload));
    EXPECT_EQ(What(), (std::vector<std::string>{"started", "preload:None", "build:Transition", "release", "finished"}));
    marks.clear();
    auto unload = loader->UnloadFetchablesSceneAsync(reload.Result(), true);
    ASSERT_TRUE(Finish(unload));
    EXPECT_EQ(What(), (std::vector<std::string>{"preload:None", "build:Transition"}));
}

TEST_F(SceneLoaderTest, GameScenesLoadByKeyAndTheMenuComesBackAfterTheUnload)
{
    AddGameCatalog();
    loader->LoadWithTransition(SceneId::Menu);
    ASSERT_TRUE(Settle());

    marks.clear();
    auto load = loader->LoadFetchablesSceneAsync("game_scene");
    // A game scene has no id, so the current one becomes None. The previous one stays at Menu,
    // which is what LoadPreviousSceneAsync relies on further down.
    EXPECT_EQ(loader->CurrentSceneId(), SceneId::None);
    ASSERT_TRUE(Finish(load));
    SceneHandle handle = load.Result();
    EXPECT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_NE(engine::SceneObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(What(), (std::vector<std::string>{"started", "preload:None", "build:Transition", "release", "finished"}));
    EXPECT_EQ(Alpha(), 0);

    marks.clear();
    // The unload covers the screen and passes through the transition scene but does not raise
    // started or finished. The handle kept here turns invalid as well, so copies of a handle share
    // one state.
    auto unload = loader->UnloadFetchablesSceneAsync(handle, true);
    ASSERT_TRUE(Finish(unload));
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(What(), (std::vector<std::string>{"preload:None", "build:Transition"})) << "an unload is no load";
    EXPECT_FALSE(handle.IsValid()) << "the handle is given back";
    EXPECT_EQ(Alpha(), 1) << "the cover stays for the load that follows";
    EXPECT_EQ(engine::SceneObject::Find("GameRoot"), nullptr);

    // The cover is still up from the unload. This load ends by taking it down, and without such a
    // load the screen would stay covered.
    auto back = loader->LoadPreviousSceneAsync();
    ASSERT_TRUE(Finish(back));
    EXPECT_TRUE(back.Result());
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Blocks());
}

TEST_F(SceneLoaderTest, AReplayUnloadsTheOldSceneAndLoadsTheKeyAgain)
{
    AddGameCatalog();
    loader->SetUseTransitionScene(false);
    auto load = loader->LoadFetchablesSceneAsync("game_scene");
    ASSERT_TRUE(Finish(load));
    SceneHandle first = load.Result();
    engine::Scene* firstScene = first.Result().GetScene();
    ASSERT_NE(firstScene, nullptr);
    // The number is read before the reload, since the first scene object is gone afterwards and
    // must not be used. Comparing numbers also avoids mistaking a new scene at the same address
    // for the old one.
    int firstHandle = firstScene->Handle();

    marks.clear();
    loader->SetUseTransitionScene(false);
    auto reload = loader->ReloadFetchablesSceneAsync("game_scene", first, false);
    ASSERT_TRUE(Finish(reload));
    SceneHandle second = reload.Result();
    EXPECT_EQ(second.Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(first.IsValid());
    ASSERT_NE(second.Result().GetScene(), nullptr);
    EXPECT_NE(second.Result().GetScene()->Handle(), firstHandle) << "a fresh copy of the scene";
    EXPECT_EQ(What(), (std::vector<std::string>{"started", "preload:None", "release", "finished"}));
    EXPECT_NE(engine::SceneObject::Find("GameRoot"), nullptr);
    // The reload hands its new handle to the caller, so the test gives it back itself.
    second.Release();
}

// A missing key does not fault the task: it completes with a handle whose status is Failed. The
// cover stays fully up, in contrast to a failed load by name, and the caller must decide what
// comes next. The twenty extra frames make sure that it does not fade out late.
TEST_F(SceneLoaderTest, AGameSceneThatFailsToLoadLeavesTheCoverToTheCaller)
{
    auto load = loader->LoadFetchablesSceneAsync("no_such_key");
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(load.Result().Status(), engine::AsyncOperationStatus::Failed);
    Step(20, kDt);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Count("finished"), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[SceneLoader] Loading scene by key \"no_such_key\" failed"));
}

TEST_F(SceneLoaderTest, DisposingCancelsRunningLoads)
{
    auto load = loader->LoadWithTransitionAsync(SceneId::Menu);
    // A few frames in, the load is under way but has not reached the menu. After the dispose it
    // ends as cancelled, and the further frames show that the menu is not built afterwards.
    Step(3, kDt);
    loader->Dispose();
    Step(1, kDt);
    EXPECT_TRUE(load.IsCanceled());
    Step(20, kDt);
    EXPECT_EQ(Count("build:MainMenu"), 0);
}

TEST_F(SceneLoaderTest, FetchableDownloadsReportProgressOncePerFrameAndEndOnce)
{
    AddGameCatalog();
    // Collects the numbers of the frames in which progress came. Since a set drops repeats, an
    // equal size and call count below means that no frame had two calls.
    std::set<int> frames;
    int progressCalls = 0, completed = 0;
    bool validInCallback = false;
    engine::AsyncOperationHandleVoid kept;
    FetchableUtils::DownloadAssetAsync(
        "game_scene",
        [&](float p) {
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 1);
            EXPECT_EQ(completed, 0) << "never after the end";
            frames.insert(engine::Time::FrameCount());
            ++progressCalls;
        },
        [&](const engine::AsyncOperationHandleVoid& h) {
            ++completed;
            validInCallback = h.IsValid();
            // The copy outlives the callback, which lets the test see that the handle is valid
            // during the call and released after it.
            kept = h;
        });
    Step(10, kDt);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(validInCallback) << "called before the release";
    EXPECT_FALSE(kept.IsValid());
    EXPECT_EQ(size_t(progressCalls), frames.size()) << "at most once per frame";
    // The progress callback is required, and its absence is reported by a throw from the call
    // itself, not through the completion callback.
    EXPECT_THROW(FetchableUtils::DownloadAssetAsync("game_scene", nullptr, [](auto&) {}), std::invalid_argument);

    // Starts at -1 so that a size of 0 proves the callback ran.
    int64_t size = -1;
    FetchableUtils::GetDownloadSize("game_scene", [&](int64_t s, const engine::AsyncOperationHandle<int64_t>&) { size = s; });
    Step(5, kDt);
    EXPECT_EQ(size, 0) << "a local scene needs no download";
}

// Does not end by itself: it adds one each time it is resumed and then waits for the next frame,
// so the counter shows whether its runner is still alive.
engine::Routine CountFrames(int* frames)
{
    for (;;) {
        ++*frames;
        co_yield nullptr;
    }
}

TEST_F(SceneLoaderTest, TheRoutineRunnerSurvivesSceneLoadsAndComesBackWhenDestroyed)
{
    int frames = 0;
    auto running = CotaskManager::Start(CountFrames(&frames));
    auto* runner = engine::SceneObject::Find(CotaskManager::RunnerName);
    ASSERT_NE(runner, nullptr);
    // An ordinary scene load would take the runner's object with it; the routine has to keep
    // counting through it.
    engine::SceneManager::LoadScene("Login");
    Step(3, kDt);
    EXPECT_TRUE(running.IsRunning());
    EXPECT_GE(frames, 3);
    EXPECT_EQ(engine::SceneObject::Find(CotaskManager::RunnerName), runner);
    auto again = CotaskManager::Start(CountFrames(&frames));
    EXPECT_EQ(CotaskManager::Runner()->GetSceneObject(), runner) << "one runner is reused";

    // Takes effect without a step. Runner must then report null instead of the destroyed object,
    // and the next Start has to create a new runner.
    engine::Object::DestroyImmediate(runner);
    EXPECT_EQ(CotaskManager::Runner(), nullptr);
    // A separate counter, so that the frames counted by the earlier routines cannot make the check
    // pass.
    int after = 0;
    auto fresh = CotaskManager::Start(CountFrames(&after));
    Step(2, kDt);
    EXPECT_GE(after, 2);
    EXPECT_NE(CotaskManager::Runner(), nullptr);
}

} // namespace
