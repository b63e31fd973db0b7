// The word problems' shared level cycle: tasks the content cannot play are left out with a log
// line naming them, the others are played in order, and the last one ends the lesson once.
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/math_kit/lesson/WordProblemLessonBase.h"

#include "protocol/testing/HubRecorder.h"

namespace GameContents::MathKit::test {
namespace {

// The smallest playable lesson: it records which tasks were started and how often a level was
// cleared, and leaves the level cycle itself to the base class.
class SketchLesson : public WordProblemLessonBase {
public:
    int cleared = 0;
    std::vector<int> started;

    bool CheckMatch(LessonTemplate::ICheckableAgainst*, LessonTemplate::ICheckable*) override { return false; }
    bool GetHintPositions(engine::Vector2&, engine::Vector2&, engine::SceneObject*&) override { return false; }
    void ResetCountRelated() override {}

protected:
    void Awake() override { LessonWake(); }
    void Start() override { BeginLesson(); }
    void OnDestroy() override { LessonCleanUp(); }
    std::string WhyUnplayable(const WordProblemTask& task) const override
    {
        // The returned text is the reason used in the log line; an empty one means the task can be
        // played.
        return task._numbers.empty() ? "it has no numbers" : "";
    }
    engine::Routine StartLevelCrnt() override
    {
        BeginLevel();
        // This is the index in the authored list, not among the playable tasks, so leaving out
        // task 1 gives 0 and then 2.
        started.push_back(_currentTaskIndex);
        co_return;
    }
    void ClearLevel() override { ++cleared; }
};

class WordProblemTest : public LessonTemplate::test::LessonTest {
protected:
    SketchLesson* MakeLesson(std::vector<std::vector<int>> tasks)
    {
        // The lesson is made asleep so that its tasks are in place before activation lets Awake
        // and Start run; BeginLesson would otherwise find an empty list.
        auto* lesson = MakeAsleep<SketchLesson>("GameMain");
        for (auto& numbers : tasks) {
            WordProblemTask task;
            task._numbers = std::move(numbers);
            lesson->_taskListForLevel.tasksList.push_back(std::move(task));
        }
        lesson->GetSceneObject()->SetActive(true);
        Step();
        return lesson;
    }
    HubTesting::HubRecorder hub;
};

TEST_F(WordProblemTest, ATaskTheContentCannotPlayIsLeftOutAndTheOthersReachTheEndOnce)
{
    auto* lesson = MakeLesson({{3, 2, 5}, {}, {1, 1, 2}});
    EXPECT_EQ(lesson->PlayableTasks(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GameMain: task 1 left out: it has no numbers"));
    EXPECT_EQ(lesson->started, (std::vector<int>{0}));

    // Both calls come before the next step, while the same level is current, so they must lead to
    // one clearing and one new level.
    lesson->StartFinishLevel();
    lesson->StartFinishLevel(); // a second right answer of the same level ends nothing more
    Step(3);
    EXPECT_EQ(lesson->started, (std::vector<int>{0, 2}));
    EXPECT_EQ(lesson->cleared, 1);
    EXPECT_FALSE(lesson->RepetitionButtonLocked());
    // The hub hears of the end only after the last playable level, which the next call finishes.
    EXPECT_EQ(hub.Count("finish"), 0);

    lesson->StartFinishLevel();
    Step(3);
    EXPECT_EQ(hub.Count("finish"), 1);
    EXPECT_TRUE(lesson->RepetitionButtonLocked());
    EXPECT_EQ(lesson->started.size(), 2u) << "no level after the last";
}

TEST_F(WordProblemTest, WithNoPlayableTaskTheLessonSaysSoAndStartsNoLevel)
{
    // The list holds one task, and that task has no numbers.
    auto* lesson = MakeLesson({{}});
    EXPECT_TRUE(lesson->started.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GameMain: no task can be played; the lesson cannot start"));
}

} // namespace
} // namespace GameContents::MathKit::test
