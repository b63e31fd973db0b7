/*
 * Builds the table of drag scenes, one row of settings each, which registration binds to the
 * components. Row fills the common part, Thirteen adds what the larger counts share, and MakeRows
 * sets the exceptions by hand. The table is built once, on the first call of DragScenes, and stays
 * constant afterwards.
 */
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/SceneRow.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

namespace {
SceneRow Row(std::string scene, int count, FinishStops stops = FinishStops::None)
{
    SceneRow row;
    row.scene = std::move(scene);
    row.count = count;
    row.finishStops = stops;
    return row;
}

// The later scenes of thirteen and more: their own draw and the group's move after the word past the count.
SceneRow Thirteen(std::string scene, int count)
{
    SceneRow row = Row(std::move(scene), count, FinishStops::AroundFinish);
    row.wrongNumbers = WrongNumbers::FirstTen;
    row.groupWaitsPastLastWord = true;
    return row;
}

std::vector<SceneRow> MakeRows()
{
    std::vector<SceneRow> rows;
    SceneRow kites = Row("Numbers109", 4);
    // FruitController::Fields looks up each task's objects under these names, so they must match
    // the scene document.
    kites.objectLists = {"kites"};
    kites.offersWaitForCompletionNumber = true;
    rows.push_back(kites);
    rows.push_back(Row("Numbers111", 5));
    rows.push_back(Row("Numbers113", 6));
    rows.push_back(Row("Numbers115", 7));
    SceneRow speaking = Row("Numbers117", 8);
    speaking.pressSpeaksWhileVoicePlays = true;
    rows.push_back(speaking);
    rows.push_back(Row("Numbers119", 9));
    rows.push_back(Row("Numbers121", 10));
    rows.push_back(Row("Numbers122", 11, FinishStops::AtStartAndBeforeFinish));
    rows.push_back(Row("Numbers123", 12, FinishStops::AroundFinish));
    // The scene number runs 111 ahead of the count: 13 gives Numbers124 and 17 gives Numbers128.
    for (int n = 13; n <= 17; ++n) rows.push_back(Thirteen("Numbers" + std::to_string(111 + n), n));
    SceneRow free = Row("Numbers130", 0, FinishStops::AroundFinish);
    free.wrongNumbers = WrongNumbers::BelowTask;
    rows.push_back(free);

    SceneRow three = Row("Numbers107", 0);
    three.flow = TaskFlow::ThreeTasks;
    // The position in the list is the task's index, so apples belong to task 0 and strawBerries to
    // task 2.
    three.objectLists = {"apples", "oranges", "strawBerries"};
    three.answerVoices = {2, 4, 6};
    three.numberVoice = 7;
    rows.push_back(three);
    for (const char* scene : {"Numbers183", "Numbers185"}) {
        SceneRow two = Row(scene, 0, FinishStops::AroundFinish);
        // The name is wrapped in a std::string because comparing two char pointers would compare
        // addresses, not text.
        const bool longer = std::string(scene) == "Numbers185";
        two.flow = longer ? TaskFlow::TwoTasksLong : TaskFlow::TwoTasks;
        two.objectLists = {"beeds", "balloons"};
        two.wrongNumbers = WrongNumbers::OneAndTwo;
        two.answerVoices = {4, longer ? 9 : 8};
        two.numberVoice = 3;
        // True for Numbers183 only, which also makes FruitController::Fields read sceneNumber
        // there.
        two.recolours = !longer;
        rows.push_back(two);
    }
    return rows;
}
} // namespace

const std::vector<SceneRow>& DragScenes()
{
    // A function-local static keeps the rows at fixed addresses, so pointers to them stay valid
    // until the program ends.
    static const std::vector<SceneRow> rows = MakeRows();
    return rows;
}

} // namespace GameContents::TaskelCompany_counting_c4210221
