// The canvas drag piece's common part: raycasts let through only while carried, the carry at
// the grasp, a piece that does not take the finger left where it is, the wiggle home and the
// unlock after a refused drop.
#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

namespace GameContents::CountingKit::test {
namespace {

// A piece that keeps only what the tests read: the grasp at the press, the starts of its
// carries, and whether the raycasts were blocked again when it was let go.
class RecordingPiece : public CanvasDragItem {
public:
    int carries = 0;
    int drops = 0;
    bool blockedAtDrop = false;

    // The press is handed straight to the base's Grasp, so these tests decide nothing about when a
    // piece may be taken; `interactable` alone tells the two carry tests apart.
    void OnPointerDown(engine::PointerEventData& eventData) override { Grasp(eventData); }
    void OnPointerUp(engine::PointerEventData&) override {}

    using CanvasDragItem::UnlockAfter;
    using CanvasDragItem::WiggleHome;

protected:
    void CarryBegins() override { ++carries; }
    void Dropped() override
    {
        ++drops;
        // Read inside the drop itself, because a check made after the lift could not tell whether
        // the blocking came back before or after it. A missing group counts as not blocked.
        blockedAtDrop = canvasGroup && canvasGroup->BlocksRaycasts();
    }
};

class CanvasDragItemTest : public CountingKitTest {
protected:
    void MakePiece(bool interactable)
    {
        MakeCanvas();
        auto* rt = Rect("Piece", canvas, {-200, 0}, {120, 120});
        rt->GetSceneObject()->AddComponent<engine::Image>();
        piece = rt->GetSceneObject()->AddComponent<RecordingPiece>();
        piece->canvasGroup = rt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        piece->interactable = interactable;
        // Home is kept in the parent's space, the same space in which the wiggle test measures the
        // way back.
        const auto local = rt->LocalPosition();
        piece->startPos = {local.x, local.y};
        Step();
    }
    RecordingPiece* piece = nullptr;
};

TEST_F(CanvasDragItemTest, CarriedAtItsGraspWithTheRaycastsLetThrough)
{
    MakePiece(true);
    const engine::Vector3 before = piece->GetTransform()->Position();
    // Off the centre but inside the 120 x 120 piece, whose edges are 60 away. A piece that snapped
    // its centre to the finger would travel (330, 130) instead of (300, 150) and fail below.
    const engine::Vector2 grasp = At(piece) + engine::Vector2(30, -20);
    const engine::Vector2 to = grasp + engine::Vector2(300, 150);
    // The finger stays down after this, so the checks before Lift see the piece in mid-carry.
    Carry(grasp, to);
    EXPECT_EQ(piece->carries, 1);
    EXPECT_FALSE(piece->canvasGroup->BlocksRaycasts()) << "the slot under the finger is to see the pointer";
    const engine::Vector3 after = piece->GetTransform()->Position();
    EXPECT_NEAR(after.x - before.x, 300, 0.5f) << "it keeps the place where it was grasped";
    EXPECT_NEAR(after.y - before.y, 150, 0.5f);
    EXPECT_EQ(piece->drops, 0);
    Lift();
    EXPECT_EQ(piece->drops, 1);
    EXPECT_TRUE(piece->blockedAtDrop) << "blocked again before its own drop runs";
}

TEST_F(CanvasDragItemTest, APieceThatDoesNotTakeTheFingerIsNeitherCarriedNorMoved)
{
    MakePiece(false);
    const engine::Vector3 before = piece->GetTransform()->Position();
    Carry(At(piece), At(piece) + engine::Vector2(300, 150));
    EXPECT_EQ(piece->carries, 0);
    EXPECT_TRUE(piece->canvasGroup->BlocksRaycasts());
    EXPECT_EQ(piece->GetTransform()->Position(), before);
    Lift();
    EXPECT_EQ(piece->drops, 1) << "its drop still runs";
    EXPECT_TRUE(piece->blockedAtDrop);
}

TEST_F(CanvasDragItemTest, WiggleTurnsAndBackThenFliesHomeInASecond)
{
    MakePiece(true);
    auto* t = piece->GetTransform();
    const engine::Vector3 home = t->LocalPosition();
    // Put well away from home, about 447 units, so that turning on the spot and flying back can be
    // told apart.
    t->SetLocalPosition(home + engine::Vector3(400, 200, 0));
    piece->WiggleHome();
    Step(Frames(0.25f));
    EXPECT_NEAR(t->LocalEulerAngles().z, 20, 0.5f);
    EXPECT_NEAR(t->LocalPosition().x, home.x + 400, 0.5f) << "it turns where it was let go";
    Step(Frames(0.25f));
    EXPECT_NEAR(t->LocalEulerAngles().z, 0, 0.5f);
    // One second in: the turn took the first half, so the one-second flight is about halfway.
    Step(Frames(0.5f));
    EXPECT_GT((t->LocalPosition() - home).Magnitude(), 1.0f) << "still on its way";
    // The extra frame leaves room for the flight's last step to land.
    Step(Frames(0.5f) + 1);
    EXPECT_NEAR((t->LocalPosition() - home).Magnitude(), 0, 0.01f);
}

TEST_F(CanvasDragItemTest, UnlockedOnlyWhenItsRestEnds)
{
    MakePiece(false);
    piece->SetEnabled(false);
    // Started on a piece already switched off: the wait has to run on regardless, since its end is
    // what switches the piece on again.
    piece->StartRoutine(piece->UnlockAfter(CanvasDragItem::kWrongLock));
    Step(Frames(CanvasDragItem::kWrongLock) - 3);
    EXPECT_FALSE(piece->Interactable());
    EXPECT_FALSE(piece->Enabled());
    // From three frames before the end to three after it, so frame rounding cannot decide the
    // result.
    Step(6);
    EXPECT_TRUE(piece->Interactable());
    EXPECT_TRUE(piece->Enabled());
}

} // namespace
} // namespace GameContents::CountingKit::test
