// The doctor game on a scene made in code: the greeting and the fade to the bones, bones taken
// while still being dragged, wrong and empty drops, the tools in their order behind the bubble,
// the idle hands of both stages, the overlay through the game and one finish.
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneSlot.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/GameController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/MedicalTap.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_puzzles_8c237404::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DoctorTest : public CountingKit::test::ModuleTest {
protected:
    DoctorTest() : ModuleTest(&Register, 1920, 1080) {}

    engine::SceneObject* Panel(const std::string& name, bool active)
    {
        auto* obj = Rect(name, canvas, {0, 0}, {1920, 1080})->GetSceneObject();
        obj->SetActive(active);
        return obj;
    }
    static engine::Image* Picture(engine::Transform* rt)
    {
        return rt->GetSceneObject()->AddComponent<engine::Image>();
    }
    // Voices of 1, 1, 0.5, 1 and 1 s; sounds of 0.2 s; tool sounds of 0.3 s. Bones at the bottom
    // of the bone panel, their slots (ids 0, 1, 2) in a row above; tools in a row of the leg panel.
    void MakeGame()
    {
        MakeCanvas();
        MakeKit(CountingKit::KitForm::Doctor);
        sound->voices = Clips("voice", {1, 1, 0.5f, 1, 1});
        sound->sounds = Clips("sound", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f});
        sound->equipments = Clips("tool", {0.3f, 0.3f, 0.3f});

        auto* main = Panel("Main", true);
        auto* bones = Panel("Bones", false);
        auto* legs = Panel("Leg", false);
        auto* game = engine::SceneObject::Create("Game");
        game->SetActive(false);
        controller = game->AddComponent<GameController>();
        controller->mainPanel = main->GetTransform();
        controller->bonePanel = bones->GetTransform();
        controller->legPanel = legs->GetTransform();
        auto face = [&](const std::string& name, engine::SceneObject* panel) {
            return Rect(name, panel->GetTransform(), {0, 0}, {300, 300})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        };
        controller->doctor = face("Doctor", main);
        controller->girl = face("Girl", main);
        controller->leg = face("LegRig", legs);
        controller->fader = Picture(Rect("Fader", canvas, {0, 0}, {1920, 1080}));
        controller->fader->SetColor({0, 0, 0, 0});
        controller->fader->GetSceneObject()->SetActive(false);
        controller->soundController = sound;
        controller->megaphoneController = megaphone;

        dragHint = MakeCanvasHint<CountingKit::HintDragController, CountingKit::HintDrag>("DragHints", "DragHand");
        tapHint = MakeCanvasHint<CountingKit::HintTapController, CountingKit::HintTap>("TapHints", "TapHand");
        controller->hintDragController = dragHint;
        controller->hintTapController = tapHint;

        bubble = Rect("Bubble", legs->GetTransform(), {0, 700}, {300, 200});
        for (int i = 0; i < 3; ++i) Rect("Icon" + std::to_string(i), bubble, {0, 0}, {100, 100})->SetLocalScale({0, 0, 0});
        controller->bubble = bubble;
        controller->moveDestitaion = {0, 300, 0};
        controller->oldDestitation = {0, 700, 0};

        for (int i = 0; i < 3; ++i) {
            auto* slotRt = Rect("Slot" + std::to_string(i), bones->GetTransform(), {float(-400 + 400 * i), 200}, {150, 150});
            Picture(slotRt);
            auto* slot = slotRt->GetSceneObject()->AddComponent<BoneSlot>();
            slot->id = i;
            slot->gameController = controller;
            slot->soundController = sound;
            controller->boneSlots.push_back(slot);
        }
        for (int i = 0; i < 3; ++i) {
            auto* boneRt = Rect("Bone" + std::to_string(i), bones->GetTransform(), {float(-400 + 400 * i), -300}, {120, 120});
            Picture(boneRt);
            boneRt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
            auto* bone = boneRt->GetSceneObject()->AddComponent<BoneDrag>();
            bone->id = i;
            bone->soundController = sound;
            controller->boneObjects.push_back(boneRt->GetSceneObject());
        }
        for (int i = 0; i < 3; ++i) {
            auto* toolRt = Rect("Tool" + std::to_string(i), legs->GetTransform(), {float(-400 + 400 * i), -300}, {150, 150});
            Picture(toolRt);
            auto* tool = toolRt->GetSceneObject()->AddComponent<MedicalTap>();
            tool->id = i;
            tool->soundController = sound;
            tool->gameController = controller;
            tool->hintTapController = tapHint;
            tool->SetEnabled(false);
            controller->medicalEquipments.push_back(tool);
        }
        CountFinishes();
        game->SetActive(true);
    }

    BoneDrag* Bone(int i) const { return controller->boneObjects[size_t(i)]->GetComponent<BoneDrag>(); }
    BoneSlot* Slot(int i) const { return controller->boneSlots[size_t(i)].Get(); }
    MedicalTap* Tool(int i) const { return controller->medicalEquipments[size_t(i)].Get(); }
    // The bone panel shown and the fader over it gone (it takes every press while it is up).
    void UntilBones()
    {
        ASSERT_TRUE(StepUntil([&] { return controller->bonePanel->GetSceneObject()->ActiveSelf(); }, 300));
        ASSERT_TRUE(StepUntil([&] { return !controller->fader->GetSceneObject()->ActiveSelf(); }, 60));
    }
    void UntilTools() { ASSERT_TRUE(StepUntil([&] { return controller->IsClickable(); }, 900)); }
    void PlaceAllBones()
    {
        for (int i = 0; i < 3; ++i) {
            Carry(At(Bone(i)), At(Slot(i)));
            Lift();
            Step(20);
        }
    }

    GameController* controller = nullptr;
    CountingKit::HintDragController* dragHint = nullptr;
    CountingKit::HintTapController* tapHint = nullptr;
    engine::RectTransform* bubble = nullptr;
};

// The whole game: the greeting under the megaphone, the bone panel after voice 0 and the fade,
// the button after voice 1, the bones, voice 2, the leg panel, the bubble, the tools in order,
// the end panel and one finish while doctor and girl fade out.
TEST_F(DoctorTest, MainRoadToOneFinish)
{
    MakeGame();
    Step();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone"));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[0]);
    Step(Frames(1.0f) + Frames(0.5f) + 2);
    EXPECT_FALSE(controller->mainPanel->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(controller->bonePanel->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(controller->doctor->Color().a, 0.0f);
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]);
    EXPECT_THAT(FreshEvents(), IsEmpty()) << "the icon stays up through voices 0 and 1";
    Step(Frames(1.0f) + 2);
    EXPECT_THAT(FreshEvents(), ElementsAre("hideMegafone", "showRepeat"));
    Step(Frames(0.5f));
    EXPECT_FALSE(controller->fader->GetSceneObject()->ActiveSelf());

    PlaceAllBones();
    EXPECT_EQ(controller->Progress(), 3);
    // The stage's own hide, then the task voice's.
    EXPECT_THAT(FreshEvents(), ElementsAre("hideRepeat", "hideRepeat", "showMegafone"));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[2]);
    UntilTools();
    EXPECT_TRUE(controller->legPanel->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(controller->bonePanel->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Vector2(bubble->AnchoredPosition()), Vector2(0, 300));
    EXPECT_EQ(bubble->GetChild(0)->LocalScale(), Vector3(1, 1, 0));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(StepUntil([&] { return Tool(i)->Enabled(); }, 600));
        Tap(Tool(i));
        EXPECT_TRUE(Tool(i)->IsPressed());
        EXPECT_EQ(controller->CurrentId(), i + 1);
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(12)));
    EXPECT_TRUE(controller->mainPanel->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(controller->fader->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[4]);
    EXPECT_GT(controller->girl->Color().a, 0.9f) << "finish comes while the faces are still fading";
    EXPECT_EQ(Vector2(bubble->AnchoredPosition()), Vector2(0, 700));
    Step(120);
    EXPECT_EQ(finishes, 1);
}

// A bone is taken by its own slot while the finger is still down; passing over a wrong slot
// does nothing until it is dropped there: then it wiggles home, rests 1.5 s and can be dragged
// again. Dropped on empty space it slides home in 0.5 s and can be dragged at once.
TEST_F(DoctorTest, BonesSnapWhileDraggedAndWrongDropsRest)
{
    MakeGame();
    UntilBones();
    const Vector3 home = Bone(0)->GetTransform()->LocalPosition();

    Carry(At(Bone(0)), At(Slot(1)));
    EXPECT_FALSE(Bone(0)->IsWrong()) << "passing over a wrong slot marks nothing";
    EXPECT_EQ(Bone(0)->GetTransform()->Parent(), controller->bonePanel.Get());
    Lift();
    EXPECT_FALSE(Bone(0)->Interactable());
    EXPECT_FALSE(Bone(0)->Enabled());
    ExpectWiggleAndRest(Bone(0));
    EXPECT_LT((Bone(0)->GetTransform()->LocalPosition() - home).Magnitude(), 1.0f);

    Carry(At(Bone(0)), {0, 540}); // empty space between the rows
    Lift();
    EXPECT_TRUE(Bone(0)->Interactable());
    Step(Frames(0.5f) + 1);
    EXPECT_LT((Bone(0)->GetTransform()->LocalPosition() - home).Magnitude(), 0.5f);

    Carry(At(Bone(0)), At(Slot(0)));
    EXPECT_TRUE(Bone(0)->IsTouched()) << "taken before the finger lifts";
    EXPECT_EQ(Bone(0)->GetTransform()->Parent(), Slot(0)->GetTransform());
    EXPECT_TRUE(Slot(0)->isComplite);
    EXPECT_EQ(controller->Progress(), 1);
    Carry(At(Slot(0)), At(Slot(2)), 6); // the finger goes on without the bone
    Lift();
    EXPECT_EQ(Bone(0)->GetTransform()->Parent(), Slot(0)->GetTransform());
    Step(Frames(0.75f) + 2);
    EXPECT_EQ(Bone(0)->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(Bone(0)->GetTransform()->LocalScale(), Vector3(1.05f, 1.05f, 1.05f));
}

// A bone that cannot be dragged does not follow the finger, and its own slot does not take it
// from where it lies when that finger passes over the slot.
TEST_F(DoctorTest, ABoneThatCannotBeDraggedIsNotTakenByItsOwnSlot)
{
    MakeGame();
    UntilBones();
    Bone(0)->SetInteractable(false);
    const Vector3 home = Bone(0)->GetTransform()->Position();
    Carry(At(Bone(0)), At(Slot(0)));
    Lift();
    Step(2);
    EXPECT_FALSE(Bone(0)->IsTouched());
    EXPECT_FALSE(Slot(0)->isComplite);
    EXPECT_EQ(controller->Progress(), 0);
    EXPECT_NE(Bone(0)->GetTransform()->Parent(), Slot(0)->GetTransform());
    EXPECT_LT((Bone(0)->GetTransform()->Position() - home).Magnitude(), 1.0f);
}

// A press without a drag plays the pick-up sound and grows the bone to 1.05, the release
// shrinks it back to 1.
TEST_F(DoctorTest, PressWithoutDrag)
{
    MakeGame();
    UntilBones();
    engine::InputSimulator::TouchDown(0, At(Bone(1)));
    Step(Frames(0.1f) + 2);
    EXPECT_NEAR(Bone(1)->GetTransform()->LocalScale().x, 1.05f, 1e-4f);
    EXPECT_TRUE(sound->AudioSource()->IsPlaying());
    Lift();
    Step(Frames(0.1f) + 1);
    EXPECT_NEAR(Bone(1)->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Bone(1)->GetTransform()->GetSiblingIndex(), controller->bonePanel->ChildCount() - 1);
}

// The tools: taps before the first icon has grown are ignored, a tool out of order changes
// nothing, tools are off during a treatment, and after the third none comes back.
TEST_F(DoctorTest, ToolsInTheirOrder)
{
    MakeGame();
    UntilBones();
    PlaceAllBones();
    ASSERT_TRUE(StepUntil([&] { return controller->legPanel->GetSceneObject()->ActiveSelf(); }, 300));
    for (auto& tool : controller->medicalEquipments) tool->SetEnabled(true);
    Tap(Tool(0));
    EXPECT_FALSE(Tool(0)->IsPressed()) << "not clickable before the first icon";
    UntilTools();
    Tap(Tool(2));
    EXPECT_EQ(controller->CurrentId(), 0);
    EXPECT_FALSE(Tool(2)->IsPressed());
    Tap(Tool(0));
    EXPECT_EQ(controller->CurrentId(), 1);
    EXPECT_FALSE(Tool(1)->Enabled()) << "the spray's treatment switches every tool off";
    Tap(Tool(1));
    EXPECT_EQ(controller->CurrentId(), 1);
    Step(Frames(3.167f) + Frames(0.2f) + 2);
    EXPECT_TRUE(Tool(1)->Enabled());
    EXPECT_FALSE(Tool(0)->Enabled());
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(bubble->GetChild(0)->LocalScale(), Vector3(0, 0, 0));
    EXPECT_EQ(bubble->GetChild(1)->LocalScale(), Vector3(1, 1, 0));
    Tap(Tool(1));
    ASSERT_TRUE(StepUntil([&] { return Tool(2)->Enabled(); }, 600));
    Tap(Tool(2));
    EXPECT_EQ(controller->CurrentId(), 3);
    Step(Frames(5.2f));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Tool(i)->Enabled());
}

// With the child idle a hand shows 8 s after the bone panel (voice 1 still counts in), from
// the last draggable bone to its slot, and again after each hand; a snap re-arms a full 8 s;
// in the tool stage the hand taps the next tool.
TEST_F(DoctorTest, IdleHandsOfBothStages)
{
    MakeGame();
    ASSERT_TRUE(StepUntil([&] { return controller->bonePanel->GetSceneObject()->ActiveSelf(); }, 300));
    Step(Frames(8.0f));
    EXPECT_EQ(dragHint->GetTransform()->ChildCount(), 0);
    Step(3);
    ASSERT_EQ(dragHint->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(dragHint->from, Bone(2)->GetTransform()->Position());
    EXPECT_EQ(dragHint->to, Slot(2)->GetPosition());
    Step(Frames(1.5f));
    EXPECT_TRUE(dragHint->timerIsRunning) << "re-armed when the hand has gone";

    Carry(At(Bone(2)), At(Slot(2)));
    Lift();
    EXPECT_NEAR(dragHint->timeRemaining, 8.0f, 0.2f);
    Step(Frames(8.0f) + 3);
    ASSERT_GE(dragHint->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(dragHint->to, Slot(1)->GetPosition()) << "the last bone still draggable";

    Carry(At(Bone(1)), At(Slot(1)));
    Lift();
    Carry(At(Bone(0)), At(Slot(0)));
    Lift();
    EXPECT_FALSE(dragHint->timerIsRunning);
    UntilTools();
    ASSERT_TRUE(StepUntil([&] { return tapHint->GetTransform()->ChildCount() > 0; }, Frames(9)));
    EXPECT_EQ(tapHint->from, Tool(0)->GetTransform()->Position());
    Step(Frames(0.5f));
    Tap(Tool(0));
    EXPECT_FALSE(tapHint->timerIsRunning) << "stopped until the next icon";
}

// A press of the repetition button replays the clip on the voice player: the task voice in
// the bone stage, the closing voice at the end; the hub drops the listener at finish.
TEST_F(DoctorTest, RepetitionReplaysTheVoiceOnThePlayer)
{
    MakeGame();
    UntilBones();
    Step(Frames(1.0f) + 2);
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[1]);
    EXPECT_TRUE(sound->VoicePlaying());
    Step(Frames(1.0f) + 2);
    EXPECT_THAT(FreshEvents(), ElementsAre("showRepeat", "hideMegafone"));
}

} // namespace
} // namespace GameContents::TaskelCompany_puzzles_8c237404::test
