// The shelf word problems played from their packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_adf56eaf/GameMain.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/testing/WordProblemLessonTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <set>

namespace GameContents::QuillonCompany_math_adf56eaf {
// Declared by hand because the fixture needs the function's address as a template argument.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_adf56eaf::test {
namespace {

using MathKit::CountTracker;

// Binds the shared word problem helpers to the shelf lesson, and adds a wait and a search that
// read the live level.
class ShelfLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::WordProblemLessonTest, GameMain, &Register> {
protected:
    ShelfLessonTest() : ModuleLessonTest("math_adf56eaf") {}
    // Waits for the numbers to arrive and touches to open. The finishing level is ruled out
    // because its numbers stay on the shelf until it is cleared.
    bool WaitUntilOpen(GameMain* gm, int frames = 1500)
    {
        return StepUntil([&] { return gm->NumbersOnShelf() && gm->TouchesOpen() && !gm->LevelFinishing(); }, frames);
    }
    // Gives the first offered number that isn't the answer, or null if there is none.
    MathKit::NumberMovable* AWrongNumber(GameMain* gm)
    {
        for (const auto& nm : gm->Offered())
            if (nm->MyNumber() != gm->_answerBox->MyNumber()) return nm.Get();
        return nullptr;
    }
};

// Plays the three problems through, each with a full count, one refusal and the right answer. The
// expected values are worked out from the current task, not written down per level.
TEST_F(ShelfLessonTest, EveryProblemIsCountedAndAnsweredAndTheLessonFinishesOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->PlayableTasks().size(), 3u);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WaitUntilOpen(gm));
        const auto& task = *gm->CurrentTask();
        // After the second condition the objects taken away are gone (none when it takes 0).
        EXPECT_EQ(int(gm->Objects().size()), task.GetNumber(0) - task.GetNumber(1));
        EXPECT_EQ(gm->_answerBox->MyNumber(), task.Answer());
        // The shelf offers the answer and two other numbers.
        ASSERT_EQ(gm->Offered().size(), 3u);
        // Adds 1 for each offered number equal to the answer. Exactly 1 means the answer is there
        // and no wrong choice repeats it.
        int answers = 0;
        for (const auto& nm : gm->Offered()) answers += nm->MyNumber() == task.Answer();
        EXPECT_EQ(answers, 1);
        if (level == 0) {
            Screenshot("math-adf56eaf-level", gm->Offered().at(0).Get());
            // The things counted are pictures of apples, in many shades, not flat discs.
            for (const auto& o : gm->Objects()) {
                auto* image = o->GetSceneObject()->GetComponent<engine::Image>();
                ASSERT_TRUE(image && image->GetSprite() && image->GetSprite()->GetTexture());
                const auto& texture = *image->GetSprite()->GetTexture();
                // Holds each distinct colour once, packed into one integer: red 1, green 2, blue 3
                // becomes 0x010203. Only fully opaque texels count, so soft edges can't add
                // shades.
                std::set<uint32_t> shades;
                for (int y = 0; y < texture.Height(); ++y)
                    for (int x = 0; x < texture.Width(); ++x) {
                        const engine::Color32 c = texture.Texel(x, y);
                        if (c.a == 255) shades.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
                    }
                EXPECT_GT(shades.size(), 16u) << "an apple's picture";
            }
        }

        // Counting the objects by touch shows the answer in the box.
        auto* tracker = CountTracker::Inst();
        // Each object left in the row is tapped once, so the count must equal what remains after
        // the drop.
        for (const auto& o : gm->Objects()) TapWorld(o->GetTransform()->Position());
        EXPECT_EQ(tracker->CurrentCount(), task.Answer());
        // The number in the box is given 20 frames to become fully opaque before its alpha is
        // read.
        Step(20);
        EXPECT_EQ(tracker->AnswerAlpha(), 1.0f);

        RefusedByTheBox(gm, AWrongNumber(gm));
        ASSERT_TRUE(AnswerRight(gm));
        // CheckMatch turns this timer off when the number matches.
        EXPECT_FALSE(tracker->ResetTimerOn()) << "the right answer stops the count's reset";
        EXPECT_TRUE(gm->RepetitionButtonLocked());
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    // Keeps stepping after the finish, so that a second one would be caught.
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(gm->LevelsStarted(), 3);
    ExpectNoErrorLogged();
}

// Covers the mover's two paths: a release that must be ignored, and a snap that needs no touch at
// all.
TEST_F(ShelfLessonTest, ARightNumberOverTheBoxSnapsHeldOrNotAndAReleaseNeedsItInteractable)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    EXPECT_TRUE(ReleaseIgnoredWhileNotInteractable(AWrongNumber(gm)->InMo.Get()));
    auto* right = RightPiece(gm);
    ASSERT_TRUE(right);
    auto* inMo = right->GetComponent<MathKit::NumberMovable>()->InMo.Get();
    // Put over the box without a touch: every piece not yet snapped is checked every frame.
    inMo->GetTransform()->SetPosition(gm->_answerBox->GetTransform()->Position());
    // Ten frames are enough, because the match is found by the check made each frame and not by a
    // release.
    ASSERT_TRUE(StepUntil([&] { return inMo->Snapped(); }, 10));
    EXPECT_FALSE(inMo->IsBeingHold());
    // A snapped number can't be picked up again, so the answer can't be pulled back out of the
    // box.
    EXPECT_FALSE(inMo->SelectionAllowed());
    EXPECT_TRUE(StepUntil([&] { return gm->LevelFinishing(); }, 240));
}

// Uses the G key to ask for a repeat, first after the question and then during the answer voice.
TEST_F(ShelfLessonTest, ARepeatReplaysTheQuestionOnceAndNotDuringTheAnswer)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    // The question must have ended first; otherwise its first playing could be mistaken for the
    // repeat.
    ASSERT_TRUE(StepUntil([&] { return gm->QuestionSoundPlayed(); }, 600));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    // While set, this flag makes the repeat button do nothing, so one repeat can't start on top of
    // another. Its return to false marks the end of the repeat.
    EXPECT_TRUE(LessonTemplate::VoiceOver::Inst()->RepetitionButtonDoesNothing);
    EXPECT_TRUE(HearsWithin("question", 10));
    auto* voice = LessonTemplate::VoiceOver::Inst();
    ASSERT_TRUE(StepUntil([&] { return !voice->RepetitionButtonDoesNothing; }, 300)) << "the repeat ends";
    ASSERT_TRUE(AnswerRight(gm));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    // A repeat would have set the flag, as it did above, so finding it still false shows that the
    // key was ignored.
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "no repeat during the answer voice";
}

// Uses the first number of the equation, which speaks and grows when tapped and must then return
// to its normal state.
TEST_F(ShelfLessonTest, APieceOfTheRowSaysItselfOncePerClickAndZoomsForAMoment)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    auto* number = gm->StillNumbers()[0].Get();
    const auto at = number->GetTransform()->Position();
    TapWorld(at);
    // Clicks are refused from the first tap until the number has finished, which is what the
    // second tap relies on.
    EXPECT_FALSE(number->_clickAllowed);
    EXPECT_GT(number->GetTransform()->LocalScale().x, 1.0f);
    TapWorld(at); // while it speaks: ignored
    // Counts the sources playing this number's clip, so a 5 is looked up as "n5"; a second voice
    // would make it 2.
    int speaking = 0;
    for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
        if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == "n" + std::to_string(number->MyNumber())) ++speaking;
    EXPECT_EQ(speaking, 1);
    ASSERT_TRUE(StepUntil([&] { return number->_clickAllowed; }, 120));
    // The scale must be exactly 1 again once clicks are allowed, so repeated taps can't make the
    // number grow bit by bit.
    EXPECT_EQ(number->GetTransform()->LocalScale().x, 1.0f);
}

// Nothing is touched after the numbers arrive, so the hint has to come from waiting alone.
TEST_F(ShelfLessonTest, LeftAloneAfterTheQuestionTheHintHandShowsTheWay)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    HintShowsWhenLeftAlone(gm);
}

} // namespace
} // namespace GameContents::QuillonCompany_math_adf56eaf::test
