// The task-card lesson played from its packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/GameMain.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/row/Hidden.h"
#include "GameContents/kits/math_kit/row/Sign.h"
#include "GameContents/kits/math_kit/testing/MathLessonTest.h"

#include "engine/assets/Instantiate.h"
#include "engine/input/InputSimulator.h"

#include <algorithm>
#include <optional>
#include <set>

namespace GameContents::QuillonCompany_math_fdc67f9d {
// Declared here because the fixture below takes the function's address as a template argument.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_fdc67f9d::test {
namespace {

using LessonTemplate::VoiceOver;
using MathKit::Hidden;

// Drives the lesson by touches and reads its state through GameMain's public getters. Each wait
// has a frame limit, so a lesson that gets stuck fails its test instead of hanging it.
// PlayNextCard holds the full course of one task and is shared by the tests that solve cards.
class TaskCardLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::MathLessonTest, GameMain, &Register> {
protected:
    TaskCardLessonTest() : ModuleLessonTest("math_fdc67f9d") {}

    // The grid voice has ended and the cards take taps.
    bool WaitForGrid(GameMain* gm, int frames = 900)
    {
        return StepUntil(
            [&] {
                // The repeat lock is freed only when the grid voice ends, so it tells that the
                // voice is over; the panel and the flippers are checked apart because each can
                // refuse a tap by itself.
                if (gm->ExampleIsShown() || gm->RepetitionButtonLocked() || !gm->TouchesOpen()) return false;
                for (const auto& c : gm->Cards())
                    if (!c->Flipper() || !dynamic_cast<LessonTemplate::CardFlipper*>(c->Flipper())->Clickable()) return false;
                return true;
            },
            frames);
    }
    // The open task's row and cards stand still and take touches.
    bool WaitForTask(GameMain* gm, int frames = 600)
    {
        // Both are needed: TaskArrived stays true while a wrong card goes home, and the touches
        // are closed during that time.
        return StepUntil([&] { return gm->TaskArrived() && gm->TouchesOpen(); }, frames);
    }
    // Presses and releases at one point, with frames stepped after each so the lesson sees them as
    // separate events.
    void Tap(engine::Vector3 world)
    {
        const auto at = LessonTemplate::testing::ScreenOf(world);
        LessonTemplate::testing::PressAndMove(at, at, 1);
        Step(2);
        LessonTemplate::testing::Release();
        Step(2);
    }
    // The card the grid's hint points at.
    static Card* NextCard(GameMain* gm)
    {
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        // While a task is open the hint gives no object, so this also returns null then.
        if (!gm->GetHintPositions(start, end, onHint) || !onHint) return nullptr;
        return onHint->GetComponent<Card>();
    }
    static Hidden* Gap(GameMain* gm) { return gm->Row()->hiddensList[0].Get(); }
    // With equal false it gives the first card of another number: among 7, 5 and 2, asking for 5
    // gives 5 with true and 7 with false.
    static NumberCard* CardNumbered(GameMain* gm, int number, bool equal)
    {
        for (const auto& c : gm->Movables())
            if ((c->MyNumber() == number) == equal) return c.Get();
        return nullptr;
    }

    // The spread of brightness inside what an object covers on the screen just drawn: a text or
    // a digit on its card stands out from the card by that much.
    static int Contrast(const engine::Component* about)
    {
        const auto rect = about ? engine::testing::ScreenRectOf(about->GetSceneObject()) : std::nullopt;
        // An object without a screen rect gives -1 and so fails every threshold used below.
        if (!rect) return -1;
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        int low = 255, high = 0;
        // Leaves out a margin of 4 pixels so the object's edge does not count as contrast, and
        // samples every second pixel.
        for (int y = rect->y + 4; y < rect->y + rect->height - 4; y += 2)
            for (int x = rect->x + 4; x < rect->x + rect->width - 4; x += 2) {
                if (x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height()) continue;
                const auto c = screen.Texel(x, y);
                // Weighted brightness from 0 to 255: white gives 255, pure red 255 * 3 / 10 = 76.
                const int luma = (c.r * 3 + c.g * 6 + c.b) / 10;
                low = std::min(low, luma);
                high = std::max(high, luma);
            }
        // If no pixel was sampled the result is 0 - 255 = -255, which fails as well.
        return high - low;
    }
    // An open task reads clearly: its numbers and the offered cards stand out, the gap shows,
    // and the dimmed grid behind still reads as cards with their equations.
    void ExpectReadable(GameMain* gm)
    {
        for (const auto& n : gm->Row()->_numberCardsList) {
            EXPECT_GE(Contrast(n.Get()), 120) << "the equation's " << n->MyNumber();
        }
        for (const auto& c : gm->Movables()) {
            EXPECT_GE(Contrast(c.Get()), 120) << "the offered " << c->MyNumber();
        }
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), Gap(gm)->GetSceneObject())) << "the gap";
        // The equation's signs read on the ground behind them.
        int signs = 0;
        for (auto* sign : engine::SceneObject::FindObjectsOfType<MathKit::Sign>()) {
            // The search covers the whole scene, so signs that are not showing are passed over.
            if (!sign->GetSceneObject()->ActiveInHierarchy()) continue;
            const auto rect = engine::testing::ScreenRectOf(sign->GetSceneObject());
            if (!rect) continue;
            EXPECT_TRUE(engine::testing::Reads(*engine::RenderTexture::ScreenBuffer(), *rect, 3.0f, sign->GetSceneObject()->Name()));
            ++signs;
        }
        EXPECT_GE(signs, 2) << "an operation's sign and the equals sign";
        for (const auto& card : gm->Cards()) {
            // A lower bar than the 120 above, because these cards lie behind the dimmer.
            EXPECT_GE(Contrast(card.Get()), 80) << "a dimmed task card still reads";
        }
    }

    // Opens the next card, checks what it offers, refuses a wrong card, drops the right one and
    // waits until the card has turned; false (with failures) when the level did not play so.
    bool PlayNextCard(GameMain* gm, bool screenshot = false)
    {
        auto* card = NextCard(gm);
        if (!card) {
            ADD_FAILURE() << "no card left to open";
            return false;
        }
        Tap(card->GetTransform()->Position());
        if (!WaitForTask(gm)) {
            ADD_FAILURE() << "the task did not arrive";
            return false;
        }
        if (screenshot) {
            Screenshot("math-fdc67f9d-level", gm->Row());
            ExpectReadable(gm);
        }
        auto* gap = Gap(gm);
        // The two other numbers are never the equation's own.
        std::set<int> equation;
        // Includes the hidden result, so for 2+3=5 the set is 2, 3 and 5; the right card is
        // therefore exempted in the loop below.
        for (const auto& n : gm->Row()->_numberCardsList) equation.insert(n->MyNumber());
        EXPECT_EQ(gm->Movables().size(), 3u);
        std::set<int> offered;
        for (const auto& c : gm->Movables()) {
            offered.insert(c->MyNumber());
            if (c->MyNumber() != gap->MyNumber) {
                EXPECT_FALSE(equation.contains(c->MyNumber())) << c->MyNumber();
            }
        }
        // A set drops duplicates, so three entries from three cards prove that the numbers differ.
        EXPECT_EQ(offered.size(), 3u) << "three different numbers";
        EXPECT_TRUE(offered.contains(gap->MyNumber));

        auto* wrong = CardNumbered(gm, gap->MyNumber, false);
        // Taken before the drag, as it is the place the card has to return to.
        const auto home = wrong->GetTransform()->Position();
        DragWorld(home, gap->GetTransform()->Position());
        EXPECT_TRUE(HearsWithin("wrong", 30)) << "a wrong card sounds the refusal";
        EXPECT_FALSE(gm->TouchesOpen()) << "no touches while it goes home";
        EXPECT_TRUE(ComesHome(wrong, home));
        EXPECT_TRUE(StepUntil([&] { return gm->TouchesOpen(); }, 60)) << "touches open once it is home";
        // The refused card must leave no trace: neither the gap nor the task card counts as
        // solved.
        EXPECT_FALSE(gap->IsDone());
        EXPECT_FALSE(card->done);

        // The hint goes from where the right card is now to the gap.
        auto* right = CardNumbered(gm, gap->MyNumber, true);
        const auto rightHome = right->GetTransform()->Position();
        const auto gapAt = gap->GetTransform()->Position();
        // Holds the right card halfway to the gap without letting go, so its present place and its
        // home are clearly apart.
        LessonTemplate::testing::PressAndMove(LessonTemplate::testing::ScreenOf(rightHome),
                                              LessonTemplate::testing::ScreenOf((rightHome + gapAt) * 0.5f), 4);
        Step(3);
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        EXPECT_TRUE(gm->GetHintPositions(start, end, onHint));
        // Shows that the card really left home; without this the next check could pass on a hint
        // that starts from the home place.
        EXPECT_GT(engine::Vector2::Distance(start, rightHome), 0.5f);
        EXPECT_LT(engine::Vector2::Distance(start, right->GetTransform()->Position()), 1e-3f) << "the hint starts at the right card";
        EXPECT_LT(engine::Vector2::Distance(end, gapAt), 1e-3f) << "and ends at the gap";
        // Let go short of the gap, the card has to fly home and be ready for a second drag.
        LessonTemplate::testing::Release();
        EXPECT_TRUE(ComesHome(right, rightHome));
        // Open touches alone are not enough for the next drag; the card itself must allow
        // selection again.
        EXPECT_TRUE(StepUntil([&] { return gm->TouchesOpen() && right->InMo->SelectionAllowed(); }, 60));
        DragWorld(right->GetTransform()->Position(), gapAt);
        // The card is marked done as soon as the answer is accepted, well before it turns, which
        // is why the turn has a wait of its own at the end.
        if (!StepUntil([&] { return card->done; }, 240)) {
            ADD_FAILURE() << "the right card did not fill the gap";
            return false;
        }
        EXPECT_TRUE(gm->RepetitionButtonLocked()) << "no repeat during the praise";
        // The turned card and the closed task are separate signs, and both must hold before the
        // caller goes on.
        return StepUntil([&] { return !card->Flipper()->IsOnFront() && !gm->ExampleIsShown(); }, 600);
    }
};

// Each effect plays on an object of its own under the sound manager's object.
TEST_F(TaskCardLessonTest, EffectsPlayOnChildrenOfTheSoundManager)
{
    ExpectEffectSourcesParented<GameMain>("math_fdc67f9d", true);
}

// Solves the cards in the order the hint suggests, then checks that the finish event comes once
// and only after the closing voice.
TEST_F(TaskCardLessonTest, EveryCardIsSolvedByDragsAndTheLessonFinishesOnceAfterTheClosingVoice)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitForGrid(gm));
    ASSERT_EQ(gm->Cards().size(), 3u);
    for (std::size_t k = 0; k < gm->Cards().size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(NextCard(gm), gm->Cards()[k].Get()) << "the grid's hint taps the first unsolved card";
        // The screenshot and the readability checks are made for the first card only.
        ASSERT_TRUE(PlayNextCard(gm, k == 0));
        // After the last card the closing voice takes the repeat lock again, so there is no open
        // grid to wait for.
        if (k + 1 < gm->Cards().size()) {
            ASSERT_TRUE(WaitForGrid(gm));
            // A solved card takes no more taps.
            Tap(gm->Cards()[k]->GetTransform()->Position());
            EXPECT_FALSE(gm->ExampleIsShown());
        }
    }
    ASSERT_TRUE(HearsWithin("finish", 600));
    // The voice and the event share a name: the voice is already heard here while the event has
    // not been sent.
    EXPECT_EQ(hub->Count("finish"), 0) << "the finish waits for the closing voice";
    // A repeat press cannot cut the closing voice short.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(HearsWithin("finish", 2));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    EXPECT_FALSE(HearsWithin("finish", 1));
    // Steps on for another 240 frames to catch a finish sent twice.
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    ExpectNoErrorLogged();
}

// Tells an ignored press from an accepted one by RepetitionButtonDoesNothing, which the handler
// raises only when it replays a voice.
TEST_F(TaskCardLessonTest, TheRepeatPressReplaysTheGridVoiceOrTheTaskVoiceAndIsIgnoredDuringTheIntro)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    // During the intro the press is ignored, so the intro's end still opens the grid.
    ASSERT_TRUE(HearsWithin("intro", 30));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    // Still false, so the handler returned at the lock without touching the voice.
    EXPECT_FALSE(VoiceOver::Inst()->RepetitionButtonDoesNothing);
    // No card opens while the intro plays.
    Tap(gm->Cards()[0]->GetTransform()->Position());
    EXPECT_FALSE(gm->ExampleIsShown());
    ASSERT_TRUE(WaitForGrid(gm));

    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(VoiceOver::Inst()->RepetitionButtonDoesNothing);
    EXPECT_TRUE(HearsWithin("task1", 5)) << "on the grid the grid voice";
    // The flag falls again once the replay is over; until then another press would be ignored.
    ASSERT_TRUE(StepUntil([&] { return !VoiceOver::Inst()->RepetitionButtonDoesNothing; }, 120));

    Tap(NextCard(gm)->GetTransform()->Position());
    ASSERT_TRUE(WaitForTask(gm));
    // The task may arrive before its voice has ended, and only the voice's end frees the repeat
    // press.
    ASSERT_TRUE(StepUntil([&] { return !gm->RepetitionButtonLocked(); }, 120));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(HearsWithin("task2", 5)) << "in a task the task voice";
}

TEST_F(TaskCardLessonTest, TheIdleHandTapsTheFirstUnsolvedCardOnTheGridAndLeadsTheRightCardInATask)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    auto* hints = LessonTemplate::HintsManager::Inst();
    ASSERT_TRUE(WaitForGrid(gm));
    ASSERT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 400));
    EXPECT_EQ(hints->CurrentHintObject(), hints->_hintObject2.Get()) << "the tapping hand on the grid";
    EXPECT_EQ(hints->_objectOnHint.Get(), gm->Cards()[0]->GetSceneObject());

    // Opens the second card although the hint points at the first, so the task index checked below
    // must come from the tapped card.
    Tap(gm->Cards()[1]->GetTransform()->Position());
    ASSERT_TRUE(WaitForTask(gm));
    EXPECT_EQ(gm->CurrentTaskIndex(), gm->Cards()[1]->MyTaskIndex());
    ASSERT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 400));
    EXPECT_EQ(hints->CurrentHintObject(), hints->_hintObject1.Get()) << "the gliding hand in a task";
}

// Swaps in five tasks of which only 2+3=5 can be played, then expects a single card that still
// leads to the finish.
TEST_F(TaskCardLessonTest, TasksTheContentCannotPlayAreLeftOutAndTheOneLeftStillEndsTheLesson)
{
    auto* first = Load();
    ASSERT_TRUE(first);
    // A fresh lesson object with other tasks, started once the first one is gone.
    first->GetSceneObject()->SetActive(false);
    // Copied while inactive, so the copy does not start before its tasks and templates are
    // replaced.
    auto* copyObj = engine::Instantiate(first->GetSceneObject());
    // The cards are parented under the grid's own parent, so they are destroyed one by one rather
    // than with the lesson object.
    for (const auto& c : first->Cards()) engine::Object::Destroy(c->GetSceneObject());
    engine::Object::Destroy(first->GetSceneObject());
    Step();
    auto* gm = copyObj->GetComponent<GameMain>();
    // Among the refused, 99999999999 is beyond the 2147483647 a 32-bit int can hold, and 1+2+3=6
    // has seven elements instead of five.
    const char* texts[] = {"12+1=13", "99999999999+1=2", "1+2+3=6", "2+3=5", "5x2=10"};
    MathKit::TaskListForLevel tasks;
    for (const char* t : texts) {
        MathKit::TaskForLevel task;
        task.SetTaskString(t);
        tasks._taskForLevelList.push_back(task);
    }
    gm->SetTaskListEd(tasks);
    // Gives each of the five tasks a template, so that none is refused merely for lacking one.
    gm->_cardPrefs.resize(std::size(texts), gm->_cardPrefs[0]);
    copyObj->SetActive(true);
    Step();
    ASSERT_EQ(GameMain::Inst(), gm);
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GameMain: task " + std::to_string(i) + " left out"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "GameMain: task 3 left out"));
    ASSERT_EQ(gm->Cards().size(), 1u);
    // The only card is first in the list yet keeps its task's index, 3.
    EXPECT_EQ(gm->Cards()[0]->MyTaskIndex(), 3);
    ASSERT_TRUE(WaitForGrid(gm));
    ASSERT_TRUE(PlayNextCard(gm));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 900));
    // Extra frames after the finish, so that a second one would be counted.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::QuillonCompany_math_fdc67f9d::test
