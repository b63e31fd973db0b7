// The math lessons started the way a child starts them: the Math pack of the main menu opens
// its page, a tap on a lesson's tile downloads and opens the lesson under the in-game canvas,
// and back leaves it for the page and then for the menu. And the pack pages as a child sees them.
#include "app/cli/Launcher.h"
#include "content/tests/SampleFixture.h"

#include "shell/category/ContentSceneController.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/mainmenu/PackView.h"

#include "engine/assets/ContentServer.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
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

// On the sample fixture: a lesson's shot gets every check a sample's shot gets.
class MathMenuTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        SampleFixtureTest::TearDown();
        services->Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static Navigation::MainMenu::PackView* PackOf(const std::string& subCategory)
    {
        for (auto* pack : engine::SceneObject::FindObjectsOfType<Navigation::MainMenu::PackView>())
            if (ToString(pack->GetPackInfo().Page.SubCategory) == subCategory) return pack;
        return nullptr;
    }
    static Navigation::MainMenu::PackView* MathPack() { return PackOf(ToString(SubCategoryIDs::T2)); }
    // Starts the app on its menu and opens the pack's page.
    void OpenPage(const std::string& subCategory)
    {
        const auto server = engine::testing::BinaryDir() / "content-server";
        CommandLine options = CommandLine::Parse(
            {"--scene", "Menu", "--cdn-url", "file://" + server.string(), "--services-url", services->BaseUrl()});
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, folder);
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "MainMenu" && PackOf(subCategory); }, 2400)) << "the menu with the pack";
        Step(30);
        PackOf(subCategory)->_button->OnClick().Invoke();
        using ::UI::MainMenu::NewNavigation::ContentSceneController;
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Category" && engine::SceneObject::FindObjectOfType<ContentSceneController>(); },
                              1200))
            << "the pack's page";
        Step(30);
    }
    static UIGameItem* TileOf(const std::string& id)
    {
        for (auto* item : engine::SceneObject::FindObjectsOfType<UIGameItem>())
            if (item->Data() && item->Data()->gameId == id) return item;
        return nullptr;
    }

    std::filesystem::path folder = engine::test::MakeTempDir("velmora-math-menu");
    // The maker's services the start reports to.
    std::unique_ptr<velmora::devserver::DevServer> services = velmora::devserver::StartMakerServices();
};

TEST_P(MathMenuTest, ATileOfTheMathPageOpensTheLessonAndBackReturnsToTheMenu)
{
    const std::string id = GetParam();
    OpenPage(ToString(SubCategoryIDs::T2));
    if (HasFatalFailure()) return;
    using ::UI::MainMenu::NewNavigation::ContentSceneController;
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
    // As the child meets it from the menu: its numbers read on their discs and cards, its things
    // stand in their places (the fixture's checks of every shot).
    const std::string shot = id + "-from-the-menu.png";
    ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / shot));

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

// A pack page keeps its last row on the screen: a page whose rows the screen holds shows every
// tile whole at rest; a longer one scrolls, its list ending inside the screen (a row it cuts is
// cut by the list's own edge), and at its end the last tile stands whole on the screen.
struct PackPageCase {
    const char* subCategory;
    bool fits; // the screen holds all its rows
};
// Sort by colour, of three rows; tap, of several screens.
constexpr PackPageCase kPackPages[] = {{"S2", true}, {"P2", false}};

class PackPageTest : public MathMenuTest {};

TEST_P(PackPageTest, ItsLastRowStandsWholeOnTheScreen)
{
    const PackPageCase c = *std::find_if(std::begin(kPackPages), std::end(kPackPages),
                                         [](const PackPageCase& p) { return std::string(p.subCategory) == GetParam(); });
    OpenPage(c.subCategory);
    if (HasFatalFailure()) return;
    auto* page = engine::SceneObject::FindObjectOfType<::UI::MainMenu::NewNavigation::ContentSceneController>();
    auto* list = page->rotalist.Get();
    const int count = int(page->Shown().size());
    ASSERT_GT(count, 0);
    engine::SoftwareRenderer::Get().RenderFrame();
    const std::string shot = std::string("pack-page-") + c.subCategory + ".png";
    ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / shot));
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    const auto view = engine::testing::ScreenRectOf(list->ViewRect()->GetSceneObject(), false);
    ASSERT_TRUE(view);
    EXPECT_TRUE(engine::testing::Inside(*view, screen, "the list"));
    EXPECT_GT(view->y, 0) << "the list ends above the screen's edge";
    auto tileRect = [](int index, const std::vector<engine::RecycledScrollList::BoundCell>& cells) {
        for (const auto& cell : cells)
            if (cell.index == index && cell.cell->ActiveInHierarchy()) return engine::testing::ScreenRectOf(cell.cell, false);
        return std::optional<engine::RectInt>{};
    };
    if (c.fits) {
        const auto cells = list->VisibleCells();
        for (int i = 0; i < count; ++i) {
            auto r = tileRect(i, cells);
            ASSERT_TRUE(r) << "tile " << i << " of " << count << " is bound";
            EXPECT_TRUE(engine::testing::Inside(*r, *view, "tile " + std::to_string(i)));
            EXPECT_GE(r->height, r->width - 2) << "tile " << i << " whole, not cut by the screen's edge";
        }
        const auto frame = engine::testing::LoadPicture(engine::testing::BinaryDir() / "screenshots" / shot);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(engine::testing::Shows(*frame, *tileRect(count - 1, cells), "the last tile"));
        return;
    }
    list->ScrollToCell(count - 1);
    Step(30);
    auto last = tileRect(count - 1, list->VisibleCells());
    ASSERT_TRUE(last) << "the last tile is bound at the list's end";
    EXPECT_TRUE(engine::testing::Inside(*last, *view, "the last tile"));
    EXPECT_GE(last->height, last->width - 2) << "the last tile whole";
}

INSTANTIATE_TEST_SUITE_P(Pages, PackPageTest, ::testing::Values("S2", "P2"), [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test
