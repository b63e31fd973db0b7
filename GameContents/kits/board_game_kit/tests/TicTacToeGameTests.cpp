// The tic-tac-toe game in the frame loop on a small board of its own: the opening to the coin,
// taps that do nothing, the computer's pause, the idle hand on the first free cell, a game
// played to its one finish, the play-again form, and the presentation's timings.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"
#include "GameContents/kits/board_game_kit/tic_tac_toe/Game.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SceneParts.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Ease.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace GameContents::BoardGameKit::TicTacToe::test {
namespace {

using BoardGameKit::test::BoardGameTest;
using BoardGameKit::test::kHandSkeleton;

const std::string kCoinSkeleton = BoardGameKit::test::RootSkeleton({
    {"x", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 360}]})"},
    {"o", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 360}]})"},
    {"animation", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.75, "x": 1.2, "y": 1.2}]})"},
});

class TicTacToeTest : public BoardGameTest {
protected:
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    engine::SkeletonGraphic* Skeleton(const std::string& name, engine::Transform* parent, std::string_view json)
    {
        auto* g = Rect(name, parent, {0, 0})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, name));
        g->Initialize(true);
        return g;
    }

    // The whole scene: canvas 1920 wide, icons 200 wide, cells of 60 at 150 apart, the coin.
    void MakeGame(bool playsAgain = false)
    {
        canvas = static_cast<engine::RectTransform*>(engine::test::OverlayCanvasWithEvents());

        anim = engine::SceneObject::Create("Anim")->AddComponent<GameAnimManager>();
        anim->canvas = canvas;
        anim->paperBoard = Rect("Paper", canvas, {0, 0}, {500, 500})->GetSceneObject()->AddComponent<engine::Image>();
        anim->icon1 = Rect("Icon1", canvas, {-500, 0}, {200, 200});
        anim->icon1->GetSceneObject()->AddComponent<engine::Image>();
        anim->icon2 = Rect("Icon2", canvas, {500, 0}, {200, 200});
        anim->icon2->GetSceneObject()->AddComponent<engine::Image>();
        anim->iconCloud1 = Rect("Cloud1", canvas, {-700, 200});
        anim->iconCloud2 = Rect("Cloud2", canvas, {700, 200});
        anim->iconVS = Rect("VS", canvas, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
        anim->coinAnim = Skeleton("Coin", canvas, kCoinSkeleton);
        anim->icon1FX = Skeleton("FX1", canvas, kCoinSkeleton);
        anim->icon2FX = Skeleton("FX2", canvas, kCoinSkeleton);
        anim->cloudSound = Clip("cloud", 0.25f);
        anim->winVoice = Clip("win", 1.0f);
        anim->loseVoice = Clip("lose", 1.0f);
        anim->tieVoice = Clip("tie", 1.0f);
        anim->beyondScreenScale = 1.5f;
        anim->VSScale = 1.4f;
        anim->gameScale = 0.8f;
        anim->VSAnchoredPosX = 300;
        anim->gameAnchoredPosX = 700;
        anim->tieAnchoredPosX = 350;

        hint = engine::SceneObject::Create("Hints")->AddComponent<IdleTapHint>();
        hint->handAnim = Skeleton("Hand", canvas, kHandSkeleton);
        hint->handAnim->SetRaycastTarget(false);
        for (auto* fx : {anim->icon1FX.Get(), anim->icon2FX.Get()}) {
            fx->SetRaycastTarget(false);
            fx->GetSceneObject()->SetActive(false);
        }
        // Below the board, so the cells do not cover it.
        static_cast<engine::RectTransform*>(anim->coinAnim->GetTransform())->SetAnchoredPosition({0, -380});

        game = engine::SceneObject::Create("Game")->AddComponent<Game>();
        game->playsAgain = playsAgain;
        game->hintController = hint;
        game->animManager = anim;
        auto* coinObj = anim->coinAnim->GetSceneObject();
        coinObj->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        coin = coinObj->AddComponent<engine::Button>();
        coin->OnClick().AddListener(game, &Game::CoinClicked);
        game->coinButton = coin;
        for (int k = 0; k < 9; ++k) {
            auto* rt = Rect("Cell" + std::to_string(k), canvas, {float(k % 3 - 1) * 150, float(1 - k / 3) * 150}, {60, 60});
            rt->GetSceneObject()->AddComponent<engine::Image>();
            game->boardCells.emplace_back(rt->GetSceneObject()->AddComponent<BoardCell>());
        }
        for (int k = 0; k < 8; ++k)
            game->lines.emplace_back(Rect("Line" + std::to_string(k), canvas, {0, 0}, {450, 10})->GetSceneObject()->AddComponent<engine::Image>());
        xSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        oSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        game->xSprite = xSprite;
        game->oSprite = oSprite;
        game->introVoice = Clip("intro", 1.0f);
        game->taskVoice = Clip("task", 1.0f);
        game->tapCoinsVoiceover = Clip("tapCoins", 1.0f);
        game->playAgainVoice = Clip("again", 1.0f);
    }
    void TapAt(engine::Vector3 p)
    {
        engine::InputSimulator::TouchDown(0, {p.x, p.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void TapCell(int k) { TapAt(game->boardCells[size_t(k)]->GetTransform()->Position()); }
    // Steps until the coin can be tapped, then taps it.
    void TossTheCoin()
    {
        Step();
        ASSERT_TRUE(StepUntil([&] { return coin->Interactable(); }, 1200));
        TapAt(coin->GetTransform()->Position());
        ASSERT_TRUE(game->isCoinClicked);
    }
    bool Turn() const { return game->gameState == GameState::Player_1_Playing; }
    int Marks() const { return game->logic ? game->logic->filledCellCount : 0; }
    // Taps the free cells in reading order whenever it is the child's turn, until the finish
    // (or the play-again form's new game) or `frames` run out.
    void PlayToTheEnd(int frames, const std::function<bool()>& done)
    {
        for (int f = 0; f < frames && !done(); ++f) {
            if (Turn()) {
                auto [i, j] = game->logic->GetFirstEmptyElement();
                TapCell(3 * i + j);
            } else {
                Step();
            }
        }
    }

    engine::RectTransform* canvas = nullptr;
    GameAnimManager* anim = nullptr;
    IdleTapHint* hint = nullptr;
    Game* game = nullptr;
    engine::Button* coin = nullptr;
    std::shared_ptr<engine::Sprite> xSprite, oSprite;
};

// The opening: the intro voice without the repeat button, the icons' entrance to their places
// with both clouds, then the coin; the hand waits on the coin; taps on the board do nothing.
TEST_F(TicTacToeTest, TheOpeningWaitsForTheCoin)
{
    MakeGame();
    Step();
    // Two switches of the shell in one frame: which comes first shows nowhere.
    EXPECT_THAT(hub->Events(), ::testing::UnorderedElementsAre("showMegafone", "hideRepeat"));
    EXPECT_FALSE(anim->icon1->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(coin->Interactable());
    TapCell(4);
    EXPECT_EQ(Marks(), 0);
    ASSERT_TRUE(StepUntil([&] { return coin->Interactable(); }, 1200));
    EXPECT_EQ(game->currentHintSound, game->tapCoinsVoiceover);
    EXPECT_EQ(anim->icon1->AnchoredPosition().x, -700);
    EXPECT_EQ(anim->icon2->AnchoredPosition().x, 700);
    EXPECT_TRUE(anim->IsCloud_1_Shown && anim->IsCloud_2_Shown);
    EXPECT_EQ(hub->Count("showRepeat"), 0) << "neither the intro nor the coin voice shows the repeat button";
    TapCell(4);
    EXPECT_EQ(Marks(), 0) << "no move before the first turn";
    // The idle hand shows on the coin after 8 s.
    Step(8 * 60 + 2);
    EXPECT_TRUE(hint->isHintActive);
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), anim->CoinAnimTransform()->Position());
    TapAt(coin->GetTransform()->Position());
    EXPECT_FALSE(hint->isHintActive);
    EXPECT_TRUE(hint->isStopped);
    EXPECT_EQ(game->currentHintSound, game->introVoice);
}

// A game played to its end: the child always takes the first free cell; marks alternate, the
// computer waits 0.6 s, taps on taken cells and out of turn do nothing, one finish comes.
TEST_F(TicTacToeTest, AGamePlayedToItsOneFinish)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        MakeGame();
        TossTheCoin();
        ASSERT_TRUE(StepUntil([&] { return game->gameState != GameState::Animating; }, 600));
        EXPECT_EQ(game->currentHintSound, game->taskVoice);
        if (game->gameState == GameState::Player_2_Playing) {
            TapCell(0);
            EXPECT_EQ(Marks(), 0) << "the child's taps wait for the computer";
            const int start = engine::Time::FrameCount();
            ASSERT_TRUE(StepUntil([&] { return Marks() == 1; }, 120));
            EXPECT_NEAR(engine::Time::FrameCount() - start + 2, 36, 2) << "the computer's pause is 0.6 s";
        }
        // A taken cell does not react.
        ASSERT_TRUE(StepUntil([&] { return Turn(); }, 600));
        const int before = Marks();
        auto [fi, fj] = game->logic->GetFirstEmptyElement();
        TapCell(3 * fi + fj);
        EXPECT_EQ(Marks(), before + 1);
        ASSERT_TRUE(StepUntil([&] { return Turn() || hub->Count("finish") > 0 || game->logic->IsBoardFilled(); }, 600));
        if (Turn()) {
            const int now = Marks();
            TapCell(3 * fi + fj);
            EXPECT_EQ(Marks(), now);
        }
        PlayToTheEnd(3000, [&] { return hub->Count("finish") > 0; });
        EXPECT_EQ(hub->Count("finish"), 1);
        const int x = game->logic->CheckForThreeElementInARow(CellType::X);
        const int o = game->logic->CheckForThreeElementInARow(CellType::O);
        EXPECT_TRUE(x >= 0 || o >= 0 || game->logic->IsBoardFilled());
        if (x >= 0 || o >= 0) { EXPECT_TRUE(game->lines[size_t(x >= 0 ? x : o)]->GetSceneObject()->ActiveSelf()); }
        Step(300);
        EXPECT_EQ(hub->Count("finish"), 1) << "nothing comes after the end";
        EXPECT_GT(anim->icon2->AnchoredPosition().x, 960) << "the icons leave the screen";
        EXPECT_LT(anim->icon1->AnchoredPosition().x, -960);
        TapCell(8);
        engine::Object::DestroyImmediate(game->GetSceneObject());
        hub = std::make_unique<HubTesting::HubRecorder>();
        engine::SceneObject* roots[] = {canvas->GetSceneObject(), anim->GetSceneObject(), hint->GetSceneObject(),
                                        engine::SceneObject::Find("EventSystem"), engine::SceneObject::Find("Delayer")};
        for (auto* r : roots)
            if (r) engine::Object::DestroyImmediate(r);
        Step();
    }
}

// On the child's turn the idle hand points at the first free cell after 8 s, not at a good
// move; a tap stops it.
TEST_F(TicTacToeTest, TheIdleHandPointsAtTheFirstFreeCell)
{
    engine::Random::InitState(2);
    MakeGame();
    TossTheCoin();
    ASSERT_TRUE(StepUntil([&] { return Turn(); }, 900));
    const int turnStart = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hint->isHintActive; }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - turnStart, 481, 2);
    auto [i, j] = game->logic->GetFirstEmptyElement();
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), game->boardCells[size_t(3 * i + j)]->GetTransform()->Position());
    TapCell(8);
    EXPECT_FALSE(hint->isHintActive);
    EXPECT_TRUE(hint->isStopped);
}

// The repeat press replays the current voice with the repeat button after it; in the kit's
// form every press replays at once, in the play-again form a press during its replay is not
// handled.
TEST_F(TicTacToeTest, RepeatPressesByForm)
{
    for (bool again : {false, true}) {
        SCOPED_TRACE(again);
        MakeGame(again);
        Step(2);
        game->currentHintSound = game->taskVoice;
        const int shown = hub->Count("showMegafone");
        GameEventManager::TriggerButtonRepetitionClick();
        Step(10);
        GameEventManager::TriggerButtonRepetitionClick();
        Step(70);
        EXPECT_EQ(hub->Count("showMegafone") - shown, again ? 1 : 2);
        GameEventManager::TriggerButtonRepetitionClick();
        Step(70);
        EXPECT_EQ(hub->Count("showMegafone") - shown, again ? 2 : 3);
        game->currentHintSound = nullptr;
        GameEventManager::TriggerButtonRepetitionClick();
        Step(2);
        EXPECT_EQ(hub->Count("showMegafone") - shown, again ? 2 : 3);
        engine::Object::DestroyImmediate(game->GetSceneObject());
        GameEventManager::TriggerButtonRepetitionClick();
        Step();
    }
}

// The play-again form never finishes: after the end a new game begins with the play-again
// voice, the icons' entrance, a new coin and an empty board.
TEST_F(TicTacToeTest, ThePlayAgainFormStartsANewGame)
{
    engine::Random::InitState(5);
    MakeGame(true);
    TossTheCoin();
    PlayToTheEnd(4000, [&] { return game->logic && game->logic->filledCellCount == 0 && !game->isCoinClicked; });
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_EQ(Marks(), 0);
    for (auto& cell : game->boardCells) {
        EXPECT_TRUE(cell->isInteractionEnabled);
        EXPECT_EQ(cell->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 0.0f);
    }
    for (auto& line : game->lines) EXPECT_FALSE(line->GetSceneObject()->ActiveSelf());
    TossTheCoin();
    EXPECT_EQ(game->currentHintSound, game->introVoice);
    ASSERT_TRUE(StepUntil([&] { return game->gameState != GameState::Animating; }, 900));
    EXPECT_EQ(hub->Count("finish"), 0);
}

// The presentation: a cloud tween lasts the cloud sound's length and calls back even from 0
// to 0; a flight at 1440 units a second covers 720 units in 0.5 s; the coin shows the
// beginner's mark and then the board fades in.
TEST_F(TicTacToeTest, PresentationTimings)
{
    MakeGame();
    engine::Object::DestroyImmediate(game->GetSceneObject());
    Step();
    int calls = 0;
    anim->showCloud_1(false, [&] { ++calls; });
    EXPECT_FALSE(anim->IsCloud_1_Shown);
    Step(14);
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    anim->showCloud_2(true, [&] { ++calls; });
    Step(14);
    EXPECT_EQ(calls, 1);
    Step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(anim->iconCloud2->LocalScale(), engine::Vector3(1, 1, 1));

    // Off screen: 1920 / 2 + 1.5 * 200 / 2 = 1110 on each side.
    EXPECT_FLOAT_EQ(anim->OffScreenX(anim->icon1.Get(), -1), -1110);
    anim->icon2->GetSceneObject()->SetActive(true);
    anim->icon2->SetAnchoredPosition({720, 0});
    engine::DOAnchorPosX(anim->icon2.Get(), 0.0f, anim->speed).SetSpeedBased().SetEase(engine::Ease::Linear);
    Step(29);
    EXPECT_GT(anim->icon2->AnchoredPosition().x, 0.0f);
    Step(2);
    EXPECT_EQ(anim->icon2->AnchoredPosition().x, 0.0f);

    auto* routineOwner = anim;
    routineOwner->StartRoutine(anim->MakeCoinAnim(false));
    Step();
    EXPECT_TRUE(anim->coinAnim->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(anim->coinAnim->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "o");
    ASSERT_TRUE(StepUntil([&] { return !anim->coinAnim->GetSceneObject()->ActiveSelf(); }, 200));
    Step(30);
    EXPECT_EQ(anim->paperBoard->Color().a, 1.0f);
}

// The win presentation: the winner comes to the middle at the end scale; the step after it
// waits for the longer of its voice and its effect.
TEST_F(TicTacToeTest, TheWinnerIsPresented)
{
    MakeGame();
    engine::Object::DestroyImmediate(game->GetSceneObject());
    Step();
    anim->icon1->GetSceneObject()->SetActive(true);
    anim->icon2->GetSceneObject()->SetActive(true);
    anim->icon1->SetAnchoredPosition({-700, 0});
    anim->icon2->SetAnchoredPosition({700, 0});
    bool done = false;
    anim->StartRoutine([](GameAnimManager* a, bool* flag) -> engine::Routine {
        co_await a->GameOverAnimation(false);
        *flag = true;
    }(anim, &done));
    // 1.1 s of waiting, then 700 / 1008 s of scaling, then max(1 s voice, 0.75 s effect).
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return anim->icon2FX->GetSceneObject()->ActiveSelf(); }, 300));
    EXPECT_NEAR(anim->icon2->AnchoredPosition().x, 0, 1);
    EXPECT_NEAR(anim->icon2->LocalScale().x, 1.4f, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return done; }, 300));
    EXPECT_NEAR(engine::Time::FrameCount() - start, int((1.1f + 700.0f / 1008.0f + 1.0f) * 60), 3);
    EXPECT_FALSE(anim->icon2FX->GetSceneObject()->ActiveSelf()) << "the effect hid at its end";
    EXPECT_LT(anim->icon1->AnchoredPosition().x, -960);
}

} // namespace
} // namespace GameContents::BoardGameKit::TicTacToe::test
