// The jump-the-columns game in the frame loop, both designs: the ball's showing, the presses
// and jumps, a wrong column and the way back, the exit and scroll, the idle hand, the
// repetition button and the finish.
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnsGame.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/Register.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/tests/Rigs.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/SceneParts.h"
#include "engine/tween/TweenAnimation.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace GameContents::ZentrimCompany_sequencing_f714eb44::test {
namespace {

using engine::SceneObject;
using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;

constexpr float kAction = 0.5f; // every jump's action animation

// Each test builds its scene with Make, then moves time only through Step and StepUntil, so a wait
// given in frames is an upper bound and not a delay. The sound table, the character's tracks and
// the recorded signals are read between steps. The plain pointers are set by Make and point at
// scene objects they do not own; a second Make in the same test overwrites them.
class ColumnsGameTest : public engine::test::EngineTest {
protected:
    // The base goes first because the registry used by the following lines belongs to its engine.
    // The camera's half height of 5 on a 1920 by 1080 screen gives the view that the tests measure
    // against: 10 high and 10 * 16 / 9 = 17.78 wide.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine, 1920, 1080);
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterPhysics(engine->GetRegistry());
        engine::RegisterAudio(engine->GetRegistry());
        Register(engine->GetRegistry());
        engine::test::MakeMainCamera({0, 0, -10}, 5);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    // The recorder is let go and the audio resources are cleared while the engine is still up; the
    // base ends it last.
    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    // Counts from the recorder's creation, or from the last time a test cleared its entries.
    int Signals(const std::string& what) const { return hub->Count(what); }

    // The scene of `variant`: the table, three rows of five columns under the foreground, the
    // balls, the markers, the character, the closing skeleton and the hand.
    void Make(const ColumnsVariant& variant)
    {
        auto* sounds = SceneObject::Create("Sounds");
        // The object stays off until the list is full, so the table wakes with its sounds in place
        // and not with an empty list.
        sounds->SetActive(false);
        table = sounds->AddComponent<AudioManagerInGame>();
        // The tests' frame counts rest on these lengths. At 60 frames a second the intro holds the
        // first showing back for about 60 frames, and "main-task" keeps the repetition button away
        // for as long. Changing a length here means going through the waits in the tests as well.
        const std::map<std::string, float> lengths = {
            {"intro", 1.0f}, {"main-task", 1.0f}, {"round-task", 0.8f}, {"item-1", 0.3f}, {"item-2", 0.3f},
            {"item-3", 0.3f}, {"item-4", 0.3f}, {"item-5", 0.3f}, {"jump-1", 0.2f}, {"jump-2", 0.2f},
            {"wrong", 0.3f}, {"right", 0.3f}, {"compliment-1", 0.5f}, {"compliment-2", 0.5f}, {"outro", 0.5f},
            {"final", 1.0f}};
        for (auto& [name, seconds] : lengths) table->sounds.push_back(Sound{name, Clip(name, seconds), {}, false});
        table->sounds.push_back(Sound{"bg", Clip("bg", 30), {}, true});
        sounds->SetActive(true);

        auto* game = SceneObject::Create("Game");
        // The controller must not wake before the design, the sound table and the scene references
        // are set, since the first design already adds its column components on waking. The object
        // is switched on as the last thing in Make.
        game->SetActive(false);
        controller = game->AddComponent<GameController>();
        controller->SetVariant(variant);
        controller->_audioManager = table;
        bg = SceneObject::Create("Bg")->GetTransform();
        fg = SceneObject::Create("Fg")->GetTransform();
        controller->_bg = bg;
        controller->_fg = fg;
        // The three lists are separate members of the controller; this array lets the loops reach
        // them by round index.
        std::vector<engine::Ref<SceneObject>>* rows[] = {&controller->_round1Columns, &controller->_round2Columns,
                                                         &controller->_round3Columns};
        for (int r = 0; r < 3; ++r)
            for (int n = 1; n <= 5; ++n) {
                // The names repeat in each row, so a search by name could find another round's
                // column. The tests therefore go through the controller's rows.
                auto* column = SceneObject::Create("column-" + std::to_string(n));
                column->GetTransform()->SetParent(fg);
                // Column n of row r stands at x = -6 + 2n + 20r: row 0 runs from -4 to 4 and row 1
                // from 16 to 24. The 20 units between rows match the distance that the scenery
                // scrolls per round. Being children of the foreground, the columns move with it.
                column->GetTransform()->SetPosition({-6.0f + 2.0f * n + 20.0f * r, -2, 0});
                column->AddComponent<engine::SpriteRenderer>();
                auto* highlight = SceneObject::Create("highlight");
                highlight->GetTransform()->SetParent(column->GetTransform(), false);
                // The highlight starts fully clear, so an alpha above zero later can only come
                // from the game lighting it.
                highlight->AddComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
                rows[r]->emplace_back(column);
            }
        auto* templates = SceneObject::Create("Templates");
        // The inactive parent keeps the ball templates from showing or running, while each ball's
        // own active flag stays on.
        templates->SetActive(false);
        engine::Ref<SceneObject>* balls[] = {&controller->_pathController, &controller->_pathController2,
                                            &controller->_pathController3};
        for (int r = 0; r < 3; ++r) {
            auto* ball = SceneObject::Create("Ball" + std::to_string(r + 1));
            ball->GetTransform()->SetParent(templates->GetTransform());
            // The ball's mesh starts tinted so that its fade to white is seen.
            ball->AddComponent<engine::MeshRenderer>()->GetMaterial()->SetColor({1, 0.5f, 0, 1});
            auto* path = ball->AddComponent<engine::TweenAnimation>();
            engine::TweenAnimation::Entry entry;
            entry.kind = engine::TweenAnimation::Kind::Path;
            entry.waypoints = {{-4, 0, 0}, {4, 0, 0}};
            entry.duration = 2;
            path->tweens.push_back(entry);
            *balls[r] = ball;
        }
        initPose = SceneObject::Create("InitPose")->GetTransform();
        // The start ground lies at x = -7, to the left of column 1 at -4. The character is put on
        // the same spot further down, and the way back and the scroll are both judged against this
        // marker.
        initPose->SetPosition({-7, -1, 0});
        controller->_initPose = initPose;
        for (int r = 0; r < 3; ++r) {
            auto* next = SceneObject::Create("Next" + std::to_string(r + 1))->GetTransform();
            next->SetPosition({7, -1, 0});
            controller->_nextPose.emplace_back(next);
            auto* left = SceneObject::Create("Left" + std::to_string(r + 1))->GetTransform();
            controller->_leftPoses.emplace_back(left);
        }
        // Three rounds have two changes between them, so two right markers are enough. The left
        // markers stay at the origin, which makes the distances 20 and 40; the scenery is expected
        // at x = -20 after the first round and at -40 after the second.
        for (float x : {20.0f, 40.0f}) {
            auto* right = SceneObject::Create("Right")->GetTransform();
            right->SetPosition({x, 0, 0});
            controller->_rightPoses.emplace_back(right);
        }
        auto* hero = SceneObject::Create("Hero");
        hero->GetTransform()->SetPosition({-7, -1, 0});
        character = hero->AddComponent<engine::SkeletonAnimation>();
        // The parts of a jump last 0.2, 0.5 and 0.2 s. With the item sound at 0.9 of the action,
        // it starts 0.45 s into that part, 0.05 s before the action ends, which is why a test can
        // still find input off when it hears the sound.
        character->SetSkeletonDataAsset(Rig(JumpAnimations(0.2f, kAction, 0.2f), "hero"));
        character->Initialize(true);
        controller->_mainChar = character;
        auto* closing = SceneObject::Create("Final")->AddComponent<engine::SkeletonAnimation>();
        closing->SetSkeletonDataAsset(Rig({{"final", 1.0f}, {"final-idle", 1.0f}}, "final"));
        closing->Initialize(true);
        controller->_final = closing;
        auto* hand = SceneObject::Create("Cursor");
        // The hand starts switched off, so finding it active proves that the game has shown it.
        hand->SetActive(false);
        cursor = hand->AddComponent<engine::SkeletonAnimation>();
        cursor->SetSkeletonDataAsset(Rig({{"tap", 0.3f}, {"release", 0.3f}}, "hand"));
        controller->_cursor = cursor;
        input = SceneObject::Create("Input");
        controller->_input = input;
        // The first design's right answers, as its scenes set them.
        controller->roundOneRightColumnNames = {"column-1", "column-3"};
        // An index is the column the character stands on before the jump to the name at the same
        // position, with 0 for the start ground. Round three's names 1, 3, 5 therefore pair with
        // 0, 1, 3. Names and indexes have to be changed together.
        controller->roundOneRightCoulmnIndexes = {0, 1};
        controller->roundTwoRightColumnNames = {"column-2", "column-5"};
        controller->roundTwoRightCoulmnIndexes = {0, 2};
        controller->roundThreeRightColumnNames = {"column-1", "column-3", "column-5"};
        controller->roundThreeRightCoulmnIndexes = {0, 1, 3};
        // Waking comes only now, with every reference above in place.
        game->SetActive(true);
        Step(); // the controller starts
    }

    // The round counts from 0 and the column from 1, as in the column names. A number outside the
    // row makes at() throw.
    SceneObject* Column(int round, int n) const { return controller->RoundColumns(round)->at(std::size_t(n - 1)).Get(); }
    // Looks at the first row of that name. A row without a source counts as silent, and so does an
    // unknown name, so a misspelt name would let an expectation of silence pass.
    bool Playing(const std::string& name) const
    {
        for (auto& row : table->sounds)
            if (row.name == name) return row.source && row.source->IsPlaying();
        return false;
    }
    // The jump animations are read from track 1; an empty track gives an empty string, so a
    // comparison fails instead of reading through null.
    std::string Track1() const
    {
        auto entry = character->GetAnimationState()->GetCurrent(1);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    float HeroX() const { return character->GetTransform()->Position().x; }
    // Steps until the showing has given input back.
    void UntilTouch(int frames = 900) { ASSERT_TRUE(StepUntil([&] { return controller->TouchEnabled(); }, frames)); }
    // Calls the column's tap component directly, without a pointer event, on the row of the
    // current round. It does not wait for input, so the caller has to do that first. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void Press(int n)
    {
        auto* column = Column(controller->_round, n);
        auto* tap = column->GetComponent<ColumnController>();
        ASSERT_NE(tap, nullptr) << "every column carries the design's tap component";
        tap->Press();
    }
    // Presses the round's order, each press once input is back, and waits for the next round.
    void PlayRound()
    {
        // The round is kept from before the presses because the last right one leads to the
        // controller raising its own counter. That change is what the final wait looks for.
        const int round = controller->_round;
        for (int n : controller->Variant().orders[std::size_t(round)]) {
            UntilTouch();
            // An ASSERT inside UntilTouch returns from UntilTouch alone. Without this check the
            // loop would go on pressing while input is still off.
            if (HasFatalFailure()) return;
            Press(n);
        }
        // After the third round the counter is 3 and no row belongs to it, so Press must not be
        // used any more; the finish test addresses row 2 directly instead.
        ASSERT_TRUE(StepUntil([&] { return controller->_round == round + 1; }, 900));
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    AudioManagerInGame* table = nullptr;
    GameController* controller = nullptr;
    engine::SkeletonAnimation* character = nullptr;
    engine::SkeletonAnimation* cursor = nullptr;
    engine::Transform *bg = nullptr, *fg = nullptr, *initPose = nullptr;
    SceneObject* input = nullptr;
};

TEST_F(ColumnsGameTest, EachDesignAndItsColumnComponentAreMadeThroughTheirOwnNames)
{
    struct Case {
        const char* name;
        const char* variant;
    };
    for (const Case& c : {Case{"GameController", "A"}, Case{"GameController214", "B"}}) {
        SCOPED_TRACE(c.name);
        auto* holder = SceneObject::Create("Holder");
        // The holder is kept off so that the controller does not wake without a table, columns or
        // markers.
        holder->SetActive(false);
        // The cast gives null both when the registry does not know the name and when it makes some
        // other type, so the next assertion covers both cases.
        auto* made = dynamic_cast<GameController*>(engine->GetRegistry().CreateComponent(kTypePrefix + "." + c.name, *holder));
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->Variant().name, c.variant);
        engine::Object::DestroyImmediate(holder);
    }
    for (const char* name : {"ColumnController", "ColumnController214", "ColumnControllerNew", "PathComponent"}) {
        auto* holder = SceneObject::Create("Holder");
        EXPECT_NE(engine->GetRegistry().CreateComponent(kTypePrefix + "." + std::string(name), *holder), nullptr) << name;
    }
}

// The second design from the intro to the finish: every showing, the touch-back landings, the
// exits over 6 minus the last column, the scenery scrolls, and one finish after the closing.
TEST_F(ColumnsGameTest, TheSecondDesignPlaysItsThreeRoundsToOneFinish)
{
    Make(ColumnsVariant::B());
    EXPECT_TRUE(Playing("bg"));
    EXPECT_TRUE(Playing("intro"));
    EXPECT_EQ(Signals("showMegafone"), 1) << "only the showing shows it in this design";
    EXPECT_FALSE(controller->TouchEnabled());
    EXPECT_NEAR(controller->width, 2 * 5 * 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(controller->height, 10.0f, 1e-3f);
    // The showing waits out the intro, then the ball flies and the columns say their sounds.
    Step(50);
    EXPECT_FALSE(Playing("main-task")) << "not before the intro's length";
    ASSERT_TRUE(StepUntil([&] { return Playing("main-task"); }, 60));
    EXPECT_TRUE(controller->Ball() && controller->Ball()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Playing("item-2"); }, 60)) << "the first step's column 0.6 s on";
    EXPECT_GT(HighlightOf(Column(0, 2))->GetColor().a, -1.0f);
    Step(10);
    EXPECT_GT(HighlightOf(Column(0, 2))->GetColor().a, 0.05f) << "the first column lights";
    UntilTouch();
    // Input returns as the ball's fade ends, and the round's own voice follows a second later, so
    // it has to be silent at this moment.
    EXPECT_FALSE(Playing("round-task"));
    ASSERT_TRUE(StepUntil([&] { return Playing("round-task"); }, 90)) << "1 s after the fade";
    ASSERT_TRUE(StepUntil([&] { return !controller->Ball(); }, 200)) << "the ball goes with the showing's end";
    EXPECT_GT(Signals("showRepeat"), 0);

    // Round 1: column 2 from the start is right; its sound comes at 0.9 of the action, just
    // before the landing that gives input back.
    Press(2);
    EXPECT_FALSE(controller->TouchEnabled());
    EXPECT_EQ(Track1(), "jump-2-prepare");
    // The counter holds the number of the column stood on, with 0 for the start ground. It already
    // changes with the press, before the character has landed.
    EXPECT_EQ(controller->_tempCounter, 2);
    ASSERT_TRUE(StepUntil([&] { return Playing("item-2"); }, 60));
    EXPECT_FALSE(controller->TouchEnabled()) << "the sound comes just before the landing";
    UntilTouch(30);
    EXPECT_NEAR(HeroX(), Column(0, 2)->GetTransform()->Position().x, 1e-3f);
    // Column 3 ends the round: 1.5 s later the exit over three columns, then "right" and praise.
    Press(3);
    // The exit covers 6 minus the last column, here 6 - 3 = 3 columns. The jump from column 2 to
    // column 3 spans only one, so this name cannot be mistaken for it.
    ASSERT_TRUE(StepUntil([&] { return Track1() == "jump-3-prepare"; }, 200));
    ASSERT_TRUE(StepUntil([&] { return Playing("right"); }, 200));
    EXPECT_TRUE(Playing("compliment-1"));
    // The round has gone up and the counter is back at the start ground by the time "right" is
    // heard, before the scroll is finished.
    EXPECT_EQ(controller->_round, 1);
    EXPECT_EQ(controller->_tempCounter, 0);
    Step(200);
    EXPECT_NEAR(fg->Position().x, -20.0f, 1e-3f) << "the scenery scrolls by the markers' distance";
    EXPECT_NEAR(bg->Position().x, -20.0f, 1e-3f);
    EXPECT_NEAR(HeroX(), initPose->Position().x, 1e-3f) << "back on the start ground";

    PlayRound();
    // An assertion that fails inside PlayRound ends only that helper, so the test has to leave by
    // itself.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Playing("compliment-2"));
    Step(200);
    EXPECT_NEAR(fg->Position().x, -40.0f, 1e-3f);
    PlayRound();
    if (HasFatalFailure()) return;
    // After the last round the closing voice is heard at once, while the finish signal still has
    // to wait for the closing scene.
    EXPECT_TRUE(Playing("outro"));
    EXPECT_EQ(Signals("finish"), 0);
    ASSERT_TRUE(StepUntil([&] { return Signals("finish") > 0; }, 400));
    EXPECT_TRUE(log->Contains("End"));
    EXPECT_FALSE(character->GetSceneObject()->ActiveSelf()) << "hidden for the closing scene";
    auto closing = controller->_final->GetAnimationState()->GetCurrent(1);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->Animation()->Name(), "final");
    EXPECT_TRUE(Playing("final"));
    // After the finish a press only switches input off.
    Column(2, 1)->GetComponent<ColumnController>()->Press();
    EXPECT_FALSE(controller->TouchEnabled());
    // Five more seconds give the late press above time to cause a second finish signal, if it
    // could.
    Step(300);
    EXPECT_EQ(Signals("finish"), 1);
    EXPECT_TRUE(character->GetSceneObject()->ActiveSelf() == false);
}

TEST_F(ColumnsGameTest, AWrongFirstPressLandsShakesAndJumpsBackForTheSameShowingAgain)
{
    Make(ColumnsVariant::B());
    UntilTouch();
    // With the ball gone the first showing is over, so "main-task" heard later in this test
    // belongs to the repeated showing.
    ASSERT_TRUE(StepUntil([&] { return !controller->Ball(); }, 300));
    Press(4);
    // The order starts with column 2, so 4 is wrong. The judgement falls with the press itself,
    // while the wrong sound waits for the landing.
    EXPECT_TRUE(log->Contains("Go back1"));
    EXPECT_EQ(Track1(), "jump-4-prepare");
    EXPECT_FALSE(Playing("wrong"));
    ASSERT_TRUE(StepUntil([&] { return Playing("wrong"); }, 60)) << "after the landing";
    // The tolerance of 0.2 leaves room for the shake, which may already be moving things by up to
    // 0.178.
    EXPECT_NEAR(HeroX(), Column(0, 4)->GetTransform()->Position().x, 0.2f);
    // Both shake along x by a hundredth of the view's width.
    float most = 0;
    const float columnX = Column(0, 4)->GetTransform()->Position().x;
    for (int i = 0; i < 30; ++i) {
        Step();
        most = std::max(most, std::abs(Column(0, 4)->GetTransform()->Position().x - columnX));
    }
    // A hundredth of the width is 0.01 * 17.78 = 0.178; the 0.02 allows for the swing's peak
    // falling between two frames.
    EXPECT_NEAR(most, 0.01f * controller->width, 0.02f);
    EXPECT_FALSE(controller->TouchEnabled());
    // 1.5 s after the landing the jump back over four columns, facing left.
    ASSERT_TRUE(StepUntil([&] { return character->GetTransform()->LocalEulerAngles().y > 90; }, 120));
    // The way back from column 4 to the ground spans four columns, so the same animation is used
    // as on the way there.
    EXPECT_EQ(Track1(), "jump-4-prepare");
    ASSERT_TRUE(StepUntil([&] { return std::abs(HeroX() - initPose->Position().x) < 1e-3f; }, 120));
    // One more frame lets the end of the jump reset the counter and the facing before they are
    // read.
    Step();
    EXPECT_EQ(controller->_tempCounter, 0);
    EXPECT_NEAR(character->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f) << "faces right again";
    EXPECT_TRUE(StepUntil([&] { return Playing("main-task"); }, 10)) << "shown again without the intro's wait";
    EXPECT_EQ(controller->_round, 0);
}

TEST_F(ColumnsGameTest, TheBallsMeshFadesToClearWhiteOverHalfASecondAndInputComesBackAtItsEnd)
{
    Make(ColumnsVariant::B());
    ASSERT_TRUE(StepUntil([&] { return Playing("main-task"); }, 120));
    // The reference turns empty when the ball is destroyed. The lambda below then gives -1, which
    // fails the check for an alpha above zero instead of reading a dead object.
    engine::Ref<engine::MeshRenderer> mesh = controller->Ball()->GetComponent<engine::MeshRenderer>();
    auto alpha = [&] { return mesh ? mesh->GetMaterial()->GetColor().a : -1.0f; };
    ASSERT_TRUE(StepUntil([&] { return alpha() < 1.0f; }, 300)) << "the fade after the last step";
    ASSERT_TRUE(mesh) << "the ball is still there while it fades";
    int frames = 0;
    // The count starts at the first frame with an alpha below 1 and stops when input returns. The
    // limit of 60 ends the loop if input never comes back.
    while (!controller->TouchEnabled() && frames < 60) {
        EXPECT_GT(alpha(), 0.0f) << "input stays off while the ball fades";
        Step();
        ++frames;
    }
    // Half a second is 30 frames; the margin of 2 covers the frame on which the fade was first
    // noticed.
    EXPECT_NEAR(frames, 30, 2) << "half a second";
    ASSERT_TRUE(mesh);
    // The template's mesh starts at (1, 0.5, 0, 1), so green and blue at 1 show that the colour
    // was faded too, and not just the alpha.
    const engine::Color end = mesh->GetMaterial()->GetColor();
    EXPECT_NEAR(end.r, 1.0f, 1e-3f);
    EXPECT_NEAR(end.g, 1.0f, 1e-3f);
    EXPECT_NEAR(end.b, 1.0f, 1e-3f);
    EXPECT_NEAR(end.a, 0.0f, 1e-3f);
}

TEST_F(ColumnsGameTest, ThePressedOwnColumnOnlyFlashesAndAColumnOfAnotherRowIsIgnored)
{
    Make(ColumnsVariant::B());
    UntilTouch();
    Press(2);
    UntilTouch(60);
    ASSERT_TRUE(StepUntil([&] { return !controller->Ball(); }, 300));
    // Half a second of quiet keeps what is left of the landing from being taken for an effect of
    // the second press.
    Step(30);
    const float x = HeroX();
    Press(2);
    EXPECT_TRUE(log->Contains("You Are jumping to the same column"));
    EXPECT_TRUE(controller->TouchEnabled()) << "input is back at once";
    // A real jump would have started one of these two sounds with the press.
    EXPECT_FALSE(Playing("jump-1") || Playing("jump-2"));
    Step(2);
    // The highlight is white when made, so a red near zero shows that the press has darkened it.
    EXPECT_LT(HighlightOf(Column(0, 2))->GetColor().r, 0.01f) << "the dark press flash";
    Step(30);
    EXPECT_EQ(HeroX(), x);
    EXPECT_EQ(controller->_tempCounter, 2);

    // A column outside the round's row: a press with nothing to do, and input stays on.
    auto* stray = SceneObject::Create("pole");
    // The component is given the controller by hand, but its object is in none of the rows, so the
    // press reaches the controller and finds no column number.
    stray->AddComponent<ColumnController>()->_gameController = controller;
    stray->GetComponent<ColumnController>()->Press();
    EXPECT_TRUE(controller->TouchEnabled());
    EXPECT_TRUE(log->Contains("is not a column of this round"));
    EXPECT_EQ(controller->_tempCounter, 2);
}

// The idle hand of the second design points at the next column of the order from where the
// character stands; the first design shows none.
TEST_F(ColumnsGameTest, TheIdleHandPointsAtTheNextColumnAfterEightSecondsInTheSecondDesignOnly)
{
    Make(ColumnsVariant::B());
    UntilTouch();
    // Nine seconds of frames leave one second of room over the eight that the hand waits.
    ASSERT_TRUE(StepUntil([&] { return cursor->GetSceneObject()->ActiveSelf(); }, 9 * 60));
    // The number in the logged text is the column stood on, 0 for the start ground, and not the
    // column pointed at.
    EXPECT_TRUE(log->Contains("cursor0"));
    EXPECT_EQ(cursor->GetTransform()->Position(), Column(0, 2)->GetTransform()->Position());
    auto tap = cursor->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->Animation()->Name(), "tap");
    ASSERT_TRUE(StepUntil([&] { return !cursor->GetSceneObject()->ActiveSelf(); }, 90)) << "gone 1.2 s on";
    Press(2);
    UntilTouch(60);
    ASSERT_TRUE(StepUntil([&] { return cursor->GetSceneObject()->ActiveSelf(); }, 9 * 60));
    EXPECT_TRUE(log->Contains("cursor2"));
    EXPECT_EQ(cursor->GetTransform()->Position(), Column(0, 3)->GetTransform()->Position());
}

// The hand's targets follow each design's orders; the second design picks by where the
// character stands: the start ground, columns 1 to 4, column 5.
TEST_F(ColumnsGameTest, TheHintTargetsFollowEachDesignsOrdersAndTheCharactersColumn)
{
    for (const ColumnsVariant* variant : {&ColumnsVariant::A(), &ColumnsVariant::B()}) {
        SCOPED_TRACE(variant->name);
        Make(*variant);
        ASSERT_EQ(controller->hintPoses.size(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            const auto& order = variant->orders[r];
            ASSERT_EQ(controller->hintPoses[r].size(), order.size());
            for (std::size_t k = 0; k < order.size(); ++k)
                EXPECT_EQ(controller->hintPoses[r][k].Get(), Column(int(r), order[k]));
        }
        // The next Make builds another scene beside this one, so the old controller is removed
        // first to keep two from running together. The rest of the old scene stays.
        engine::Object::DestroyImmediate(controller->GetSceneObject());
    }
    struct Case {
        int round, standing, target;
    };
    Make(ColumnsVariant::B());
    UntilTouch();
    // Rounds count from 0 here. On the start ground in round 1 the hand goes to column 4, and from
    // column 4 to column 2; in round 2 it goes from column 1 to 5 and from 5 to 3.
    for (const Case& c : {Case{1, 0, 4}, Case{1, 4, 2}, Case{2, 5, 3}, Case{2, 1, 5}}) {
        SCOPED_TRACE(std::to_string(c.round) + " on " + std::to_string(c.standing));
        controller->_round = c.round;
        controller->_tempCounter = c.standing;
        // The timer holds the moment from which the idle time counts. Setting it back by the full
        // waiting time makes the hand due on the very next frame, without playing up to this
        // state.
        controller->timer = float(engine::Time::TimeSinceStart()) - GameController::kHintAfter;
        Step();
        EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(cursor->GetTransform()->Position(), Column(c.round, c.target)->GetTransform()->Position());
        EXPECT_TRUE(log->Contains("cursor" + std::to_string(c.standing)));
        // The hand stays for 1.2 s, or 72 frames, so after 80 it is gone and the next case starts
        // with it hidden.
        Step(80);
        EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(ColumnsGameTest, TheRepetitionPressReplaysTheTaskAndHidesTheButtonForItsLength)
{
    Make(ColumnsVariant::B());
    UntilTouch();
    ASSERT_TRUE(StepUntil([&] { return !controller->Ball(); }, 300));
    // The showing has already sent its own signals; clearing them lets the counts below start with
    // the press.
    hub->entries.clear();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(Playing("main-task"));
    EXPECT_EQ(Signals("hideRepeat"), 1);
    EXPECT_EQ(Signals("showMegafone"), 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Signals("hideRepeat"), 1) << "not listening while the task is spoken";
    // 55 frames stay just under the clip's 60, so the button must still be away; the next wait
    // crosses the end.
    Step(55);
    EXPECT_EQ(Signals("showRepeat"), 0);
    ASSERT_TRUE(StepUntil([&] { return Signals("showRepeat") == 1; }, 10)) << "after the clip's second";
    EXPECT_EQ(Signals("hideMegafone"), 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Signals("hideRepeat"), 2) << "listening again";
}

// The first design: its column components and "bg" come when it wakes, it shows the megaphone
// itself, and its right answers are the editor's lists.
TEST_F(ColumnsGameTest, TheFirstDesignJudgesByItsEditorListsAndPlaysItsOwnOrders)
{
    Make(ColumnsVariant::A());
    EXPECT_TRUE(Playing("bg"));
    EXPECT_EQ(Signals("showMegafone"), 2) << "shown by the start step and again by the showing";
    EXPECT_NE(Column(0, 1)->GetComponent<ColumnController>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Playing("item-1"); }, 200));
    ASSERT_TRUE(StepUntil([&] { return Playing("item-3"); }, 120));
    UntilTouch();
    // Longer than the eight seconds after which the other design would show its hand.
    Step(9 * 60);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf()) << "no idle hand in this design";
    EXPECT_FALSE(log->Contains("cursor0"));
    Press(1);
    UntilTouch(60);
    Press(3);
    ASSERT_TRUE(StepUntil([&] { return controller->_round == 1; }, 400));
    // The log keeps its lines, so this has to be checked before the wrong press below writes the
    // same text.
    EXPECT_FALSE(log->Contains("Go back1"));
    // Round 2 by the lists: 2 then 5; 5 first is wrong.
    UntilTouch();
    Press(5);
    EXPECT_TRUE(log->Contains("Go back1"));
}

} // namespace
} // namespace GameContents::ZentrimCompany_sequencing_f714eb44::test
