#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Toolkit {

// Marks the scene's full-screen input blocker for the voice queue.
class BlockerTag : public ToolkitBehaviour {};

} // namespace GameContents::Toolkit
