// The pipe chain as a game of its own, in the frame loop: the intro and task voices, the pieces'
// own first turns, skeleton skins, the hand on a piece that is not right, the end that waits for
// the task voice, the water piece by piece and the one finish.
#include "GameContents/kits/lantorix_kit/Pipes.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace GameContents::LantorixKit::test {
namespace {

// Runs the pipe chain in simulated frames and checks its skins, animations, hand, voices and hub
// events. A test calls MakeGame, adds pieces with AddPipe and fills the table of right angles, all
// before the first step, because Start runs there. After that it steps time, taps pieces or sets
// their angles and calls the chain's check itself. The expected times come from the voice lengths
// given to MakeGame and from the clip lengths below: left 0.5 s, right 0.4 s, start and finish 1 s
// each.
const char* kPieceSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "slots": [{"name": "pipe", "bone": "root", "attachment": "pipe"}],
  "skins": [{"name": "default", "attachments": {}},
            {"name": "wrong", "attachments": {"pipe": {"pipe": {"path": "pipe-wrong", "width": 10, "height": 10}}}},
            {"name": "right", "attachments": {"pipe": {"pipe": {"path": "pipe-right", "width": 10, "height": 10}}}}],
  "animations": {
    "left": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
    "right": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1, "y": 1}]}}},
    "start": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
    "finish": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}}}})";

// The static event lives on from test to test, so a listener that dies sooner has to be removed
// from it.
engine::Event<bool>& Blocker()
{
    static engine::Event<bool> blocker;
    return blocker;
}

class SinglePipeGameTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        auto module = engine->GetRegistry().ForModule("SinglePipes");
        // Registration hands the blocker event to the module, so the tests can raise or watch the
        // same event that the scenario listens to.
        RegisterSinglePipeGame(module, Blocker());
        data = engine::SkeletonData::FromJson(kPieceSkeleton, "pipe");
        // The seed is fixed because the pieces' own first turns can end at more than one angle.
        engine::Random::InitState(3);
    }

    // The game's objects; Start runs at the next step.
    void MakeGame(float intro, float task, float outro)
    {
        auto* gameObj = Node("Game", {0, 0, 0});
        audio = gameObj->AddComponent<engine::AudioSource>();
        game = static_cast<PipeGameScenario*>(engine->GetRegistry().CreateComponent("SinglePipes.PipeGameScenario", *gameObj));
        game->_graphicRaycaster = raycaster;
        game->_audio = audio;
        game->introAudio = TestClip("intro", intro);
        game->taskAudio = TestClip("task", task);
        game->outroAudio = TestClip("outro", outro);
        auto* chainObj = Node("Pipes", {0, 0, 0});
        chain = static_cast<PipeParent*>(engine->GetRegistry().CreateComponent("SinglePipes.PipeParent", *chainObj));
        // Game, chain and hand refer to one another. The links are set here by hand, before any
        // Start has run, in place of a loaded scene.
        chain->_pipeGameScenario = game;
        chain->startAnimation = Skeleton(Node("Start", {0, 0, 0}));
        chain->endAnimation = Skeleton(Node("End", {0, 0, 0}));
        chain->startAnimationName = "start";
        chain->finishAnimation = "finish";
        hand = static_cast<Helper22*>(engine->GetRegistry().CreateComponent("SinglePipes.Helper22", *Node("HandHolder", {0, 0, 0})));
        auto* rig = Node("HandRig", {0, 0, 0}, hand->GetTransform());
        auto* graphic = rig->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        graphic->Initialize();
        hand->_helpRigVisual = graphic;
        hand->_pipeParent = chain;
        chain->_helper = hand;
        game->_helper22 = hand;
    }

    engine::SkeletonGraphic* Skeleton(engine::SceneObject* obj)
    {
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(data);
        graphic->Initialize();
        return graphic;
    }

    // Adds a piece under the chain, 300 units from its neighbour: id 0 is placed at x 200, id 1 at
    // x 500. The spacing lets a test tell from the hand's x which piece it points at. A delay of 0
    // means the piece never turns by itself, and sceneAngle is its starting rotation about z in
    // degrees.
    Pipe* AddPipe(int id, bool curved, float delay, float sceneAngle = 0, bool left = false)
    {
        auto* obj = Node("Pipe" + std::to_string(id), {200.0f + 300.0f * float(id), 500, 0}, chain->GetTransform());
        obj->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, sceneAngle));
        auto* graphic = Skeleton(obj);
        auto* button = obj->AddComponent<engine::Button>();
        auto* pipe = static_cast<Pipe*>(engine->GetRegistry().CreateComponent("SinglePipes.Pipe", *obj));
        pipe->id = id;
        pipe->isCurved = curved;
        pipe->delay = delay;
        pipe->isLeft = left;
        pipe->_skeletonData = graphic;
        pipe->button = button;
        pipe->_parent = chain;
        pipe->_audioSource = obj->AddComponent<engine::AudioSource>();
        pipe->wrongSkinName = "wrong";
        pipe->rightSkinName = "right";
        pipe->leftAnimation = "left";
        pipe->rigthAnimation = "right";
        return pipe;
    }

    // Gives an empty string while no skin is set, so a test can compare names without a null
    // check.
    static std::string Skin(Pipe* pipe)
    {
        auto* skin = pipe->_skeletonData->GetSkeleton()->GetSkin();
        return skin ? skin->Name() : "";
    }

    // Reads track 0 only. An empty string means that nothing plays there, which the water test
    // uses to show that a piece is still waiting.
    static std::string Playing(engine::SkeletonGraphic* graphic)
    {
        auto entry = graphic->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    // Taps until the piece stands at `angle` as the check sees it (at most four taps).
    void TurnTo(Pipe* pipe, float angle)
    {
        // The 0.55 s after each tap lets the turn end before the angle is read. The comparison is
        // exact, so the target must be written as the check stores it: 90 for a straight piece,
        // not -90. A piece already at the angle gets no tap, and so causes no check of the chain.
        for (int i = 0; i < 4 && pipe->currentAngle != angle; ++i) {
            pipe->StartRotate();
            Step(Frames(0.55f));
        }
    }

    engine::SkeletonDataPtr data;
    PipeGameScenario* game = nullptr;
    PipeParent* chain = nullptr;
    Helper22* hand = nullptr;
    engine::AudioSource* audio = nullptr;
};

TEST_F(SinglePipeGameTest, TheIntroThenTheTaskVoiceWithTheMegaphoneThenTapsAllowedAndTheGameStarted)
{
    HubCounter hub;
    std::vector<bool> blocks;
    struct Spy {
        std::vector<bool>* seen;
        void On(bool state) { seen->push_back(state); }
    } spy{&blocks};
    // Listens before the game exists, so the record holds every block and release from the start.
    Blocker().Add(&spy, &Spy::On);
    MakeGame(1.0f, 2.0f, 1.0f);
    AddPipe(0, false, 0);
    game->rightRotationsTable = {0};
    Step();
    EXPECT_EQ(hub.megaphoneShown, 1);
    EXPECT_EQ(hub.repeatHidden, 1);
    EXPECT_TRUE(game->Listening()) << "the repeat press from the start";
    // 1.05 s just passes the 1 s intro, and the 2 s task voice is then under way.
    Step(Frames(1.05f));
    EXPECT_EQ(hub.megaphoneHidden, 1) << "the intro ended";
    EXPECT_EQ(hub.megaphoneShown, 2) << "the task voice began";
    EXPECT_FALSE(game->isGameStarted);
    // About 3.05 s have now passed, just over the 1 s + 2 s of the two voices.
    Step(Frames(2.0f));
    EXPECT_TRUE(game->isGameStarted);
    EXPECT_EQ(blocks, (std::vector<bool>{false, true})) << "blocked for an instant after the task, then allowed";
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_EQ(hub.repeatShown, 2);
    // The spy is a local of this test while the event is static; left in, it would be called after
    // its end by the next test that raises the event.
    Blocker().Remove(&spy, &Spy::On);
}

TEST_F(SinglePipeGameTest, PiecesTurnThemselvesThreeSecondsPlusTheirDelayAndAZeroDelayNever)
{
    MakeGame(0.5f, 0.5f, 0.5f);
    auto* corner = AddPipe(0, true, 1.0f);
    auto* straight = AddPipe(1, false, 2.0f);
    auto* still = AddPipe(2, false, 0, 270);
    game->rightRotationsTable = {0, 0, 0};
    Step();
    EXPECT_FLOAT_EQ(still->currentAngle, 270) << "its scene rotation, read in [0, 360)";
    // The corner is due at 3 + 1 = 4 s, so it must be idle at 3.9 s and turning at 4.1 s.
    Step(Frames(3.9f));
    EXPECT_FALSE(corner->isBusy);
    Step(Frames(0.2f));
    EXPECT_TRUE(corner->isBusy) << "3 s plus its delay of 1 s";
    EXPECT_TRUE(corner->currentAngle == 0 || corner->currentAngle == -90);
    // Now at 5.1 s, just past the 3 + 2 = 5 s of the straight piece.
    Step(Frames(1.0f));
    EXPECT_TRUE(straight->isBusy);
    EXPECT_TRUE(straight->currentAngle == 90 || straight->currentAngle == 0) << "folded after its first turn";
    // Far beyond 3 s, so a zero delay taken as a plain 3 s wait would have shown by now.
    Step(Frames(10));
    EXPECT_FLOAT_EQ(still->currentAngle, 270) << "270 never reads -90";
    EXPECT_FALSE(still->isBusy);
}

TEST_F(SinglePipeGameTest, APieceShowsTheRightSkinWhenItAndEveryPieceBeforeItStandRight)
{
    MakeGame(0.2f, 0.2f, 0.2f);
    auto* first = AddPipe(0, false, 0);
    auto* second = AddPipe(1, true, 0);
    game->rightRotationsTable = {90, -90};
    Step();
    // Angles are set directly and the check is called by hand, which leaves turning time and taps
    // out of this test.
    first->currentAngle = 0;
    second->currentAngle = -90;
    chain->CheckPipes(false);
    EXPECT_EQ(Skin(first), "wrong");
    EXPECT_EQ(Skin(second), "wrong") << "at its angle, after a wrong piece";
    EXPECT_FALSE(second->IsActiveForHelper()) << "at its angle: the hand leaves it";
    EXPECT_TRUE(first->IsActiveForHelper());
    // Only the first piece changes, yet the second gets its right skin too, because its skin also
    // depends on the pieces before it.
    first->currentAngle = -90; // a straight piece's -90 reads 90
    chain->CheckPipes(false);
    EXPECT_FLOAT_EQ(first->currentAngle, 90);
    EXPECT_EQ(Skin(first), "right");
    EXPECT_EQ(Skin(second), "right");
}

TEST_F(SinglePipeGameTest, EveryCheckSwitchesTheHandOffAndArmsItOnAPieceThatIsNotRight)
{
    MakeGame(0.2f, 0.2f, 0.2f);
    auto* first = AddPipe(0, false, 0);
    auto* second = AddPipe(1, true, 0);
    auto* third = AddPipe(2, true, 0);
    game->rightRotationsTable = {0, 0, 0};
    // 0.5 s covers both 0.2 s voices.
    Step(Frames(0.5f));
    first->currentAngle = 0;
    // Only this piece differs from the table's 0, so the list must hold it alone and the hand must
    // stand near x 500.
    second->currentAngle = 180;
    third->currentAngle = 0;
    chain->CheckPipes(false);
    ASSERT_EQ(chain->activePipes.size(), 1u);
    EXPECT_EQ(chain->activePipes[0].Get(), second);
    EXPECT_TRUE(hand->playHelp);
    EXPECT_NEAR(hand->GetTransform()->Position().x, second->GetTransform()->Position().x, 0.5f);
    // A showing ends at local zero and asks the chain for the next piece.
    Step(Frames(8.2f));
    ASSERT_TRUE(hand->IsShowing());
    // Moves the hand far off, so finding it near the piece again proves that it was placed anew
    // and had not just stayed there.
    hand->GetTransform()->SetPosition({5, 5, 0});
    Step(Frames(2.0f));
    EXPECT_TRUE(hand->playHelp) << "a new count at a piece that is not right";
    EXPECT_NEAR(hand->GetTransform()->Position().x, second->GetTransform()->Position().x, 0.5f);
    // Every piece right: no piece to point at.
    second->currentAngle = 0;
    hand->DontNeedShowHelp();
    chain->CheckPipes(false);
    EXPECT_TRUE(chain->activePipes.empty());
}

TEST_F(SinglePipeGameTest, ARightChainBeforeTheTaskVoiceEndsDoesNotEndTheGameTheFirstCheckAfterItDoes)
{
    // The voices last 1 s + 1 s. With one tap each, the two turns take about 1.1 s and end before
    // the task voice does.
    MakeGame(1.0f, 1.0f, 0.5f);
    auto* first = AddPipe(0, false, 0);
    auto* second = AddPipe(1, true, 0);
    game->rightRotationsTable = {90, -90};
    Step();
    TurnTo(first, 90);
    TurnTo(second, -90);
    EXPECT_TRUE(second->isCorrect);
    EXPECT_FALSE(chain->Finishing()) << "the task voice has not ended";
    Step(Frames(1.5f));
    ASSERT_TRUE(game->isGameStarted);
    EXPECT_FALSE(chain->Finishing()) << "no check since";
    // The piece already stands at -90, so asking for -90 at once would tap nothing. Turning it
    // away and back gives the chain a fresh check, now that the game has started.
    TurnTo(second, 180);
    TurnTo(second, -90);
    EXPECT_TRUE(chain->Finishing());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(hand->needShowHelp) << "the hand is off";
}

TEST_F(SinglePipeGameTest, TheWaterRunsPieceByPieceThenTheEndAnimationAndTheOutroToOneFinish)
{
    HubCounter hub;
    MakeGame(0.2f, 0.2f, 1.0f);
    auto* first = AddPipe(0, false, 0, 90);
    auto* second = AddPipe(1, true, 0, 0, true);
    // Its own turn is due at 3 + 6 = 9 s, long after the taps below.
    auto* late = AddPipe(2, true, 6.0f);
    game->rightRotationsTable = {90, 0, 0};
    Step(Frames(0.6f));
    ASSERT_TRUE(game->isGameStarted);
    late->currentAngle = 0;
    // The first piece starts at its right angle of 90, so it is turned away and back: the chain
    // looks for the end when it is checked, and the return turn brings that check.
    TurnTo(first, 0);
    TurnTo(first, 90);
    ASSERT_TRUE(chain->Finishing()) << "since the last tap, 0.55 s ago";
    EXPECT_EQ(Playing(chain->startAnimation.Get()), "start");
    Step(Frames(0.6f));
    EXPECT_FALSE(first->animationFinish);
    EXPECT_EQ(Playing(first->_skeletonData.Get()), "");
    // The voices have already raised this count, so only its change over the next step is
    // compared.
    const int hiddenBefore = hub.repeatHidden;
    Step(Frames(0.2f));
    EXPECT_EQ(Playing(first->_skeletonData.Get()), "right") << "a piece flowing right";
    EXPECT_EQ(Skin(first), "right");
    EXPECT_EQ(Playing(second->_skeletonData.Get()), "") << "the next piece waits for it";
    EXPECT_EQ(hub.repeatHidden, hiddenBefore + 1);
    // The first piece's clip lasts 0.4 s, so 0.45 s takes it to its end and starts the second
    // piece's 0.5 s clip.
    Step(Frames(0.45f));
    EXPECT_TRUE(first->animationFinish);
    EXPECT_EQ(Playing(second->_skeletonData.Get()), "left") << "a piece flowing left";
    EXPECT_EQ(Playing(chain->endAnimation.Get()), "");
    // The late piece turns itself during the run: no second end.
    Step(Frames(1.0f));
    EXPECT_EQ(Playing(chain->endAnimation.Get()), "finish");
    EXPECT_EQ(hub.finishes, 0) << "the outro first";
    // The 1 s outro fits in this step, and the finish comes after it.
    Step(Frames(1.2f));
    EXPECT_EQ(hub.finishes, 1);
    // A press that was still heard would play the task voice and show the megaphone, raising this
    // count.
    const int shown = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.megaphoneShown, shown) << "the finish dropped the repeat press";
    // These 5 s run from about 5 s to 10 s of the test, past the late piece's 9 s, and the finish
    // count must still be one.
    Step(Frames(5));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(SinglePipeGameTest, TheRepeatPressStopsTheVoicePlaysTheTaskAndListensAgainAtItsEnd)
{
    HubCounter hub;
    MakeGame(3.0f, 1.0f, 1.0f);
    AddPipe(0, false, 0);
    game->rightRotationsTable = {0};
    Step(Frames(0.5f));
    ASSERT_TRUE(audio->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(game->Listening()) << "off the press while its voice plays";
    // This second press comes in the same frame, while the game is not listening.
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(0.5f));
    EXPECT_TRUE(audio->IsPlaying());
    // 1.1 s after the press the 1 s task voice is over. The 3 s intro would still be sounding at
    // this point, so silence shows that the press stopped it.
    Step(Frames(0.6f));
    EXPECT_FALSE(audio->IsPlaying()) << "the intro was stopped; the task voice has ended";
    EXPECT_TRUE(game->Listening());
}

TEST_F(SinglePipeGameTest, PieceIdsWithAGapAndAShortTableAreLoggedAtTheStart)
{
    MakeGame(0.2f, 0.2f, 0.2f);
    AddPipe(0, false, 0);
    // Ids 0 and 2 leave a gap at place 1, and the table below has one angle for two pieces, so a
    // single start brings out both messages.
    AddPipe(2, false, 0);
    game->rightRotationsTable = {0};
    Step();
    EXPECT_TRUE(log->Contains("[PipeParent] piece at place 1 has id 2"));
    EXPECT_TRUE(log->Contains("[PipeParent] 2 pieces but 1 right angles"));
}

TEST_F(SinglePipeGameTest, ADisabledScenarioNoLongerHearsTheBlocker)
{
    MakeGame(0.2f, 0.2f, 0.2f);
    AddPipe(0, false, 0);
    game->rightRotationsTable = {0};
    Step(Frames(0.6f));
    ASSERT_TRUE(raycaster->Enabled());
    game->SetEnabled(false);
    // The same value is raised before and after the scenario is enabled again, so the differing
    // results come from its listening alone.
    Blocker().Raise(false);
    EXPECT_TRUE(raycaster->Enabled());
    game->SetEnabled(true);
    Blocker().Raise(false);
    EXPECT_FALSE(raycaster->Enabled());
}

} // namespace
} // namespace GameContents::LantorixKit::test
