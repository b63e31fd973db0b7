#pragma once
#include <string>
#include <vector>

namespace GameContents::TaskelCompany_counting_c4210221 {

// How the two wrong cards' numbers are drawn.
enum class WrongNumbers {
    OneToNine,  // two of 1 to 9 other than the right one
    BelowTask,  // two of 1 to the right one less one
    FirstTen,   // two of the first ten pictures left, ten only on the card filled second
    OneAndTwo,  // 1 and 2 as candidates
};

// Where the closing routine stops the hint timer besides its other steps.
enum class FinishStops {
    None,
    AtStartAndBeforeFinish,
    AroundFinish,
};

// How a scene chains its tasks.
enum class TaskFlow {
    OneTask,      // one count and one drop
    ThreeTasks,   // counts of 1, 2 and 3; each task's voice plays when the fader has cleared
    TwoTasks,     // counts of `taskOne` and `taskTwo`, each opened by its own voices
    TwoTasksLong, // as TwoTasks, with one more voice before task two's count and its own fades
};

// What one drag-the-number scene sets against the family: the count, the name of its object
// list, the wrong-number rule, the hint stops of its ending and the pieces' small differences.
struct SceneRow {
    std::string scene;
    int count = 0;             // N; 0: the controller's `taskOne`
    TaskFlow flow = TaskFlow::OneTask;
    // The object list of each task, by name.
    std::vector<std::string> objectLists = {"balls"};
    // The task voice after each right drop; the last is the closing voice.
    std::vector<int> answerVoices = {3};
    int numberVoice = 2; // the voice 1 s after each count
    bool recolours = false; // the first centred object's children take their colour after a count
    int Tasks() const { return int(objectLists.size()); }
    WrongNumbers wrongNumbers = WrongNumbers::OneToNine;
    FinishStops finishStops = FinishStops::None;
    bool pressSpeaksWhileVoicePlays = false; // the card's press and drag begin speak at any time
    bool groupWaitsPastLastWord = false;     // the group moves after `numbers[N]`, not `numbers[N - 1]`
    bool offersWaitForCompletionNumber = false;
};

// Every drag-the-number scene of the module.
const std::vector<SceneRow>& DragScenes();

} // namespace GameContents::TaskelCompany_counting_c4210221
