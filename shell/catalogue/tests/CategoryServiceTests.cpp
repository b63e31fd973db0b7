/*
 * Tests CategoryService with a real scene loader, bar database and user data, while analytics and
 * the learning path loader are small recorders. The fixture builds category L with two pages and P
 * with one, registers the scenes they lead to and notes the name of each scene that loads. The
 * tests call the service, check what it changed at once, then step the engine to see which scene
 * opens.
 */
#include "shell/userdata/SaveUserData.h"
#include "shell/games/CategoryService.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/ILearningPathLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/WhiteScreenSceneTransitionView.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/tests/TestThemes.h"

#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

// Keeps the four-string events alone; the other overloads drop theirs, so the size of events
// counts just that kind.
struct RecordingAnalytics final : Analytics::IEventsCustom {
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::string& scene, const std::string& category,
                  const std::string& subcategory) override
    {
        events.push_back({name, scene, category, subcategory});
    }
    void LogEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&) override
    {
    }
    std::vector<std::vector<std::string>> events;
};

// Reload counts the call but leaves loaded as it is, so the test itself decides when the content
// becomes complete.
struct StubPathLoader final : ILearningPathLoader {
    bool IsLoadedSuccessfully() const override { return loaded; }
    void Reload() override { ++reloads; }
    bool loaded = false;
    int reloads = 0;
};

class CategoryServiceTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto& registry = engine->GetRegistry();
        themes = std::make_shared<Testing::TestThemes>();
        // The scenes are built empty, since the tests look at nothing but the names of those that
        // load.
        themes->learningPath = SceneReference{registry.RegisterScene("LearningPathMap", [](engine::Scene&) {})};
        SceneReference category{registry.RegisterScene("Category", [](engine::Scene&) {})};
        view = std::make_shared<Scenes::WhiteScreenSceneTransitionView>(0.4f);
        view->Initialize();
        sceneLoader = std::make_shared<SceneLoader>(themes, view, SceneReference{}, category, SceneReference{});
        sceneLoader->Initialize();
        // L1's page stands before L2's, though L2 is the lower value.
        bars = std::make_shared<GamesBarDatabase>();
        // Both pages list "shared", which gives the lookup a tie that page order has to settle.
        bars->AddBar(CategoryBar{CategoryIDs::L, "Logic", nullptr,
                                 {CategoryPage{SubCategoryIDs::L1, "Shapes", false, {{"shared"}, {"l1_only"}}},
                                  CategoryPage{SubCategoryIDs::L2, "Colours", false, {{"shared"}, {"l2_only"}}}}});
        bars->AddBar(CategoryBar{CategoryIDs::P, "Path", nullptr,
                                 {CategoryPage{SubCategoryIDs::P1, "Learning", false, {{"path_game"}}}}});
        // The service shares these objects with the fixture, so a test can change
        // pathLoader->loaded after the service was made.
        service = std::make_shared<CategoryService>(analytics, themes, bars, userData, pathLoader, sceneLoader);
        service->Initialize();
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene* scene, engine::LoadSceneMode) { loaded.push_back(scene->Name()); });
    }
    void TearDown() override
    {
        // Disposed while the engine it was initialised under still stands.
        sceneLoader->Dispose();
        EngineTest::TearDown();
    }

    std::shared_ptr<Testing::TestThemes> themes;
    std::shared_ptr<Scenes::WhiteScreenSceneTransitionView> view;
    std::shared_ptr<SceneLoader> sceneLoader;
    std::shared_ptr<GamesBarDatabase> bars;
    // This and the other recorders are made with the fixture, before SetUp runs, because SetUp
    // passes them to the service.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    std::shared_ptr<StubPathLoader> pathLoader = std::make_shared<StubPathLoader>();
    std::shared_ptr<CategoryService> service;
    std::vector<std::string> loaded;
};

// The lookup walks pages as they were added: "shared" is on L1 and L2, and L1 was added first. An
// id on no page gets L2.
TEST_F(CategoryServiceTest, GamesMapToTheFirstPageInMenuOrderAndUnlistedOnesToL2)
{
    EXPECT_EQ(service->GetSubCategoryID("shared"), SubCategoryIDs::L1);
    EXPECT_EQ(service->GetSubCategoryID("l2_only"), SubCategoryIDs::L2);
    EXPECT_EQ(service->GetSubCategoryID("path_game"), SubCategoryIDs::P1);
    EXPECT_EQ(service->GetSubCategoryID("unlisted"), SubCategoryIDs::L2);
    // The capital S makes this an unlisted id, so it gets the fallback L2 and not the L1 of
    // "shared".
    EXPECT_EQ(service->GetSubCategoryID("Shared"), SubCategoryIDs::L2) << "ids compare exactly";
}

// Category, room and analytics change within Select itself; the scene follows some steps later,
// once the transition has run.
TEST_F(CategoryServiceTest, SelectingAPackOpensTheCategorySceneAndFilesTheRoom)
{
    EXPECT_EQ(service->CurrentSubCategory(), SubCategoryIDs::NONE);
    service->Select(CategoryIDs::L, SubCategoryIDs::L2);
    EXPECT_EQ(service->CurrentCategory(), CategoryIDs::L);
    EXPECT_EQ(service->CurrentSubCategory(), SubCategoryIDs::L2);
    EXPECT_TRUE(log->Contains("[CategoryService] category: L"));
    EXPECT_TRUE(log->Contains("[CategoryService] sub category: L2"));
    // An assertion that stops the test, because the next check reads events[0].
    ASSERT_EQ(analytics->events.size(), 1u);
    // The category's letter names no sub-category, so its name is the letter itself.
    EXPECT_EQ(analytics->events[0], (std::vector<std::string>{"open_scene", "mainmenu", "L", "L2Colours"}));
    // The room id is the sub-category's name without its title, unlike the "L2Colours" sent to
    // analytics.
    EXPECT_EQ(userData->CurrentRoomId(), "L2");
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 120));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Category"}));
    service->Reset();
    // Reset clears the sub-category alone; the category stays L.
    EXPECT_EQ(service->CurrentCategory(), CategoryIDs::L);
    EXPECT_EQ(service->CurrentSubCategory(), SubCategoryIDs::NONE);
}

// With content incomplete, Select asks the loader for a reload and files the room but opens
// nothing. Once the content is there, the same call opens the map.
TEST_F(CategoryServiceTest, TheLearningPathOpensItsMapOnlyOnceItsContentIsComplete)
{
    service->Select(CategoryIDs::P, SubCategoryIDs::P1);
    EXPECT_EQ(pathLoader->reloads, 1);
    EXPECT_EQ(userData->CurrentRoomId(), "P1");
    // As many steps as the other test allows a scene to load in, so an empty list here means none
    // was opened.
    Step(120);
    EXPECT_TRUE(loaded.empty()) << "stays in the menu";

    pathLoader->loaded = true;
    service->Select(CategoryIDs::P, SubCategoryIDs::P1);
    // Still 1: complete content is not asked for again.
    EXPECT_EQ(pathLoader->reloads, 1);
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 120));
    // P leads to the theme's learning path scene, not to the "Category" scene that L opens.
    EXPECT_EQ(loaded, (std::vector<std::string>{"LearningPathMap"}));
}

} // namespace
} // namespace Velmora
