// The presents and balloons game in a scene made in code: the slots the screen allows, balloons
// made one per slot every 0.2 s, the task chain, right, wrong and empty taps, the hand on a
// balloon of the asked id, the repetition voice, the presents at the outro and one finish.
#include "GameContents/games/tap/LantorixManagement_tap_debac392/Presents.h"
#include "GameContents/games/tap/LantorixManagement_tap_debac392/Register.h"

#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <cmath>
#include <set>

#include <map>

namespace GameContents::LantorixManagement_tap_debac392::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// The defaults make 2 rows of 3 slots, so 6 balloons share 3 dealt ids, two of each. "d" is known
// to the balloon but not dealt, and "b" is dealt but no task asks for it; several tests lean on
// both gaps.
struct SceneOptions {
    int rows = 2;
    int slotsPerRow = 3;
    std::vector<std::string> ids = {"a", "b", "c", "d"};
    std::vector<std::string> dealt = {"a", "b", "c"};
    std::vector<std::string> tasks = {"a", "c"};
    int colours = 8;
};

// Makes a new texture and sprite on each call, so comparing sprite pointers is enough to tell
// which id a picture belongs to.
std::shared_ptr<engine::Sprite> Picture(int size)
{
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(size), float(size)));
}

// Builds the whole game in code and offers helpers that tap, wait and pop. A test calls MakeScene
// first, then Step or UntilAsked, because the scenario's Start and its routines need frames to
// run.
class PresentsTest : public LantorixKit::test::ModuleTest {
protected:
    PresentsTest() : ModuleTest(&Register, 5) {}

    void MakeScene(const SceneOptions& o = {})
    {
        auto* scenarioObj = Node("Scenario", {0, 0, 0});
        scenarioObj->SetActive(false); // as a scene document does: fields first, then life
        scenario = scenarioObj->AddComponent<PresentGameScenario>();
        // The scenario's own voice source. The fixture does not assign it to _audio, nor does
        // Fields bind that field, so the scenario has to pick it up from its own object.
        scenarioObj->AddComponent<engine::AudioSource>();
        scenario->_canvas = canvas->GetSceneObject()->GetComponent<engine::Canvas>();
        scenario->introAudio = TestClip("intro", 1.0f);
        scenario->outroAudio = TestClip("outro", 1.0f);
        // Each task gets two clips of half a second, so after the 1 s intro the first task is
        // fully asked at about 2 s.
        for (size_t t = 0; t < o.tasks.size(); ++t) {
            scenario->tasksAudios.push_back(TestClip("task" + std::to_string(t), 0.5f));
            scenario->subTasksAudios.push_back(TestClip("sub" + std::to_string(t), 0.5f));
        }
        auto* gifts = Node("GiftSound", {0, 0, 0})->AddComponent<engine::AudioSource>();
        // Longer than the 1 s outro, so this sound is still playing when the outro ends; the
        // finish must wait for the outro and not for this clip.
        gifts->SetClip(TestClip("gifts", 3.0f));
        scenario->openGiftAudio = gifts;
        scenario->randomArray = o.dealt;
        scenario->tasks = o.tasks;

        for (int r = 0; r < o.rows; ++r) {
            auto* row = Node("Row" + std::to_string(r), {0, 0, 0})->AddComponent<GridElmnt>();
            // With the default sizes the slots stand at x 300, 550 and 800, in rows at y 800 and
            // 550. That is wide enough apart for the 160 pixel balloons not to overlap, so a tap
            // at a balloon's centre hits one balloon.
            for (int i = 0; i < o.slotsPerRow; ++i)
                row->childs.push_back(Node("Slot" + std::to_string(r) + std::to_string(i),
                                           {300.0f + 250 * i, 800.0f - 250 * r, 0}, row->GetTransform())
                                          ->GetTransform());
            scenario->grids.push_back(row);
        }

        auto* catcherObj = Node("Catcher", {960, 540, 0});
        // Centred at 960, 540 and 1920 by 1080 in size, the catcher covers the whole screen, so a
        // tap beside the balloons still reaches it.
        static_cast<engine::RectTransform*>(catcherObj->GetTransform())->SetSizeDelta({1920, 1080});
        auto* catcherImage = catcherObj->AddComponent<engine::Image>();
        // Zero alpha keeps the image out of sight while it still serves as the surface that
        // receives taps.
        catcherImage->SetColor({1, 1, 1, 0});
        catcher = catcherObj->AddComponent<Raycaster>();
        catcher->_audioSource = catcherObj->AddComponent<engine::AudioSource>();
        catcher->wrongAudio = TestClip("wrong", 0.3f);
        catcher->_presentGameScenario = scenario;
        // The balloons' parent stands at the world's origin, so a balloon keeps its world place.
        auto* balloons = Node("Balloons", {0, 0, 0}, catcherObj->GetTransform());
        scenario->parentObject = balloons->GetTransform();

        auto* templ = Node("BalloonTemplate", {0, 0, 0});
        static_cast<engine::RectTransform*>(templ->GetTransform())->SetSizeDelta({160, 160});
        auto* body = templ->AddComponent<engine::Image>();
        auto* balloon = templ->AddComponent<BaloonObject>();
        balloon->currentImage = body;
        auto* symbol = Node("Symbol", {0, 0, 0}, templ->GetTransform())->AddComponent<engine::Image>();
        // The picture lies over the body; with its ray target off, a tap on it hits the balloon's
        // body instead.
        symbol->SetRaycastTarget(false);
        balloon->currentSymbol = symbol;
        balloon->_audio = Node("Voice", {0, 0, 0}, templ->GetTransform())->AddComponent<engine::AudioSource>();
        auto* pop = Node("Pop", {0, 0, 0}, templ->GetTransform())->AddComponent<engine::AudioSource>();
        pop->SetClip(TestClip("pop", 0.2f));
        balloon->_audioPop = pop;
        balloon->idsArray = o.ids;
        for (const auto& id : o.ids) {
            balloon->audioClips.push_back(TestClip("voice-" + id, 0.6f));
            // Kept by id as well as in the balloon's list, so a test can look up the sprite a
            // spawned balloon should show. audioClips, balloonImages and idsArray must stay in the
            // same order.
            pictures[id] = Picture(8);
            balloon->balloonImages.push_back(pictures[id]);
        }
        for (int c = 0; c < o.colours; ++c)
            balloon->balloonColor.push_back(Picture(4));
        // The template is switched off once it is complete, so it is neither seen nor tapped; the
        // play works with copies made from it.
        templ->SetActive(false);
        scenario->_spawnObject = templ;
        // Balloons start 200 pixels below the screen's lower edge and fly up into their slots.
        scenario->_spawnPoint.push_back(Node("Start", {960, -200, 0})->GetTransform());

        hand = Hand<HelperPointer>();
        // The hand is drawn over its target balloon, so it must not take the tap meant for that
        // balloon.
        hand->_helpRigVisual->SetRaycastTarget(false);
        hand->_presentGameScenario = scenario;
        scenario->_helperPointer = hand;

        auto* presents = Node("Presents", {0, 0, 0});
        // Off while the pieces get their fields, so that their OnEnable runs with
        // _presentGameScenario already set.
        presents->SetActive(false);
        // The box waits 0.2 s, grows for 0.5 s and shrinks for 0.5 s, which ends at 1.2 s. The lid
        // below waits 0.1 s and flies for 0.5 s, which ends at 0.6 s.
        auto* box = Node("Box", {960, 150, 0}, presents->GetTransform())->AddComponent<GiftComponent>();
        box->_presentGameScenario = scenario;
        box->isNeedToScale = true;
        box->scaleFactor = 1.5f;
        box->durationMax = 0.5f;
        box->durationMin = 0.5f;
        box->delay = 0.2f;
        gift = box;
        auto* lid = Node("Lid", {960, 250, 0}, presents->GetTransform())->AddComponent<GiftComponent>();
        lid->_presentGameScenario = scenario;
        lid->target = Node("Sky", {960, 1300, 0})->GetTransform();
        lid->durationSpeed = 0.5f;
        lid->delay = 0.1f;
        this->lid = lid;
        presents->SetActive(true);

        // Switched on last, when the catcher, template, hand and presents all exist, because Start
        // reads and checks these lists.
        scenarioObj->SetActive(true);
    }

    // Lists the balloons of one id in the order they were made. Popped balloons are switched off
    // and left out by default; an emptied reference is skipped.
    std::vector<BaloonObject*> Balloons(const std::string& id, bool activeOnly = true)
    {
        std::vector<BaloonObject*> found;
        for (auto& ref : scenario->currentBallons)
            if (auto* b = ref.Get(); b && b->currentID == id && (!activeOnly || b->GetSceneObject()->ActiveInHierarchy()))
                found.push_back(b);
        return found;
    }

    void TapAt(engine::Vector3 at)
    {
        // World x and y are passed straight on as screen pixels, which fits because the scene is
        // laid out in pixels. The three frames give the tap time to be delivered and handled.
        engine::InputSimulator::Tap({at.x, at.y});
        Step(3);
    }
    void TapOn(BaloonObject* balloon) { TapAt(balloon->GetTransform()->Position()); }

    // Steps until the task `t` is asked (its id set and tapping on), at most `seconds`.
    bool UntilAsked(int t, float seconds = 6)
    {
        // The voice must be silent too, since tapping is already on while the opening voices play.
        // The state is checked before each step, so a task already asked returns at once. `t` must
        // be a valid task index, as it is used to read the task list.
        for (int i = 0; i < Frames(seconds); ++i) {
            if (scenario->_iteration == t && scenario->needID == scenario->tasks[size_t(t)] && scenario->Tapping() &&
                !GameEventManagerVoicePlaying())
                return true;
            Step();
        }
        return false;
    }
    // A scenario that has no voice source yet counts as silent.
    bool GameEventManagerVoicePlaying() const { return scenario->_audio && scenario->_audio->IsPlaying(); }

    // Pops every standing balloon of the asked id, one after the other once each has burst.
    void PopAll(const std::string& id)
    {
        // The list is taken once, before the first tap, so balloons that burst during the loop do
        // not disturb it. Each wait ends when the balloon is switched off, or after 3 s if it does
        // not burst, so a failure cannot hang the test.
        for (auto* b : Balloons(id)) {
            TapOn(b);
            EXPECT_TRUE(b->isBusy) << id;
            for (int i = 0; i < Frames(3) && b->GetSceneObject()->ActiveSelf(); ++i) Step();
        }
    }

    // These pointers are null until MakeScene has run; the scene owns the objects they point to.
    PresentGameScenario* scenario = nullptr;
    Raycaster* catcher = nullptr;
    HelperPointer* hand = nullptr;
    GiftComponent* gift = nullptr;
    GiftComponent* lid = nullptr;
    std::map<std::string, std::shared_ptr<engine::Sprite>> pictures;
};

// One screen width and row length, with the slot and loop counts expected from them.
struct SlotCase {
    int width;
    int slotsPerRow;
    int used;      // slots switched on per row
    int spawnLoop; // SpawnObjectsCount
};

class SlotsTest : public PresentsTest, public ::testing::WithParamInterface<SlotCase> {};

// The screen's width in pixels decides how many slots of each row are used (at most 10).
TEST_P(SlotsTest, TheScreenWidthDecidesTheSlotsOfEachRow)
{
    const auto& c = GetParam();
    // The width has to be set before the scene starts, because the scenario works out its slots
    // from it at the start.
    engine::Screen::SetResolution(c.width, 1080);
    SceneOptions o;
    o.slotsPerRow = c.slotsPerRow;
    MakeScene(o);
    Step();
    EXPECT_EQ(scenario->SpawnObjectsCount, c.spawnLoop);
    // The factor is the two rows of the default scene; switched off slots must not be in the list.
    EXPECT_EQ(int(scenario->needSpawnPoints.size()), 2 * c.used);
    for (auto& row : scenario->grids)
        for (int i = 0; i < c.slotsPerRow; ++i)
            EXPECT_EQ(row->childs[size_t(i)]->GetSceneObject()->ActiveSelf(), i < c.used) << "slot " << i;
    EXPECT_EQ(scenario->needSpawnPoints[size_t(c.used)].Get(), scenario->grids[1]->childs[0].Get())
        << "the rows' slots follow each other in order";
}

using ::engine::testing::PrintTo; // cases print by their fields
// The cases fit a whole-number width / 7. For 1920 that is 274, capped at 10 slots, with a loop of
// 274 * 4 + 1 = 1097; for 49 it is 7 slots and 7 * 4 + 1 = 29. The third case has 3 slots per row,
// which limits the slots but leaves the loop at 1097.
INSTANTIATE_TEST_SUITE_P(Widths, SlotsTest,
                         ::testing::Values(SlotCase{1920, 12, 10, 274 * 4 + 1}, SlotCase{49, 12, 7, 29},
                                           SlotCase{1920, 3, 3, 1097}), engine::testing::NamedByValue());

TEST_F(PresentsTest, BalloonsComeOnePerSlotEveryFifthOfASecondAndTappingWaitsForTheLast)
{
    MakeScene();
    Step();
    EXPECT_FALSE(scenario->Tapping()) << "off while the balloons are made";
    EXPECT_TRUE(scenario->Listening()) << "the repetition press is heard from the first frame";
    // The first balloon is made after the first 0.2 s wait, not at once: one exists at 0.25 s, two
    // at 0.45 s, and the sixth comes at 1.2 s, before the check at 1.25 s.
    Step(Frames(0.25f));
    ASSERT_EQ(scenario->currentBallons.size(), 1u);
    Step(Frames(0.2f));
    EXPECT_EQ(scenario->currentBallons.size(), 2u);
    Step(Frames(0.8f));
    EXPECT_EQ(scenario->currentBallons.size(), 6u) << "one per slot, no more";
    EXPECT_TRUE(scenario->Tapping()) << "on once the last is made, while the voices still play";
    std::map<std::string, int> dealt;
    for (auto& ref : scenario->currentBallons) {
        auto* b = ref.Get();
        ++dealt[b->currentID];
        EXPECT_EQ(b->GetTransform()->Parent(), scenario->parentObject.Get());
        EXPECT_EQ(b->currentSymbol->GetSprite(), pictures[b->currentID]) << "its id's picture";
        // Euler angles may come back as 0 to 360; the remainder folds them around zero, so 352
        // reads as -8 and can be compared with the tilt's limits.
        const float tilt = std::remainder(b->GetTransform()->LocalEulerAngles().z, 360.0f);
        EXPECT_GE(tilt, -10.5f);
        EXPECT_LE(tilt, 9.5f);
    }
    EXPECT_EQ(dealt, (std::map<std::string, int>{{"a", 2}, {"b", 2}, {"c", 2}})) << "two passes over the ids";
    EXPECT_EQ(scenario->objectsCountDic["a"], 2);
    // The dictionary maps an id to its place in the balloon's list, so "d", the fourth, gives 3
    // although it is not dealt.
    EXPECT_EQ(scenario->idsDictionary.at("d"), 3);
    // Leaves the last balloon, made at about 1.2 s, time to end its flight before places are
    // compared.
    Step(Frames(1.6f));
    for (size_t i = 0; i < scenario->currentBallons.size(); ++i) {
        // Balloon i belongs to slot i, since both lists are filled in the same order.
        auto* b = scenario->currentBallons[i].Get();
        EXPECT_NEAR(b->GetTransform()->Position().x, scenario->needSpawnPoints[i]->Position().x, 0.5f)
            << "settled in its slot";
    }
    EXPECT_FALSE(log->Contains("[PresentGameScenario]")) << "the scene's lists are whole";
}

TEST_F(PresentsTest, ATaskIsAskedAfterItsTwoVoicesAndOnlyItsBalloonsPop)
{
    // Created before the scene, so the megaphone shown for the intro is counted as well.
    HubCounter hub;
    MakeScene();
    ASSERT_TRUE(UntilAsked(0));
    EXPECT_EQ(scenario->lastTaskAudio, scenario->tasksAudios[0]);
    EXPECT_EQ(hub.megaphoneShown, 3) << "intro, the voice before the task, the task";
    EXPECT_GE(hub.repeatShown, 1);
    // The last balloon leaves at about 1.2 s and the voices end at about 2 s; one more second
    // brings it to rest, so the positions tapped below no longer move.
    Step(Frames(1.0f));

    // A tap on empty space is silent; one on another id's balloon plays the wrong sound only.
    TapAt({1800, 100, 0});
    // The point lies on the catcher but far from the slots, which end at x 800, so the tap is
    // handled and finds no balloon.
    EXPECT_FALSE(catcher->_audioSource->IsPlaying());
    auto* other = Balloons("b").front();
    TapOn(other);
    EXPECT_TRUE(catcher->_audioSource->IsPlaying()) << "the wrong sound";
    EXPECT_FALSE(other->isBusy);
    EXPECT_TRUE(other->GetSceneObject()->ActiveSelf());

    auto first = Balloons("a");
    ASSERT_EQ(first.size(), 2u);
    TapOn(first[0]);
    EXPECT_TRUE(first[0]->isBusy);
    EXPECT_TRUE(first[0]->_audio->IsPlaying()) << "its voice";
    // The count drops when the balloon is tapped, not when it bursts, so a quick second tap on it
    // would show here at once.
    EXPECT_EQ(scenario->objectsCountDic["a"], 1);
    TapOn(first[0]);
    EXPECT_EQ(scenario->objectsCountDic["a"], 1) << "a popping balloon cannot pop twice";
    // The voice lasts 0.6 s and the pop 0.2 s. The three waits, with the frames the taps used,
    // land inside the voice, inside the pop and after both.
    Step(Frames(0.3f));
    EXPECT_GT(first[0]->GetTransform()->LocalScale().x, 1.1f) << "it grows while it speaks";
    Step(Frames(0.35f));
    EXPECT_TRUE(first[0]->_audioPop->IsPlaying()) << "then bursts";
    Step(Frames(0.35f));
    EXPECT_FALSE(first[0]->GetSceneObject()->ActiveSelf()) << "and is gone";
    EXPECT_TRUE(hand->needShowHelp) << "the hand is armed again";
    EXPECT_EQ(hand->lastTarget.Get(), first[1]->GetSceneObject()) << "on the one balloon of the id left";

    TapOn(first[1]);
    // This holds within the three frames TapOn steps, while the balloon still speaks, so no
    // further tap can slip in between two tasks.
    EXPECT_FALSE(scenario->Tapping()) << "the task's last balloon switches tapping off";
    EXPECT_EQ(scenario->_iteration, 1);
    ASSERT_TRUE(UntilAsked(1));
    EXPECT_EQ(scenario->lastTaskAudio, scenario->tasksAudios[1]);
}

TEST_F(PresentsTest, TheLastTasksLastBalloonOpensThePresentsAndTheOutroFinishesOnce)
{
    HubCounter hub;
    MakeScene();
    ASSERT_TRUE(UntilAsked(0));
    PopAll("a");
    ASSERT_TRUE(UntilAsked(1));
    // Taken before the last balloons are popped, because the lid may already be moving when PopAll
    // returns.
    const auto lidStart = lid->GetTransform()->Position();
    PopAll("c");
    EXPECT_FALSE(scenario->Tapping());
    // By now the lid has passed its 0.1 s delay and the box its 0.2 s delay, and both are still in
    // motion, while the 1 s outro is not over.
    Step(Frames(0.4f));
    EXPECT_TRUE(scenario->openGiftAudio->IsPlaying()) << "the presents open as the outro starts";
    EXPECT_GT(lid->GetTransform()->Position().y, lidStart.y + 10) << "the lid flies";
    EXPECT_GT(gift->GetTransform()->LocalScale().x, 1.05f) << "the box grows";
    EXPECT_EQ(hub.finishes, 0) << "not before the outro ends";
    Step(Frames(1.0f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(lid->GetSceneObject()->ActiveSelf()) << "the lid is off once it arrived";
    EXPECT_FALSE(scenario->Listening());
    EXPECT_EQ(Balloons("b").size(), 2u) << "balloons of ids no task asks stay";
    // Outlasts the 3 s present sound as well, so a second finish raised at its end would be
    // caught.
    Step(Frames(5.0f));
    EXPECT_EQ(hub.finishes, 1) << "one finish";
}

TEST_F(PresentsTest, TheRepetitionPressReplaysTheLastTaskVoiceOnceAskedAndOnlyReregistersBefore)
{
    HubCounter hub;
    MakeScene();
    // Half a second in, the 1 s intro is still playing and no task has set lastTaskAudio.
    Step(Frames(0.5f));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(scenario->Listening()) << "nothing to replay yet: it listens again";
    ASSERT_TRUE(UntilAsked(0));
    // The voices before this point have moved the counters too, so the checks below compare
    // against these values and not against fixed totals.
    const int shown = hub.megaphoneShown, hidden = hub.megaphoneHidden, repeatShown = hub.repeatShown;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(scenario->Listening()) << "not heard again while its voice plays";
    EXPECT_EQ(hub.megaphoneShown, shown + 1);
    EXPECT_TRUE(scenario->_audio->IsPlaying());
    EXPECT_TRUE(scenario->Tapping()) << "tapping is not affected";
    // A little more than the 0.5 s task clip, so the replay has ended and its closing calls have
    // been made.
    Step(Frames(0.6f));
    EXPECT_TRUE(scenario->Listening());
    EXPECT_EQ(hub.megaphoneHidden, hidden + 1);
    EXPECT_EQ(hub.repeatShown, repeatShown + 1);
}

TEST_F(PresentsTest, TheHandPointsOnlyAtBalloonsOfTheAskedIdAndAtAFreshOneEachTime)
{
    MakeScene();
    ASSERT_TRUE(UntilAsked(0));
    std::set<engine::SceneObject*> targets;
    int showings = 0;
    bool wasShown = false;
    // At one showing every 10.7 s, 45 s holds four full rounds (42.8 s).
    for (int i = 0; i < Frames(45); ++i) {
        Step();
        // Asking for more than half the alpha leaves out most of the fades, so a showing is judged
        // while the hand is plainly visible.
        const bool shown = hand->IsShowing() && hand->_helpRigVisual->Color().a > 0.5f;
        // Counts the change from hidden to shown, so a showing that lasts many frames adds one.
        if (shown && !wasShown) ++showings;
        wasShown = shown;
        if (!shown) continue;
        auto* target = hand->lastTarget.Get();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->GetComponent<BaloonObject>()->currentID, "a");
        // The first count began while the balloons still flew in; later ones aim at them at rest.
        if (showings > 1) { EXPECT_NEAR(hand->GetTransform()->Position().x, target->GetTransform()->Position().x, 0.5f); }
        targets.insert(target);
    }
    EXPECT_GE(showings, 4) << "a showing every 10.7 s of idleness";
    EXPECT_EQ(targets.size(), 2u) << "each showing on a freshly drawn balloon of the id";
    // With one balloon of the id left the hand goes to it, also when its target was the popped one.
    auto left = Balloons("a");
    TapOn(left[0]);
    // Long enough for the tapped balloon to speak, burst and be switched off, after which the hand
    // must hold the remaining one.
    Step(Frames(2.0f));
    EXPECT_EQ(hand->lastTarget.Get(), left[1]->GetSceneObject());
}

TEST_F(PresentsTest, IdsAreDealtInPassesEachANewOrderFromTheEnginesSource)
{
    MakeScene();
    Step();
    std::vector<std::string> order = scenario->randomArray;
    // Moves the index past the end of the pass, so the next SetId has to shuffle and begin again
    // at 0.
    scenario->_currentElmnt = int(order.size());
    const std::string next = scenario->SetId();
    EXPECT_EQ(next, scenario->randomArray[0]) << "the first of the new order";
    EXPECT_EQ(scenario->SetId(), scenario->randomArray[1]) << "then the second";
    // Seeded alike, the shuffle repeats.
    engine::Random::InitState(11);
    scenario->Shuffle();
    const auto once = scenario->randomArray;
    // Shuffle rearranges the list in place, so the starting order must be restored along with the
    // seed; the same draws on another order would give another result.
    scenario->randomArray = order;
    engine::Random::InitState(11);
    scenario->Shuffle();
    EXPECT_EQ(scenario->randomArray, once);
}

// Short and foreign scene lists are logged at the start and skipped; the play still ends.
TEST_F(PresentsTest, ShortOrForeignListsAreLoggedAndThePlayStillFinishes)
{
    HubCounter hub;
    SceneOptions o;
    // Each list breaks a different check: 3 colours against kColours = 8, "zz" unknown to the
    // balloon in both lists, and "b", which the balloon knows but which is not dealt.
    o.colours = 3;
    o.dealt = {"a", "zz", "c"};
    o.tasks = {"a", "zz", "b", "c"};
    MakeScene(o);
    // One frame is enough, as the lists are checked in Start.
    Step();
    EXPECT_TRUE(log->Contains("[PresentGameScenario] the balloon has 3 colours for 8"));
    EXPECT_TRUE(log->Contains("[PresentGameScenario] the dealt id \"zz\" is not the balloon's"));
    EXPECT_TRUE(log->Contains("[PresentGameScenario] the task \"zz\" is not the balloon's"));
    ASSERT_TRUE(UntilAsked(0));
    for (auto& ref : scenario->currentBallons) EXPECT_NE(ref->currentID, "zz") << "a foreign id is passed over";
    PopAll("a");
    // "zz" and "b" have no balloon: both are passed, and the play goes on to "c".
    ASSERT_TRUE(UntilAsked(3, 10));
    EXPECT_TRUE(log->Contains("no balloon carries \"zz\"; the task is passed"));
    EXPECT_TRUE(log->Contains("no balloon carries \"b\"; the task is passed"));
    PopAll("c");
    Step(Frames(2.0f));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_debac392::test
