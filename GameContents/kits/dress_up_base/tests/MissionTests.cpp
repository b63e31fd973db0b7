// The dress-up missions on a scene made in code and played with simulated touches: turns grown
// in on the shelf, pieces put on by drag and by release, wrong drops and "Human" colliders, the
// slots a key shows, the idle cursor, the drag-and-snap item, the voices and the one finish.
#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/CursorHit.h"
#include "GameContents/kits/dress_up_base/KitRegistration.h"
#include "GameContents/kits/dress_up_base/Levels.h"
#include "GameContents/kits/dress_up_base/Mission.h"
#include "GameContents/kits/dress_up_base/NewInMo.h"
#include "GameContents/kits/dress_up_base/Persons.h"
#include "GameContents/kits/dress_up_base/Wearing.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/dress_up_base/tests/DressUpTest.h"
#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace GameContents::DressUpBase::test {
namespace {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

// A person with the four word-named slots of each piece it may wear (the first two of each).
std::string PersonSkeleton()
{
    // Two slots a word are enough to see a change, although SlotNames asks for ten: in the word
    // naming the eight missing ones are skipped without a warning. The comma goes before each
    // entry but the first, which keeps the list valid JSON.
    std::string slots;
    for (const char* word : {"hat", "shirt", "pants", "boots"})
        for (int k = 1; k <= 2; ++k)
            slots += std::string(slots.empty() ? "" : ",") + R"({"name":"wear_)" + word + "_" + std::to_string(k) +
                     R"(","bone":"root"})";
    // One slot named by number instead of word, for a name of the form "wear_<n>_k".
    slots += R"(,{"name":"wear_2_1","bone":"root"})";
    // Both keys hold scale 1, so nothing moves; the second key's time is what gives the animation
    // its length, such as 0.5 s for "appear".
    auto anim = [](const char* name, float t) {
        return std::string("\"") + name + "\":{\"bones\":{\"root\":{\"scale\":[{\"time\":0,\"x\":1,\"y\":1},{\"time\":" +
               std::to_string(t) + ",\"x\":1,\"y\":1}]}}}";
    };
    return R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[)" + slots + R"(],"animations":{)" +
           anim("idle", 1.0f) + "," + anim("greeting", 1.0f) + "," + anim("appear", 0.5f) + "," + anim("end", 1.0f) + "," +
           anim("tap", 0.4f) + "}}";
}

// Builds a whole mission in code and keeps pointers to its parts. A test calls MakeMission first,
// then lets time pass until the items are on the shelf, and then drags them. The scene owns the
// objects, so the pointers are valid as long as the scene keeps them; a piece that was put on gets
// destroyed.
class MissionTest : public DressUpTest {
protected:
    void SetUp() override
    {
        CanvasGameTest::SetUp();
        auto module = engine->GetRegistry().ForModule("Mission");
        RegisterKit(module);
    }

    // One person on the left with a body collider tagged "Human" and one target per turn; the
    // shelf on the right with two items a turn: the right one and one that belongs elsewhere.
    void MakeMission(int purpose, int itemCount = 2, float endSeconds = 1.0f, bool persons = true)
    {
        // `purpose` sets both the number of turns built and the right drops the mission needs.
        // `itemCount` 1 leaves out the wrong item, `endSeconds` is the length of the end voice and
        // so moves the finish, and `persons` false leaves the mission without end animations to
        // wait for.
        MakeStage();
        auto* voiceObj = engine::SceneObject::Create("Voice");
        // Kept inactive until the field below is set, so that activation already finds the hint
        // button switched off.
        voiceObj->SetActive(false);
        voice = voiceObj->AddComponent<VoiceOver>();
        voice->_showHintButtonOnWake = false;
        voiceObj->SetActive(true);

        auto* personObj = Rect("Person", canvas, {500, 540}, {400, 800})->GetSceneObject();
        auto* rig = personObj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(PersonSkeleton(), "person"));
        // Initialize builds the skeleton from the asset, so the asset has to be assigned first;
        // SlotShown later reads that skeleton without a null check.
        rig->Initialize(true);
        rig->SetRaycastTarget(true);
        person = personObj->AddComponent<MissionAnim>();
        personSound = personObj->AddComponent<SoundControllerMission>();
        // The first clip is the one OnAnimationItem::Enable plays.
        personSound->_audio = {Clip("appear", 0.1f), Clip("greet", 0.2f), Clip("bye", 0.2f)};
        personObj->AddComponent<HyAnimation>();
        wear = personObj->AddComponent<OnAnimationItem>();
        wear->_skeletonAnimation = rig;
        // Both this name and `_man1` are needed for any slot to change: the flag is checked when
        // Enable is called, the name after the wait of 0.1 s.
        wear->_item = "wear";
        wear->_man1 = true;
        wear->_word = true;
        wear->_timeWait = 0.1f;
        wear->_soundController = personSound;
        // The body covers the person's whole rectangle, targets included, so a drop can touch the
        // person without touching a target.
        auto* body = Rect("Body", personObj->GetTransform(), {500, 540}, {400, 800})->GetSceneObject();
        body->SetTag("Human");
        Trigger(body, {400, 800});

        auto* cursorObj = Rect("Cursor", canvas, {0, 0}, {80, 80})->GetSceneObject();
        auto* cursorRig = Rect("CursorRig", cursorObj->GetTransform(), {0, 0}, {80, 80})->GetSceneObject();
        auto* cursorGraphic = cursorRig->AddComponent<engine::SkeletonGraphic>();
        cursorGraphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(PersonSkeleton(), "cursor"));
        cursorGraphic->Initialize(true);
        // The hand is drawn over the items, and as a raycast target it could take the touches
        // meant for them.
        cursorGraphic->SetRaycastTarget(false);
        cursor = cursorObj->AddComponent<CursorHit>();
        cursor->_skeletonGraphic = cursorGraphic;

        flight = engine::SceneObject::Create("Flight")->AddComponent<FlightAnimation>();
        flight->_itemCount = itemCount;
        // Picked by turn number modulo 4, so turn 0 puts on the shirt slots and turn 1 the pants
        // slots, which the first test relies on.
        const char* keys[] = {"rubaha", "jacet", "sapog", "hear"};
        for (int turn = 0; turn < purpose; ++turn) {
            // Targets stand 200 apart and are 120 high: turn 0 covers y 240 to 360 and turn 1
            // covers 440 to 560, so one drop point cannot hit both.
            auto* target = Rect("Target" + std::to_string(turn), personObj->GetTransform(),
                                {500, 300.0f + 200.0f * float(turn)}, {120, 120})->GetSceneObject();
            Trigger(target, {120, 120});
            // The end of the flight is an object of its own at the target's position. DestroyItem
            // switches its end object off after the move, and with the target itself there the
            // target's collider would go too.
            auto* marker = Rect("End" + std::to_string(turn), canvas, At(target), {10, 10});
            targets.push_back(target);
            cursor->_lastPosition.push_back(target->GetTransform());
            for (int k = 0; k < itemCount; ++k) {
                // With two items a turn this equals the item's position in the lists: turn 1
                // begins at 1 * 2 + 0 = 2.
                const int index = turn * 2 + k;
                auto* spot = Rect("Spot" + std::to_string(index), canvas, {1400.0f + 250.0f * float(k), 540}, {10, 10});
                // The idle cursor gets a single start, the first item's spot.
                if (index == 0) cursor->_startPosition.push_back(spot);
                auto* itemObj = Rect("Item" + std::to_string(index), canvas, At(spot->GetSceneObject()), {150, 150})
                                    ->GetSceneObject();
                // Items begin hidden, so ActiveSelf tells a test whether an item's turn has come.
                itemObj->SetActive(false);
                auto* image = itemObj->AddComponent<engine::Image>();
                auto* own = Trigger(itemObj, {150, 150});
                (void)own;
                auto* body2d = itemObj->AddComponent<engine::Rigidbody2D>();
                // A kinematic body takes part in overlap checks but is not pulled away by gravity.
                body2d->SetBodyType(engine::RigidbodyType2D::Kinematic);
                auto* item = itemObj->AddComponent<Controll>();
                item->_transform = spot;
                item->cursorHit = cursor;
                item->_scaleStart = {1, 1, 1};
                auto* sound = itemObj->AddComponent<SoundControllerMission>();
                sound->_audio = {Clip("pick", 0.1f)};
                auto* shake = itemObj->AddComponent<AnimationItem>();
                shake->_timeVibro = 0.1f;
                shake->_turnRight = {0, 0, 15};
                shake->_turnLeft = {0, 0, -15};
                // `_putOn` keeps its default, so the piece moves to the marker and is worn from
                // Update once it is near, not from a callback.
                auto* put = itemObj->AddComponent<DestroyItem>();
                put->_object = itemObj;
                put->_endPosition = marker;
                put->_onAnimationItem = wear;
                put->_nameAnim = keys[turn % 4];
                // The second item of a turn belongs to a target of no turn: it is always wrong.
                item->_collider2D = k == 0 ? target->GetComponent<engine::Collider2D>() : nullptr;
                // The lambda captures the fixture and reads `mission` when the event fires,
                // because the mission is created further down. This listener is added before the
                // one that takes the piece away.
                item->OnRight.AddListener([this] { mission->Add(); });
                // `put` is captured by value: it is a local of this loop pass and is gone when the
                // event fires.
                item->OnRight.AddListener([put] { put->Destroy(); });
                item->OnFall.AddListener([shake] { shake->Wrong(); });
                flight->_item.push_back(image);
                items.push_back(item);
            }
        }

        audio = engine::SceneObject::Create("Audio")->AddComponent<GameAudio>();
        // The clip lengths set the clock of the tests: 1 s for the intro and 1 s for the task, so
        // changing them shifts the waits below.
        audio->inroSound = Clip("intro", 1.0f);
        audio->taskSound = Clip("task", 1.0f);
        audio->endSound = Clip("end", endSeconds);
        audio->putOnClothesSound = Clip("put", 0.2f);

        auto* hintsObj = engine::SceneObject::Create("Hints");
        // The hints stay off until the getter has its mission, and are switched on as the last
        // step of the set-up.
        hintsObj->SetActive(false);
        hints = hintsObj->AddComponent<HintsManager>();
        hints->_hintTimeOut = 5;
        auto* handObj = Rect("Hand", canvas, {0, 0}, {60, 60})->GetSceneObject();
        auto* hand = handObj->AddComponent<LessonTemplate::HintObject>();
        hand->_moveSpeed = 1000;
        hints->_hintObjects = {hand};
        auto* getterObj = engine::SceneObject::Create("Getter");
        getter = getterObj->AddComponent<HintGetter>();
        hints->_hintGetterGo = getterObj;

        if (persons) {
            animationPersons = engine::SceneObject::Create("Persons")->AddComponent<AnimationPersons>();
            animationPersons->_skeletonAnimation = {person};
            animationPersons->_name = {"appear"};
            animationPersons->_endName = {"end"};
            animationPersons->_timeNext = 0.5f;
        }

        auto* shelf = Rect("Shelf", canvas, {2400, 540}, {600, 900});
        auto* startShelf = Rect("StartShelf", canvas, {0, 500}, {10, 10});
        // The mission comes after the parts it points to; the audio and the hint getter then get
        // their pointers back to it. All of this has to be in place before the first frame is
        // stepped.
        mission = canvas->GetSceneObject()->AddComponent<SorvikEndMission>();
        mission->_purpose = purpose;
        mission->_flightAnimation = flight;
        mission->_animationPersons = animationPersons;
        mission->_gameAudio = audio;
        mission->cursorHit = cursor;
        mission->_polka = shelf;
        mission->_startpolka = startShelf;
        audio->endMission = mission;
        audio->cursorHit = cursor;
        getter->_endMission = mission;
        hintsObj->SetActive(true);
    }

    // A finger carries `from` to `to` in ten moves and lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to, int holdFrames = 0)
    {
        engine::test::TouchCarry(*engine, from, to, 10);
        // The finger rests at the end point for these frames, so the overlap with a target or a
        // body can be noticed before the lift.
        Step(holdFrames);
        engine::test::TouchLift(*engine);
    }
    bool SlotShown(const std::string& name) const
    {
        // A slot the skeleton does not have counts as not shown. SetSlotVisibility writes just 0
        // or 1, so any limit between them would do.
        auto* slot = wear->_skeletonAnimation->GetSkeleton()->FindSlot(name);
        return slot && slot->Alpha() > 0.5f;
    }
    // The intro's 2 s and the first turn's grow-in.
    void UntilFirstTurn() { Seconds(3.5f); }

    HintsManager* hints = nullptr;
    HintGetter* getter = nullptr;
    MissionAnim* person = nullptr;
    SoundControllerMission* personSound = nullptr;
    OnAnimationItem* wear = nullptr;
    CursorHit* cursor = nullptr;
    FlightAnimation* flight = nullptr;
    GameAudio* audio = nullptr;
    // Stays null when MakeMission is told to leave the persons out.
    AnimationPersons* animationPersons = nullptr;
    SorvikEndMission* mission = nullptr;
    // In list order: with two items a turn, the even positions are the right pieces and the odd
    // ones the wrong pieces.
    std::vector<Controll*> items;
    std::vector<engine::SceneObject*> targets;
};

// Plays a mission from the first item to the finish. The finish is counted right after the last
// drop, after the end voice and once more after a late repeat press, so both an early and a double
// finish would show.
TEST_F(MissionTest, TwoTurnsArePutOnAndTheEndVoiceFinishesOnce)
{
    MakeMission(2);
    UntilFirstTurn();
    ASSERT_TRUE(items[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(items[2]->GetSceneObject()->ActiveSelf()) << "the second turn waits";
    EXPECT_TRUE(raycaster->Enabled()) << "the turn's flights released the lock";

    Drag(At(items[0]->GetSceneObject()), At(targets[0]));
    Seconds(0.3f);
    EXPECT_EQ(mission->Score, 1);
    // Time for the piece's 0.3 s flight, the 0.1 s wait before the slots change and the arrival of
    // the next turn's items.
    Seconds(1.5f);
    EXPECT_TRUE(SlotShown("wear_shirt_1"));
    EXPECT_TRUE(SlotShown("wear_shirt_2"));
    // The pants belong to turn 1, so turn 0's key must leave them hidden.
    EXPECT_FALSE(SlotShown("wear_pants_1"));
    ASSERT_TRUE(items[2]->GetSceneObject()->ActiveSelf()) << "turn 1 starts at list position 2";
    EXPECT_TRUE(items[3]->GetSceneObject()->ActiveSelf());

    Drag(At(items[2]->GetSceneObject()), At(targets[1]));
    Seconds(0.3f);
    EXPECT_EQ(mission->Score, 2);
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_FALSE(cursor->Enabled()) << "the idle cursor stops at the end";
    // 1 s before the persons' end, then the 1 s end voice.
    Seconds(3.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    // A repeat press after the finish does nothing.
    GameEventManager::TriggerButtonRepetitionClick();
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "the intro keeps it shown for the task; the end voice";
}

// With a single item the first right drop is also the last one.
TEST_F(MissionTest, PurposeOneEndsAtTheFirstRightDropWithoutASecondTurn)
{
    MakeMission(1, 1);
    UntilFirstTurn();
    Drag(At(items[0]->GetSceneObject()), At(targets[0]));
    Seconds(0.5f);
    EXPECT_EQ(mission->Score, 1);
    EXPECT_FALSE(raycaster->Enabled()) << "no turn releases the lock any more";
    // This check falls 0.9 s after the drop, just before the persons start. The next one is at 2.9
    // s, past both their 1 s wait and the 1 s end voice.
    Seconds(0.4f);
    EXPECT_EQ(hub->Count("finish"), 0) << "the persons' end comes 1 s after the put-on";
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The check comes 1 s after the drop and the end voice lasts 0.5 s. Had the 1 s wait for persons
// been kept, the finish would need about 1.5 s and the test would fail.
TEST_F(MissionTest, WithoutPersonsTheEndVoiceStartsAtOnce)
{
    MakeMission(1, 1, 0.5f, false);
    UntilFirstTurn();
    Drag(At(items[0]->GetSceneObject()), At(targets[0]));
    Seconds(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(MissionTest, ATurnsItemsGrowInThreeHundredMillisecondsApart)
{
    MakeMission(2);
    Seconds(2.0f);
    // The intro's voice starts and the first turn with it.
    Step(2);
    EXPECT_FALSE(raycaster->Enabled()) << "a turn flies in under the input lock";
    // The checks stand on both sides of each step: the first item is absent at 0.25 s and there at
    // 0.35 s, when the second is still absent; the second is there by 0.65 s. At that time the
    // first is still growing, and by 1.15 s its 0.7 s are over.
    Seconds(0.25f);
    EXPECT_FALSE(items[0]->GetSceneObject()->ActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(items[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(items[1]->GetSceneObject()->ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(items[1]->GetSceneObject()->ActiveSelf());
    const float growing = items[0]->GetTransform()->LocalScale().x;
    EXPECT_GT(growing, 0.0f);
    EXPECT_FALSE(items[0]->_fly);
    Seconds(0.5f);
    EXPECT_TRUE(items[0]->_fly) << "grown in 0.7 s after it appeared";
    EXPECT_TRUE(raycaster->Enabled());
}

// Each drop as one table, played in order on one turn: where the item is released, and what
// follows. The right drop comes last, as it ends the turn.
TEST_F(MissionTest, DropsAreRightWrongOrKeptOnAHuman)
{
    // `item` is a position in `items`, `shakes` is the expected state of the shake just after the
    // drop, and `staysWhereDropped` matters just for rows that do not score.
    struct Case {
        const char* name;
        int item;
        engine::Vector2 to;
        int score;
        bool shakes;
        bool staysWhereDropped;
    };
    // The first three rows use item 1, whose own collider is null, so no place is right for it.
    // The first point lies outside the body, which spans x 300 to 700. The third lies inside the
    // body but 600 above the centre of the only target.
    const Case cases[] = {
        {"nothing", 1, {960, 100}, 0, false, false},
        {"another item's target", 1, {500, 300}, 0, true, false},
        {"the person's body", 1, {500, 900}, 0, false, true},
        {"its own target", 0, {500, 300}, 1, false, false},
    };
    MakeMission(1);
    UntilFirstTurn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* item = items[size_t(c.item)];
        auto* obj = item->GetSceneObject();
        // The shelf position comes from the spot, not from the item, which may still lie where the
        // row before left it.
        const auto home = At(item->_transform->GetSceneObject());
        // The drag begins wherever the item is now, so a row does not depend on the item having
        // gone home.
        Drag(At(obj), c.to, 20);
        Step(3);
        EXPECT_EQ(mission->Score, c.score);
        if (c.score > 0) continue; // the piece is on its way onto the person
        EXPECT_EQ(obj->GetComponent<AnimationItem>()->_start, c.shakes);
        // Long enough for the shake and the way back to end, so the position is read at rest and
        // the next row starts with input unlocked.
        Seconds(1.6f);
        if (c.score == 0) {
            const auto at = At(obj);
            if (c.staysWhereDropped)
                EXPECT_LT(engine::Vector2::Distance(at, c.to), 40.0f);
            else
                EXPECT_LT(engine::Vector2::Distance(at, home), 5.0f) << "back on the shelf";
            EXPECT_TRUE(raycaster->Enabled());
        }
    }
}

// Wrong is called twice by hand and a third time through Fall, whose event the item's shake also
// listens to. The event itself must still reach its listeners once while the shake is running.
TEST_F(MissionTest, ASecondWrongDropWhileShakingStartsNoSecondShake)
{
    MakeMission(1);
    UntilFirstTurn();
    auto* shake = items[1]->GetSceneObject()->GetComponent<AnimationItem>();
    int falls = 0;
    items[1]->OnFall.AddListener([&] { ++falls; });
    shake->Wrong();
    Step();
    shake->Wrong();
    EXPECT_TRUE(shake->_start);
    items[1]->Fall();
    EXPECT_EQ(falls, 1);
    EXPECT_FALSE(raycaster->Enabled()) << "a wrong drop locks input";
    // The lock and the shake flag are read at different times: input must be free after 0.4 s,
    // while `_start` is read 1.6 s after the drop.
    Seconds(0.4f);
    EXPECT_TRUE(raycaster->Enabled()) << "the end of the shake releases it";
    Seconds(1.2f);
    EXPECT_FALSE(shake->_start);
}

TEST_F(MissionTest, AnItemDraggedNearItsTargetIsPutOnWhileStillHeld)
{
    MakeMission(2);
    UntilFirstTurn();
    auto* obj = items[0]->GetSceneObject();
    const auto to = At(targets[0]);
    engine::InputSimulator::TouchDown(0, At(obj));
    Step();
    // The finger covers the way in 20 equal parts with a frame after each, so the item passes
    // through the space between instead of jumping onto the target.
    for (int k = 1; k <= 20; ++k) {
        engine::InputSimulator::TouchMove(0, At(obj) + (to - At(obj)) * (float(k) / 20.0f));
        Step();
    }
    for (int k = 0; k < 10; ++k) {
        // The finger swings by 1 unit between even and odd frames, so move events keep coming
        // while it stays on the target.
        engine::InputSimulator::TouchMove(0, to + engine::Vector2{float(k % 2), 0});
        Step();
    }
    EXPECT_EQ(mission->Score, 1) << "put on before the release";
    // The item is already counted, so lifting the finger over the target must not count it a
    // second time.
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(mission->Score, 1);
}

TEST_F(MissionTest, TheRepeatPressReplaysTheTaskAndTheButtonComesBackAtItsEnd)
{
    MakeMission(2);
    // The intro starts at about 2 s, then come 1 s of intro and 1 s of task, 4 s in all; the
    // remaining 0.2 s is slack.
    Seconds(2.1f + 1.0f + 1.1f);
    EXPECT_TRUE(voice->RepetitionIconIsShown());
    // At 0.5 s the 1 s task voice is still playing, and at 0.5 + 0.7 = 1.2 s it has ended.
    ExpectRepeatPressReplaysTheTask(0.5f, 0.7f);
}

TEST_F(MissionTest, APersonGreetsWhenTappedButNotDuringAGreeting)
{
    MakeMission(1);
    Seconds(1.0f);
    engine::LogCapture log;
    // Four calls, two greetings. The second call comes in the same frame as the first. The third
    // comes at 0.5 s, after the 0.2 s clip but inside the 1 s animation. The fourth comes at 1.2
    // s, when the animation is over.
    person->PlayEventTrack("greeting");
    person->PlayEventTrack("greeting");
    Seconds(0.5f);
    person->PlayEventTrack("greeting");
    Seconds(0.7f);
    person->PlayEventTrack("greeting");
    const auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "greeting"), 2);
}

// The key-to-slot table of each naming.
TEST_F(MissionTest, EachKeyNamesItsSlots)
{
    MakeMission(1);
    // The table covers the key-based namings; the look tables are not part of it. "rubaha" and
    // "hear" give the same hat names, because it is Enable that limits the hat to one key, not
    // SlotNames.
    struct Case {
        SlotNaming naming;
        bool word;
        const char* key;
        const char* third; // the name for k = 3, "" for none
    };
    const Case cases[] = {
        {SlotNaming::Wear, false, "hear", "wear_1_3"},   {SlotNaming::Wear, false, "rubaha", "wear_2_3"},
        {SlotNaming::Wear, false, "jacet", "wear_3_3"},  {SlotNaming::Wear, false, "sapog", "wear_4_3"},
        {SlotNaming::Wear, true, "hear", "wear_hat_3"},  {SlotNaming::Wear, true, "rubaha", "wear_shirt_3"},
        {SlotNaming::Wear, true, "jacet", "wear_pants_3"}, {SlotNaming::Wear, true, "sapog", "wear_boots_3"},
        {SlotNaming::Hat, false, "rubaha", "hat_3"},     {SlotNaming::Hat, false, "hear", "hat_3"},
        {SlotNaming::Wear, true, "scarf", ""},           {SlotNaming::Hat, false, "scarf", ""},
    };
    for (const auto& c : cases) {
        // The fields are changed on the living component: SlotNames reads them at every call and
        // keeps nothing from the call before.
        wear->_naming = c.naming;
        wear->_word = c.word;
        const auto names = wear->SlotNames(c.key);
        if (!*c.third) {
            EXPECT_TRUE(names.empty()) << c.key;
            continue;
        }
        // All ten names are returned although the test skeleton has two slots a word; the list
        // does not depend on the skeleton.
        ASSERT_EQ(names.size(), 10u) << c.key;
        EXPECT_EQ(names[2], c.third) << c.key;
    }
}

TEST_F(MissionTest, EnableShowsTheSlotsAfterTheWaitAndPlaysTheClipAtOnce)
{
    MakeMission(1);
    // The clothes are still visible here because Start's hiding also waits `_timeWait`, which is
    // 0.1 s.
    EXPECT_TRUE(SlotShown("wear_pants_1"));
    Seconds(0.2f);
    EXPECT_FALSE(SlotShown("wear_pants_1")) << "hidden after the wait at the start";
    engine::LogCapture log;
    wear->Enable("jacet");
    // The log is copied before any time passes, so the line must come from the call itself and not
    // from the delayed routine.
    const auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Play three"), 1);
    // Checks at 0.05 s and 0.15 s enclose the 0.1 s wait.
    Seconds(0.05f);
    EXPECT_FALSE(SlotShown("wear_pants_1"));
    Seconds(0.1f);
    EXPECT_TRUE(SlotShown("wear_pants_1"));
    EXPECT_TRUE(SlotShown("wear_pants_2"));
    EXPECT_FALSE(SlotShown("wear_hat_1"));
    // Another studio item name, or a person not marked, changes nothing.
    wear->_item = "hat";
    wear->Enable("hear");
    Seconds(0.2f);
    EXPECT_FALSE(SlotShown("wear_hat_1"));
    wear->_item = "wear";
    wear->_man1 = false;
    wear->Enable("hear");
    Seconds(0.2f);
    EXPECT_FALSE(SlotShown("wear_hat_1"));
}

TEST_F(MissionTest, TheIdleCursorTapsGlidesAndJumpsBack)
{
    MakeMission(1);
    UntilFirstTurn();
    // Set to zero so the idle time counts from here and not from the seconds already spent on the
    // first turn.
    cursor->Timer = 0;
    auto* hand = cursor->_skeletonGraphic->GetSceneObject();
    // The two checks, at 7.9 s and 8.1 s, enclose the moment the hand appears.
    Seconds(7.9f);
    EXPECT_FALSE(hand->ActiveSelf());
    Seconds(0.2f);
    ASSERT_TRUE(hand->ActiveSelf());
    const auto start = At(cursor->_startPosition[0]->GetSceneObject());
    EXPECT_LT(engine::Vector2::Distance(At(hand), start), 1.0f) << "taps at the start first";
    // Time for the taps first and then for the glide; the hand has to be at rest on the target
    // when its position is read.
    Seconds(0.8f + 0.65f);
    EXPECT_LT(engine::Vector2::Distance(At(hand), At(targets[0])), 1.0f) << "glided to the first target";
    // Added to the 0.65 s above this makes 1.55 s, just past the moment of the jump back.
    Seconds(0.9f);
    EXPECT_LT(engine::Vector2::Distance(At(hand), start), 1.0f) << "jumped back 1.5 s after the glide began";
    EXPECT_FALSE(cursor->_startAnim);
    Step(2);
    EXPECT_FALSE(hand->ActiveSelf()) << "the count starts again";
}

TEST_F(MissionTest, TheHintHandShowsTheTurnsWayAndNothingBeyondTheList)
{
    MakeMission(2);
    HintGetter::StartAndFinalPos entry;
    entry.startPos = items[0]->_transform;
    entry.endPos = targets[0]->GetTransform();
    // One entry for a mission of two turns, so a score of 1 already points past the end of the
    // list.
    getter->_startAndFinalPosList = {entry};
    engine::Vector2 s, e;
    engine::SceneObject* on = nullptr;
    ASSERT_TRUE(getter->GetHintPositions(s, e, on));
    EXPECT_EQ(s, At(items[0]->_transform->GetSceneObject()));
    EXPECT_EQ(e, At(targets[0]));
    EXPECT_EQ(on, nullptr);
    // The score is set by hand, which moves the getter to the next entry without playing a turn.
    mission->Score = 1;
    EXPECT_FALSE(getter->GetHintPositions(s, e, on));
}

// The drag-and-snap item of the later missions.
class NewInMoTest : public MissionTest {
protected:
    // `correct` decides the checker's answer whatever the place, so a test can have a wrong drop
    // on the right spot. `constant` makes the piece check its place while it is being moved
    // instead of at the release.
    void MakeItem(bool correct, bool constant)
    {
        MakeStage();
        auto* place = Rect("Place", canvas, {500, 500}, {200, 200})->GetSceneObject();
        placeCollider = Trigger(place, {200, 200});
        auto* home = Rect("Home", canvas, {1400, 500}, {10, 10});
        auto* obj = Rect("Piece", canvas, {1400, 500}, {150, 150})->GetSceneObject();
        // Inactive while the parts are joined, so the piece starts with its checker, home and mode
        // already set.
        obj->SetActive(false);
        obj->AddComponent<engine::Image>();
        Trigger(obj, {150, 150});
        obj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* mover = obj->AddComponent<ShapeMoverUI>();
        mover->_useOffset = true;
        checker = obj->AddComponent<CheckerToCollider>();
        checker->_checkAgianstCol = placeCollider;
        checker->_alwaysIsCorrect = correct;
        piece = obj->AddComponent<NewInMo>();
        piece->_checkBase = checker;
        piece->MyBasePosRt = home;
        piece->_doConstantCheckWhileMoving = constant;
        obj->SetActive(true);
        // Keeps every answer in order, so a test can tell no snap (empty) from a wrong one (false)
        // and a double one (two entries).
        piece->OnBeginSnap.Add([this](bool ok) { snaps.push_back(ok); });
    }
    NewInMo* piece = nullptr;
    CheckerToCollider* checker = nullptr;
    engine::BoxCollider2D* placeCollider = nullptr;
    std::vector<bool> snaps;
};

// The piece lands in the middle of the place, but its checker says no. It tilts to both sides and
// goes home, and it cannot be picked up again until it is there.
TEST_F(NewInMoTest, AWrongDropTiltsThenGoesHome)
{
    MakeItem(false, false);
    Step();
    Drag({1400, 500}, {500, 500}, 3);
    ASSERT_EQ(snaps, std::vector<bool>{false});
    Seconds(0.2f);
    EXPECT_GT(piece->GetTransform()->LocalEulerAngles().z, 12.0f);
    EXPECT_LT(piece->GetTransform()->LocalEulerAngles().z, 20.5f);
    Seconds(0.2f);
    // Angles run from 0 to 360, so 350 means 10 degrees the other way.
    EXPECT_NEAR(piece->GetTransform()->LocalEulerAngles().z, 350.0f, 3.0f) << "then the other way";
    Seconds(0.1f);
    EXPECT_FALSE(piece->_allowSelection);
    Seconds(0.6f);
    EXPECT_LT(engine::Vector2::Distance(At(piece->GetSceneObject()), {1400, 500}), 1.0f);
    EXPECT_TRUE(piece->_allowSelection);
}

TEST_F(NewInMoTest, AConstantCheckSnapsWhileHeldAndThenIgnoresThePointer)
{
    MakeItem(true, true);
    Step();
    engine::InputSimulator::TouchDown(0, {1400, 500});
    Step();
    for (int k = 1; k <= 10; ++k) {
        // Ten moves of 90 units take the finger from x 1400 to 500, the centre of the place.
        engine::InputSimulator::TouchMove(0, engine::Vector2{1400, 500} + engine::Vector2{-90.0f * float(k), 0});
        Step();
    }
    Step(2);
    ASSERT_EQ(snaps, std::vector<bool>{true}) << "snapped while still held";
    engine::InputSimulator::TouchUp(0);
    Step();
    // The release comes after the snap and must not start another one; the piece also stays closed
    // to selection, as it has found its place.
    EXPECT_EQ(snaps.size(), 1u);
    EXPECT_FALSE(piece->_allowSelection);
}

TEST_F(NewInMoTest, AReleaseAwayFromThePlaceGoesHome)
{
    MakeItem(true, false);
    Step();
    int homes = 0;
    piece->OnMovedToInitialPosition.Add([&] { ++homes; });
    // The place covers 400 to 600 in both directions, so this point is outside it. The checker
    // would say yes, yet no snap begins, since the piece does not touch its place.
    Drag({1400, 500}, {1000, 900}, 2);
    EXPECT_TRUE(snaps.empty());
    Seconds(0.6f);
    EXPECT_EQ(homes, 1);
}


// The levels form: each level's items come in one after another, a right one counted through its
// item's events; the end voice leads to the next level 0.5 s later, and only the last finishes.
class LevelsTest : public MissionTest {
protected:
    // One level's parts. `root` carries the mission and is the object that is switched on to start
    // the level.
    struct Level {
        LevelsMission* mission = nullptr;
        std::vector<LevelsControll*> items;
        engine::SceneObject* root = nullptr;
    };
    // `number` just makes the object names differ. The first of the `count` items is the right one
    // and the others are wrong. The level is returned switched off, and the test or the level
    // before it starts it.
    Level MakeLevel(int number, int count)
    {
        Level level;
        level.root = Rect("Level" + std::to_string(number), canvas, {960, 540}, {1920, 1080})->GetSceneObject();
        level.root->SetActive(false);
        auto* audio = level.root->AddComponent<LevelsGameAudio>();
        audio->inroSound = Clip("intro", 0.5f);
        audio->taskSound = Clip("task", 0.5f);
        audio->endSound = Clip("end", 1.0f);
        auto* head = Rect("Head" + std::to_string(number), level.root->GetTransform(), {500, 800}, {200, 200})->GetSceneObject();
        auto* headCol = Trigger(head, {200, 200});
        level.mission = level.root->AddComponent<LevelsMission>();
        // One right item ends the level, however many items it shows.
        level.mission->_purpose = 1;
        level.mission->_gameAudio = audio;
        // Below the spots, so an item can be seen sliding up to its place.
        auto* from = Rect("From", level.root->GetTransform(), {1400, -200}, {10, 10});
        for (int i = 0; i < count; ++i) {
            // Spots go down in steps of 260: item 0 at y 800, item 1 at 540. Items are 150 high,
            // so they do not overlap, and the test uses both heights.
            auto* spot = Rect("Spot" + std::to_string(i), level.root->GetTransform(), {1400, 800.0f - 260.0f * float(i)}, {10, 10});
            auto* obj = Rect("L" + std::to_string(number) + "Item" + std::to_string(i), level.root->GetTransform(), At(spot->GetSceneObject()),
                             {150, 150})
                            ->GetSceneObject();
            obj->SetActive(false);
            obj->AddComponent<engine::Image>();
            Trigger(obj, {150, 150});
            obj->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            obj->AddComponent<ShapeMoverUI>()->_useOffset = true;
            auto* checker = obj->AddComponent<CheckerToCollider>();
            checker->_checkAgianstCol = headCol;
            checker->_alwaysIsCorrect = i == 0;
            auto* inMo = obj->AddComponent<NewInMo>();
            inMo->_checkBase = checker;
            inMo->MyBasePosRt = spot;
            auto* item = obj->AddComponent<LevelsControll>();
            item->_transform = spot;
            item->_startingYTrans = from;
            item->InMo = inMo;
            // A copy of the pointer for the lambda: `level` is a local of this function and must
            // not be captured by reference.
            auto* mission = level.mission;
            // A wrong item gets no listener, so it cannot raise the score. The right one is
            // counted first and destroyed after that.
            if (i == 0) item->OnRight.AddListener([mission, obj] {
                mission->Add();
                engine::Object::Destroy(obj);
            });
            level.mission->_items.emplace_back(obj);
            level.items.push_back(item);
        }
        return level;
    }
};

TEST_F(LevelsTest, TheRightItemEndsALevelTheNextFollowsAndOnlyTheLastFinishes)
{
    MakeStage();
    auto* voiceObj = engine::SceneObject::Create("Voice");
    voiceObj->AddComponent<VoiceOver>()->_showHintButtonOnWake = false;
    auto first = MakeLevel(1, 2);
    auto second = MakeLevel(2, 1);
    // This link makes the first level pass on to the second. The second has no next level, which
    // makes it the last.
    first.mission->_nextGame = second.root;
    first.root->SetActive(true);
    // The intro lasts 0.5 s, so the first item is due just before this check and the second just
    // before the one at 0.9 s.
    Seconds(0.6f);
    ASSERT_TRUE(first.items[0]->GetSceneObject()->ActiveSelf()) << "the items come after the intro";
    EXPECT_FALSE(first.items[1]->GetSceneObject()->ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(first.items[1]->GetSceneObject()->ActiveSelf()) << "300 ms apart";
    EXPECT_GT(first.items[0]->GetTransform()->Position().y, -200.0f);
    Seconds(0.6f);
    EXPECT_LT(engine::Vector2::Distance(At(first.items[0]->GetSceneObject()), {1400, 800}), 1.0f) << "slid up to its spot";
    // The wrong one on the head tilts and goes home; the right one ends the level.
    Drag(At(first.items[1]->GetSceneObject()), {500, 800}, 3);
    EXPECT_EQ(first.mission->Score, 0);
    // Time for the tilt and the way home, after which the item must be at its own spot, not at the
    // first item's.
    Seconds(1.3f);
    EXPECT_LT(engine::Vector2::Distance(At(first.items[1]->GetSceneObject()), {1400, 540}), 1.0f);
    Drag(At(first.items[0]->GetSceneObject()), {500, 800}, 3);
    EXPECT_EQ(first.mission->Score, 1);
    // The end voice is over after 1 s and the next level is due at 1.5 s. The check at 1.2 s falls
    // between them and the one at 1.6 s after both.
    Seconds(1.2f);
    EXPECT_EQ(hub->Count("finish"), 0) << "a level that is not the last does not finish";
    EXPECT_FALSE(second.root->ActiveSelf());
    Seconds(0.4f);
    EXPECT_TRUE(second.root->ActiveSelf()) << "0.5 s after the end voice";
    EXPECT_FALSE(first.root->ActiveSelf());
    // The second level plays its own 0.5 s intro and slides its item in before the item can be
    // dragged.
    Seconds(1.5f);
    Drag(At(second.items[0]->GetSceneObject()), {500, 800}, 3);
    Seconds(1.2f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// With persons, the last right item waits `_time` before their end animations start, and only
// then comes the end voice; the finish follows that voice.
TEST_F(LevelsTest, WithPersonsTheEndVoiceFollowsTheirEndAnimationsAfterTheWait)
{
    MakeStage();
    auto* voiceObj = engine::SceneObject::Create("Voice");
    voiceObj->AddComponent<VoiceOver>()->_showHintButtonOnWake = false;
    auto level = MakeLevel(1, 1);
    auto* persons = engine::SceneObject::Create("Persons")->AddComponent<AnimationPersons>();
    auto* person = engine::SceneObject::Create("Person")->AddComponent<MissionAnim>();
    // Cleared here so that a later true can only mean that the end animations have begun.
    person->_stop = false;
    persons->_skeletonAnimation = {person};
    level.mission->_animationPersons = persons;
    // Given in milliseconds: 1000 is the 1 s wait that the checks below enclose at 0.8 s and 1.1
    // s.
    level.mission->_time = 1000;
    level.root->SetActive(true);
    Seconds(1.5f);
    Drag(At(level.items[0]->GetSceneObject()), {500, 800}, 3);
    ASSERT_EQ(level.mission->Score, 1);
    Seconds(0.8f);
    EXPECT_FALSE(person->_stop) << "the persons wait 1 s";
    Seconds(0.3f);
    EXPECT_TRUE(person->_stop) << "their end animations have started";
    // This is 1.8 s after the drop: the 1 s wait is over but the 1 s end voice is still playing.
    // At 2.2 s both have passed and the finish must be there.
    Seconds(0.7f);
    EXPECT_EQ(hub->Count("finish"), 0) << "the 1 s end voice started with them";
    Seconds(0.4f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::DressUpBase::test
