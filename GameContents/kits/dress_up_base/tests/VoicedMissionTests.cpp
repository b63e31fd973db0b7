// The voiced dress-up missions on scenes made in code through their module forms, played with
// simulated touches: the two-a-turn mission whose items are taken on touching their place, and the
// two-batch mission whose items fly to their target when near, with the counting kit's hand.
#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/ItemForms.h"
#include "GameContents/kits/dress_up_base/KitRegistration.h"
#include "GameContents/kits/dress_up_base/Persons.h"
#include "GameContents/kits/dress_up_base/VoicedMission.h"
#include "GameContents/kits/dress_up_base/Wearing.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/dress_up_base/tests/DressUpTest.h"
#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::DressUpBase::test {
namespace {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

// A person whose skeleton has the given slots.
std::string Skeleton(const std::vector<std::string>& slots)
{
    // Slot names go into the JSON unescaped, so they must hold no quotes or backslashes. The comma
    // goes in only once the list has something in it, so {"a","b"} gives two entries with one
    // comma between, and an empty vector gives a valid empty slots array.
    std::string list;
    for (const auto& s : slots) list += std::string(list.empty() ? "" : ",") + R"({"name":")" + s + R"(","bone":"root"})";
    // The idle animation scales the root from 1 to 1 over a second, so the skeleton has an
    // animation to play while nothing on it moves or changes size.
    return R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[)" + list +
           R"(],"animations":{"idle":{"bones":{"root":{"scale":[{"time":0,"x":1,"y":1},{"time":1,"x":1,"y":1}]}}}}})";
}

// Shared base of both mission fixtures. The helpers build on one another in a fixed order:
// MakeVoiceAndPerson makes the flight and the person, MakeItem adds to that flight's list, and
// MakeMission ties everything together and switches the person on last.
class VoicedTest : public DressUpTest {
protected:
    void SetUp() override
    {
        // The base is named outright, so a SetUp in DressUpTest itself would not run here. The two
        // kit forms are then registered side by side under their own module names, and the prefix
        // given to Make picks the form a component comes in.
        CanvasGameTest::SetUp();
        auto pairs = engine->GetRegistry().ForModule("Pairs");
        RegisterKit(pairs, DressUpForm::TwoPerTurn);
        auto batches = engine->GetRegistry().ForModule("Batches");
        RegisterKit(batches, DressUpForm::Batches);
    }
    // A component made through a module's registered name, in that module's form.
    template <class T>
    T* Make(engine::SceneObject* obj, const std::string& name)
    {
        // A name registered for another type makes the cast give null. The function returns a
        // value, so gtest's ASSERT macros cannot be used here; the failure is recorded with the
        // name and the null goes back to the caller.
        auto* c = dynamic_cast<T*>(engine->GetRegistry().CreateComponent(name, *obj));
        EXPECT_TRUE(c) << name;
        return c;
    }

    // The person is left switched off on return, so a fixture can still set the look flag, such as
    // `_girl` or `_builder`, before the wearing component starts. MakeMission, or the test itself,
    // switches it on.
    void MakeVoiceAndPerson(const std::string& prefix, const std::vector<std::string>& slots)
    {
        MakeStage();
        auto* voiceObj = engine::SceneObject::Create("Voice");
        voiceObj->SetActive(false);
        voice = Make<VoiceOver>(voiceObj, prefix + ".VoiceOver");
        voiceObj->SetActive(true);
        personObj = Rect("Person", canvas, {500, 540}, {400, 800})->GetSceneObject();
        personObj->SetActive(false);
        rig = personObj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(Skeleton(slots), "person"));
        rig->Initialize(true);
        personSound = Make<SoundControllerMission>(personObj, prefix + ".SoundControllerMission");
        personSound->_audio = {Clip("appear", 0.1f)};
        wear = Make<OnAnimationItem>(personObj, prefix + ".OnAnimationItem");
        wear->_skeletonAnimation = rig;
        wear->_item = "wear";
        // The wait between Enable and the slots changing. Tests that read a slot's alpha must let
        // more than this 0.1 s pass first.
        wear->_timeWait = 0.1f;
        wear->_soundController = personSound;
        audio = Make<VoicedGameAudio>(engine::SceneObject::Create("Audio"), prefix + ".GameAudio");
        // The lengths of the intro and task clips are part of the timing of both UntilPlay
        // helpers: 2 s of waiting, then 1 s and 1 s, puts the end of the voices at about 4 s.
        // Changing a clip here means changing those waits too.
        audio->inroSound = Clip("intro", 1.0f);
        audio->taskSound = Clip("task", 1.0f);
        audio->endSound = Clip("end", 1.0f);
        audio->putOnClothesSound = Clip("put", 0.2f);
        flight = Make<FadeInFlight>(engine::SceneObject::Create("Flight"), prefix + ".FlightAnimation");
        // Two items come out per turn or batch, so the item lists are read in pairs: positions 0
        // and 1 first, then 2 and 3.
        flight->_itemCount = 2;
        flight->_time = 0.2f;
    }
    // An item on the shelf at `home` with its image faded out and switched off.
    engine::SceneObject* MakeItem(const std::string& prefix, const std::string& name, engine::Vector2 home,
                                  engine::Transform* parent)
    {
        // The base point is its own object on the canvas and not a child of the item, so it stays
        // put while the item is dragged and can tell the item where home is.
        auto* spot = Rect(name + "Spot", canvas, home, {10, 10});
        auto* obj = Rect(name, parent, home, {150, 150})->GetSceneObject();
        // The item starts switched off with a transparent image, because the flight is what
        // switches it on and fades it in. Tests read ActiveSelf to tell whether an item's time has
        // come.
        obj->SetActive(false);
        auto* image = obj->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, 0});
        Trigger(obj, {150, 150});
        // A kinematic body is moved by the code that drags it and not by gravity, so an item rests
        // where it is put.
        obj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        Make<SoundControllerMission>(obj, prefix + ".SoundControllerMission")->_audio = {Clip("pick", 0.1f)};
        // The spot and the image are added together, so both lists share the item's index. Callers
        // take spots.back() straight after this call, before another item is made.
        spots.push_back(spot);
        flight->_item.push_back(image);
        return obj;
    }
    // Call this last, when the flight, the audio and the items exist. `purpose` is the number of
    // items to be worn before the mission ends, so it must match the items made: 2 or 4 in these
    // tests.
    void MakeMission(const std::string& prefix, int purpose)
    {
        mission = Make<VoicedMission>(canvas->GetSceneObject(), prefix + ".SorvikEndMission");
        mission->_purpose = purpose;
        mission->_flightAnimation = flight;
        mission->_gameAudio = audio;
        // The mission and the audio hold each other, so the second link can be set only once the
        // mission exists.
        audio->endMission = mission;
        // Switched on only now, so the wearing component starts with its look flag and references
        // in place and hides the right set of slots.
        personObj->SetActive(true);
    }
    // A finger carries `from` to `to` in `moves` moves, stays `holdFrames` and lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to, int holdFrames = 0, int moves = 10)
    {
        // `moves` sets how far the item jumps per move. Triggers and nearness are judged at the
        // points along the way, so too few moves can carry an item past the point where it should
        // be noticed.
        engine::test::TouchCarry(*engine, from, to, moves);
        Step(holdFrames);
        engine::test::TouchLift(*engine);
    }
    float Alpha(const std::string& slot) const
    {
        // A missing slot gives -1, which is neither hidden (0) nor shown (1), so a mistyped slot
        // name fails the check instead of passing as hidden.
        auto* s = rig->GetSkeleton()->FindSlot(slot);
        return s ? s->Alpha() : -1.0f;
    }
    // The game finishes `seconds` on, and once only.
    void ExpectOneFinishAfter(float seconds)
    {
        // Three looks at the counter: still 0 now, 1 after `seconds`, and still 1 two seconds
        // later. The first catches a finish that comes too early and the last one sent twice.
        EXPECT_EQ(hub->Count("finish"), 0);
        Seconds(seconds);
        EXPECT_EQ(hub->Count("finish"), 1);
        Seconds(2.0f);
        EXPECT_EQ(hub->Count("finish"), 1);
    }

    engine::SceneObject* personObj = nullptr;
    engine::SkeletonGraphic* rig = nullptr;
    SoundControllerMission* personSound = nullptr;
    OnAnimationItem* wear = nullptr;
    VoicedGameAudio* audio = nullptr;
    FadeInFlight* flight = nullptr;
    VoicedMission* mission = nullptr;
    std::vector<engine::RectTransform*> spots;
};

// --- the two-a-turn mission ---

class TwoPerTurnTest : public VoicedTest {
protected:
    // Two turns of two: each turn's two places on the person, the first item of a turn belongs on
    // the first place and the second on the second; each is the other's wrong place.
    void MakeTwoPerTurn(int turns = 2)
    {
        // These slots cover the four keys used below: boots 4_1 and 4_2, dress 1_1 to 1_3, gloves
        // 2_1 to 2_4 and bag 3_1. The unwear slots are the bare feet that the boots hide in this
        // form.
        MakeVoiceAndPerson("Pairs", {"wear_4_1", "wear_4_2", "unwear_4_1", "unwear_4_2", "wear_1_1", "wear_1_2", "wear_1_3",
                                     "wear_2_1", "wear_2_2", "wear_2_3", "wear_2_4", "wear_3_1"});
        wear->_girl = true;
        auto* hintsObj = engine::SceneObject::Create("Hints");
        // Kept off until the hand, the getter, the pairs and the mission are wired, so the manager
        // does not start on a half-made scene.
        hintsObj->SetActive(false);
        hints = hintsObj->AddComponent<HintsManager>();
        hints->_hintTimeOut = 5;
        auto* hand = Rect("Hand", canvas, {0, 0}, {60, 60})->GetSceneObject()->AddComponent<LessonTemplate::HintObject>();
        hand->_moveSpeed = 2000;
        hints->_hintObjects = {hand};
        auto* getterObj = engine::SceneObject::Create("Getter");
        getter = Make<PairHintGetter>(getterObj, "Pairs.HintGetter");
        hints->_hintGetterGo = getterObj;
        auto* shelf = Rect("Items", canvas, {1400, 540}, {600, 1000});
        const char* keys[] = {"sapog", "dress", "perchatki", "bag"};
        // Turn 0 lies at height 300 and turn 1 at 700. In a turn the places are centred at x 400
        // and 600 and are 120 wide, so they span 340 to 460 and 540 to 660 with a gap of 80
        // between them.
        for (int turn = 0; turn < turns; ++turn) {
            engine::Collider2D* places[2];
            for (int k = 0; k < 2; ++k) {
                auto* place = Rect("Place" + std::to_string(turn * 2 + k), personObj->GetTransform(),
                                   {400.0f + 200.0f * float(k), 300.0f + 400.0f * float(turn)}, {120, 120});
                // Both places of the turn must exist before its items are made, since each item
                // takes one as its own and the other, places[1 - k], as its wrong one.
                places[k] = Trigger(place->GetSceneObject(), {120, 120});
                placeObjs.push_back(place->GetSceneObject());
            }
            PairHintGetter::ObjectsForHintAndPoses pair;
            for (int k = 0; k < 2; ++k) {
                const int index = turn * 2 + k;
                auto* obj = MakeItem("Pairs", "Item" + std::to_string(index), {1300.0f + 250.0f * float(k), 300.0f + 400.0f * float(turn)},
                                     shelf);
                auto* item = Make<TouchControll>(obj, "Pairs.Controll");
                item->_transform = spots.back();
                item->_scale = {1.2f, 1.2f, 1};
                item->_myCheckCollider = places[k];
                item->_othersCheckCollider = places[1 - k];
                auto* shake = Make<AnimationItem>(obj, "Pairs.AnimationItem");
                shake->_timeVibro = 0.1f;
                shake->_turnRight = {0, 0, 15};
                shake->_turnLeft = {0, 0, -15};
                auto* put = Make<DestroyItem>(obj, "Pairs.DestroyItem");
                // The key is copied into the listener because this string lives for one pass of
                // the loop, while the listener is called much later, when the item is dropped.
                const std::string key = keys[index % 4];
                item->OnRight.AddListener([this, key] { wear->Enable(key); });
                // Removing the item comes before counting it. The counting listener reaches the
                // mission through the fixture and not through the item, so it does not depend on
                // the item still being there.
                item->OnRight.AddListener([put] { put->Destroy(); });
                item->OnRight.AddListener([this] { mission->Add(); });
                item->OnFall.AddListener([shake] { shake->Wrong(); });
                items.push_back(item);
                (k == 0 ? pair.objectOne : pair.objectTwo) = obj->GetTransform();
                (k == 0 ? pair.positionOne : pair.positionTwo) = placeObjs[size_t(index)]->GetTransform();
            }
            // One pair per turn, in turn order. Scores 0 and 1 belong to the first pair and 2 and
            // 3 to the second, so the order must follow that of the items.
            getter->_objAndPosList.push_back(pair);
        }
        MakeMission("Pairs", turns * 2);
        // The getter can be given its mission only after MakeMission has made it, and before the
        // hints are switched on.
        getter->_endMission = mission;
        hintsObj->SetActive(true);
    }
    // The voices' 2 s, intro and task: the first turn has long faded in by then.
    void UntilPlay() { Seconds(4.2f); }

    HintsManager* hints = nullptr;
    PairHintGetter* getter = nullptr;
    std::vector<TouchControll*> items;
    std::vector<engine::SceneObject*> placeObjs;
};

TEST_F(TwoPerTurnTest, ATurnFadesInUntouchableThenEachTurnOfTwoIsPutOnToOneFinish)
{
    MakeTwoPerTurn();
    // Just past one `_time` of 0.2 s: the first item is out, and the second, due roughly 0.7 s
    // after the start, is not.
    Seconds(0.25f);
    ASSERT_TRUE(items[0]->GetSceneObject()->ActiveSelf()) << "the first turn is out before the voices";
    auto* image0 = items[0]->GetComponent<engine::Image>();
    EXPECT_FALSE(image0->RaycastTarget()) << "a fading item cannot be touched";
    EXPECT_FALSE(items[1]->GetSceneObject()->ActiveSelf()) << "500 ms and `_time` later";
    Seconds(1.0f);
    EXPECT_TRUE(image0->RaycastTarget());
    EXPECT_NEAR(image0->Color().a, 1.0f, 1e-3f);
    EXPECT_TRUE(items[1]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(items[2]->GetSceneObject()->ActiveSelf());
    // Brings the clock to 4.25 s, past the voices that end at about 4 s, so that dragging starts
    // in the playing part.
    Seconds(3.0f);

    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        for (int k = 0; k < 2; ++k) {
            auto* obj = items[size_t(turn * 2 + k)]->GetSceneObject();
            // The longest way here is 950 units, so 14 moves make steps of about 68, well under
            // the 120 width of a place. The item therefore cannot jump over the place it should
            // touch.
            Drag(At(obj), At(placeObjs[size_t(turn * 2 + k)]), 3, 14);
            Step(2);
            // The expected score runs on over both turns: 1 and 2 in the first, 3 and 4 in the
            // second.
            EXPECT_EQ(mission->Score, turn * 2 + k + 1);
        }
        if (turn == 0) {
            EXPECT_FALSE(items[2]->GetSceneObject()->ActiveSelf()) << "`_time` first";
            Seconds(0.3f);
            EXPECT_TRUE(items[2]->GetSceneObject()->ActiveSelf()) << "the second turn starts at list position 2";
            // With the 0.3 s above this makes 2 s, enough for both items of the second turn to
            // come out one after the other and finish fading before they are touched.
            Seconds(1.7f);
        }
    }
    // Longer than the 0.1 s `_timeWait`, so the last item's slots have changed too before the
    // alphas are read.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha("wear_4_2"), 1.0f) << "the boots are worn";
    EXPECT_FLOAT_EQ(Alpha("unwear_4_1"), 0.0f) << "the bare feet are hidden";
    EXPECT_FLOAT_EQ(Alpha("wear_1_3"), 1.0f) << "the dress is worn";
    // The finish must still be outstanding 0.3 s after the last item and must have come within the
    // next 1.5 s; the end clip alone lasts 1 s.
    ExpectOneFinishAfter(1.5f);
}

// Each drop as one table, in order on the first turn's first item: where it is let go and
// what follows. The right drop comes last, as the item is then gone.
TEST_F(TwoPerTurnTest, DropsAreTakenOnTouchFallOnTheOtherPlaceOrGoHome)
{
    struct Case {
        const char* name;
        engine::Vector2 to;
        int score;
        int falls;
        bool takenBeforeRelease;
    };
    MakeTwoPerTurn(1);
    UntilPlay();
    auto* item = items[0];
    auto* obj = item->GetSceneObject();
    // Home is read from the base point and not from the item, so it stays the right measure while
    // the item is moved about.
    const auto home = At(item->_transform->GetSceneObject());
    // The free drop at (960, 100) is far from both places. The second is 120 to the right of place
    // 1, at x 720: the 150 wide item reaches from 645 and overlaps that place, which ends at 660,
    // but not place 0, which ends at 460.
    const Case cases[] = {
        {"nothing", {960, 100}, 0, 0, false},
        {"the other place", At(placeObjs[1]) + engine::Vector2{120, 0}, 0, 1, false},
        {"its own place", At(placeObjs[0]), 1, 1, true},
    };
    // Counted over the whole table and not reset, so `falls` in a row is the running total: 0
    // after the first drop, 1 after the second.
    int falls = 0;
    item->OnFall.AddListener([&] { ++falls; });
    // The weak reference turns false once the component is destroyed. The raw pointers `item` and
    // `obj` cannot show that, and they must not be used after the last row.
    engine::Ref<TouchControll> ref = item;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drag lifts the finger before it returns, so this row plays its touch by hand to look at
        // the score while the finger is still down.
        if (c.takenBeforeRelease) {
            engine::InputSimulator::TouchDown(0, At(obj));
            Step();
            for (int k = 1; k <= 14; ++k) {
                engine::InputSimulator::TouchMove(0, home + (c.to - home) * (float(k) / 14.0f));
                Step();
            }
            EXPECT_EQ(mission->Score, c.score) << "taken while the finger is down";
            engine::InputSimulator::TouchUp(0);
            Step(2);
            EXPECT_FALSE(ref) << "removed at once";
            // The item no longer exists, so the checks below, which read its position, must be
            // skipped.
            continue;
        }
        Drag(At(obj), c.to, 3, 14);
        EXPECT_EQ(falls, c.falls);
        if (c.falls > 0) { EXPECT_LT(engine::Vector2::Distance(At(obj), c.to), 30.0f) << "stays where it was dropped"; }
        // Time enough for the shake after a wrong drop and for the way home. The next row starts
        // its drag from there, so the item has to be back and listening again.
        Seconds(1.6f);
        EXPECT_EQ(mission->Score, c.score);
        EXPECT_LT(engine::Vector2::Distance(At(obj), home), 3.0f) << "back at its base point";
        EXPECT_TRUE(item->_listenToInput);
    }
}

TEST_F(TwoPerTurnTest, AnItemAwayFromItsBasePointScalesButDoesNotDrag)
{
    MakeTwoPerTurn(1);
    UntilPlay();
    auto* obj = items[0]->GetSceneObject();
    // The item is placed by hand at (1000, 540) while its home is (1300, 300), about 384 units
    // off. No drag has brought it there, so only the distance can keep it from following the
    // finger.
    obj->GetTransform()->SetPosition({1000, 540, 0});
    Step();
    engine::InputSimulator::TouchDown(0, {1000, 540});
    Step();
    for (int k = 1; k <= 5; ++k) {
        // The finger goes 300 units up in five moves, so an item that did follow would be far
        // outside the 1 unit allowed below.
        engine::InputSimulator::TouchMove(0, {1000, 540.0f + 60.0f * float(k)});
        Step();
    }
    Seconds(0.2f);
    EXPECT_LT(engine::Vector2::Distance(At(obj), {1000, 540}), 1.0f) << "too far from home to drag";
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 1.2f, 1e-3f) << "scaled as held";
    engine::InputSimulator::TouchUp(0);
    // Letting go still sends the item home, though it was not dragged; the hold and the return are
    // separate from the drag.
    Seconds(0.7f);
    EXPECT_LT(engine::Vector2::Distance(At(obj), At(items[0]->_transform->GetSceneObject())), 3.0f) << "home after the release";
}

TEST_F(TwoPerTurnTest, TheHintPointsAtTheTurnsFirstItemThenTheSecondAndPastTheListFarAway)
{
    MakeTwoPerTurn(1);
    UntilPlay();
    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(getter->GetHintPositions(start, end, on));
    EXPECT_EQ(start, At(items[0]->GetSceneObject()));
    EXPECT_EQ(end, At(placeObjs[0]));
    Drag(At(items[0]->GetSceneObject()), At(placeObjs[0]), 3, 14);
    Step(2);
    ASSERT_EQ(mission->Score, 1);
    ASSERT_TRUE(getter->GetHintPositions(start, end, on));
    EXPECT_EQ(start, At(items[1]->GetSceneObject()));
    EXPECT_EQ(end, At(placeObjs[1]));
    // The score is set by hand while the second item is still on its shelf, so the answer must
    // come from the score. With one pair, a score of 2 means pair 1, which the list does not have.
    mission->Score = 2;
    ASSERT_TRUE(getter->GetHintPositions(start, end, on)) << "past the list";
    // Past the list the getter still answers true, with both points far off the screen and no
    // object, so callers must not take true to mean that there is an item to point at.
    EXPECT_EQ(start, engine::Vector2(10000000, 10000000));
    EXPECT_EQ(end, engine::Vector2(10000000, 10000000));
    EXPECT_EQ(on, nullptr);
}

// With both items of the turn gone the hand still runs, off the screen, and the next hint waits
// a whole timeout after it.
TEST_F(TwoPerTurnTest, WithBothItemsGoneTheHandRunsFarOffAndTheNextWaitsATimeout)
{
    MakeTwoPerTurn(1);
    UntilPlay();
    // The items are destroyed without being put on, so the score stays 0 and the pair is still the
    // current one. This reaches the far point another way than running past the list.
    engine::Object::Destroy(items[0]->GetSceneObject());
    engine::Object::Destroy(items[1]->GetSceneObject());
    Step();
    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(getter->GetHintPositions(start, end, on));
    EXPECT_EQ(start, engine::Vector2(10000000, 10000000));
    // The timer is let run and then set back, so the count starts at zero here, whatever had been
    // counted during the voices.
    hints->UnpauseHintTimer();
    hints->ResetHintTimer();
    // 360 steps are 6 s at 60 frames a second, one second more than `_hintTimeOut`.
    EXPECT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 6 * 60)) << "after the 5 s timeout";
    EXPECT_FLOAT_EQ(hints->_currentHintTimeout, 0.0f) << "counting starts again";
}

// A pair whose place on the person is missing has nowhere to point: no hint rather than a
// hand sent to a place that is not there.
TEST_F(TwoPerTurnTest, AnItemWithoutItsPlaceGivesNoHint)
{
    MakeTwoPerTurn(1);
    UntilPlay();
    // Only the place is cleared; the item is still there. This answers false, unlike a missing
    // item, which answers true with the far point.
    getter->_objAndPosList[0].positionOne = {};
    engine::Vector2 start, end;
    engine::SceneObject* on = nullptr;
    EXPECT_FALSE(getter->GetHintPositions(start, end, on));
}

TEST_F(TwoPerTurnTest, TheRepeatPressReplaysTheTaskAndTheButtonComesBack)
{
    MakeTwoPerTurn(1);
    UntilPlay();
    EXPECT_TRUE(voice->RepetitionIconIsShown());
    // The task clip is 1 s long, so 1.1 s lets it play to its end.
    ExpectRepeatPressReplaysTheTask(0, 1.1f);
}

// A turn list position with no image is skipped with a line; the turn's other item still comes
// and the hint timer still resumes.
TEST_F(TwoPerTurnTest, AGapInTheItemListIsSkippedWithALine)
{
    MakeTwoPerTurn(1);
    engine::LogCapture log;
    // The image is taken out before the test lets any time run, so the flight meets the gap at the
    // first position it reads. The item itself still exists and simply stays switched off.
    flight->_item[0] = nullptr;
    Seconds(2.0f);
    EXPECT_TRUE(log.Contains("FlightAnimation: no item at list position 0; skipped"));
    EXPECT_TRUE(items[1]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(items[0]->GetSceneObject()->ActiveSelf());
}

// --- the key-to-slot tables ---

// Each form's key-to-slot table: the slots a key changes, in order.
TEST_F(VoicedTest, EachLookTableNamesItsKeysSlots)
{
    struct Case {
        const LookTable* table;
        const char* key;
        std::vector<std::string> slots;
    };
    // The same key can mean different slots in the two forms: "rubaha" has three in one and four
    // in the other. A key that belongs only to the other form, such as "kaska" or "dress" in the
    // rows with an empty list, gives no slots and no failure.
    const Case cases[] = {
        {&TurnsOfTwoLooks(), "sapog", {"wear_4_1", "wear_4_2"}},
        {&TurnsOfTwoLooks(), "rubaha", {"wear_2_1", "wear_2_2", "wear_2_3"}},
        {&TurnsOfTwoLooks(), "dress", {"wear_1_1", "wear_1_2", "wear_1_3"}},
        {&TurnsOfTwoLooks(), "ginse", {"wear_3_1", "wear_3_2", "wear_3_3"}},
        {&TurnsOfTwoLooks(), "perchatki", {"wear_2_1", "wear_2_2", "wear_2_3", "wear_2_4"}},
        {&TurnsOfTwoLooks(), "galst", {"wear_1_1"}},
        {&TurnsOfTwoLooks(), "bag", {"wear_3_1"}},
        {&TurnsOfTwoLooks(), "sharf", {"wear_2_1", "wear_2_2"}},
        {&TurnsOfTwoLooks(), "hear", {"wear_1_1"}},
        {&TurnsOfTwoLooks(), "kaska", {}},
        {&BatchesLooks(), "rubaha", {"wear_2_1", "wear_2_2", "wear_2_3", "wear_2_4"}},
        {&BatchesLooks(), "kombez", {"wear_3_1", "wear_3_2", "wear_3_3", "wear_3_4", "wear_3_5"}},
        {&BatchesLooks(), "ubka", {"wear_3_1"}},
        {&BatchesLooks(), "kaska", {"wear_1_1", "wear_1_2"}},
        {&BatchesLooks(), "masterka", {"wear_2_1", "wear_2_2", "wear_2_3"}},
        {&BatchesLooks(), "sapog", {"wear_4_1", "wear_4_2"}},
        {&BatchesLooks(), "sharf", {"wear_2_1", "wear_2_2"}},
        {&BatchesLooks(), "jacet", {"wear_3_1", "wear_3_2", "wear_3_3"}},
        {&BatchesLooks(), "hear", {"wear_1_1"}},
        {&BatchesLooks(), "dress", {}},
    };
    auto* obj = engine::SceneObject::Create("Person");
    auto* item = obj->AddComponent<OnAnimationItem>();
    // The component is added directly and not through a module's name, so the naming and the table
    // are set by hand. No skeleton is needed, as SlotNames works on names alone.
    item->_naming = SlotNaming::Looks;
    for (const auto& c : cases) {
        item->_looks = c.table;
        EXPECT_EQ(item->SlotNames(c.key), c.slots) << c.key;
    }
}

// Which keys each look flag hides at the start and shows on request, and the bare-foot rule of
// the two-a-turn form only.
TEST_F(VoicedTest, EachLookFlagHidesItsSetAndShowsOnlyItsKeys)
{
    struct Case {
        const char* prefix;
        // A pointer to member, so a row can name the flag to set and one loop serves both forms.
        bool OnAnimationItem::*flag;
        const char* hidden; // a slot its set hides at the start
        const char* key;    // shown on request
        const char* shown;
        bool toesHidden;
    };
    const Case cases[] = {
        {"Pairs", &OnAnimationItem::_girl, "wear_3_1", "sapog", "wear_4_2", true},
        {"Pairs", &OnAnimationItem::_boy, "wear_1_1", "rubaha", "wear_2_3", false},
        {"Batches", &OnAnimationItem::_builder, "wear_1_2", "kaska", "wear_1_2", false},
        {"Batches", &OnAnimationItem::_inginer, "wear_3_5", "kombez", "wear_3_5", false},
        {"Batches", &OnAnimationItem::_postman, "wear_2_4", "sapog", "wear_4_1", false},
    };
    // Every slot from wear_1_1 to wear_4_5 exists, 20 in all, besides the two feet, so no row runs
    // into a missing slot.
    std::vector<std::string> slots = {"unwear_4_1", "unwear_4_2"};
    for (int g = 1; g <= 4; ++g)
        for (int k = 1; k <= 5; ++k) slots.push_back("wear_" + std::to_string(g) + "_" + std::to_string(k));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + c.key);
        auto* obj = engine::SceneObject::Create("Person" + std::to_string(n++));
        obj->SetActive(false);
        rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(Skeleton(slots), "person"));
        rig->Initialize(true);
        // The fixture's `rig` and `wear` are pointed at this row's person, because Alpha reads the
        // slot through `rig`.
        wear = Make<OnAnimationItem>(obj, std::string(c.prefix) + ".OnAnimationItem");
        wear->_skeletonAnimation = rig;
        wear->_item = "wear";
        wear->_timeWait = 0.1f;
        // Set while the person is off, because the flag decides which slots are hidden when the
        // component starts. Each person is new, so one row's flag does not carry over to the next.
        wear->*c.flag = true;
        obj->SetActive(true);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(Alpha(c.hidden), 0.0f);
        EXPECT_FLOAT_EQ(Alpha("wear_4_5"), 1.0f) << "outside every set";
        // An unknown key just before the real one must change nothing and must not keep the real
        // one from being shown.
        wear->Enable("unknown");
        wear->Enable(c.key);
        // One frame is well inside the 0.1 s wait, so the slot must still be hidden; the 0.15 s
        // that follow take it past the wait.
        Step();
        EXPECT_FLOAT_EQ(Alpha(c.shown), 0.0f) << "after `_timeWait`";
        Seconds(0.15f);
        EXPECT_FLOAT_EQ(Alpha(c.shown), 1.0f);
        // The feet go only where the boots are put on in the two-a-turn form. The last row puts on
        // boots too, in the other form, and leaves them showing.
        EXPECT_FLOAT_EQ(Alpha("unwear_4_1"), c.toesHidden ? 0.0f : 1.0f);
    }
}

TEST_F(VoicedTest, ASlotMissingFromTheSkeletonIsSkippedWithALine)
{
    // The key "kaska" needs wear_1_1 and wear_1_2 here and the skeleton has only the first, so one
    // slot must be shown and the other reported.
    MakeVoiceAndPerson("Batches", {"wear_1_1"});
    wear->_builder = true;
    personObj->SetActive(true);
    Step();
    // Capturing starts after the person's first frame, so a line from hiding the slots at the
    // start cannot pass for the one that Enable has to write.
    engine::LogCapture log;
    wear->Enable("kaska");
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha("wear_1_1"), 1.0f);
    EXPECT_TRUE(log.Contains("OnAnimationItem: Person has no slot wear_1_2; skipped"));
}

// --- the two-batch mission ---

class BatchesTest : public VoicedTest {
protected:
    // Two batches of two: every item has its own target on the person, a shelf look and a
    // dragged look, and two colliders.
    void MakeBatches(bool shortLists = false)
    {
        // These slots cover the four keys used below: "kaska", "masterka", "jacet" and "sapog", in
        // the tables of this form.
        MakeVoiceAndPerson("Batches", {"wear_1_1", "wear_1_2", "wear_2_1", "wear_2_2", "wear_2_3", "wear_3_1", "wear_3_2",
                                       "wear_3_3", "wear_4_1", "wear_4_2"});
        wear->_builder = true;
        auto* hintObj = engine::SceneObject::Create("HintController");
        hint = Make<CountingKit::HintDragController>(hintObj, "Batches.HintController");
        auto* blueprint = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        blueprint->AddComponent<engine::SkeletonGraphic>();
        Make<CountingKit::HintDrag>(blueprint, "Batches.Hint")->rigVisual = blueprint->GetComponent<engine::SkeletonGraphic>();
        // The blueprint stays off and is only a pattern; the hands that show up are children of
        // the hint controller, which is what the hint test counts.
        blueprint->SetActive(false);
        hint->hintBlueprints = blueprint;
        flight->hintController = hint;
        auto* shelf = Rect("Items", canvas, {1400, 540}, {600, 1000});
        const char* keys[] = {"kaska", "masterka", "jacet", "sapog"};
        for (int index = 0; index < 4; ++index) {
            // The targets stand one above the other at x 500, at heights 200, 400, 600 and 800,
            // and they are children of the person. Items stand two by two at x 1300 and 1550,
            // heights 300 and 700.
            auto* end = Rect("End" + std::to_string(index), personObj->GetTransform(), {500, 200.0f + 200.0f * float(index)}, {20, 20});
            ends.push_back(end->GetSceneObject());
            auto* obj = MakeItem("Batches", "Item" + std::to_string(index), {1300.0f + 250.0f * float(index % 2), 300.0f + 400.0f * float(index / 2)},
                                 shelf);
            auto* shelfLook = Rect("Shelf" + std::to_string(index), obj->GetTransform(), At(obj), {150, 150})->GetSceneObject();
            auto* dragLook = Rect("Dragged" + std::to_string(index), obj->GetTransform(), At(obj), {150, 150})->GetSceneObject();
            dragLook->SetActive(false);
            auto* extra = Rect("Extra" + std::to_string(index), obj->GetTransform(), At(obj), {150, 150})->GetSceneObject();
            auto* put = Make<DestroyItem>(obj, "Batches.DestroyItem");
            put->_nameAnim = keys[index];
            put->_onAnimationItem = wear;
            put->_endPosition = end;
            auto* item = Make<ReachControll>(obj, "Batches.Controll");
            item->_transform = spots.back();
            item->_scale = {1.2f, 1.2f, 1};
            item->_tapUp = true;
            // With `shortLists` both lists stay empty, for the test that wants the item to be
            // playable without its looks and second collider.
            if (!shortLists) {
                item->_sceneObjects = {shelfLook, dragLook};
                item->_colliders = {obj->GetComponent<engine::Collider2D>(), Trigger(extra, {10, 10})};
            }
            item->OnRight.AddListener([put] { put->Destroy(); });
            item->OnRight.AddListener([this] { mission->Add(); });
            // This list runs beside the flight's `_item`, which MakeItem fills, so the same index
            // must mean the same item in both.
            flight->_sceneObject.push_back(obj);
            items.push_back(item);
        }
        MakeMission("Batches", 4);
        // The second batch starts at list position 2, right after the two items of the first.
        mission->_iteration = 2;
    }
    // The voices: 2 s, the intro and the task; then the first batch starts.
    void UntilPlay() { Seconds(4.1f + 0.2f + 0.5f + 0.2f + 0.2f); }

    CountingKit::HintDragController* hint = nullptr;
    std::vector<ReachControll*> items;
    std::vector<engine::SceneObject*> ends;
};

TEST_F(BatchesTest, TheFirstBatchComesAfterTheTaskTheSecondAtHalfwayAndTheEndFinishesOnce)
{
    MakeBatches();
    // The voices end at about 4 s, so 3.9 s is the last moment to see that nothing has come yet,
    // and the 0.5 s below takes the clock past it.
    Seconds(3.9f);
    EXPECT_FALSE(items[0]->GetSceneObject()->ActiveSelf()) << "not before the task voice has ended";
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the intro keeps the megaphone for the task";
    Seconds(0.5f);
    ASSERT_TRUE(items[0]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(items[0]->GetComponent<engine::Image>()->RaycastTarget()) << "an item can be taken while it fades in";
    Seconds(1.5f);
    ASSERT_TRUE(items[1]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(items[2]->GetSceneObject()->ActiveSelf());

    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        auto* obj = items[size_t(index)]->GetSceneObject();
        // The first item has about 806 units to go, so 12 moves are about 67 each. Before the last
        // move it stands 67 from its target, already within a tenth of the way, about 81, and so
        // it flies.
        Drag(At(obj), At(ends[size_t(index)]), 0, 12);
        Seconds(0.3f);
        EXPECT_EQ(mission->Score, index + 1);
        Seconds(0.4f);
        EXPECT_FALSE(obj->ActiveSelf()) << "worn and hidden";
        // Two of four are worn, which is halfway, and that alone brings the second batch. The 1.5
        // s let its second item come out before it is dragged.
        if (index == 1) {
            EXPECT_TRUE(items[2]->GetSceneObject()->ActiveSelf()) << "the second batch from `_iteration`";
            Seconds(1.5f);
        }
    }
    EXPECT_FLOAT_EQ(Alpha("wear_1_2"), 1.0f) << "the helmet is worn";
    EXPECT_FLOAT_EQ(Alpha("wear_4_2"), 1.0f) << "the boots are worn";
    ExpectOneFinishAfter(2.2f);
}

// Each drop as one table, in order on the first item: where the finger lets go, and what follows.
TEST_F(BatchesTest, ShortOfItsTargetAnItemGoesHomeAndNearItFliesThere)
{
    struct Case {
        const char* name;
        float fraction; // of the way from home to the target
        int score;
    };
    // Of the 806 units to the target, a tenth is about 81. Stopping at 0.85 leaves 121, too far;
    // 0.95 leaves 40. With 24 moves a step is about 32, so the item stood 72 away before the last
    // one, which is near enough. With 12 moves it would have been 104 and missed.
    const Case cases[] = {
        {"a little way", 0.3f, 0},
        {"most of the way", 0.85f, 0},
        {"within a tenth", 0.95f, 1},
    };
    MakeBatches();
    UntilPlay();
    auto* item = items[0];
    auto* obj = item->GetSceneObject();
    // Both points are read before the first drag, while the item is at home, and serve all the
    // rows. The row that scores must come last, since the item does not go home after it.
    const auto home = At(obj);
    const auto target = At(ends[0]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The nearness is judged at each move on where the item stood before it.
        Drag(home, home + (target - home) * c.fraction, 0, 24);
        if (c.score == 0) {
            EXPECT_TRUE(item->_sceneObjects[1]->ActiveSelf()) << "dragged look";
            Seconds(0.6f);
            EXPECT_LT(engine::Vector2::Distance(At(obj), home), 1.0f) << "back home";
            EXPECT_TRUE(item->_sceneObjects[0]->ActiveSelf()) << "shelf look again";
            EXPECT_FALSE(item->_sceneObjects[1]->ActiveSelf());
            EXPECT_EQ(mission->Score, 0);
            continue;
        }
        // Long enough for the flight and short enough that the item is not yet hidden, so its
        // place at the target can still be read.
        Seconds(0.25f);
        EXPECT_EQ(mission->Score, c.score);
        EXPECT_LT(engine::Vector2::Distance(At(obj), target), 1.0f) << "flew to its target";
    }
}

TEST_F(BatchesTest, TheIdleHandGoesToTheFirstUnwornItemsTargetAndComesAgain)
{
    MakeBatches();
    UntilPlay();
    // From 5.2 s this leads to 12.85 s, just short of the hand's time at 4.9 + 8.1 = 13.0 s. The
    // 0.25 s below goes to 13.1 s, so the pair of checks pins the moment closely.
    Seconds(7.65f); // the second item started to appear at 4.9 s
    auto* hands = hint->GetTransform();
    EXPECT_EQ(hands->ChildCount(), 0);
    Seconds(0.25f);
    ASSERT_EQ(hands->ChildCount(), 1) << "8.1 s after the last item started to appear";
    auto* hand = hands->GetChild(0);
    const auto from = At(items[0]->GetSceneObject());
    const auto to = At(ends[0]);
    // The hand has been moving for a few frames already, so it is allowed a fifth of the way
    // instead of an exact match.
    EXPECT_LT(engine::Vector2::Distance(CanvasGameTest::At(hand), from), engine::Vector2::Distance(from, to) * 0.2f)
        << "from the first unworn item";
    Seconds(1.0f);
    EXPECT_LT(engine::Vector2::Distance(CanvasGameTest::At(hand), to), 1.0f) << "to its target";
    Seconds(0.3f);
    EXPECT_EQ(hands->ChildCount(), 0) << "faded and gone";
    EXPECT_TRUE(hint->timerIsRunning) << "armed again by its callback";
    EXPECT_FALSE(hint->exitCotask);
    // A press stops the count.
    engine::InputSimulator::TouchDown(0, At(items[1]->GetSceneObject()));
    Step();
    EXPECT_FALSE(hint->timerIsRunning);
    // The finger lifts where it went down, so the item was pressed but not worn, and the count has
    // to start again without a score.
    engine::InputSimulator::TouchUp(0);
    Seconds(0.7f);
    EXPECT_TRUE(hint->timerIsRunning) << "re-armed when the item is home";
}

TEST_F(BatchesTest, AnItemWithShortListsPlaysOnWithALine)
{
    // Capturing starts before the scene is made, because the two lines are written before the
    // first touch of this test.
    engine::LogCapture log;
    MakeBatches(true);
    UntilPlay();
    EXPECT_TRUE(log.Contains("Controll: Item0 has fewer than two colliders; the press changes none"));
    EXPECT_TRUE(log.Contains("Controll: Item0 has fewer than two looks; its look stays"));
    Drag(At(items[0]->GetSceneObject()), At(ends[0]), 0, 12);
    Seconds(0.3f);
    EXPECT_EQ(mission->Score, 1);
}

TEST_F(BatchesTest, AShortSceneObjectListSkipsThatItemWithALine)
{
    MakeBatches();
    engine::LogCapture log;
    // The image list keeps its four entries and the object list only one, so position 1 has an
    // image and no object. The first item must come out as usual and the second stay off.
    flight->_sceneObject.resize(1);
    UntilPlay();
    Seconds(1.0f);
    EXPECT_TRUE(log.Contains("FlightAnimation: no scene object at list position 1; skipped"));
    EXPECT_TRUE(items[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(items[1]->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace GameContents::DressUpBase::test
