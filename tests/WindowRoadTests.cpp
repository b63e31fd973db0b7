// The README's first paragraph as a person plays it in the window on a 1920 x 1080 display:
// every tap and drag is the window's mouse at the window's scale, through the same mapping as a
// real window's events, and the window takes the screen's shape whenever the screen turns. The
// welcome and the onboarding in portrait, the name from the keyboard, the menu scrolled by the
// wheel and a drag, the "Sort by size" pack's fruit game played to its end, the parents' area with the sample
// account typed in key by key.
#include "tests/MainRoadTest.h"

#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/mainmenu/GroupsView.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Letterbox.h"
#include "engine/input/Screen.h"
#include "engine/input/WindowInput.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace Velmora::MainRoad {
namespace {

constexpr engine::Vector2Int kDisplay{1920, 1080};

// The app's window in process: at the start of every frame it has the shape the real window
// takes for the screen on this display (what the display gives it once it has followed).
class FollowingWindow {
public:
    FollowingWindow()
        : _hook(engine::Engine::Current().AddPhaseCallback(engine::FramePhase::Input, [] {
              engine::WindowInput::SetWindowSize(
                  engine::Letterbox::WindowSizeFor({engine::Screen::Width(), engine::Screen::Height()}, kDisplay));
          }))
    {
    }
    ~FollowingWindow() { engine::Engine::Current().RemovePhaseCallback(_hook); }
    FollowingWindow(const FollowingWindow&) = delete;
    FollowingWindow& operator=(const FollowingWindow&) = delete;

private:
    int _hook;
};

class WindowRoadTest : public MainRoadTest {
protected:
    void SetUp() override
    {
        MainRoadTest::SetUp();
        pointerThroughWindow = true;
        window = std::make_unique<FollowingWindow>();
    }
    void TearDown() override
    {
        window.reset();
        MainRoadTest::TearDown();
    }
    static engine::Vector2Int WindowSize() { return engine::WindowInput::WindowSize(); }
    // A screen point as an input script writes it.
    static std::string At(engine::Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

    std::unique_ptr<FollowingWindow> window;
};

TEST_F(WindowRoadTest, TheReadmesFirstParagraphWithTheMouseAndKeyboardAtTheWindowsScale)
{
    // The intro, then the welcome: the login scene turns the screen to portrait and the window
    // follows, narrow and as high as the display; "Get started" and "Sign in" lie inside it.
    OnboardAsGuest();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log->Contains("[ScreenOrientationService] set PORTRAIT"));
    EXPECT_TRUE(log->Contains("[OnboardingService] apply profile -Stripped-")) << "the name stays out of the log";
    auto profile = Service<IUserProfilesService>()->Current();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name.value_or(""), "Mia") << "the name typed at the keyboard";
    EXPECT_TRUE(engine::Input::MousePresent()) << "the taps came as the window's mouse";

    // The main menu turns back to landscape, and the window with it.
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(WindowSize(), kDisplay);
    EXPECT_GT(Shot("window-road-menu", "MainMenuCanvas/MainScreen/Groups"), 8);

    // The wheel over a row of packs scrolls the menu down, a drag up that starts on the row
    // scrolls it further (and opens no pack), and the wheel brings it back to the top.
    auto* groups = engine::SceneObject::FindObjectOfType<Navigation::MainMenu::GroupsView>();
    ASSERT_TRUE(groups && groups->_scrollRect);
    engine::ScrollRect* list = groups->_scrollRect.Get();
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 1e-3) << "the menu opens at the top";
    auto* pack = engine::SceneObject::FindObjectOfType<Navigation::MainMenu::PackView>();
    ASSERT_TRUE(pack);
    engine::Vector2 onRow;
    ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(pack->GetSceneObject(), onRow));
    Play("scroll " + At(onRow) + " -2\nwait 3\n");
    const float afterWheel = list->VerticalNormalizedPosition();
    EXPECT_LT(afterWheel, 0.99f);
    Play("drag " + At(onRow) + " " + At(onRow + engine::Vector2(0, 200)) + " 8\nwait 12\n");
    list->StopMovement();
    EXPECT_LT(list->VerticalNormalizedPosition(), afterWheel - 0.01f);
    EXPECT_EQ(ActiveScene(), "MainMenu") << "the drag opened no pack";
    EXPECT_GT(Shot("window-road-menu-scrolled", "MainMenuCanvas/MainScreen/Groups"), 8);
    Play("scroll " + At(onRow) + " 30\nwait 30\n");
    list->StopMovement();
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 0.02f);

    // The wheel down to "Sort by size", the fruit tile: its ring fills while the game downloads,
    // the game opens and is played to its end by dragging each fruit into the basket of its
    // size; next goes back.
    UIGameItem* tile = OpenThePackAndFindTheGame();
    ASSERT_TRUE(tile);
    EXPECT_TRUE(TapTileAndOpenTheGame(tile)) << "the tile showed its download";
    PlayTheGameToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(ShotOfTheEnd("window-road-game-end"), 8);
    BackToTheMenu();
    ASSERT_FALSE(HasFatalFailure());

    // "For parents" asks a sum, then the parents' area signs in the sample account.
    SignInAsParent();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Service<IUserAccountService>()->IsLoggedIn());
    EXPECT_GT(Shot("window-road-parents", "ButtonExitApp"), 8);
}

// The welcome's buttons lie where the portrait window shows them: a tap through the window at
// the point that shows "Sign in" presses it.
TEST_F(WindowRoadTest, ThePortraitWelcomeIsPressedThroughThePortraitWindow)
{
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    Play("until LoginCanvas/Column/Screens/WelcomeScreen/GetStarted " + std::to_string(kServerFrames) + "\nwait 30\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(engine::Screen::Height(), engine::Screen::Width()) << "the welcome is shown in portrait";
    const engine::Vector2Int size = WindowSize();
    EXPECT_EQ(size.y, kDisplay.y);
    EXPECT_LT(size.x, kDisplay.x / 2) << "the window took the portrait shape";
    EXPECT_GT(Shot("window-road-welcome", "LoginCanvas/Column/Screens/WelcomeScreen/GetStarted"), 4);

    Play("tap LoginCanvas/Column/Screens/WelcomeScreen/SignIn\n"
         "until LoginCanvas/Column/Screens/LoginScreen/Email 600\n");
    EXPECT_FALSE(HasFailure()) << "Sign in, pressed through the window, opens its screen";
}

} // namespace
} // namespace Velmora::MainRoad
