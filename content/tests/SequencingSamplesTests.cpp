// The story-card game's sample, played by its own fixture to one finish: by itself, with a
// shot of the board half laid, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/ZentrimCompany_sequencing_7b1ef51a/GameController.h"
#include "GameContents/dunnawaycompany_sequencing_f9727a5a/GameController.h"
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

class SequencingSampleTest : public SampleFixtureTest {};

TEST_F(SequencingSampleTest, ItsFixtureLaysTheStoryAndReadsItBackToOneFinish)
{
    const std::string id = "sequencing_story_cards";
    bool shot = false;
    int mostRounds = 0;
    PlayFixture(id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<GameController>();
        if (!controller) return;
        mostRounds = std::max(mostRounds, controller->_round);
        // Two cards on their slots, the third slot marked by its ghost, two cards below.
        if (shot || controller->_round != 2 || !controller->_tempObject) return;
        shot = true;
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
            EXPECT_EQ(card->Name(), "Card" + std::to_string(k + 1));
            EXPECT_EQ(card->GetTransform()->Position(), controller->_slotsList[k]->GetTransform()->Position())
                << card->Name() << " lies on its slot";
            EXPECT_FALSE(controller->_slotsList[k]->ActiveSelf());
        }
        // The cards still to place wait in the lower half; the slots stand in the upper.
        const int middle = engine::Screen::Height() / 2;
        for (size_t k = 2; k < 4; ++k) {
            auto slot = engine::testing::ScreenRectOf(controller->_slotsList[k].Get());
            ASSERT_TRUE(slot);
            EXPECT_GT(slot->y, middle);
        }
        int below = 0;
        for (auto& card : controller->_gameCards) {
            auto rect = engine::testing::ScreenRectOf(card.Get());
            if (rect && rect->y + rect->height < middle) ++below;
        }
        EXPECT_EQ(below, 2);
        EXPECT_TRUE(engine::testing::Shows(screen, controller->_tempObject.Get()));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the board half laid";
    EXPECT_EQ(mostRounds, 4);
    EXPECT_EQ(launcher->Game()->SceneKey(),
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
        if (shot || !one || !slot || one->GetTransform()->Parent() != slot->GetTransform()) return;
        if ((one->GetTransform()->LocalPosition()).Magnitude() > 0.01f) return; // still flying in
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "sequencing_numbers-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        const int middle = engine::Screen::Height() / 2;
        for (const char* name : {"NumberCard1", "NumberCard2", "NumberCard3", "Slot1", "Slot2"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            EXPECT_TRUE(engine::testing::Shows(screen, object)) << name;
        }
        for (const char* name : {"NumberCard2", "NumberCard3"}) {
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
    int musicId = -1;
    bool musicPlayedInGame = false;
    const auto status = RunDownTheMenuRoad("sequencing_numbers", folder, 12000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<NumberGame>()) {
            musicId = game->MusicId();
            musicPlayedInGame = musicPlayedInGame || engine::SoundManager::IsPlaying(musicId);
        }
    });
    ASSERT_TRUE(launcher);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(musicPlayedInGame);
    EXPECT_TRUE(engine::SoundManager::IsPlaying(musicId)) << "still on at the game's end";
    auto* canvas = engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
    ASSERT_TRUE(canvas && canvas->_backButton);
    canvas->_backButton->OnClick().Invoke();
    ASSERT_TRUE(StepUntil([] { return !engine::SceneObject::FindObjectOfType<NumberGame>(); }, 1200)) << "back";
    Step(60);
    EXPECT_FALSE(engine::SoundManager::IsPlaying(musicId)) << "the game's music ended with its scene";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "MainMenu");
    EXPECT_EQ(engine::SoundManager::GetAudio(musicId), nullptr) << "nothing of it is left to play under the menu's melody";
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST_F(SequencingSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("sequencing_story_cards", 12000); }

} // namespace
} // namespace Velmora::Cli::test
