// The story-card game's sample, played by its own fixture to one finish: under the in-game canvas,
// with a shot of the board half laid, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/GameController.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnsGame.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/WalkPath.h"
#include "GameContents/games/sequencing/dunnawaycompany_sequencing_f9727a5a/GameController.h"
#include "shell/ingame/UICanvasGame.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include "engine/core/SceneObject.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <fstream>

namespace Velmora::Cli::test {
namespace {

using GameContents::ZentrimCompany_sequencing_7b1ef51a::GameController;

// Plays four sequencing samples through their fixtures, once directly and once by way of the menu,
// and checks what the screen shows along the way. In the direct tests PlayFixture calls a lambda
// again and again while the game runs; the lambda waits for one chosen board state, renders it,
// saves a picture and measures objects in screen pixels. Locals captured by reference carry what
// the lambda saw to the checks after the run. The music test instead keeps the launcher after the
// run, presses the back button and looks at what is left in the sound manager.
class SequencingSampleTest : public SampleFixtureTest {};

TEST_F(SequencingSampleTest, ItsFixtureLaysTheStoryAndReadsItBackToOneFinish)
{
    const std::string id = "sequencing_story_cards";
    // Set once the chosen moment has been checked. It also proves afterwards that the moment came
    // at all, since a lambda that never got that far would otherwise pass silently.
    bool shot = false;
    int mostRounds = 0;
    PlayFixture(id, false, nullptr, 6000, [&] {
        // Looked up afresh on each call, because the controller exists only while the game's scene
        // is loaded; calls without one are skipped.
        auto* controller = engine::SceneObject::FindObjectOfType<GameController>();
        if (!controller) return;
        // Counted before the early return below, so rounds after the shot still raise it: the shot
        // is taken at 2, the run must end at 4.
        mostRounds = std::max(mostRounds, controller->_round);
        // Two cards on their slots, the third slot marked by its ghost, two cards below.
        if (shot || controller->_round != 2 || !controller->_tempObject) return;
        // Set before the checks, so a failed ASSERT, which only leaves this call of the lambda,
        // does not make later calls repeat them.
        shot = true;
        // The frame is drawn here so that both the saved picture and the screen buffer read below
        // show this very state.
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "sequencing_story_cards-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (auto& card : controller->_gameCards) {
            SCOPED_TRACE(card->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, card.Get())) << "every card stands out";
        }
        for (size_t k = 0; k < 2; ++k) {
            // A slot taken on the way is switched off under its card.
            auto* card = controller->_gameCardsSorted[k].Get();
            // Card names count from 1 and the lists from 0: k = 0 must hold "Card1", k = 1
            // "Card2".
            EXPECT_EQ(card->Name(), "Card" + std::to_string(k + 1));
            EXPECT_EQ(card->GetTransform()->Position(), controller->_slotsList[k]->GetTransform()->Position())
                << card->Name() << " lies on its slot";
            EXPECT_FALSE(controller->_slotsList[k]->ActiveSelf());
        }
        // The cards still to place wait in the lower half; the slots stand in the upper.
        const int middle = engine::Screen::Height() / 2;
        // Slots 2 and 3 are the ones still open. Screen y grows upward and a rectangle's y is its
        // lower edge, so y above the middle puts the whole slot in the upper half.
        for (size_t k = 2; k < 4; ++k) {
            auto slot = engine::testing::ScreenRectOf(controller->_slotsList[k].Get());
            // The rectangle may be absent, so it is asserted before it is dereferenced.
            ASSERT_TRUE(slot);
            EXPECT_GT(slot->y, middle);
        }
        int below = 0;
        for (auto& card : controller->_gameCards) {
            auto rect = engine::testing::ScreenRectOf(card.Get());
            // Here the upper edge decides: on a screen 1080 high the middle is 540, and a card at
            // y 100 with height 200 ends at 300 and counts. A card without a rectangle is not
            // counted.
            if (rect && rect->y + rect->height < middle) ++below;
        }
        // An exact count fails both when a waiting card strays upward and when a laid card sits
        // too low.
        EXPECT_EQ(below, 2);
        EXPECT_TRUE(engine::testing::Shows(screen, controller->_tempObject.Get()));
    });
    // An ASSERT inside the lambda returns from the lambda alone; this stops the test itself, so
    // the checks below do not pile up on a failure already told.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the board half laid";
    EXPECT_EQ(mostRounds, 4);
    EXPECT_EQ(GameSceneKey(),
              "Assets/GameContents/ZentrimCompany_sequencing_7b1ef51a/sequencing_story_cards/Scenes/Main.kern");
    EXPECT_FALSE(log->Contains("not found!")) << "every sound the game asks for is in its table";
    ExpectNoSecondFinish();
}

// The number cards: two rounds of three; shot with the one on its slot and two and three still
// on the panel below; the two tried on the first slot first wobbles home.
TEST_F(SequencingSampleTest, TheNumberCardsArePlacedOnTheirSlotsOverTwoRoundsToOneFinish)
{
    using NumberGame = GameContents::dunnawaycompany_sequencing_f9727a5a::GameController;
    bool shot = false;
    int mostRounds = 0;
    PlayFixture("sequencing_numbers", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<NumberGame>();
        if (!controller) return;
        mostRounds = std::max(mostRounds, controller->Round());
        auto* one = engine::SceneObject::Find("NumberCard1");
        auto* slot = engine::SceneObject::Find("Slot0");
        // A placed card becomes a child of its slot, so its parent tells where it belongs even
        // before it has arrived there.
        if (shot || !one || !slot || one->GetTransform()->Parent() != slot->GetTransform()) return;
        // Local position is measured from the slot, so a length near zero means the card has
        // landed. Without this wait the check for the card lying inside the slot could run in
        // mid-flight.
        if ((one->GetTransform()->LocalPosition()).Magnitude() > 0.01f) return; // still flying in
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "sequencing_numbers-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        const int middle = engine::Screen::Height() / 2;
        // Slot0 is left out, as NumberCard1 now lies on it.
        for (const char* name : {"NumberCard1", "NumberCard2", "NumberCard3", "Slot1", "Slot2"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            EXPECT_TRUE(engine::testing::Shows(screen, object)) << name;
        }
        for (const char* name : {"NumberCard2", "NumberCard3"}) {
            // The loop above has already asserted that both names are found.
            auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
            ASSERT_TRUE(rect);
            EXPECT_LT(rect->y + rect->height, middle) << name << " waits on the panel below";
        }
        auto slotRect = engine::testing::ScreenRectOf(slot);
        auto cardRect = engine::testing::ScreenRectOf(one);
        ASSERT_TRUE(slotRect && cardRect);
        EXPECT_GT(slotRect->y, middle) << "the slots stand in the upper half";
        EXPECT_TRUE(engine::testing::Inside(*cardRect, *slotRect, "NumberCard1"));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(mostRounds, 2);
    ExpectNoSecondFinish();
}

TEST_F(SequencingSampleTest, TheNumberCardsPlayDownTheMenuRoad) { PlayDownTheMenuRoad("sequencing_numbers", 12000); }

// The number game's music is kept across scene loads; back in the menu it is gone, leaving the
// menu to its own melody.
TEST_F(SequencingSampleTest, AfterBackTheMenuMelodyReplacesTheNumberGamesMusic)
{
    namespace fs = std::filesystem;
    using NumberGame = GameContents::dunnawaycompany_sequencing_f9727a5a::GameController;
    const fs::path folder = engine::test::MakeTempDir("velmora-numbers-back");
    // Kept outside the lambda because the id is still needed once the game object that supplied it
    // is gone.
    int musicId = -1;
    bool musicPlayedInGame = false;
    const auto status = RunDownTheMenuRoad("sequencing_numbers", folder, 12000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<NumberGame>()) {
            musicId = game->MusicId();
            // Latched with "or": one call that hears the music is enough, and a later silent one
            // does not undo it.
            musicPlayedInGame = musicPlayedInGame || engine::SoundManager::IsPlaying(musicId);
        }
    });
    ASSERT_TRUE(launcher);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(musicPlayedInGame);
    // Gives the silence checked after going back its meaning: had the music already stopped by
    // itself, that check would pass without the scene change doing anything.
    EXPECT_TRUE(engine::SoundManager::IsPlaying(musicId)) << "still on at the game's end";
    auto* canvas = engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
    ASSERT_TRUE(canvas && canvas->_backButton);
    // The click handlers are invoked directly, with no pointer event sent through the canvas.
    canvas->_backButton->OnClick().Invoke();
    // Waits for the game object to vanish, with a limit so that a button that does nothing fails
    // the test instead of hanging it.
    ASSERT_TRUE(StepUntil([] { return !engine::SceneObject::FindObjectOfType<NumberGame>(); }, 1200)) << "back";
    Step(60);
    EXPECT_FALSE(engine::SoundManager::IsPlaying(musicId)) << "the game's music ended with its scene";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "MainMenu");
    // Stronger than not playing: a paused or stopped sound could still be looked up by its id,
    // while null means the manager no longer holds it.
    EXPECT_EQ(engine::SoundManager::GetAudio(musicId), nullptr) << "nothing of it is left to play under the menu's melody";
    // The launcher is released before the folder its run was given is deleted.
    launcher.reset();
    // With an error code remove_all reports a failure instead of throwing, so a leftover file
    // cannot fail the test.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST_F(SequencingSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("sequencing_story_cards", 12000); }


// The columns: a wrong first column and the way back, then the three orders; shot in the second
// row with the frog on column 4, the row's five columns drawn and the first row scrolled away.
TEST_F(SequencingSampleTest, TheFrogJumpsTheColumnsInTheShownOrderOverThreeRowsToOneFinish)
{
    using Columns = GameContents::ZentrimCompany_sequencing_f714eb44::GameController;
    bool shot = false, wentBack = false;
    int mostRounds = 0;
    PlayFixture("sequencing_columns", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Columns>();
        if (!game) return;
        mostRounds = std::max(mostRounds, game->_round);
        wentBack = wentBack || log->Contains("Go back1");
        auto* hero = game->_mainChar.Get();
        // _round counts from 0 here, so 1 is the second row, while _tempCounter is 4 with the frog
        // on column 4. Waiting for touch to be enabled as well keeps the shot to a moment when the
        // game takes input.
        if (shot || game->_round != 1 || game->_tempCounter != 4 || !game->TouchEnabled()) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "sequencing_columns-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        const auto& row = game->_round2Columns;
        // Asserted, not just expected, because row[3] is read further down.
        ASSERT_EQ(row.size(), 5u);
        for (std::size_t n = 0; n < row.size(); ++n) {
            SCOPED_TRACE(n + 1);
            EXPECT_TRUE(engine::testing::Shows(screen, row[n].Get())) << "the second row stands in view";
        }
        // Compares neighbours, four pairs for five columns; writing n + 1 < size also avoids the
        // unsigned wrap that size - 1 has on an empty row.
        for (std::size_t n = 0; n + 1 < row.size(); ++n) {
            auto left = engine::testing::ScreenRectOf(row[n].Get(), false);
            auto right = engine::testing::ScreenRectOf(row[n + 1].Get(), false);
            ASSERT_TRUE(left && right);
            // A column at x 100 with width 80 ends at 180, so the next must begin beyond 180;
            // touching edges fail.
            EXPECT_LT(left->x + left->width, right->x) << "left to right, apart";
        }
        // Index 4 is the rightmost column of the first row, so once it has left on the left side
        // the others have too. No rectangle at all also counts as gone.
        auto gone = engine::testing::ScreenRectOf(game->_round1Columns[4].Get(), false);
        EXPECT_TRUE(!gone || gone->x + gone->width <= 0) << "the first row has scrolled off to the left";
        EXPECT_TRUE(engine::testing::Shows(screen, hero->GetSceneObject())) << "the frog is drawn";
        auto frog = engine::testing::ScreenRectOf(hero->GetSceneObject(), false);
        auto four = engine::testing::ScreenRectOf(row[3].Get(), false);
        ASSERT_TRUE(frog && four);
        // Centres are compared, since frog and column differ in width. Dividing by 2.0 keeps the
        // half pixel: x 500 and width 101 give 550.5.
        EXPECT_NEAR(frog->x + frog->width / 2.0, four->x + four->width / 2.0, 3) << "the frog stands over column 4";
        EXPECT_GT(frog->y, four->y + four->height / 2) << "above it";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the second row with the frog on column 4";
    EXPECT_TRUE(wentBack) << "the wrong first column sent the frog back";
    // Unlike the walk below, the raw value is recorded: rows are 0, 1 and 2, so 3 means the
    // counter moved on past the last row.
    EXPECT_EQ(mostRounds, 3);
    EXPECT_TRUE(log->Contains("End"));
    EXPECT_FALSE(log->Contains("not found!")) << "every sound the game asks for is in its table";
    ExpectNoSecondFinish();
}

TEST_F(SequencingSampleTest, TheColumnsPlayDownTheMenuRoad) { PlayDownTheMenuRoad("sequencing_columns", 12000); }

// The walk: a wrong column first, then two rows walked into the house; shot with the rabbit on
// column 2 of the first row, its five columns and the house ahead out of view.
TEST_F(SequencingSampleTest, TheRabbitWalksTwoRowsOfColumnsIntoTheHouseToOneFinish)
{
    using Walk = GameContents::ZentrimCompany_sequencing_f714eb44::GameMain;
    bool shot = false;
    int mostRounds = 0;
    PlayFixture("sequencing_walk_path", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Walk>();
        if (!game) return;
        // CurrentRound counts from 0, so 1 is added to make the number of rows reached: the second
        // row gives 1 + 1 = 2, the value expected at the end.
        mostRounds = std::max(mostRounds, game->CurrentRound() + 1);
        // Round 0 and standing index 1 are the first row and its second column, the same column
        // read below as columnGoList[1].
        if (shot || game->CurrentRound() != 0 || game->CurrentStandingColumnIndex() != 1 || !game->TouchEnabled()) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "sequencing_walk_path-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        const auto* task = game->CurrentTask();
        ASSERT_TRUE(task);
        for (const auto& column : task->columnGoList) {
            SCOPED_TRACE(column->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, column.Get()));
        }
        auto* walker = game->_character->GetSceneObject();
        EXPECT_TRUE(engine::testing::Shows(screen, walker)) << "the rabbit is drawn";
        auto rabbit = engine::testing::ScreenRectOf(walker, false);
        auto two = engine::testing::ScreenRectOf(task->columnGoList[1].Get(), false);
        ASSERT_TRUE(rabbit && two);
        EXPECT_NEAR(rabbit->x + rabbit->width / 2.0, two->x + two->width / 2.0, 3) << "on column 2";
        EXPECT_GT(rabbit->y, two->y + two->height / 2);
        auto house = engine::testing::ScreenRectOf(game->_house->GetSceneObject(), false);
        // The left edge must be at or past the screen's right edge, so not even a strip of the
        // house may show; a house without a rectangle passes too.
        EXPECT_TRUE(!house || house->x >= engine::Screen::Width()) << "the house waits beyond the second row";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the rabbit on column 2";
    EXPECT_EQ(mostRounds, 2);
    // The picture is taken later than the wrong step, so the way back is proved from the log
    // instead.
    EXPECT_TRUE(log->Contains("revert step cotask")) << "the wrong first column sent the rabbit back";
    ExpectNoSecondFinish();
}

TEST_F(SequencingSampleTest, TheWalkPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("sequencing_walk_path", 12000); }

} // namespace
} // namespace Velmora::Cli::test
