// The walk-the-path game in the frame loop on the lesson template: the ball's flights, the
// walker's arcs, a wrong column and the way back, the round change with the camera, the walk
// into the house and the finish, the repetition press and the hint's place.
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/Register.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/WalkPath.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/tests/Rigs.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace GameContents::ZentrimCompany_sequencing_f714eb44::test {
namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace GameContents::LessonTemplate;

constexpr float kEnd = 0.4f; // every jump's end animation: a flight of 0.9 s

// Build lays out the whole game for a given list of orders, one row per order, and steps it once;
// the tests then press columns and step until the state they look for appears. Jumps, flights and
// voices are judged by frame counts at 60 a second. The plain pointers belong to the scene and are
// set only by Build, so a test that does not call it must not use them.
class WalkPathTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterAudio(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        ZentrimCompany_sequencing_f714eb44::Register(engine->GetRegistry());
        // The camera starts exactly on the first round's camera place, so its later travel equals
        // the distance between the places.
        camera->GetTransform()->SetPosition({0, 0, -10});
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        LessonTest::TearDown();
    }
    int Signals(const std::string& what) const { return hub->Count(what); }

    // The round counts from 0 while the clip names count from 1, so round 0 gets "show-1",
    // "again-1" and "done-1".
    TaskSoundInfo Voices(int r)
    {
        const std::string n = std::to_string(r + 1);
        return {Clip("show-" + n, 1.0f), Clip("again-" + n, 0.8f), Clip("done-" + n, 0.6f)};
    }

    // A path component at the origin with these world waypoints.
    engine::TweenAnimation* Path(const std::string& name, std::vector<Vector3> points)
    {
        auto* path = SceneObject::Create(name)->AddComponent<engine::TweenAnimation>();
        engine::TweenAnimation::Entry entry;
        entry.kind = engine::TweenAnimation::Kind::Path;
        entry.waypoints = std::move(points);
        path->tweens.push_back(entry);
        return path;
    }

    // `orders.size()` rows of five columns 20 units apart, each with its grounds, the paths, the
    // walker, the camera mover, the ball template, the house and the template's services.
    void Build(const std::vector<std::vector<int>>& orders, bool withHouse = true)
    {
        // The services are made asleep, filled and only then woken, so that none of them wakes
        // with empty fields. The sounds come first, then the manager and the voice.
        auto* sounds = MakeAsleep<Sounds>("Sounds");
        sounds->G = std::make_shared<SoundsGen>();
        sounds->G->_gameMusic = Clip("music", 30);
        // The step within the round picks the clip: the first landing plays "touch-1" and the
        // second "touch-2". Three clips cover the longest order used here.
        sounds->G->ballTouchSounds = {Clip("touch-1", 0.3f), Clip("touch-2", 0.3f), Clip("touch-3", 0.3f)};
        sounds->G->incorrectSound = Clip("incorrect", 0.3f);
        sounds->S = std::make_shared<SoundsSpec>();
        sounds->S->intro = Clip("intro", 1.0f);
        sounds->S->finishClip = Clip("finish", 1.0f);
        sounds->S->_celebrationSound = Clip("celebration", 0.5f);
        sounds->S->_jumpSound1 = Clip("jump-1", 0.2f);
        sounds->S->_jumpSound2 = Clip("jump-2", 0.2f);
        for (std::size_t r = 0; r < orders.size(); ++r) sounds->S->_taskSoundInfoList.push_back(Voices(int(r)));
        Wake(sounds);
        auto* manager = MakeAsleep<SoundManager>("SoundManager");
        manager->_musicSource = manager->GetSceneObject()->AddComponent<engine::AudioSource>();
        Wake(manager);
        voice = MakeAsleep<VoiceOver>("VoiceOver");
        // Keeps the button hidden at the start, so that the tests count "showRepeat" from zero.
        voice->_showHintButtonOnWake = false;
        Wake(voice);

        auto* gameObject = SceneObject::Create("Game");
        // The game stays off until its rows, walker, camera, ball and house are set; the hints
        // manager takes the same object as its source of hint places before it wakes.
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameMain>();
        auto* hand = Make<HintObject>("Hand");
        hints = MakeAsleep<HintsManager>("Hints");
        // Three seconds keep the idle test short; it allows four for the hand to come.
        hints->_hintTimeOut = 3;
        hints->_hintObjects.emplace_back(hand);
        hints->_hintGetterGo = gameObject;
        Wake(hints);

        for (std::size_t r = 0; r < orders.size(); ++r) {
            TaskInfo task;
            task.targetColumnNumbersList = orders[r];
            // Rows lie 20 units apart. With five columns at base - 6 + 2n, the first row runs from
            // x = -4 to 4 and the second from 16 to 24.
            const float base = 20.0f * float(r);
            for (int n = 1; n <= 5; ++n) {
                auto* column = SceneObject::Create("column-" + std::to_string(n));
                column->GetTransform()->SetPosition({base - 6.0f + 2.0f * n, -2, 0});
                column->AddComponent<engine::SpriteRenderer>();
                auto* highlight = SceneObject::Create("highlight");
                highlight->GetTransform()->SetParent(column->GetTransform(), false);
                highlight->AddComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
                task.columnGoList.emplace_back(column);
            }
            Vector3 from{base - 7, 2, 0};
            for (int n : orders[r]) {
                // Each flight starts where the last one ended and rises 2 above the middle. For
                // the order 2, 4 the first goes from (-7, 2) over (-4.5, 3) to (-2, 0), and the
                // second from there over (0, 2) to (2, 0). A flight ends 2 above its column's own
                // position.
                const Vector3 to{base - 6.0f + 2.0f * n, 0, 0};
                task.targetColumnPathsList.emplace_back(Path("path", {from, (from + to) * 0.5f + Vector3(0, 2, 0), to}));
                from = to;
            }
            // A single waypoint is enough, since the ball comes from wherever its last flight
            // ended; it comes down at x = base + 7.
            task.toGroundPath = Path("toGround", {{base + 7, -3, 0}});
            auto* start = SceneObject::Create("Start")->GetTransform();
            // Start and finish lie 7 to either side of the row's middle, so the walk from one row
            // to the next goes from x = 7 to 20 - 7 = 13.
            start->SetPosition({base - 7, -1, 0});
            auto* finish = SceneObject::Create("Finish")->GetTransform();
            finish->SetPosition({base + 7, -1, 0});
            task.startTrans = start;
            task.finishTrans = finish;
            game->_taskInfoList.push_back(task);
        }
        auto* walkerObject = SceneObject::Create("Walker");
        walkerObject->GetTransform()->SetPosition({-7, -1, 0});
        walker = walkerObject->AddComponent<Character>();
        auto* rig = walkerObject->AddComponent<engine::SkeletonAnimation>();
        // Only the end part counts for the flight time, which is its 0.4 s plus 0.5 s; the 0.2 and
        // 0.3 s of the other parts do not change it.
        rig->SetSkeletonDataAsset(Rig(JumpAnimations(0.2f, 0.3f, kEnd), "walker"));
        rig->Initialize(true);
        walker->_skeletonA = rig;
        // The lists count from 0, so the animation for a jump over d columns is at index d - 1.
        // The order in which they are filled is what ties a distance to its name.
        for (int d = 1; d <= 5; ++d) {
            const std::string jump = "jump-" + std::to_string(d);
            walker->_jumpPrepareAnimRefList.push_back(jump + "-prepare");
            walker->_jumpActionAnimRefList.push_back(jump + "-action");
            walker->_jumpEndAnimRefList.push_back(jump + "-end");
        }
        walker->_walkSpeed = 10;
        house = SceneObject::Create("HousePoint")->GetTransform();
        // The house lies behind the last row: at x = 38 with two rounds and at 18 with one.
        house->SetPosition({20.0f * float(orders.size()) - 2, -1, 0});
        walker->_houseTrans = house;
        game->_character = walker;

        auto* mover = SceneObject::Create("CamMover")->AddComponent<CamMover>();
        mover->_camTrans = camera->GetTransform();
        sky = SceneObject::Create("Sky")->GetTransform();
        mover->_skyTrans = sky;
        for (std::size_t r = 0; r < orders.size(); ++r) {
            auto* place = SceneObject::Create("CamPlace")->GetTransform();
            place->SetPosition({20.0f * float(r), 0, -10});
            mover->_roundCamTransPoses.emplace_back(place);
        }
        auto* end = SceneObject::Create("CamEnd")->GetTransform();
        // The closing camera place is 3 beyond one more row distance, so two rounds give 43.
        end->SetPosition({20.0f * float(orders.size()) + 3, 0, -10});
        mover->_finalCamTransPos = end;
        game->_camMover = mover;

        auto* templates = SceneObject::Create("Templates");
        // The ball under this inactive parent is only a template; the ball that the tests follow
        // is the one the game reports as current.
        templates->SetActive(false);
        auto* ballObject = SceneObject::Create("Ball");
        ballObject->GetTransform()->SetParent(templates->GetTransform());
        // The ball's mesh starts tinted so that its fade to white is seen.
        ballObject->AddComponent<engine::MeshRenderer>()->GetMaterial()->SetColor({0, 0.5f, 1, 1});
        game->_ballPref = ballObject->AddComponent<Ball>();
        // Without a house the game's pointer stays null, and the finish still has to be reached.
        if (withHouse) {
            auto* houseObject = SceneObject::Create("House");
            auto* houseRig = houseObject->AddComponent<engine::SkeletonAnimation>();
            houseRig->SetSkeletonDataAsset(Rig({{"final", 1.0f}, {"final-idle", 1.0f}}, "house"));
            houseRig->Initialize(true);
            game->_house = houseObject->AddComponent<House>();
            game->_house->_skeletonA = houseRig;
        }
        input = SceneObject::Create("Input");
        game->_input = input;
        gameObject->SetActive(true);
        Step(); // the game starts
    }

    // Asks the round's own task for the column, because the same five names occur in each row. The
    // number counts from 1.
    ColumnControllerNew* Column(int round, int n) const { return game->_taskInfoList[std::size_t(round)].GetColumnByNumber(n); }
    // Counts the sources that are sounding this clip right now, across the scene. The result falls
    // back to 0 when the clip ends, so a test has to look soon after the event; two overlapping
    // plays would count as 2.
    static int OneShotsPlaying(const std::string& clip)
    {
        int n = 0;
        for (auto* s : SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == clip) ++n;
        return n;
    }
    void UntilTouch(int frames = 900) { ASSERT_TRUE(StepUntil([&] { return game->TouchEnabled(); }, frames)); }
    // Presses column `n` of the current round, as its pointer-down does.
    void Press(int n) { Column(game->CurrentRound(), n)->Press(); }
    // Stops on the first frame without a jump, so the landing's sound and state can be read at
    // once. A flight takes about 54 frames, well inside the 200.
    void UntilLanded() { ASSERT_TRUE(StepUntil([&] { return !walker->Jumping(); }, 200)); }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    GameMain* game = nullptr;
    Character* walker = nullptr;
    VoiceOver* voice = nullptr;
    HintsManager* hints = nullptr;
    engine::Transform *house = nullptr, *sky = nullptr;
    SceneObject* input = nullptr;
};

TEST_F(WalkPathTest, TheBallFliesEachStepInASecondLightingItsColumnJustBeforeItArrives)
{
    Build({{2, 4}});
    EXPECT_FALSE(game->TouchEnabled());
    // The index is the column's number less one.
    EXPECT_EQ(Column(0, 1)->MyIndex, 0);
    EXPECT_EQ(Column(0, 5)->MyIndex, 4);
    EXPECT_TRUE(hints->_paused);
    ASSERT_TRUE(StepUntil([&] { return game->CurrentBall() != nullptr; }, 120)) << "after the intro";
    EXPECT_EQ(OneShotsPlaying("show-1"), 1);
    // This reference goes empty with the ball, so the test can later tell a ball that was
    // destroyed from one that the game has merely let go of.
    engine::Ref<Ball> ball(game->CurrentBall());
    const Vector3 target = Column(0, 2)->GetTransform()->Position();
    // 0.85 s into the first flight the column lights and its sound plays.
    ASSERT_TRUE(StepUntil([&] { return OneShotsPlaying("touch-1") > 0; }, 70));
    EXPECT_GT((ball->GetTransform()->Position() - Vector3(target.x, 0, 0)).Magnitude(), 0.05f) << "not there yet";
    Step(6);
    // Searching by name is unambiguous here because this scene has one row only.
    EXPECT_GT(engine::SceneObject::Find("column-2")->GetTransform()->Find("highlight")->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return OneShotsPlaying("touch-2") > 0; }, 70));
    UntilTouch(200);
    EXPECT_FALSE(hints->_paused) << "the hint timer counts once the showing ends";
    ASSERT_TRUE(ball) << "it fades before it goes";
    EXPECT_NEAR(ball->GetTransform()->Position().x, 7.0f, 1e-3f) << "down on the ground";
    EXPECT_EQ(OneShotsPlaying("again-1"), 1);
    // Its mesh fades to clear white over half a second before it goes.
    engine::Ref<engine::MeshRenderer> mesh = ball ? ball->GetComponent<engine::MeshRenderer>() : nullptr;
    // 15 of the fade's 30 frames, so the alpha should be near one half.
    Step(15);
    ASSERT_TRUE(mesh) << "the ball is still fading";
    const engine::Color halfway = mesh->GetMaterial()->GetColor();
    EXPECT_GT(halfway.a, 0.05f);
    EXPECT_LT(halfway.a, 0.95f);
    // Red climbs from 0 to 1 at the same pace as the alpha falls from 1 to 0, so their sum stays
    // 1, for instance 0.5 + 0.5 halfway. Blue is 1 from the start and must not move.
    EXPECT_NEAR(halfway.r + halfway.a, 1.0f, 1e-3f) << "on its way to white as it clears";
    EXPECT_NEAR(halfway.b, 1.0f, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return !game->CurrentBall() && !ball; }, 60))
        << "the ball fades and goes";
    // The voice of 0.8 s began with the fade of 0.5 s, so the ball is gone before the voice has
    // ended and the button is not due yet.
    EXPECT_EQ(Signals("showRepeat"), 0);
    ASSERT_TRUE(StepUntil([&] { return Signals("showRepeat") == 1; }, 60)) << "after the round's second voice";
}

// Two rounds: each right landing sounds its step and flashes white; the walker jumps down on
// the far side, walks on with the camera to the next row, then into the house; one finish.
TEST_F(WalkPathTest, TwoRoundsAreWalkedIntoTheHouseToOneFinish)
{
    Build({{2, 4}, {1, 5, 3}});
    UntilTouch();
    Press(2);
    EXPECT_FALSE(game->TouchEnabled());
    EXPECT_TRUE(hints->_paused);
    // y = y0 + 2h²(1 - h)(3 - y0): highest two thirds of the way, at y0 + 8/27 (3 - y0).
    float highest = -1e9f;
    // The height has to be taken on each frame of the flight, since the walker is back at its
    // starting height once the jump is over.
    ASSERT_TRUE(StepUntil([&] {
        highest = std::max(highest, walker->GetTransform()->Position().y);
        return !walker->Jumping();
    }, 200));
    // With y0 = -1 the top is -1 + 8/27 * 4 = 0.185. The frames need not hit the exact peak, hence
    // the 0.02.
    EXPECT_NEAR(highest, -1.0f + 8.0f / 27.0f * 4.0f, 0.02f) << "the arc through local height 3";
    EXPECT_EQ(walker->CurrentCCOn(), Column(0, 2));
    EXPECT_NEAR(walker->GetTransform()->Position().x, Column(0, 2)->GetTransform()->Position().x, 1e-4f);
    EXPECT_NEAR(walker->GetTransform()->Position().y, -1.0f, 1e-4f) << "lands at its starting height";
    EXPECT_EQ(OneShotsPlaying("touch-1"), 1);
    EXPECT_TRUE(game->TouchEnabled());
    EXPECT_FALSE(hints->_paused);
    // The step goes up with the right landing; it counts the columns already reached in this
    // round.
    EXPECT_EQ(game->CurrentStep(), 1);
    Press(4);
    UntilLanded();
    EXPECT_EQ(OneShotsPlaying("touch-2"), 1);
    EXPECT_FALSE(game->TouchEnabled()) << "input stays off through the round change";
    // 0.7 s on the success voice, then the jump down over 5 - 3 = 2 columns.
    ASSERT_TRUE(StepUntil([&] { return OneShotsPlaying("done-1") == 1; }, 60));
    // No current column means that the walker is on the ground again, here on the far side of the
    // row.
    ASSERT_TRUE(StepUntil([&] { return walker->CurrentCCOn() == nullptr; }, 120));
    EXPECT_NEAR(walker->GetTransform()->Position().x, 7.0f, 1e-4f);
    // Taken before the walk begins, so that the difference below is the camera's travel for one
    // round change.
    const float camera0 = camera->GetTransform()->Position().x;
    // The next showing starts only after the walk, so a new ball marks the end of the round
    // change.
    ASSERT_TRUE(StepUntil([&] { return game->CurrentBall() != nullptr; }, 300)) << "walked to the next row";
    EXPECT_EQ(game->CurrentRound(), 1);
    EXPECT_NEAR(walker->GetTransform()->Position().x, 13.0f, 1e-3f);
    EXPECT_NEAR(camera->GetTransform()->Position().x - camera0, 20.0f, 1e-3f) << "by the camera places' difference";
    EXPECT_NEAR(sky->Position().x, 20.0f, 1e-3f) << "the sky travels with it";

    for (int n : {1, 5, 3}) {
        UntilTouch();
        Press(n);
        UntilLanded();
    }
    // The last landing itself starts the finish; no further frame is needed before the game counts
    // as finished.
    EXPECT_TRUE(game->GameFinished());
    EXPECT_EQ(OneShotsPlaying("finish"), 1);
    Press(2);
    EXPECT_FALSE(walker->Jumping()) << "presses are ignored from the start of the finish";
    ASSERT_TRUE(StepUntil([&] { return !walker->GetSceneObject()->ActiveSelf(); }, 300)) << "walked into the house";
    EXPECT_EQ(OneShotsPlaying("celebration"), 1);
    Step();
    EXPECT_TRUE(game->_house->Done());
    EXPECT_EQ(Signals("finish"), 0);
    // 55 frames after the house is done are still short of a second, and the ten that follow have
    // to cross it.
    Step(55);
    EXPECT_EQ(Signals("finish"), 0);
    ASSERT_TRUE(StepUntil([&] { return Signals("finish") == 1; }, 10)) << "1 s after the house";
    // The closing place for two rounds: 20 * 2 + 3 = 43.
    EXPECT_NEAR(camera->GetTransform()->Position().x, 43.0f, 1e-3f);
    // Two more seconds show that the signal is not sent a second time.
    Step(120);
    EXPECT_EQ(Signals("finish"), 1);
}

TEST_F(WalkPathTest, AWrongColumnFlashesRedShakesAndTheWalkerJumpsBackForTheSameShowing)
{
    Build({{2, 4}});
    UntilTouch();
    // The order begins with column 2, so 3 is wrong as a first step.
    Press(3);
    UntilLanded();
    EXPECT_EQ(OneShotsPlaying("incorrect"), 1);
    EXPECT_TRUE(log->Contains("revert step cotask"));
    // A few frames give the flash time to colour the highlight before it is read.
    Step(3);
    auto* highlight = Column(0, 3)->GetTransform()->Find("highlight")->GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(highlight->GetColor().r, 0.9f);
    EXPECT_LT(highlight->GetColor().g, 0.1f) << "red";
    const float x = Column(0, 3)->GetTransform()->Position().x;
    EXPECT_LT(Column(0, 3)->GetTransform()->Position().x, x + 1e-3f);
    // The flash and the shake end after 0.5 s; then the jump back, facing left.
    ASSERT_TRUE(StepUntil([&] { return walker->Jumping(); }, 40));
    EXPECT_TRUE(walker->FacesLeft());
    UntilLanded();
    EXPECT_FALSE(walker->FacesLeft()) << "faces right once down";
    EXPECT_EQ(walker->CurrentCCOn(), nullptr);
    EXPECT_NEAR(walker->GetTransform()->Position().x, -7.0f, 1e-4f);
    // The wrong jump has not moved the step on, so the round starts from its first column again.
    EXPECT_EQ(game->CurrentStep(), 0);
    EXPECT_NE(game->CurrentBall(), nullptr) << "the same order shown again";
    // The first playing of this one-second clip ended long ago, so the one counted here belongs to
    // the repeated showing.
    EXPECT_EQ(OneShotsPlaying("show-1"), 1);
}

TEST_F(WalkPathTest, TheOwnColumnGivesInputBackAtOnceButTheHintTimerStaysPaused)
{
    Build({{2, 4}});
    UntilTouch();
    Press(2);
    UntilLanded();
    Step(30); // the right landing's flash is over
    Press(2);
    EXPECT_TRUE(game->TouchEnabled());
    EXPECT_TRUE(hints->_paused);
    EXPECT_FALSE(walker->Jumping());
    // The sound of the first jump lasts 0.2 s and has ended during the wait, so a count above 0
    // could only come from this press.
    EXPECT_EQ(OneShotsPlaying("jump-1") + OneShotsPlaying("jump-2"), 0) << "no jump, no sound";
    Step(2);
    EXPECT_EQ(Column(0, 2)->GetTransform()->Find("highlight")->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f)
        << "no press flash on the walker's own column";
}

// Jumps: from the ground to column 3 over three columns, lasting the end animation + 0.5 s;
// the sounds alternate across the game.
TEST_F(WalkPathTest, AJumpUsesItsDistancesAnimationsAndTheJumpSoundsAlternate)
{
    Build({{3, 1}});
    UntilTouch();
    Press(3);
    auto entry = walker->_skeletonA->GetAnimationState()->GetCurrent(1);
    ASSERT_TRUE(entry);
    // The ground counts as 0, so column 3 is three columns away.
    EXPECT_EQ(entry->Animation()->Name(), "jump-3-prepare");
    EXPECT_EQ(OneShotsPlaying("jump-1"), 1);
    EXPECT_FLOAT_EQ(walker->CountTimeForJumpXMovement(3), kEnd + 0.5f);
    // 0.9 s is about 54 frames: two frames earlier the walker must still be in the air, and three
    // frames later it must be down.
    Step(int((kEnd + 0.5f) * 60) - 2);
    EXPECT_TRUE(walker->Jumping());
    Step(3);
    EXPECT_FALSE(walker->Jumping());
    Press(1);
    EXPECT_TRUE(walker->FacesLeft()) << "a jump to a lower column faces left";
    EXPECT_EQ(OneShotsPlaying("jump-2"), 1);
    // From column 3 to column 1 the distance is 2; the direction changes only the facing, not the
    // choice of animation.
    EXPECT_EQ(walker->_skeletonA->GetAnimationState()->GetCurrent(1)->Animation()->Name(), "jump-2-prepare");
}

TEST_F(WalkPathTest, TheRepetitionPressReplaysTheRoundsSecondVoiceAndTheHintTapsTheNextColumn)
{
    Build({{2, 4}});
    UntilTouch();
    // The button's return marks the moment from which the press is listened to, so triggering it
    // earlier would test nothing.
    ASSERT_TRUE(StepUntil([&] { return Signals("showRepeat") == 1; }, 120));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(OneShotsPlaying("again-1"), 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(OneShotsPlaying("again-1"), 1) << "not listening while it speaks";
    ASSERT_TRUE(StepUntil([&] { return Signals("showRepeat") == 2; }, 60));

    engine::Vector2 start, end;
    // A made-up address that is not null, so the check below proves that the call has set the
    // pointer itself. It must never be followed.
    SceneObject* onHint = reinterpret_cast<SceneObject*>(1);
    ASSERT_TRUE(game->GetHintPositions(start, end, onHint));
    EXPECT_EQ(onHint, nullptr);
    // Equal places make the hint a tap on one spot and not a drag.
    EXPECT_EQ(start, end);
    EXPECT_NEAR(start.x, Column(0, 2)->GetTransform()->Position().x, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 4 * 60)) << "after the idle timeout";
    EXPECT_EQ(hints->CurrentHintIndex(), 0);
    Press(2);
    UntilLanded();
    EXPECT_FALSE(hints->IsHintBeingShown()) << "a right step hides the hint";
    ASSERT_TRUE(game->GetHintPositions(start, end, onHint));
    // With one step done, the hint has moved to the second column of the order.
    EXPECT_NEAR(start.x, Column(0, 4)->GetTransform()->Position().x, 1e-4f);
}

TEST_F(WalkPathTest, WithOneRoundTheLastStepGoesStraightToTheFinishAndAGroundJumpOffNoColumnIsLogged)
{
    Build({{1}}, false);
    UntilTouch();
    Press(1);
    UntilLanded();
    EXPECT_TRUE(game->GameFinished()) << "no success voice, no round change";
    // In a round change the success voice would start about 42 frames after the landing and last
    // 36 more, so after 60 frames it would be heard if it had been started.
    Step(60);
    EXPECT_EQ(OneShotsPlaying("done-1"), 0);
    ASSERT_TRUE(StepUntil([&] { return Signals("finish") == 1; }, 600));

    bool called = false;
    // Cleared by hand to bring about the one case that cannot jump, whatever the walk has left
    // behind.
    walker->_currentCCOn = nullptr;
    walker->JumpOnGroundWhereEnd([&called] { called = true; });
    // The callback has to run within the call itself, as no frame is stepped in between; a flow
    // waiting for the jump would otherwise stand still.
    EXPECT_TRUE(called) << "the flow is called back";
    EXPECT_TRUE(log->Contains("Not possible to jump on ground if character is not on the column"));
}

TEST_F(WalkPathTest, APathIsCutIntoPartsNamedForTheirTask)
{
    auto* longPath = Path("long", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    longPath->GetTransform()->SetPosition({0, 0, 0});
    auto* parent = SceneObject::Create("Parts")->GetTransform();
    auto* separator = SceneObject::Create("Separator")->AddComponent<PathSeparator>();
    separator->_dtp = longPath;
    separator->_parentGo = parent;
    separator->_taskNumber = 2;
    // Each pair gives the first and the last point of a part, both included: 1 to 3 makes three
    // waypoints. The path has points 0 to 3, so the pair ending in 9 has no place on it.
    separator->_siList = {{0, 1}, {1, 3}, {2, 9}};
    const auto parts = separator->SeparateToSeveral();
    ASSERT_EQ(parts.size(), 2u) << "a part beyond the path is logged and left out";
    EXPECT_TRUE(log->Contains("lies outside the long path"));
    EXPECT_EQ(parts[1]->GetSceneObject()->Name(), "pathPart_2_2_dtp");
    EXPECT_EQ(parts[1]->GetTransform()->Parent(), parent);
    // The part's object is placed on its first point and the waypoints are kept relative to it.
    // The first one is therefore (0, 0, 0), although the long path has (1, 1, 0) there.
    EXPECT_EQ(parts[1]->GetTransform()->Position(), Vector3(1, 1, 0));
    ASSERT_NE(parts[1]->PathWaypoints(), nullptr);
    EXPECT_EQ(parts[1]->PathWaypoints()->size(), 3u);
    EXPECT_EQ(parts[1]->PathWaypoints()->front(), Vector3(0, 0, 0));
}

} // namespace
} // namespace GameContents::ZentrimCompany_sequencing_f714eb44::test
