// The shapes lesson in the frame loop: the master's lines and its way down, rounds of hats and
// shapes dragged with simulated touches (wrong hat, empty space, the right one), the idle hint
// that rearms itself and ends with its round, the hat's five outro animations per round, and the
// closing line that ends the lesson once.
#include "GameContents/games/introduction/LantorixManagement_introduction_794187b2/Register.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_794187b2/ShapesLesson.h"

#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace GameContents::LantorixManagement_introduction_794187b2 {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

constexpr int kRounds = 2;
constexpr int kShapes = 2;

class ShapesTest : public PresentedLessonKit::test::LessonTest {
protected:
    ShapesTest() : LessonTest(Register) {}
    engine::SkeletonGraphic* Rig(const std::string& name, engine::Transform* parent, const std::string& animations)
    {
        return FacedRig(name, parent, {"calm", "up", "heart"}, animations);
    }
    IntroductionGameIterationMaster* Stage(const std::string& name, PresentedLessonKit::TeacherElement* master)
    {
        auto* obj = Node(name, {0, 0, 0});
        auto* stage = obj->AddComponent<IntroductionGameIterationMaster>();
        stage->_audioSource = obj->AddComponent<engine::AudioSource>();
        stage->appearAnimationName = "appear";
        stage->flipAnimationName = "flip";
        stage->talk1AnimationName = "talk";
        stage->emotionsSlot = "face";
        stage->upSlotVal = "up";
        stage->heartsSlotVal = "heart";
        stage->flipLenght = 0.5f;
        stage->_masterElmnt = master;
        stage->_introductionGameScenario = scenario;
        stage->downPosition = Node(name + "Down", {900, -600, 0})->GetTransform();
        return stage;
    }
    // Opening: two lines of 1 s; rounds with two shapes each (ids 0 and 1), the hat asking for
    // shape `round`; task line 1 s, outro lines 0.5 s; goodbye 2 s.
    void Build()
    {
        auto* sceneObj = Node("Scenario", {0, 0, 0});
        sceneObj->SetActive(false);
        scenario = sceneObj->AddComponent<IntroductionGameScenario>();

        auto* masterObj = Node("Master", {960, 540, 0});
        masterObj->AddComponent<engine::AudioSource>();
        master = masterObj->AddComponent<PresentedLessonKit::TeacherElement>();
        master->flipAudio = TestClip("flip", 0.2f);
        master->_rigVisual = masterRig = Rig("MasterRig", masterObj->GetTransform(),
                                             Animations({{"appear", 0.5f}, {"flip", 0.3f}, {"talk", 1}, {"talk2", 1}}));

        opening = Stage("Opening", master);
        opening->introAudios = {TestClip("intro0", 1), TestClip("intro1", 1)};
        opening->animationsName = {"talk", "talk2"};
        opening->emotionsVaues = {"up", "heart"};
        closing = Stage("Closing", master);
        closing->outro1 = TestClip("bye", 2);
        closing->GetSceneObject()->SetActive(false);
        scenario->iterationsMaster = opening;
        scenario->finishIterationsMaster = closing;

        auto* hintObj = Node("Hints", {0, 0, 0});
        hints = hintObj->AddComponent<CountingKit::HintDragController>();
        auto* blueprint = Node("HintHand", {0, 0, 0});
        auto* hand = blueprint->AddComponent<CountingKit::HintDrag>();
        hand->rigVisual = SkeletonRig("HintRig", blueprint->GetTransform(), LantorixKit::test::kHandSkeleton);
        hand->tapAnimation = "tap";
        hand->releaseAnimation = "release";
        blueprint->SetActive(false);
        hints->hintBlueprints = blueprint;
        scenario->hintController = hints;

        for (int r = 0; r < kRounds; ++r) {
            const auto rn = std::to_string(r);
            auto* roundObj = Node("Round" + rn, {0, 0, 0});
            auto* round = roundObj->AddComponent<IntroductionGameRound>();
            round->_audioSource = roundObj->AddComponent<engine::AudioSource>();
            round->_taskAudio = TestClip("task" + rn, 1);
            round->objectApearSound = TestClip("pop" + rn, 0.2f);
            round->objectApearSound1 = TestClip("pop1" + rn, 0.2f);
            round->outrosAudio = {TestClip("outroA" + rn, 0.5f), TestClip("outroB" + rn, 0.5f)};
            round->_graphicRaycaster = raycaster;
            round->_introductionGameScenario = scenario;
            auto* hatObj = Node("Hat" + rn, {960, 700, 0}, roundObj->GetTransform());
            hatObj->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
            hatObj->AddComponent<engine::Image>();
            auto* hat = hatObj->AddComponent<HatElmnt>();
            hat->_rigVisual = Rig("HatRig" + rn, hatObj->GetTransform(),
                                  Animations({{"hatIn", 0.5f}, {"o1", 0.3f}, {"o2", 0.3f}, {"o3", 0.3f}, {"o4", 0.3f}, {"o5", 0.3f},
                                              {"o6", 0.3f}, {"o7", 0.3f}, {"o8", 0.3f}, {"o9", 0.3f}, {"o10", 0.3f}}));
            hat->_rigVisual->GetSceneObject()->SetActive(false);
            hat->apearAnimation = "hatIn";
            hat->outroAnimations = {"o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9", "o10"};
            hat->_audioSource = hatObj->AddComponent<engine::AudioSource>();
            hat->_introductionGameRound = round;
            hat->correctId = r;
            round->_hatElmnt = hat;
            for (int s = 0; s < kShapes; ++s) {
                const auto sn = rn + "_" + std::to_string(s);
                auto* shapeObj = Node("Shape" + sn, {float(960 + 100 * s), 1200, 0}, roundObj->GetTransform());
                shapeObj->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
                shapeObj->AddComponent<engine::Image>();
                auto* shape = shapeObj->AddComponent<ShapeElmnt>();
                shape->_audioSource = shapeObj->AddComponent<engine::AudioSource>();
                shape->_canvasGroup = shapeObj->AddComponent<engine::CanvasGroup>();
                shape->_correctClip = TestClip("right", 0.3f);
                shape->_wrongClip = TestClip("wrong", 0.3f);
                shape->id = s;
                round->_shapeElmnts.emplace_back(shape);
                round->downPositions.emplace_back(Node("Place" + sn, {float(400 + 600 * s), 250, 0})->GetTransform());
            }
            roundObj->SetActive(false);
            scenario->_rounds.emplace_back(round);
            rounds.push_back(round);
        }
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(scenario); }
    ShapeElmnt* Shape(int round, int s) { return rounds[std::size_t(round)]->_shapeElmnts[std::size_t(s)].Get(); }
    // Waits until round `r` takes drags: its task line has ended.
    void UntilDraggable(int r)
    {
        ASSERT_TRUE(StepUntil([&] { return rounds[std::size_t(r)]->GetSceneObject()->ActiveSelf() && raycaster->Enabled() &&
                                           !rounds[std::size_t(r)]->_audioSource->IsPlaying(); },
                              Frames(30)));
        Step(Frames(1.2f)); // the shapes settle on their places
    }
    void DragShapeTo(ShapeElmnt* shape, const std::string& to)
    {
        ASSERT_TRUE(engine::InputSimulator::DragTo(shape->GetSceneObject()->Name(), to));
        Step(10);
    }
    std::string Face() const
    {
        auto* a = masterRig->GetSkeleton()->FindSlot("face")->GetAttachment();
        return a ? a->name : "";
    }
    int Hands() const { return int(hints->GetTransform()->ChildCount()); }

    IntroductionGameScenario* scenario = nullptr;
    PresentedLessonKit::TeacherElement* master = nullptr;
    engine::SkeletonGraphic* masterRig = nullptr;
    IntroductionGameIterationMaster* opening = nullptr;
    IntroductionGameIterationMaster* closing = nullptr;
    CountingKit::HintDragController* hints = nullptr;
    std::vector<IntroductionGameRound*> rounds;
};

// The whole lesson: the master's lines with their faces, its way down, then each round's hat and
// shapes; a wrong shape on the hat shakes back and ignores the pointer on its way; the right one
// ends the round through five outro animations with the repeat button hidden; the closing line
// shows the megaphone and the finish comes once it has ended, once.
TEST_F(ShapesTest, RoundsRunThroughTheirHatsAndTheGoodbyeEndsTheLessonOnce)
{
    Build();
    Begin();
    Step(Frames(1.05f));
    EXPECT_EQ(On(masterRig, 0), "flip");
    Step(Frames(0.6f));
    EXPECT_EQ(On(masterRig, 0), "talk");
    EXPECT_EQ(Face(), "up");
    Step(Frames(1.6f));
    EXPECT_EQ(On(masterRig, 0), "talk2");
    EXPECT_EQ(Face(), "heart");
    EXPECT_TRUE(opening->GetSceneObject()->ActiveSelf());
    UntilDraggable(0);
    EXPECT_FALSE(opening->GetSceneObject()->ActiveSelf()) << "the stage runner goes as the rounds begin";
    EXPECT_NEAR(master->GetTransform()->Position().x, 900, 1);
    EXPECT_EQ(scenario->iteration, 1);
    EXPECT_EQ(On(rounds[0]->_hatElmnt->_rigVisual.Get(), 0), "hatIn");

    // Round 1 asks for shape 0; shape 1 onto the hat is wrong.
    auto* wrong = Shape(0, 1);
    const auto home = wrong->GetTransform()->Position();
    DragShapeTo(wrong, "Hat0");
    EXPECT_TRUE(wrong->isBusy) << "shaking and on its way back";
    ASSERT_TRUE(StepUntil([&] { return !wrong->isBusy; }, Frames(2)));
    EXPECT_NEAR(wrong->GetTransform()->Position().x, home.x, 1);
    EXPECT_NEAR(wrong->GetTransform()->Position().y, home.y, 1);
    EXPECT_EQ(rounds[0]->_hatElmnt->currentIteration, 0);

    const int repeatShown = hub->Count("showRepeat");
    DragShapeTo(Shape(0, 0), "Hat0");
    EXPECT_FALSE(rounds[0]->hintEnabled);
    EXPECT_TRUE(Shape(0, 1)->isBusy) << "every shape fades and ignores the pointer";
    ASSERT_TRUE(StepUntil([&] { return scenario->iteration == 2; }, Frames(8)));
    EXPECT_EQ(rounds[0]->_hatElmnt->currentIteration, 5) << "five outro animations a round";
    EXPECT_FALSE(rounds[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub->Count("showRepeat"), repeatShown) << "the button stays hidden through the outro";

    UntilDraggable(1);
    DragShapeTo(Shape(1, 1), "Hat1");
    ASSERT_TRUE(StepUntil([&] { return closing->GetSceneObject()->ActiveSelf(); }, Frames(8)));
    EXPECT_EQ(rounds[1]->_hatElmnt->currentIteration, 5);
    const int shown = hub->Count("showMegafone");
    Step(Frames(1.1f));
    EXPECT_EQ(On(masterRig, 0), "talk") << "the talk replaces the flip at once";
    EXPECT_EQ(Face(), "heart");
    EXPECT_EQ(hub->Count("showMegafone"), shown + 1);
    Step(Frames(1.5f));
    EXPECT_EQ(hub->Count("finish"), 0) << "the goodbye still speaks";
    Step(Frames(1.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("IntroductionGameRound: "), 0);
}

// A drop on empty space glides home without a shake and rearms the hint when it arrives; a
// press and release without a drag leaves the shape and keeps the countdown stopped.
TEST_F(ShapesTest, ADropOnEmptySpaceGlidesHomeAndRearmsTheHint)
{
    Build();
    Begin();
    UntilDraggable(0);
    auto* shape = Shape(0, 1);
    const auto home = shape->GetTransform()->Position();
    engine::Vector2 far{200, 900};
    engine::Vector2 from;
    ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(shape->GetSceneObject(), from));
    engine::InputSimulator::Drag(from, far);
    Step(10);
    EXPECT_FALSE(hints->timerIsRunning) << "a press stops the countdown";
    ASSERT_TRUE(StepUntil([&] { return !shape->isBusy; }, Frames(2)));
    EXPECT_NEAR(shape->GetTransform()->Position().x, home.x, 1);
    EXPECT_NEAR(shape->GetTransform()->LocalEulerAngles().z, 0, 0.01f) << "no shake";
    Step(Frames(1.1f));
    EXPECT_TRUE(hints->timerIsRunning) << "rearmed a second after it came home";

    engine::InputSimulator::Tap(from);
    Step(10);
    EXPECT_FALSE(hints->timerIsRunning);
    Step(Frames(10));
    EXPECT_EQ(Hands(), 0);
}

// Left alone, the hand appears 1 s plus 8 s after the round starts and again 1 s plus 8 s after
// each pass, from the right shape towards the hat; the right drop ends the rearming.
TEST_F(ShapesTest, TheHintReappearsWhileIdleAndStopsOnceTheRightShapeIsIn)
{
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return rounds[0]->GetSceneObject()->ActiveSelf(); }, Frames(10)));
    const float start = Now();
    ASSERT_TRUE(StepUntil([&] { return Hands() > 0; }, Frames(12)));
    EXPECT_NEAR(Now() - start, 9.0f, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Hands() == 0; }, Frames(5)));
    const float gone = Now();
    ASSERT_TRUE(StepUntil([&] { return Hands() > 0; }, Frames(12)));
    EXPECT_NEAR(Now() - gone, 9.0f, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Hands() == 0; }, Frames(5)));
    DragShapeTo(Shape(0, 0), "Hat0");
    Step(Frames(20));
    EXPECT_EQ(Hands(), 0) << "no more hints once the shape is in";
}

// The hint's second of real time belongs to its round: a round that goes away (as the shell's
// back button takes the scene) makes no hand afterwards.
TEST_F(ShapesTest, TheHintsWaitEndsWithItsRound)
{
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return rounds[0]->GetSceneObject()->ActiveSelf(); }, Frames(10)));
    Step(Frames(0.5f));
    rounds[0]->GetSceneObject()->SetActive(false);
    Step(Frames(12));
    EXPECT_FALSE(hints->timerIsRunning);
    EXPECT_EQ(Hands(), 0);
}

// A round whose hat asks for an id no shape has is named in the log; it shows no hint and waits.
TEST_F(ShapesTest, ARoundWithoutTheHatsShapeIsLoggedAndShowsNoHint)
{
    Build();
    rounds[0]->_hatElmnt->correctId = 7;
    Begin();
    ASSERT_TRUE(StepUntil([&] { return rounds[0]->GetSceneObject()->ActiveSelf(); }, Frames(10)));
    EXPECT_EQ(log->Count("has no shape of the hat's id 7"), 1);
    Step(Frames(12));
    EXPECT_EQ(Hands(), 0);
    EXPECT_EQ(scenario->iteration, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_794187b2
