// The presented lessons' kit in the frame loop: the teacher's calls, the master's voice routine on
// a source whose one-shots overlap, and the task-voice convention with the repeat button.
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"
#include "GameContents/kits/presented_lesson_kit/TaskVoice.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"
#include "GameContents/kits/presented_lesson_kit/tests/KitFixture.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::PresentedLessonKit::test {
namespace {

engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::AudioClip::Create(name, int(seconds * 8000), 1, 8000); }

// A master of two steps whose closing raises the finish twice over: it is raised once.
class TwoStepMaster : public MasterRound {
public:
    engine::Ref<TeacherElement> teacher;
    std::vector<TeacherStep> intro, outro;
    using MasterRound::Finish;

protected:
    TeacherElement* Teacher() const override { return teacher.Get(); }
    std::vector<TeacherStep> IntroSteps() override { return intro; }
    std::vector<TeacherStep> OutroSteps() override { return outro; }
};

class Element : public TaskVoiceElement {
public:
    void Begin() { AddRepetitionListener(); }
    void End() { RemoveRepetitionListener(); }
};

class PresentedLessonKitTest : public AnimHubTest {
protected:
    TeacherElement* Teacher()
    {
        auto* obj = engine::SceneObject::Create("Teacher");
        auto* teacher = obj->AddComponent<SpaceTeacherElmnt>();
        teacher->_audioSource = obj->AddComponent<engine::AudioSource>();
        teacher->flipAudio = Clip("flip", 0.3f);
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(
            FacedFigure({"calm", "wow"}, R"("talk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 3}]}}},
                                            "wave": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 3}]}}})"),
            "teacher"));
        rig->Initialize();
        teacher->_rigVisual = rig;
        return teacher;
    }
    // A master with its voice source and a teacher, asleep until its object is activated.
    TwoStepMaster* Master()
    {
        auto* obj = engine::SceneObject::Create("Master");
        obj->SetActive(false);
        auto* master = obj->AddComponent<TwoStepMaster>();
        master->_audioSource = obj->AddComponent<engine::AudioSource>();
        master->teacher = Teacher();
        return master;
    }
    static std::string Face(TeacherElement* t) { return t->_rigVisual->GetSkeleton()->FindSlot("face")->GetAttachment()->name; }
    static std::string On(TeacherElement* t, int track)
    {
        auto entry = t->_rigVisual->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
};

// Each call replaces the whole state; the flip sound only with the flip; the face only when both
// its texts are given; disabled, the teacher is left with no animation.
TEST_F(PresentedLessonKitTest, TheTeacherReplacesItsStateAndChangesItsFaceWhenAsked)
{
    auto* teacher = Teacher();
    Step();
    teacher->_rigVisual->GetAnimationState()->SetAnimation(2, "wave", true);
    teacher->PlayAnimation("talk", "face", "wow", true, false);
    EXPECT_EQ(On(teacher, 0), "talk");
    EXPECT_EQ(On(teacher, 2), "") << "every track cleared first";
    EXPECT_TRUE(teacher->_rigVisual->GetAnimationState()->GetCurrent(0)->Loop());
    EXPECT_EQ(Face(teacher), "wow");
    EXPECT_FALSE(teacher->_audioSource->IsPlaying());
    teacher->PlayAnimation("wave", "face", "", false, true);
    EXPECT_EQ(Face(teacher), "wow") << "no face given: unchanged";
    EXPECT_TRUE(teacher->_audioSource->IsPlaying()) << "the flip sound";
    teacher->PlayAnimation("wave", "", "calm", false, false);
    EXPECT_EQ(Face(teacher), "wow");
    teacher->SetEnabled(false);
    EXPECT_EQ(On(teacher, 0), "");
}

// Two voices begun close together on the master's source end together; the follow-up runs
// after; the steps run in order with their waits; the finish is raised once.
TEST_F(PresentedLessonKitTest, TheMastersVoicesWaitForSilenceAndTheFinishComesOnce)
{
    auto* master = Master();
    master->slotName = "face";
    int followed = 0;
    double followedAt = 0;
    auto a = Clip("a", 2), b = Clip("b", 1);
    master->intro = {{"talk", true, false, "", 0.5f, [&] { master->StartRoutine(master->PlayAudio(a, {}, 0)); }, {}},
                     {"wave", false, true, "wow", 0.0f,
                      [&] {
                          master->StartRoutine(master->PlayAudio(b, [&]() -> engine::Routine {
                              ++followed;
                              followedAt = engine::Time::TimeSinceStart();
                              co_return;
                          }, 0));
                      },
                      {}}};
    master->outro = {{"talk", false, false, "", 0.2f, [&] { master->Finish(); }, {}}, {"", false, false, "", 0, [&] { master->Finish(); }, {}}};
    const double start = engine::Time::TimeSinceStart();
    master->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(On(master->teacher.Get(), 0), "talk");
    Step(31);
    EXPECT_EQ(On(master->teacher.Get(), 0), "wave");
    EXPECT_EQ(Face(master->teacher.Get()), "wow");
    Step(120);
    EXPECT_EQ(followed, 1);
    EXPECT_NEAR(followedAt - start, 2.0, 0.05) << "when the first, longer voice ended";
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    EXPECT_EQ(hub->Count("hideMegafone"), 2);
    master->FinishGame();
    Step(30);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(master->IsFinished());
}

// A wait of 0 s lasts to the next frame, as every wait does: with a `delay` of 0 the appear
// animation has its frame before the flip replaces it, and a voice asked for with no delay, the
// master's or a task voice of a game element, begins on the frame after.
TEST_F(PresentedLessonKitTest, AZeroWaitLastsToTheNextFrame)
{
    auto* master = Master();
    master->delay = 0;
    master->intro = {{"talk", false, false, "", master->delay, {}, {}},
                     {"wave", false, true, "", 0.5f, [&] { master->StartRoutine(master->PlayAudio(Clip("a", 1), {}, 0)); }, {}}};
    master->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(On(master->teacher.Get(), 0), "talk") << "the appear animation is drawn";
    Step();
    EXPECT_EQ(On(master->teacher.Get(), 0), "wave") << "the flip on the next frame";
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    EXPECT_FALSE(master->_audioSource->IsPlaying());
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the voice a frame after it was asked for";
    EXPECT_TRUE(master->_audioSource->IsPlaying());

    auto* elementObj = engine::SceneObject::Create("Element");
    auto* element = elementObj->AddComponent<Element>();
    element->_audioSource = elementObj->AddComponent<engine::AudioSource>();
    Step();
    element->StartRoutine(element->PlayAudio(Clip("task", 0.5f), {}, 0, true));
    EXPECT_EQ(hub->Count("hideRepeat"), 0);
    EXPECT_FALSE(element->_audioSource->IsPlaying());
    Step();
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    EXPECT_TRUE(element->_audioSource->IsPlaying());
}

// A press while the element's source plays is ignored; in silence it replays the last task voice
// with the megaphone and shows the button again after its length; after the task, or once the
// element is disabled, presses reach nothing.
TEST_F(PresentedLessonKitTest, TheRepeatButtonReplaysTheLastTaskOnlyInSilence)
{
    auto* obj = engine::SceneObject::Create("Element");
    auto* element = obj->AddComponent<Element>();
    element->_audioSource = obj->AddComponent<engine::AudioSource>();
    element->lastAudio = Clip("task", 1);
    element->Begin();
    element->Begin(); // once, however often added
    Step();
    element->StartRoutine(element->PlayAudio(Clip("planet", 0.5f), {}, 0, false));
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(40);
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "ignored while the planet spoke";
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    EXPECT_TRUE(element->_audioSource->IsPlaying());
    Step(61);
    EXPECT_EQ(hub->Count("hideMegafone"), 2);
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "after the clip's length";
    element->End();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(70);
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    element->Begin();
    element->SetEnabled(false);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(70);
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "disabled, it listens no more";
}

} // namespace
} // namespace GameContents::PresentedLessonKit::test
