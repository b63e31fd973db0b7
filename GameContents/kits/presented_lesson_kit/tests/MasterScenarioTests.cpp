// The master-scenario frame in the frame loop: each lesson's introduction table as the teacher's
// animation starts over time, the hand-over to the game once the lines are silent, and the finish
// timed by the goodbye lines alone.
#include "GameContents/kits/presented_lesson_kit/MasterScenario.h"
#include "GameContents/kits/presented_lesson_kit/Register.h"
#include "GameContents/kits/presented_lesson_kit/tests/KitFixture.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace GameContents::PresentedLessonKit::test {
namespace {

engine::AudioClipPtr Voice(const std::string& name, float seconds)
{
    return engine::AudioClip::Create(name, int(seconds * 8000), 1, 8000);
}

class RecordingGame : public engine::Behaviour, public MasterGame {
public:
    double startedAt = -1;
    int starts = 0;
    void StartGame() override
    {
        ++starts;
        startedAt = engine::Time::TimeSinceStart();
    }
};

struct Started {
    double at;
    int track;
    std::string name;
    std::string face;
};

class MasterScenarioTest : public AnimHubTest {
protected:

    // A master of the given kind over a teacher whose animation starts are recorded with the face
    // shown at that moment; started when its object comes active.
    MasterScenario* Make(const std::function<MasterScenario*(engine::SceneObject*)>& add)
    {
        auto* teacherObj = engine::SceneObject::Create("Teacher");
        auto* source = teacherObj->AddComponent<engine::AudioSource>();
        auto* teacher = teacherObj->AddComponent<FarmTeacherElmnt>();
        teacher->flipAudio = Voice("flip", 0.2f);
        auto* rig = teacherObj->AddComponent<engine::SkeletonGraphic>();
        std::string animations;
        for (const char* name : {"appear", "flip", "talk", "toExit", "exit", "toMiddle", "idle"}) {
            if (!animations.empty()) animations += ",";
            animations += std::string("\"") + name +
                          R"(": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 3}]}}})";
        }
        rig->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(FacedFigure({"idle", "wow", "like", "heart"}, animations), "teacher"));
        rig->Initialize();
        teacher->_rigVisual = rig;
        EXPECT_EQ(teacher->_audioSource.Get(), source) << "the teacher speaks on its own object's source";
        // The face is set right after the animation: it is read on the next frame.
        rig->GetAnimationState()->OnStart().Add([this](engine::TrackEntry* entry) {
            started.push_back({engine::Time::TimeSinceStart() - startTime, entry->TrackIndex(),
                               entry->Animation() ? entry->Animation()->Name() : "", ""});
        });
        currentRig = rig;

        auto* obj = engine::SceneObject::Create("Master");
        obj->SetActive(false);
        auto* master = add(obj);
        master->_audioSource = obj->AddComponent<engine::AudioSource>();
        master->teacher = teacher;
        game = engine::SceneObject::Create("Game")->AddComponent<RecordingGame>();
        master->game = game;
        NameMasterScenarioSteps(master);
        master->likeSlotName = "like";
        masterObj = obj;
        return master;
    }
    void Begin()
    {
        startTime = engine::Time::TimeSinceStart();
        masterObj->SetActive(true);
    }
    double Now() const { return engine::Time::TimeSinceStart() - startTime; }
    // Steps until `done`, giving each recorded start the face shown a frame after it.
    bool StepRecording(const std::function<bool()>& done, int maxFrames)
    {
        return StepUntil([&] {
            for (auto& s : started)
                if (s.face.empty()) {
                    auto* face = currentRig->GetSkeleton()->FindSlot("face")->GetAttachment();
                    s.face = face ? face->name : "none";
                }
            return done();
        }, maxFrames);
    }

    std::vector<Started> started;
    RecordingGame* game = nullptr;
    engine::SceneObject* masterObj = nullptr;
    engine::SkeletonGraphic* currentRig = nullptr;
    double startTime = 0;
};

template <class T>
MasterScenario* Add(engine::SceneObject* obj)
{
    return obj->AddComponent<T>();
}

struct IntroCase {
    const char* lesson;
    MasterScenario* (*add)(engine::SceneObject*);
    std::vector<Started> steps; // time, track, animation, face after the step
};

// Each lesson's introduction, step by step; the game starts once the two 2.5 s lines, begun with
// the first flip at 1 s, have ended (the teacher has left before).
TEST_F(MasterScenarioTest, EachLessonIntroducesOnItsOwnTableAndTheGameWaitsForTheLines)
{
    const IntroCase cases[] = {
        {"farm",
         Add<FarmMasterScenario>,
         {{0, 0, "appear", "idle"}, {1, 0, "flip", "idle"}, {1.5, 0, "talk", "wow"}, {3.5, 0, "toExit", "idle"},
          {4, 1, "exit", "idle"}}},
        {"transport",
         Add<TransportMasterScenario>,
         {{0, 0, "appear", "idle"}, {1, 0, "flip", "idle"}, {1.5, 0, "talk", "wow"}, {3.5, 0, "toExit", "idle"},
          {4, 1, "exit", "idle"}}},
        {"fruit",
         Add<FruitMasterScenario>,
         {{0, 0, "appear", "idle"}, {1, 0, "flip", "idle"}, {1.4, 0, "flip", "wow"}, {1.5, 0, "talk", "wow"},
          {3.5, 0, "flip", "wow"}, {3.9, 0, "flip", "idle"}, {4, 0, "toExit", "idle"}, {4.5, 1, "exit", "idle"}}},
        {"letter cards",
         Add<LettersMasterScenario>,
         {{0, 0, "appear", "idle"}, {1, 0, "flip", "idle"}, {1.5, 0, "talk", "wow"}, {2.5, 0, "flip", "wow"},
          {3, 0, "talk", "like"}, {4, 0, "toExit", "idle"}, {4.5, 1, "exit", "idle"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lesson);
        started.clear();
        hub->entries.clear();
        auto* master = Make(c.add);
        master->introAudioClips = {Voice("line0", 2.5f), Voice("line1", 2.5f)};
        Begin();
        StepRecording([&] { return game->starts > 0; }, 600);
        ASSERT_EQ(started.size(), c.steps.size());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(c.steps[i].name + " at step " + std::to_string(i + 1));
            EXPECT_NEAR(started[i].at, c.steps[i].at, 0.05);
            EXPECT_EQ(started[i].track, c.steps[i].track);
            EXPECT_EQ(started[i].name, c.steps[i].name);
            EXPECT_EQ(started[i].face, c.steps[i].face);
        }
        EXPECT_NEAR(game->startedAt - startTime, 6.0, 0.05) << "when the second line has fallen silent";
        EXPECT_EQ(hub->Count("showMegafone"), 2) << "each line under a megaphone of its own";
        EXPECT_EQ(hub->Count("hideMegafone"), 2);
        Step(60);
        EXPECT_EQ(game->starts, 1);
        engine::Object::Destroy(masterObj);
    }
}

TEST_F(MasterScenarioTest, WithoutLinesTheGameStartsInTheExitStep)
{
    Make(Add<FarmMasterScenario>);
    Begin();
    StepUntil([&] { return game->starts > 0; }, 600);
    EXPECT_NEAR(game->startedAt - startTime, 4.0, 0.05);
    EXPECT_EQ(hub->Count("showMegafone"), 0);
}

struct GoodbyeCase {
    const char* what;
    MasterScenario* (*add)(engine::SceneObject*);
    std::vector<float> lines;
    double finishAt;
    std::string teacherThen; // the animation on track 0 at the finish
};

// The finish comes when the goodbye lines, begun with the flip after `delay`, have been waited
// out, whatever the teacher does then.
TEST_F(MasterScenarioTest, TheGoodbyeLinesAloneTimeTheFinish)
{
    const GoodbyeCase cases[] = {
        {"no lines: at the flip's start", Add<FarmMasterScenario>, {}, 1.0, "flip"},
        {"short lines: during the flip", Add<FruitMasterScenario>, {0.2f, 0.2f}, 1.4, "flip"},
        {"long lines: during the heart talk", Add<LettersMasterScenario>, {1.0f, 1.5f}, 3.5, "talk"},
        {"transport's long lines: while it idles", Add<TransportMasterScenario>, {4.0f}, 5.0, "idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hub->entries.clear();
        auto* master = Make(c.add);
        for (float seconds : c.lines) master->outroAudioClips.push_back(Voice("bye", seconds));
        Begin();
        // Without introduction lines the game takes over as the teacher leaves; it ends at once.
        StepUntil([&] { return game->starts > 0; }, 600);
        startTime = engine::Time::TimeSinceStart();
        master->StartRoutine(master->FinishCotask());
        StepUntil([&] { return hub->Count("finish") > 0; }, 900);
        EXPECT_NEAR(Now(), c.finishAt, 0.05);
        auto entry = master->teacher->_rigVisual->GetAnimationState()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Animation()->Name(), c.teacherThen);
        Step(400);
        EXPECT_EQ(hub->Count("finish"), 1);
        engine::Object::Destroy(masterObj);
    }
}

} // namespace
} // namespace GameContents::PresentedLessonKit::test
