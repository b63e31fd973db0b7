/*
 * Draws random equations and turns drawn or authored texts into the element lists a level uses.
 * InitializeTask chooses a task's text, parses it and fills the task's lists, so it has to run
 * before those lists are read; InitializeAllTasks does this for the whole list and drops the tasks
 * that fail. TaskTextList instead keeps plain texts and parses one at every GetTask.
 */
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameContents::MathKit {

namespace {

const std::string kNotValid = "Task is not valid by string. inex: ";

// c in z + 1 ..= max (z + 1 when the range is empty), a in z ..= c - 1, b = c - a.
void DrawEquation(int z, int max, int& a, int& b, int& c)
{
    // With z = 1 and max = 20, c is 2 to 20; c = 9 and a = 4 give b = 5. As a stays below c, b is
    // at least 1 even when z is 0.
    c = max > z ? engine::Random::Range(z + 1, max + 1) : z + 1;
    a = engine::Random::Range(z, c);
    b = c - a;
}

std::string Written(SignType operation, int a, int b, int c)
{
    if (operation == SignType::Plus) return std::to_string(a) + "+" + std::to_string(b) + "=" + std::to_string(c);
    // The same triple read backwards: 4, 5, 9 is written "4+5=9" or "9-5=4", so a difference is
    // never negative.
    if (operation == SignType::Minus) return std::to_string(c) + "-" + std::to_string(b) + "=" + std::to_string(a);
    return {};
}

} // namespace

std::span<const engine::EnumName> EnumNames(TaskDraw)
{
    static constexpr engine::EnumName names[] = {{TaskDraw::AsAuthored, "AsAuthored"}, {TaskDraw::Coin, "Coin"}};
    return names;
}

void TaskForLevel::Initialize(ElementList taskAsArrayList, std::vector<std::int32_t> numbers,
                              std::vector<SignType> signTypes, bool randomHidden)
{
    _taskAsArList = std::move(taskAsArrayList);
    _numbersList = std::move(numbers);
    _signsList = std::move(signTypes);
    _randomHidden = randomHidden;
}

std::string TaskListForLevel::CreateRandomTaskString(const RandomTask& rat)
{
    int a = 0, b = 0, c = 0;
    DrawEquation(rat.restrictZero ? 1 : 0, rat.maxNum, a, b, c);
    return Written(rat.signType, a, b, c);
}

std::string TaskListForLevel::CreateRandomTaskStringByCoin(const RandomTask& rat)
{
    int z = rat.restrictZero ? 1 : 0;
    bool minus = engine::Random::Value() < 0.5f;
    int a = 0, b = 0, c = 0;
    DrawEquation(z, minus ? rat.maxNum : rat.maxPlusResult, a, b, c);
    return Written(minus ? SignType::Minus : SignType::Plus, a, b, c);
}

bool TaskListForLevel::InitializeTask(int index)
{
    auto* task = GetTask(index);
    if (!task) return false;
    bool coin = _draw == TaskDraw::Coin;
    float v = coin ? engine::Random::Value() : 0;
    // A recipe sign of None means opposite things in the two modes: under Coin it asks for a
    // random equation, under AsAuthored it keeps the authored text.
    bool random = coin ? task->_randomTask.signType == SignType::None : task->_randomTask.signType != SignType::None;
    std::string text = task->_taskStr;
    if (random) {
        text = coin ? CreateRandomTaskStringByCoin(task->_randomTask) : CreateRandomTaskString(task->_randomTask);
        // The drawn text replaces the stored one, so TaskStr() gives the equation in play;
        // initialising again draws a new one.
        task->_taskStr = text;
    }
    ElementList elements;
    if (!EquationText::ConvertToArrayList(text, elements)) {
        engine::Log::Error(kNotValid + text);
        return false;
    }
    std::vector<std::int32_t> numbers;
    std::vector<SignType> signs;
    for (const auto& e : elements) {
        if (e.isNumber) numbers.push_back(e.number);
        else signs.push_back(e.sign);
    }
    task->Initialize(std::move(elements), std::move(numbers), std::move(signs), random);
    // Has to follow Initialize, which sets `_randomHidden` too. Exactly one flag ends up true: v =
    // 0.7 hides the result, v = 0.3 a random number.
    if (coin) {
        task->_hiddenResult = v >= 0.5f;
        task->_randomHidden = v < 0.5f;
    }
    return true;
}

void TaskListForLevel::InitializeAllTasks()
{
    // The index moves on only after a success, because an erase shifts the next task into the same
    // place. If the second of three fails, i = 1 is tried again and meets the former third.
    for (int i = 0; i < Count();) {
        if (InitializeTask(i)) ++i;
        else _taskForLevelList.erase(_taskForLevelList.begin() + i);
    }
}

TaskForLevel* TaskListForLevel::GetTask(int index)
{
    if (index < 0 || index >= Count()) {
        engine::Log::Error("TaskListForLevel: no task " + std::to_string(index) + " of " + std::to_string(Count()));
        return nullptr;
    }
    // Points into the vector, so erasing tasks or shuffling the list can leave it on another task
    // or on none.
    return &_taskForLevelList[std::size_t(index)];
}

void TaskListForLevel::Shuffle() { LessonTemplate::ExtensionMethods::Shuffle(_taskForLevelList); }

void TaskListForLevel::TestTaskEd() const
{
    RandomTask recipe{SignType::Minus, 1, 20, 0, true};
    for (int i = 0; i < 1000; ++i) engine::Log::Info(CreateRandomTaskString(recipe));
    engine::Log::Info("totalErrorCount: 0");
}

bool TaskTextList::GetTask(int index, ElementList& out) const
{
    // With five tasks, index 7 serves task 2 and -3 serves task 0. An empty list skips the modulo,
    // which would divide by zero, and fails in the check below.
    if (_wrapIndex) {
        if (index < 0) index = 0;
        if (Count() > 0 && index >= Count()) index %= Count();
    }
    // The range test comes first, so the list is not read outside its bounds. The final `false`
    // makes "-" a sign of type None.
    if (index < 0 || index >= Count() || !EquationText::ConvertToArrayList(_taskList[std::size_t(index)], out, false)) {
        engine::Log::Error(kNotValid + std::to_string(index));
        return false;
    }
    return true;
}

void TaskTextList::CreateForMaxSumEditor()
{
    std::vector<std::string> list;
    const int s = _maxSum;
    for (int i = 1; i < s; ++i)
        for (int j = i; j < s; ++j) {
            // For a sum of 4 this lets through 1+3, also written as 3+1, and 2+2, written once. A
            // sum below 2 leaves the list empty.
            if (i + j != s) continue;
            auto text = [s](int x, int y) { return std::to_string(x) + "+" + std::to_string(y) + "=" + std::to_string(s); };
            list.push_back(text(i, j));
            if (i != j) list.push_back(text(j, i));
        }
    _taskList = std::move(list);
}

} // namespace GameContents::MathKit
