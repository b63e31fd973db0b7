// The cooking kit in the frame loop: the pooled sounds, an item dragged and released beside or
// over the slot, the automatic release in the radius, the slot chain's events, and the food
// manager's steps from the first food to the next one.
#include "GameContents/kits/cooking_kit/CookingKit.h"
#include "GameContents/kits/cooking_kit/FoodManager.h"
#include "GameContents/kits/cooking_kit/HintGetter.h"
#include "GameContents/kits/cooking_kit/KitRegistration.h"
#include "GameContents/kits/cooking_kit/tests/CookingTest.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace GameContents::CookingKit::test {
namespace {

// The slot chain's next-state and next-food events counted while it lives. Its listeners are
// wrapped once, so that the same ones are removed when it goes (a lambda equals only its own
// wrapping) and no later test raises into this one's stack.
struct SlotEvents {
    int states = 0, foods = 0;
    const engine::Delegate<> onState{[this] { ++states; }};
    const engine::Delegate<> onFood{[this] { ++foods; }};

    SlotEvents()
    {
        DropSlot::NextState.Add(onState);
        DropSlot::NextFood.Add(onFood);
    }
    ~SlotEvents()
    {
        DropSlot::NextState.Remove(onState);
        DropSlot::NextFood.Remove(onFood);
    }
    SlotEvents(const SlotEvents&) = delete;
    SlotEvents& operator=(const SlotEvents&) = delete;
};

class CookingKitTest : public CookingTest {
protected:
    void SetUp() override
    {
        CookingTest::SetUp();
        auto module = engine->GetRegistry().ForModule("Cooking");
        VELMORA_REGISTER_COMPONENTS(module, AudioPlayer, DragAndDropItem, DropSlot);
        module.RegisterComponent<CountingKit::HintDrag>("Hint");
        player = MakeSceneWithPlayer();
        player->bg = Clip("bg", 2);
    }
    // A food of `layers` slots under one parent at `at`, each with one picture child.
    engine::Transform* Food(engine::Transform* parent, int layers, engine::Vector2 at = {0, 200})
    {
        auto* food = Rect("Food", parent, at, {200, 200});
        auto* slots = Rect("Slots", food, {0, 0}, {200, 200});
        for (int k = 0; k < layers; ++k) {
            auto* slot = Rect("Slot" + std::to_string(k), slots, {0, 0}, {200, 200});
            slot->GetSceneObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
            auto* picture = Rect("Layer", slot, {0, 0}, {200, 60})->GetSceneObject()->AddComponent<engine::Image>();
            picture->SetEnabled(false);
            auto* s = slot->GetSceneObject()->AddComponent<DropSlot>();
            s->scaleTime = 0.2f;
            s->rotateRandomZ = false;
            if (k > 0) slot->GetSceneObject()->SetActive(false);
        }
        Rect("HandPlace", food, {0, 100}, {10, 10});
        Rect("TopPlace", food, {0, 60}, {10, 10});
        Rect("Top", food, {0, 150}, {100, 40});
        return food;
    }
    DragAndDropItem* Item(engine::Transform* plate, const std::string& name)
    {
        auto* rt = Rect(name, plate, {0, 0}, {120, 120});
        rt->GetSceneObject()->AddComponent<engine::Image>();
        auto* item = rt->GetSceneObject()->AddComponent<DragAndDropItem>();
        item->Init({Picture(name + "-plate"), Picture(name + "-held"), Picture(name + "-food")});
        return item;
    }
    // A manager of `form` in `kitForm`, not yet enabled: a food of two layers, two plates (with
    // pictures, or bare) and `steps` steps of two ingredients each.
    FoodManager* MakeManager(FoodForm form, KitForm kitForm, int steps, bool platePictures = true);

    // The idle drag hand on "HintController", from A (left) to B (right) across the canvas, its
    // hand template asleep.
    CountingKit::HintDragController* MakeDragHint()
    {
        auto* hand = engine::SceneObject::Create("HintController")->AddComponent<CountingKit::HintDragController>();
        auto* templ = engine::SceneObject::CreateWith<engine::RectTransform>("HandTemplate");
        templ->AddComponent<CountingKit::HintDrag>();
        templ->SetActive(false);
        hand->hintBlueprints = templ;
        hand->pointA = Rect("A", canvas, {-200, 0}, {10, 10});
        hand->pointB = Rect("B", canvas, {200, 0}, {10, 10});
        return hand;
    }

    AudioPlayer* player = nullptr;
};

// The background takes one source for good; a busy pool grows by a copy, and a source is free
// again once its clip's length has passed.
TEST_F(CookingKitTest, ThePoolGrowsWhenBusyAndFreesAfterTheClip)
{
    Step();
    ASSERT_EQ(player->audioSourcesPool.size(), 1u);
    EXPECT_TRUE(player->audioSourcesPool[0]->IsPlaying());
    auto* bgSource = player->audioSourcesPool[0].Get();
    player->PlayClip(Clip("clipA", 0.5f), 1);
    player->PlayClip(Clip("b", 0.5f), 0.5f);
    EXPECT_EQ(player->audioSourcesPool.size(), 3u);
    EXPECT_EQ(log->Count("clipA"), 1) << "the clip's name is written";
    Step(32);
    player->PlayClip(Clip("c", 0.5f), 1);
    EXPECT_EQ(player->audioSourcesPool.size(), 3u) << "a freed source is taken again";
    EXPECT_TRUE(bgSource->GetSceneObject()->ActiveSelf());
    player->PlayClip(nullptr, 1);
    EXPECT_EQ(log->Count("null"), 1);
}

// A busy pool with no sound source to copy says so and plays nothing; the sources it has go on.
TEST_F(CookingKitTest, ABusyPoolWithoutASoundSourceSaysSoAndPlaysNothing)
{
    Step();
    player->PlayClip(Clip("first", 0.5f), 1); // takes the template's own source
    player->soundSource = nullptr;
    const std::size_t pooled = player->audioSourcesPool.size();
    player->PlayClip(Clip("second", 0.5f), 1);
    EXPECT_EQ(player->audioSourcesPool.size(), pooled) << "no source is made";
    EXPECT_TRUE(log->Contains("no sound source to copy"));
    EXPECT_TRUE(player->audioSourcesPool[0]->IsPlaying()) << "the background goes on";
    Step(32);
    player->PlayClip(Clip("third", 0.5f), 1);
    EXPECT_EQ(log->Count("no sound source to copy"), 1) << "a freed source plays the next clip";
}

// A release beside the slot, even inside the snapping radius, glides the item back and unlocks
// every item; a release over the slot drops it into the layer, whichever ingredient it carries.
TEST_F(CookingKitTest, ReleasesBesideAndOverTheSlot)
{
    auto* food = Food(canvas, 2);
    auto* plate = Rect("Plate0", canvas, {-300, -300}, {150, 150});
    auto* other = Rect("Plate1", canvas, {300, -300}, {150, 150});
    auto* item = Item(plate, "cheese");
    auto* second = Item(other, "tomato");
    SlotEvents events;
    const int& states = events.states;
    const int& foods = events.foods;
    Step();
    auto* slot0 = food->Find("Slots")->GetChild(0)->GetSceneObject()->GetComponent<DropSlot>();
    // Beside the slot: outside its rectangle, the item returns.
    Carry(At(item), At(slot0) + engine::Vector2{150, 0}, 10);
    EXPECT_EQ(item->GetTransform()->Parent(), canvas) << "held above the plates";
    EXPECT_FALSE(second->image->RaycastTarget()) << "no other item takes presses while one is held";
    Lift();
    Step(30);
    EXPECT_EQ(item->GetTransform()->Parent(), plate);
    EXPECT_TRUE(second->image->RaycastTarget());
    EXPECT_EQ(item->image->GetSprite()->Name(), "cheese-plate");
    EXPECT_FALSE(item->drop);
    // Over the slot, lifted at once (no time inside the radius): dropped.
    engine::InputSimulator::TouchDown(0, At(second));
    Step();
    engine::InputSimulator::TouchMove(0, At(slot0) + engine::Vector2{0, 30});
    Step();
    Lift();
    EXPECT_TRUE(second->drop);
    Step(60);
    EXPECT_EQ(second->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    auto* layer = slot0->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(layer->GetSprite()->Name(), "tomato-food");
    EXPECT_EQ(states, 1);
    EXPECT_EQ(foods, 0);
    EXPECT_FALSE(slot0->Enabled());
    EXPECT_EQ(DropSlot::OpenSlot(), food->Find("Slots")->GetChild(1)->GetSceneObject()->GetComponent<DropSlot>());
    EXPECT_FALSE(item->image->RaycastTarget()) << "after an accepted drop the others stay locked";
}

// Moving inside the radius for more than 0.05 s releases the item by itself; the finger lifted
// later does nothing more (no second decline); the last layer raises NextFood, never NextState.
TEST_F(CookingKitTest, TheAutomaticReleaseAndTheLastLayer)
{
    auto* food = Food(canvas, 1);
    auto* plate = Rect("Plate0", canvas, {-300, -300}, {150, 150});
    auto* item = Item(plate, "egg");
    item->decline = Clip("decline", 0.1f);
    SlotEvents events;
    const int& states = events.states;
    const int& foods = events.foods;
    Step();
    auto* slot = food->Find("Slots")->GetChild(0)->GetSceneObject()->GetComponent<DropSlot>();
    const float radius = float(engine::Screen::Height()) * 0.06f;
    Carry(At(item), At(slot) + engine::Vector2{radius * 0.5f, 0}, 6);
    EXPECT_FALSE(item->drop) << "one frame inside is not enough";
    for (int k = 0; k < 4; ++k) {
        engine::InputSimulator::TouchMove(0, At(slot) + engine::Vector2{radius * 0.5f, float(k)});
        Step();
    }
    EXPECT_TRUE(item->drop);
    EXPECT_GT(item->dragStopTimer, 5.0f);
    EXPECT_EQ(log->Count("decline"), 1);
    Lift();
    EXPECT_EQ(log->Count("decline"), 1) << "the lifted finger does nothing more";
    Step(60);
    EXPECT_EQ(foods, 1);
    EXPECT_EQ(states, 0);
}

// Holding still inside the radius does not release: only drag events add time.
TEST_F(CookingKitTest, HoldingStillInTheRadiusDoesNotRelease)
{
    auto* food = Food(canvas, 1);
    auto* item = Item(Rect("Plate0", canvas, {-300, -300}, {150, 150}), "egg");
    Step();
    auto* slot = food->Find("Slots")->GetChild(0);
    Carry(At(item), {slot->Position().x + 5, slot->Position().y}, 6);
    Step(60);
    EXPECT_FALSE(item->drop);
    Lift();
    EXPECT_TRUE(item->drop) << "lifted over the slot";
}

// The burger: the first step once the burger has arrived; a drop opens the next step with the
// new ingredients; after the last layer the hand serves it and the next burger starts again
// with the first step; the task voice plays with each burger and on a repeat press.
TEST_F(CookingKitTest, TheBurgerManagerBuildsFoodAfterFood)
{
    auto* m = MakeManager(FoodForm::Burger, KitForm::Reference, 2, false);
    auto* managerObj = m->GetSceneObject();
    managerObj->SetActive(true);
    Step();
    EXPECT_EQ(hub->Events(), (std::vector<std::string>{"hideRepeat", "showMegafone"}));
    EXPECT_EQ(m->statesIndex, -1) << "the burger is still on its way";
    EXPECT_EQ(m->plates[0]->ChildCount(), 0);
    Step(30);
    EXPECT_EQ(m->statesIndex, 0);
    Step(40);
    ASSERT_EQ(m->plates[0]->ChildCount(), 1);
    auto* first = m->plates[0]->GetChild(0)->GetSceneObject()->GetComponent<DragAndDropItem>();
    EXPECT_EQ(first->image->GetSprite()->Name(), "s0i0");
    Step(30);
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "after the task voice";
    EXPECT_EQ(log->Count("burger manager task play handler"), 1);

    auto dropFrom = [&](int plate) {
        auto* item = m->plates[size_t(plate)]->GetChild(0)->GetSceneObject()->GetComponent<DragAndDropItem>();
        auto* slot = DropSlot::OpenSlot();
        ASSERT_TRUE(slot);
        Carry(At(item), At(slot) + engine::Vector2{0, 40}, 5);
        Lift();
    };
    dropFrom(1);
    ASSERT_TRUE(StepUntil([&] { return m->statesIndex == 1; }, 200));
    Step(60);
    ASSERT_EQ(m->plates[0]->ChildCount(), 1);
    EXPECT_EQ(m->plates[0]->GetChild(0)->GetSceneObject()->GetComponent<DragAndDropItem>()->image->GetSprite()->Name(), "s1i0");
    auto* firstFood = m->localFood.Get();
    dropFrom(0);
    ASSERT_TRUE(StepUntil([&] { return m->statesIndex == -1; }, 200)) << "served after the last layer";
    ASSERT_TRUE(StepUntil([&] { return m->localFood.Get() != firstFood; }, 200));
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "the task voice with the next burger";
    ASSERT_TRUE(StepUntil([&] { return m->statesIndex == 0; }, 200)) << "the next burger starts with the first step";
    Step(60);
    EXPECT_EQ(m->plates[0]->GetChild(0)->GetSceneObject()->GetComponent<DragAndDropItem>()->image->GetSprite()->Name(), "s0i0");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 3);
    EXPECT_EQ(hub->Count("finish"), 0) << "never finishes";
    engine::Object::DestroyImmediate(managerObj);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 3) << "a destroyed manager no longer listens";
}

class FoodManagerTest : public CookingKitTest {};

FoodManager* CookingKitTest::MakeManager(FoodForm form, KitForm kitForm, int steps, bool platePictures)
{
    auto* templ = Food(canvas, 2);
    templ->GetSceneObject()->SetActive(false);
    auto* itemTemplate = Item(canvas, "template");
    itemTemplate->GetSceneObject()->SetActive(false);
    auto* handTemplate = Rect("Hand", canvas, {0, 0}, {80, 80});
    handTemplate->GetSceneObject()->AddComponent<engine::Image>();
    handTemplate->GetSceneObject()->SetActive(false);
    auto* managerObj = engine::SceneObject::Create("Manager");
    managerObj->SetActive(false);
    auto* m = managerObj->AddComponent<FoodManager>();
    m->form = form;
    m->kitForm = kitForm;
    m->foodBlueprint = templ->GetSceneObject();
    m->dragAndDropBlueprint = itemTemplate;
    m->handBlueprint = handTemplate->GetSceneObject();
    m->handsImages = {Picture("hand1")};
    m->foodSpawnPoint = Rect("Spawn", canvas, {-1200, 200}, {10, 10});
    m->foodPoint = Rect("Point", canvas, {0, 200}, {10, 10});
    m->foodEndPoint = Rect("End", canvas, {1200, 200}, {10, 10});
    m->handSpawnPoint = Rect("HandSpawn", canvas, {0, -700}, {10, 10});
    for (int i = 0; i < 2; ++i) {
        auto* plate = Rect("Plate" + std::to_string(i), canvas, {float(i) * 300 - 150, -300}, {150, 150});
        if (platePictures) plate->GetSceneObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
        m->plates.emplace_back(plate);
    }
    for (int s = 0; s < steps; ++s) {
        State step;
        for (int i = 0; i < 2; ++i) {
            const std::string n = "s" + std::to_string(s) + "i" + std::to_string(i);
            step.ingredients.push_back({Picture(n), Picture(n + "-held"), Picture(n + "-food")});
        }
        m->states.push_back(step);
    }
    m->intro = Clip("intro", 1);
    return m;
}

// The step change of the containers form's burger and the serving of the snapped form's pizza
// hold the idle hand: its countdown reads 16 s at once, and the hand comes 16 s later, not at
// the end of the 8 s it was counting.
TEST_F(FoodManagerTest, AStepChangeOrAServingHoldsTheIdleHandForSixteenSeconds)
{
    struct Case {
        const char* what;
        FoodForm form;
        KitForm kitForm;
    };
    for (const Case& c : {Case{"the burger's step change", FoodForm::Burger, KitForm::Containers},
                          Case{"the pizza's serving", FoodForm::Pizza, KitForm::Snapped}}) {
        SCOPED_TRACE(c.what);
        auto* hand = MakeDragHint();
        auto* controllerObj = hand->GetSceneObject();
        hand->StartHint([] {});
        ASSERT_TRUE(hand->timerIsRunning);
        auto* m = MakeManager(c.form, c.kitForm, 2);
        m->GetSceneObject()->SetActive(true);
        if (c.form == FoodForm::Burger) {
            // The burger's first step begins when it has arrived.
            ASSERT_TRUE(StepUntil([&] { return m->statesIndex == 0; }, 60));
        } else {
            Step(60);
            m->NextFood();
        }
        EXPECT_FLOAT_EQ(hand->timeRemaining, 16) << "right after the change";
        int firstHand = -1;
        for (int f = 1; f <= Frames(16.5f) && firstHand < 0; ++f) {
            Step();
            if (controllerObj->GetTransform()->ChildCount() > 0) firstHand = f;
        }
        EXPECT_GT(firstHand, Frames(15.9f)) << "no hand before 16 s";
        EXPECT_LE(firstHand, Frames(16.1f)) << "a hand at 16 s";
        for (const char* name : {"Manager", "HintController", "HandTemplate"})
            while (auto* obj = engine::SceneObject::Find(name)) engine::Object::DestroyImmediate(obj);
        Step();
    }
}

// What a manager makes keeps its template's local offset under its parent: the food under the
// spawn point (only the containers form's pizza starts on the point itself), the items under
// their plates and the serving hand under its spawn point.
TEST_F(FoodManagerTest, WhatTheManagerMakesKeepsItsTemplatesOffsetUnderItsParent)
{
    const struct {
        FoodForm form;
        KitForm kitForm;
        engine::Vector3 foodAt;
    } cases[] = {{FoodForm::Burger, KitForm::Reference, {50, 0, 0}},
                 {FoodForm::Pizza, KitForm::Reference, {50, 0, 0}},
                 {FoodForm::Pizza, KitForm::Containers, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form) * 10 + int(c.kitForm));
        auto* m = MakeManager(c.form, c.kitForm, 1);
        m->foodBlueprint->GetTransform()->SetLocalPosition({50, 0, 0});
        m->dragAndDropBlueprint->GetTransform()->SetLocalPosition({0, 20, 0});
        m->handBlueprint->GetTransform()->SetLocalPosition({0, -30, 0});
        m->GetSceneObject()->SetActive(true);
        auto* food = m->localFood.Get();
        ASSERT_TRUE(food);
        EXPECT_EQ(food->GetTransform()->Parent(), m->foodSpawnPoint.Get());
        EXPECT_EQ(food->GetTransform()->LocalPosition(), c.foodAt) << "where the food starts";
        Step(60);
        ASSERT_EQ(m->plates[0]->ChildCount(), 1);
        EXPECT_EQ(m->plates[0]->GetChild(0)->LocalPosition(), engine::Vector3(0, 20, 0)) << "the item on its plate";
        const engine::Vector3 handSpawn = m->handSpawnPoint->Position();
        m->NextFood();
        auto* hand = engine::SceneObject::Find("Hand(Clone)");
        ASSERT_TRUE(hand);
        EXPECT_NEAR(hand->GetTransform()->Position().y, handSpawn.y - 30, 0.01f) << "the hand starts below its spawn point";
        for (const char* name : {"Manager", "Food", "Food(Clone)", "Hand", "Hand(Clone)", "template"})
            while (auto* obj = engine::SceneObject::Find(name)) engine::Object::DestroyImmediate(obj);
        Step();
    }
}

// The mixing box's pizza sets up once, when the scene starts: enabled again it makes no new
// food and hears nothing more.
TEST_F(FoodManagerTest, TheMixingBoxsPizzaSetsUpOnceWhenTheSceneStarts)
{
    auto* m = MakeManager(FoodForm::Pizza, KitForm::MixingBox, 1);
    m->GetSceneObject()->SetActive(true);
    Step();
    auto* first = m->localFood.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    m->GetSceneObject()->SetActive(false);
    m->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(m->localFood.Get(), first) << "no new food";
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the repeat press is no longer heard";
}

// The snapped form's pizza fills its plates opaque white, but fully transparent at step index 4
// (the fifth step); the step after it is white again.
TEST_F(FoodManagerTest, TheSnappedPizzasPlatesAreWhiteButClearAtTheFifthStep)
{
    auto* m = MakeManager(FoodForm::Pizza, KitForm::Snapped, 6);
    m->GetSceneObject()->SetActive(true);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        if (k > 0) m->NextState();
        ASSERT_EQ(m->statesIndex, k);
        Step(60); // cleared and filled again
        const engine::Color expected = k == 4 ? engine::Color(0, 0, 0, 0) : engine::Color::White();
        for (auto& plate : m->plates) {
            ASSERT_EQ(plate->ChildCount(), 1) << "the step is on the plates";
            EXPECT_EQ(plate->GetSceneObject()->GetComponent<engine::Image>()->Color(), expected);
        }
    }
}

// The snapped form: the item follows the finger and goes into the slot as soon as it is over it;
// the lifted finger then does nothing, and later presses are ignored; a release beside the slot
// sends it back still showing its held picture.
TEST_F(CookingKitTest, TheSnappedForm)
{
    auto* food = Food(canvas, 2);
    auto* slot0 = food->Find("Slots")->GetChild(0)->GetSceneObject()->GetComponent<DropSlot>();
    slot0->form = KitForm::Snapped;
    auto* plate = Rect("Plate0", canvas, {-300, -300}, {150, 150});
    auto* item = Item(plate, "onion");
    item->form = KitForm::Snapped;
    item->decline = Clip("snapDecline", 0.1f);
    Step();
    Carry(At(item), At(slot0) + engine::Vector2{250, 0}, 4);
    const engine::Vector2 finger = At(slot0) + engine::Vector2{250, 0};
    EXPECT_EQ(At(item), finger) << "on the finger";
    Lift();
    EXPECT_EQ(log->Count("snapDecline"), 1);
    Step(30);
    EXPECT_EQ(item->GetTransform()->Parent(), plate);
    EXPECT_EQ(item->image->GetSprite()->Name(), "onion-held") << "the picture is not set back";
    Carry(At(item), At(slot0) + engine::Vector2{0, 50}, 4);
    EXPECT_TRUE(item->_snapped);
    Lift();
    EXPECT_EQ(log->Count("snapDecline"), 1) << "the lifted finger does nothing after the snap";
    Step(60);
    auto* layer = slot0->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(layer->GetSprite()->Name(), "onion-food");
}

// A slot that opens with `rotateRandomZ` set turns by a whole number of degrees in the reference
// and the snapped forms; the containers form turns nothing.
TEST_F(CookingKitTest, AnOpeningSlotTurnsByWholeDegreesExceptInTheContainersForm)
{
    const struct {
        KitForm form;
        bool turns;
    } cases[] = {{KitForm::Reference, true}, {KitForm::Snapped, true}, {KitForm::Containers, false}};
    for (const auto& c : cases) {
        auto* food = Food(canvas, 2);
        auto* next = food->Find("Slots")->GetChild(1)->GetSceneObject();
        auto* slot = next->GetComponent<DropSlot>();
        slot->form = c.form;
        slot->rotateRandomZ = true;
        bool turned = false;
        for (int k = 0; k < 6; ++k) {
            next->GetTransform()->SetLocalEulerAngles({0, 0, 0});
            next->SetActive(true);
            const float z = next->GetTransform()->LocalEulerAngles().z;
            EXPECT_NEAR(z, std::round(z), 0.01f) << int(c.form);
            EXPECT_LT(z, 360.0f) << int(c.form);
            turned = turned || std::abs(z) > 0.5f;
            next->SetActive(false);
        }
        EXPECT_EQ(turned, c.turns) << int(c.form);
    }
}

// The containers form: no automatic release, the item sits on the slot in the radius and on the
// finger outside it; an accepted drop shrinks the plate too and shows the ingredient in the
// container its picture names, else in the generic one; a release beside the slot puts the
// item back on its plate before unlocking the others.
TEST_F(CookingKitTest, TheContainersForm)
{
    auto* food = Food(canvas, 2);
    auto* slot0 = food->Find("Slots")->GetChild(0)->GetSceneObject()->GetComponent<DropSlot>();
    slot0->form = KitForm::Containers;
    slot0->rotateRandomZ = true; // no effect in this form
    slot0->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    auto* named = Rect("Named", slot0->GetTransform(), {0, 0}, {10, 10});
    auto* namedPicture = Rect("NamedPicture", named, {0, 0}, {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
    namedPicture->SetEnabled(false);
    named->GetSceneObject()->SetActive(false);
    auto* generic = Rect("Generic", slot0->GetTransform(), {0, 0}, {10, 10});
    auto* genericPicture = Rect("GenericPicture", generic, {0, 0}, {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
    genericPicture->SetEnabled(false);
    generic->GetSceneObject()->SetActive(false);
    auto cheese = Picture("cheese-food");
    slot0->_spriteToContainerList.push_back({cheese, named});
    slot0->_genericContainer = generic;
    EXPECT_EQ(slot0->GetSuitableTransformContainer(cheese), named);
    EXPECT_EQ(slot0->GetSuitableTransformContainer(Picture("other")), generic);
    slot0->_genericContainer = nullptr;
    EXPECT_EQ(slot0->GetSuitableTransformContainer(Picture("other")), slot0->GetTransform());
    slot0->_genericContainer = generic;

    auto* plate = Rect("Plate0", canvas, {-300, -300}, {150, 150});
    auto* item = Item(plate, "cheese");
    item->form = KitForm::Containers;
    item->ingredient.InFoodImg = cheese;
    Step();
    const float radius = float(engine::Screen::Height()) * 0.06f;
    Carry(At(item), At(slot0) + engine::Vector2{radius * 0.5f, 0}, 6);
    for (int k = 0; k < 6; ++k) {
        engine::InputSimulator::TouchMove(0, At(slot0) + engine::Vector2{radius * 0.5f, float(k)});
        Step();
    }
    EXPECT_EQ(item->GetTransform()->Position(), slot0->GetTransform()->Position()) << "on the slot in the radius";
    EXPECT_FALSE(item->drop) << "no automatic release";
    engine::InputSimulator::TouchMove(0, At(slot0) + engine::Vector2{400, 0});
    Step();
    const engine::Vector2 outside = At(slot0) + engine::Vector2{400, 0};
    EXPECT_EQ(At(item), outside) << "exactly on the finger outside it";
    engine::InputSimulator::TouchMove(0, At(slot0));
    Step();
    Lift();
    Step(60);
    EXPECT_EQ(plate->LocalScale(), engine::Vector3(0, 0, 0)) << "the plate shrinks away with it";
    EXPECT_TRUE(named->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(namedPicture->Enabled());
    EXPECT_FALSE(genericPicture->Enabled()) << "only the container its picture names";
    EXPECT_EQ(slot0->GetTransform()->LocalEulerAngles().z, 0.0f) << "nothing is turned";
}

// The tutorial starts the idle hand from pointA to pointB and re-arms it after every hand, so
// the hand repeats; a press stops the countdown. Without a hand controller it says so.
TEST_F(CookingKitTest, TheTutorialRepeatsTheIdleHand)
{
    engine::SceneObject::Create("Lonely")->AddComponent<Tutorial>();
    EXPECT_EQ(log->Count("no HintController in the scene"), 1);
    auto* hand = MakeDragHint();
    auto* controllerObj = hand->GetSceneObject();
    engine::Object::DestroyImmediate(engine::SceneObject::Find("Lonely"));
    engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    EXPECT_TRUE(hand->timerIsRunning);
    std::vector<int> shown;
    for (int f = 0; f < 1300; ++f) {
        const bool before = controllerObj->GetTransform()->ChildCount() > 0;
        Step();
        if (!before && controllerObj->GetTransform()->ChildCount() > 0) shown.push_back(f);
    }
    ASSERT_GE(shown.size(), 2u) << "the hand repeats";
    EXPECT_NEAR(shown[0], 480, 3);
    auto* item = Item(Rect("Plate0", canvas, {0, -300}, {150, 150}), "egg");
    Step();
    engine::InputSimulator::TouchDown(0, At(item));
    Step();
    EXPECT_FALSE(hand->timerIsRunning) << "a press stops the countdown";
    Lift();
}

// The hint getter starts each hint at one of its points, drawn anew, and ends at its final
// point; with one starting point every hint starts there; without points there is no hint.
TEST_F(CookingKitTest, TheHintGetterDrawsItsStart)
{
    auto* getter = engine::SceneObject::Create("Getter")->AddComponent<HintGetter>();
    engine::Vector2 start, end;
    engine::SceneObject* on = canvas->GetSceneObject();
    EXPECT_FALSE(getter->GetHintPositions(start, end, on));
    EXPECT_EQ(log->Count("no starting point"), 1);
    for (int k = 0; k < 3; ++k) getter->_hintStartTransList.emplace_back(Rect("Start" + std::to_string(k), canvas, {float(k) * 100, 0}, {10, 10}));
    getter->_fialDestTrans = Rect("Dest", canvas, {0, 300}, {10, 10});
    std::set<float> starts;
    for (int k = 0; k < 60; ++k) {
        ASSERT_TRUE(getter->GetHintPositions(start, end, on));
        starts.insert(start.x);
        EXPECT_EQ(end, At(getter->_fialDestTrans.Get()));
        EXPECT_EQ(on, nullptr);
    }
    EXPECT_EQ(starts.size(), 3u);
    getter->_hintStartTransList.resize(1);
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(getter->GetHintPositions(start, end, on));
        EXPECT_EQ(start, At(getter->_hintStartTransList[0].Get()));
    }
}

// The lemonade: the hint timer counts only while choices wait on the plates and no item is held;
// the repeat press replays the task through the voice helper, and does nothing from the start
// of a serving until the next glass; the straw fades in as the glass is served.
TEST_F(CookingKitTest, TheLemonadeHintScheduleAndItsRepeatPress)
{
    auto* voice = engine::SceneObject::Create("Voice")->AddComponent<LessonTemplate::VoiceOver>();
    voice->ShowHintButtonAfterMegaphone = false;
    auto* hints = engine::SceneObject::Create("Hints")->AddComponent<LessonTemplate::HintsManager>();
    hints->_hintTimeOut = 100;
    auto* templ = Food(canvas, 1);
    auto* straw = Rect("Straw", templ, {0, 120}, {40, 120})->GetSceneObject()->AddComponent<engine::Image>();
    straw->SetColor({1, 1, 1, 0});
    straw->GetTransform()->SetSiblingIndex(1);
    templ->GetSceneObject()->SetActive(false);
    auto* itemTemplate = Item(canvas, "template");
    itemTemplate->GetSceneObject()->SetActive(false);
    auto* managerObj = engine::SceneObject::Create("Manager");
    managerObj->SetActive(false);
    auto* m = managerObj->AddComponent<FoodManager>();
    m->form = FoodForm::Lemonade;
    m->foodBlueprint = templ->GetSceneObject();
    m->dragAndDropBlueprint = itemTemplate;
    m->foodSpawnPoint = Rect("Spawn", canvas, {-1200, 200}, {10, 10});
    m->foodPoint = Rect("Point", canvas, {0, 200}, {10, 10});
    m->foodEndPoint = Rect("End", canvas, {1200, 200}, {10, 10});
    m->platesBg = Rect("Row", canvas, {0, -700}, {900, 200});
    m->platesPoint = Rect("RowIn", canvas, {0, -300}, {10, 10});
    m->platesRight = Rect("RowOut", canvas, {1200, -300}, {10, 10});
    m->plates.emplace_back(Rect("Plate0", canvas, {-150, -300}, {150, 150}));
    m->straws = {Picture("straw")};
    m->fadeTime = 0.5f;
    State step;
    step.ingredients.push_back({Picture("lemon"), Picture("lemon-held"), Picture("lemon-food")});
    m->states.push_back(step);
    m->intro = Clip("intro", 1);
    managerObj->SetActive(true);
    Step();
    EXPECT_EQ(log->Count("hmn: False"), 1);
    EXPECT_TRUE(hints->_paused) << "paused at the start";
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "the voice helper's, then the manager's own";
    ASSERT_TRUE(StepUntil([&] { return m->plates[0]->ChildCount() == 1 && m->plates[0]->LocalScale().x >= 1; }, 120));
    EXPECT_FALSE(hints->_paused) << "counting once the plates are filled";
    Step(30);
    EXPECT_GT(hints->_currentHintTimeout, 0.4f);
    auto* item = m->plates[0]->GetChild(0)->GetSceneObject()->GetComponent<DragAndDropItem>();
    engine::InputSimulator::TouchDown(0, At(item));
    Step();
    EXPECT_TRUE(hints->_paused) << "paused while an item is held";
    EXPECT_EQ(hints->_currentHintTimeout, 0.0f);
    engine::InputSimulator::TouchMove(0, At(item) + engine::Vector2{0, 100});
    Step();
    Lift();
    EXPECT_FALSE(hints->_paused) << "counting again after the release";
    Step(30);
    // The repeat press replays the task while a glass is being filled.
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying(); }, 120));
    const int before = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), before + 1);
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying(); }, 120));
    // Served: the straw fades in, the repeat press does nothing until the next glass.
    auto* slot = DropSlot::OpenSlot();
    ASSERT_TRUE(slot);
    Carry(At(item), At(slot) + engine::Vector2{0, 40}, 5);
    Lift();
    EXPECT_FALSE(hints->_paused) << "the release unpauses";
    EXPECT_TRUE(StepUntil([&] { return hints->_paused; }, 30)) << "paused when the ingredient lands";
    ASSERT_TRUE(StepUntil([&] { return m->statesIndex == -1; }, 200));
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    auto* glass = m->localFood.Get();
    ASSERT_TRUE(glass);
    auto* servedStraw = glass->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>();
    const int during = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), during) << "ignored while the glass is served";
    Step(10);
    EXPECT_GT(servedStraw->Color().a, 0.0f);
    EXPECT_LT(servedStraw->Color().a, 1.0f) << "fading in over 0.5 s";
    EXPECT_EQ(servedStraw->GetSprite()->Name(), "straw");
    ASSERT_TRUE(StepUntil([&] { return m->localFood.Get() != glass; }, 200));
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "the next glass answers the repeat press again";
    EXPECT_EQ(hints->_currentHintTimeout, 0.0f) << "reset with the new glass";
}

// Each module's idle hand reads its points the way its form says: the reference when armed,
// the snapped form when the hand shows, the containers form after a layout refresh as well.
TEST_F(CookingKitTest, EachFormRegistersItsIdleHandReading)
{
    const std::pair<KitForm, CountingKit::HintPointsRead> cases[] = {
        {KitForm::Reference, CountingKit::HintPointsRead::AtStart},
        {KitForm::Snapped, CountingKit::HintPointsRead::AtShow},
        {KitForm::Containers, CountingKit::HintPointsRead::AfterLayoutRefresh},
    };
    int k = 0;
    for (const auto& [form, reading] : cases) {
        const std::string prefix = "Form" + std::to_string(k++);
        auto module = engine->GetRegistry().ForModule(prefix);
        RegisterKit(module, form);
        auto* obj = engine::SceneObject::Create(prefix);
        auto* made = engine->GetRegistry().CreateComponent(prefix + ".HintController", *obj);
        auto* controller = dynamic_cast<CountingKit::HintDragController*>(made);
        ASSERT_NE(controller, nullptr) << prefix;
        EXPECT_EQ(controller->pointsRead, reading) << prefix;
    }
}

// The lesson template's hint hands as the cooking modules carry them: an interrupted hand names
// itself in the log in the reference and in the mixing box; the tap-in-place hand writes
// "override" as it fades only in the reference.
TEST_F(CookingKitTest, TheCookingHintHandsNameThemselvesWhenCutOffAndOnlyTheReferencesSaysOverride)
{
    const std::pair<KitForm, bool> cases[] = {{KitForm::Reference, true}, {KitForm::MixingBox, false}};
    int k = 0;
    for (const auto& [form, saysOverride] : cases) {
        const std::string prefix = "Hands" + std::to_string(k++);
        SCOPED_TRACE(prefix);
        auto module = engine->GetRegistry().ForModule(prefix);
        RegisterKit(module, form);
        auto* glideObj = engine::SceneObject::Create(prefix + "Glide");
        auto* glide = dynamic_cast<LessonTemplate::HintObject*>(
            engine->GetRegistry().CreateComponent(prefix + ".HintObject", *glideObj));
        ASSERT_NE(glide, nullptr);
        auto* tapObj = engine::SceneObject::Create(prefix + "Tap");
        auto* tap = dynamic_cast<LessonTemplate::HintObjectTo*>(
            engine->GetRegistry().CreateComponent(prefix + ".HintObjectTo", *tapObj));
        ASSERT_NE(tap, nullptr);
        const int overrides = log->Count("override");
        tap->ActivateMe({0, 0}, {100, 100});
        Step(30);
        EXPECT_EQ(log->Count("override") - overrides, saysOverride ? 1 : 0);
        glide->_moveSpeed = 10;
        glide->ActivateMe({0, 0}, {100, 100});
        Step();
        glide->Interrupt();
        EXPECT_TRUE(log->Contains("hint obj name: " + prefix + "Glide"));
    }
}

} // namespace
} // namespace GameContents::CookingKit::test
