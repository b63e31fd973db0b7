// The keys-and-locks quest's first two stations and its hint, made in code and stepped in the frame
// loop.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest237.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/tests/DragonBusTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {
namespace {

using ::testing::ElementsAre;

// Builds the quest's two stations from bare scene objects, with no scene asset, and drives them by
// raising the task-start channels, calling the pointer and press handlers directly and stepping
// frames. Each fixture adds its listeners first, then makes the objects and runs the first frames,
// so a test starts with the station laid out but its task not yet begun. Results are read in two
// ways: from the state of keys, strips and buttons, and from the recorded channel names, whose
// order matters. The last test drives the hint controller through the channels alone.
class KeysQuestTest : public DragonBusTest {
protected:
    void SetUp() override
    {
        // Has to come first: it registers the physics types and this module's types, which the
        // derived fixtures then add as components.
        DragonBusTest::SetUp();
        Watch({
            {"OnHelp236Restart", &Events236::OnHelp236Restart}, {"OnHelp236Start", &Events236::OnHelp236Start},
            {"OnHelp236Stop", &Events236::OnHelp236Stop},       {"OnHelp236Task_1", &Events236::OnHelp236Task_1},
            {"OnHelp236Task_2", &Events236::OnHelp236Task_2},   {"OnQuest_1_Home", &Events236::OnQuest_1_Home},
            {"OnStopSound236", &Events236::OnStopSound236},     {"OnTask_1_Finish236", &Events236::OnTask_1_Finish236},
            {"OnHelp236Task_1_finish", &Events236::OnHelp236Task_1_finish},
            {"OnHelp236Task_2_fin", &Events236::OnHelp236Task_2_fin},
            {"OnTask_2_Finish236", &Events236::OnTask_2_Finish236}});
        // The channels that carry a strip's index go to lists of their own, so they never appear
        // in `raised` and cannot upset the exact orders checked there.
        Watch(&Events236::OnHelp236Task_3_Breack, breaks);
        Watch(&Events236::OnHelp236Task_3_False, falses);
    }

    // Strip indexes, 0 to 3, in the order reported: `breaks` for strips that match the model,
    // `falses` for those that don't.
    std::vector<int> breaks, falses;
};

// --- keys and locks

class LocksTest : public KeysQuestTest {
protected:
    void SetUp() override
    {
        KeysQuestTest::SetUp();
        auto* station = engine::SceneObject::Create("Station");
        quest = station->AddComponent<Quest_1_Controller237>();
        auto* lockRow = engine::SceneObject::Create("LockPoints", station->GetTransform());
        auto* keyRow = engine::SceneObject::Create("KeyPoints", station->GetTransform());
        for (int i = 0; i < 3; ++i) {
            auto* lp = engine::SceneObject::Create("LockPoint" + std::to_string(i), lockRow->GetTransform());
            // Three columns at x = -3, 0 and 3, with the locks at y = 2 and the keys at y = -2.
            lp->GetTransform()->SetPosition({float(-3 + 3 * i), 2, 0});
            quest->lockPoints.emplace_back(lp->GetTransform());
            auto* kp = engine::SceneObject::Create("KeyPoint" + std::to_string(i), keyRow->GetTransform());
            kp->GetTransform()->SetPosition({float(-3 + 3 * i), -2, 0});
            quest->keyPoints.emplace_back(kp->GetTransform());
        }
        // Must be made after the three key points: that makes it child 3 of their parent, which is
        // where the keys look for the layer they are dragged on.
        layer = engine::SceneObject::Create("DragLayer", keyRow->GetTransform());
        for (int t = 0; t < 3; ++t) {
            auto* lock = engine::SceneObject::Create("Lock" + std::to_string(t));
            lock->AddComponent<engine::BoxCollider2D>();
            lock->AddComponent<Lock_q1>()->type = TypeLock(t);
            engine::SceneObject::Create("Open", lock->GetTransform())->AddComponent<engine::Image>();
            lock->SetActive(false);
            quest->locks.emplace_back(lock);
            auto* key = engine::SceneObject::CreateWith<engine::RectTransform>("Key" + std::to_string(t));
            key->AddComponent<engine::Image>();
            key->AddComponent<engine::CanvasGroup>();
            key->AddComponent<engine::BoxCollider2D>();
            key->AddComponent<Key_q1>()->num = t;
            key->SetActive(false);
            quest->keys.emplace_back(key);
        }
        // Lets the quest put out its locks and keys before a test body looks them up.
        Step();
        Step();
    }
    Key_q1* KeyOf(int num) const
    {
        // Looked up by number, since the place a key gets in the list is not something the tests
        // rely on. Gives null when no key has that number.
        for (auto& k : quest->Keys())
            if (k && k->num == num) return k.Get();
        return nullptr;
    }
    Lock_q1* LockOf(int type) const
    {
        // Searches below the quest's own object. The locks made in SetUp have no parent, so one is
        // found here only once the quest has put it under the station.
        for (auto* lock : quest->GetSceneObject()->GetComponentsInChildren<Lock_q1>())
            if (int(lock->type) == type) return lock;
        return nullptr;
    }

    Quest_1_Controller237* quest = nullptr;
    engine::SceneObject* layer = nullptr;
};

TEST_F(LocksTest, LocksAndKeysArePutOutOnTheirPointsAndTheKeysTakeTouchesFromTheStation)
{
    ASSERT_EQ(quest->Keys().size(), 3u);
    // A set drops duplicates, so three entries at the end mean that no two keys share a point.
    std::set<engine::Transform*> points;
    for (auto& k : quest->Keys()) {
        EXPECT_EQ(k->papa.Get(), k->GetTransform()->Parent());
        EXPECT_EQ(k->mama.Get(), layer->GetTransform()) << "child 3 of the key points' parent";
        points.insert(k->papa.Get());
        EXPECT_FALSE(k->GetSceneObject()->GetComponent<engine::Image>()->RaycastTarget());
    }
    EXPECT_EQ(points.size(), 3u) << "one key a point";
    ASSERT_TRUE(LockOf(0) && LockOf(0)->image);
    // Drops whatever the first frames raised, so that the exact match below covers the start of
    // the task alone.
    raised.clear();
    Events236::OnTask_1_Start236.Invoke();
    EXPECT_THAT(raised, ElementsAre("OnHelp236Restart"));
    for (auto& k : quest->Keys()) {
        EXPECT_TRUE(k->GetSceneObject()->GetComponent<engine::Image>()->RaycastTarget());
        EXPECT_EQ(k->startPos, k->GetTransform()->Position());
    }
}

TEST_F(LocksTest, AWrongLockShakesTheKeyAndTheRightOneTakesItAndTheThirdClosesTheStation)
{
    Events236::OnTask_1_Start236.Invoke();
    engine::PointerEventData event(nullptr);
    auto* key = KeyOf(0);
    ASSERT_TRUE(key);
    key->OnPointerDown(event);
    EXPECT_EQ(key->GetTransform()->Parent(), layer->GetTransform());
    key->OnBeginDrag(event);
    // The trigger handler is called by hand with the lock's collider, so the key need not be moved
    // onto the lock or overlap it.
    key->OnTriggerEnter2D(LockOf(1)->GetSceneObject()->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(key->isHome);
    Step(Frames(0.15f));
    // Looked at in the middle of the shake. The key may be tilted either way, so only the size of
    // the tilt counts.
    EXPECT_GT(std::abs(key->GetTransform()->Rotation().z), 0.01f) << "it shakes";
    Step(Frames(0.2f));
    key->OnTriggerEnter2D(LockOf(0)->GetSceneObject()->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(key->isHome);
    // No frame is stepped since the trigger, so the key snaps onto its lock within the call
    // itself.
    EXPECT_EQ(key->GetTransform()->Position(), LockOf(0)->GetTransform()->Position());
    EXPECT_GT(LockOf(0)->image->Color().r, 1.0f) << "the open look in full";
    raised.clear();
    // Ending the drag of a key that is home doesn't send it back: within 0.6 s it shrinks to 0.3
    // and fades out, and the hint for the next key is asked for.
    key->OnEndDrag(event);
    Step(Frames(0.6f));
    EXPECT_THAT(raised, ElementsAre("OnHelp236Task_1"));
    EXPECT_NEAR(key->GetTransform()->LocalScale().x, 0.3f, 1e-3);
    EXPECT_LE(key->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 0.0f);
    // A key let go away from its lock glides back under its point.
    auto* other = KeyOf(1);
    other->OnPointerDown(event);
    other->OnBeginDrag(event);
    other->GetTransform()->SetPosition({5, 5, 0});
    other->OnEndDrag(event);
    Step(Frames(0.6f));
    EXPECT_EQ(other->GetTransform()->Parent(), other->papa.Get());
    EXPECT_NEAR(other->GetTransform()->Position().x, other->startPos.x, 1e-3);
    // Key 1 goes home by the trigger alone, with no new drag. It is the second of three, so the
    // station stays open.
    other->OnTriggerEnter2D(LockOf(1)->GetSceneObject()->GetComponent<engine::BoxCollider2D>());
    raised.clear();
    KeyOf(2)->OnTriggerEnter2D(LockOf(2)->GetSceneObject()->GetComponent<engine::BoxCollider2D>());
    // Both are raised inside the third key's trigger call, before any frame runs.
    EXPECT_THAT(raised, ElementsAre("OnQuest_1_Home", "OnHelp236Stop"));
    // The end is due 2.5 s after the third key: 2.4 s falls just short of it, and the next 0.2 s
    // passes it.
    Step(Frames(2.4f));
    EXPECT_EQ(Count("OnTask_1_Finish236"), 0) << "1 s, then the 1.5 s rise";
    Step(Frames(0.2f));
    EXPECT_THAT(raised, ElementsAre("OnQuest_1_Home", "OnHelp236Stop", "OnStopSound236", "OnHelp236Task_1_finish",
                                    "OnTask_1_Finish236", "OnHelp236Stop"));
    // The station was made at the origin, so it has risen by 10.
    EXPECT_NEAR(quest->GetTransform()->Position().y, 10, 1e-3);
}

// --- key strips

class StripsTest : public KeysQuestTest {
protected:
    void SetUp() override
    {
        KeysQuestTest::SetUp();
        quest = engine::SceneObject::Create("Strips")->AddComponent<Quest237_2_Controller>();
        // Blank sprites are enough, because they are told apart by pointer and not by picture.
        for (int k = 0; k < 4; ++k) models.push_back(std::make_shared<engine::Sprite>());
        quest->fullKeysSprite = models;
        quest->fullKey = engine::SceneObject::Create("Model")->AddComponent<engine::Image>();
        for (int n = 0; n < 4; ++n) {
            auto* strip = engine::SceneObject::Create("Strip" + std::to_string(n));
            strip->GetTransform()->SetPosition({-1, float(2 - n), 0});
            quest->pieces.emplace_back(strip->AddComponent<engine::Image>());
            // A reference, so the sprites go into the quest's own list. The copy kept in `lines`
            // is taken before the quest's first frame and holds the scene's order, where part k
            // belongs to model k, even if the quest reorders its list.
            auto& line = n == 0 ? quest->line1 : n == 1 ? quest->line2 : n == 2 ? quest->line3 : quest->line4;
            for (int k = 0; k < 4; ++k) line.push_back(std::make_shared<engine::Sprite>());
            lines.push_back(line);
        }
        // Two arrows for each of the four strips.
        for (int b = 0; b < 8; ++b) {
            auto* obj = engine::SceneObject::Create("Arrow" + std::to_string(b));
            obj->AddComponent<engine::Image>();
            quest->buttons.emplace_back(obj->AddComponent<engine::Button>());
        }
        Step();
    }
    int ModelAt() const
    {
        // Gives 4, one past the last model, if the sprite shown is none of them.
        return int(std::find(models.begin(), models.end(), quest->fullKey->GetSprite()) - models.begin());
    }
    // How many left presses from index 0 bring strip n to the model's part.
    int PressesToModel(int n) const
    {
        const auto& shuffled = n == 0 ? quest->line1 : n == 1 ? quest->line2 : n == 2 ? quest->line3 : quest->line4;
        const auto part = lines[size_t(n)][size_t(ModelAt())];
        const int at = int(std::find(shuffled.begin(), shuffled.end(), part) - shuffled.begin());
        // A left press moves the index up by one before showing it. A part at index 2 takes two
        // presses, while one at index 0 is reached only by going round: 1, 2, 3, 0. Holds only for
        // a strip not yet pressed.
        return at == 0 ? 4 : at;
    }
    int StripAt(int n) const
    {
        return int(std::find(lines[size_t(n)].begin(), lines[size_t(n)].end(), quest->pieces[size_t(n)]->GetSprite()) -
                   lines[size_t(n)].begin());
    }
    void Left(int n)
    {
        using Press = void (Quest237_2_Controller::*)();
        const std::array<Press, 4> left{&Quest237_2_Controller::PressLeft_1, &Quest237_2_Controller::PressLeft_2,
                                        &Quest237_2_Controller::PressLeft_3, &Quest237_2_Controller::PressLeft_4};
        (quest->*left.at(size_t(n)))();
        // Outlasts the slide. A press made while a strip still moves is ignored, so without this
        // wait repeated calls would lose presses.
        Step(Frames(0.25f));
    }

    Quest237_2_Controller* quest = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> models;
    std::vector<std::vector<std::shared_ptr<engine::Sprite>>> lines;
};

TEST_F(StripsTest, ArrowsAnswerFromTheStationOneAtATimeAndTurnFromIndexZero)
{
    EXPECT_FALSE(quest->buttons[0]->Interactable());
    quest->PressLeft_1();
    EXPECT_EQ(quest->line_1_Index, 0) << "dead before the station";
    Events236::OnTask_2_Start236.Invoke();
    EXPECT_TRUE(quest->buttons[7]->Interactable());
    EXPECT_TRUE(quest->isOnButtons);
    quest->PressLeft_1();
    EXPECT_EQ(quest->pieces[0]->GetSprite(), quest->line1[1]) << "the first left press shows index 1, whatever it showed";
    // The new sprite appears at once, 1.5 to the right of the strip's place (-1 + 1.5 = 0.5), and
    // slides back from there.
    EXPECT_NEAR(quest->pieces[0]->GetTransform()->Position().x, 0.5f, 1e-3);
    quest->PressRight_2();
    EXPECT_EQ(quest->line_2_Index, 0) << "ignored while strip 1 slides";
    Step(Frames(0.25f));
    EXPECT_NEAR(quest->pieces[0]->GetTransform()->Position().x, -1, 1e-3) << "back at its place";
    quest->PressRight_2();
    EXPECT_EQ(quest->pieces[1]->GetSprite(), quest->line2[3]) << "the first right press shows index 3";
    // A right press from index 0 wraps to 3, and the strip comes in from the other side: -1 - 1.5
    // = -2.5.
    EXPECT_NEAR(quest->pieces[1]->GetTransform()->Position().x, -2.5f, 1e-3);
}

TEST_F(StripsTest, TheKeyIsDoneWhenEveryStripMatchesTheModelAtOnce)
{
    Events236::OnTask_2_Start236.Invoke();
    const int model = ModelAt();
    // Every strip starts off the model, so that only the last press completes the key.
    for (int n = 0; n < 4; ++n) quest->pieces[size_t(n)]->SetSprite(lines[size_t(n)][size_t((model + 1) % 4)]);
    // Each strip to the model's position: left presses from index 0.
    for (int n = 0; n < 4; ++n) {
        // Checked before each strip is turned, so three matching strips are shown not to be
        // enough.
        EXPECT_FALSE(quest->finish);
        for (int p = PressesToModel(n); p > 0; --p) Left(n);
        EXPECT_EQ(StripAt(n), model) << "the model's own part, by the scene's order";
    }
    EXPECT_TRUE(quest->finish);
    // Earlier presses have reported matches too, so only the tail is compared: the last check
    // names all four strips in order.
    EXPECT_THAT(std::vector(breaks.end() - 4, breaks.end()), ElementsAre(0, 1, 2, 3));
    for (auto& b : quest->buttons) {
        EXPECT_FALSE(b->Interactable());
        EXPECT_LE(b->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 0.0f);
    }
    // The last press was followed by 0.25 s of frames, so the times below count from there and not
    // from the press.
    raised.clear();
    Step(Frames(1.1f));
    EXPECT_THAT(raised, ElementsAre("OnStopSound236", "OnHelp236Task_2_fin", "OnHelp236Stop"));
    Step(Frames(1.6f));
    EXPECT_EQ(Count("OnTask_2_Finish236"), 1);
}

TEST_F(StripsTest, AStripTurnedAwayFromTheModelIsReportedNotDoneAgain)
{
    Events236::OnTask_2_Start236.Invoke();
    for (int p = PressesToModel(0); p > 0; --p) Left(0);
    EXPECT_TRUE(quest->bools[0]);
    // Presses on the way to the match have reported strip 0 as wrong already; clearing makes the
    // entry found below come from the one extra press.
    falses.clear();
    Left(0);
    EXPECT_FALSE(quest->bools[0]);
    EXPECT_NE(std::find(falses.begin(), falses.end(), 0), falses.end());
}

TEST_F(StripsTest, ASpriteMissingFromItsListCountsAsPositionOne)
{
    quest->pieces[2]->SetSprite(std::make_shared<engine::Sprite>());
    // Model 1 is picked because the unknown sprite is taken as index 1. With any other model the
    // strip would count as wrong.
    quest->fullKey->SetSprite(models[1]);
    // The check is called directly, with no press and without the task having started.
    quest->CheckKey();
    EXPECT_TRUE(quest->bools[2]);
}

// --- the hint

using KeysHintTest = DragonHintTest<KeysQuestTest, Help237Controller>;

TEST_F(KeysHintTest, TheFingerShowsEightSecondsAfterTheLastRestartAtTheKeysOrTheFirstWrongStrip)
{
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp236Task_1.Invoke();
    Step(Frames(7.9f));
    // 7.9 s is just under the eight-second wait, and the 0.2 s that follow carry it past.
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_TRUE(help->breakTimer);
    Step(Frames(0.2f));
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_NEAR(At().y, -2, 1e-3);
    Events236::OnHelp236Task_1_finish.Invoke();
    Events236::OnHelp236Task_1.Invoke();
    EXPECT_FALSE(finger->ActiveSelf()) << "its task done: stopped";
    EXPECT_TRUE(help->stopTimer);
    // Strips already right, then the height the finger should point at. With {0, 1} done the first
    // wrong strip is 2, so y is -0.8.
    const std::pair<std::vector<int>, float> cases[] = {{{}, 2.5f}, {{0}, 1.0f}, {{0, 1}, -0.8f}, {{0, 1, 2}, -2.2f}};
    for (auto& [done, y] : cases) {
        SCOPED_TRACE(y);
        // Marks all four strips wrong first, so that no case inherits matches from the one before.
        for (int n = 0; n < 4; ++n) Events236::OnHelp236Task_3_False.Invoke(n);
        for (int n : done) Events236::OnHelp236Task_3_Breack.Invoke(n);
        // The end of task 1 left `stopTimer` set, so the hint is started again before the second
        // task's wait is asked for.
        Events236::OnHelp236Start.Invoke();
        Events236::OnHelp236Task_2.Invoke();
        Step(Frames(8.1f));
        EXPECT_TRUE(finger->ActiveSelf());
        EXPECT_NEAR(At().x, 1.2f, 1e-3);
        EXPECT_NEAR(At().y, y, 1e-3);
    }
    // A wrong strip after a right one brings the hint back to it.
    for (int n = 0; n < 4; ++n) Events236::OnHelp236Task_3_Breack.Invoke(n);
    // Strip 1 is now the only wrong one, which gives the same height as the {0} case above.
    Events236::OnHelp236Task_3_False.Invoke(1);
    Events236::OnHelp236Task_2.Invoke();
    Step(Frames(8.1f));
    EXPECT_NEAR(At().y, 1.0f, 1e-3);
    // Every strip right: hint 2 stops.
    Events236::OnHelp236Task_3_Breack.Invoke(1);
    // The finger is still showing from the step before, so this also checks that it gets hidden
    // and not merely left off.
    Events236::OnHelp236Task_2.Invoke();
    Step(Frames(8.1f));
    EXPECT_FALSE(finger->ActiveSelf());
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
