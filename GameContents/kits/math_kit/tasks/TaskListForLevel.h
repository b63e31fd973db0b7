#pragma once
#include "GameContents/kits/math_kit/tasks/EquationText.h"

#include "engine/core/FieldVisitor.h"

#include <span>
#include <string>
#include <vector>

namespace GameContents::MathKit {

// A recipe for a random equation.
struct RandomTask {
    SignType signType = SignType::None;
    std::int32_t minNum = 0; // kept for the editor; the generator does not read it
    std::int32_t maxNum = 0;
    std::int32_t maxPlusResult = 0; // the endless copy's bound of a sum
    bool restrictZero = true;

    template <class V>
    void Fields(V& v)
    {
        v("signType", signType)("minNum", minNum)("maxNum", maxNum)("maxPlusResult", maxPlusResult)(
            "restrictZero", restrictZero);
    }
};

// One level's equation: authored as a text or a recipe, parsed when the lesson starts.
class TaskForLevel {
public:
    TaskForLevel() = default;
    explicit TaskForLevel(int hiddenNumbersCount) : _hiddenNumberNums{hiddenNumbersCount} {}

    std::string _taskStr;
    RandomTask _randomTask;
    bool _randomHidden = false;
    bool _hiddenResult = false;
    std::vector<std::int32_t> _hiddenNumberNums, _hiddenSignNums;
    std::vector<std::int32_t> _numbersList;
    std::vector<SignType> _signsList;
    ElementList _taskAsArList;

    template <class V>
    void Fields(V& v)
    {
        v("_taskStr", _taskStr)("_randomTask", _randomTask)("_hiddenResult", _hiddenResult)(
            "_hiddenNumberNums", _hiddenNumberNums)("_hiddenSignNums", _hiddenSignNums);
    }

    const std::string& TaskStr() const { return _taskStr; }
    const RandomTask& GetRandomTask() const { return _randomTask; }
    bool HiddenResult() const { return _hiddenResult; }
    bool RandomHidden() const { return _randomHidden; }

    void Initialize(ElementList taskAsArrayList, std::vector<std::int32_t> numbers, std::vector<SignType> signTypes,
                    bool randomHidden);
    std::vector<std::int32_t> GetIndsOfHiddenNumbers() const { return _hiddenNumberNums; }
    std::vector<std::int32_t> GetIndsOfHiddenSigns() const { return _hiddenSignNums; }
    // The task's own lists, not copies.
    std::vector<std::int32_t>& GetNumbersListAsCopy() { return _numbersList; }
    std::vector<SignType>& GetSignTypesAsCopy() { return _signsList; }
    std::span<const Element> GetAsArrayListReadOnly() const { return _taskAsArList; }
    void SetTaskString(std::string s) { _taskStr = std::move(s); }
    void SetHiddenNumbers(std::span<const std::int32_t> nums) { _hiddenNumberNums.assign(nums.begin(), nums.end()); }
    void SetEd(SignType signType) { _randomTask = {signType, 1, 20, 0, true}; }
};

// How a list draws its tasks.
enum class TaskDraw {
    AsAuthored, // a recipe whose sign is set is random, with that operation; the hide flags as authored
    Coin,       // the endless copy: a recipe with no sign is random and a coin picks the operation; a
                // coin per task picks which number the row hides
};
std::span<const engine::EnumName> EnumNames(TaskDraw);

// The equations of one lesson, one per level, served by index in list order.
class TaskListForLevel {
public:
    std::vector<TaskForLevel> _taskForLevelList;
    std::int32_t _elementsCount = 0; // editor only
    TaskDraw _draw = TaskDraw::AsAuthored;

    template <class V>
    void Fields(V& v)
    {
        v("_taskForLevelList", _taskForLevelList)("_elementsCount", _elementsCount)("_draw", _draw);
    }

    // Initialises every task; a task whose text cannot be read is logged ("Task is not valid
    // by string. inex: " and its text) and left out, so the lesson still runs to its end.
    void InitializeAllTasks();
    // False (with the line above) when the task's text cannot be read; its lists stay as they were.
    bool InitializeTask(int index);
    // Null, with a log line, for an index outside the list.
    TaskForLevel* GetTask(int index);
    int Count() const { return int(_taskForLevelList.size()); }
    void Shuffle();
    void SetForElementCountEd() {}
    // The editor self-test: 1000 texts of a subtraction recipe to the log.
    void TestTaskEd() const;

    static std::string CreateRandomTaskString(const RandomTask& rat);
    // The endless copy's generator: a fair coin between a difference up to `maxNum` and a sum
    // up to `maxPlusResult`.
    static std::string CreateRandomTaskStringByCoin(const RandomTask& rat);
};

// The two oldest copies keep their tasks as texts and parse one when it is served.
class TaskTextList {
public:
    std::vector<std::string> _taskList;
    std::int32_t _maxSum = 0;
    // The endless copy serves any index, wrapping it into the list.
    bool _wrapIndex = false;

    template <class V>
    void Fields(V& v)
    {
        v("_taskList", _taskList)("_maxSum", _maxSum)("_wrapIndex", _wrapIndex);
    }

    // The element list of the task at `index`; false (with "Task is not valid by string. inex: "
    // and the index in the log) when there is none or it cannot be read. Minus is no sign here.
    bool GetTask(int index, ElementList& out) const;
    int Count() const { return int(_taskList.size()); }
    void Shuffle() {}
    // Every sum of two addends that makes `_maxSum`, each pair in both orders.
    void CreateForMaxSumEditor();
};

} // namespace GameContents::MathKit
