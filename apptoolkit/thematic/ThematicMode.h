#pragma once

namespace PelloMi {

// The parent's choice of the seasonal look: -1 not chosen yet, 1 on, 0 declined. Read once per
// run from the toolkit's store (Core, ThematicMode), then answered from memory.
class ThematicMode {
public:
    static constexpr int s_noChoiceSelected = -1;
    static constexpr int s_themeEnabled = 1;
    static constexpr int s_themeDeclined = 0;
    static constexpr int NoChoice = s_noChoiceSelected;

    static int GetCachedChoice();
    static bool IsThematicModeEnabled();
    // Any stored value but -1 is a choice (one that is not the seasonal look unless it is 1).
    static bool HasChoice();
    // Writes only when the choice differs from the one in memory.
    static void SaveChoice(bool enabled);
    static void EnableThematicMode() { SaveChoice(true); }
    static void DisableThematicMode() { SaveChoice(false); }
    // Back to no choice (written unless the value in memory is already -1).
    static void DeleteChoice();
};

} // namespace PelloMi
