/*
 * Runs whole lessons built from a few demo objects and checks the frame around them: the intro
 * voices, the order of the demonstrations, what becomes of an object once it has been shown, and
 * the closing. Plain demos made by the fixture write their appearances into one shared list; the
 * rest is read from the recorded hub events, the log and which objects are active. The tests put
 * clips, demos and settings in place before the first Step. Time advances by a sixtieth of a
 * second per step, so 0.5 s is 30 frames.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/tests/IntroLessonTest.h"

#include "engine/core/Time.h"

namespace GameContents::QuillonCompany_introduction_ac07489c::test {
namespace {

using ::testing::ElementsAre;

// A base demo object that notes when it is asked to appear and to vanish.
class RecordingDemo : public DemoObject {
public:
    // Shared by all recording demos, so a demo needs no link to its fixture. While it is null,
    // appearances are simply not recorded.
    static inline std::vector<std::string>* order = nullptr;
    int instantGone = 0;
    void AppearObject(Callback cb) override
    {
        if (order) order->push_back(Name());
        DemoObject::AppearObject(std::move(cb));
    }
    // Does not call the base version: it counts the call and switches the object off at once, so a
    // test can tell whether, and how often, an object was removed this way.
    void DisappearInstant() override
    {
        ++instantGone;
        SetActive(false);
    }
};

class FrameTest : public IntroLessonTest {
protected:
    void SetUp() override
    {
        IntroLessonTest::SetUp();
        RecordingDemo::order = &order;
    }
    // Clears the static pointer before the base teardown, so that it does not go on pointing into
    // this fixture's list after the fixture is destroyed.
    void TearDown() override
    {
        RecordingDemo::order = nullptr;
        IntroLessonTest::TearDown();
    }
    RecordingDemo* Base(const std::string& name)
    {
        auto* d = MakeDemo<RecordingDemo>(name);
        d->_idle1AN = "idle";
        d->_actionAN = "action";
        return d;
    }
    std::vector<std::string> order;
};

TEST_F(FrameTest, TheLessonPresentsInSceneOrderAndFinishesOnceWithoutARepeatButton)
{
    spec->_introList = {Clip("intro0", 0.5f), Clip("intro1", 0.5f), Clip("intro2", 0.5f)};
    spec->finishClip1 = Clip("finish1", 0.4f);
    spec->finishClip2 = Clip("finish2", 0.4f);
    spec->finishClip3 = Clip("finish3", 0.4f);
    // Listed X, Y, Z but placed Z, X, Y.
    auto* z = Base("Z");
    auto* x = Base("X");
    auto* y = Base("Y");
    auto* game = MakeGame({x, y, z});
    auto* background = engine::SceneObject::CreateWith<engine::RectTransform>("Background")->AddComponent<engine::Image>();
    game->_initalBackground = background;
    Step();
    EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 1200));
    // The order of creation decides here, not the order of the list handed to MakeGame.
    EXPECT_THAT(order, ElementsAre("Z", "X", "Y"));
    // The index ends one past the last of the three objects (0, 1, 2).
    EXPECT_EQ(game->_currentDemoObjectIndex, 3);
    EXPECT_FALSE(Active(x) || Active(y) || Active(z)) << "each one disappeared";
    EXPECT_TRUE(Active(background)) << "back for the finish";
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    // The intro voices follow each other by their lengths, so the megaphone may stay up between
    // them; each closing voice waits for the one before to end.
    EXPECT_GE(hub->Count("showMegafone"), 4);
    EXPECT_EQ(hub->Count("hideMegafone"), hub->Count("showMegafone"));
    EXPECT_FALSE(voice->MegaphoneIsShown());
    EXPECT_TRUE(log->Contains("before finish set idle"));
    EXPECT_TRUE(log->Contains("after finish set idle"));
    // The finish comes 0.5 s after the last voice's end (its megaphone going down).
    const int frames = hub->FrameOf("finish") - hub->FrameOf("hideMegafone", hub->Count("hideMegafone") - 1);
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_NEAR(game->_character->GetTransform()->Position().y, 0.0f, 1e-3) << "back in the centre";
    // Two more seconds of lesson, in which a second finish would raise the count.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(FrameTest, AnEmptyListGoesFromTheIntroToTheFinish)
{
    spec->_introList = {Clip("intro0", 0.3f)};
    auto* game = MakeGame({});
    Step();
    // The presenter goes to its corner after the one voice.
    ASSERT_TRUE(StepUntil([&] { return game->_character->GetTransform()->Position().y < -2.9f; }, 200));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "intro voice 0 only: a missing closing voice ends at once";
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(FrameTest, AKeptObjectStaysUntilTheNextOneAppearsUnlessThatOneKeepsThePrevious)
{
    spec->_introList = {Clip("intro0", 0.2f)};
    auto* kept = Base("Kept");
    kept->_dontDisappearAfterDemo = true;
    auto* postman = MakeDemo<DemoObjectPostman>("Postman");
    auto* kept2 = Base("Kept2");
    kept2->_dontDisappearAfterDemo = true;
    auto* teacher = MakeDemo<DemoObjectTeacher>("Teacher");
    auto* last = Base("Last");
    last->_dontDisappearAfterDemo = true;
    auto* game = MakeGame({kept, postman, kept2, teacher, last});
    Step();
    // Index 1 means that the demonstration of object 0 is over. The postman has not yet appeared,
    // so the kept object must still be there.
    ASSERT_TRUE(StepUntil([&] { return game->_currentDemoObjectIndex == 1; }, 600));
    EXPECT_TRUE(Active(kept)) << "kept after its demonstration";
    ASSERT_TRUE(StepUntil([&] { return Active(postman); }, 200));
    EXPECT_FALSE(Active(kept)) << "gone when the postman came in";
    EXPECT_EQ(kept->instantGone, 1);
    EXPECT_TRUE(log->Contains("prev: 0"));
    EXPECT_TRUE(log->Contains("dis: "));
    ASSERT_TRUE(StepUntil([&] { return Active(teacher); }, 1200));
    // Index 4 means that the teacher, object 3, is done as well, so kept2 has outlasted the
    // teacher's whole demonstration and not just its entrance.
    ASSERT_TRUE(StepUntil([&] { return game->_currentDemoObjectIndex == 4; }, 1200));
    EXPECT_TRUE(Active(kept2)) << "the teacher does not remove the one before";
    EXPECT_EQ(kept2->instantGone, 0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 1200));
    EXPECT_TRUE(Active(last)) << "the last kept one stays through the finish";
}

TEST_F(FrameTest, OneObjectHidesTheBackgroundAfterItsDemoAndShowsItBeforeItGoes)
{
    spec->_introList = {Clip("intro0", 0.2f)};
    auto* only = Base("Only");
    only->_explanationSound = Clip("explain", 0.8f);
    gameSettings->_delayAfterDemoSoundPlayed = 0.5f;
    auto* game = MakeGame({only});
    auto* background = engine::SceneObject::CreateWith<engine::RectTransform>("Background")->AddComponent<engine::Image>();
    game->_initalBackground = background;
    Step();
    ASSERT_TRUE(StepUntil([&] { return !Active(background); }, 900));
    EXPECT_TRUE(Active(only));
    EXPECT_FALSE(voice->IsSoundPlaying()) << "hidden once both the demo and its voice have ended";
    // The delay of 0.5 s is 30 frames. After 15 of them the background must still be hidden, and
    // the next 30 leave room for it to return.
    Step(15);
    EXPECT_FALSE(Active(background));
    ASSERT_TRUE(StepUntil([&] { return Active(background); }, 30));
    EXPECT_TRUE(Active(only)) << "shown again before the object disappears";
    EXPECT_FALSE(log->Contains("plays its own voice lines"));
}

TEST_F(FrameTest, AnExplanationVoiceOnAnObjectThatSpeaksForItselfIsAnAuthoringError)
{
    spec->_introList = {Clip("intro0", 0.2f)};
    auto* postman = MakeDemo<DemoObjectPostman>("Postman");
    postman->_explanationSound = Clip("explain", 0.2f);
    auto* multi = MakeDemo<DemoObjectsMultiOne>("Multi");
    // Only the postman has an explanation voice set; Multi has none, so the log must name the
    // first and not the second.
    MakeGame({postman, multi}, false);
    Step();
    EXPECT_TRUE(log->Contains("GameMain: Postman plays its own voice lines"));
    EXPECT_FALSE(log->Contains("GameMain: Multi plays"));
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_ac07489c::test
