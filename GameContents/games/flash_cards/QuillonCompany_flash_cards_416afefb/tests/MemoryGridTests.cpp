// The memory grid on a scene made in code: the deal into two rows and the face-down turns along
// them, pairs decided at the second card's start, wrong pairs turned back, found ones vanishing,
// the hint's targets, the repetition lock on the last pair, and the one finish.
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_416afefb/MemoryGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_416afefb/Register.h"

#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace GameContents::QuillonCompany_flash_cards_416afefb::test {
namespace {

using LessonTemplate::CardFlipperMirror;

// Builds a small, fully timed game in code, so that each test can step the clock to a known moment
// and look at cards, hints, sounds and hub events.
class MemoryGridTest : public LessonTemplate::testing::ModuleCanvasTest {
protected:
    MemoryGridTest() : ModuleCanvasTest(&Register) {}

    // Three templates dealt into 3 x 2; the deal lasts about 2 s, the intros 1 s each.
    void MakeGame()
    {
        MakeStage();
        auto* sys = engine::SceneObject::Create("Systems");
        // The object stays inactive while components are added and their fields filled in, so that
        // nothing on it starts with half of its settings.
        sys->SetActive(false);
        voice = sys->AddComponent<LessonTemplate::VoiceOver>();
        voice->_handlesRepetitionClick = false;
        voice->_repetitionSound = Clip("repeat", 1.0f);
        auto* manager = sys->AddComponent<LessonTemplate::SoundManager>();
        manager->_silentOnMissingClip = true;
        auto* settings = sys->AddComponent<CardSettings>();
        settings->_zoomInTime = 0.2f;
        settings->_zoomOutTime = 0.2f;
        settings->_zoomInPerc = 1.2f;
        settings->_flipSound = Clip("flip", 0.1f);
        hints = sys->AddComponent<LessonTemplate::HintsManager>();
        hints->_hintTimeOut = 30;
        auto* layout = sys->AddComponent<Layout>();
        auto* gridObj = Rect("Grid", nullptr, {960, 540}, {900, 700})->GetSceneObject();
        gridObj->SetActive(false);
        auto* grid = gridObj->AddComponent<LessonTemplate::GridHelper>();
        grid->width = 3;
        grid->height = 2;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // Cell centres lie at x 660, 960 and 1260, with row 0 at y 730 and row 1 at y 350,
                // so row 0 is the upper one.
                auto* cell = Rect("Cell" + std::to_string(x) + std::to_string(y), gridObj->GetTransform(),
                                  {660.0f + 300.0f * float(x), 730.0f - 380.0f * float(y)}, {240, 320});
                auto* helper = cell->GetSceneObject()->AddComponent<LessonTemplate::GridCellHelper>();
                helper->_keepsEditorRect = true;
                helper->_myRt = cell;
                // Cells go in row by row, so cell (x, y) has index y * 3 + x; cell (1, 1) is
                // number 4. Changing the loop order would change which cell a coordinate means.
                grid->_gridCells.emplace_back(helper);
            }
        gridObj->SetActive(true);
        layout->GridHelper = grid;
        // The two anchors lie far above and far below the cells. The first test relies on this
        // when it expects y over 1000 for row 0 and under 0 for row 1 just after the start.
        layout->TopCardGenerateRt = Rect("Top", nullptr, {0, 1400}, {10, 10});
        layout->BottomCardGenerateRt = Rect("Bottom", nullptr, {0, -300}, {10, 10});
        layout->ParentForCards = Rect("Cards", nullptr, {0, 0}, {10, 10});
        visual = Rect("Visual", nullptr, {0, 0}, {10, 10})->GetSceneObject()->AddComponent<CardGrpupVisual>();
        // The tests' waiting times are worked out from these delays and from the flip, show and
        // clip lengths below, so a change here means new waits there.
        visual->_fallDelayBetweenLines = 0.3f;
        visual->_fallDelayInLine = 0.1f;
        visual->_fallTime = 0.4f;
        visual->_hideAllTimeOut = 1.0f;
        visual->_flipOneDelay = 0.1f;
        auto* gameObj = Rect("Game", nullptr, {0, 0}, {10, 10})->GetSceneObject();
        gameObj->SetActive(false);
        game = gameObj->AddComponent<CardGame>();
        game->_horizontalCount = 3;
        game->_verticalCount = 2;
        game->_cardGroupVisual = visual;
        game->_showIncorrectTime = 0.5f;
        game->_showCorrectTime = 0.3f;
        game->_correctSound = Clip("correct", 0.2f);
        game->_incorrectSound = Clip("incorrect", 0.2f);
        game->_introFirstSound = Clip("intro1", 1.0f);
        game->_introSecondSound = Clip("intro2", 1.0f);
        game->_gameEndSound = Clip("end", 1.0f);
        for (int i = 0; i < 3; ++i) {
            auto* t = Rect("Template" + std::to_string(i), nullptr, {0, 0}, {240, 320})->GetSceneObject();
            Rect("Front", t->GetTransform(), {0, 0}, {240, 320})->GetSceneObject()->AddComponent<engine::Image>();
            auto* back = Rect("Back", t->GetTransform(), {0, 0}, {240, 320})->GetSceneObject();
            back->AddComponent<engine::Image>();
            // The back starts hidden, so each template, and with it each dealt card, begins face
            // up.
            back->SetActive(false);
            auto* flipper = t->AddComponent<CardFlipperMirror>();
            flipper->_cardBackGo = back;
            flipper->_flipTime = 0.2f;
            auto* card = t->AddComponent<Card>();
            // The type equals the loop index, which is the number that OfType compares with.
            card->_cardType = CardType(i);
            card->CardFlipper = flipper;
            game->_cardPrefs.emplace_back(card);
        }
        // The systems wake before the game object, so voice, sounds, settings, hints and layout
        // are in place when the game looks for them.
        sys->SetActive(true);
        gameObj->SetActive(true);
    }
    // Keeps dealing order, so for each of the three types index 0 is the copy dealt first and
    // index 1 its partner.
    std::vector<Card*> OfType(int type) const
    {
        std::vector<Card*> out;
        for (auto& c : game->CardInstancesOrdered)
            if (int(c->GetCardType()) == type) out.push_back(c.Get());
        return out;
    }
    // The array is indexed by column first and row second: CardAt(2, 1) is the last card of the
    // lower row. x must be 0 to 2 and y 0 to 1.
    Card* CardAt(int x, int y) const { return game->Cards2DArr[size_t(x)][size_t(y)].Get(); }
    // Found cards stay in the list and only their objects are switched off, so the own active flag
    // is what tells how many are left.
    int Active() const
    {
        return int(std::count_if(game->CardInstancesOrdered.begin(), game->CardInstancesOrdered.end(),
                                 [](const engine::Ref<Card>& c) { return c->GetSceneObject()->ActiveSelf(); }));
    }

    LessonTemplate::VoiceOver* voice = nullptr;
    LessonTemplate::HintsManager* hints = nullptr;
    CardGrpupVisual* visual = nullptr;
    CardGame* game = nullptr;
};

TEST_F(MemoryGridTest, TheRowsFallFromTheirAnchorsAndTurnDownAlongOppositeDirections)
{
    MakeGame();
    // One frame is enough for the deal to exist while the cards are still close to their anchors.
    Step();
    ASSERT_EQ(game->CardInstancesOrdered.size(), 6u);
    EXPECT_EQ(game->CardInstancesOrdered[0]->GetCardType(), game->CardInstancesOrdered[1]->GetCardType())
        << "the two copies of a template are neighbours";
    EXPECT_GT(CardAt(0, 0)->GetTransform()->Position().y, 1000.0f) << "row 0 comes from above";
    EXPECT_LT(CardAt(0, 1)->GetTransform()->Position().y, 0.0f) << "row 1 rises from below";
    // By now the fall is over, but the turn-down at 1.3 s has not begun, so every card must be in
    // its cell and still face up.
    Seconds(1.2f);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            const auto p = CardAt(x, y)->GetTransform()->Position();
            const auto cell = CardAt(x, y)->MyPositionerRt->Position();
            EXPECT_LT(engine::Vector2::Distance({p.x, p.y}, {cell.x, cell.y}), 1.0f) << x << "," << y;
            EXPECT_TRUE(CardAt(x, y)->Flipper()->IsOnFront());
        }
    // The turn-down starts 0.3 s + 1 s after the start, one card every 0.1 s in each row.
    Seconds(0.15f);
    // About 1.35 s have passed. Each row's first turn began at 1.3 s and its second is due at 1.4
    // s, so only the outer cards, column 0 above and column 2 below, have left their fronts.
    EXPECT_FALSE(CardAt(0, 0)->Flipper()->IsOnFront()) << "row 0 from the left";
    EXPECT_FALSE(CardAt(2, 1)->Flipper()->IsOnFront()) << "row 1 from the right";
    EXPECT_TRUE(CardAt(2, 0)->Flipper()->IsOnFront());
    EXPECT_TRUE(CardAt(0, 1)->Flipper()->IsOnFront());
    // The third card of each row starts to turn at about 1.5 s, so at 1.85 s all six have to be
    // down.
    Seconds(0.5f);
    for (auto& c : game->CardInstancesOrdered) EXPECT_FALSE(c->Flipper()->IsOnFront());
}

TEST_F(MemoryGridTest, EveryPairFoundFinishesOnceAndAWrongPairTurnsBack)
{
    MakeGame();
    // Long enough for the deal of about 2 s and for both intros of 1 s each, so taps are open and
    // no card is still moving.
    Seconds(2.5f);
    ASSERT_TRUE(game->InteractionAllowed);
    auto* a = OfType(0)[0];
    auto* b = OfType(1)[0];
    // FlipButton stands in for a tap. Both taps come in the same frame, so the check after them
    // sees the decision before any time has passed.
    a->CardFlipper->FlipButton();
    b->CardFlipper->FlipButton();
    EXPECT_FALSE(OfType(2)[0]->CardFlipper->Interactable()) << "decided as the second starts turning up";
    Seconds(0.1f);
    EXPECT_TRUE(a->Flipper()->IsOnFront()) << "shown only after a flip time";
    // This is 0.85 s after the taps. The 0.2 s flip and the 0.5 s of _showIncorrectTime add up to
    // 0.7 s, so the wrong pair is already turning back.
    Seconds(0.75f);
    EXPECT_FALSE(a->Flipper()->IsOnFront());
    EXPECT_TRUE(OfType(2)[0]->CardFlipper->Interactable()) << "interactable from the start of the turn back";
    // Lets the turn back run out, because the loop taps these same cards again.
    Seconds(0.3f);
    for (int type = 0; type < 3; ++type) {
        auto pair = OfType(type);
        pair[0]->CardFlipper->FlipButton();
        pair[1]->CardFlipper->FlipButton();
        if (type == 2) {
            EXPECT_TRUE(game->RepetitionButtonLocked()) << "locked on the last pair";
        }
        // Covers the flip, the 0.3 s of _showCorrectTime and the vanishing, so that the next pair
        // is tapped on a quiet grid.
        Seconds(1.2f);
        EXPECT_FALSE(pair[0]->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(pair[1]->GetSceneObject()->ActiveSelf());
    }
    EXPECT_EQ(Active(), 0);
    // The end clip lasts 1 s, so no finish may be sent yet 1.2 s after the last taps; 1.1 s later
    // it must be there.
    EXPECT_EQ(hub->Count("finish"), 0);
    Seconds(1.1f);
    EXPECT_EQ(hub->Count("finish"), 1);
    // A further second without input shows that the finish is not sent again.
    Seconds(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(MemoryGridTest, TheHintGoesToTheNextCardInDealingOrderOrTapsThePartnerOfAFaceUpOne)
{
    MakeGame();
    Seconds(2.5f);
    engine::Vector2 from, to;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(game->GetHintPositions(from, to, on));
    // Compares with the card's cell rather than the card itself, as the hint is expected to point
    // at cells.
    auto cellOf = [](Card* c) {
        const auto p = c->MyPositionerRt->Position();
        return engine::Vector2{p.x, p.y};
    };
    // With no card face up the hint runs from the first dealt card to the second, which are a pair
    // because copies are dealt as neighbours.
    EXPECT_EQ(from, cellOf(game->CardInstancesOrdered[0].Get()));
    EXPECT_EQ(to, cellOf(game->CardInstancesOrdered[1].Get()));
    // The later copy is turned up on purpose: the hint must then name the earlier one, so a hint
    // that just went on in dealing order would fail.
    auto* up = OfType(2)[1];
    up->CardFlipper->FlipButton();
    ASSERT_TRUE(game->GetHintPositions(from, to, on));
    // Equal start and end mean a tap in one place instead of a move between two.
    EXPECT_EQ(from, to);
    EXPECT_EQ(from, cellOf(OfType(2)[0]));
}

TEST_F(MemoryGridTest, TapsWaitForTheSecondIntroAndTheFirstIntroSoundsTwice)
{
    MakeGame();
    Step(2);
    int oneShots = 0;
    // The first intro is expected on two paths at once, a one-shot player found by its object name
    // and a voice found by its clip.
    for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
        if (s->GetSceneObject()->Name() == "One shot audio") ++oneShots;
    EXPECT_GE(oneShots, 1) << "the one-shot player";
    EXPECT_TRUE(engine::SoundManager::GetSoundAudio(game->_introFirstSound) != nullptr) << "and the voice";
    EXPECT_FALSE(game->InteractionAllowed);
    auto* card = CardAt(0, 0);
    // Half a second is still inside the 1 s first intro, so the tap below has to be ignored.
    Seconds(0.5f);
    card->CardFlipper->FlipButton();
    EXPECT_TRUE(card->Flipper()->IsOnFront()) << "dealt face up; no tap yet";
    // At about 1.1 s the first intro is over and the second has just begun; taps are open from
    // here and do not wait for its end.
    Seconds(0.6f);
    EXPECT_TRUE(game->InteractionAllowed);
    EXPECT_FALSE(voice->RepetitionIconIsShown()) << "hidden after the first intro";
    // At about 2.2 s both intros of 1 s are over, which brings the repetition icon back.
    Seconds(1.1f);
    EXPECT_TRUE(voice->RepetitionIconIsShown()) << "shown when the second intro ends";
}

// The composite grid finds a cell by its line and its place in the line; outside the grid it
// gives nothing and logs the one error text.
TEST_F(MemoryGridTest, TheCompositeGridGivesNoCellOutsideItAndSaysSo)
{
    MakeStage();
    auto* gridObj = Rect("Composite", nullptr, {960, 540}, {900, 700})->GetSceneObject();
    auto* grid = gridObj->AddComponent<CompositeGrid>();
    grid->_gridWidth = 2;
    grid->_gridHeight = 2;
    // The table is filled as cells[y][x], while GetRtOn takes {x, y}; hence {1, 0} must give
    // cells[0][1].
    std::vector<std::vector<engine::RectTransform*>> cells(2);
    for (int y = 0; y < 2; ++y) {
        auto* lineRt = Rect("Line" + std::to_string(y), gridObj->GetTransform(), {0, 200.0f - 400.0f * float(y)}, {900, 300});
        auto* line = lineRt->GetSceneObject()->AddComponent<CompositeGridLine>();
        for (int x = 0; x < 2; ++x) {
            auto* cellRt = Rect("Cell", lineRt, {-200.0f + 400.0f * float(x), 0}, {240, 300});
            line->_cellsList.emplace_back(cellRt->GetSceneObject()->AddComponent<CompositeGridCell>());
            cells[size_t(y)].push_back(cellRt);
        }
        grid->_linesList.emplace_back(line);
    }
    // Called by hand once the lines and cells are listed, since the lists were still empty when
    // the component was added.
    grid->Initialize();
    // Capturing starts after the set-up, so that only messages from the lookups are counted.
    engine::LogCapture log;
    EXPECT_EQ(grid->GetRtOn({1, 0}), cells[0][1]);
    EXPECT_EQ(grid->GetRtOn({0, 1}), cells[1][0]);
    EXPECT_TRUE(log.Entries().empty());
    // One step past and one step before the 2 x 2 grid on each axis; 2 is the first index too
    // large for a width or height of 2.
    for (std::pair<int, int> outside : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
        // Cleared for each pair, so that the count of one holds for each lookup alone.
        log.Clear();
        EXPECT_EQ(grid->GetRtOn(outside), nullptr) << outside.first << ", " << outside.second;
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
        EXPECT_EQ(entries[0].message, "No cell with coords");
    }
}

} // namespace
} // namespace GameContents::QuillonCompany_flash_cards_416afefb::test
