// The dragon quests' tasks made in code and stepped in the frame loop: the colour cannon's reload
// clock and shared ball countdown, the crystal cards, the gear numbers, the colour holes of both
// games, the number code and the four-task quest's hint.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/ColourHoles.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest237.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest239.h"
#include "GameContents/kits/quests/tests/QuestEngineTest.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {
namespace {

// Runs the single tasks of the dragon quests on small scenes made in code. A test raises a task's
// start event or calls the task's own methods, steps frames through its delays and then reads its
// fields and the events it raised. Those events are counted by Counter, which listens on a channel
// for as long as it is in scope. The fixtures for cannon, cards, holes and number code wire up
// their objects first and then step one frame, so the task has started before a test touches it.
// The colour holes run once for each of the two games.
class TaskTest : public Quests::test::QuestEngineTest {
protected:
    // Counts how often a channel is raised while the object lives. It must stay where it was made:
    // the listener holds its address, so a copy would leave the channel calling the old object.
    template <class... T>
    struct Counter {
        Registration<T...>* channel;
        int count = 0;
        std::vector<int> args;
        engine::Delegate<T...> listener;
        explicit Counter(Registration<T...>& c) : channel(&c)
        {
            listener = engine::Delegate<T...>([this](T... a) {
                ++count;
                // Values are kept only for channels with a single argument, which has to fit an
                // int. For a channel without arguments `args` stays empty and `count` alone tells
                // what happened.
                if constexpr (sizeof...(T) == 1) (args.push_back(a), ...);
            });
            channel->AddListener(listener);
        }
        // The channels outlive a test, so a listener left behind would write into a destroyed
        // counter at the next event.
        ~Counter() { channel->RemoveListener(listener); }
    };
};

TEST_F(TaskTest, TheRandomKeyOrderIsAPermutationThatChangesBetweenRuns)
{
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 20; ++run) {
        std::vector<int> list(8);
        std::iota(list.begin(), list.end(), 0);
        // Sorting a copy and comparing it with 0 to 7 shows that no entry is lost or doubled.
        // Eight entries have 40320 orders, so an even shuffle practically cannot give the same one
        // 20 times.
        OrderByRandomKey(list);
        auto sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}));
        orders.insert(list);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(TaskTest, TheKeyPiecesTaskDealsEveryListAfreshAtItsStart)
{
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(std::make_shared<engine::Sprite>());
    std::set<std::vector<std::shared_ptr<engine::Sprite>>> orders;
    for (int run = 0; run < 10; ++run) {
        // The lists are dealt when the component starts, so each run needs a new one. The old one
        // is destroyed at the end of the run.
        auto* keys = engine::SceneObject::Create("Keys")->AddComponent<Quest237_2_Controller>();
        // The assignment gives each list its own copy of the pictures, so shuffling one leaves the
        // others and `pictures` as they were.
        keys->fullKeysSprite = keys->line1 = keys->line4 = pictures;
        Step();
        for (auto* list : {&keys->fullKeysSprite, &keys->line1, &keys->line4}) {
            auto a = *list, b = pictures;
            // Shared pointers compare by address, so sorting both copies brings the same set of
            // pictures into the same order, whatever the deal was.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << "the same pictures, each once";
        }
        // A list that was never filled has to pass through the dealing without harm and stay
        // empty.
        EXPECT_TRUE(keys->line2.empty());
        orders.insert(keys->line1);
        engine::SceneObject::Destroy(keys->GetSceneObject());
        Step();
    }
    EXPECT_GT(orders.size(), 1u);
}

// --- colour cannon

class CannonTest : public TaskTest {
protected:
    // Builds the cannon with one blueprint ball for each colour. The blueprints are inactive and
    // serve only as patterns; the balls that fly are found in the cannon's `bullets`. The cannon
    // is opened for shooting by hand after its first frame, so no start event is needed.
    void SetUp() override
    {
        TaskTest::SetUp();
        auto* cam = engine::SceneObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        auto* ganObj = engine::SceneObject::Create("Gan");
        engine::SceneObject::Create("Muzzle", ganObj->GetTransform())->GetTransform()->SetLocalPosition({1, 0, 0});
        for (int c = 0; c < 3; ++c) {
            auto* ball = engine::SceneObject::Create("Ball" + std::to_string(c));
            ball->AddComponent<ColorBall_q1>()->typeBall = c;
            ball->SetActive(false);
            blueprints.push_back(ball);
        }
        auto* obj = engine::SceneObject::Create("Cannon");
        cannon = obj->AddComponent<Quest_1_238_Controller>();
        cannon->gan = ganObj->GetTransform();
        cannon->camera = camera;
        cannon->blueBall = blueprints[0];
        cannon->greenBall = blueprints[1];
        cannon->pinkBall = blueprints[2];
        cannon->time = 2.0f;
        Step();
        cannon->isActive = true;
        cannon->canShoot = true;
    }
    // Moves the pointer to the same screen point for both press and release, so the aim does not
    // jump between them. The cannon reads the input in its next frame, which is why a Step has to
    // follow.
    void Press(bool down)
    {
        engine::InputSimulator::MouseMove({1500, 800});
        if (down) engine::InputSimulator::MouseDown();
        else engine::InputSimulator::MouseUp();
    }
    // Counts the active balls in the cannon's pool. Entries can be empty or resting, and neither
    // counts as a ball in flight.
    int BallsOut() const
    {
        int out = 0;
        for (auto& ball : cannon->bullets)
            if (ball && ball->GetSceneObject()->ActiveSelf()) ++out;
        return out;
    }
    engine::Camera* camera = nullptr;
    std::vector<engine::SceneObject*> blueprints;
    Quest_1_238_Controller* cannon = nullptr;
};

TEST_F(CannonTest, HoldingAimsWithoutShootingAndTheReleaseShootsAtMostOnceBetweenTwoTicks)
{
    // The cannon asks for the first task's hint with each shot, so this channel doubles as the
    // shot counter.
    Counter<> restarts(Events236::OnHelp236Restart), shots(Events236::OnHelp236Task_1);
    Press(true);
    Step(30);
    EXPECT_EQ(shots.count, 0) << "holding never shoots";
    EXPECT_GE(restarts.count, 30) << "every held frame restarts the hint's countdown";
    EXPECT_GT(cannon->gan->EulerAngles().z, 1.0f) << "it turns towards the finger";
    Press(false);
    Step();
    EXPECT_EQ(shots.count, 1);
    EXPECT_EQ(BallsOut(), 1);
    // Quick taps after the shot wait for the clock's next tick.
    for (int i = 0; i < 3; ++i) {
        // Three taps take only six frames, less than one tick of the reload clock, so none of the
        // releases may shoot.
        Press(true);
        Step();
        Press(false);
        Step();
    }
    EXPECT_EQ(shots.count, 1);
    // The clock runs on by itself and is not started by a shot. After a second it has ticked, and
    // the next release shoots again.
    Step(Frames(1.0f));
    Press(true);
    Step();
    Press(false);
    Step();
    EXPECT_EQ(shots.count, 2) << "the free-running clock allowed one more";
}

TEST_F(CannonTest, BallsInFlightShareOneCountdownThatEveryShotRestarts)
{
    // The fixture's 2 s would be too short here. Two balls in flight use up the shared countdown
    // twice as fast, so they would return after 1 s, before the third shot.
    cannon->time = 5.0f;
    for (int i = 0; i < 3; ++i) {
        Press(true);
        Step();
        Press(false);
        Step();
        Step(Frames(1.05f));
    }
    // Three balls still out shows that each shot restarted the countdown. Without that, the first
    // two waits would have used 1.05 + 2.1 = 3.15 s of the 5, and three balls would have run down
    // the other 1.85 s in about 0.6 s. With the restart, 3.15 s are used by now and the rest ends
    // well within the 2 s allowed below.
    ASSERT_EQ(BallsOut(), 3);
    // The last shot set the countdown anew; three waiting balls run it down three times faster.
    StepUntil([&] { return BallsOut() == 0; }, Frames(2.0f));
    EXPECT_EQ(BallsOut(), 0) << "all return in the same frame, sooner than `time` after the last shot";
    // A returned ball rests at the cannon itself, not at the muzzle, which sits one unit to its
    // side.
    for (auto& ball : cannon->bullets)
        EXPECT_EQ(ball->GetTransform()->Position(), cannon->gan->Position());
}

TEST_F(CannonTest, ThreeCountedHitsCloseTheTaskOnceAndALateHitIsIgnored)
{
    Counter<> done(Events236::OnHelp236Task_1_finish), finish(Events236::OnTask_1_Finish236);
    auto* targetObj = engine::SceneObject::Create("Target");
    auto* target = targetObj->AddComponent<Target238_Quest_1>();
    target->controller = cannon;
    auto* ballObj = engine::SceneObject::Create("Ball");
    auto* ball = ballObj->AddComponent<ColorBall_q1>();
    auto* collider = ballObj->AddComponent<engine::CircleCollider2D>();
    cannon->randomSprites.clear();
    for (int hit = 0; hit < 4; ++hit) {
        // The wanted colour is read anew in each round, as a counted hit may change it. Ball and
        // target both get it, so the hit is always a right one and only the number of hits
        // decides.
        ball->typeBall = target->type = cannon->CurrentColour();
        // A counted hit switched the ball off, so it has to be switched on again before the next
        // one.
        ballObj->SetActive(true);
        target->OnTriggerEnter2D(collider);
        // The first three hits return the ball. The fourth finds the task finished and is ignored,
        // which leaves the ball active.
        EXPECT_EQ(ballObj->ActiveSelf(), hit == 3) << "a counted ball goes back to the pool at once";
    }
    EXPECT_TRUE(cannon->finish);
    EXPECT_EQ(done.count, 1);
    // The done mark is up without a frame passing, while the walk is asked for only after a delay.
    // By 2.1 + 1.5 + 0.2 = 3.8 s it must have come, and just once although there were four hits.
    Step(Frames(2.1f + 1.5f + 0.2f));
    EXPECT_EQ(finish.count, 1);
}

// --- crystal cards

class CardsTest : public TaskTest {
protected:
    // Builds six cards, each a face and a back that turn by their x scale: the faces begin with no
    // width and so are unseen. The three crystals are separate sprite objects, so the dealt
    // pictures can be told apart by pointer.
    void SetUp() override
    {
        TaskTest::SetUp();
        auto* obj = engine::SceneObject::Create("Cards");
        cards = obj->AddComponent<Quest_3_238_Controller>();
        engine::Ref<engine::Transform>* sides[] = {&cards->im1, &cards->im2, &cards->im3,
                                                   &cards->im4, &cards->im5, &cards->im6};
        for (int i = 0; i < 3; ++i) cards->cristal.push_back(std::make_shared<engine::Sprite>());
        for (int i = 0; i < 6; ++i) {
            auto* side = engine::SceneObject::Create("Face" + std::to_string(i + 1), obj->GetTransform());
            side->GetTransform()->SetLocalScale({0, 1, 1});
            auto* crystal = engine::SceneObject::Create("Crystal", side->GetTransform())->AddComponent<engine::Image>();
            *sides[i] = side->GetTransform();
            cards->items.emplace_back(crystal);
            // The back's name carries the card's number counted from one, so "1b" belongs to card
            // 0. The event that reports a turned card depends on this name.
            auto* back = engine::SceneObject::Create(std::to_string(i + 1) + "b", obj->GetTransform());
            back->AddComponent<engine::Image>();
            buttons.push_back(back->AddComponent<engine::Button>());
            cards->butTrans.emplace_back(back->GetTransform());
        }
        Step();
        Events236::OnTask_3_Start236.Invoke();
        // The start event deals the crystals and the cards take a while to become playable. After
        // 4.6 s Pairs and Tap can be used.
        Step(Frames(4.6f));
    }
    // The cards of each crystal, by their numbers.
    std::vector<std::vector<int>> Pairs() const
    {
        // The deal is random, so the tests ask which cards match instead of fixing them. Each
        // inner list belongs to one crystal and holds its two cards in rising order.
        std::vector<std::vector<int>> pairs(3);
        for (int card = 0; card < 6; ++card) {
            auto sprite = cards->items[size_t(card)]->GetSprite();
            for (int p = 0; p < 3; ++p)
                if (sprite == cards->cristal[size_t(p)]) pairs[size_t(p)].push_back(card);
        }
        return pairs;
    }
    void Tap(int card)
    {
        // Invoking the click directly would go past the button's state, so the state is checked
        // first. A tap on a closed button then does nothing, as it would for a player.
        if (buttons[size_t(card)]->IsInteractable()) buttons[size_t(card)]->OnClick().Invoke();
        // The wait lets the turn end before the next tap.
        Step(Frames(0.7f));
    }
    Quest_3_238_Controller* cards = nullptr;
    std::vector<engine::Button*> buttons;
};

TEST_F(CardsTest, AnOpenCardTappedAgainIsNoPairWithItself)
{
    Counter<int> found(Events236::OnHelp238Task_3_One), turned(Events236::OnHelp236Task_3_Breack);
    const auto pairs = Pairs();
    Tap(pairs[0][0]);
    EXPECT_FALSE(buttons[size_t(pairs[0][0])]->IsInteractable());
    // The open card's button is closed, so this second tap has no effect. The card's number stays
    // reported just once and no pair is found.
    Tap(pairs[0][0]);
    EXPECT_EQ(found.count, 0);
    EXPECT_THAT(turned.args, ::testing::ElementsAre(pairs[0][0]));
}

TEST_F(CardsTest, AFailedPairTurnsBackAndTheThirdPairEndsTheGameOnce)
{
    Counter<int> failed(Events236::OnHelp236Task_3_False);
    Counter<> over(Events236::OnGameOver236);
    int finishes = 0;
    engine::Delegate<> count([&finishes] { ++finishes; });
    // The finish signal belongs to the whole program and the delegate refers to a local counter,
    // so it is removed again at the end of the test.
    GameEventManager::OnFinish().Add(count);
    const auto pairs = Pairs();
    // One card from each of two different pairs makes a sure mismatch, whatever the deal. The
    // failure is raised once with 7, which is no card's number.
    Tap(pairs[0][0]);
    Tap(pairs[1][0]);
    EXPECT_THAT(failed.args, ::testing::ElementsAre(7));
    // The failed cards turn back by themselves. They must be closed again before the loop below,
    // which taps both of them once more.
    Step(Frames(0.6f));
    EXPECT_GT(cards->butTrans[size_t(pairs[0][0])]->LocalScale().x, 0.99f) << "both cards face down again";
    for (const auto& pair : pairs) {
        Tap(pair[0]);
        Tap(pair[1]);
    }
    // The end comes in two stages: first the cheer, raised by now, and only 2.5 s later the finish
    // signal.
    Step(Frames(1.1f));
    EXPECT_EQ(over.count, 1);
    EXPECT_EQ(finishes, 0);
    Step(Frames(2.6f));
    EXPECT_EQ(finishes, 1) << "2.5 s after the cheer";
    // Taps after the end must not start a second ending. The 4 s wait is longer than the 2.5 s, so
    // another finish would have shown up.
    for (int card = 0; card < 6; ++card) Tap(card);
    Step(Frames(4));
    EXPECT_EQ(finishes, 1);
    GameEventManager::OnFinish().Remove(count);
}

TEST_F(CardsTest, ABackOfAnotherNameTurnsButRaisesNoCardNumber)
{
    // The number is the leading digit minus one, valid for 1 to 6; 7 is already outside and gives
    // -1.
    EXPECT_EQ(Quest_3_238_Controller::CardNumber("7b"), -1);
    EXPECT_EQ(Quest_3_238_Controller::CardNumber("1b"), 0);
    EXPECT_EQ(Quest_3_238_Controller::CardNumber("6b"), 5);
    Counter<int> turned(Events236::OnHelp236Task_3_Breack);
    auto* stranger = engine::SceneObject::Create("joker", cards->GetTransform());
    stranger->AddComponent<engine::Image>();
    auto* button = stranger->AddComponent<engine::Button>();
    // The stranger was added after the cards were wired, so it is opened by a direct call. The
    // back turns as usual and only the report is left out, because its name gives no card number.
    cards->OpenButton(button);
    Step(Frames(0.7f));
    EXPECT_TRUE(turned.args.empty());
    EXPECT_NEAR(stranger->GetTransform()->LocalScale().x, 0, 1e-4);
}

// --- gear numbers

TEST_F(TaskTest, TheFirstNumberPopsUpSilentlyAndNoneCanBeDraggedBefore20Seconds)
{
    auto* obj = engine::SceneObject::Create("Gears");
    auto* board = engine::SceneObject::Create("Board");
    auto* gears = obj->AddComponent<Quest_2_238_Controller>();
    gears->board = board;
    std::vector<Quest_2_Num*> numbers;
    for (int k = 0; k < 5; ++k) {
        auto* n = engine::SceneObject::Create("Num" + std::to_string(k))->AddComponent<Quest_2_Num>();
        n->num = k;
        numbers.push_back(n);
        gears->items.emplace_back(n);
    }
    Step();
    // The board hides itself when the task starts up and comes back with the first task's done
    // mark, before the second task begins.
    EXPECT_FALSE(board->ActiveSelf());
    Events236::OnHelp236Task_1_finish.Invoke();
    EXPECT_TRUE(board->ActiveSelf());
    Events236::OnTask_2_Start236.Invoke();
    Step();
    // The index counts the numbers already shown, so it is one ahead of the number on display,
    // randomList[0]. That number's value goes to numHome, which the hint reads to find the hole.
    EXPECT_EQ(gears->index, 1);
    EXPECT_TRUE(gears->sound) << "the next ones pop with a sound";
    const auto* shown = gears->randomList[0].Get();
    EXPECT_TRUE(shown->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(gears->numHome, shown->num);
    Events236::OnTask_3_Start236.Invoke();
    // The wait ends between 19.9 s and 20.1 s after the event. All five numbers wake together,
    // including those not shown yet, and isActive and the component's enabled state change as a
    // pair.
    Step(Frames(19.9f));
    for (auto* n : numbers) EXPECT_FALSE(n->isActive || n->Enabled());
    Step(Frames(0.2f));
    for (auto* n : numbers) EXPECT_TRUE(n->isActive && n->Enabled());
    // Five numbers are shown whatever happens; the next call after the fifth closes once.
    Counter<> fin(Events236::OnHelp236Task_2_fin), walk(Events236::OnTask_2_Finish236);
    // One number is already out, so four calls bring the index to 5. The fifth call closes the
    // task and the sixth must not close it again.
    for (int i = 0; i < 6; ++i) gears->NestItem();
    EXPECT_EQ(gears->index, 5);
    EXPECT_EQ(fin.count, 1);
    Step(Frames(2.1f));
    EXPECT_EQ(walk.count, 1);
}

// --- colour holes

class HolesTest : public TaskTest, public ::testing::WithParamInterface<bool> {
protected:
    // The test parameter: true runs the four-task game, false the three-task game. It picks the
    // classes in SetUp and the home channel that a test listens to.
    bool FourTasks() const { return GetParam(); }
    void SetUp() override
    {
        TaskTest::SetUp();
        // The holes notice items through trigger contacts, so physics has to be registered before
        // the colliders are made.
        engine::RegisterPhysics(engine->GetRegistry());
        auto* boardObj = engine::SceneObject::Create("Board");
        // The two arms make different classes, so one is cast to the shared base to give the
        // expression a single type. The same is done for the items and the holes below.
        board = FourTasks() ? static_cast<ColourHoleBoard*>(boardObj->AddComponent<Quest_4_239_Controller>())
                            : boardObj->AddComponent<Q3_237_Controller>();
        for (int i = 0; i < 2; ++i) {
            auto* itemObj = engine::SceneObject::Create("Item" + std::to_string(i), boardObj->GetTransform());
            itemObj->GetTransform()->SetPosition(ColourHoleItem::kStart);
            itemObj->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
            // A kinematic body takes part in trigger contacts but is not moved by gravity, so the
            // item stays where the drag or the flight puts it.
            itemObj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            ColourHoleItem* item = FourTasks() ? static_cast<ColourHoleItem*>(itemObj->AddComponent<Q4_239_Item>())
                                               : itemObj->AddComponent<Q3_237_Item>();
            item->num = 1;
            // Only the first item is on show; the board brings out the next one when the one
            // before it is home.
            if (i > 0) itemObj->SetActive(false);
            items.push_back(item);
            board->items.emplace_back(item);
        }
        auto* holeObj = engine::SceneObject::Create("Hole", boardObj->GetTransform());
        holeObj->GetTransform()->SetPosition({0, 0, 0});
        auto* trigger = holeObj->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(0.3f);
        trigger->SetIsTrigger(true);
        hole = FourTasks() ? static_cast<Q3_237_Hole*>(holeObj->AddComponent<Q4_239_Hole>()) : holeObj->AddComponent<Q3_237_Hole>();
        hole->type = 1;
        Step();
    }
    ColourHoleBoard* board = nullptr;
    std::vector<ColourHoleItem*> items;
    Q3_237_Hole* hole = nullptr;
};

TEST_P(HolesTest, AReturnFlightOverItsHoleSettlesOnlyInTheThreeTaskGame)
{
    auto* item = items[0];
    EXPECT_EQ(item->startPos, ColourHoleItem::kStart) << "whatever the scene says";
    // Let go here, the item flies back to its start and crosses the hole at the origin on its way.
    // In the three-task game the hole catches it in flight, in the four-task game it does not.
    item->GetTransform()->SetPosition({3.04f, -2.24f, 0});
    engine::PointerEventData event(nullptr);
    item->OnBeginDrag(event);
    item->OnEndDrag(event);
    Step(Frames(0.6f));
    EXPECT_EQ(item->isHome, !FourTasks());
}

TEST_P(HolesTest, AnItemLetGoWhileItSettlesStillLandsAndReportsHome)
{
    Counter<> home(FourTasks() ? Events236::OnQuest_3_Home : Events236::OnQuest_2_Home);
    engine::PointerEventData event(nullptr);
    items[0]->OnBeginDrag(event);
    // The item begins to settle while it is still held. The end of the drag must not send it back
    // to its start, or it would neither report home nor end up exactly on the hole.
    items[0]->IsHome(hole->GetTransform());
    items[0]->OnEndDrag(event);
    Step(Frames(0.4f));
    EXPECT_EQ(home.count, 1);
    EXPECT_EQ(items[0]->GetTransform()->Position(), hole->GetTransform()->Position());
}

TEST_P(HolesTest, AnItemSettlesOnceAndTheLastOneEndsTheGameOnce)
{
    Counter<> home(FourTasks() ? Events236::OnQuest_3_Home : Events236::OnQuest_2_Home), over(Events236::OnGameOver236);
    int finishes = 0;
    engine::Delegate<> count([&finishes] { ++finishes; });
    GameEventManager::OnFinish().Add(count);
    items[0]->IsHome(hole->GetTransform());
    // A second call for the same item must change nothing. Counted twice, it would make the board
    // take the first item for two.
    items[0]->IsHome(hole->GetTransform());
    Step(Frames(0.4f));
    EXPECT_EQ(home.count, 1);
    ASSERT_TRUE(items[1]->GetSceneObject()->ActiveSelf()) << "the next item appears";
    items[1]->IsHome(hole->GetTransform());
    Step(Frames(0.4f));
    // The board's flight off the screen takes slightly longer in the four-task game, so each game
    // waits for its own time.
    const float flight = FourTasks() ? 2.1f : 2.0f;
    Step(Frames(flight));
    EXPECT_EQ(over.count, 1);
    EXPECT_NEAR(board->GetTransform()->Position().y, ColourHoleBoard::kGoneY, 1e-3);
    Step(Frames(2.6f));
    EXPECT_EQ(finishes, 1);
    // Both games' home events are raised once more after the end. The 5 s wait covers a whole
    // second ending, so another finish signal would be seen.
    Events236::OnQuest_2_Home.Invoke();
    Events236::OnQuest_3_Home.Invoke();
    Step(Frames(5));
    EXPECT_EQ(finishes, 1);
    GameEventManager::OnFinish().Remove(count);
}

// A hole takes only an item whose colour is its type: the item of colour 1 dragged onto the hole
// of type 2 stays out and flies back, and the board, whose only item it is, does not end; on the
// hole of type 1 it goes home and the board ends.
TEST_P(HolesTest, AHoleTakesOnlyAnItemOfItsOwnColour)
{
    Counter<> home(FourTasks() ? Events236::OnQuest_3_Home : Events236::OnQuest_2_Home);
    // With a single item left the board would end as soon as that item went home, so a wrong hole
    // that took it would show in the board's height too.
    board->items.resize(1);
    auto* otherObj = engine::SceneObject::Create("Hole2", board->GetTransform());
    otherObj->GetTransform()->SetPosition({3, 2, 0});
    auto* trigger = otherObj->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.3f);
    trigger->SetIsTrigger(true);
    auto* other = FourTasks() ? static_cast<Q3_237_Hole*>(otherObj->AddComponent<Q4_239_Hole>())
                              : otherObj->AddComponent<Q3_237_Hole>();
    other->type = 2;
    Step();
    auto* item = items[0];
    ASSERT_EQ(item->num, 1);
    engine::PointerEventData event(nullptr);
    item->OnBeginDrag(event);
    item->GetTransform()->SetPosition({3, 2, 0});
    // The item is put onto the hole by hand, and a few frames let physics report the contact.
    Step(3);
    EXPECT_FALSE(item->isHome) << "the hole of type 2 does not take colour 1";
    item->OnEndDrag(event);
    Step(Frames(0.6f));
    EXPECT_FALSE(item->isHome);
    EXPECT_EQ(home.count, 0);
    EXPECT_NEAR(item->GetTransform()->Position().x, ColourHoleItem::kStart.x, 1e-3) << "back at its start";
    // This is longer than either game's flight, so a board that had ended by mistake would be gone
    // by now.
    Step(Frames(2.5f));
    EXPECT_NEAR(board->GetTransform()->Position().y, 0, 1e-3) << "the board is not finished";

    item->OnBeginDrag(event);
    item->GetTransform()->SetPosition(hole->GetTransform()->Position());
    Step(3);
    EXPECT_TRUE(item->isHome) << "the hole of type 1 takes it";
    Step(Frames(0.4f));
    EXPECT_EQ(home.count, 1);
    EXPECT_EQ(item->GetTransform()->Position(), hole->GetTransform()->Position());
    Step(Frames(2.2f));
    EXPECT_NEAR(board->GetTransform()->Position().y, ColourHoleBoard::kGoneY, 1e-3) << "the board ends with its last item";
}

// Runs each test of the fixture twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(BothGames, HolesTest, ::testing::Bool(), engine::testing::NamedByValue());

// --- number code and its hint

class CodeTest : public TaskTest {
protected:
    // Builds two tables of four keys with the values 0 to 3. Table 1 stands at height 0 and table
    // 2 waits at -10, so their exchange can be read from the heights alone.
    void SetUp() override
    {
        TaskTest::SetUp();
        auto* obj = engine::SceneObject::Create("Code");
        code = obj->AddComponent<Quest_1_239_Controller>();
        engine::Ref<engine::Button>* table1[] = {&code->but_1, &code->but_2, &code->but_3, &code->but_4};
        engine::Ref<engine::Button>* table2[] = {&code->but_01, &code->but_02, &code->but_03, &code->but_04};
        for (int k = 0; k < 4; ++k) {
            auto* b1 = engine::SceneObject::Create("Key" + std::to_string(k));
            b1->AddComponent<engine::Image>();
            *table1[k] = b1->AddComponent<engine::Button>();
            auto* b2 = engine::SceneObject::Create("Key0" + std::to_string(k));
            b2->AddComponent<engine::Image>();
            *table2[k] = b2->AddComponent<engine::Button>();
            code->numbers.push_back({k, nullptr});
            code->numbers2.push_back({k, nullptr});
        }
        code->papa1 = engine::SceneObject::Create("Table1")->GetTransform();
        code->papa2 = engine::SceneObject::Create("Table2")->GetTransform();
        code->papa2->SetPosition({0, -10, 0});
        Step();
    }
    Quest_1_239_Controller* code = nullptr;
};

TEST_F(CodeTest, TheKeysWakeSevenSecondsAfterTheStartAndAWrongPressStartsTheRowAgain)
{
    Counter<int> next(Events236::OnHelp238Task_1_color);
    EXPECT_FALSE(code->but_1->Interactable());
    Events236::OnTask_1_Start236.Invoke();
    Step(Frames(6.9f));
    EXPECT_FALSE(code->but_1->Interactable());
    Step(Frames(0.2f));
    ASSERT_TRUE(code->but_1->Interactable());
    // The wanted order is random, so the presses are read from the task's own list. The first
    // argument is the table, 0 for the first and 1 for the second.
    for (int i = 0; i < 3; ++i) code->CheckNum(0, code->nums[size_t(i)]);
    EXPECT_EQ(code->index, 3);
    // The row's first number is wrong where the fourth is due. The press only resets the row and
    // does not count as a new first press, so the index is 0 and not 1.
    const int wrong = code->nums[0];
    code->CheckNum(0, wrong);
    EXPECT_EQ(code->index, 0);
    EXPECT_EQ(next.args.back(), code->nums[0]) << "the hint goes back to the row's first";
    for (auto* b : {code->but_1.Get(), code->but_2.Get(), code->but_3.Get(), code->but_4.Get()})
        EXPECT_TRUE(b->Interactable());
}

TEST_F(CodeTest, BothTablesDoneSendTheDragonOnOnce)
{
    Counter<> second(Events236::OnHelp236Task_11), done(Events236::OnTask_1_Finish236);
    Events236::OnTask_1_Start236.Invoke();
    Step(Frames(7.1f));
    for (int i = 0; i < 4; ++i) code->CheckNum(0, code->nums[size_t(i)]);
    // The finished first row leads to the exchange of the tables. The second row can be entered
    // once they have changed places, and only its end sends the dragon on.
    Step(Frames(4.1f));
    EXPECT_EQ(second.count, 1);
    EXPECT_NEAR(code->papa1->Position().y, -10, 1e-3) << "table 1 went to table 2's height";
    EXPECT_NEAR(code->papa2->Position().y, 0, 1e-3) << "and table 2 to table 1's";
    for (int i = 0; i < 4; ++i) code->CheckNum(1, code->nums2[size_t(i)]);
    Step(Frames(2.1f));
    EXPECT_EQ(done.count, 1);
}

TEST_F(TaskTest, TheCodeHintShowsOnTheNextKeyUnlessAPressCameWithinTheBreak)
{
    auto* obj = engine::SceneObject::Create("Help");
    auto* help = obj->AddComponent<Help239Controller>();
    auto* finger = engine::SceneObject::Create("Finger");
    help->sliderFinger = finger;
    for (int k = 0; k < 4; ++k) {
        auto* key = engine::SceneObject::Create("Key");
        key->GetTransform()->SetPosition({float(k), 1, 3}); // the finger shows at depth 0 all the same
        help->numbers.emplace_back(key->GetTransform());
        auto* key2 = engine::SceneObject::Create("Key2");
        key2->GetTransform()->SetPosition({float(k), -1, 0});
        help->numbers2.emplace_back(key2->GetTransform());
    }
    Step();
    // Hints are off until OnHelp236Start. A request made before is not kept for later, so nothing
    // shows even after the full 8 s.
    Events236::OnHelp236Task_1.Invoke();
    Step(Frames(8.2f));
    EXPECT_FALSE(help->FingerShown()) << "a request while hints are off is dropped";
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp238Task_1_color.Invoke(2);
    Events236::OnHelp236Task_1.Invoke();
    Step(Frames(8.1f));
    ASSERT_TRUE(help->FingerShown());
    // The colour event carries the index of the next key, here 2. The height of 1 shows that the
    // key comes from the first table, as the second one's keys lie at -1.
    EXPECT_NEAR(finger->GetTransform()->Position().x, 2, 1e-4);
    EXPECT_NEAR(finger->GetTransform()->Position().y, 1, 1e-4);
    EXPECT_EQ(finger->GetTransform()->Position().z, 0.0f) << "on the screen's plane, not at the key's depth";
    // A press 0.5 s before a request's end: the break is still on, the hints stop.
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp236Task_11.Invoke();
    Events236::OnHelp236Task_1.Invoke();
    // Here a press does not begin the countdown again; it hides the finger and starts a break of
    // 0.8 s. The request ends at 8 s, just 0.5 s after the press, finds the break still on and
    // clears `start` instead of showing the finger.
    Step(Frames(7.5f));
    Events236::OnHelp236Restart.Invoke();
    EXPECT_FALSE(help->FingerShown());
    Step(Frames(0.6f));
    EXPECT_FALSE(help->FingerShown());
    EXPECT_FALSE(help->start);
    // This brings the time since the press to 1.0 s, past the 0.8 s of the break.
    Step(Frames(0.4f));
    EXPECT_FALSE(help->breakTimer) << "the break lasts 800 ms";
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
