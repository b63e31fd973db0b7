// Pick the named colour, made in code and stepped in the frame loop with a recording hub.
#include "GameContents/games/coloring/Coloring_pick_the_colour/ColorsGame.h"
#include "GameContents/games/coloring/Coloring_pick_the_colour/Register.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/PointerEventData.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::Coloring_pick_the_colour::test {
namespace {

// Drives the real components by frame steps; with 0.5 s clips and a 0.5 s tint, each step length
// below is chosen to land inside or just past a known phase.
class PickColourTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine);
        Register(engine->GetRegistry());
    }
    // Adding 0.5 rounds to the nearest frame, where the plain cast would cut a fraction off.
    static int Frames(float seconds) { return int(seconds / kFrame + 0.5f); }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        // One channel at 1000 samples a second, so 0.5 s becomes 500 samples.
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    // Three pots and pictures; the rounds ask in `order`.
    void Build(std::vector<int> rounds, std::vector<int> order)
    {
        auto* obj = engine::SceneObject::Create("Game");
        obj->AddComponent<engine::AudioSource>();
        game = obj->AddComponent<ColorsGameScenarion>();
        game->introAudio = Clip("intro", 0.5f);
        game->outroAudio = Clip("outro", 0.5f);
        for (size_t i = 0; i < rounds.size(); ++i) game->tasksAudios.push_back(Clip("task", 0.5f));
        game->rightIdsArray = rounds;
        game->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        auto* hint = engine::SceneObject::Create("Hints")->AddComponent<CountingKit::HintDragController>();
        game->hintController = hint;
        for (int i = 0; i < 3; ++i) {
            auto* pot = engine::SceneObject::Create("Pot" + std::to_string(i));
            pot->GetTransform()->SetPosition({float(-4 + i), 3, 0});
            // The source is added before the pot component, so it is there when OnEnable looks for
            // it.
            pot->AddComponent<engine::AudioSource>();
            auto* outline = engine::SceneObject::Create("Outline", pot->GetTransform());
            // Starts hidden, so an active outline later shows that ChoseColor ran.
            outline->SetActive(false);
            auto* e = pot->AddComponent<ColorsTypeElmnt>();
            // The id equals the index in colorsTypeElmnts, which Element relies on.
            e->id = i;
            e->outline = outline;
            e->_canvasGroup = pot->AddComponent<engine::CanvasGroup>();
            e->_colorsGameScenarion = game;
            game->colorsTypeElmnts.emplace_back(e);
            auto* pic = engine::SceneObject::Create("Picture" + std::to_string(i));
            pic->GetTransform()->SetPosition({float(i * 2), -2, 0});
            pic->AddComponent<engine::AudioSource>();
            auto* a = pic->AddComponent<ColorsAcceptElmnt>();
            a->id = i;
            a->img = pic->AddComponent<engine::Image>();
            a->main = game;
            pictures.push_back(a);
            game->colorsAcceptElmnts.emplace_back(a);
        }
        // Both lists refer to the same pots, so isDone set through one is seen through the other.
        // A short order leaves some pots out of the asking.
        for (int i : order) game->colorsTypeElmntsSort.push_back(game->colorsTypeElmnts[size_t(i)]);
    }
    void Tap(int picture)
    {
        // The area sits on the picture itself and its handler is called directly, so the raycaster
        // plays no part in these taps.
        auto* area = pictures[size_t(picture)]->GetSceneObject()->AddComponent<TapArea>();
        engine::PointerEventData event(nullptr);
        area->OnPointerDown(event);
    }
    ColorsTypeElmnt* Pot(int i) const { return game->colorsTypeElmnts[size_t(i)].Get(); }

    ColorsGameScenarion* game = nullptr;
    std::vector<ColorsAcceptElmnt*> pictures;
};

TEST_F(PickColourTest, EachRoundAsksItsColourAndTheRightPictureTakesItUntilTheFinish)
{
    HubTesting::HubRecorder hub;
    Build({0, 2, 1}, {0, 2, 1});
    // At 0.6 s the 0.5 s intro is over and the first task voice is still playing, so curentID is
    // still -1.
    Step(Frames(0.6f));
    Tap(0);
    EXPECT_EQ(game->curentID, -1) << "no colour asked during the voices";
    EXPECT_FALSE(pictures[0]->complite);
    // Now 1.2 s in, past both opening voices, which end at about 1.0 s.
    Step(Frames(0.6f));
    EXPECT_EQ(game->curentID, 0);
    EXPECT_TRUE(Pot(0)->outline->ActiveSelf());
    EXPECT_GE(hub.Count("showRepeat"), 1);
    // A wrong picture: the pot shakes, the picture stays.
    Tap(1);
    EXPECT_TRUE(Pot(0)->isRotate);
    EXPECT_FALSE(pictures[1]->complite);
    Tap(0);
    EXPECT_TRUE(pictures[0]->complite);
    // Long enough for the 0.5 s tint, whose completion sets isDone, and for the equally long fade
    // of the pot.
    Step(Frames(0.6f));
    EXPECT_TRUE(Pot(0)->isDone);
    EXPECT_NEAR(pictures[0]->img->Color().r, 1, 1e-3);
    EXPECT_NEAR(Pot(0)->_canvasGroup->Alpha(), 0, 1e-3) << "the pot fades out";
    // A picture that has taken its colour is a wrong tap afterwards.
    Step(Frames(0.6f));
    ASSERT_EQ(game->curentID, 2);
    Tap(0);
    EXPECT_EQ(game->curentID, 2);
    Tap(2);
    // Covers the tint and the next task voice, about 1.0 s together; after the last tap the same
    // span covers the tint and the outro.
    Step(Frames(1.2f));
    Tap(1);
    Step(Frames(1.2f));
    EXPECT_EQ(hub.Count("finish"), 1);
    EXPECT_TRUE(game->Finished());
}

TEST_F(PickColourTest, AnAskedColourThatIsNotTheRoundsRightOneIsNeverRight)
{
    // The first round's right id is 1 while the first pot asked is 0, so curentID and rightId
    // disagree and even the asked pot's picture is refused.
    Build({1, 0, 2}, {0, 1, 2});
    Step(Frames(1.2f));
    ASSERT_EQ(game->curentID, 0);
    Tap(0);
    EXPECT_FALSE(pictures[0]->complite) << "the round wants colour 1";
}

TEST_F(PickColourTest, RoundsLeftWithNoColourToAskEndTheGameWithItsClosingVoice)
{
    HubTesting::HubRecorder hub;
    // Only two pots can be asked for four rounds. After the second right tap iteration is 2, its
    // task voice plays, AskColor finds no pot and logs round 2 + 1 = 3, then starts the closing.
    Build({0, 1, 1, 2}, {0, 1});
    EXPECT_EQ(hub.Count("finish"), 0);
    Step(Frames(1.2f));
    Tap(0);
    Step(Frames(1.2f));
    Tap(1);
    Step(Frames(1.2f));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "4 rounds for 2 colours"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no colour left for round 3"));
    // The outro began about 1.0 s after the last tap, so 0.6 s more takes the clock past its end.
    Step(Frames(0.6f));
    EXPECT_EQ(hub.Count("finish"), 1);
}

TEST_F(PickColourTest, LeftAloneTheHandGoesFromTheAskedPotToItsPicture)
{
    Build({0}, {0});
    Step(Frames(1.2f));
    auto* hint = game->hintController.Get();
    EXPECT_TRUE(hint->timerIsRunning);
    EXPECT_EQ(hint->from, Pot(0)->GetTransform()->Position());
    EXPECT_EQ(hint->to, pictures[0]->GetTransform()->Position());
    // CheckClolr first stops the hint, then the wrong answer leads through IsWrong to InitHint,
    // which starts it again.
    Tap(2);
    EXPECT_TRUE(hint->timerIsRunning) << "a wrong tap arms it again";
}

} // namespace
} // namespace GameContents::Coloring_pick_the_colour::test
