/*
 * Builds the fixed table of eleven counting scenes on first use and hands it out by const
 * reference. Scene numbers climb by five and targets by one, from 49 with 10 to 99 with 20.
 */
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/TapSceneRow.h"

namespace GameContents::TaskelCompany_counting_97ac2683 {

namespace {
// Row(54, "Apple", 11, ...) gives "Numbers54", "AppleController", "AppleTap", "appleObjects" and
// "appleController".
TapSceneRow Row(int scene, const std::string& thing, int target, CountEffect effect)
{
    TapSceneRow row;
    row.scene = "Numbers" + std::to_string(scene);
    row.controller = thing + "Controller";
    row.tap = thing + "Tap";
    std::string lower = thing;
    // Needs a non-empty word that starts with a capital A to Z.
    lower[0] = char(lower[0] - 'A' + 'a');
    row.objectList = lower + "Objects";
    row.controllerField = lower + "Controller";
    row.target = target;
    row.effect = effect;
    return row;
}

std::vector<TapSceneRow> MakeRows()
{
    std::vector<TapSceneRow> rows = {
        Row(49, "Nail", 10, CountEffect::Nail),         Row(54, "Apple", 11, CountEffect::Apple),
        Row(59, "Button", 12, CountEffect::Button),     Row(64, "Egg", 13, CountEffect::Egg),
        Row(69, "Rasberry", 14, CountEffect::Rasberry), Row(74, "Safety", 15, CountEffect::Safety),
        Row(79, "Leaf", 16, CountEffect::Leaf),         Row(84, "Feather", 17, CountEffect::Feather),
        Row(89, "Sock", 18, CountEffect::Sock),         Row(94, "Shell", 19, CountEffect::Shell),
    };
    TapSceneRow balloons = Row(99, "Baloon", 20, CountEffect::Baloon);
    // Replaces the derived "BaloonTap".
    balloons.tap = "Baloon";
    balloons.objectList = "baloonObjects";
    balloons.controllerField = "baloonController";
    rows.push_back(balloons);
    return rows;
}
} // namespace

const std::vector<TapSceneRow>& TapScenes()
{
    // Built once and never changed, so pointers to rows, as controllers hold, stay valid.
    static const std::vector<TapSceneRow> rows = MakeRows();
    return rows;
}

} // namespace GameContents::TaskelCompany_counting_97ac2683
