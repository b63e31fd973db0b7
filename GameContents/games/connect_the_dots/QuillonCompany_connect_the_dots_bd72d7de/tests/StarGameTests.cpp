// The star game played from its packed sample: one star at a time, the closing star, the last
// dot on the last star, the hint on the waiting star and the repeat-press lock.
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapesGame.h"

#include "GameContents/kits/connect_the_dots/Register.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {
// Declared by hand here; the definition is in the module's Register.cpp.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de::test {
namespace {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

// Loads the packed star game and steps it frame by frame. Load also runs the first frame, so the
// game has started when it returns; LoadUnstarted stops before that frame, which lets a test
// change the scene's lists first.
class StarGameTest : public LessonTemplate::test::PackedLessonTest {
protected:
    void SetUp() override
    {
        PackedLessonTest::SetUp();
        // The kit's and the module's types both have to be registered before a scene that uses
        // them is loaded.
        ConnectTheDots::Register(engine->GetRegistry());
        Register(engine->GetRegistry());
    }
    ShapesGame* Load()
    {
        if (!LoadUnstarted()) return nullptr;
        Step();
        return ShapesGame::Inst();
    }
    // The scene loaded, before its first frame: the game has not started.
    ShapesGame* LoadUnstarted()
    {
        if (!LoadPackedScene("connect_the_dots", "connect_the_dots_stars",
                             "Assets/GameContents/QuillonCompany_connect_the_dots_bd72d7de/connect_the_dots_stars/Scenes/Main.kern"))
            return nullptr;
        return ShapesGame::Inst();
    }
    // Waits until the star is out and untapped, for at most the given number of frames. Being
    // active is not enough, because a tapped star is only scaled to zero and its object stays
    // active.
    bool Shows(Star* star, int frames = 600)
    {
        return StepUntil([star] { return star->GetSceneObject()->ActiveSelf() && !star->WasTapped(); }, frames);
    }
};

// Plays both pictures through to the finish. The first has one star more than dots and the second
// one dot more than stars, so both endings in StarClicked are run.
TEST_F(StarGameTest, OneStarShowsAtATimeAndEachTapDrawsTheNextLineAndDot)
{
    auto* game = Load();
    ASSERT_TRUE(game) << ::testing::PrintToString(log->Lines());
    auto* heart = game->CurrentShape();
    ASSERT_EQ(heart->GetSceneObject()->Name(), "Heart");
    engine::Vector2 start, end;
    engine::SceneObject* onHint = nullptr;
    // Only one frame has passed and the intro is still to come, so the last shown index is -1.
    EXPECT_FALSE(game->GetHintPositions(start, end, onHint)) << "no star is out before the task";
    // The first star shows as the task voice begins.
    ASSERT_TRUE(StepUntil([&] { return heart->StarAt(0)->GetSceneObject()->ActiveSelf(); }, 300));
    EXPECT_TRUE(HearsWithin("shape0_task", 2));
    EXPECT_FALSE(heart->StarAt(1)->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(game->GetHintPositions(start, end, onHint));
    const auto at = heart->StarAt(0)->GetTransform()->Position();
    // The hint starts at the waiting star's own position.
    EXPECT_EQ(start, engine::Vector2(at.x, at.y));
    EXPECT_EQ(end, engine::Vector2(0, 0)) << "the hand taps in place";
    EXPECT_EQ(onHint, nullptr);
    EXPECT_TRUE(dynamic_cast<LessonTemplate::HintObjectTo*>(HintsManager::Inst()->CurrentHintObject()));

    const int stars = heart->StarCount();
    ASSERT_EQ(stars, heart->DotCount() + 1) << "a closed heart: its last star returns to dot 0";
    for (int i = 0; i < stars; ++i) {
        SCOPED_TRACE(i);
        // This also waits out the delay between a tap and the next star.
        ASSERT_TRUE(Shows(heart->StarAt(i)));
        // Checked before the tap: the next star must not come out by itself.
        if (i + 1 < stars) { EXPECT_FALSE(heart->StarAt(i + 1)->GetSceneObject()->ActiveSelf()); }
        heart->StarAt(i)->ClickOnMe();
        // A second tap during the shrink does nothing.
        heart->StarAt(i)->ClickOnMe();
        Step(3);
        // After three frames line i - 1 only needs to have begun its fade, while dot i must be
        // fully visible. On the last star i equals DotCount, so there is no dot to check.
        if (i >= 1) { EXPECT_GT(heart->LineAt(i - 1)->Alpha(), 0.0f); }
        if (i < heart->DotCount()) { EXPECT_EQ(heart->DotAt(i)->Alpha(), 1.0f); }
        // The next star is still waiting for its delay, so the tapped one is the last shown and
        // must give no hint.
        if (i + 1 < stars) { EXPECT_FALSE(game->GetHintPositions(start, end, onHint)) << "the tapped star is no hint"; }
    }
    // No star follows the last, so the index stops there instead of running past the list.
    EXPECT_EQ(heart->LastShownStarIndex(), stars - 1);
    // The lock comes with the completion, which starts a line fade after the last tap. A single
    // log line shows that the second tap on the last star was ignored.
    ASSERT_TRUE(StepUntil([&] { return game->RepetitionButtonLocked(); }, 60));
    EXPECT_EQ(log->Count("Complete the shape"), 1) << "the completion runs once";
    // Locked from the completion to the next picture.
    auto* voice = VoiceOver::Inst();
    // Presses the repeat button on every locked frame, and none of the presses may set the voice's
    // flag. The limit of 900 frames turns a lock that never opens into a failure instead of an
    // endless loop.
    for (int frame = 0; game->RepetitionButtonLocked(); ++frame) {
        ASSERT_LT(frame, 900) << "the next picture comes";
        game->RepetitionButtonHandler();
        ASSERT_FALSE(voice->RepetitionButtonDoesNothing);
        Step();
    }
    auto* second = game->CurrentShape();
    ASSERT_EQ(second->GetSceneObject()->Name(), "Star");
    EXPECT_FALSE(heart->GetSceneObject()->ActiveSelf());
    // The last star also shows the last dot.
    const int last = second->StarCount() - 1;
    // With n stars there are n + 1 dots: the taps show dots 0 to n - 1, and the last tap shows dot
    // n as well.
    ASSERT_EQ(second->DotCount(), second->StarCount() + 1);
    for (int i = 0; i <= last; ++i) {
        ASSERT_TRUE(Shows(second->StarAt(i)));
        second->StarAt(i)->ClickOnMe();
        Step(2);
    }
    // The last star shows its own dot and the final one, so both are checked.
    EXPECT_EQ(second->DotAt(last)->Alpha(), 1.0f);
    EXPECT_EQ(second->DotAt(second->DotCount() - 1)->Alpha(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    // Runs on for a while, so that a second finish sent late would be counted too.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    ExpectNoErrorLogged();
}

TEST_F(StarGameTest, AMissingEntryOfTheShapeListIsLeftOutWithOneLineAndTheOthersArePlayed)
{
    // The list has to be changed before the first frame, because the game sorts and reads it when
    // it starts.
    auto* game = LoadUnstarted();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->ShapesList.size(), 2u);
    // The gap goes between the two pictures, giving Heart, empty, Star; that is why the expected
    // message names index 1.
    game->ShapesList.insert(game->ShapesList.begin() + 1, engine::Ref<Shape>());
    Step();
    EXPECT_EQ(log->Count("ShapesList[1]: a missing picture is left out; the others are played"), 1);
    const auto warnings = log->Entries();
    // Counts every entry that mentions the list, so a second report in other words would fail as
    // well.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const auto& e) { return e.message.find("ShapesList") != std::string::npos; }),
              1);
    // Both pictures are played to the one finish.
    for (const char* name : {"Heart", "Star"}) {
        SCOPED_TRACE(name);
        // The name alone is not enough: the lock lasts from one picture's completion until the
        // next is ready, so tapping starts only once it is open.
        ASSERT_TRUE(StepUntil([&] { return game->CurrentShape() && game->CurrentShape()->GetSceneObject()->Name() == name &&
                                           !game->RepetitionButtonLocked(); },
                              900));
        auto* shape = game->CurrentShape();
        for (int i = 0; i < shape->StarCount(); ++i) {
            ASSERT_TRUE(Shows(shape->StarAt(i)));
            shape->StarAt(i)->ClickOnMe();
            Step(2);
        }
    }
    // Reaching the finish shows that the gap did not hold up the step from Heart to Star.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    ExpectNoErrorLogged();
}

TEST_F(StarGameTest, APictureOfOneStarShowsNoLineAndCompletesAfterTheLineTime)
{
    auto* game = LoadUnstarted();
    ASSERT_TRUE(game);
    auto* heart = game->ShapesList.at(0).Get();
    // With one star, the tap on star 0 draws no line, and the next index, 1, is already the end of
    // the list, so StarClicked goes straight to the delayed completion.
    heart->_starsList.resize(1);
    Step();
    ASSERT_TRUE(Shows(heart->StarAt(0)));
    heart->StarAt(0)->ClickOnMe();
    Step(2);
    EXPECT_EQ(heart->DotAt(0)->Alpha(), 1.0f);
    // The picture keeps all its lines although it has one star, so each of them must still be
    // invisible.
    for (int i = 0; i < heart->LineCount(); ++i) EXPECT_EQ(heart->LineAt(i)->Alpha(), 0.0f) << i;
    // Two frames after the tap the completion must still be waiting.
    EXPECT_FALSE(game->RepetitionButtonLocked());
    // The completion follows after the line's fade time (0.3 s in the sample).
    Step(12);
    // The lock must be open 14 frames after the tap and closed after 24, which holds the delay
    // between two bounds.
    EXPECT_FALSE(game->RepetitionButtonLocked());
    Step(10);
    EXPECT_TRUE(game->RepetitionButtonLocked());
    // The lock alone does not show how often the completion ran; the log count does.
    EXPECT_EQ(log->Count("Complete the shape"), 1);
}

} // namespace
} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de::test
