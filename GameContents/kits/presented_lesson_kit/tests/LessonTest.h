#pragma once
// The presented lessons' test scene: the studio kit's canvas and hand, the lesson kit registered,
// audio silent and time-accurate, the hub recorded, and skeleton animations of given lengths.
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"
#include "GameContents/kits/presented_lesson_kit/Register.h"
#include "GameContents/kits/presented_lesson_kit/tests/KitFixture.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::PresentedLessonKit::test {

class LessonTest : public HubTest<LantorixKit::test::KitTest> {
protected:
    LessonTest() = default;
    // A lesson's fixture names its module, registered after the kit.
    explicit LessonTest(void (*registerModule)(engine::Registry&)) : _registerModule(registerModule) {}

    void SetUp() override
    {
        HubTest::SetUp();
        PresentedLessonKit::Register(engine->GetRegistry());
        if (_registerModule) _registerModule(engine->GetRegistry());
    }
    static float Now() { return float(engine::Time::TimeSinceStart()); }
    // A lesson begins when the object its scene built asleep (its master, say) wakes: the frame
    // after that.
    template <class T>
    void WakeAndStep(T* sleeper)
    {
        sleeper->GetSceneObject()->SetActive(true);
        Step();
    }
    // Steps until the canvas takes touches again, 20 s at the most.
    void UntilChoosable() { ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(20))); }
    // A tappable 120 x 120 picture at `at`.
    engine::Button* Tile(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr)
    {
        auto* obj = Node(name, at, parent);
        obj->GetComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
        obj->AddComponent<engine::Image>();
        return obj->AddComponent<engine::Button>();
    }
    // A skeleton graphic of the document `json` on a node under `parent`.
    engine::SkeletonGraphic* SkeletonRig(const std::string& name, engine::Transform* parent, const std::string& json)
    {
        auto* graphic = Node(name, {0, 0, 0}, parent)->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, name));
        graphic->Initialize();
        return graphic;
    }
    // A skeleton graphic of a `FacedFigure` under `parent`.
    engine::SkeletonGraphic* FacedRig(const std::string& name, engine::Transform* parent,
                                      const std::vector<std::string>& faces, const std::string& animations)
    {
        return SkeletonRig(name, parent, FacedFigure(faces, animations));
    }
    // The teacher's animation and face names the lessons' tests give their masters.
    static void NameTeacherSteps(PresentedLessonKit::MasterRound* master)
    {
        master->appearAnimationName = "appear";
        master->flipAnimationName = "flip";
        master->tasksAnimationName = "talk";
        master->outroAnimationsName = "bye";
        master->toDisAppearAnimationName = "toLeave";
        master->disAppearAnimationName = "leave";
        master->slotName = "face";
        master->emphaseSlotName = "wow";
        master->idleSlotName = "calm";
    }
    // The animation on `track`, or empty.
    static std::string On(engine::SkeletonGraphic* rig, int track)
    {
        auto entry = rig->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    // A skeleton graphic under `parent` with the given animations (as `Animations` writes them).
    engine::SkeletonGraphic* PlainRig(const std::string& name, engine::Transform* parent, const std::string& animations)
    {
        auto* graphic = Node(name, {0, 0, 0}, parent)->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(
            R"({"skeleton": {}, "bones": [{"name": "root"}], "animations": {)" + animations + "}}", name));
        graphic->Initialize();
        return graphic;
    }
    // A master scenario of form M, asleep until its object is activated, with one goodbye line of
    // `bye` seconds, a 0.5 s delay, a 1 s talk, every teacher step the 0.5 s "move", and its
    // teacher of form T (which also knows "idle" and "present") in `teacher`.
    template <class M, class T>
    M* SleepingMaster(float bye, T*& teacher)
    {
        auto* masterObj = Node("Master", {0, 0, 0});
        masterObj->SetActive(false);
        auto* master = masterObj->template AddComponent<M>();
        master->_audioSource = masterObj->template AddComponent<engine::AudioSource>();
        master->outroAudioClips = {LantorixKit::test::TestClip("bye", bye)};
        for (auto* name : {&master->appearAnimationName, &master->flipAnimationName, &master->tasksAnimationName,
                           &master->toDisAppearAnimationName, &master->disAppearAnimationName,
                           &master->toMiddleAnimationName})
            *name = "move";
        master->delay = 0.5f;
        master->waitIntroDelay = 1.0f;
        auto* teacherObj = Node("Teacher", {0, 0, 0});
        teacherObj->template AddComponent<engine::AudioSource>();
        teacher = teacherObj->template AddComponent<T>();
        teacher->_rigVisual = PlainRig("TeacherRig", teacherObj->GetTransform(),
                                       Animations({{"move", 0.5f}, {"idle", 1}, {"present", 1}}));
        master->teacher = teacher;
        return master;
    }

private:
    void (*_registerModule)(engine::Registry&) = nullptr;
};

} // namespace GameContents::PresentedLessonKit::test
