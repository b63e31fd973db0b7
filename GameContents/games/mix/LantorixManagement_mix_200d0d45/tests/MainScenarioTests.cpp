// The pipes puzzle's rounds in the frame loop: the opening voices and animation, the travel to
// each round's place, the main character's entries between rounds, the finish after the third.
#include "GameContents/games/mix/LantorixManagement_mix_200d0d45/MainScenario.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

namespace GameContents::LantorixManagement_mix_200d0d45::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Each animation lasts 0.5 seconds and holds a constant scale, since the scenario takes its timing
// from these lengths.
const char* kMain = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {
  "start": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
  "e0": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
  "e1": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
  "e2": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
  "e3": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
  "e4": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}}}})";

class MainScenarioTest : public LantorixKit::test::KitTest {
protected:
    // Builds a scenario with no second audio source and no effect clips, so the waits come from
    // voices, animation lengths and travel.
    MainScenario* Make()
    {
        auto* obj = Node("Main", {0, 0, 0});
        // Inactive while the fields are filled, so that Start does not run until the test
        // activates the object.
        obj->SetActive(false);
        obj->AddComponent<engine::AudioSource>();
        auto* main = obj->AddComponent<MainScenario>();
        main->_audioSource = obj->GetComponent<engine::AudioSource>();
        main->intros = {TestClip("i0", 1), TestClip("i1", 1)};
        main->outros = {TestClip("o0", 0.5f), TestClip("o1", 0.5f), TestClip("o2", 0.5f)};
        auto* rig = Node("Character", {0, 0, 0})->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kMain, "main"));
        rig->Initialize();
        main->mainAnimation = rig;
        main->startAnimationName = "start";
        main->startAnimationsName = {"e0", "e1", "e2", "e3", "e4"};
        // The places stand at x = 100, 200, 300 and 400; the last is the stop between rounds.
        for (int i = 0; i < 4; ++i) main->transforms.emplace_back(Node("Place" + std::to_string(i), {100.0f * float(i + 1), 50, 0})->GetTransform());
        main->parent = Node("World", {0, 0, 0})->GetTransform();
        for (int i = 0; i < 3; ++i) main->rounds.emplace_back(Node("Round" + std::to_string(i), {0, 0, 0})->AddComponent<LantorixKit::PipeGameScenario>());
        return main;
    }
};

TEST_F(MainScenarioTest, ThreeRoundsInTheirPlacesThenTheFinish)
{
    HubCounter hub;
    auto* main = Make();
    main->GetSceneObject()->SetActive(true);
    // Two voices of 1 second each, with a small margin.
    Step(Frames(2.1f));
    EXPECT_EQ(hub.megaphoneShown, 2) << "the two opening voices";
    EXPECT_FALSE(main->rounds[0]->isGameStarted);
    // Half a second of animation, then the 2-second move to place 0.
    Step(Frames(0.5f) + Frames(2.05f));
    EXPECT_TRUE(main->rounds[0]->isGameStarted) << "round 0 starts when the world arrives at its place";
    EXPECT_NEAR(main->parent->Position().x, 100, 0.5f);

    main->FinishRound();
    EXPECT_TRUE(log->Contains("iteration0"));
    Step(Frames(1.05f));
    EXPECT_NEAR(main->parent->Position().x, 400, 0.5f) << "the place between rounds";
    // The outro takes 0.5 seconds and the wait for e0 another 0.5; the two extra frames let
    // iteration rise before it is checked.
    Step(Frames(0.55f) + Frames(0.5f) + 2);
    EXPECT_EQ(main->iteration, 1);
    // Entries 0 and 1 take 0.5 seconds each before the 2-second move.
    Step(Frames(1.05f) + Frames(2.05f));
    // The log joins the label iteration1 and the value 1 without a space; the later iteration14 is
    // the same label with the value 4.
    EXPECT_TRUE(log->Contains("iteration11"));
    EXPECT_TRUE(main->rounds[1]->isGameStarted);
    EXPECT_NEAR(main->parent->Position().x, 200, 0.5f);

    main->FinishRound();
    // In order: 1 second of travel, 0.5 of outro, entries 1 and 2, entries 2 and 3, then 2 seconds
    // to the third place.
    Step(Frames(1.05f) + Frames(0.55f) + Frames(1.05f) + Frames(1.05f) + Frames(2.05f));
    EXPECT_TRUE(main->rounds[2]->isGameStarted);
    EXPECT_EQ(main->iteration1, 3) << "entries 1 and 2, then 2 and 3";
    EXPECT_EQ(hub.finishes, 0);
    main->FinishRound();
    // Travel, outro and two entries add up to 2.5 seconds; then iteration is 3 and StartRound
    // finishes the game with no further move.
    Step(Frames(1.05f) + Frames(0.55f) + Frames(1.1f));
    EXPECT_EQ(main->iteration, 3);
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_TRUE(log->Contains("iteration14")) << "entries 3 and 4 close the game";
}

} // namespace
} // namespace GameContents::LantorixManagement_mix_200d0d45::test
