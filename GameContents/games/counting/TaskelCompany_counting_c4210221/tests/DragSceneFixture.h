/*
 * Builds a playable scene for the tests and drives it with simulated touches, so that voices,
 * positions and events can be checked frame by frame. MakeScene creates the sound objects, the
 * hint and an inactive controller, has MakeTask fill one entry of the controller's task list per
 * object list in the row, and then activates the controller. The other helpers drag, release,
 * count and read cards back through that controller. Its pointer is null until MakeScene has run,
 * so a test calls MakeScene first.
 */
#pragma once
// A one-task drag-the-number scene made in code on an overlay canvas (world units are screen
// pixels): the kit, N counted objects in one group, three hidden cards, the slot, three
// centred objects, two signs and the hint hand; touches by the input simulator.
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitTap.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberDrag.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/games/counting/TaskelCompany_counting_c4210221/Register.h"

#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/media/AnimModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::TaskelCompany_counting_c4210221::test {

// Holds raw pointers into the scene made last. They are set by MakeScene and stay null before it.
class DragSceneTest : public CountingKit::test::ModuleTest {
protected:
    // Registers the module's components and asks for 1600 by 1000; the fader in MakeScene is given
    // the same size so that it covers the screen.
    DragSceneTest() : ModuleTest(&Register, 1600, 1000) {}

    // The scene of `row` with `count` objects (the row's count unless it takes `taskOne`).
    // Voices last 1, 2, 2 and 3 s, number words 0.5 s, sounds 0.25 s (the correct sound 0.5 s).
    void MakeScene(const SceneRow& sceneRow, int taskOne, int pictures = 17, int taskTwo = 0)
    {
        row = &sceneRow;
        MakeCanvas();

        auto* kit = engine::SceneObject::Create("Kit");
        sound = kit->AddComponent<CountingKit::SoundController>();
        megaphone = kit->AddComponent<CountingKit::MegaPhoneController>();
        sound->voiceSource = kit->AddComponent<engine::AudioSource>();
        sound->audioSource = engine::SceneObject::Create("Effects")->AddComponent<engine::AudioSource>();
        // The order matters because the code under test picks voices by index. PassIntro relies on
        // the first two lengths, 1 s and 2 s; a test that replaces this list has to do its own
        // waiting.
        sound->voices = {Clip("opening", 1), Clip("count", 2), Clip("numberVoice", 2), Clip("closing", 3)};
        sound->sounds = {Clip("appear", 0.25f), Clip("wrong", 0.25f), Clip("correct", 0.5f)};
        // Eighteen words cover a count of 17 whose group waits past the last word: that rule reads
        // `numbers[17]`, the eighteenth entry.
        for (int i = 1; i <= 18; ++i) sound->numbers.push_back(Clip("n" + std::to_string(i), 0.5f));
        sound->megaPhoneController = megaphone;
        megaphone->soundController = sound;

        hint = MakeDragHint();

        auto* controllerObj = engine::SceneObject::Create("Controller");
        // The controller stays inactive while its fields and tasks are filled, so that it starts
        // with a complete scene. Activating it here would start it without cards, slot or objects.
        controllerObj->SetActive(false);
        controller = controllerObj->AddComponent<FruitController>();
        controller->row = row;
        controller->soundController = sound;
        controller->megaPhoneController = megaphone;
        controller->hintDragController = hint;
        controller->taskOne = taskOne;
        controller->tasks[1].number = taskTwo;
        controller->tasks[2].number = 3;
        // Picture i is named by its number and sits at index i - 1. Faces() turns these names back
        // into numbers, so they have to stay plain digits.
        for (int i = 1; i <= pictures; ++i) controller->numberImages.push_back(Picture(std::to_string(i)));
        controller->backgroundImages = {Picture("red"), Picture("green"), Picture("blue")};

        const int count = sceneRow.Tasks();
        // A row with several object lists also gets panels and a fader. The fader starts
        // transparent, inactive and outside raycasts, so it takes no touches from the cards.
        if (count > 1) {
            auto* faderRt = Rect("Fader", canvas, {0, 0}, {1600, 1000});
            controller->fader = faderRt->GetSceneObject()->AddComponent<engine::Image>();
            controller->fader->SetColor({0, 0, 0, 0});
            controller->fader->SetRaycastTarget(false);
            faderRt->GetSceneObject()->SetActive(false);
        }
        // MakeTask reads the row, the counts and the kit pointers set above, so it runs after them
        // and before the controller is activated.
        for (int t = 0; t < count; ++t) MakeTask(t, count > 1);
        // The tasks were filled through `tasks[0]` and are read back here as `firstSlot` and
        // `balls`. Task one needs at least one object, since the group is found as the parent of
        // the first.
        slot = controller->firstSlot.Get();
        group = controller->balls[0]->GetTransform()->Parent();
        controllerObj->SetActive(true);
    }

    // Task `t` with its slot, three hidden cards, centred objects (each with two children that
    // carry an image and a child image), two signs and its group of objects; under its own
    // panel (inactive but for task one) when the scene has several tasks.
    void MakeTask(int t, bool onAPanel)
    {
        CountingTask& task = controller->tasks[size_t(t)];
        engine::Transform* parent = canvas;
        if (onAPanel) {
            parent = Rect("Panel" + std::to_string(t), canvas, {0, 0}, {10, 10});
            task.panel = parent->GetSceneObject();
        }
        // The slot stands at y 300, well above the cards' resting row at y -250, so a card has to
        // be dragged to reach it.
        auto* slotRt = Rect("Slot", parent, {0, 300}, {160, 160});
        slotRt->GetSceneObject()->AddComponent<engine::Image>();
        Rect("Mark", slotRt, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
        auto* taskSlot = slotRt->GetSceneObject()->AddComponent<NumberSlot>();
        taskSlot->row = row;
        taskSlot->gameController = controller;
        taskSlot->soundController = sound;
        taskSlot->hintDragController = hint;
        task.slot = taskSlot;

        // Cards, backgrounds and faces are parallel lists: index k means the same card in all
        // three. For k = 0, 1, 2 the x is -400, 0 and 400, and the card rises from y -600 to its
        // destination at y -250.
        for (int k = 0; k < 3; ++k) {
            auto* cardRt = Rect("Card" + std::to_string(k), parent, {float(-400 + 400 * k), -600}, {150, 150});
            auto* obj = cardRt->GetSceneObject();
            obj->AddComponent<engine::CanvasGroup>();
            task.backgrounds.push_back(obj->AddComponent<engine::Image>());
            auto* face = Rect("Face", cardRt, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
            // The face lies over the card; without raycasts it leaves the touch to the card's own
            // image.
            face->SetRaycastTarget(false);
            task.faces.push_back(face);
            auto* card = obj->AddComponent<NumberDrag>();
            card->row = row;
            card->soundController = sound;
            card->destination = {float(-400 + 400 * k), -250, 0};
            task.cards.push_back(card);
            obj->SetActive(false);
        }
        auto* centredGroup = Rect("CentredGroup", parent, {0, 300}, {10, 10});
        // Five objects stand 200 apart, from x 0 to 800, with three parts apiece. Tests read the
        // first part's colour through GetChild(0).
        for (int k = 0; k < 5; ++k) {
            auto* c = Rect("Centred" + std::to_string(k), centredGroup, {float(200 * k), 0});
            c->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            for (int j = 0; j < 3; ++j) {
                auto* child = Rect("Part" + std::to_string(j), c, {0, 0}, {10, 10});
                child->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
                Rect("Mark", child, {0, 0}, {5, 5})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            }
            task.centred.push_back(c->GetSceneObject());
        }
        Objects signs = {Rect("SignA", parent, {100, 900})->GetSceneObject(), Rect("SignB", parent, {300, 900})->GetSceneObject()};
        for (auto& s : signs) s->GetTransform()->SetLocalScale({0, 0, 0});

        auto* taskGroup = Rect("Group", parent, {0, 0}, {10, 10});
        // How many objects are made depends on the flow: one task takes the controller's count,
        // three tasks take 1, 2 and 3 for t = 0, 1, 2, and the two-task flows take the number
        // stored in the task.
        const int objects = row->flow == TaskFlow::OneTask ? controller->Count()
                            : row->flow == TaskFlow::ThreeTasks ? t + 1
                                                                : task.number;
        for (int i = 0; i < objects; ++i) {
            // Objects are 60 wide and 70 apart, so seventeen of them end at x -600 + 70 * 16 = 520
            // and still fit the screen.
            auto* objRt = Rect("Fruit" + std::to_string(i), taskGroup, {float(-600 + 70 * i), 100}, {60, 60});
            auto* obj = objRt->GetSceneObject();
            obj->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.5f});
            // The label has to stay the first child: tests find it with GetChild(0) and expect it
            // to be active after the tap.
            auto* label = Rect("Label", objRt, {0, 0});
            label->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            label->GetSceneObject()->SetActive(false);
            auto* tap = obj->AddComponent<FruitTap>();
            tap->row = row;
            tap->gameController = controller;
            tap->soundController = sound;
            tap->myColor = {1, 0, 0, 0};
            // The cards and signs must exist by now, as the tap receives both lists here.
            tap->taskNumbers = task.cards;
            tap->uiObjects = signs;
            task.objects.push_back(tap);
        }
        // Later panels are switched off last, once their contents are built; task one's panel
        // stays active.
        if (onAPanel && t > 0) task.panel->SetActive(false);
    }

    static engine::Vector2 At(engine::Component* c)
    {
        auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Presses on `card`, moves in `steps` to `to` and holds there (release with Release()).
    void DragTo(engine::Component* card, engine::Vector2 to, int steps = 6)
    {
        // The path is split evenly and one frame passes after the press and after each move. With
        // 6 steps the touch covers a sixth of the way per frame and the last move lands exactly on
        // `to`.
        const engine::Vector2 from = At(card);
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / float(steps)));
            Step();
        }
    }
    void Release()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    NumberDrag* Card(int id) const
    {
        // Looks through task one's cards. The right card carries id 1 and both wrong ones id 0, so
        // Card(0) gives the first wrong card in list order.
        for (auto& c : controller->taskOneNumbers)
            if (c->id == id) return c.Get();
        return nullptr;
    }
    // The number each card shows, in card order.
    std::vector<int> Faces() const
    {
        // Needs a sprite on each face; std::stoi throws if a sprite's name does not begin with a
        // number.
        std::vector<int> out;
        for (auto& f : controller->draggableNumbersTaskOne) out.push_back(std::stoi(f->GetSprite()->Name()));
        return out;
    }
    // Steps until the intro is over and taps are taken (voice 0 and voice 1 have had their length).
    void PassIntro() { Step(Frames(1 + 2) + 4); }
    void CountAll()
    {
        // Taps in list order and lets each 0.5 s word end, plus two frames, because a tap during a
        // word is not counted.
        for (auto& tap : controller->balls) {
            Tap(tap.Get());
            Step(Frames(0.5f) + 2);
        }
    }

    // Points at the caller's row, which must outlive the scene; rows from RowOf do.
    const SceneRow* row = nullptr;
    engine::Transform* group = nullptr;
    CountingKit::HintDragController* hint = nullptr;
    FruitController* controller = nullptr;
    NumberSlot* slot = nullptr;
};

// The row of a scene by name.
inline const SceneRow& RowOf(const std::string& scene)
{
    // An unknown name throws, so a mistyped scene fails its test at once.
    for (auto& r : DragScenes())
        if (r.scene == scene) return r;
    throw std::runtime_error("no scene " + scene);
}

} // namespace GameContents::TaskelCompany_counting_c4210221::test
