/*
 * Builds the constant rows that set one themed scene apart from another. Each row is made on the
 * first call of its function, kept for the life of the program and handed out by reference, so
 * controllers, items and slots can hold plain pointers to it. Anything a row leaves unset keeps
 * the default from the struct. Scenes that share two slots between all stages start from a common
 * helper and then override single values.
 */
#include "GameContents/kits/size_sort_kit/ThemeRow.h"

namespace GameContents::SizeSortKit {

const ThemeRow& OceanTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Ocean";
        r.controllerName = "OceanGameController";
        // Values run in the order list, outlines, taskClip, hintBound. The two names are also the
        // keys under which the controller's Fields reads the objects, so they must match the scene
        // data. The bound is twice the stage index plus one: index 1 gets 3, and the hint drops
        // that stage at the fourth accepted item.
        r.stages = {{"turtleObjects", "turtleObjectsSlot", 1, 1},
                    {"seaHorseObjects", "seaHorseObjectsSlot", 2, 3},
                    {"starFishObjects", "starFishObjectsSlot", 3, 5}};
        r.hintOrder = {0, 1, 2};
        // Equals the rest scale of a small item under scalesBySize, so a small second item keeps
        // its size after its first press.
        r.itemOneScale = 0.8f;
        r.slotsOn = true;
        r.endCompliments = {0};
        r.pressStopsHint = true;
        r.scalesBySize = true;
        r.idleOnAccept = true;
        r.lockSeconds = 1.5f;
        return r;
    }();
    return row;
}

const ThemeRow& SpaceTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Space";
        r.controllerName = "SpaceGameController";
        // An empty outlines name makes Fields skip that list, leaving the stage with no outlines
        // to switch.
        r.stages = {{"astroObjects", "", 1, 1}, {"rocketObjects", "", 2, 3}, {"moonWalkerObjects", "", 3, 5}};
        r.hintOrder = {0, 1, 2};
        r.itemOneScale = 0.8f;
        r.scalesBySize = true;
        r.idleOnAccept = true;
        r.forceCompletes = true;
        return r;
    }();
    return row;
}

const ThemeRow& WeatherTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Weather";
        r.controllerName = "WeatherGameController";
        // The fifth value of the hat stage is its leadCompliment: compliment 0 plays first and its
        // length replaces the 0.5 s lead.
        r.stages = {{"scarfObjects", "", 1, 1}, {"hatObjects", "", 2, 3, 0}, {"shoesObjects", "", 3, 5}};
        // Stage 1 is tried first but is passed over while hidden; from the second drop on, stage 0
        // fails its own bound of 1.
        r.hintOrder = {1, 0, 2};
        r.taskVoice = TaskVoice::Before;
        // Played one after the other, and the finish waits for both lengths. Compliment 0 is the
        // one that leads in the hat stage.
        r.endCompliments = {1, 2};
        r.swapsPicture = true;
        r.wrongSoundOnce = true;
        return r;
    }();
    return row;
}

const ThemeRow& HouseTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "House";
        r.controllerName = "HouseController";
        // The clip numbers are 0 because the controller speaks no stage task under
        // TaskVoice::None. Four stages make eight drops, so the bounds run up to 7.
        r.stages = {{"foundationOne", "", 0, 1},
                    {"foundationTwo", "", 0, 3},
                    {"houseObjects", "", 0, 5},
                    {"roofObjects", "", 0, 7}};
        r.hintOrder = {0, 1, 2, 3};
        r.taskVoice = TaskVoice::None;
        r.introIsTask = true;
        // The controller never activates the slots here, so they have to be active in the scene
        // from the start.
        r.slotsOn = false;
        r.hintTarget = HintTarget::LastFree;
        // LastFree depends on this flag: with no slot marked as taken it would pick the same slot
        // as LastMatch.
        r.occupiesSlot = true;
        return r;
    }();
    return row;
}

const ThemeRow& ClothingTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Clothing";
        r.controllerName = "ClothingGameController";
        r.stages = {{"yubkaObjects", "", 1, 1}, {"toppingsObjects", "", 2, 3}, {"bootsObjects", "", 3, 5}};
        r.hintOrder = {1, 0, 2};
        r.pressStopsHint = true;
        r.releaseLock = ReleaseLock::Always;
        // Applies to every release, accepted or not, because of ReleaseLock::Always.
        r.lockSeconds = 1.0f;
        r.frontOnDrag = true;
        r.slotGuardsHint = true;
        r.slotThirdToFirst = true;
        return r;
    }();
    return row;
}

const ThemeRow& Clothing18Theme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Clothing";
        r.controllerName = "ClothingController";
        r.stages = {{"dressObjects", "", 1, 1}, {"bagObjects", "", 0, 3}, {"heelsObjects", "", 0, 5}};
        // With no lead the task starts as the intro ends, and the first hint waits for the length
        // of this task clip.
        r.stages[0].leadSeconds = 0;
        // Stages 1 and 2 carry clip 0, the intro's index. If they spoke, that clip would play and
        // hold their items back for half its length.
        r.stages[1].speaks = false;
        r.stages[2].speaks = false;
        r.hintOrder = {0, 1, 2};
        r.taskVoice = TaskVoice::Before;
        r.frontOnDrag = true;
        return r;
    }();
    return row;
}

const ThemeRow& Toys37Theme()
{
    // Has no stages and no hint order, so Drops() is 0; only the settings for items and slots
    // count here.
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Toy";
        r.controllerName = "ToyController";
        r.judgesAtDrop = true;
        r.homeFixedAtPress = true;
        r.touchResetsHint = true;
        r.firstChildShows = true;
        r.lockSeconds = 1.5f;
        return r;
    }();
    return row;
}

namespace {
// The truck, fruit and toy scenes: two slots take every stage, items are put away in them.
ThemeRow PutAwayTheme(std::string theme, std::string controller, std::vector<std::string> lists)
{
    ThemeRow r;
    r.theme = std::move(theme);
    r.controllerName = std::move(controller);
    for (size_t i = 0; i < lists.size(); ++i) {
        // Voice 0 is the intro, so tasks count from 1: the fourth list gets clip 4. The bound,
        // 1048576, lies far above any drop count, which leaves the hint to depend on which items
        // are active.
        r.stages.push_back({lists[i], "", int(i) + 1, 1 << 20});
        r.hintOrder.push_back(int(i));
    }
    r.slotsOn = false;
    // Needs the two shared slots at the front of the controller's slot list.
    r.hintTarget = HintTarget::FirstOfTwo;
    r.acceptMotion = AcceptMotion::RiseAndPutAway;
    r.releaseLock = ReleaseLock::UntilHome;
    return r;
}
} // namespace

const ThemeRow& TruckTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r = PutAwayTheme("Truck", "TruckGameController",
                                  {"paintSceneObjects", "cementSceneObjects", "bucketSceneObjects", "brickSceneObjects"});
        // Also makes Fields read the two sound sources, which other themes do not load.
        r.stopsTruckSounds = true;
        r.riseY = 300;
        r.riseSibling = 2;
        r.landSibling = 0;
        return r;
    }();
    return row;
}

const ThemeRow& FruitsTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r = PutAwayTheme("Fruit", "FruitsGameController",
                                  {"appleSceneObjects", "orangeSceneObjects", "kiwiSceneObjects"});
        // Replaces the 0, 1, 2 order made by the helper. With hintOnAnyActive there is no bound,
        // so if stages 1 and 2 both have active items, stage 2 gets the hand.
        r.hintOrder = {0, 2, 1};
        r.hintOnAnyActive = true;
        r.pressStopsHint = true;
        r.rejectOnEnter = true;
        r.riseY = 400;
        r.riseSibling = 2;
        r.landSibling = 1;
        return r;
    }();
    return row;
}

const ThemeRow& BallTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r = PutAwayTheme("Toy", "BallGameController",
                                  {"ballSceneObjects", "pyramidSceneObjects", "blocksSceneObjects"});
        r.endCompliments = {0, 1};
        // A hand that ends during the closing compliments arms the count again.
        r.stopsHintAtFinish = true;
        r.pressStopsHint = true;
        r.rejectOnEnter = true;
        r.riseY = 300;
        r.riseSibling = -1;
        r.landSibling = -1;
        r.scaleBackOnlyWhileInteractable = true;
        return r;
    }();
    return row;
}

// Clothing18Theme and Toys37Theme are not in the list, so loops over it miss them. The theme stems
// in it are distinct, which the tests need to name their cases; the \"Clothing\" and \"Toy\" stems
// of those two would clash.
std::vector<const ThemeRow*> Themes()
{
    return {&WeatherTheme(), &TruckTheme(), &SpaceTheme(), &OceanTheme(),
            &HouseTheme(),   &FruitsTheme(), &ClothingTheme(), &BallTheme()};
}

} // namespace GameContents::SizeSortKit
