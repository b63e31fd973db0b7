// The picture puzzle on a scene made in code: the opening voice that keeps the pieces still,
// the press pulse, drops on the right slot, another piece's slot and empty space, the idle hand,
// the overlay through the game and one finish.
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureSlot.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kTray = 0.5f;

class PictureTest : public CountingKit::test::ModuleTest {
protected:
    PictureTest() : ModuleTest(&Register, 1920, 1080) {}
    void SetUp() override
    {
        ModuleTest::SetUp();
        CountFinishes();
    }

    static engine::Image* Picture(engine::Transform* rt, bool raycast = true)
    {
        auto* image = rt->GetSceneObject()->AddComponent<engine::Image>();
        image->SetRaycastTarget(raycast);
        return image;
    }

    // Voices of 1 s (opening, task, closing), sounds of 0.2 s; the slots in two rows of five,
    // the pieces in a row below at half size, each with a picture, a frame and a shadow.
    void MakeGame()
    {
        MakeCanvas();
        MakeKit(CountingKit::KitForm::Picture);
        sound->voices = Clips("voice", {1, 1, 1});
        sound->sounds = Clips("sound", {0.2f, 0.2f, 0.2f, 0.2f});
        auto* obj = engine::SceneObject::Create("Picture");
        obj->SetActive(false);
        controller = obj->AddComponent<PictureController>();
        controller->soundController = sound;
        controller->megaphoneController = megaphone;
        hint = MakeCanvasHint<CountingKit::HintDragController, CountingKit::HintDrag>("Hints");
        controller->hintController = hint;

        board = Rect("Board", canvas, {0, 150}, {1200, 440});
        for (int i = 0; i < 10; ++i) {
            auto* rt = Rect("Slot" + std::to_string(i), board, {float(-480 + 240 * (i % 5)), i < 5 ? 120.0f : -120.0f}, {200, 200});
            Picture(rt);
            Picture(Rect("Ghost", rt, {0, 0}, {200, 200}), false);
            auto* slot = rt->GetSceneObject()->AddComponent<PictureSlot>();
            slot->id = i;
            slot->soundController = sound;
            controller->pictureSlots.push_back(slot);
        }
        tray = Rect("Tray", canvas, {0, -380}, {1900, 200});
        for (int i = 0; i < 10; ++i) {
            auto* rt = Rect("Piece" + std::to_string(i), tray, {float(-810 + 180 * i), 0}, {200, 200});
            rt->SetLocalScale({kTray, kTray, kTray});
            Picture(rt);
            rt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
            Picture(Rect("Face", rt, {0, 0}, {200, 200}), false);
            Picture(Rect("Frame", rt, {0, 0}, {210, 210}), false);
            Picture(Rect("Shadow", rt, {6, -6}, {200, 200}), false);
            auto* piece = rt->GetSceneObject()->AddComponent<PictureDrag>();
            piece->id = i;
            piece->soundController = sound;
            piece->hintController = hint;
            piece->gameController = controller;
            piece->target = rt;
            piece->SetEnabled(false);
            controller->pictures.push_back(rt->GetSceneObject());
            controller->draggablePictures.push_back(piece);
        }
        obj->SetActive(true);
    }

    PictureDrag* Piece(int i) const { return controller->draggablePictures[size_t(i)].Get(); }
    PictureSlot* Slot(int i) const { return controller->pictureSlots[size_t(i)].Get(); }
    void Drop(int piece, engine::Component* on)
    {
        Carry(At(Piece(piece)), At(on));
        Lift();
    }
    void UntilPlay() { ASSERT_TRUE(StepUntil([&] { return controller->isIntroPlayed; }, 200)); }

    PictureController* controller = nullptr;
    CountingKit::HintDragController* hint = nullptr;
    engine::RectTransform* board = nullptr;
    engine::RectTransform* tray = nullptr;
};

// The whole game: the pieces stay still through the opening voice, the task voice follows with
// the button after it, ten pieces are placed, and the success sound, the closing voice and one
// finish follow without the button coming back.
TEST_F(PictureTest, MainRoadToOneFinish)
{
    MakeGame();
    Step();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone"));
    const Vector3 home = Piece(0)->GetTransform()->Position();
    Carry(At(Piece(0)), At(Slot(0)));
    Lift();
    EXPECT_EQ(Piece(0)->GetTransform()->Position(), home) << "still during the opening voice";
    UntilPlay();
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]);
    EXPECT_TRUE(Piece(0)->Enabled());
    EXPECT_THAT(FreshEvents(), IsEmpty()) << "the icon stays up through voices 0 and 1";
    Step(Frames(1.0f) + 2);
    EXPECT_THAT(FreshEvents(), ElementsAre("hideMegafone", "showRepeat"));

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Drop(i, Slot(i));
        EXPECT_TRUE(Piece(i)->IsTouched());
        EXPECT_EQ(Piece(i)->GetTransform()->Parent(), Slot(i)->GetTransform());
        EXPECT_EQ(Piece(i)->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
        EXPECT_FALSE(Piece(i)->Enabled());
        EXPECT_FALSE(Slot(i)->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf()) << "the ghost goes";
        Step(5);
    }
    EXPECT_EQ(controller->Progress(), 10);
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat"));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    Step(Frames(0.5f));
    EXPECT_FLOAT_EQ(Piece(9)->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 0.0f);
    EXPECT_EQ(Piece(9)->GetTransform()->LocalScale(), Vector3(1, 1, 0));
    GameEventManager::TriggerButtonRepetitionClick(); // the closing voice again, with no icon
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(1.0f)));
    EXPECT_THAT(FreshEvents(), ElementsAre("finish")) << "neither the button nor the icon comes back";
    Step(120);
    EXPECT_EQ(finishes, 1);
}

// A quick tap pulses the piece to 1.1 times its held size and back and shrinks it to its
// tray size on release; a drop on empty space returns it in 0.5 s, draggable when it arrives;
// a drop on another piece's slot wiggles it home with an overshoot and locks it for 1.5 s, and
// an occupied slot of another id is no different.
TEST_F(PictureTest, TapsAndDrops)
{
    MakeGame();
    UntilPlay();
    engine::InputSimulator::TouchDown(0, At(Piece(3)));
    Step();
    EXPECT_TRUE(sound->AudioSource()->IsPlaying());
    float most = 0;
    for (int k = 0; k < Frames(0.2f) + 1; ++k) {
        Step();
        most = std::max(most, Piece(3)->GetTransform()->LocalScale().x);
    }
    EXPECT_NEAR(most, 1.1f, 0.02f);
    EXPECT_NEAR(Piece(3)->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    Lift();
    Step(Frames(0.1f) + 1);
    EXPECT_NEAR(Piece(3)->GetTransform()->LocalScale().x, kTray, 1e-4f);

    const Vector3 home = Piece(3)->GetTransform()->LocalPosition();
    Drop(3, board); // between the rows of slots
    EXPECT_FALSE(Piece(3)->Interactable());
    Step(Frames(0.5f) + 1);
    EXPECT_TRUE(Piece(3)->Interactable());
    EXPECT_LT((Piece(3)->GetTransform()->LocalPosition() - home).Magnitude(), 0.5f);

    Drop(4, Slot(4));
    Drop(3, Slot(4)); // occupied, and not its own
    EXPECT_TRUE(Piece(3)->IsWrong());
    EXPECT_FALSE(Piece(3)->Enabled());
    EXPECT_EQ(Piece(3)->GetTransform()->Parent(), tray);
    ExpectWiggleAndRest(Piece(3));
    EXPECT_LT((Piece(3)->GetTransform()->LocalPosition() - home).Magnitude(), 1.0f);
    EXPECT_NEAR(Piece(3)->GetTransform()->LocalScale().x, kTray, 1e-4f);
    EXPECT_EQ(controller->Progress(), 1);
}

// The hand waits for the opening voice, then 8 s, and points from the last draggable piece to
// its slot; a placement stops it and re-arms it after the clip then on the voice player.
TEST_F(PictureTest, IdleHand)
{
    MakeGame();
    Step(Frames(1.0f) + Frames(8.0f) - 2);
    EXPECT_EQ(hint->GetTransform()->ChildCount(), 0);
    Step(4);
    ASSERT_EQ(hint->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(hint->from, Piece(9)->GetTransform()->Position());
    EXPECT_EQ(hint->to, Slot(9)->GetPosition());
    Step(Frames(1.5f));
    Drop(9, Slot(9));
    EXPECT_FALSE(hint->timerIsRunning);
    Step(Frames(1.0f) + 2);
    EXPECT_TRUE(hint->timerIsRunning);
    EXPECT_EQ(hint->to, Slot(8)->GetPosition());
}

} // namespace
} // namespace GameContents::TaskelCompany_puzzles_6d9330c9::test
