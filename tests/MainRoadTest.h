#pragma once
// The steps of a new user's road through the whole app (MainRoadRun): the guest's onboarding,
// the main menu, the "Sort by size" pack and its fruit game played to its end, back to the
// menu, a parent's sign-in in the parents' area.
#include "tests/MainRoadRun.h"

#include "shell/gameitem/UIGameItem.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/mainmenu/PackView.h"
#include "shell/services/ScreenBlocker.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/di/ProjectContext.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::MainRoad {

template <class T>
inline std::shared_ptr<T> Service()
{
    return engine::di::ProjectContext::Get().GetContainer().Resolve<T>();
}

// Frames stepped at most for what waits on a server's answer: frames run as fast as they can,
// the servers at their own pace on other threads (slow under a loaded machine).
constexpr int kServerFrames = 30000;

class MainRoadTest : public MainRoadRun {
protected:
    // From a fresh start to the main menu: the intro, the login scene's welcome, the guest's
    // onboarding (the sample script), the menu.
    void OnboardAsGuest()
    {
        Launch();
        ASSERT_FALSE(HasFatalFailure());
        Play("until LoginCanvas/Column/Screens/WelcomeScreen/GetStarted " + std::to_string(kServerFrames) + "\nwait 60\n");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(log->Contains("Scene loaded: Intro"));
        EXPECT_EQ(ActiveScene(), "Login");
        EXPECT_GT(Shot("01-login", "LoginCanvas/Column/Screens/WelcomeScreen/GetStarted"), 4) << "the welcome screen is drawn";
        PlayFile(engine::testing::SourceDir() / "scripts/inputs/login-guest.input");
    }
    void WaitForMenu()
    {
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "MainMenu" && !engine::SceneObject::FindObjectsOfType<Navigation::MainMenu::PackView>().empty(); }, kServerFrames))
            << "scene " << ActiveScene();
        Step(60);
    }
    // The road's pack, scrolled to with the mouse wheel down the menu as a person does, opens its
    // category scene, which lists the game.
    UIGameItem* OpenThePackAndFindTheGame()
    {
        engine::SceneObject* pack = nullptr;
        for (auto* view : engine::SceneObject::FindObjectsOfType<Navigation::MainMenu::PackView>())
            if (view->GetPackInfo().Title == kPack) pack = view->GetSceneObject();
        EXPECT_TRUE(pack) << "the menu shows the pack " << kPack;
        if (!pack) return nullptr;
        const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        for (int turn = 0; turn < 80; ++turn) {
            auto rect = engine::testing::ScreenRectOf(pack, false);
            if (rect && engine::testing::Inside(*rect, screen)) break;
            const bool below = !rect || rect->y < screen.height / 2;
            Play(std::string("scroll ") + std::to_string(screen.width / 2) + "," + std::to_string(screen.height / 2) +
                 (below ? " -2" : " 2") + "\nwait 6\n");
        }
        Step(30);
        auto rect = engine::testing::ScreenRectOf(pack, false);
        EXPECT_TRUE(rect && engine::testing::Inside(*rect, screen)) << "the pack came into view";
        TapOn(pack);
        UIGameItem* tile = nullptr;
        StepUntil([&] {
            tile = nullptr;
            for (auto* item : engine::SceneObject::FindObjectsOfType<UIGameItem>())
                if (item->Data() && item->Data()->gameId == kGame && item->GetSceneObject()->ActiveInHierarchy()) tile = item;
            return tile != nullptr;
        }, 1200);
        EXPECT_TRUE(tile) << "the category lists " << kGame << " (scene " << ActiveScene() << ")";
        Step(60);
        return tile;
    }
    // Taps the tile and steps until the game's scene runs under the in-game canvas; whether the
    // tile's loading panel showed on the way.
    bool TapTileAndOpenTheGame(UIGameItem* item)
    {
        engine::Ref<UIGameItem> tile(item);
        TapOn(item->GetSceneObject());
        bool progressShown = false;
        const bool opened = StepUntil([&] {
            if (tile && tile->loadingPanel && tile->loadingPanel->Alpha() > 0.5f) progressShown = true;
            return engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>() && engine::SceneObject::Find("AppleBig");
        }, kServerFrames);
        EXPECT_TRUE(opened) << "the game did not open (scene " << ActiveScene() << ")";
        return progressShown;
    }
    void PlayTheGameToItsEnd()
    {
        PlayFile(engine::testing::SourceDir() / "content/games" / kGame / "play.input", 3000, false);
        ASSERT_FALSE(HasFatalFailure());
        auto* canvas = engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
        ASSERT_TRUE(canvas);
        ASSERT_TRUE(StepUntil([&] { return canvas->_canvasGroupEndGame && canvas->_canvasGroupEndGame->Alpha() > 0.99f; }, 600))
            << "the end panel fades in";
    }
    // The end panel once the end's stars have grown in over the finished game, shot as `name`;
    // the shot shows them and the next button. The shot's count of colours.
    int ShotOfTheEnd(const std::string& name)
    {
        auto* canvas = engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
        EXPECT_TRUE(canvas);
        if (!canvas) return 0;
        EXPECT_TRUE(StepUntil([&] { return canvas->CurrentAnimationEndGame() != nullptr; }, 120)) << "no end animation";
        Step(60);
        const int colours = Shot(name, canvas->CurrentAnimationEndGame());
        EXPECT_TRUE(engine::testing::ShowsNow("CanvasGames/GameEnd/NextGameButton"));
        return colours;
    }
    // A fresh start onboarded as a guest, the menu, and the game's tile in its pack's category.
    UIGameItem* TheGameTileAfterOnboarding()
    {
        OnboardAsGuest();
        if (HasFatalFailure()) return nullptr;
        WaitForMenu();
        return HasFatalFailure() ? nullptr : OpenThePackAndFindTheGame();
    }
    // From a game opened in the category scene back there, and on to the main menu.
    void BackToTheMenu()
    {
        Back();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Category"; }, 600));
        Step(30);
        TapOn(engine::SceneObject::Find("BackButton"));
        WaitForMenu();
    }
    // From the main menu through the parental gate into the parents' area, where the sample
    // account's sign-in is sent from its account tab; then `after`.
    void SignInAsParent(const std::string& after = "until Canvas/Tabs/TabAccount/AccountMain/LogoutButton 30000\nwait 60\n")
    {
        TapOn(engine::SceneObject::Find("ForParentsButton"));
        Play("solve-gate 600\nuntil Canvas/Tabs/TabAccount/LoginRegister/EmailField 30000\nwait 90\n"
             "type Canvas/Tabs/TabAccount/LoginRegister/EmailField " + std::string(kEmail) + "\nkey next\n"
             "type Canvas/Tabs/TabAccount/LoginRegister/PasswordField " + std::string(kPassword) + "\nkey done\nwait 5\n"
             "tap Canvas/Tabs/TabAccount/LoginRegister/LoginButton\n" + after);
    }
    void Back()
    {
        auto* canvas = engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
        ASSERT_TRUE(canvas);
        // The session check after a finish blocks the screen until the server answers.
        ASSERT_TRUE(StepUntil([] { return !Service<IScreenBlocker>()->IsOn(); }, kServerFrames));
        const bool ended = canvas->_canvasGroupEndGame && canvas->_canvasGroupEndGame->Alpha() > 0.99f;
        TapOn((ended ? canvas->_nextGameButton : canvas->_backButton)->GetSceneObject());
        ASSERT_TRUE(StepUntil([] { return !engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>(); }, kServerFrames));
    }
};

} // namespace Velmora::MainRoad
