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

// What one drag-the-number scene sets against the family: the count, the name of its object
// list, the wrong-number rule, the hint stops of its ending and the pieces' small differences.
struct SceneRow {
    std::string scene;
    int count = 0;             // N; 0: the controller's `taskOne`
    std::string objectList = "balls";
    WrongNumbers wrongNumbers = WrongNumbers::OneToNine;
    FinishStops finishStops = FinishStops::None;
    bool pressSpeaksWhileVoicePlays = false; // the card's press and drag begin speak at any time
    bool groupWaitsPastLastWord = false;     // the group moves after `numbers[N]`, not `numbers[N - 1]`
    bool offersWaitForCompletionNumber = false;
};

// The one-task scenes of the module.
const std::vector<SceneRow>& OneTaskScenes();

} // namespace GameContents::TaskelCompany_counting_c4210221
