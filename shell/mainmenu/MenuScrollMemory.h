#pragma once
#include <string>
#include <vector>

namespace Velmora::Navigation::MainMenu {

// A remembered horizontal position of a pack row.
struct ScrollRectState {
    std::string _scrollRectName;
    float _horizontalPosition = 0;
};

// The menu's scroll positions, remembered across loads of the menu for the life of the app
// (the engine): a new run starts at the top and each row at its left.
struct MenuScrollMemory {
    // The vertical position; 1 is the top.
    float scrollPosition = 1;
    std::vector<ScrollRectState> scrollRectStates;

    static MenuScrollMemory& Current();
};

} // namespace Velmora::Navigation::MainMenu
