// The bingo on a scene made in code: the bingo check's lines as a table on both cards, the deal,
// the named cells (never false, never twice), the opening's pause, wrong taps, the module's own
// listening to the repetition press, and the end by the first complete line.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_185684a8/Register.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_185684a8/Root.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::JorvanStellmark_listen_and_show_185684a8::test {
namespace {

// Lines on both cards: found cells (1-based numbers) and whether the last makes a bingo.
struct LineCase {
    int cells;
    std::vector<int> found;
    bool bingo;
};

TEST(BingoCheckTest, Lines)
{
    const std::vector<LineCase> cases = {
        {9, {1, 2, 3}, true},       {9, {4, 5, 6}, true},          {9, {3, 6, 9}, true},
        {9, {1, 5, 9}, true},       {9, {3, 5, 7}, true},          {9, {1, 2, 4, 6, 8}, false},
        {9, {1, 2}, false},         {16, {1, 2, 3, 4}, true},      {16, {4, 8, 12, 16}, true},
        {16, {1, 6, 11, 16}, true}, {16, {4, 7, 10, 13}, true},    {16, {1, 2, 3, 5}, false},
        {16, {1, 5, 9}, false},     {16, {13, 14, 15, 16}, true},
    };
    for (const auto& c : cases) {
        BingoCheck check(c.cells);
        bool last = false;
        for (size_t i = 0; i < c.found.size(); ++i) {
            last = check.CheckBingo(c.found[i]);
            if (i + 1 < c.found.size() && c.bingo) { EXPECT_FALSE(last) << "too early"; }
        }
        EXPECT_EQ(last, c.bingo) << c.cells << " cells, last " << c.found.back();
    }
}

TEST(BingoCheckTest, OtherSizesAreRefused)
{
    engine::LogCapture log;
    BingoCheck check(12);
    EXPECT_FALSE(check.CheckBingo(1));
    EXPECT_TRUE(log.Contains("Cell must be 9 or 16 pcs"));
}

class BingoGameTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // A 3 x 3 card (or 4 x 4) dealt from `cards` cards of which `falses` are false; intros 1 s
    // each, names 0.6 s, right 0.3 s, wrong 0.4 s.
    void MakeGame(TableSize size = TableSize::_3x3, int cards = 10, int falses = 1)
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_intro2 = Clip("intro2", 1.0f);
        root->_objectRight = Clip("right", 0.3f);
        root->_objectWrong = Clip("wrong", 0.4f);
        root->_tableSize = size;
        root->_usedRightObject = Picture("mark");
        for (int i = 0; i < cards; ++i) {
            auto card = std::make_shared<ObjectFromGameConfig>();
            card->ObjectGame().SpriteObject = Picture("card" + std::to_string(i));
            card->ObjectGame().AudioClip = Clip("name" + std::to_string(i), 0.6f);
            card->ObjectGame().IsFalseObject = i < falses;
            root->_cardList.push_back(card);
        }
        for (int s = 0; s < 2; ++s) {
            const int side = s == 0 ? 3 : 4;
            auto* panel = Rect(s == 0 ? "Panel3" : "Panel4", canvas, {0, 0}, {1000, 1000});
            (s == 0 ? root->_panelTable_3x3 : root->_panelTable_4x4) = panel->GetSceneObject();
            for (int k = 0; k < side * side; ++k) {
                auto* rt = Rect("Cell" + std::to_string(k), panel, {float(-300 + 200 * (k % side)), float(300 - 200 * (k / side))}, {180, 180});
                auto* o = rt->GetSceneObject();
                o->AddComponent<engine::Image>();
                auto* button = o->AddComponent<engine::Button>();
                auto* cell = o->AddComponent<BtnScript>();
                auto* picture = Rect("Picture", rt, {0, 0}, {160, 160})->GetSceneObject()->AddComponent<engine::Image>();
                picture->SetRaycastTarget(false);
                cell->ImageObject = picture;
                HookClick(button, cell);
                o->SetActive(false);
                (s == 0 ? root->_buttons_3x3_table : root->_buttons_4x4_table).push_back(button);
            }
        }
        auto* rep = Rect("Repeat", canvas, {700, 400}, {120, 120})->GetSceneObject();
        rep->AddComponent<engine::Image>();
        root->_buttonRepetition = rep->AddComponent<engine::Button>();
        rep->GetTransform()->SetLocalScale({0, 0, 0});
        root->_buttonIcon = Picture("icon");
        root->_pressedButtonIcon = Picture("pressed");
        auto* bingoObj = Rect("Bingo", canvas, {0, 0}, {400, 200})->GetSceneObject();
        auto* rig = bingoObj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(ListenAndShow::test::kHandSkeleton, "bingo"));
        rig->Initialize(true);
        auto* bingo = bingoObj->AddComponent<Bingo>();
        bingo->_bingo = rig;
        bingo->_appearance = "tap";
        bingo->_idle = "release";
        bingoObj->SetActive(false);
        root->_bingo = bingo;
        ui->_subscribe = false;
        obj->SetActive(true);
    }
    BtnScript* Cell(const engine::Ref<engine::Button>& b) const { return b->GetSceneObject()->GetComponent<BtnScript>(); }
    BtnScript* Named() const
    {
        for (auto& b : root->Cells())
            if (Cell(b)->IsRight) return Cell(b);
        return nullptr;
    }
    BtnScript* WrongCell() const
    {
        for (auto& b : root->Cells())
            if (!Cell(b)->IsRight && !Cell(b)->IsUsed) return Cell(b);
        return nullptr;
    }
    // Until the named cell takes taps.
    void UntilTaps()
    {
        ASSERT_TRUE(StepUntil([&] { return Named() && !root->IsPause(); }, 900));
    }

    Root* root = nullptr;
};

// The deal: every cell a different card, numbered 1 on; the cards taken from the list; only the
// card in use shown.
TEST_F(BingoGameTest, Deal)
{
    MakeGame(TableSize::_4x4, 18, 2);
    Seconds(1.5f);
    EXPECT_FALSE(root->_panelTable_3x3->ActiveSelf());
    EXPECT_TRUE(root->_panelTable_4x4->ActiveSelf());
    EXPECT_EQ(root->_cardList.size(), 2u);
    std::set<std::string> dealt;
    for (size_t i = 0; i < root->Cells().size(); ++i) {
        auto* cell = Cell(root->Cells()[i]);
        EXPECT_EQ(cell->Number, int(i) + 1);
        dealt.insert(cell->ImageObject->GetSprite()->Name());
    }
    EXPECT_EQ(dealt.size(), 16u);
}

// The opening: megaphone at once, the pause until A + B + 1, the first name at A + B + 1 + S
// under its own pause; taps during a name are ignored.
TEST_F(BingoGameTest, OpeningAndNames)
{
    MakeGame();
    Step();
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone"));
    EXPECT_TRUE(root->IsPause());
    Seconds(3.05f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_FALSE(root->IsPause());
    EXPECT_EQ(Named(), nullptr);
    Seconds(0.5f);
    ASSERT_NE(Named(), nullptr);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_TRUE(root->IsPause());
    EXPECT_FALSE(root->Listening());
    auto* named = Named();
    Tap(named);
    EXPECT_TRUE(named->IsRight) << "ignored while the name is said";
    Seconds(0.6f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_TRUE(root->Listening());
    EXPECT_FALSE(root->IsPause());
}

// Named cells are never false and never twice; wrong taps sound once per lock; a found cell
// takes no tap; the first complete line ends it with the bingo and one finish.
TEST_F(BingoGameTest, PlaysToBingo)
{
    engine::Random::InitState(9);
    MakeGame();
    std::set<BtnScript*> named;
    int rounds = 0;
    while (!root->_bingo->GetSceneObject()->ActiveSelf() && rounds < 9) {
        UntilTaps();
        auto* cell = Named();
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->IsFalse);
        EXPECT_TRUE(named.insert(cell).second);
        if (auto* wrong = WrongCell()) {
            Tap(wrong);
            EXPECT_TRUE(root->IsWrongPlay());
        }
        Tap(cell);
        EXPECT_EQ(cell->ImageObject->GetSprite(), root->_usedRightObject);
        ++rounds;
        ASSERT_TRUE(StepUntil([&] { return Named() || hub->Count("finish") > 0 || root->_bingo->GetSceneObject()->ActiveSelf(); }, 600));
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_GE(rounds, 3);
    EXPECT_TRUE(root->_bingo->GetSceneObject()->ActiveSelf());
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The repetition: the shell's press reaches the module only while it listens; while a name
// plays it says nothing again; otherwise the name again and the hint at its length + 8 s.
TEST_F(BingoGameTest, Repetition)
{
    MakeGame();
    UntilTaps();
    Step();
    ASSERT_TRUE(root->Listening());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(root->Listening());
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 0.6f + 8.0f);
    GameEventManager::TriggerButtonRepetitionClick(); // not listening: nothing
    Seconds(0.7f);
    EXPECT_TRUE(root->Listening());
    // A right tap while a repeated name plays stops it.
    GameEventManager::TriggerButtonRepetitionClick();
    Tap(Named());
    EXPECT_FALSE(root->_audioSourceDictor->IsPlaying());
}

// False cards that block every line: the names run out and the game ends, not hangs.
TEST_F(BingoGameTest, NothingLeftToName)
{
    MakeGame(TableSize::_3x3, 9, 9);
    Seconds(6.0f);
    EXPECT_TRUE(log->Contains("no cell is left to name"));
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A hint hand under way when the bingo comes is not cut off: it goes on to its own fade-out and
// hides then; no new hint follows.
TEST_F(BingoGameTest, AHintHandUnderWayAtTheBingoEndsItsOwnRun)
{
    engine::Random::InitState(9);
    MakeGame();
    root->_timeToStartGame = 0.1f; // the bingo comes 0.3 + 0.1 s after the right tap
    int rounds = 0;
    while (!root->_bingo->GetSceneObject()->ActiveSelf() && rounds < 9) {
        UntilTaps();
        auto* cell = Named();
        ASSERT_NE(cell, nullptr);
        root->GetCursorController()->SetTimeRemaining(0.0f);
        Step(2);
        ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf()) << "the hand's run: release, tap and fade, 0.8 s";
        Tap(cell);
        ++rounds;
        ASSERT_TRUE(StepUntil([&] { return Named() || root->_bingo->GetSceneObject()->ActiveSelf(); }, 600));
    }
    ASSERT_TRUE(root->_bingo->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf()) << "0.4 s into its run at the bingo";
    ASSERT_TRUE(StepUntil([&] { return !cursor->GetSceneObject()->ActiveSelf(); }, 60)) << "hidden by its own end";
    Seconds(9.0f);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf()) << "the hint stopped";
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_185684a8::test
