// The silhouette puzzle in the frame loop, on the kit's dealing-panel test scene: carried by the
// first touch, placed at once, and the longer closing with the finished picture.
#include "GameContents/games/sort_by_silhouette/CorvaneCompany_sort_by_silhouette_e4e80f29/Register.h"
#include "GameContents/games/sort_by_silhouette/CorvaneCompany_sort_by_silhouette_e4e80f29/SilhouettePuzzle.h"

#include "GameContents/kits/puzzle_kit/testing/DealingPanelTest.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29::test {
namespace {

using ::testing::ElementsAre;

// Runs the kit's shared panel scene with this module's registration and controller. Waits are
// given in seconds and turned into frames, so the tests measure time by frame counts at 60 a
// second.
class SilhouettePuzzleTest : public PuzzleKit::test::DealingPanelTest {
protected:
    void SetUp() override
    {
        DealingPanelTest::SetUp();
        SetUpPanel(Register, [](engine::SceneObject* obj) { return obj->AddComponent<GameController>(); });
    }
    void MakeFinal()
    {
        // The picture starts off centre, at half size and transparent, so that its slide, growth
        // and fade each have a change to show.
        auto* picture = Rect("Final", canvas, {800, 600}, {400, 400});
        picture->SetLocalScale({0.5f, 0.5f, 0.5f});
        auto* image = picture->GetSceneObject()->AddComponent<engine::Image>();
        auto c = image->Color();
        c.a = 0;
        image->SetColor(c);
        controller->finalImage = image;
        controller->slotsGroup = board->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    }
    void WaitDealt() { Step(Frames(4.5f)); }
};

TEST_F(SilhouettePuzzleTest, APieceReleasedOnItsSlotIsPlacedAtOnceAndThePanelIsReLaidInTheSameFrame)
{
    MakeScene(5);
    Start();
    WaitDealt();
    auto* piece = Row()[0];
    // Taken before the drop, because dealing a new piece changes the queue.
    auto* next = controller->poolQueue.front().Get();
    // The finger stays down here, so the hold can be checked before Lift ends it.
    DragTo(piece, At(SlotOf(piece)), false);
    EXPECT_TRUE(piece->isStartHold);
    EXPECT_LT((At(piece->GetTransform()) - At(SlotOf(piece))).Magnitude(), 1.0f) << "under the finger";
    Lift();
    EXPECT_TRUE(piece->inSlot);
    EXPECT_EQ(piece->GetTransform()->Parent(), SlotOf(piece)) << "re-parented onto its slot at once";
    // Five pieces less the one just placed leaves 4.
    EXPECT_EQ(controller->countItem, 4) << "counted in the same moment";
    Step();
    EXPECT_TRUE(next->GetSceneObject()->ActiveSelf()) << "a new piece dealt without the 1 s wait";
    EXPECT_TRUE(piece->isMoving);
    // Locking and counting come at once, but the slide onto the slot's centre still takes a
    // moment.
    Step(Frames(0.35f));
    EXPECT_FALSE(piece->isMoving);
    EXPECT_LT(piece->GetTransform()->LocalPosition().Magnitude(), 1.0f);
}

TEST_F(SilhouettePuzzleTest, AMouseCarriesNothingAndAPieceCaughtOnItsWayBackStopsWhereItIs)
{
    MakeScene(5);
    Start();
    WaitDealt();
    auto* piece = Row()[1];
    const auto home = At(piece->GetTransform());
    // A press built by hand has no simulated touch behind it, as with a mouse: the hold begins,
    // then ends at the next frame.
    engine::PointerEventData press(nullptr);
    press.position = home;
    piece->OnPointerDown(press);
    EXPECT_TRUE(piece->isStartHold);
    Step();
    EXPECT_FALSE(piece->isStartHold) << "no touch on the screen: the hold ends";

    DragTo(piece, home + engine::Vector2(0, 200));
    EXPECT_TRUE(piece->isMoving) << "released away from every slot: sliding home";
    Step(Frames(0.2f));
    const auto parent = piece->GetTransform()->Parent();
    // Position and parent are noted in mid-slide, to compare with after the catch.
    const auto caughtAt = At(piece->GetTransform());
    engine::InputSimulator::TouchDown(0, caughtAt);
    Step();
    EXPECT_FALSE(piece->isMoving);
    EXPECT_TRUE(piece->isStartHold);
    // Half a second more would reveal a slide that was still running under the finger.
    Step(Frames(0.5f));
    EXPECT_LT((At(piece->GetTransform()) - caughtAt).Magnitude(), 1.0f) << "stopped where it was caught";
    EXPECT_EQ(piece->GetTransform()->Parent(), parent);
    Lift();
}

TEST_F(SilhouettePuzzleTest, TheDealIsTheEngineRandomShuffleSoASeedReplaysIt)
{
    MakeScene(5);
    std::vector<int> ids;
    // Ids are gathered in blueprint order, since the same seed gives the same deal only for the
    // same input order.
    for (auto& blueprint : controller->objectPuzzle.BlueprintsItemDragList)
        ids.push_back(blueprint->GetComponent<ItemDrag>()->Id());
    engine::Random::InitState(42);
    const std::vector<int> expected = GameController::RandomShuffle(ids);
    // The shuffle above has already drawn from the generator, so it is seeded again to give Start
    // the same numbers.
    engine::Random::InitState(42);
    Start();
    WaitDealt();
    std::vector<int> dealt;
    for (auto* piece : Row()) dealt.push_back(piece->Id());
    for (auto& piece : controller->poolQueue) dealt.push_back(piece->Id());
    EXPECT_EQ(dealt, expected) << "the row, then the pool, in the seeded order";
}

TEST_F(SilhouettePuzzleTest, TheClosingBringsThePictureAndFinishesTheAboutLengthAfterFiveAndAHalfSeconds)
{
    MakeScene(4);
    MakeFinal();
    Start();
    WaitDealt();
    int lastPlacement = 0;
    for (int k = 0; k < 4; ++k) {
        ItemDrag* piece = nullptr;
        // Takes the first piece in the row that is not yet in a slot.
        for (auto* p : Row())
            if (!p->inSlot && !piece) piece = p;
        ASSERT_TRUE(piece) << k;
        Place(piece);
        ASSERT_TRUE(piece->inSlot) << k;
        // Overwritten on each pass, so the closing is timed from the fourth placement.
        lastPlacement = engine::Time::FrameCount();
        Step(Frames(0.8f));
    }
    auto* picture = controller->finalImage.Get();
    // The last pass has already stepped about 0.8 s, so the elapsed frames are taken off: roughly
    // 150 - 48 + 2 = 104 to go.
    Step(Frames(2.5f) - (engine::Time::FrameCount() - lastPlacement) + 2);
    EXPECT_EQ(player->voiceSource->Clip()->Name(), "about") << "the voice at 2.5 s";
    Step(Frames(1.0f));
    EXPECT_NEAR(picture->Color().a, 1.0f, 1e-3f) << "the picture faded in";
    // Reaches about 5 s after the last placement, when the fade begun at 4 s is over.
    Step(Frames(0.5f) + Frames(1.0f));
    EXPECT_NEAR(controller->slotsGroup->Alpha(), 0.0f, 1e-3f) << "the slots faded out from 4 s";
    EXPECT_NEAR(picture->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_LT(picture->GetTransform()->LocalPosition().Magnitude(), 1.0f) << "slid home";
    ASSERT_TRUE(finishFrames.empty());
    // At 5.6 s the 5.5 s mark has passed, but the voice's length is still being waited out.
    Step(Frames(5.6f) - (engine::Time::FrameCount() - lastPlacement));
    ASSERT_TRUE(finishFrames.empty());
    // The last wait runs in real time: a slowed game does not stretch it.
    engine::Time::SetTimeScale(0.25f);
    // 5.5 s plus the 1 s voice, and two frames to spare. At quarter speed a scaled wait for the
    // remaining 0.9 s would take 3.6 s and miss this point.
    Step(Frames(5.5f + 1.0f) - (engine::Time::FrameCount() - lastPlacement) + 2);
    // Time scale is global, so it is restored before an assertion can leave the test early.
    engine::Time::SetTimeScale(1.0f);
    ASSERT_EQ(finishFrames.size(), 1u);
    // The tolerance is three frames, 0.05 s.
    EXPECT_NEAR(float(finishFrames[0] - lastPlacement) / 60.0f, 6.5f, 3.0f / 60.0f);
    EXPECT_TRUE(log->Contains("Finis!"));
}

} // namespace
} // namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29::test
