#pragma once
#include <string>
#include <vector>

namespace GameContents::SizeSortKit {

// One stage of a themed scene: its pair of objects, the outlines drawn while it runs, the
// voice that names its task and the highest count of accepted drops at which the idle hint
// still points at it.
struct StageRow {
    std::string list;
    std::string outlines; // empty: the theme has no outlines
    int taskClip = 1;
    int hintBound = 1;
    int leadCompliment = -1; // a compliment played in place of the 0.5 s wait before the stage
    bool speaks = true;      // the stage has a task voice of its own
    float leadSeconds = 0.5f; // the wait before the stage starts
};

// Where the idle hint's hand goes: the last slot of the item's id, or the first of the two
// slots whose id matches (the scenes with two slots for every stage).
enum class HintTarget { LastMatch, FirstOfTwo, LastFree };

// When a stage's task is spoken: once its items are shown, before they are shown (the items
// pop up half-way through the voice), or never (the intro is the only task).
enum class TaskVoice { After, Before, None };

// What a release does to the item's lock: locks it only when rejected, for `lockSeconds`;
// locks it until its flight home has ended; or always locks it for `lockSeconds`.
enum class ReleaseLock { OnWrong, UntilHome, Always };

// How an accepted item settles: into the slot's centre, or up out of the slot, shrinking, and
// down into it, where it is put away (the truck, the fruit basket, the toy box).
enum class AcceptMotion { ToCentre, RiseAndPutAway };

// What one themed scene sets against the family: its type names, its stages, how the second
// object is shown, whether the stage start switches its slots on, how it ends, and how its drag
// items and slots behave.
struct ThemeRow {
    std::string theme;          // the type names' stem: "Ocean" gives OceanGameController, OceanDrag, OceanSlot
    std::string controllerName; // "OceanGameController"
    std::vector<StageRow> stages;
    std::vector<int> hintOrder; // stage indexes in the order the hint tries them
    float itemOneScale = 1.0f;
    bool slotsOn = true;
    std::vector<int> endCompliments = {0};
    HintTarget hintTarget = HintTarget::LastMatch;
    bool hintOnAnyActive = false; // a stage qualifies once any of its items is shown, with no bound
    bool stopsTruckSounds = false; // the end stops the scene's two truck sounds
    bool stopsHintAtFinish = false; // the hint timer is stopped just before and just after the finish
    TaskVoice taskVoice = TaskVoice::After;
    bool introIsTask = false; // the intro runs the megaphone protocol; its end shows the repeat button

    // The drag item and slot.
    bool pressStopsHint = false;    // a press stops the hint timer, the release restarts it
    bool scalesBySize = false;      // a small item presses to 0.84 and returns to 0.8
    bool idleOnAccept = false;      // an accepted item's skeleton loops "idle"
    float lockSeconds = 1.5f;       // a rejected item cannot be grabbed for this long
    AcceptMotion acceptMotion = AcceptMotion::ToCentre;
    float riseY = 300;              // the rise out of the slot
    int riseSibling = 2;            // the item's place under the slot while it rises (-1: last)
    int landSibling = 0;            // its place when it lands (the ball scene moves the slot's third child instead)
    bool rejectOnEnter = false;     // a slot of another id rejects the item as it is dragged in
    ReleaseLock releaseLock = ReleaseLock::OnWrong;
    bool scaleBackOnlyWhileInteractable = false;
    bool forceCompletes = false;    // tweens are kept: a new one kills the running one, an accept completes them
    bool swapsPicture = false;      // items may carry a new picture and a shoes flag for their slot
    bool wrongSoundOnce = false;    // the wrong sound does not restart while it plays
    bool occupiesSlot = false;      // a slot marks itself taken; the item sits third and scales back
    bool frontOnDrag = false;       // the press leaves the order alone; every drag step brings it to the front
    bool slotGuardsHint = false;    // a slot stops the hint on any entering item and restarts it on a release
    bool slotThirdToFirst = false;  // a slot third in its parent's order becomes first on accepting
    // The toys shelf's: a slot judges the item let go over it (taking it, or marking it wrong),
    // and the item settles into its slot when its drag ends; the home is (its x at the first
    // press, `yPosition`); every pointer event on an item sets the hint's countdown back; the
    // item's first child image hides while it is away from its place.
    bool judgesAtDrop = false;
    bool homeFixedAtPress = false;
    bool touchResetsHint = false;
    bool firstChildShows = false;

    int Drops() const { return 2 * int(stages.size()); }
};

// The ocean scene: turtles, sea horses and starfish.
const ThemeRow& OceanTheme();
const ThemeRow& SpaceTheme();
const ThemeRow& TruckTheme();
const ThemeRow& FruitsTheme();
const ThemeRow& BallTheme();
const ThemeRow& WeatherTheme();
const ThemeRow& HouseTheme();
const ThemeRow& ClothingTheme();
// The clothing module's one scene: dresses, bags and heels; only the first stage speaks.
const ThemeRow& Clothing18Theme();
// The toys module's shelf: its items and slots (its controller is the module's own).
const ThemeRow& Toys37Theme();
// Every theme built, in the module's order.
std::vector<const ThemeRow*> Themes();

} // namespace GameContents::SizeSortKit
