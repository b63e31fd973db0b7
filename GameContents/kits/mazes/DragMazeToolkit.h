#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

namespace GameContents::Mazes {

// The reduced copy of the kit that both drag maze modules carry.
Toolkit::ToolkitProfile DragMazeToolkit();

} // namespace GameContents::Mazes
