/*
 * Flies pieces into a row of slots or into grid cells with LSAppearDemo and checks, frame by
 * frame, their order, start places, sounds, turns and the moment the finish callback comes.
 * MakeRun builds the sounds, the slots, the inactive pieces and a demo with linear motion; then
 * Initialize gives the demo its counts and row, and ShowDemo starts the run. A piece has set off
 * once its object is active, and it is home once it stands on its slot. FaceDownCard adds a turn
 * that takes time, so that landing and having turned can be told apart.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include <algorithm>
#include <set>

namespace GameContents::LessonTemplate::test {
namespace {

// The parts of one run. MakeRun comes before Show, which reads the pieces, the row, the start and
// the demo left here; a test that changes the demo's settings does so between the two.
class AppearTest : public LessonTest {
protected:
    // A row of `n` slots 2 world units apart at y 3, pieces parked at the origin, a start
    // place at (10, -6) and the appear sound.
    void MakeRun(int n, float delayInLine, float moveTime)
    {
        // Filled in while still asleep, so that on waking it already holds the appear clip.
        auto* sounds = MakeAsleep<Sounds>("Sounds");
        sounds->G = std::make_shared<SoundsGen>();
        sounds->G->_movableAppear = Clip("appear", 5);
        sounds->S = std::make_shared<SoundsSpec>();
        Wake(sounds);
        Make<SoundManager>("SoundManager");
        auto* rowObj = engine::SceneObject::CreateWith<engine::RectTransform>("Row");
        row = rowObj->AddComponent<HLGHelper>();
        row->CheckSetCapacity(n);
        // Slot i stands at x = 2i, so slot 3 is at x 6.
        for (int i = 0; i < n; ++i) row->GetElement(i)->SetPosition({float(i) * 2, 3, 0});
        start = engine::SceneObject::Create("Start")->GetTransform();
        start->SetPosition({10, -6, 0});
        pieces.clear();
        for (int i = 0; i < n; ++i) {
            auto* p = engine::SceneObject::Create("piece " + std::to_string(i));
            // Inactive until the demo starts it; Started reads this same flag.
            p->SetActive(false);
            pieces.push_back(p->GetTransform());
        }
        // The settings go in before waking, since a demo that wakes without them logs them as
        // missing.
        demo = MakeAsleep<LSAppearDemo>("Demo");
        demo->Se = std::make_shared<SettingsLineAppearDemo>();
        demo->Se->SetDelayInLine(delayInLine);
        demo->Se->SetMoveTime(moveTime);
        demo->Se->SetMoveEase(engine::Ease::Linear);
        Wake(demo);
    }
    void Show()
    {
        // One line as long as the piece list. The first piece sets off inside ShowDemo, so it is
        // already active, and its sound begun, when this returns.
        demo->Initialize(int(pieces.size()), 1, row);
        demo->ShowDemo(pieces, start, [this] { ++finishes; });
    }
    int AppearSounds() const
    {
        // Counts the one-shot objects that exist now. The four-piece test counts after 80 frames
        // and relies on the first sound's object still being there.
        int n = 0;
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->GetSceneObject()->Name() == "One shot audio") ++n;
        return n;
    }
    bool Started(int i) const { return pieces[std::size_t(i)]->GetSceneObject()->ActiveSelf(); }
    bool Home(int i) const
    {
        // Compares x and y; the depth plays no part.
        return engine::Vector2::Distance(pieces[std::size_t(i)]->Position(), row->GetElement(i)->Position()) < 1e-4f;
    }

    HLGHelper* row = nullptr;
    engine::Transform* start = nullptr;
    std::vector<engine::Transform*> pieces;
    LSAppearDemo* demo = nullptr;
    int finishes = 0;
};

// Zero and negative counts give an empty order. Apart from three pieces the order is not fixed, so
// the test sorts it and compares it with 0 to n - 1: each index must occur exactly once.
TEST_F(AppearTest, ThreePiecesAlwaysGoThirdFirstSecondAndOtherCountsAreShuffled)
{
    EXPECT_EQ(LSAppearDemo::GetOrderForShuffle(3), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(LSAppearDemo::GetOrderForShuffle(0).empty());
    EXPECT_TRUE(LSAppearDemo::GetOrderForShuffle(-2).empty());
    for (int n : {1, 2, 4, 7}) {
        auto order = LSAppearDemo::GetOrderForShuffle(n);
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) all[std::size_t(i)] = i;
        EXPECT_EQ(order, all);
    }
    LSAppearDemo demo;
    // Both ends are included: 4, 5, 6 taken in the order 2, 0, 1 gives 6, 4, 5.
    EXPECT_EQ(demo.GetShuffledIndexes(4, 6), (std::vector<int>{6, 4, 5}));
}

// Starts fall at 0, 0.2, 0.4 and 0.6 s and the last landing at 1.1 s. At 60 frames a second these
// are frames 0, 12, 24, 36 and 66, so the checks at 11, 13, 37 and 64 sit just beside them.
TEST_F(AppearTest, FourPiecesStartEveryFifthOfASecondAndTheRunEndsWhenTheLastHasArrived)
{
    MakeRun(4, 0.2f, 0.5f);
    Show();
    EXPECT_EQ(AppearSounds(), 1);
    // The first piece rises straight up from the start height under its own slot.
    int first = -1;
    // The shuffle decides which piece goes first, so it has to be looked up.
    for (int i = 0; i < 4; ++i)
        if (Started(i)) first = i;
    ASSERT_GE(first, 0);
    EXPECT_NEAR(pieces[std::size_t(first)]->Position().x, float(first) * 2, 1e-4f);
    EXPECT_NEAR(pieces[std::size_t(first)]->Position().y, -6, 1e-4f);

    std::set<int> startedAt;
    for (int frame = 1; frame <= 80; ++frame) {
        Step();
        int started = 0;
        for (int i = 0; i < 4; ++i) started += Started(i);
        startedAt.insert(started);
        if (frame == 11) {
            EXPECT_EQ(started, 1);
        }
        if (frame == 13) {
            EXPECT_EQ(started, 2);
        }
        if (frame == 37) {
            EXPECT_EQ(started, 4);
        }
        if (frame == 64) {
            EXPECT_EQ(finishes, 0) << "the last piece set off at 0.6 s arrives at 1.1 s";
        }
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(AppearSounds(), 4) << "one appear sound per piece";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Home(i));
}

TEST_F(AppearTest, FromOnePlaceEveryPieceStartsAtTheStartAndSilentCopiesPlayNothing)
{
    MakeRun(2, 0.5f, 0.5f);
    demo->Se->SetAppearFromOnePlace(true);
    demo->_playAppearSound = false;
    Show();
    // Whichever piece the shuffle sent first must stand at x 10, the start's own place, and not
    // below its slot at x 0 or 2.
    for (int i = 0; i < 2; ++i)
        if (Started(i)) {
            EXPECT_NEAR(pieces[std::size_t(i)]->Position().x, 10, 1e-4f);
            EXPECT_NEAR(pieces[std::size_t(i)]->Position().y, -6, 1e-4f);
        }
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 200));
    EXPECT_EQ(AppearSounds(), 0);
}

// A card whose turn can be observed in two stages: FlipOnFront counts the call at once, while
// `front` changes 0.33 s later. The counter belongs to the test and must be set before the first
// flip, because it is dereferenced unchecked.
class FaceDownCard : public engine::Behaviour, public IFlippable, public IFlipper {
public:
    bool front = false;
    int* flips = nullptr;
    void BeenFlippedOnFront() override {}
    void BeenFlippedOnBack() override {}
    // The card is its own flipper; the cast is needed because a const method has to hand out a
    // mutable pointer.
    IFlipper* Flipper() const override { return const_cast<FaceDownCard*>(this); }
    void SetFlipper(IFlipper*) override {}
    // Turns in a third of a second.
    void FlipOnFront(FlipCallback done) override
    {
        ++*flips;
        engine::Ref<FaceDownCard> self = this;
        StartRoutine(Turn(std::move(done)));
    }
    // The callback is taken by value so that the coroutine owns it across the wait. `front` is set
    // before the call, so whoever is called back sees the card turned.
    engine::Routine Turn(FlipCallback done)
    {
        co_await engine::WaitForSeconds{0.33f};
        front = true;
        if (done) done();
    }
    void FlipOnBack(FlipCallback) override {}
    void FlipOnFrontInstant() override {}
    void FlipOnBackInstant() override {}
    bool IsOnFront() const override { return front; }
    engine::AudioClipPtr FlipSound() const override { return nullptr; }
    void SetInteractable(bool) override {}
};

// No shuffle here: the pieces start in slot order at 0, 0.1 and 0.2 s, frames 0, 6 and 12. After 7
// + 50 frames, 0.95 s, all three have landed and begun to turn, but the last turn is still under
// way, so the run must not have ended.
TEST_F(AppearTest, TheLetterFormGoesInSlotOrderAndEndsWhenEveryCardHasTurned)
{
    MakeRun(3, 0.1f, 0.5f);
    demo->_flipOnArrival = true;
    demo->_playAppearSound = false;
    int flips = 0;
    std::vector<FaceDownCard*> cards;
    for (auto* p : pieces) {
        cards.push_back(p->GetSceneObject()->AddComponent<FaceDownCard>());
        cards.back()->flips = &flips;
    }
    Show();
    EXPECT_TRUE(Started(0));
    EXPECT_FALSE(Started(1));
    Step(7);
    EXPECT_TRUE(Started(1));
    EXPECT_FALSE(Started(2));
    // The last sets off at 0.2 s, arrives at 0.7 s and has turned at about 1.03 s.
    Step(50);
    EXPECT_EQ(flips, 3);
    EXPECT_EQ(finishes, 0);
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 60));
    for (auto* c : cards) EXPECT_TRUE(c->front);
}

// Three pieces against four slots move nothing, yet the callback comes at once, so a caller
// waiting for the end is not left hanging.
TEST_F(AppearTest, ARunWithoutSettingsOrSlotsIsLoggedAndStillEnds)
{
    MakeRun(3, 0.1f, 0.5f);
    demo->Initialize(4, 1, row);
    demo->ShowDemo(pieces, start, [this] { ++finishes; });
    EXPECT_TRUE(log->Contains("LSAppearDemo Demo: 3 pieces for 4 slots; the pieces stay where they are"));
    EXPECT_EQ(finishes, 1);

    auto* bare = Make<LSAppearDemo>("Bare");
    Step();
    EXPECT_TRUE(log->Contains("Settings is missing"));
    // The counts match this time, which leaves the missing settings as the reason. The empty
    // callback must be tolerated too.
    bare->Initialize(3, 1, row);
    bare->ShowDemo(pieces, start, {});
    EXPECT_TRUE(log->Contains("LSAppearDemo Bare: no settings"));
}


// The grid form: line i is pieces i x H to i x H + H - 1 in order, piece k flies from below its
// own column into cell (k mod width, k div width) and turns on landing; lines start
// `_delayBetweenLines` apart and the run ends when the last line has landed, not waiting for
// the turns; pieces the list lacks are skipped.
TEST_F(AppearTest, TheGridFormDealsLineByLineIntoTheCellsAndTurnsEachCardOnLanding)
{
    // Five pieces for six cells: the second line holds pieces 3 and 4 and lacks its third.
    MakeRun(5, 0.1f, 0.5f);
    demo->_playAppearSound = false;
    auto* gridObj = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
    // Kept inactive until the size and the cells are in place, so that the grid does not wake half
    // built.
    gridObj->SetActive(false);
    auto* grid = gridObj->AddComponent<GridHelper>();
    grid->width = 3;
    grid->height = 2;
    for (int i = 0; i < 6; ++i) {
        auto* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Cell" + std::to_string(i), gridObj->GetTransform());
        // Columns lie 4 apart and rows 4 down: cell 4 is column 1 of row 1, at (4, -4).
        cell->GetTransform()->SetPosition({float(i % 3) * 4, float(i / 3) * -4, 0});
        grid->_gridCells.emplace_back(cell->AddComponent<GridCellHelper>());
    }
    gridObj->SetActive(true);
    demo->_grid = grid;
    demo->Se->SetDelayBetweenLines(0.4f);
    int flips = 0;
    std::vector<FaceDownCard*> cards;
    for (auto* p : pieces) {
        cards.push_back(p->GetSceneObject()->AddComponent<FaceDownCard>());
        cards.back()->flips = &flips;
    }
    // No row is given, since the grid supplies the places to land.
    demo->Initialize(3, 2, nullptr);
    demo->ShowDemo(pieces, start, [this] { ++finishes; });
    EXPECT_FLOAT_EQ(pieces[0]->Position().x, 0.0f) << "below its own column";
    EXPECT_FLOAT_EQ(pieces[0]->Position().y, -6.0f);
    EXPECT_FALSE(Started(3));
    // 0.4 s is frame 24, so the checks fall on frames 23 and 25; five more make 30, the first
    // landing at 0.5 s.
    Step(23);
    EXPECT_FALSE(Started(3)) << "the second line starts 0.4 s after the first";
    Step(2);
    EXPECT_TRUE(Started(3));
    EXPECT_FLOAT_EQ(pieces[3]->Position().x, 0.0f);
    Step(5);
    EXPECT_EQ(flips, 1) << "the first card turns as it lands at 0.5 s";
    // Piece 4 sets off at 0.4 + 0.1 s and lands at 1.0 s, which ends the run; its turn lasts until
    // about 1.33 s.
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 120));
    EXPECT_EQ(flips, 5);
    EXPECT_FALSE(cards[4]->front) << "the run does not wait for the last turn";
    for (int k = 0; k < 5; ++k) {
        const auto cell = grid->GetGridRtByIndex(k)->Position();
        EXPECT_LT(engine::Vector2::Distance(pieces[std::size_t(k)]->Position(), cell), 1e-4f) << k;
    }
}

// With a width of 2, pieces 0 and 1 are dealt and the run ends with them; piece 2 stays inactive.
TEST_F(AppearTest, TheGridFormsFirstLineOnlyDealsOneLine)
{
    MakeRun(4, 0.1f, 0.3f);
    demo->_playAppearSound = false;
    auto* gridObj = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
    gridObj->SetActive(false);
    auto* grid = gridObj->AddComponent<GridHelper>();
    grid->width = 2;
    grid->height = 2;
    for (int i = 0; i < 4; ++i)
        grid->_gridCells.emplace_back(
            engine::SceneObject::CreateWith<engine::RectTransform>("Cell" + std::to_string(i), gridObj->GetTransform())
                ->AddComponent<GridCellHelper>());
    gridObj->SetActive(true);
    demo->_grid = grid;
    demo->_firstLineOnly = true;
    int flips = 0;
    for (auto* p : pieces) p->GetSceneObject()->AddComponent<FaceDownCard>()->flips = &flips;
    demo->Initialize(2, 2, nullptr);
    demo->ShowDemo(pieces, start, [this] { ++finishes; });
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 120));
    EXPECT_TRUE(Started(1));
    EXPECT_FALSE(Started(2));
    EXPECT_EQ(flips, 2);

    // The row count is not read: a deck that gives none still deals its first line.
    for (int i = 0; i < 2; ++i) pieces[std::size_t(i)]->GetSceneObject()->SetActive(false);
    // The two dealt pieces were switched off above, so that Started speaks of this second deal.
    // The flip counter runs on, hence 4 at the end.
    demo->Initialize(2, 0, nullptr);
    demo->ShowDemo(pieces, start, [this] { ++finishes; });
    ASSERT_TRUE(StepUntil([&] { return finishes == 2; }, 120));
    EXPECT_TRUE(Started(0));
    EXPECT_TRUE(Started(1));
    EXPECT_FALSE(Started(2));
    EXPECT_EQ(flips, 4);
}

} // namespace
} // namespace GameContents::LessonTemplate::test
