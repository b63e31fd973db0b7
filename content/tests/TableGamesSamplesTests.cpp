// The board games' samples, each played by its own fixture: tic-tac-toe to its one finish, by
// itself with a shot of the board mid-game and down the menu road; the play-again tic-tac-toe
// through two games down the menu road, left with the shell's back button and never finished;
// both snakes-and-ladders games to their one finish, shot with the planks and both pieces.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/board_game_kit/snakes/Game.h"
#include "GameContents/kits/board_game_kit/tic_tac_toe/Game.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
using TicTacToeGame = GameContents::BoardGameKit::TicTacToe::Game;
using GameContents::BoardGameKit::TicTacToe::GameState;

// Plays the board-game samples through the helpers of SampleFixtureTest and looks at the running
// game from a callback handed to them. The callback finds the game object anew on each call and
// returns until the state it waits for has come; then it renders one frame, saves it and checks
// what it shows. A flag captured by reference keeps that to one shot, and the test body checks the
// flag afterwards, so a state that never came fails the test. The tic-tac-toe tests share
// ShootTheBoard and a static count of back clicks; the snakes tests run once per sample id.
class TableGamesSampleTest : public SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        // The event is reached through a static call, not through this fixture, so TearDown has to
        // take the same function pointer off again or a later test's click could still reach it.
        GameEventManager::OnButtonBackClick().Add(&CountBack);
        // The count outlives the fixture object, so each test starts it from zero.
        Backs() = 0;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the listener goes while the base fixture still
        // stands.
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        SampleFixtureTest::TearDown();
    }
    // Hands out a reference to one function-local static, so that CountBack, which has no fixture
    // object to work on, and the tests share the same number.
    static int& Backs()
    {
        static int n = 0;
        return n;
    }
    static void CountBack() { ++Backs(); }

    // On the child's turn with at least `marks` marks on the board: shoots the frame and checks
    // the paper, the marks drawn on their cells and both icons beside the board.
    void ShootTheBoard(const std::string& file, int marks, bool& shot)
    {
        auto* game = engine::SceneObject::FindObjectOfType<TicTacToeGame>();
        // The null checks come before the reads that need them. The count is a lower bound because
        // the coin decides who begins: with `marks` 3 the child's turn meets 3 marks if the
        // computer began, but 2 and then 4 if the child did.
        if (shot || !game || !game->logic || game->gameState != GameState::Player_1_Playing ||
            game->logic->filledCellCount < marks)
            return;
        // Set before the assertions: a failing ASSERT leaves only this function, and with the flag
        // still false the next call would shoot and fail again.
        shot = true;
        // Drawn now, so that the file and the screen buffer read below both show the board in the
        // state just checked.
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "Paper"));
        EXPECT_TRUE(engine::testing::Shows(screen, "Icon1"));
        EXPECT_TRUE(engine::testing::Shows(screen, "Icon2"));
        auto paper = engine::testing::ScreenRectOf(engine::SceneObject::Find("Paper"));
        auto left = engine::testing::ScreenRectOf(engine::SceneObject::Find("Icon1"));
        auto right = engine::testing::ScreenRectOf(engine::SceneObject::Find("Icon2"));
        ASSERT_TRUE(paper && left && right);
        EXPECT_LT(left->x + left->width, paper->x) << "the child's icon left of the board";
        EXPECT_GT(right->x, paper->x + paper->width) << "the computer's icon right of it";
        int drawn = 0;
        for (int k = 0; k < 9; ++k) {
            const auto& cell = game->boardCells[size_t(k)];
            // A cell that still takes a tap is counted as empty; the others must each show a mark.
            if (cell->isInteractionEnabled) continue;
            ++drawn;
            EXPECT_TRUE(engine::testing::Shows(screen, cell->GetSceneObject())) << "the mark on cell " << k;
            auto r = engine::testing::ScreenRectOf(cell->GetSceneObject());
            ASSERT_TRUE(r);
            EXPECT_TRUE(engine::testing::Inside(*r, *paper, "a mark on the paper"));
        }
        // Ties the view to the logic: a filled cell left open to taps makes `drawn` too small, a
        // closed cell without a mark makes it too large.
        EXPECT_EQ(drawn, game->logic->filledCellCount);
    }
};

TEST_F(TableGamesSampleTest, TicTacToePlaysToOneFinishWithTheBoardShot)
{
    bool shot = false;
    PlayFixture("table_games_tic_tac_toe", false, nullptr, 9000,
                [&] { ShootTheBoard("table_games_tic_tac_toe-board.png", 3, shot); });
    // A fatal failure inside the callback or the helper does not end this test by itself.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    ExpectNoSecondFinish();
}

TEST_F(TableGamesSampleTest, TicTacToePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("table_games_tic_tac_toe", 12000); }

// Two games, each from its coin, then the back button: the play-again voice opens the second.
TEST_F(TableGamesSampleTest, ThePlayAgainTicTacToePlaysTwoGamesAndLeavesByBack)
{
    const fs::path folder = engine::test::MakeTempDir("velmora-table_games_tic_tac_toe_again");
    int games = 0;
    bool wasPlaying = false, shot = false;
    const auto status = RunDownTheMenuRoad("table_games_tic_tac_toe_again", folder, 12000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<TicTacToeGame>();
        const bool playing = game && game->logic && game->logic->filledCellCount > 0;
        // Counts the step from an empty board to one with marks, not the calls: filled counts of
        // 0, 1, 5, 0, 1 give two games. The board has to be seen empty, or the game gone, between
        // the two.
        if (playing && !wasPlaying) ++games;
        wasPlaying = playing;
        // Held back until the second game, so the shot proves that the board was cleared and
        // played on again.
        if (games == 2) ShootTheBoard("table_games_tic_tac_toe_again-second.png", 2, shot);
    });
    EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
    EXPECT_EQ(games, 2) << "the second game began on an empty board, after its own coin";
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: table_games_tic_tac_toe_again"), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty()) << "the play-again game never finishes";
    EXPECT_EQ(Backs(), 1);
    // The launcher goes before its folder is deleted, so that it no longer uses anything in there.
    launcher.reset();
    std::error_code ec;
    // With an error code passed in, a failed removal does not throw and the test result stays as
    // it is.
    fs::remove_all(folder, ec);
}

using SnakesGame = GameContents::BoardGameKit::Snakes::Game;
using SnakesState = GameContents::BoardGameKit::Snakes::GameState;

class SnakesSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<std::string> {};

// Shot once the child's piece has left the start cell: the board, the twelve plank pictures,
// both pieces on the board and the child's dice; then played to the one finish.
TEST_P(SnakesSampleTest, ItsFixtureRacesToOneFinish)
{
    const std::string id = GetParam();
    bool shot = false;
    int throws = 0;
    bool wasMoving = false;
    PlayFixture(id, false, nullptr, 9000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<SnakesGame>();
        if (!game || !game->player1) return;
        const bool moving = game->gameState == SnakesState::Player1Moving;
        // A move can span many calls; only the first call that sees it adds a throw.
        if (moving && !wasMoving) ++throws;
        wasMoving = moving;
        // Waits until the child's second move is over: `throws` becomes 2 as that move starts,
        // then the state must be back at Player1Dicing with the piece at rest.
        if (shot || throws < 2 || game->gameState != SnakesState::Player1Dicing || game->player1->IsMoving) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-board.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "Board"));
        EXPECT_TRUE(engine::testing::Shows(screen, "ChildPiece"));
        EXPECT_TRUE(engine::testing::Shows(screen, "ComputerPiece"));
        EXPECT_TRUE(engine::testing::Shows(screen, "ChildDice"));
        auto board = engine::testing::ScreenRectOf(engine::SceneObject::Find("Board"));
        auto child = engine::testing::ScreenRectOf(engine::SceneObject::Find("ChildPiece"));
        ASSERT_TRUE(board && child);
        EXPECT_TRUE(engine::testing::Overlap(*child, *board)) << "the child's piece stands on the board";
        // Both pieces seen, even on one cell: neither stands wholly on the other.
        auto computer = engine::testing::ScreenRectOf(engine::SceneObject::Find("ComputerPiece"));
        ASSERT_TRUE(computer);
        // Fails only when both coordinates agree; pieces level on one axis are fine.
        EXPECT_FALSE(child->x == computer->x && child->y == computer->y) << "the child's piece is not hidden under the other";
        if (game->player1->CurrentPos == game->player2->CurrentPos) {
            // Whole-number division: a piece 60 pixels wide must stand at least 12 pixels to the
            // side of the other.
            EXPECT_GE(std::abs(child->x - computer->x), child->width / 5) << "apart on their shared cell";
        }
        int planks = 0;
        for (int k = 0; k < 12; ++k) {
            auto* picture = engine::SceneObject::Find("Ladder: " + std::to_string(k));
            // A missing picture is skipped here and shows up as a count below 12 after the loop.
            if (!picture) continue;
            ++planks;
            auto r = engine::testing::ScreenRectOf(picture);
            ASSERT_TRUE(r);
            EXPECT_TRUE(engine::testing::Overlap(*r, *board)) << "plank " << k << " lies on the board";
        }
        EXPECT_EQ(planks, 12);
        EXPECT_TRUE(engine::testing::Shows(screen, "Ladder: 0"));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<SnakesGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->gameState, SnakesState::GameOver);
    // The winner is read from the pieces, since either side may win. If the child is not on the
    // final cell the computer must be, and exactly the matching dialog is open.
    const bool childWon = game->player1->CurrentPos == game->board->FinalCellPos;
    EXPECT_TRUE(childWon || game->player2->CurrentPos == game->board->FinalCellPos);
    EXPECT_EQ(game->winDialog->GetSceneObject()->ActiveSelf(), childWon);
    EXPECT_EQ(game->looseDialog->GetSceneObject()->ActiveSelf(), !childWon);
    ExpectNoSecondFinish();
}

TEST_P(SnakesSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam(), 12000); }

// The last argument names the runs. Names within a suite must differ, so a third id needs a name
// of its own here, as it would otherwise be a second "Plain".
INSTANTIATE_TEST_SUITE_P(Samples, SnakesSampleTest,
                         ::testing::Values("table_games_snakes", "table_games_snakes_f9208219"),
                         [](const auto& info) { return info.param == "table_games_snakes" ? "Voiced" : "Plain"; });

} // namespace
} // namespace Velmora::Cli::test
