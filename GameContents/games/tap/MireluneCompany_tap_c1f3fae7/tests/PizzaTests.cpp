// The pizza game in a scene made in code on an overlay canvas: the rolling with the pin and its
// two marks, the toppings dropped on the dough or flown back, the flow of tasks with its
// compliments, the oven and the meal, the repeat button and the short lists.
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/GameMng.h"
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/Pizza.h"
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/Register.h"

#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::MireluneCompany_tap_c1f3fae7::test {
namespace {

using namespace TapType10;

// The oven's one animation of a second; the meal's three of half a second and the pizza's.
constexpr const char* kCutscenes = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "animations": {
  "bake": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1.1}]}}},
  "eat1": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 1.1}]}}},
  "eat2": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 1.1}]}}},
  "eat3": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 1.1}]}}},
  "pizza": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.5, "y": 0.5}]}}}
 }
})";

// The order matters: MakeScene fills both the looks and the spawner's templates from it, so index
// 0 is the sauce in each, and the first topping spawned is the sauce.
const EntityType kToppings[] = {EntityType::Sauce, EntityType::Cheese, EntityType::Pepper, EntityType::Salami, EntityType::Olives};

// Builds the game in code and drives it with simulated touches or by calling handlers directly. A
// test calls MakeScene first, then steps frames until the state it wants is reached; the helpers
// below rely on the pointers MakeScene fills in.
class PizzaTest : public TappableKit::test::TappableKitTest {
protected:
    void SetUp() override
    {
        TappableKitTest::SetUp();
        // The scene's rects are laid out for this size, with the centre at (800, 500); the pin's
        // limits and the touch points in the tests follow from it.
        engine::Screen::SetResolution(1600, 1000);
        engine::RegisterPhysics(engine->GetRegistry()); // the toppings' copies keep their bodies
        Register(engine->GetRegistry());
    }
    engine::SkeletonGraphic* Skeleton(const std::string& name, engine::Transform* parent)
    {
        auto* rig = Rect(name, parent, {800, 500, 0}, {400, 400})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        // The oven and the meal are built from the same data, so either rig knows every animation
        // and the state names pick the one to play.
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kCutscenes, name));
        rig->Initialize(true);
        return rig;
    }
    // A piece that a finger drags: a picture, a moving 2D area.
    template <class T>
    T* Draggable(const std::string& name, engine::Transform* parent, engine::Vector3 at, EntityType type)
    {
        auto* obj = Rect(name, parent, at, {100, 100})->GetSceneObject();
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::BoxCollider2D>()->SetSize({80, 80});
        // The marks and the dough have trigger areas without a body, so the body sits on the
        // dragged piece. Kinematic, it stays where the drag puts it instead of falling.
        obj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* piece = obj->AddComponent<T>();
        piece->entityType = type;
        piece->clickClip = Clip("click", 0.1f);
        return piece;
    }
    RollingArrow* Mark(const std::string& name, engine::Vector3 at, EntityType type)
    {
        auto* obj = Rect(name, area, at, {300, 40})->GetSceneObject();
        auto* trigger = obj->AddComponent<engine::BoxCollider2D>();
        trigger->SetSize({300, 40});
        trigger->SetIsTrigger(true);
        auto* mark = obj->AddComponent<RollingArrow>();
        mark->entityType = type;
        // Connects in code what a scene would connect by name. The rolling process must exist by
        // now, so MakeScene creates it before the marks.
        mark->OnHit.AddListener(rolling, &RollingProcess::ArrowHit);
        return mark;
    }

    // The kitchen: the dough in the middle, the pin left of it between two marks, the spawner
    // on the right with five topping templates; the oven, the meal and the curtain; seven tasks.
    void MakeScene(int taskCount = 7, int compliments = 2, int charStates = 3)
    {
        // MakeStage comes first: the cursor and the canvas used below are taken from it.
        MakeStage(TappableKit::HintTravel::Curve);
        cursor->curve = {{0, 0}, {0.5f, 1}};
        root = Rect("Scene", canvas, {800, 500, 0}, {1600, 1000});
        // Switched off while the parts are put together and on again at the end of this method, so
        // that the components start with their references set.
        root->GetSceneObject()->SetActive(false);
        cookingBg = Rect("Kitchen", root, {800, 500, 0}, {1600, 1000})->GetSceneObject();
        bakingBg = Rect("OvenBg", root, {800, 500, 0}, {1600, 1000})->GetSceneObject();
        floor = Rect("Floor", root, {800, 100, 0}, {1600, 200})->GetSceneObject();
        area = Rect("CookingArea", root, {800, 500, 0}, {1600, 1000});

        auto* doughObj = Rect("Dough", area, {800, 500, 0}, {300, 300})->GetSceneObject();
        auto* doughArea = doughObj->AddComponent<engine::BoxCollider2D>();
        // Half of this area is 50 and half of a topping's is 40, so they touch once their centres
        // are less than 90 apart on both axes. A drop between that and 350 is decided by distance
        // alone.
        doughArea->SetSize({100, 100});
        doughArea->SetIsTrigger(true);
        pizza = doughObj->AddComponent<Pizza>();
        pizza->appearSound = Clip("doughAppear", 0.2f);
        pizza->rollSound = Clip("roll", 0.2f);
        for (size_t i = 0; i < std::size(kToppings); ++i) {
            AddedIngredient look;
            look.entityType = kToppings[i];
            // Two pieces at 0.1 s each make a look last 0.2 s, which the timings in the tests
            // count on.
            look.waitTime = 0.1f;
            for (int k = 0; k < 2; ++k) {
                auto* piece = Rect("Piece" + std::to_string(i) + "_" + std::to_string(k), doughObj->GetTransform(), {800, 500, 0},
                                   {50, 50});
                auto* player = piece->GetSceneObject()->AddComponent<engine::Animation>();
                player->SetPlayAutomatically(false);
                player->SetClip(AnimClip("show", 0.2f));
                look.anim.push_back(player);
            }
            look.addClips = {Clip("put", 0.1f)};
            pizza->addedIngredients.push_back(look);
        }

        rolling = Rect("Rolling", area, {0, 0, 0}, {1, 1})->GetSceneObject()->AddComponent<RollingProcess>();
        rolling->pizza = pizza;
        pin = Draggable<RollingPin>("Pin", canvas, {300, 500, 0}, EntityType::RollingPin);
        pin->GetTransform()->SetParent(area, true);
        pin->cursor = cursor;
        rolling->rollingPin = pin;
        // The marks reach 20 to either side and the pin's area 40, so a contact begins within 60
        // of a mark's centre. From its start at 500 the pin touches neither the lower mark at 250
        // nor the upper one at 750.
        rolling->arrowDown = Mark("ArrowDown", {300, 250, 0}, EntityType::ArrowDown);
        rolling->arrowUp = Mark("ArrowUp", {300, 750, 0}, EntityType::ArrowUp);
        rolling->onRolled.AddListener(pizza, &Pizza::Roll);

        auto* spawnObj = Rect("Spawner", area, {1300, 500, 0}, {200, 200})->GetSceneObject();
        spawn = spawnObj->AddComponent<IngredientsSpawn>();
        spawn->anim = spawnObj->AddComponent<engine::Animation>();
        spawn->anim->SetPlayAutomatically(false);
        spawn->anim->SetClip(AnimClip("enter", 0.3f));
        spawn->spawnPoint = Rect("SpawnPoint", spawnObj->GetTransform(), {1300, 500, 0}, {1, 1});
        spawn->cursor = cursor;
        spawn->pizza = pizza;
        auto* templates = Rect("Templates", root, {0, 0, 0}, {1, 1});
        for (auto type : kToppings) {
            auto* topping = Draggable<Ingredient>("Topping" + std::to_string(int(type)), templates, {0, 0, 0}, type);
            // A flight home takes at most 0.25 s with this curve; tests that need a slower or an
            // instant one replace it on the copy.
            topping->curve = {{0, 0}, {0.25f, 1}};
            topping->appearSound = Clip("toppingAppear", 0.1f);
            // The templates stay hidden; GetIngredient switches on the copy it makes.
            topping->GetSceneObject()->SetActive(false);
            spawn->spawnOrder.push_back(topping->GetSceneObject());
        }

        auto* ovenObj = Rect("Oven", root, {800, 500, 0}, {10, 10})->GetSceneObject();
        oven = ovenObj->AddComponent<CookingCutscene>();
        oven->anim = Skeleton("Baking", ovenObj->GetTransform());
        oven->stateName = "bake";
        oven->clips = {Clip("oven", 0.3f)};
        auto* mealObj = Rect("Meal", root, {800, 500, 0}, {10, 10})->GetSceneObject();
        meal = mealObj->AddComponent<EatingCutscene>();
        meal->anim = Skeleton("Eating", mealObj->GetTransform());
        const char* states[] = {"eat1", "eat2", "eat3"};
        for (int i = 0; i < charStates; ++i) meal->charStates.push_back(states[i]);
        meal->pizzaState = "pizza";
        meal->clips = {Clip("munch", 0.3f)};
        auto* curtainObj = Rect("Curtain", root, {800, 500, 0}, {1600, 1000})->GetSceneObject();
        curtain = curtainObj->AddComponent<FadeCurtain>();
        curtain->fadeAnimator = curtainObj->AddComponent<engine::Animation>();
        curtain->fadeAnimator->SetPlayAutomatically(false);
        curtain->fadeAnimator->AddClip(AnimClip("fade", 1.0f), "fade");
        curtain->fadeAnimator->AddClip(AnimClip("fadeOut", 0.5f), "fadeOut");
        curtain->fade = "fade";
        curtain->fadeOut = "fadeOut";

        game = Rect("GameMng", root, {0, 0, 0}, {1, 1})->GetSceneObject()->AddComponent<GameMng>();
        game->cookingBg = cookingBg;
        game->bakingBg = bakingBg;
        game->floor = floor;
        game->cursor = cursor;
        game->fadeControl = curtain;
        game->cookingArea = area->GetSceneObject();
        game->rollingProcess = rolling;
        game->pizza = pizza;
        game->spawn = spawn;
        game->bakingAnimator = oven;
        game->eatingAnimator = meal;
        game->intro = Clip("intro", 1);
        game->end = Clip("end", 1.5f);
        // With seven tasks, index 0 is the rolling, 1 to 5 are the toppings and 6 is the baking.
        for (int i = 0; i < taskCount; ++i) {
            TaskVoice task;
            task.mainTask = Clip("task" + std::to_string(i), 1);
            // Only this task gets a hint, so the repeat test can tell the hint's clip from the
            // task's own.
            if (i == 2) task.hint = Clip("hint2", 0.5f);
            game->tasks.push_back(task);
        }
        for (int i = 0; i < compliments; ++i) game->compliments.push_back(Clip("well done " + std::to_string(i), 0.6f));
        root->GetSceneObject()->SetActive(true);
    }

    static engine::Vector2 At(engine::Component* c)
    {
        // Drops z, so a position can serve as a touch point and be compared in the plane.
        const auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    // A finger down at `from`, along to `to` in `steps` moves, resting there, then up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8)
    {
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int k = 1; k <= steps; ++k) {
            // The moves must be short enough for the physics to see each crossing: 700 units in 16
            // steps is about 44 a step, well under the 120 over which the pin touches a mark.
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(k) / float(steps)));
            Step();
        }
        Step(3); // the physics' next step sees where the piece is
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Waits for the pin and the lower mark, then passes the pin over the shown mark eight times.
    void RollTheDough()
    {
        // The greeting takes 1 s, the dough comes 2 s into the task, and StartRolling waits twice
        // for 1 s: about 5 s in all, so 6 leaves some room.
        ASSERT_TRUE(StepUntil([&] { return rolling->arrowDown->IsActive(); }, Frames(6)));
        for (int pass = 0; pass < 8; ++pass) {
            // Even passes go down and odd ones up, following the order in which ArrowHit shows the
            // marks. Both ends lie 100 beyond a mark's centre, outside its contact range of 60, so
            // the next pass enters afresh.
            const float y = pass % 2 == 0 ? 150.0f : 850.0f;
            Drag(At(pin), {300, y}, 16);
        }
    }
    Ingredient* Current() const
    {
        Ingredient* last = nullptr;
        // Templates and used toppings are passed over, since their flag is off. With several
        // active toppings the last one found is returned, with none a null.
        for (auto* ingredient : engine::SceneObject::FindObjectsOfType<Ingredient>())
            if (ingredient->IsActive()) last = ingredient;
        return last;
    }
    // The spawner's next topping, shown.
    Ingredient* NextTopping()
    {
        // Starts the spawner directly, without waiting for the game to reach a topping task.
        spawn->StartRoutine(spawn->GetIngredient());
        Step();
        return Current();
    }
    void PutTopping()
    {
        ASSERT_TRUE(StepUntil([&] { return Current() != nullptr; }, Frames(4)));
        auto* topping = Current();
        // Ends on the dough's centre, so the topping is taken either by the contact on the way or
        // by the distance check on release.
        Drag(At(topping), At(pizza));
        EXPECT_FALSE(topping->IsActive());
    }

    // The scene owns these objects; the pointers are null until MakeScene has run.
    engine::RectTransform* root = nullptr;
    engine::RectTransform* area = nullptr;
    engine::SceneObject *cookingBg = nullptr, *bakingBg = nullptr, *floor = nullptr;
    Pizza* pizza = nullptr;
    RollingProcess* rolling = nullptr;
    RollingPin* pin = nullptr;
    IngredientsSpawn* spawn = nullptr;
    CookingCutscene* oven = nullptr;
    EatingCutscene* meal = nullptr;
    FadeCurtain* curtain = nullptr;
    GameMng* game = nullptr;
};

TEST_F(PizzaTest, TheGreetingThenTheRollingTaskAndTwoSecondsLaterTheDoughPinAndLowerMarkASecondApart)
{
    MakeScene();
    Step(2);
    EXPECT_FALSE(oven->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(meal->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(bakingBg->ActiveSelf());
    EXPECT_TRUE(curtain->fadeAnimator->IsPlaying("fadeOut"));
    EXPECT_EQ(audio->voiceSource->Clip(), game->intro);
    ASSERT_TRUE(StepUntil([&] { return audio->voiceSource->Clip() == game->tasks[0].mainTask; }, Frames(1.2f)));
    // The pin is due 3 s into the task: 2 s before the rolling starts and 1 s after the dough. At
    // 1.9 s it must still be hidden, and the next wait runs to 3.4 s.
    Step(Frames(1.9f));
    EXPECT_FALSE(pin->IsActive());
    ASSERT_TRUE(StepUntil([&] { return pin->IsActive(); }, Frames(1.5f)));
    EXPECT_FALSE(rolling->arrowDown->IsActive());
    EXPECT_TRUE(cursor->IsActive());
    EXPECT_TRUE(cursor->_isRolling) << "the hand shows the rolling motion";
    // The pin hands the cursor its own position as both ends of the hint.
    EXPECT_EQ(cursor->startPos, pin->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return rolling->arrowDown->IsActive(); }, Frames(1.1f)));
    EXPECT_FALSE(rolling->arrowUp->IsActive());
}

TEST_F(PizzaTest, EightPassesOverTheShownMarkRollTheDoughToMidAndBigAndCompleteTheTask)
{
    MakeScene();
    ASSERT_TRUE(StepUntil([&] { return rolling->arrowDown->IsActive(); }, Frames(6)));
    // Up first: the upper mark is hidden and does not count.
    Drag(At(pin), {300, 850}, 16);
    EXPECT_EQ(rolling->currHit, 0);
    for (int pass = 0; pass < 8; ++pass) {
        // The first pass starts at 850, above both marks, and crosses the two of them; it still
        // adds one hit, because the upper mark is hidden when the pin goes by.
        Drag(At(pin), {300, pass % 2 == 0 ? 150.0f : 850.0f}, 16);
        EXPECT_EQ(rolling->currHit, pass + 1);
        // The fourth hit is the first multiple of four, so onRolled has fired once by now.
        if (pass == 3) { EXPECT_EQ(pizza->stage, 1) << "Mid after the fourth"; }
        // Left out after the eighth hit, when neither mark is shown.
        if (pass < 7) { EXPECT_NE(rolling->arrowDown->IsActive(), rolling->arrowUp->IsActive()) << "one mark at a time"; }
    }
    EXPECT_EQ(pizza->stage, 2);
    EXPECT_FALSE(pin->IsActive()) << "the pin goes after the last hit";
    EXPECT_FALSE(rolling->arrowDown->IsActive());
    EXPECT_FALSE(rolling->arrowUp->IsActive());
    // The compliment, half a second, then the first topping task with the spawner's entrance.
    Step(2);
    EXPECT_EQ(game->currTask, 0);
    const auto praise = audio->voiceSource->Clip();
    // Either clip will do, as the test doesn't fix which compliment is chosen.
    EXPECT_TRUE(praise == game->compliments[0] || praise == game->compliments[1]);
    // The compliment's 0.6 s and the half second after it make 1.1 s, inside the limit of 1.3.
    ASSERT_TRUE(StepUntil([&] { return game->currTask == 1; }, Frames(1.3f)));
    EXPECT_EQ(audio->voiceSource->Clip(), game->tasks[1].mainTask);
    EXPECT_TRUE(spawn->anim->IsPlaying());
    Step(2);
    auto* topping = Current();
    ASSERT_TRUE(topping);
    EXPECT_EQ(topping->GetEntityType(), EntityType::Sauce);
    EXPECT_EQ(topping->nest, spawn->spawnPoint->Position());
    EXPECT_FALSE(cursor->_isRolling) << "the hand now shows the drag to the dough";
    EXPECT_EQ(cursor->endPos, pizza->GetTransform()->Position());
    // The sauce's template has been taken off the list of five.
    EXPECT_EQ(spawn->spawnOrder.size(), 4u);
}

TEST_F(PizzaTest, ThePinMovesUpAndDownOnlyAndStopsShortOfTheCanvasEdges)
{
    MakeScene();
    ASSERT_TRUE(StepUntil([&] { return pin->IsActive(); }, Frames(5)));
    auto* rect = static_cast<engine::RectTransform*>(pin->GetTransform());
    const float x = rect->AnchoredPosition().x;
    // The pin's handler reads nothing but the delta, so a bare event is enough.
    engine::PointerEventData drag(nullptr);
    auto Move = [&](engine::Vector2 delta) {
        drag.delta = delta;
        pin->OnDrag(drag);
        Step();
        return rect->AnchoredPosition().y;
    };
    const float start = rect->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(Move({0, 100}), start + 100);
    for (int k = 0; k < 3; ++k) Move({0, 100});
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, start + 400);
    // The pin starts at the centre of a canvas 1000 high, so the limits are 500 either way and
    // excluded: 400 + 100 would land on the edge itself.
    EXPECT_FLOAT_EQ(Move({0, 100}), start + 400) << "the move to the top edge is dropped";
    // Half the distance fits, 400 + 50 = 450, and the sideways 80 is left out.
    EXPECT_FLOAT_EQ(Move({80, 50}), start + 450);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, x) << "never sideways";
    EXPECT_FLOAT_EQ(Move({0, 60}), start + 450) << "further outward is ignored";
    for (int k = 0; k < 8; ++k) Move({0, -100});
    // Eight moves down take it from 450 to -350; a further 150 would reach -500, the lower edge,
    // and is dropped too.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, start - 350);
    EXPECT_FLOAT_EQ(Move({0, -150}), start - 350) << "nor past the bottom edge";
    // A hidden pin does not move.
    pin->Disappear();
    EXPECT_FLOAT_EQ(Move({0, 100}), start - 350);
}

TEST_F(PizzaTest, LeftIdleTheHandShowsTheRollingOnThePinThenTheDragFromTheSpawnerToTheDough)
{
    MakeScene();
    ASSERT_TRUE(StepUntil([&] { return pin->IsActive(); }, Frames(5)));
    // The count started when the pin appeared and enabled the cursor. Quiet at 7.9 s and playing
    // within the next 0.3 s puts the idle time at about eight seconds.
    Step(Frames(7.9f));
    EXPECT_FALSE(cursor->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return cursor->IsPlaying(); }, Frames(0.3f)));
    ASSERT_TRUE(StepUntil([&] { return cursor->animation->IsPlaying("roll"); }, Frames(1)));
    EXPECT_EQ(cursor->GetTransform()->Position(), pin->GetTransform()->Position()) << "the rolling shows on the pin";
    ASSERT_TRUE(StepUntil([&] { return !cursor->IsPlaying(); }, Frames(2.5f)));

    // The new topping takes over the same cursor with other end points and enables it again, so
    // the idle time is measured afresh from here.
    auto* topping = NextTopping();
    ASSERT_TRUE(topping);
    Step(Frames(7.9f));
    EXPECT_FALSE(cursor->IsPlaying()) << "the topping restarted the count";
    ASSERT_TRUE(StepUntil([&] { return cursor->IsPlaying(); }, Frames(0.3f)));
    ASSERT_TRUE(StepUntil([&] { return !cursor->IsPlaying(); }, Frames(3)));
    EXPECT_FALSE(cursor->animation->IsPlaying("roll"));
    EXPECT_LE((cursor->GetTransform()->Position() - pizza->GetTransform()->Position()).Magnitude(), 0.05f)
        << "the hand travelled from the spawner to the dough";
}

// The distance from the dough's centre at which a topping is let go, and whether the dough should
// take it.
struct DropCase {
    float distance;
    bool added;
};

class DropTest : public PizzaTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, AToppingLetGoNearTheDoughIsAddedElseItFliesBackStillActive)
{
    MakeScene();
    Step();
    auto* topping = NextTopping();
    ASSERT_TRUE(topping);
    topping->GetTransform()->SetPosition(pizza->GetTransform()->Position() + engine::Vector3{GetParam().distance, 0, 0});
    // Set by hand because the topping was placed without a press; OnPointerUp would otherwise
    // return before raising the drop.
    topping->_beingDragged = true;
    engine::PointerEventData up(nullptr);
    topping->OnPointerUp(up);
    Step(2);
    if (GetParam().added) {
        EXPECT_FALSE(topping->IsActive());
        // The sauce is the first topping spawned, and its look is the first record.
        EXPECT_TRUE(pizza->addedIngredients[0].anim[0]->IsPlaying()) << "the sauce's first piece shows";
    } else {
        EXPECT_TRUE(topping->IsActive()) << "active while it flies";
        // Twice the 0.25 s that the flight's curve lasts.
        Step(Frames(0.5f));
        EXPECT_TRUE(topping->IsActive());
        EXPECT_LT((At(topping) - engine::Vector2{1300, 500}).Magnitude(), 0.01f) << "home on its nest";
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// 349 and 350 sit on either side of the strict comparison with the default distance. Even 200 is
// too far for the two areas to touch, so the contact plays no part, and the flights home lead away
// from the dough.
INSTANTIATE_TEST_SUITE_P(Distances, DropTest, ::testing::Values(DropCase{200, true}, DropCase{349, true}, DropCase{350, false},
                                                               DropCase{500, false}), engine::testing::NamedByValue());

TEST_F(PizzaTest, AFlyingToppingThatTouchesTheDoughIsAddedAndOnePickedUpAgainStopsFlying)
{
    MakeScene();
    Step();
    auto* topping = NextTopping();
    ASSERT_TRUE(topping);
    // Let go on the far side of the dough: the slow flight home crosses it.
    topping->curve = {{0, 0}, {1, 0.2f}};
    // The nest is at (1300, 500), so the straight way home leads through the dough's centre at
    // (800, 500).
    topping->GetTransform()->SetPosition({300, 500, 0});
    topping->StartRoutine(topping->MoveToNest());
    ASSERT_TRUE(StepUntil([&] { return !topping->IsActive(); }, Frames(1)));
    const auto addedAt = At(topping);
    EXPECT_LT(addedAt.x, 1000.0f) << "added on its way";
    Step(5);
    // Being added clears the active flag, which ends the loop in MoveToNest where the topping
    // stands.
    EXPECT_EQ(At(topping), addedAt) << "and the flight ends there";

    auto* second = NextTopping();
    ASSERT_TRUE(second && second != topping);
    // Straight below the nest and 500 to the right of the dough, so this flight can't end by
    // contact.
    second->GetTransform()->SetPosition({1300, 100, 0});
    second->StartRoutine(second->MoveToNest());
    Step(2);
    engine::PointerEventData down(nullptr);
    // Sets the drag flag, the other condition the flight checks before it moves again.
    second->OnPointerDown(down);
    const auto held = At(second);
    Step(Frames(0.5f));
    EXPECT_EQ(At(second), held) << "the flight stops once it is picked up again";
    EXPECT_TRUE(second->IsActive());
}

TEST_F(PizzaTest, TwoLooksOfOneToppingPlayInTurnForOneDropAndADropWithoutALookStillCompletes)
{
    MakeScene();
    Step();
    int completed = 0;
    // A listener of this event returns a routine, so the counter is a behaviour with a routine of
    // its own rather than a plain function.
    struct Counter : engine::Behaviour {
        int* n = nullptr;
        engine::Routine Done()
        {
            ++*n;
            co_yield nullptr;
        }
    };
    auto* counter = engine::SceneObject::Create("Counter")->AddComponent<Counter>();
    counter->n = &completed;
    // The game's own listener is taken off, so a completion is only counted and doesn't move the
    // flow on to the next task.
    pizza->OnTaskComplete.Remove(game, &GameMng::NextTask);
    pizza->OnTaskComplete.Add(counter, &Counter::Done);
    pizza->addedIngredients[1].entityType = EntityType::Sauce; // a second look for the sauce
    auto* sauce = NextTopping();
    // 200 from the dough's centre: inside the drop distance of 350, outside the reach of a
    // contact.
    sauce->GetTransform()->SetPosition({1000, 500, 0});
    pizza->CheckDrop(sauce);
    Step();
    EXPECT_TRUE(pizza->addedIngredients[0].anim[0]->IsPlaying());
    EXPECT_FALSE(pizza->addedIngredients[1].anim[0]->IsPlaying()) << "the second look waits for the first";
    // The first look lasts 0.2 s, so at 0.25 s the second is playing. Both are over at 0.4 s, and
    // the next wait ends at about 0.55 s, by when the completion must have been counted.
    Step(Frames(0.25f));
    EXPECT_TRUE(pizza->addedIngredients[1].anim[0]->IsPlaying());
    EXPECT_EQ(completed, 0);
    Step(Frames(0.3f));
    EXPECT_EQ(completed, 1);

    spawn->spawnOrder.erase(spawn->spawnOrder.begin()); // the cheese has no look now
    auto* pepper = NextTopping();
    // No record has the type Default, so the loop over the looks finds nothing and the completion
    // follows without a wait.
    pepper->SetType(EntityType::Default);
    pepper->GetTransform()->SetPosition({1000, 500, 0});
    pizza->CheckDrop(pepper);
    Step(2);
    EXPECT_EQ(completed, 2);
}

TEST_F(PizzaTest, SevenTasksFiveToppingsTheOvenAndTheMealEndInOneFinish)
{
    MakeScene();
    RollTheDough();
    for (int topping = 0; topping < 4; ++topping) {
        PutTopping();
        // The sauce belongs to task 1, so after topping number 0 the game is at task 2. The look,
        // the compliment and the pause take about 1.3 s of the 3 allowed.
        ASSERT_TRUE(StepUntil([&] { return game->currTask == topping + 2; }, Frames(3))) << "topping " << topping;
        EXPECT_EQ(audio->voiceSource->Clip(), game->tasks[size_t(topping + 2)].mainTask);
    }
    EXPECT_EQ(cookingBg->ActiveSelf(), true);
    PutTopping();
    // The last topping: a compliment, then the baking voice with the curtain; the hand stops.
    Step(Frames(0.5f));
    const auto praise = audio->voiceSource->Clip();
    EXPECT_TRUE(praise == game->compliments[0] || praise == game->compliments[1]);
    EXPECT_EQ(game->currTask, 5);
    ASSERT_TRUE(StepUntil([&] { return game->currTask == 6; }, Frames(1.5f)));
    EXPECT_EQ(audio->voiceSource->Clip(), game->tasks[6].mainTask);
    EXPECT_TRUE(curtain->fadeAnimator->IsPlaying("fade"));
    EXPECT_FALSE(cursor->IsActive());
    EXPECT_TRUE(area->GetSceneObject()->ActiveSelf());
    // The picture changes half a second into the curtain's fade, so the kitchen is still there
    // when the fade begins and gone one frame after that half second.
    Step(Frames(0.5f) + 1);
    EXPECT_FALSE(area->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(cookingBg->ActiveSelf());
    EXPECT_TRUE(bakingBg->ActiveSelf());
    EXPECT_TRUE(oven->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub->Count("finish"), 0);
    // The oven's second ends: no compliment; the curtain, and half a second later the meal.
    ASSERT_TRUE(StepUntil([&] { return game->currTask == 7; }, Frames(1.2f)));
    EXPECT_EQ(audio->voiceSource->Clip(), game->tasks[6].mainTask) << "no compliment after the baking";
    EXPECT_TRUE(curtain->fadeAnimator->IsPlaying("fade"));
    Step(Frames(0.5f) + 1);
    EXPECT_FALSE(oven->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(floor->ActiveSelf());
    EXPECT_TRUE(meal->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(meal->played);
    EXPECT_EQ(audio->voiceSource->Clip(), game->end);
    // The next-to-last animation of the meal ends 2.8 s + 0.5 s after it began.
    Step(Frames(3.1f));
    EXPECT_EQ(hub->Count("finish"), 0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(0.4f)));
    EXPECT_FALSE(game->Repeat().Joined());
    // Runs on past the end to show that the rest of the meal doesn't send a second finish.
    Step(Frames(2));
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(PizzaTest, RepeatSpeaksTheHintOfATaskThatHasOneAndTheClosingVoiceDuringTheMeal)
{
    MakeScene();
    RollTheDough();
    PutTopping();
    ASSERT_TRUE(StepUntil([&] { return game->currTask == 2; }, Frames(3)));
    EXPECT_EQ(audio->Queued(), 1u) << "the hint queued after the task";
    // The task's voice takes 1 s and the queued hint 0.5 s, so both have ended and the button is
    // free again.
    Step(Frames(2));
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(audio->voiceSource->Clip(), game->tasks[2].hint);
    EXPECT_FALSE(game->Repeat().Joined()) << "presses are ignored while it plays";
    // Just longer than the hint's half second, after which a press is accepted again.
    Step(Frames(0.6f));
    EXPECT_TRUE(game->Repeat().Joined());
    // Moves past the last task by hand, so the meal's answer to the button can be checked without
    // playing the whole game.
    game->currTask = 7;
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(audio->voiceSource->Clip(), game->end);
}

TEST_F(PizzaTest, TheMealStartsOnceAndWithTooFewAnimationsNeverEndsTheGame)
{
    // Seven tasks and two compliments as usual, but only two character animations.
    MakeScene(7, 2, 2);
    Step();
    EXPECT_TRUE(log->Contains("2 character animations; with fewer than three the meal never ends the game"));
    // The meal is hidden while the kitchen is shown, so it has to be switched on before it can be
    // started here.
    meal->GetSceneObject()->SetActive(true);
    meal->StartAnimation();
    auto track = meal->anim->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(track);
    meal->StartAnimation();
    // Comparing the track objects, not the animation names, tells a track that was left running
    // from one started again with the same animation.
    EXPECT_EQ(meal->anim->GetAnimationState()->GetCurrent(0).get(), track.get()) << "a second start does nothing";
    // Well past the 3.3 s after which a meal with three animations ends the game.
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(PizzaTest, TooFewTasksAndNoComplimentsAreLoggedAndTheirStepsSkipped)
{
    // One task and no compliments, where the five toppings, the rolling and the baking would take
    // seven.
    MakeScene(1, 0);
    Step();
    EXPECT_TRUE(log->Contains("1 tasks for 5 toppings and the rolling and baking"));
    EXPECT_TRUE(log->Contains("no compliments"));
    RollTheDough();
    // One task: the rolling was the last one, so the kitchen goes on to the meal.
    ASSERT_TRUE(StepUntil([&] { return game->currTask == 1; }, Frames(1)));
    Step(Frames(1));
    EXPECT_TRUE(meal->played);
}

TEST_F(PizzaTest, TheStateSoundPlaysItsClipAtFullVolumeAndALostClipIsLoggedOnce)
{
    MakeScene();
    Step();
    TapTypes::AudioAnim sound;
    sound.clip = Clip("sizzle", 0.3f);
    auto& animator = *engine::SceneObject::Create("Animated")->AddComponent<engine::Animator>();
    // The behaviour is called directly, without a state machine, so the clip and the volume are
    // checked on their own.
    sound.OnStateEnter(animator, {}, 0);
    EXPECT_TRUE(audio->soundSource->IsPlaying());
    EXPECT_FLOAT_EQ(audio->soundSource->Volume(), 1.0f);

    TapTypes::AudioAnim lost;
    lost.clipKey = "nowhere/sizzle.wav";
    lost.OnStateEnter(animator, {}, 0);
    // Entered twice on purpose: the count below must stay at one.
    lost.OnStateEnter(animator, {}, 0);
    EXPECT_EQ(log->Count("[AudioAnim] no clip \"nowhere/sizzle.wav\""), 1);
}

TEST_F(PizzaTest, AFlightAlongACurveEndingAtTimeZeroIsHomeAtOnce)
{
    MakeScene();
    Step();
    auto* topping = NextTopping();
    // A single key at time 0 makes the end time zero, which MoveToNest must handle before it
    // divides by it. The key's value of 0.5 plays no part.
    topping->curve = {{0, 0.5f}};
    topping->GetTransform()->SetPosition({1300, 100, 0});
    topping->StartRoutine(topping->MoveToNest());
    // One frame is enough, since this case sets the position outright instead of closing in on the
    // nest.
    Step();
    EXPECT_EQ(At(topping), (engine::Vector2{1300, 500}));
}

} // namespace
} // namespace GameContents::MireluneCompany_tap_c1f3fae7::test
