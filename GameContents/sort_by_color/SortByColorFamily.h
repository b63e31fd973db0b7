#pragma once
#include "engine/core/Event.h"

namespace GameContents::SortByColor {

class PipeFishFeed;

// Where the family's carriers differ; the defaults are this family's own form.
struct SortByColorSettings {
    // Distance between neighbouring holes of a pair, in local units.
    float holeSpacing = 550;
    // A popped-in piece becomes draggable this many ms after its pop-in ends (0: at once).
    int armingDelayMs = 0;
    // The shapes-and-colours pair clears the drag layer (ClearZOrder) before its pieces fade.
    bool type7ClearsZOrder = false;
    // A piece's activator takes the pictures handed to UpdateTargetGraphic; when false it
    // keeps its own.
    bool activatorTakesPictures = true;
};

// What the family keeps per module (ModuleContext::Family): its settings and the class-wide
// events of its games, never shared with another module.
struct SortByColorFamily {
    SortByColorSettings settings;
    engine::Event<PipeFishFeed*> OnRightPipeClick; // a right tap on a pipe
    engine::Event<> OnAllFishAtPipe;               // the third fish reached a pipe
    engine::Event<float> ProgressUpdated;          // the shooter's progress, 0 to 1
};

} // namespace GameContents::SortByColor
