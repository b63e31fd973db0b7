// The math lessons started the way a child starts them: the Math pack of the main menu opens
// its page, a tap on a lesson's tile downloads and opens the lesson under the in-game canvas,
// and back leaves it for the page and then for the menu.
#include "app/cli/Launcher.h"

#include "shell/category/ContentSceneController.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/mainmenu/PackView.h"

#include "engine/assets/ContentServer.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "tools/devserver/MakerServicesForTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Cli::test {
namespace {

std::string ActiveScene()
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

class MathMenuTest : public engine::test::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        launcher.reset();
        engine::ContentServer::SetDefaultUrl("");
        EngineTest::TearDown();
        services->Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static Navigation::MainMenu::PackView* MathPack()
    {
        for (auto* pack : engine::SceneObject::FindObjectsOfType<Navigation::MainMenu::PackView>())
            if (pack->GetPackInfo().Page.SubCategory == SubCategoryIDs::T2) return pack;
        return nullptr;
    }
    static UIGameItem* TileOf(const std::string& id)
    {
        for (auto* item : engine::SceneObject::FindObjectsOfType<UIGameItem>())
            if (item->Data() && item->Data()->gameId == id) return item;
        return nullptr;
    }

    std::filesystem::path folder = engine::test::MakeTempDir("velmora-math-menu");
    std::unique_ptr<Launcher> launcher;
    // The maker's services the start reports to.
    std::unique_ptr<velmora::devserver::DevServer> services = velmora::devserver::StartMakerServices();
};

TEST_P(MathMenuTest, ATileOfTheMathPageOpensTheLessonAndBackReturnsToTheMenu)
{
    const std::string id = GetParam();
    const auto server = engine::testing::BinaryDir() / "content-server";
    CommandLine options = CommandLine::Parse(
        {"--scene", "Menu", "--cdn-url", "file://" + server.string(), "--services-url", services->BaseUrl()});
    ASSERT_EQ(options.error, "");
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "MainMenu" && MathPack(); }, 2400)) << "the menu with its Math pack";

    Step(30);
    MathPack()->_button->OnClick().Invoke();
    using ::UI::MainMenu::NewNavigation::ContentSceneController;
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Category" && engine::SceneObject::FindObjectOfType<ContentSceneController>(); },
                          1200))
        << "the Math page";
    Step(30);
    // The page lists the lesson; the list scrolls to it as a child's swipe would.
    auto* page = engine::SceneObject::FindObjectOfType<ContentSceneController>();
    const auto& shown = page->Shown();
    const auto at = std::find_if(shown.begin(), shown.end(), [&](const auto& g) { return g.gameId == id; });
    ASSERT_NE(at, shown.end());
    page->rotalist->ScrollToCell(int(at - shown.begin()));
    ASSERT_TRUE(StepUntil([&] { return TileOf(id); }, 120)) << "the lesson's tile";
    Step(30);
    TileOf(id)->OnClick();
    // The lesson's download and unpacking run beside the frames: their wait is bounded in frames
    // that find them done, so a slow disk does not run it out.
    ASSERT_TRUE(engine::test::StepUntilServed(
        *engine, [] { return engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>() && ActiveScene() == "Main"; }, 2400))
        << "the lesson under the in-game canvas";
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_TRUE(log->Contains("Scene loaded: Main"));
    EXPECT_TRUE(engine::SceneObject::Find("GameMain")) << "the lesson runs";
    Step(60);

    auto* canvas = engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
    ASSERT_TRUE(canvas && canvas->_backButton);
    canvas->_backButton->OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Category" && log->Contains("[UICanvasGame] OnButtonBackClick"); },
                          1200))
        << "back on the Math page";
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>(), nullptr) << "the canvas went with the lesson";
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    Step(30);
    page = engine::SceneObject::FindObjectOfType<ContentSceneController>();
    ASSERT_TRUE(page && page->_backButton);
    page->_backButton->OnClick().Invoke();
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "MainMenu"; }, 1200)) << "back in the menu";
    std::vector<std::string> errors;
    for (const auto& entry : log->Entries())
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Lessons, MathMenuTest,
                         ::testing::Values("math_7c8c9c86", "math_db34e625", "math_c623cbd0", "math_afc1210e",
                                           "math_676e9004", "math_adf56eaf", "math_a194e524", "math_fdc67f9d"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
