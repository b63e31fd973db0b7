/*
 * These tests follow a start scene asked for at launch until the intro's exit names the scene to
 * load. StartScene turns the request into a scene name, taken from the registered scenes or, for
 * an id, from the theme; IntroSceneExit uses that name or falls back to the login scene. The
 * fixture registers the scenes and hands some of them to a TestThemes, so that both ways can be
 * told apart.
 */
#include "shell/startup/IntroSceneExit.h"
#include "shell/startup/StartScene.h"
#include "shell/tests/TestThemes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <memory>

using namespace Velmora;
using Velmora::Startup::IntroSceneExit;
using Velmora::Startup::StartScene;

namespace {

class StartSceneTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because Register needs the engine's registry.
        EngineTest::SetUp();
        login = Register("Login");
        themes->login = login;
        themes->menu = Register("MainMenu");
        themes->learningPath = Register("LearningPathMap");
        // No theme field holds this scene, so it can be found by its registered name alone.
        Register("Workshop");
    }
    SceneReference Register(const std::string& name)
    {
        return SceneReference{engine->GetRegistry().RegisterScene(name, [](engine::Scene&) {})};
    }
    // What the intro's exit names with `requested` asked for at launch.
    std::string Exit(const std::string& requested, std::shared_ptr<IThemesService> theme)
    {
        // The request is set afresh on each call, even to "", so one left by an earlier call in
        // the same test does not count.
        StartScene::Request(requested);
        auto* exit = engine::SceneObject::Create("IntroSceneExit")->AddComponent<IntroSceneExit>();
        exit->_sceneLogin = login;
        exit->_themesService = std::move(theme);
        auto task = exit->GetSceneToLoad();
        // No frame is stepped here: the task must be complete as soon as it is returned, or there
        // is no result to read.
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<Testing::TestThemes> themes = std::make_shared<Testing::TestThemes>();
    SceneReference login;
};

TEST_F(StartSceneTest, ResolvesARegisteredSceneOrTheThemesSceneOfAnId)
{
    EXPECT_EQ(StartScene::Resolve("Workshop", nullptr), "Workshop");
    EXPECT_EQ(StartScene::Resolve("Menu", themes.get()), "MainMenu");
    EXPECT_EQ(StartScene::Resolve("LearningPathMap", themes.get()), "LearningPathMap");
    EXPECT_EQ(StartScene::Resolve("Menu", nullptr), "");
    EXPECT_EQ(StartScene::Resolve("NewGames", themes.get()), ""); // the theme names none
    EXPECT_EQ(StartScene::Resolve("ForParents", themes.get()), "");
    // Ids are matched with their case: "Menu" gives "MainMenu", "menu" gives nothing.
    EXPECT_EQ(StartScene::Resolve("menu", themes.get()), "");
}

TEST_F(StartSceneTest, KnowsRegisteredScenesAndSceneIdsOnly)
{
    EXPECT_TRUE(StartScene::IsKnown("Workshop"));
    // An id is known even where the theme has no scene for it: Resolve gives "" for this same id.
    EXPECT_TRUE(StartScene::IsKnown("ForParents"));
    EXPECT_FALSE(StartScene::IsKnown("None"));
    EXPECT_FALSE(StartScene::IsKnown("Atlantis"));
}

TEST_F(StartSceneTest, TheIntroLeavesForTheStartSceneInsteadOfTheLogin)
{
    EXPECT_EQ(Exit("", themes), "Login");
    // This must stand before the next Exit, whose message would stay in the log.
    EXPECT_FALSE(log->Contains("Start scene:"));
    EXPECT_EQ(Exit("Menu", themes), "MainMenu");
    EXPECT_TRUE(log->Contains("Start scene: Menu"));
    EXPECT_EQ(Exit("Workshop", nullptr), "Workshop");
    EXPECT_TRUE(log->Contains("Start scene: Workshop"));
    // Without a theme the login scene is still known by its id.
    EXPECT_EQ(Exit("Login", nullptr), "Login");
    EXPECT_TRUE(log->Contains("Start scene: Login"));
}

TEST_F(StartSceneTest, AnIdWithoutASceneLeavesForTheLoginWithAnError)
{
    EXPECT_EQ(Exit("NewGames", themes), "Login");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Start scene: no scene is known for \"NewGames\"; the login scene opens"));
}

} // namespace
