// The toys shelf on a scene made in code on an overlay canvas (world units are screen pixels);
// touches by the input simulator through the event system, voices on silent sources.
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_Toys37/ToyController.h"

#include "GameContents/kits/size_sort_kit/SizeDrag.h"
#include "GameContents/kits/size_sort_kit/SizeSlot.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::TaskelCompany_sort_by_size_Toys37::test {
namespace {

using SizeSortKit::SizeDrag;
using SizeSortKit::SizeSlot;

using CountingKit::test::CountingKitTest;

// Each test calls MakeGame itself and then plays by touch. The canvas, the sound controller, the
// megaphone and the event recorder are members of the base fixture.
class ToysShelfTest : public CountingKitTest {
protected:
    void SetUp() override
    {
        CountingKitTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        // A fixed seed makes the shuffle repeat from run to run. The tests still read toy
        // positions from the scene, since the x places no longer follow the list order.
        engine::Random::InitState(9);
    }

    // On a shelf at the screen's centre: per stage five toys (id i, 60 + 20 i wide) above it at
    // x −600 to 600 and five slots at local height 200, slot k taking id 4 − k. Task voices of
    // 1 s; compliments of 0.3 s, the fifth 0.7 s and the fifteenth 0.9 s.
    void MakeGame()
    {
        MakeCanvas();
        Rect("Background", canvas, {0, 0}, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>();
        canvas->GetChild(0)->SetPosition({960, 540, 0});
        shelf = Rect("Shelf", canvas, {0, 0}, {10, 10});
        shelf->SetPosition({960, 540, 0});

        auto* kit = engine::SceneObject::Create("Kit");
        sound = kit->AddComponent<CountingKit::SoundController>();
        sound->form = CountingKit::KitForm::SizeToys;
        sound->voiceSource = kit->AddComponent<engine::AudioSource>();
        sound->audioSource = kit->AddComponent<engine::AudioSource>();
        sound->soundAppear = kit->AddComponent<engine::AudioSource>();
        sound->voices = {Clip("balls", 1), Clip("bears", 1), Clip("rings", 1)};
        // The stage-ending clips at 4 and 14 differ in length from the rest, so a wait timed by
        // the wrong compliment would show up in the frame counts.
        for (int i = 0; i < 15; ++i) sound->compliments.push_back(Clip("praise" + std::to_string(i), i == 4 ? 0.7f : i == 14 ? 0.9f : 0.3f));
        megaphone = kit->AddComponent<CountingKit::MegaPhoneController>();
        megaphone->form = CountingKit::KitForm::SizeToys;
        megaphone->soundController = sound;
        sound->megaPhoneController = megaphone;
        hint = Rect("Hints", canvas, {0, 0}, {10, 10})->GetSceneObject()->AddComponent<CountingKit::HintDragController>();
        // The hint test depends on this setting: it expects a touch to leave a stopped countdown
        // stopped.
        hint->resetRestarts = false;

        auto* faderImage = Rect("Fader", canvas, {0, 0}, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>();
        // The fader spans the whole canvas, so as a raycast target it would take touches meant for
        // the toys while it is active.
        faderImage->SetRaycastTarget(false);
        faderImage->SetColor({0, 0, 0, 0});
        faderImage->GetSceneObject()->SetActive(false);

        auto* obj = engine::SceneObject::Create("Toys");
        // The controller's object stays inactive until the lists are filled. Awake shuffles the
        // balls, and on an active object it would run at AddComponent and find an empty list.
        obj->SetActive(false);
        controller = obj->AddComponent<ToyController>();
        controller->hintController = hint;
        controller->soundController = sound;
        controller->megaPhoneController = megaphone;
        controller->fader = faderImage;
        const char* names[] = {"Ball", "Bear", "Ring"};
        Objects* lists[] = {&controller->ballObjects, &controller->bearObjects, &controller->ringObjects};
        Slots* slotLists[] = {&controller->ballSlots, &controller->bearSlots, &controller->ringSlots};
        const auto& row = SizeSortKit::Toys37Theme();
        for (int s = 0; s < 3; ++s) {
            for (int k = 0; k < 5; ++k) {
                auto* rt = Rect(std::string(names[s]) + "Slot" + std::to_string(k), shelf, {-600.0f + 300 * k, 200}, {150, 150});
                rt->GetSceneObject()->AddComponent<engine::Image>();
                auto* slot = rt->GetSceneObject()->AddComponent<SizeSlot>();
                slot->row = &row;
                // Ids run against the index, so slot 0 takes toy 4 and only slot 2 has its own
                // number. Finding a slot by index instead of id would send the other toys to a
                // wrong slot.
                slot->id = 4 - k;
                slot->gameController = controller;
                slot->hintController = hint;
                slot->audioSuccess = rt->GetSceneObject()->AddComponent<engine::AudioSource>();
                slot->audioWrong = rt->GetSceneObject()->AddComponent<engine::AudioSource>();
                slot->audioWrong->SetClip(Clip("wrong", 0.3f));
                // Only the ball slots start active; Fade switches on the later stages' slots.
                if (s > 0) rt->GetSceneObject()->SetActive(false);
                slotLists[s]->push_back(slot);
            }
            for (int i = 0; i < 5; ++i) {
                const float side = 60.0f + 20 * i;
                // With the shelf at 540, local height 700 is 1240 on a screen 1080 high, so the
                // toys start out of view. The slots sit at 740, and toy 0 lands at 540 − 295.2 =
                // 244.8.
                auto* rt = Rect(std::string(names[s]) + std::to_string(i), shelf, {-600.0f + 300 * i, 700}, {side, side});
                auto* toy = rt->GetSceneObject();
                toy->AddComponent<engine::Image>();
                toy->AddComponent<engine::CanvasGroup>();
                // The shadow has to be the toy's first child, because that is the image the
                // controller switches on when the toy lands.
                auto* shadow = Rect("Shadow", rt, {0, -side / 2}, {side, 20})->GetSceneObject()->AddComponent<engine::Image>();
                shadow->SetEnabled(false);
                shadow->SetRaycastTarget(false);
                auto* drag = toy->AddComponent<SizeDrag>();
                drag->row = &row;
                drag->id = i;
                drag->soundController = sound;
                drag->hintController = hint;
                drag->gameController = controller;
                // The same height DropToy lands entry i at, so a toy that flies home returns to
                // where it first came to rest.
                drag->yPosition = ToyController::kShelf[size_t(i)];
                // Locked until the whole stage has landed; WaitForStage watches for this to
                // change.
                drag->SetEnabled(false);
                // InitHelper passes over a stage whose first toy is inactive, so bears and rings
                // get no hint before their turn.
                if (s > 0) toy->SetActive(false);
                lists[s]->push_back(toy);
            }
        }
        obj->SetActive(true);
    }

    SizeDrag* Toy(const Objects& list, int i) const { return list[size_t(i)]->GetComponent<SizeDrag>(); }
    // Gives null for an unknown id. Place uses the result unchecked, so the id must be one of 0 to
    // 4.
    SizeSlot* SlotFor(const Slots& slots, int id) const
    {
        for (const auto& slot : slots)
            if (slot->id == id) return slot.Get();
        return nullptr;
    }
    static engine::Vector2 At(engine::Component* c)
    {
        const auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10)
    {
        engine::test::TouchCarry(*engine, from, to, steps);
        engine::test::TouchLift(*engine);
    }
    // Until the stage's five toys have landed and can be dragged.
    bool WaitForStage(const Objects& list)
    {
        // The limit of 900 frames turns a stage that never gets ready into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 900; ++i) {
            // Looking at the last toy is enough, because DropToy enables the whole list in one
            // pass after the final landing.
            if (Toy(list, 4)->Enabled() && Toy(list, 4)->interactable) return true;
            Step();
        }
        return false;
    }
    // Reads both positions at the time of the call, so it works after any shuffle. The five frames
    // stepped after the lift are what the tests subtract to get back to the frame of the
    // placement.
    void Place(const Objects& list, const Slots& slots, int i)
    {
        auto* toy = Toy(list, i);
        Drag(At(toy), At(SlotFor(slots, toy->id)));
        Step(5);
    }
    ToyController* controller = nullptr;
    CountingKit::HintDragController* hint = nullptr;
    engine::RectTransform* shelf = nullptr;
};

TEST_F(ToysShelfTest, ThreeStagesOfFiveBehindTheFaderEndInOneFinish)
{
    MakeGame();
    ASSERT_TRUE(WaitForStage(controller->ballObjects));
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(controller->ballObjects[size_t(i)]->GetTransform()->LocalPosition().y, ToyController::kShelf[size_t(i)], 0.5f)
            << "entry " << i << " lands at its shelf height";
    std::vector<float> xs;
    for (const auto& ball : controller->ballObjects) xs.push_back(ball->GetTransform()->LocalPosition().x);
    EXPECT_THAT(xs, ::testing::UnorderedElementsAre(-600, -300, 0, 300, 600)) << "the x places are shuffled among them";

    // Four placements leave the count at 4, the value at which the next one ends the stage.
    for (int i = 0; i < 4; ++i) Place(controller->ballObjects, controller->ballSlots, i);
    EXPECT_EQ(controller->progress, 4);
    Place(controller->ballObjects, controller->ballSlots, 4);
    // Takes off the five frames Place stepped after letting go, so the wait is measured from the
    // placement itself.
    const int fifth = engine::Time::FrameCount() - 5;
    auto* fader = controller->fader.Get();
    while (!fader->GetSceneObject()->ActiveSelf() && engine::Time::FrameCount() - fifth < 120) Step();
    EXPECT_NEAR(engine::Time::FrameCount() - fifth, Frames(0.7f), 3) << "after the fifth ball's compliment";
    EXPECT_FALSE(controller->ballObjects[0]->ActiveSelf()) << "the balls go as the fader starts";
    EXPECT_FALSE(controller->ballSlots[0]->GetSceneObject()->ActiveSelf());
    // The bears' slots come on only when the fader has finished, so at its start neither stage's
    // slots are shown.
    EXPECT_FALSE(controller->bearSlots[0]->GetSceneObject()->ActiveSelf());
    // The fader takes 0.5 s to darken and 0.5 s to clear; two more frames let its completion run.
    Step(Frames(1.0f) + 2);
    EXPECT_FALSE(fader->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(controller->bearSlots[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]) << "the bears' task";

    ASSERT_TRUE(WaitForStage(controller->bearObjects));
    for (int i = 0; i < 5; ++i) Place(controller->bearObjects, controller->bearSlots, i);
    ASSERT_TRUE(WaitForStage(controller->ringObjects));
    for (int i = 0; i < 4; ++i) Place(controller->ringObjects, controller->ringSlots, i);
    // Fourteen toys are placed here, and the finish may come only from the fifteenth.
    EXPECT_EQ(hub->Count("finish"), 0);
    Place(controller->ringObjects, controller->ringSlots, 4);
    const int last = engine::Time::FrameCount() - 5;
    // Longer than the last compliment of 0.9 s, so the finish has been sent by the end of this
    // step and its frame can be looked up.
    Step(Frames(1.5f));
    ASSERT_EQ(hub->Count("finish"), 1);
    EXPECT_NEAR(hub->FrameOf("finish") - last, Frames(0.9f), 3) << "the fifteenth compliment's length after the last toy";
    // A sixteenth call finds the count at 15 and returns early, so no second finish may follow.
    controller->Complete();
    Step(Frames(2.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(ToysShelfTest, AWrongSlotShakesTheToyHomeAndLocksItForOneAndAHalfSeconds)
{
    MakeGame();
    ASSERT_TRUE(WaitForStage(controller->ballObjects));
    auto* toy = Toy(controller->ballObjects, 2);
    const float x = toy->GetTransform()->LocalPosition().x;
    // Toy 2 belongs in the slot with id 2; the slot with id 0 is the rightmost, at index 4.
    auto* wrong = SlotFor(controller->ballSlots, 0);
    // Carried over the wrong slot is not judged; let go over it, it is.
    Drag(At(toy), At(wrong));
    EXPECT_TRUE(wrong->audioWrong->IsPlaying());
    EXPECT_FALSE(toy->interactable);
    EXPECT_FALSE(toy->Enabled());
    // 1.3 s is still inside the lock of 1.5 s, and the 0.3 s stepped next brings the total to 1.6
    // s, just past it.
    Step(Frames(1.3f));
    EXPECT_FALSE(toy->Enabled()) << "still locked while it shakes and flies home";
    Step(Frames(0.3f));
    EXPECT_NEAR(toy->GetTransform()->LocalPosition().x, x, 0.5f);
    EXPECT_NEAR(toy->GetTransform()->LocalPosition().y, toy->yPosition, 0.5f) << "home at its shelf height";
    EXPECT_TRUE(toy->Enabled());
    EXPECT_TRUE(toy->interactable);
    // A wrong slot must not count as a placement.
    EXPECT_EQ(controller->progress, 0);

    const auto at = At(toy);
    // The toy rests near 205 on the screen, so 120 higher it is near 325, well below the slots,
    // whose lower edge is at 740 − 75 = 665.
    Drag(at, {at.x + 60, at.y + 120});
    EXPECT_TRUE(toy->Enabled()) << "let go over no slot: no lock";
    Step(Frames(0.5f) + 2);
    EXPECT_NEAR(toy->GetTransform()->LocalPosition().y, toy->yPosition, 0.5f);
}

TEST_F(ToysShelfTest, TheHomeIsFixedAtTheFirstPressAndTheShadowComesBackOnlyInPlace)
{
    MakeGame();
    ASSERT_TRUE(WaitForStage(controller->ballObjects));
    auto* toy = Toy(controller->ballObjects, 1);
    auto* shadow = toy->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(shadow->Enabled()) << "shown once it landed";
    // Taken before any press, as the place every later return is compared with.
    const auto home = toy->GetTransform()->LocalPosition();

    // Pressed and let go on the spot: the shadow comes back.
    engine::InputSimulator::TouchDown(0, At(toy));
    Step(10);
    EXPECT_NEAR(shadow->Color().a, 0, 0.01f);
    engine::InputSimulator::TouchUp(0);
    Step(10);
    EXPECT_NEAR(shadow->Color().a, 1, 0.01f);
    // Let go a little away, without a drag: it stays hidden until the toy next comes home.
    const auto p = At(toy);
    engine::InputSimulator::TouchDown(0, p);
    Step(2);
    // Three pixels is meant to be too little to start a drag, so this release takes a different
    // path from the press on the spot.
    engine::InputSimulator::TouchMove(0, {p.x + 3, p.y});
    Step();
    engine::InputSimulator::TouchUp(0);
    Step(10);
    EXPECT_NEAR(shadow->Color().a, 0, 0.01f);

    // Dragged away and let go over nothing; pressed again on the way back.
    Drag(At(toy), {At(toy).x + 100, At(toy).y + 200});
    // After eight frames the toy is still flying home, so the next press catches it between the
    // two places.
    Step(8);
    const auto away = At(toy);
    engine::InputSimulator::TouchDown(0, away);
    Step();
    engine::InputSimulator::TouchUp(0);
    Step(Frames(0.6f));
    // If the second press had set a new home, the toy would settle at the place it was caught and
    // x would be off.
    EXPECT_NEAR(toy->GetTransform()->LocalPosition().x, home.x, 0.5f) << "the home of the first press";
    EXPECT_NEAR(toy->GetTransform()->LocalPosition().y, toy->yPosition, 0.5f);
    EXPECT_NEAR(shadow->Color().a, 1, 0.01f) << "home again";
}

TEST_F(ToysShelfTest, TheHintAimsFromTheLastFreeToyAtAFreeSlotAndATouchOnlySetsItsCountdownBack)
{
    MakeGame();
    // Armed a full task-voice length after the task ended (at 2 s), shown 8 s later.
    Step(Frames(1.0f) + 2);
    EXPECT_FALSE(hint->timerIsRunning);
    Step(Frames(1.0f));
    EXPECT_TRUE(hint->timerIsRunning);
    ASSERT_TRUE(WaitForStage(controller->ballObjects));

    Place(controller->ballObjects, controller->ballSlots, 0);
    Step(Frames(1.0f) + 2);
    ASSERT_TRUE(hint->timerIsRunning);
    // HintValidator keeps the last match, so with only ball 0 placed it settles on toy 4, whose
    // slot is the leftmost.
    auto* last = Toy(controller->ballObjects, 4);
    EXPECT_NEAR(hint->from.x, At(last).x, 0.5f) << "the last draggable toy in list order";
    EXPECT_NEAR(hint->to.x, At(SlotFor(controller->ballSlots, last->id)).x, 0.5f);

    // Lets the countdown run down by 3 s first, so that setting it back gives a clear jump. The
    // check asks for 2.5 s, leaving room for the frames the touch takes.
    Step(Frames(3.0f));
    const float before = hint->timeRemaining;
    engine::InputSimulator::TouchDown(0, At(Toy(controller->ballObjects, 2)));
    Step();
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_GT(hint->timeRemaining, before + 2.5f) << "a touch sets the countdown back";
    // Stopped by hand, as StopHintTimer does at the end of a stage, before the same touch is
    // repeated.
    hint->timerIsRunning = false;
    engine::InputSimulator::TouchDown(0, At(Toy(controller->ballObjects, 2)));
    Step();
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_FALSE(hint->timerIsRunning) << "without starting a stopped one";

    // Leaves toy 4 and its slot as the only free pair, so the hint has one correct target.
    for (int i = 1; i < 4; ++i) Place(controller->ballObjects, controller->ballSlots, i);
    Step(Frames(1.0f) + 2);
    ASSERT_TRUE(hint->timerIsRunning);
    EXPECT_NEAR(hint->to.x, At(SlotFor(controller->ballSlots, last->id)).x, 0.5f) << "never at a taken slot";
}

} // namespace
} // namespace GameContents::TaskelCompany_sort_by_size_Toys37::test
