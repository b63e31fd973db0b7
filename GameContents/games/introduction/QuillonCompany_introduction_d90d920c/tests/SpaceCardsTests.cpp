/*
 * Plays the space cards lesson with a real blackout panel and voice player, and checks the order
 * of voices, which taps count, and how the screen, the card and the next question overlap. A round
 * starts when the question has ended and the panel lets taps through; a tap then darkens the
 * screen, the card speaks, and the screen brightens while the card leaves. The tests report the
 * end of the card's leaving themselves, and the lesson waits for that report before the next task.
 * They can therefore place the next question before or after the end of the screen's return.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/GameSpace.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/Register.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_d90d920c::test {
namespace {

class SpaceCardsTest : public LessonTemplate::test::LessonTest {
protected:
    // The module is registered before its components are made, and the settings get their 0.3 s
    // grow time before they wake.
    void SetUp() override
    {
        LessonTest::SetUp();
        QuillonCompany_introduction_d90d920c::Register(engine->GetRegistry());
        auto* settings = MakeAsleep<Settings>("Settings");
        settings->SpaceBox = std::make_shared<SpaceBoxSettings>();
        settings->SpaceBox->_appearTime = 0.3f;
        Wake(settings);
        spec = std::make_shared<LessonTemplate::SoundsSpec>();
        spec->intro1 = Clip("intro1", 0.2f);
        spec->intro2 = Clip("intro2", 0.2f);
        spec->finishClip1 = Clip("finish1", 0.2f);
        voice = MakeVoices(spec);
        auto* panelObj = engine::SceneObject::Create("Blackout");
        group = panelObj->AddComponent<engine::CanvasGroup>();
        panel = panelObj->AddComponent<LessonTemplate::BlackoutPanel>();
        panel->cg = group;
        panel->_blackoutTime = 0.2f;
        // Lets the return take the time the lesson asks for, 1.3 s, instead of the panel's own 0.2
        // s; the tests tell the two apart.
        panel->_returnHonoursOverrideTime = true;
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        LessonTest::TearDown();
    }
    // The card gets no animator, so nothing here reports the end of its animations unless a test
    // does.
    SpaceBox* MakeBox(const std::string& name)
    {
        auto* card = Make<SpaceCard>(name + "Card");
        card->sound = Clip(name + "_card", 0.3f);
        auto* box = Make<SpaceBox>(name);
        box->_spaceCard = card;
        return box;
    }
    // `voices` is separate from the number of boxes, so a test can leave the voice list short.
    // Everything is filled in before the lesson wakes and reads it.
    GameSpace* Game(std::vector<SpaceBox*> boxes, int voices)
    {
        auto* game = MakeAsleep<GameSpace>("GameSpace");
        for (auto* b : boxes) game->_spaceBoxList.emplace_back(b);
        for (int i = 0; i < voices; ++i) game->_taskSounds.push_back(Clip("task" + std::to_string(i), 0.3f));
        game->_blackoutPanel = panel;
        Wake(game);
        return game;
    }
    // The name of the first clip found playing, or an empty string in silence.
    std::string Playing() const
    {
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip()) return s->Clip()->Name();
        return {};
    }
    // The moment a tap can be accepted. Silence alone would not do, as it also falls between the
    // end of a card's voice and the next question; the tap flag and the panel's block rule that
    // out.
    bool Asking(GameSpace* game) const { return !game->isClicked && !voice->IsSoundPlaying() && !group->BlocksRaycasts(); }

    LessonTemplate::VoiceOver* voice = nullptr;
    LessonTemplate::BlackoutPanel* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

TEST_F(SpaceCardsTest, EveryBoxOpensOnceInTheChildsOrderWithTheTaskVoicesInTurnToOneFinish)
{
    std::vector<SpaceBox*> boxes = {MakeBox("B0"), MakeBox("B1"), MakeBox("B2")};
    // One frame lets the boxes start and hide themselves before there is a lesson.
    Step();
    for (auto* b : boxes) {
        EXPECT_FALSE(b->GetSceneObject()->ActiveSelf()) << "hidden until the introduction has spoken";
        EXPECT_FALSE(b->Card()->GetSceneObject()->ActiveSelf());
    }
    auto* game = Game(boxes, 3);
    std::vector<std::string> voices;
    // Notes a clip only when it differs from the last one noted, so a voice that lasts many frames
    // is listed once. It has to run in every wait during which a new voice may start.
    auto heard = [&] {
        auto p = Playing();
        if (!p.empty() && (voices.empty() || voices.back() != p)) voices.push_back(p);
    };
    ASSERT_TRUE(StepUntil([&] { heard(); return boxes[0]->GetSceneObject()->ActiveSelf(); }, 600));
    EXPECT_EQ(voices, (std::vector<std::string>{"intro1", "intro2"}));
    EXPECT_TRUE(group->BlocksRaycasts()) << "no taps before the first question has ended";
    // Out of list order on purpose: the cards must follow the boxes tapped, 2, 0, 1, while the
    // task voices still go 0, 1, 2.
    for (int pick : {2, 0, 1}) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(StepUntil([&] { heard(); return Asking(game); }, 600));
        auto* box = boxes[std::size_t(pick)];
        box->OnClick();
        EXPECT_TRUE(game->isClicked);
        EXPECT_TRUE(group->BlocksRaycasts());
        EXPECT_TRUE(box->Card()->GetSceneObject()->ActiveSelf()) << "the card of the box tapped";
        // The card's voice, then the screen brightens over 1.3 s while the card goes.
        ASSERT_TRUE(StepUntil([&] { heard(); return !voice->IsSoundPlaying() && group->Alpha() > 0.99f; }, 300));
        ASSERT_TRUE(StepUntil([&] { heard(); return group->Alpha() < 0.99f; }, 300));
        // The full return takes 78 frames, so after 60 it must still be running; at the panel's
        // own time it would have ended after 12.
        Step(60); // 1 s on: the panel's own 0.2 s are long past
        EXPECT_GT(group->Alpha(), 0.01f) << "over 1.3 s, not the panel's own time";
        EXPECT_LT(group->Alpha(), 0.2f);
        EXPECT_FALSE(box->GetSceneObject()->ActiveSelf()) << "shrunk away";
        const int task = game->_currentTaskIndex;
        // Ten frames without the card's report: the task index must stay where it is.
        Step(10);
        EXPECT_EQ(game->_currentTaskIndex, task) << "the next task waits for the card's end";
        box->Card()->FinishDisappearAnim();
        box->Card()->FinishDisappearAnim(); // a second report runs nothing
    }
    ASSERT_TRUE(StepUntil([&] { heard(); return hub->Count("finish") > 0; }, 900));
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
    // Task voices keep their own order and each is followed by the card of the box tapped in that
    // round.
    EXPECT_EQ(voices, (std::vector<std::string>{"intro1", "intro2", "task0", "B2_card", "task1", "B0_card", "task2",
                                                "B1_card", "finish1"}));
    EXPECT_EQ(log->Count("space box click"), 3);
}

TEST_F(SpaceCardsTest, OfTwoBoxesTappedInOneFrameOnlyTheFirstIsAcceptedAndTheRepeatOnlyBeforeIt)
{
    std::vector<SpaceBox*> boxes = {MakeBox("B0"), MakeBox("B1")};
    auto* game = Game(boxes, 2);
    ASSERT_TRUE(StepUntil([&] { return boxes[0]->GetSceneObject()->ActiveSelf(); }, 600));
    // The box is visible but the question is still to end, so the direct call must be refused by
    // the lesson's own state; the panel's block does not stand in its way here.
    boxes[0]->OnClick();
    EXPECT_FALSE(game->isClicked) << "a tap during the question reaches no box";
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 600));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_EQ(Playing(), "task0");
    // Both taps come without a frame between them, and the later box in the list goes first, so it
    // is the order of taps that decides.
    boxes[1]->OnClick();
    boxes[0]->OnClick();
    EXPECT_FALSE(boxes[1]->_allowClick);
    EXPECT_TRUE(boxes[0]->_allowClick) << "the second tap of the frame is not accepted";
    EXPECT_FALSE(boxes[0]->Card()->GetSceneObject()->ActiveSelf());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "no repeat after the tap";
    // The log line belongs to accepted taps: three were made in this test and one counted.
    EXPECT_EQ(log->Count("space box click"), 1);
}

TEST_F(SpaceCardsTest, AnAcceptedTapForbidsTheHintUntilTheNextQuestionHasEnded)
{
    auto* hints = Make<LessonTemplate::HintsManager>("Hints");
    // Long enough that no hint appears by itself during the test.
    hints->_hintTimeOut = 100;
    std::vector<SpaceBox*> boxes = {MakeBox("B0"), MakeBox("B1")};
    auto* game = Game(boxes, 2);
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 600));
    EXPECT_TRUE(hints->_hintShowingAllowed);
    EXPECT_FALSE(hints->_paused);
    boxes[0]->OnClick();
    EXPECT_FALSE(hints->_hintShowingAllowed);
    EXPECT_TRUE(hints->_paused);
    // Waits for the screen to brighten, when the card is leaving and its end can be reported.
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying() && group->Alpha() < 0.99f; }, 300));
    boxes[0]->Card()->FinishDisappearAnim();
    ASSERT_TRUE(StepUntil([&] { return voice->IsSoundPlaying(); }, 60));
    EXPECT_FALSE(hints->_hintShowingAllowed) << "not while the next question is asked";
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 600));
    EXPECT_TRUE(hints->_hintShowingAllowed);
}

// The screen's 1.3 s return can outlast the card and a short next question: the taps that
// question let through must not be blocked again when the return ends.
TEST_F(SpaceCardsTest, TheScreensReturnEndingAfterTheNextQuestionLeavesTheBoxesTappable)
{
    std::vector<SpaceBox*> boxes = {MakeBox("B0"), MakeBox("B1")};
    auto* game = Game(boxes, 2);
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 600));
    boxes[0]->OnClick();
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying() && group->Alpha() < 0.99f; }, 300));
    boxes[0]->Card()->FinishDisappearAnim();
    // The next question lasts 0.3 s and the return 1.3 s, so the question ends first and lets taps
    // through while the screen is still partly dark.
    ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 600));
    ASSERT_GT(group->Alpha(), 0.01f) << "the question ended before the return";
    // 120 frames are 2 s, more than the whole return needs.
    ASSERT_TRUE(StepUntil([&] { return group->Alpha() <= 0.0f; }, 120));
    // A few more frames, so that whatever runs at the end of the return has run before the block
    // is checked.
    Step(5);
    EXPECT_FALSE(group->BlocksRaycasts());
    boxes[1]->OnClick();
    EXPECT_TRUE(game->isClicked);
}

TEST_F(SpaceCardsTest, TaskVoicesShortOfTheBoxesAreLoggedAndTheTasksGoOnUnspoken)
{
    std::vector<SpaceBox*> boxes = {MakeBox("B0"), MakeBox("B1")};
    // One voice for two boxes: task 0 is spoken, task 1 gets an empty voice and must still become
    // tappable.
    auto* game = Game(boxes, 1);
    Step();
    EXPECT_TRUE(log->Contains("1 task voices for 2 boxes"));
    for (auto* b : boxes) {
        ASSERT_TRUE(StepUntil([&] { return Asking(game); }, 600));
        b->OnClick();
        // Full darkness is awaited first, since the alpha is also below 0.99 while the screen is
        // darkening, and the next wait could pass too early.
        ASSERT_TRUE(StepUntil([&] { return group->Alpha() > 0.99f; }, 300));
        ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying() && group->Alpha() < 0.99f; }, 300));
        b->Card()->FinishDisappearAnim();
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_d90d920c::test
