/*
 * Builds a drag-the-number scene for one SceneRow and plays it with simulated touches. SetUp
 * prepares the screen and the registry, then MakeScene creates the objects and fills the fields
 * that the touch helpers read, so it has to run before them. A full round goes through PassIntro,
 * CountAll, DragTo onto the slot and Release. The helpers wait by stepping frames for the clip
 * lengths chosen in MakeScene, so a changed length there has to be followed in the waits.
 */
#pragma once
// A one-task drag-the-number scene made in code on an overlay canvas (world units are screen
// pixels): the kit, N counted objects in one group, three hidden cards, the slot, three
// centred objects, two signs and the hint hand; touches by the input simulator.
#include "GameContents/TaskelCompany_counting_c4210221/FruitController.h"
#include "GameContents/TaskelCompany_counting_c4210221/FruitTap.h"
#include "GameContents/TaskelCompany_counting_c4210221/NumberDrag.h"
#include "GameContents/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/TaskelCompany_counting_c4210221/Register.h"

#include "GameContents/counting_kit/HintHand.h"
#include "GameContents/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/AnimModule.h"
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
#include "engine/ui/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::TaskelCompany_counting_c4210221::test {

class DragSceneTest : public CountingKit::test::CountingKitTest {
protected:
    // The base set-up comes first because `engine` is used here. The module's types are registered
    // before a test builds its scene.
    void SetUp() override
    {
        CountingKitTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
        Register(engine->GetRegistry());
    }

    // The sprites share one static 4 x 4 texture and differ only in name. The name carries the
    // meaning: number pictures are called "1", "2" and so on, and Faces() turns it back into a
    // number.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name)
    {
        static auto texture = std::make_shared<engine::Texture2D>(4, 4);
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
        sprite->SetName(name);
        return sprite;
    }
    // `at` is relative to `parent`, so a child made at {0, 0} sits on its parent's origin.
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetLocalPosition({at.x, at.y, 0});
        return rt;
    }

    // The scene of `row` with `count` objects (the row's count unless it takes `taskOne`).
    // Voices last 1, 2, 2 and 3 s, number words 0.5 s, sounds 0.25 s (the correct sound 0.5 s).
    void MakeScene(const SceneRow& sceneRow, int taskOne, int pictures = 17)
    {
        // Only the address is kept, here and in the controller, slot, cards and objects, so the
        // row must outlive the scene. Pass a row from RowOf(), not a temporary.
        row = &sceneRow;
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        canvas = canvasObj->GetTransform();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();

        auto* kit = engine::SceneObject::Create("Kit");
        sound = kit->AddComponent<CountingKit::SoundController>();
        megaphone = kit->AddComponent<CountingKit::MegaPhoneController>();
        sound->voiceSource = kit->AddComponent<engine::AudioSource>();
        sound->audioSource = engine::SceneObject::Create("Effects")->AddComponent<engine::AudioSource>();
        sound->voices = {Clip("opening", 1), Clip("count", 2), Clip("numberVoice", 2), Clip("closing", 3)};
        sound->sounds = {Clip("appear", 0.25f), Clip("wrong", 0.25f), Clip("correct", 0.5f)};
        // Word i sits at index i - 1. There are 18 words for the default 17 pictures because a row
        // may wait for `numbers[N]`: with N = 17 that is index 17, the clip "n18".
        for (int i = 1; i <= 18; ++i) sound->numbers.push_back(Clip("n" + std::to_string(i), 0.5f));
        sound->megaPhoneController = megaphone;
        megaphone->soundController = sound;

        auto* hints = Rect("Hints", canvas, {0, 0});
        hint = hints->GetSceneObject()->AddComponent<CountingKit::HintDragController>();
        auto* hand = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        hand->AddComponent<engine::SkeletonGraphic>();
        hand->AddComponent<CountingKit::HintDrag>()->rigVisual = hand->GetComponent<engine::SkeletonGraphic>();
        // The hand is a template: it stays inactive, and the hint timer shows an activated copy of
        // it.
        hand->SetActive(false);
        hint->hintBlueprints = hand;

        auto* controllerObj = engine::SceneObject::Create("Controller");
        // The controller stays off while its lists are filled and is switched on as the last step,
        // so nothing it does on becoming active can meet a half-built scene.
        controllerObj->SetActive(false);
        controller = controllerObj->AddComponent<FruitController>();
        controller->row = row;
        controller->soundController = sound;
        controller->megaPhoneController = megaphone;
        controller->hintDragController = hint;
        controller->taskOne = taskOne;
        // Names run from "1" to `pictures`, so the picture of number n is at index n - 1.
        for (int i = 1; i <= pictures; ++i) controller->numberImages.push_back(Picture(std::to_string(i)));
        controller->backgroundImages = {Picture("red"), Picture("green"), Picture("blue")};

        auto* slotRt = Rect("Slot", canvas, {0, 300}, {160, 160});
        slotRt->GetSceneObject()->AddComponent<engine::Image>();
        Rect("Mark", slotRt, {0, 0})->GetSceneObject()->AddComponent<engine::Image>();
        slot = slotRt->GetSceneObject()->AddComponent<NumberSlot>();
        slot->row = row;
        slot->gameController = controller;
        slot->soundController = sound;
        slot->hintDragController = hint;
        controller->firstSlot = slot;

        for (int k = 0; k < 3; ++k) {
            // The cards stand at x = -400, 0 and 400. Each begins at y = -600 and has its
            // destination at the same x, 350 units higher at y = -250.
            auto* cardRt = Rect("Card" + std::to_string(k), canvas, {float(-400 + 400 * k), -600}, {150, 150});
            auto* obj = cardRt->GetSceneObject();
            obj->AddComponent<engine::CanvasGroup>();
            // Background, face and card are each added once per pass, so index k means the same
            // card in all three lists. Faces() relies on this for its card order.
            controller->draggableNumberBackgroundTaskOne.push_back(obj->AddComponent<engine::Image>());
            auto* faceObj = Rect("Face", cardRt, {0, 0})->GetSceneObject();
            auto* face = faceObj->AddComponent<engine::Image>();
            // The face covers part of the card; with its raycasts off, a touch there hits the
            // card's own image, on the object that carries NumberDrag.
            face->SetRaycastTarget(false);
            controller->draggableNumbersTaskOne.push_back(face);
            auto* card = obj->AddComponent<NumberDrag>();
            card->row = row;
            card->soundController = sound;
            card->destination = {float(-400 + 400 * k), -250, 0};
            controller->taskOneNumbers.push_back(card);
            obj->SetActive(false);
        }
        for (int k = 0; k < 3; ++k) controller->centeredFirstObjects.push_back(Rect("Centred" + std::to_string(k), canvas, {float(200 * k), 300})->GetSceneObject());
        Objects signs = {Rect("SignA", canvas, {100, 900})->GetSceneObject(), Rect("SignB", canvas, {300, 900})->GetSceneObject()};
        // The signs are active but scaled to zero, so they start out invisible without being
        // switched off.
        for (auto& s : signs) s->GetTransform()->SetLocalScale({0, 0, 0});

        group = Rect("Group", canvas, {0, 0}, {10, 10});
        // Count() is asked only now, after the controller has its row and `taskOne`.
        const int count = controller->Count();
        for (int i = 0; i < count; ++i) {
            // Objects are 60 wide and 70 apart, which leaves a gap of 10, so a tap on one centre
            // can't reach a neighbour. With 17 objects the last centre is at -600 + 70 * 16 = 520.
            auto* objRt = Rect("Fruit" + std::to_string(i), group, {float(-600 + 70 * i), 100}, {60, 60});
            auto* obj = objRt->GetSceneObject();
            obj->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.5f});
            auto* label = Rect("Label", objRt, {0, 0});
            // The label lies over the object's centre, where Tap() touches, so it must not take
            // the raycast once it is shown.
            label->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
            label->GetSceneObject()->SetActive(false);
            auto* tap = obj->AddComponent<FruitTap>();
            tap->row = row;
            tap->gameController = controller;
            tap->soundController = sound;
            tap->myColor = {1, 0, 0, 0};
            // The card list is handed over complete, which is why the cards are made before the
            // counted objects.
            tap->taskNumbers = controller->taskOneNumbers;
            tap->uiObjects = signs;
            controller->balls.push_back(tap);
        }
        controllerObj->SetActive(true);
    }

    // A world position can serve as a touch position only because the overlay canvas uses screen
    // pixels as world units; z is dropped.
    static engine::Vector2 At(engine::Component* c)
    {
        auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Press and release are stepped separately, so the input module sees the finger down before it
    // goes up.
    void Tap(engine::Component* c)
    {
        engine::InputSimulator::TouchDown(0, At(c));
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Presses on `card`, moves in `steps` to `to` and holds there (release with Release()).
    void DragTo(engine::Component* card, engine::Vector2 to, int steps = 6)
    {
        // The start is read once, before the press, because the card may follow the finger. The
        // path is then a straight line in equal parts: with 6 steps, a way of 600 pixels advances
        // 100 at a time.
        const engine::Vector2 from = At(card);
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // The casts matter: the integer quotient i / steps would stay 0 until the last step.
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / float(steps)));
            Step();
        }
    }
    void Release()
    {
        // Finger 0 is the one DragTo() left down.
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Gives null when no card has this id, so a test should check the result before using it.
    NumberDrag* Card(int id) const
    {
        for (auto& c : controller->taskOneNumbers)
            if (c->id == id) return c.Get();
        return nullptr;
    }
    // The number each card shows, in card order.
    std::vector<int> Faces() const
    {
        // Needs a number picture on each card, which MakeScene itself does not set; std::stoi
        // throws on a name that does not begin with a number.
        std::vector<int> out;
        for (auto& f : controller->draggableNumbersTaskOne) out.push_back(std::stoi(f->GetSprite()->Name()));
        return out;
    }
    // Steps until the intro is over and taps are taken (voice 0 and voice 1 have had their length).
    void PassIntro() { Step(Frames(1 + 2) + 4); }
    void CountAll()
    {
        // Taps go in the order the objects were made, left to right. The wait covers the 0.5 s
        // number word plus two frames, so one word can end before the next tap.
        for (auto& tap : controller->balls) {
            Tap(tap.Get());
            Step(Frames(0.5f) + 2);
        }
    }

    // These are null until MakeScene sets them, and the fixture does not delete what they point
    // to.
    const SceneRow* row = nullptr;
    engine::Transform* canvas = nullptr;
    engine::Transform* group = nullptr;
    CountingKit::HintDragController* hint = nullptr;
    FruitController* controller = nullptr;
    NumberSlot* slot = nullptr;
};

// The row of a scene by name.
inline const SceneRow& RowOf(const std::string& scene)
{
    for (auto& r : OneTaskScenes())
        if (r.scene == scene) return r;
    // An unknown name ends the test with a message instead of running it on a default row.
    throw std::runtime_error("no scene " + scene);
}

} // namespace GameContents::TaskelCompany_counting_c4210221::test
