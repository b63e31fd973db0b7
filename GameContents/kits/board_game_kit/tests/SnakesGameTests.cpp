// The snakes-and-ladders game in the frame loop: the set-up on the start cell, ladders and
// snakes taken or passed, the computer's throw after the child's move, presses while a piece
// moves, the win and the loss, the endless replay, the plain form, and the pieces' helpers.
#include "GameContents/kits/board_game_kit/snakes/Game.h"
#include "GameContents/kits/board_game_kit/tests/KitTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SceneParts.h"
#include "protocol/testing/HubRecorder.h"

namespace GameContents::BoardGameKit::Snakes::test {
namespace {

using BoardGameKit::test::BoardGameTest;

const std::string kRig = BoardGameKit::test::RootSkeleton({
    {"tap", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]})"},
    {"move", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]})"},
    {"up", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]})"},
    {"down", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]})"},
    {"appear", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1, "y": 1}]})"},
    {"idle", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1, "y": 1}]})"},
    {"disappear", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1, "y": 1}]})"},
    {"action", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]})"},
});

class SnakesTest : public BoardGameTest {
protected:
    engine::SkeletonGraphic* Rig(const std::string& name, engine::Transform* parent = nullptr)
    {
        auto* g = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent)->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kRig, name));
        g->Initialize(true);
        g->SetRaycastTarget(false);
        return g;
    }
    Player* MakePlayer(const std::string& name)
    {
        auto* obj = engine::SceneObject::Create(name);
        Rig(name + "Rig", obj->GetTransform());
        auto* p = obj->AddComponent<Player>();
        p->diceAnim = Rig(name + "Dice");
        p->diceResultImage = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Value")->AddComponent<engine::Image>();
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (int v = 0; v < 6; ++v) p->diceSprites.push_back(engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4)));
        return p;
    }

    // The board from (0, 0) to (6, 6) world units: a column and a row are one unit.
    void MakeGame(bool plain = false, bool endless = false, int levelNumber = 0, bool withVoice = true)
    {
        auto* canvasObj = engine::test::OverlayCanvasWithEvents()->GetSceneObject();
        if (withVoice) voice = engine::SceneObject::Create("Voice")->AddComponent<LessonTemplate::VoiceOver>();

        p1 = MakePlayer("Child");
        p2 = MakePlayer("Computer");
        p1->rival = p2;
        p2->rival = p1;
        planks = engine::SceneObject::Create("Planks")->AddComponent<PlanksController>();
        planks->planksParent = engine::SceneObject::Create("PlanksParent")->GetTransform();
        planks->planksTempParent = engine::SceneObject::Create("PlanksTemp")->GetTransform();
        planks->darkImage = engine::SceneObject::Create("Dark")->GetTransform();
        planks->emotionAnim = Rig("Emotion");
        auto* start = engine::SceneObject::Create("StartCell")->GetTransform();
        auto* end = engine::SceneObject::Create("EndCell")->GetTransform();
        end->SetPosition({6, 6, 0});
        planks->StartCellPos = start;
        planks->EndCellPos = end;
        hint = engine::SceneObject::Create("Hints")->AddComponent<IdleTapHint>();
        hint->targetSource = HintTargetSource::List;
        hint->handAnim = Rig("Hand");
        hint->targetPositions = {start};

        game = engine::SceneObject::Create("Game")->AddComponent<Game>();
        game->plainForm = plain;
        game->_isGameEndless = endless;
        game->levelNumber = levelNumber;
        game->player1 = p1;
        game->player2 = p2;
        game->planksController = planks;
        game->hintController = hint;
        game->startCell = start;
        game->endCell = end;
        game->playerTempParent = engine::SceneObject::Create("Riding")->GetTransform();
        dice = engine::SceneObject::CreateWith<engine::RectTransform>("Dice", canvasObj->GetTransform());
        static_cast<engine::RectTransform*>(dice->GetTransform())->SetSizeDelta({200, 200});
        dice->AddComponent<engine::Image>();
        auto* button = dice->AddComponent<engine::Button>();
        button->OnClick().AddListener(game, &Game::DiceClicked);
        game->diceButton = button;
        game->mapButton = engine::SceneObject::Create("Map")->AddComponent<engine::Button>();
        game->winDialog = engine::SceneObject::CreateWith<engine::RectTransform>("Win")->AddComponent<engine::Image>();
        game->looseDialog = engine::SceneObject::CreateWith<engine::RectTransform>("Lose")->AddComponent<engine::Image>();
        game->waitForTurnAudio = engine::SceneObject::Create("WaitAudio")->AddComponent<engine::AudioSource>();
        game->waitForTurnSound = Clip("waitTurn", 0.5f);
        game->introClip = Clip("intro", 1.0f);
        game->diceIntroHintClick = Clip("diceHint", 1.0f);
        game->winEmotion = Clip("winEmotion", 0.5f);
        game->loseEmotion = Clip("loseEmotion", 0.5f);
        game->repeatSound = Clip("repeat", 0.5f);
    }
    // The next throw gives `value`: a seed whose first draw on [1, 7) is it.
    static void NextThrow(int value)
    {
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(1, 7) == value) {
                engine::Random::InitState(seed);
                return;
            }
        }
    }
    void PressDice()
    {
        auto p = dice->GetTransform()->Position();
        engine::InputSimulator::TouchDown(0, {p.x, p.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    bool WaitFor(GameState s, int frames = 1200)
    {
        return StepUntil([&] { return game->gameState == s; }, frames);
    }
    bool Ready()
    {
        Step();
        return StepUntil([&] { return game->diceButton->Interactable() && game->gameState == GameState::Player1Dicing; }, 1200);
    }

    // Every object of the scene goes, for the next case of a table.
    static void ClearScene()
    {
        for (auto* o : engine::SceneManager::GetActiveScene()->GetRootSceneObjects()) engine::Object::DestroyImmediate(o);
    }

    LessonTemplate::VoiceOver* voice = nullptr;
    Player *p1 = nullptr, *p2 = nullptr;
    PlanksController* planks = nullptr;
    IdleTapHint* hint = nullptr;
    Game* game = nullptr;
    engine::SceneObject* dice = nullptr;
};

// Both pieces stand on the start cell beside each other; the buttons wait for the intro.
TEST_F(SnakesTest, TheSetUpPutsBothPiecesOnTheStartCell)
{
    MakeGame();
    Step(2);
    EXPECT_FALSE(game->diceButton->Interactable()) << "not while the first intro plays";
    EXPECT_EQ(p1->GetTransform()->Position(), engine::Vector3(0.35f, 0.2f, 0));
    EXPECT_EQ(p2->GetTransform()->Position(), engine::Vector3(-0.33f, -0.17f, 0));
    EXPECT_EQ(p1->CurrentPos, Pair(0, 6));
    EXPECT_EQ(p1->ID, 111);
    EXPECT_EQ(p2->ID, 222);
    EXPECT_NEAR(p1->speed, 1.0f / 0.333f, 1e-4f);
    EXPECT_EQ(planks->planksTransforms.size(), 12u);
    EXPECT_TRUE(p1->diceAnim->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(p2->diceAnim->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(hint->isStopped);
    Step(60);
    EXPECT_EQ(p1->GetTransform()->Position(), engine::Vector3(0.35f, 0.2f, 0)) << "the watch moves neither";
}

// The pieces' side step is a share of the board's cell: a third of a cell (0.35, 0.2) on a board
// of one-unit cells, and as much of a 100-unit cell on a board laid out in pixels, where a fixed
// third of a unit would hide one piece under the other.
TEST_F(SnakesTest, ThePiecesSideStepIsAShareOfTheBoardsCell)
{
    for (const float cell : {1.0f, 100.0f}) {
        SCOPED_TRACE(cell);
        MakeGame();
        game->endCell->SetPosition({6 * cell, 6 * cell, 0});
        planks->EndCellPos->SetPosition({6 * cell, 6 * cell, 0});
        Step(2);
        const engine::Vector3 start = game->startCell->Position();
        EXPECT_NEAR(p1->GetTransform()->Position().x, start.x + 0.35f * cell, 1e-3f * cell);
        EXPECT_NEAR(p1->GetTransform()->Position().y, start.y + 0.2f * cell, 1e-3f * cell);
        EXPECT_NEAR(p2->GetTransform()->Position().x, start.x - 0.33f * cell, 1e-3f * cell);
        EXPECT_NEAR(p2->GetTransform()->Position().y, start.y - 0.17f * cell, 1e-3f * cell);
        EXPECT_NEAR(p1->ShiftInCell.x, 0.35f * cell, 1e-3f * cell);
        ClearScene();
        Step();
    }
}

struct ThrowCase {
    int value;
    Pair landsOn;
    bool rides;
    const char* what;
};

// The child's first throw in the first level: a ladder foot climbs, a snake's tail does nothing;
// then the computer throws by itself.
TEST_F(SnakesTest, LaddersClimbAndTailsDoNothing)
{
    const ThrowCase cases[] = {
        {1, {1, 5}, true, "the ladder at (1, 6) climbs to (1, 5)"},
        {4, {5, 3}, true, "the ladder at (4, 6) climbs to (5, 3)"},
        {3, {3, 6}, false, "the snake's tail at (3, 6) does nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGame();
        ASSERT_TRUE(Ready());
        NextThrow(c.value);
        PressDice();
        EXPECT_EQ(game->gameState, GameState::Player1Moving);
        bool rode = false;
        ASSERT_TRUE(StepUntil([&] {
            rode = rode || p1->GetTransform()->Parent() == game->playerTempParent.Get();
            return game->gameState == GameState::Player2Moving;
        }, 900));
        EXPECT_EQ(rode, c.rides);
        EXPECT_EQ(p1->CurrentPos, c.landsOn);
        ASSERT_TRUE(StepUntil([&] { return !p1->IsMoving; }, 300));
        Step(60);
        EXPECT_EQ(p1->GetTransform()->Parent(), nullptr) << "back under its own parent after a ride";
        EXPECT_FALSE(p1->diceAnim->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(p2->diceAnim->GetSceneObject()->ActiveSelf());
        ASSERT_TRUE(WaitFor(GameState::Player1Dicing, 900)) << "the computer's move ends";
        Step(30); // a ride's highlight fades out after the turn has passed
        EXPECT_FALSE(planks->emotionAnim->GetSceneObject()->ActiveSelf()) << "the highlight has gone";
        EXPECT_FALSE(planks->darkImage->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(planks->currentlyActivePlank, nullptr);
        ClearScene();
        Step();
    }
}

// Without the character's animation a ride's highlight ends at once, so the piece still goes back
// under its own parent and the turn goes on.
TEST_F(SnakesTest, WithoutTheCharactersAnimationARideStillEndsUnderThePiecesOwnParent)
{
    MakeGame();
    engine::Object::DestroyImmediate(planks->emotionAnim->GetSceneObject());
    ASSERT_TRUE(Ready());
    NextThrow(1);
    PressDice();
    ASSERT_TRUE(StepUntil([&] { return p1->GetTransform()->Parent() == game->playerTempParent.Get(); }, 600)) << "rides";
    ASSERT_TRUE(WaitFor(GameState::Player2Moving, 900));
    ASSERT_TRUE(StepUntil([&] { return p1->GetTransform()->Parent() == nullptr; }, 120)) << "back under its own parent";
    EXPECT_EQ(p1->CurrentPos, Pair(1, 5));
    EXPECT_EQ(planks->currentlyActivePlank, nullptr);
    EXPECT_TRUE(WaitFor(GameState::Player1Dicing, 900));
}

// Presses during the child's own move do nothing; during the computer's move the wait sound
// plays, and again only once it has ended.
TEST_F(SnakesTest, PressesWhileAPieceMoves)
{
    MakeGame();
    ASSERT_TRUE(Ready());
    NextThrow(2);
    PressDice();
    const Pair before = p1->CurrentPos;
    PressDice();
    EXPECT_EQ(game->gameState, GameState::Player1Moving);
    EXPECT_EQ(p1->CurrentPos, before) << "a second throw does not start";
    ASSERT_TRUE(WaitFor(GameState::Player2Moving));
    PressDice();
    EXPECT_TRUE(game->waitForTurnAudio->IsPlaying());
    Step(10);
    PressDice();
    EXPECT_TRUE(game->waitForTurnAudio->IsPlaying());
    EXPECT_LT(game->waitForTurnAudio->Time(), 0.5f);
    EXPECT_GT(game->waitForTurnAudio->Time(), 0.15f) << "not restarted";
}

// A piece on (4, 0) that throws 6 stops on the final cell after two hops, passing the snake's
// head on (5, 0), and wins at once: the win picture, one finish. Repeat presses do nothing then.
TEST_F(SnakesTest, ReachingTheFinalCellWins)
{
    for (bool childWins : {true, false}) {
        SCOPED_TRACE(childWins);
        MakeGame();
        ASSERT_TRUE(Ready());
        Player* mover = childWins ? p1 : p2;
        if (!childWins) {
            NextThrow(3);
            PressDice();
            ASSERT_TRUE(WaitFor(GameState::Player2Moving, 900));
            ASSERT_TRUE(WaitFor(GameState::Player1Dicing, 900)) << "the computer's first move ends";
        }
        // Put the mover on (4, 0) and throw 6.
        mover->CurrentPos = Pair(4, 0);
        mover->GetTransform()->SetPosition(game->convertPairToVector(Pair(4, 0)));
        if (!childWins) {
            game->gameState = GameState::Player2Dicing;
            p2->enableAnim(true);
            NextThrow(6);
            game->DiceClicked();
        } else {
            NextThrow(6);
            PressDice();
        }
        int hops = 0;
        mover->OnPlayerEndedJump.Add([&hops](Player*) { ++hops; });
        ASSERT_TRUE(WaitFor(GameState::GameOver, 900));
        EXPECT_EQ(hops, 2);
        EXPECT_EQ(mover->CurrentPos, Pair(6, 0));
        EXPECT_EQ(game->winDialog->GetSceneObject()->ActiveSelf(), childWins);
        EXPECT_EQ(game->looseDialog->GetSceneObject()->ActiveSelf(), !childWins);
        EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
        const int megaphones = hub->Count("showMegafone");
        GameEventManager::TriggerButtonRepetitionClick();
        Step(100);
        EXPECT_EQ(hub->Count("showMegafone"), megaphones) << "no repeat voice from the start of the end";
        EXPECT_EQ(hub->Count("finish"), 1);
        Step(300);
        EXPECT_EQ(hub->Count("finish"), 1);
        ClearScene();
        hub = std::make_unique<HubTesting::HubRecorder>();
        Step();
    }
}

// The endless switch plays again: the same level, the intro skipped, the buttons at once.
TEST_F(SnakesTest, TheEndlessGameStartsAgain)
{
    MakeGame(false, true);
    ASSERT_TRUE(Ready());
    NextThrow(6);
    PressDice();
    ASSERT_TRUE(WaitFor(GameState::Player2Moving));
    p1->CurrentPos = Pair(4, 0);
    ASSERT_TRUE(WaitFor(GameState::Player1Dicing));
    p1->CurrentPos = Pair(4, 0);
    p1->GetTransform()->SetPosition(game->convertPairToVector(Pair(4, 0)));
    NextThrow(6);
    PressDice();
    ASSERT_TRUE(WaitFor(GameState::GameOver));
    const int megaphones = hub->Count("showMegafone");
    ASSERT_TRUE(WaitFor(GameState::Player1Dicing, 600));
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_TRUE(game->diceButton->Interactable()) << "the intro is skipped on a replay";
    EXPECT_EQ(p1->CurrentPos, Pair(0, 6));
    EXPECT_EQ(planks->planksTransforms.size(), 12u) << "the pictures are kept";
    Step(2);
    EXPECT_GT(hub->Count("showMegafone"), megaphones) << "the dice voice plays again";
}

// The plain form: always the second level, the pieces stay where the scene put them, the intro
// with the repeat button then the dice voice, and the finish at the start of its end.
TEST_F(SnakesTest, ThePlainForm)
{
    MakeGame(true, false, 0, false);
    p1->GetTransform()->SetPosition({-1, 0, 0});
    Step(2);
    EXPECT_EQ(game->board->level[0]->Type, LevelsStorage::GAME_LEVEL_2()[0]->Type);
    EXPECT_EQ(game->board->level.size(), 12u);
    EXPECT_EQ(p1->GetTransform()->Position(), engine::Vector3(-0.65f, 0.2f, 0)) << "kept, plus its shift";
    ASSERT_TRUE(StepUntil([&] { return game->diceButton->Interactable(); }, 120));
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "after the intro";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 2; }, 120)) << "after the dice voice";
    p1->CurrentPos = Pair(4, 0);
    NextThrow(6);
    PressDice();
    ASSERT_TRUE(WaitFor(GameState::GameOver, 600));
    EXPECT_EQ(hub->Count("finish"), 1) << "at once as the end begins";
    EXPECT_FALSE(game->winDialog->GetSceneObject()->ActiveSelf() && game->winDialog->Color().a > 0.5f);
    Step(200);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(game->winDialog->Color().a, 1.0f);
}

TEST_F(SnakesTest, ALevelNumberOtherThanZeroPlaysTheSecondLevel)
{
    MakeGame(false, false, 5);
    Step(2);
    ASSERT_TRUE(game->board);
    EXPECT_EQ(game->board->isPosOnPlank(6, 2)->ID, 0) << "the second level's first ladder";
}

// The ripple pool hands a ripple to each hop and takes it back at the end of its animation.
TEST_F(SnakesTest, RipplesUnderTheHops)
{
    MakeGame();
    auto* ripples = engine::SceneObject::Create("Ripples")->AddComponent<RipplesController>();
    ripples->player1 = p1;
    ripples->player2 = p2;
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<ObjectsPool>();
    auto* ripple = Rig("Ripple");
    ripple->GetSceneObject()->SetActive(false);
    pool->objectToPool = ripple->GetSceneObject();
    pool->amountToPool = 3;
    pool->objectsParent = engine::SceneObject::Create("RippleParent")->GetTransform();
    ripples->ripplesPool = pool;
    ASSERT_TRUE(Ready());
    NextThrow(2);
    PressDice();
    int most = 0;
    StepUntil([&] {
        int active = 0;
        for (auto& r : pool->pooledObjects) active += r->ActiveSelf();
        most = std::max(most, active);
        return game->gameState == GameState::Player2Moving;
    }, 900);
    EXPECT_GE(most, 1);
    Step(60);
    for (auto& r : pool->pooledObjects) EXPECT_FALSE(r->ActiveSelf() && !p1->IsMoving && !p2->IsMoving);
}

} // namespace
} // namespace GameContents::BoardGameKit::Snakes::test
