// The teacher-state lessons' teacher in the frame loop: its two chains and their events, the
// megaphone kept by the line that showed it, the guarded lines, the rebuild on every animation,
// and the sound-effect player that is one per scene.
#include "GameContents/kits/presented_lesson_kit/tests/TeacherTest.h"

#include "engine/core/Log.h"

namespace GameContents::PresentedLessonKit::test {
namespace {

struct Counter {
    int n = 0;
    void Hit() { ++n; }
};

class TeacherBaseTest : public TeacherTest {};

// The greeting, the introduction, then the corner: each spoken step flips to its second face and
// talks with it, the megaphone shown during each line; `OnIntroEnded` once, after "out_corner".
TEST_F(TeacherBaseTest, SayHiGreetsIntroducesAndLeavesByTheCornerOnce)
{
    MakeSfx();
    auto* teacher = MakeTeacher<DirectionTeacherState>(5, 3, 1.0f);
    Step();
    Counter intro;
    teacher->OnIntroEnded.Add(&intro, &Counter::Hit);
    teacher->SayHi();
    EXPECT_EQ(On(teacher->animator.Get(), 0), "flip");
    EXPECT_EQ(Face(teacher), "idle");
    EXPECT_TRUE(teacher->isMegafonActive);
    Step(Frames(0.5f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "talk1") << "talking after the flip";
    EXPECT_EQ(Face(teacher), "greeting");
    Step(Frames(0.6f));
    EXPECT_EQ(hub->Count("hideMegafone"), 1) << "the greeting has ended";
    EXPECT_EQ(On(teacher->animator.Get(), 0), "flip") << "the introduction flips";
    Step(Frames(0.5f));
    EXPECT_EQ(Face(teacher), "stars");
    Step(Frames(0.6f));
    EXPECT_EQ(hub->Count("hideMegafone"), 2);
    EXPECT_EQ(On(teacher->animator.Get(), 0), "to_corner");
    EXPECT_EQ(intro.n, 0);
    Step(Frames(0.65f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "out_corner");
    Step(Frames(0.55f));
    EXPECT_EQ(intro.n, 1);
    Step(Frames(5));
    EXPECT_EQ(intro.n, 1);
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    EXPECT_FALSE(teacher->isMegafonActive);
    teacher->OnIntroEnded.Remove(&intro, &Counter::Hit);
}

// The return: "in_corner", "to_middle", the praise with face "like", the goodbye flip to
// "greeting" and "idle" looping; `OnOutroEnded` at every loop of "idle", so a listener that stays
// runs again and again.
TEST_F(TeacherBaseTest, ShowPraisesThenSaysGoodbyeAndOutroEndedRepeatsEveryIdleLoop)
{
    MakeSfx();
    auto* teacher = MakeTeacher<BoxGameTeacher>(6, 2, 1.0f);
    Step();
    Counter outro;
    teacher->OnOutroEnded.Add(&outro, &Counter::Hit);
    teacher->Show();
    EXPECT_EQ(On(teacher->animator.Get(), 0), "in_corner");
    Step(Frames(0.55f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "to_middle");
    Step(Frames(0.65f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "flip") << "the praise";
    Step(Frames(0.5f));
    EXPECT_EQ(Face(teacher), "like");
    Step(Frames(0.6f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "flip") << "the goodbye";
    Step(Frames(0.45f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "idle");
    EXPECT_EQ(Face(teacher), "greeting");
    EXPECT_EQ(outro.n, 0);
    Step(Frames(1.05f));
    EXPECT_EQ(outro.n, 1) << "after one loop of idle";
    Step(Frames(3));
    EXPECT_EQ(outro.n, 4) << "again at every loop";
    teacher->OnOutroEnded.Remove(&outro, &Counter::Hit);
}

// A chain without the praise goes from the return straight to the goodbye; a chain without the
// megaphone leaves the icon alone.
TEST_F(TeacherBaseTest, TheChainTableDropsThePraiseAndTheMegaphone)
{
    MakeSfx();
    auto* teacher = MakeTeacher<HouseGameTeacher>(7, 0, 1.0f);
    teacher->chain.praise = false;
    teacher->chain.megaphone = false;
    Step();
    teacher->Show();
    Step(Frames(1.2f));
    EXPECT_EQ(On(teacher->animator.Get(), 0), "flip");
    Step(Frames(0.5f));
    EXPECT_EQ(Face(teacher), "greeting") << "the goodbye's face at once";
    Step(Frames(2));
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    EXPECT_EQ(hub->Count("hideMegafone"), 0);
}

// Guarded lines do nothing while the teacher speaks; the megaphone is hidden only by the spoken
// line that showed it, never by a lesson's own line.
TEST_F(TeacherBaseTest, GuardedLinesWaitForSilenceAndLessonLinesLeaveTheMegaphone)
{
    MakeSfx();
    auto* lift = MakeTeacher<LiftGameTeacher>(6, 2, 1.0f);
    Step();
    Counter ended;
    lift->OnTeacherAudioEnded.Add(&ended, &Counter::Hit);
    lift->Gnom();
    Step();
    lift->Round1();
    Step(Frames(1.2f));
    EXPECT_EQ(ended.n, 1) << "the guarded line did not start";
    lift->Round1();
    Step(Frames(1.2f));
    EXPECT_EQ(ended.n, 2);
    EXPECT_EQ(hub->Count("hideMegafone"), 0) << "a lesson's line never hides the icon";

    GameEventManager::TriggerShowIconMegafone();
    lift->isMegafonActive = true; // as if some step had set it without owning a line
    lift->GnomEnd();
    Step(Frames(1.2f));
    EXPECT_EQ(hub->Count("hideMegafone"), 0);
    lift->OnTeacherAudioEnded.Remove(&ended, &Counter::Hit);

    auto* hands = MakeTeacher<DirectionTeacherState>(5, 3, 1.0f);
    Step();
    hands->StartTask();
    Step();
    hands->PlayTask();
    hands->NextTask();
    EXPECT_EQ(hands->currentTask, 1);
}

// Every animation rebuilds the skeleton: a completion listener added before it never runs.
TEST_F(TeacherBaseTest, PlayAnimationDropsEarlierCompletionListeners)
{
    auto* teacher = MakeTeacher<HamsterGameTeacher>(6, 0);
    Step();
    int completed = 0;
    teacher->PlayAnimation("to_corner", "like", false);
    teacher->animator->GetAnimationState()->OnComplete().Add([&](engine::TrackEntry*) { ++completed; });
    teacher->PlayAnimation("appear", "hearts", false);
    Step(Frames(1.5f));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Face(teacher), "hearts");
}

// A missing line is logged and ends in the next frame, so the chain still goes on.
TEST_F(TeacherBaseTest, AMissingLineIsLoggedAndTheChainGoesOn)
{
    auto* teacher = MakeTeacher<DirectionTeacherState>(0, 0);
    Step();
    Counter intro;
    teacher->OnIntroEnded.Add(&intro, &Counter::Hit);
    teacher->SayHi();
    Step(Frames(3));
    EXPECT_EQ(intro.n, 1);
    EXPECT_TRUE(log->Contains("lacks a spoken line"));
    teacher->LeftHand();
    EXPECT_TRUE(log->Contains("has no line 3"));
    teacher->OnIntroEnded.Remove(&intro, &Counter::Hit);
}

// The first player is the instance; a second one removes itself (its object stays); once the
// first is destroyed there is none, and a new one takes its place.
TEST_F(TeacherBaseTest, ASecondSoundPlayerRemovesItself)
{
    auto* first = MakeSfx("First");
    Step();
    EXPECT_EQ(DirectionSfxPlayer::Instance(), first);
    auto* second = MakeSfx("Second");
    auto* secondObject = second->GetSceneObject();
    Step();
    EXPECT_EQ(DirectionSfxPlayer::Instance(), first);
    EXPECT_EQ(secondObject->GetComponent<DirectionSfxPlayer>(), nullptr);
    EXPECT_TRUE(engine::SceneObject::Find("Second"));
    engine::Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_EQ(DirectionSfxPlayer::Instance(), nullptr);
    auto* third = MakeSfx("Third");
    Step();
    EXPECT_EQ(DirectionSfxPlayer::Instance(), third);
}

} // namespace
} // namespace GameContents::PresentedLessonKit::test
