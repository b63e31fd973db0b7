#pragma once

namespace PelloMi {

// The parent's choice of the seasonal look: -1 not chosen yet, 1 on, 0 declined. Read once per
// run from the toolkit's store (Core, ThematicMode), then answered from memory.
class ThematicMode {
public:
    static constexpr int NoChoice = -1;

    static bool IsThematicModeEnabled();
    static bool HasChoice();
    // Writes only when the choice differs from the one in memory.
    static void SaveChoice(bool enabled);
};

} // namespace PelloMi
